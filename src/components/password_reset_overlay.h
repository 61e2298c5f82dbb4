#pragma once

#include "shell/services.h"

#include <QString>

#include <functional>

namespace engine {
class Group;
}

namespace platform {
class TextField;
}

namespace components {

/// Over the sign-in panel: a field for an e-mail address to which the backend sends a password
/// reset, "Reset" and "Cancel Reset".
class PasswordResetOverlay {
public:
    /// Fewer bytes than this are not worth asking about.
    static constexpr qsizetype shortestAddress = 4;

    struct Spec {
        /// "Reset" with an address long enough, as typed.
        std::function<void(const QString& email)> onReset{};
        /// "Cancel Reset": the owner closes the overlay.
        std::function<void()> onCancel{};
    };

    PasswordResetOverlay(engine::Group& parent, shell::Services& services, Spec spec);
    ~PasswordResetOverlay();
    PasswordResetOverlay(const PasswordResetOverlay&) = delete;
    PasswordResetOverlay& operator=(const PasswordResetOverlay&) = delete;

    platform::TextField& forgotPWField() { return *forgotPWField_; }

private:
    void resetButtonListener(const QString& id);

    Spec spec_;
    engine::Group& group_;
    platform::TextField* forgotPWField_ = nullptr;
};

} // namespace components
