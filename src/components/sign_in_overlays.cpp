/*
 * Links an open overlay to the panel beneath it through two callbacks, so that either may go
 * first.
 */
#include "components/sign_in_overlays.h"

#include "components/password_reset_overlay.h"
#include "components/terms_overlay.h"
#include "engine/node.h"

namespace components {

void endEditingOnTap(engine::Node& cover, std::function<void()> endEditing)
{
    // Shared, so that copies of the handler see one flag.
    auto cameDown = std::make_shared<bool>(false);
    cover.onTouch([cameDown, endEditing = std::move(endEditing)](const engine::Touch& touch) {
        if (touch.began())
            *cameDown = true;
        else if (touch.finished() && std::exchange(*cameDown, false) && touch.ended())
            endEditing();
        return true;
    });
}

SignInOverlays::SignInOverlays() = default;
SignInOverlays::~SignInOverlays() = default;

void SignInOverlays::detach()
{
    // entries() calls into the panel, so the copy must be taken before panel_ is cleared;
    // afterwards entries() answers with it.
    lastEntries_ = entries();
    panel_ = {};
}

void SignInOverlays::fieldsBack()
{
    if (panel_.fieldsBack)
        panel_.fieldsBack();
}

void SignInOverlays::closeTerms()
{
    if (!terms)
        return;
    terms.reset();
    fieldsBack();
}

void SignInOverlays::closeReset()
{
    if (!reset)
        return;
    reset.reset();
    fieldsBack();
}

} // namespace components
