/*
 * Lays a dark layer with an e-mail field and two buttons over its parent, and passes the user's
 * choice to the owner. Both buttons report to `resetButtonListener`, which tells them apart by id.
 * The overlay sends nothing and never closes itself: it stays up after "Reset" until the owner
 * destroys it, which removes the group.
 */
#include "components/password_reset_overlay.h"

#include "components/sign_in_overlays.h"
#include "engine/button.h"
#include "engine/shapes.h"
#include "platform/text_field.h"
#include "shell/fonts.h"

namespace components {

PasswordResetOverlay::PasswordResetOverlay(engine::Group& parent, shell::Services& services,
                                           Spec spec)
    : spec_(std::move(spec)), group_(parent.group())
{
    // The field floats above everything drawn, the dark layer included; with its own
    // background it stays readable there.
    forgotPWField_ = new platform::TextField(group_, {.at = {160, 150},
                                                      .size = {250, 30},
                                                      .placeholder = "Enter Email To Reset",
                                                      .fontSize = 12,
                                                      .centred = true,
                                                      .background = true});
    auto& forgotPWRectangle =
        group_.rect({.at = {160, 240}, .size = {320, 480}, .fill = Qt::black, .alpha = 0.9});
    // A tap on the dark layer takes the focus from the field, which ends the typing.
    endEditingOnTap(forgotPWRectangle, [this] { forgotPWField_->unfocus(); });
    const QColor fill = engine::rgb(13, 49, 75);
    // Makes both buttons in one look. The helper itself is used only within the constructor, but
    // `onRelease` outlives it and therefore copies `id`.
    const auto button = [&](const QString& id, const QString& label, double y) {
        group_.button({
            .id = id,
            .at = {160, y},
            .size = {200, 30},
            .fill = fill,
            .fillPressed = engine::rgb(13, 49, 75, 0.8),
            .stroke = Qt::white,
            .strokePressed = engine::rgb(204, 204, 255),
            .strokeWidth = 2,
            .label = label,
            .font = services.fonts.fontR(12),
            .labelColour = Qt::white,
            .labelPressed = engine::rgb(255, 255, 255, 0.5),
            .onRelease = [this, id] { resetButtonListener(id); },
        });
    };
    // With a height of 30 around its centre, this button spans 207.5 to 237.5 and "Reset" spans
    // 170 to 200, so 7.5 points lie between them.
    button("cancel reset", "Cancel Reset", 222.5);
    button("reset", "Reset", 185);
}

PasswordResetOverlay::~PasswordResetOverlay()
{
    group_.remove();
}

void PasswordResetOverlay::resetButtonListener(const QString& id)
{
    if (id == "cancel reset") {
        // The copy keeps the function alive while the call destroys `spec_`; no member may be
        // touched afterwards.
        if (const auto onCancel = spec_.onCancel)
            onCancel(); // Destroys this overlay.
        return;
    }
    const QString email = forgotPWField_->text();
    // Counts UTF-8 bytes, not characters: "é@a" has three characters but four bytes and passes. A
    // shorter entry is ignored without a message, and the overlay stays open.
    if (email.toUtf8().size() < shortestAddress)
        return;
    // The text goes on untrimmed.
    if (spec_.onReset)
        spec_.onReset(email);
}

} // namespace components
