#pragma once

#include "engine/lifetime.h"

#include <QPointer>
#include <QString>

#include <functional>

class QGraphicsProxyWidget;

namespace engine {
class Stage;
}

namespace platform {

/// The device's photo library, from which the user picks one photo.
class PhotoPicker {
public:
    virtual ~PhotoPicker() = default;

    virtual bool hasLibrary() const = 0;
    /// Lets the user pick one image into the file `destination`, which is replaced only when a
    /// photo is delivered. `done` hears whether one was, once, later, while `owner` lives; when
    /// `owner` ends first, the library closes.
    virtual void pick(const QString& destination, engine::Lifetime& owner,
                      std::function<void(bool delivered)> done) = 0;
};

/// The system's file chooser, limited to images, over the whole phone screen. It never blocks:
/// the choice arrives as a call.
class SystemPhotoPicker : public PhotoPicker {
public:
    explicit SystemPhotoPicker(engine::Stage& stage) : stage_(stage) {}
    ~SystemPhotoPicker() override;

    bool hasLibrary() const override { return true; }
    void pick(const QString& destination, engine::Lifetime& owner,
              std::function<void(bool delivered)> done) override;

private:
    engine::Stage& stage_;
    QPointer<QGraphicsProxyWidget> shown_;
};

} // namespace platform
