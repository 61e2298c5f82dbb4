#pragma once

#include "shell/services.h"

#include <QString>

#include <functional>

namespace engine {
class Button;
class Checkbox;
class Group;
} // namespace engine

namespace components {

/// The sheet on which a new user accepts the service's terms before the account is created. Its
/// confirm button reads "Cancel" until the checkbox is ticked, and "Create Account" while it is.
class TermsOverlay {
public:
    struct Spec {
        /// The confirm button reading "Create Account".
        std::function<void()> onCreate{};
        /// The confirm button, whatever it reads, after `onCreate`: the owner closes the overlay.
        std::function<void()> onClose{};
    };

    TermsOverlay(engine::Group& parent, shell::Services& services, Spec spec);
    ~TermsOverlay();
    TermsOverlay(const TermsOverlay&) = delete;
    TermsOverlay& operator=(const TermsOverlay&) = delete;

    engine::Checkbox& checkbox() { return *checkbox_; }
    engine::Button& confirmButton() { return *confirm_; }

private:
    void termsCheckboxListener(bool on);
    void termsButtonListener(const QString& id);

    shell::Services& services_;
    Spec spec_;
    engine::Group& group_;
    engine::Checkbox* checkbox_ = nullptr;
    engine::Button* confirm_ = nullptr;
};

} // namespace components
