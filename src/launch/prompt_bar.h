#pragma once

#include "engine/lifetime.h"
#include "shell/services.h"

namespace platform {
class ActivityIndicator;
}

#include <QPointF>

#include <functional>

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace launch {

/// The bar of the profile's photos that only shows a post: its toggles ask before they go on,
/// and "Post" shows an upload on the screen without sending anything anywhere.
class PromptBar {
public:
    struct Spec {
        /// With the Facebook and Twitter toggles above "Post".
        bool toggles = true;
        QPointF postAt{160, 440};
        /// "Uploaded!" has shown: the owner takes away what the bar lies in, and may destroy
        /// the bar in this call.
        std::function<void()> onPosted{};
    };

    PromptBar(engine::Group& parent, shell::Services& services, Spec spec);
    ~PromptBar();
    PromptBar(const PromptBar&) = delete;
    PromptBar& operator=(const PromptBar&) = delete;

    bool facebookIsOn() const { return facebookOn_; }
    bool twitterIsOn() const { return twitterOn_; }
    /// Between "Post" and "Uploaded!" gone.
    bool isPosting() const { return myText_ != nullptr; }

private:
    void promptHandler(engine::Button& toggle, bool& on, const QString& question);
    void post();
    void posted();

    shell::Services& services_;
    /// Held apart: a bar cut short may go after the services' table, never after the device.
    platform::ActivityIndicator& activity_;
    Spec spec_;
    bool facebookOn_ = false;
    bool twitterOn_ = false;
    engine::Text* myText_ = nullptr;
    engine::Lifetime lifetime_;
};

} // namespace launch
