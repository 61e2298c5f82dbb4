/*
 * Builds the terms sheet inside a group of its own and turns its button releases into browser
 * pages or calls to the owner. The checkbox changes only the confirm button's label, and
 * termsButtonListener reads that label back to choose between creating and cancelling, so the
 * label is the sheet's only record of consent.
 */
#include "components/terms_overlay.h"

#include "engine/button.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/browser.h"
#include "shell/fonts.h"
#include "shell/settings.h"

namespace components {
namespace {

// Both listeners use these constants, so the wording can change without breaking the comparison.
const QString cancelLabel = QStringLiteral("Cancel");
const QString createLabel = QStringLiteral("Create Account");

bool swallow(const engine::Touch&)
{
    return true;
}

} // namespace

TermsOverlay::TermsOverlay(engine::Group& parent, shell::Services& services, Spec spec)
    : services_(services), spec_(std::move(spec)), group_(parent.group())
{
    const shell::Fonts& fonts = services_.fonts;
    group_.rect({.at = {160, 240}, .size = {320, 480}, .fill = Qt::black, .alpha = 0.3})
        .onTouch(swallow);
    // The sheet spans y 190 to 770. The controls are added after it and so lie on top of it.
    group_.rect({.at = {160, 480}, .size = {320, 580}}).onTouch(swallow);
    // Two lines centred on (160, 250).
    const auto line = [&](const QString& text, double y) {
        group_.text({.text = text, .at = {160, y}, .font = fonts.fontR(12)});
    };
    line("By creating an account I agree to marvo, inc ", 242);
    line("terms of service and privacy policy", 258);
    checkbox_ =
        &group_.checkbox({.id = "RadioButton1", .at = {165, 215}, .onChange = [this](bool on) {
                              termsCheckboxListener(on);
                          }});
    // The helper itself is used only in this constructor, but onRelease lives on with the button,
    // so it copies the id instead of referring to it.
    const auto button = [&](const QString& id, const QString& label, double y) {
        return &group_.button({
            .id = id,
            .at = {160, y},
            .size = {200, 25},
            .fill = Qt::white,
            .fillPressed = QColor::fromRgbF(1, 0.1f, 0.7f, 0.4f),
            .stroke = Qt::black,
            .strokePressed = engine::rgb(204, 204, 255),
            .strokeWidth = 1,
            .label = label,
            .font = fonts.fontR(12),
            .onRelease = [this, id] { termsButtonListener(id); },
        });
    };
    button("tos", "Terms Of Service", 290);
    button("p", "Privacy Policy", 320);
    confirm_ = button("c", cancelLabel, 350);
}

TermsOverlay::~TermsOverlay()
{
    // The group sits in the parent, so the overlay has to be destroyed while that group still
    // exists.
    group_.remove();
}

void TermsOverlay::termsCheckboxListener(bool on)
{
    confirm_->setLabel(on ? createLabel : cancelLabel);
}

void TermsOverlay::termsButtonListener(const QString& id)
{
    if (id == "tos") {
        services_.browser.open(QUrl(services_.settings.termsOfServiceURL));
    } else if (id == "p") {
        services_.browser.open(QUrl(services_.settings.privacyPolicyURL));
    } else if (id == "c") {
        // Copies: closing destroys this overlay.
        const auto onCreate = spec_.onCreate;
        const auto onClose = spec_.onClose;
        // The label is read before either callback runs, and after onClose no member is touched.
        if (confirm_->label() == createLabel && onCreate)
            onCreate();
        if (onClose)
            onClose();
    }
}

} // namespace components
