#include "race_hub/hub_menu.h"

#include "components/logout_confirmation.h"
#include "components/profile_panel.h"
#include "components/profile_result_page.h"
#include "components/side_menu_controller.h"
#include "components/sign_in_panel.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "race_hub/event_list.h"
#include "race_hub/race_hub.h"
#include "race_hub/side_panel.h"
#include "shell/hand_over.h"
#include "shell/side_menu.h"

namespace race_hub {
namespace {

constexpr double listSlideFrom = 200;
constexpr qint64 listSlideTime = 250;
/// The sign-in panel's fields go this far aside while an overlay covers them.
constexpr double fieldsAside = 400;
/// The logout row, "menu box5".
constexpr int logoutRow = 5;

} // namespace

HubMenu::HubMenu(RaceHub& hub)
    : hub_(hub),
      services_(hub.services()),
      listClosedX(hub.listGroup().x()),
      flows_(services_, {.signedIn = [this](const QString& name) { signedIn(name); },
                         .resetConfirmed =
                             [this] {
                                 if (signIn_)
                                     signIn_->closeResetOverlay();
                             }})
{
    std::vector<components::MenuMover> movers{
        // The event-day hub's content, whenever that hub is built.
        {.node = [this] { return services_.handOver.sceneGroup; },
         .closedX = [] { return 0.0; },
         .closeTime = 200,
         .closeEasing = engine::Easing::Linear,
         .onlyWhenShown = false},
        {.node = [this]() -> engine::Node* { return &hub_.listGroup(); },
         .closedX = [this] { return listClosedX; },
         .closeTime = 200,
         .closeEasing = engine::Easing::Linear,
         .showsWebSite = true},
        {.node = [this]() -> engine::Node* {
             return profile_ ? &profile_->profilePanelGroup() : nullptr;
         },
         .closedX = [this] { return profile_->originalStoreX(); }},
        {.node = [this]() -> engine::Node* {
             return hub_.panel() ? &hub_.panel()->group() : nullptr;
         },
         .closedX = [this] { return hub_.panel()->closedX(); }},
    };
    // No row carries the spin's ids; the rule stands for whatever control is given one.
    const auto spin = [this] { hub_.prizeSpinGate().run(); };
    controller_ = std::make_unique<components::SideMenuController>(
        services_.stage, services_.sideMenu, services_.titleBar,
        components::SideMenuSpec{
            .titleBarClosedX = services_.handOver.originalMenuGroupX,
            .movers = std::move(movers),
            .rowActions = {{"menu box1", [this] { switchList(); }},
                           {"menu box2", [this] { storeRow(); }},
                           // No opening answers row 4: its rule stands for whatever reaches it.
                           {"menu box4", [this] { showListAlone(); }},
                           {"menu box5", [this] { logout(); }},
                           {"training99", spin},
                           {"menu box299", spin}},
        });
}

HubMenu::~HubMenu()
{
    lifetime_.end();
    profile_.reset();
    signIn_.reset();
    controller_.reset();
}

bool HubMenu::hubShowing() const
{
    return services_.scenes.current() == RaceHub::name;
}

void HubMenu::restack(engine::Node& middle)
{
    // The side menu and the title bar stay in the view of the scene that shows them: the menu's
    // flows also run over other scenes, such as the event-day hub.
    engine::Group& view = hub_.view();
    if (hubShowing())
        view.insert(services_.sideMenu.globalIconsGroup);
    view.insert(middle);
    if (hubShowing())
        view.insert(services_.titleBar.menuGroup);
}

void HubMenu::cancelLedTimer()
{
    if (SidePanel* panel = hub_.panel())
        panel->stop();
}

void HubMenu::closeProfile()
{
    profile_.reset();
}

void HubMenu::switchList()
{
    hub_.eventList().switchList();
    cancelLedTimer();
    profile_.reset();
    engine::Group& list = hub_.listGroup();
    list.setY(0);
    list.setAlpha(1);
    hub_.view().insert(list);
    if (hubShowing())
        hub_.view().insert(services_.titleBar.menuGroup);
}

void HubMenu::storeRow()
{
    if (services_.sideMenu.isSignedIn())
        openProfile();
    else
        openSignIn();
}

void HubMenu::openSignIn()
{
    cancelLedTimer();
    services_.titleBar.nameText.setText({});
    hub_.removeWebView();
    engine::Group& list = hub_.listGroup();
    restack(list);
    hub_.closeOtherPanel();
    // The list comes back from where the menu left it, under the rising panel.
    services_.stage.animator().cancelAll(list);
    list.setAlpha(1);
    list.setPos(listClosedX + listSlideFrom, 0);
    services_.stage.animate(
        list, {.x = listClosedX, .time = listSlideTime, .easing = engine::Easing::InOutSine});
    signIn_.reset();
    signIn_ = std::make_unique<components::SignInPanel>(
        services_.stage.top(), services_, flows_,
        components::SignInPanelSpec{.fieldsAside = fieldsAside,
                                    .onCancel = [this] { cancelSignIn(); }});
}

void HubMenu::cancelSignIn()
{
    signIn_.reset();
    hub_.listGroup().setAlpha(1);
    hub_.listGroup().setY(0);
}

void HubMenu::signedIn(const QString& userName)
{
    services_.sideMenu.showSignedIn(userName);
    // Signed in, the logout row answers at once, with the menu open or not.
    controller_->attachRow(logoutRow);
    signIn_.reset();
}

void HubMenu::openProfile()
{
    services_.titleBar.nameText.setText({});
    if (!profile_) {
        profile_ = std::make_unique<components::ProfilePanel>(
            hub_.view(), services_,
            components::ProfilePanelSpec{
                .photos = hub_.photoServices(),
                .openResult =
                    [this](engine::Group& page, const components::ProfileRow& row) {
                        // The found result retitles the panel's newest header.
                        hub_.openProfileResult(page, row).onRetitle([this](const QString& title) {
                            if (profile_ && profile_->profileNameText())
                                profile_->profileNameText()->setText(title);
                        });
                    },
                .shareBar =
                    [this](engine::Group& detail, const QString& photoPath) {
                        return hub_.buildShareUI(detail, photoPath, QStringLiteral("Post"));
                    },
                // As the same banner does on a result of the profile: the upload belongs to the
                // race page opened last, if any.
                .onBanner =
                    [this] {
                        const auto& last = services_.handOver.individualResultsVar;
                        hub_.eventBadgeFunction2(last ? last->id : std::nullopt);
                    },
            });
        restack(profile_->profilePanelGroup());
    }
    engine::Group& list = hub_.listGroup();
    list.setY(1000);
    list.setAlpha(0);
    hub_.closeOtherPanel("store");
    profile_->open(services_.sideMenu.storeText->text());
    cancelLedTimer();
}

void HubMenu::logout()
{
    components::confirmLogout(services_, lifetime_,
                              {.answered = [this] { controller_->removeShade(); },
                               .closePanels = [this] { showListAlone(); }});
}

void HubMenu::showListAlone()
{
    cancelLedTimer();
    hub_.removeWebView();
    engine::Group& list = hub_.listGroup();
    list.setY(0);
    list.setAlpha(1);
    hub_.closeOtherPanel("contact");
    restack(list);
}

} // namespace race_hub
