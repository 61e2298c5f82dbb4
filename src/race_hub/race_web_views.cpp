#include "race_hub/race_web_views.h"

#include "engine/button.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "platform/web_view.h"
#include "race_hub/hub_state.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "shell/fonts.h"
#include "shell/settings.h"

namespace race_hub {
namespace {

/// A web page under the top bar, with the registration page's band and title over it.
class WebPage : public HubPage {
public:
    WebPage(RaceHub& hub, const QUrl& address, bool registration)
        : webView(hub.services().webEngine, hub.services().stage, QRectF(0, 65, 320, 480))
    {
        engine::Group& holder = *hub.backButton().parentGroup();
        // The race page beneath is hidden, and with it the header band that keeps touches from
        // the title bar: the page takes every touch itself, its header's over the menu button
        // too, and leaves only the back arrow, which is brought above it.
        pageCover = &holder.rect({.at = {160, 240}, .size = {320, 480}, .alpha = 0.01});
        pageCover->onTouch([](const engine::Touch&) { return true; });
        if (registration) {
            myRectangleWebBG = &holder.group();
            myRectangleWebBG->rect(
                {.at = {160, 100}, .size = {320, 200}, .fill = engine::rgb(55, 110, 171)});
            myRectangleWebBG->text({.text = "Registration",
                                    .at = {160, 40},
                                    .font = hub.services().fonts.fontR(18),
                                    .colour = Qt::white});
        }
        hub.backButton().toFront();
        webView.load(address);
    }
    ~WebPage() override
    {
        if (myRectangleWebBG)
            myRectangleWebBG->remove();
        pageCover->remove();
    }

private:
    platform::WebView webView;
    /// Over the whole screen, under the back arrow: the web view's native layer takes the
    /// touches over it, this those of the header above it.
    engine::Rect* pageCover = nullptr;
    /// The registration page's blue band, with its title.
    engine::Group* myRectangleWebBG = nullptr;
};

} // namespace

RaceWebViews::RaceWebViews(RaceHub& hub) : hub_(hub), services_(hub.services()) {}

bool RaceWebViews::isOpen() const
{
    return dynamic_cast<WebPage*>(hub_.top()) != nullptr;
}

void RaceWebViews::registrationForm()
{
    if (hub_.racePage() && !hub_.top())
        open(QUrl(services_.settings.registrationFormURL), false);
}

void RaceWebViews::mapButton()
{
    const HubState& state = hub_.state();
    if (state.mapUrls.isEmpty()) {
        services_.alerts.show({.title = "No maps have been added to this event.",
                               .message = "Check back later!",
                               .buttons = {"Ok"}});
        return;
    }
    if (state.mapUrls.size() == 1) {
        confirmMap(0);
        return;
    }
    QStringList buttons = state.mapNames;
    buttons << QStringLiteral("Cancel");
    const int maps = int(state.mapNames.size());
    services_.alerts.show({.title = "Available Maps",
                           .message = "Please select one",
                           .buttons = buttons,
                           .onChoice = [this, maps](int choice) {
                               if (choice >= 1 && choice <= maps)
                                   confirmMap(choice - 1);
                           }});
}

void RaceWebViews::confirmMap(int index)
{
    const QUrl address(hub_.state().mapUrls.value(index));
    services_.alerts.show({.title = "You are loading an external map inside this app.",
                           .message = "Do you want to continue?",
                           .buttons = {"Yes", "No"},
                           .onChoice = [this, address](int choice) {
                               if (choice == 1 && hub_.racePage() && !hub_.top())
                                   open(address, false);
                           }});
}

void RaceWebViews::registerButton()
{
    RacePage* page = hub_.racePage();
    if (!page || !page->details() || page->details()->website.isEmpty())
        return;
    const QUrl address(page->details()->website);
    services_.alerts.show(
        {.title = "You are about to visit a third party site.  Any information you provide will "
                  "be collected by them.",
         .message = "Do you want to continue?",
         .buttons = {"Yes", "No"},
         .onChoice = [this, address](int choice) {
             if (choice == 1 && hub_.racePage() && !hub_.top())
                 open(address, true);
         }});
}

void RaceWebViews::open(const QUrl& address, bool registration)
{
    hub_.push(std::make_unique<WebPage>(hub_, address, registration));
}

} // namespace race_hub
