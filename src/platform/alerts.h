#pragma once

#include "engine/group.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace engine {
class Stage;
}

namespace platform {

/// One alert as the user sees it.
struct AlertSpec {
    QString title;
    QString message;
    QStringList buttons{"OK"};
    /// Told the 1-based index of the chosen button.
    std::function<void(int)> onChoice{};
};

/// The device's alerts: a title, a message and one to five buttons, over a dimmed screen that
/// takes every touch. One shows at a time; later ones wait their turn. Nothing blocks while an
/// alert is open: the choice arrives as a call.
class Alerts {
public:
    explicit Alerts(engine::Stage& stage);
    ~Alerts();

    void show(AlertSpec alert);
    bool isShowing() const { return current_ != nullptr; }
    /// The alert on screen, if any.
    const AlertSpec* current() const;
    /// Where the button with this 1-based index lies on screen now, in content points.
    QPointF buttonCentre(int index) const;
    /// Chooses a button of the alert on screen, as a tap on it would.
    void choose(int index);
    /// Closes every alert without a choice.
    void dismissAll();

private:
    void present();
    void close();

    engine::Stage& stage_;
    std::deque<AlertSpec> waiting_;
    std::unique_ptr<AlertSpec> spec_;
    engine::Group* current_ = nullptr;
    std::vector<engine::Node*> buttons_;
    engine::Lifetime lifetime_;
};

} // namespace platform
