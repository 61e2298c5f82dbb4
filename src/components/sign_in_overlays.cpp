#include "components/sign_in_overlays.h"

#include "components/password_reset_overlay.h"
#include "components/terms_overlay.h"

namespace components {

SignInOverlays::SignInOverlays() = default;
SignInOverlays::~SignInOverlays() = default;

void SignInOverlays::detach()
{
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
