/*
 * Decides what a tap on a network's toggle leads to: off at once, or on after the network's
 * sign-in has succeeded. The sign-ins answer through callbacks, and a refusal ends the chain
 * without a call to `show`, so the toggle stays as drawn.
 */
#include "event_day/network_toggles.h"

#include "event_day/module.h"
#include "platform/alerts.h"

namespace event_day {
namespace {

// Signs in twice, the second request being made from the first one's reply: plain, then with the
// right to publish. The marker is set after the first, so it stays even if publishing is refused,
// but `chosen` runs only after both.
void chooseFacebook(Module& module, const engine::Lifetime& owner, std::function<void()> chosen,
                    std::function<void()> signedIn)
{
    Facebook& facebook = module.outside.facebook;
    const auto told = [signedIn = std::move(signedIn)] {
        if (signedIn)
            signedIn();
    };
    facebook.signIn({}, owner,
                    [&module, &facebook, &owner, chosen = std::move(chosen), told](bool in) {
                        if (!in)
                            return;
                        module.mark(Module::facebookMarkerFile);
                        module.facebookMarker = true;
                        told();
                        facebook.signIn({"publish_actions"}, owner, [chosen, told](bool granted) {
                            if (!granted)
                                return;
                            told();
                            chosen();
                        });
                    });
}

void chooseTwitter(Module& module, const TwitterKeys& keys, bool& twitterAuthorised,
                   const engine::Lifetime& owner, std::function<void()> chosen)
{
    // Already authorised on this screen: no new request, and the toggle goes on before the call
    // returns.
    if (twitterAuthorised) {
        module.mark(Module::twitterMarkerFile);
        chosen();
        return;
    }
    // The flag is held by reference and written on the reply, so it has to live as long as the
    // owner does.
    module.outside.twitter.authorise(
        keys, owner, [&module, &twitterAuthorised, chosen = std::move(chosen)](bool authorised) {
            if (!authorised)
                return;
            twitterAuthorised = true;
            module.mark(Module::twitterMarkerFile);
            chosen();
        });
}

} // namespace

void tapNetwork(Module& module, const TwitterKeys& keys, bool& twitterAuthorised, bool facebook,
                bool on, const engine::Lifetime& owner,
                std::function<void(bool facebook, bool on)> show, std::function<void()> signedIn)
{
    // Switching off leaves the markers and the Twitter authorisation as they are.
    if (on) {
        show(facebook, false);
        return;
    }
    const auto chosen = [show = std::move(show), facebook] { show(facebook, true); };
    if (facebook)
        chooseFacebook(module, owner, chosen, std::move(signedIn));
    else
        chooseTwitter(module, keys, twitterAuthorised, owner, chosen);
}

void chooseANetwork(platform::Alerts& alerts)
{
    alerts.show({.title = "Please Select Either Facebook or Twitter", .message = "Thanks!"});
}

} // namespace event_day
