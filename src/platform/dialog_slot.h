#pragma once

#include "engine/lifetime.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Stage;
}

namespace platform {

class WebDialog;
class WebEngine;

/// The one web dialog of a client: a dialog opened while another is open replaces it.
class DialogSlot {
public:
    /// How a dialog ended: the address that it returned to, if any, unless another replaced it.
    struct End {
        std::optional<QUrl> returned;
        bool replaced = false;
    };

    DialogSlot(WebEngine& engine, engine::Stage& stage);
    ~DialogSlot();
    DialogSlot(const DialogSlot&) = delete;
    DialogSlot& operator=(const DialogSlot&) = delete;

    /// `ended` is told once, never from inside `open`; it may open the next dialog.
    void open(const QUrl& page, const QUrl& returnAddress, std::function<void(const End&)> ended);
    bool isOpen() const { return bool(ended_); }

private:
    WebEngine& engine_;
    engine::Stage& stage_;
    std::unique_ptr<WebDialog> dialog_;
    std::function<void(const End&)> ended_;
    engine::Lifetime lifetime_;
};

} // namespace platform
