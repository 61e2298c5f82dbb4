/*
 * Keeps the launch screen's panels in four named slots and runs the flows that open, swap and
 * remove them. A slot owns its panel, so emptying the slot closes it; for the profile, the slot
 * holds an adapter whose destructor closes the real panel in `profile_`. The sign-in and profile
 * flows call back through the hooks built here, and the prize gate through its two callbacks. The
 * screen must have built its view and content group before a panel flow runs.
 */
#include "launch/launch_module.h"

#include "components/profile_panel.h"
#include "components/side_menu_controller.h"
#include "engine/group.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "launch/launch_menu.h"
#include "launch/launch_screen.h"
#include "launch/prize_panel.h"
#include "platform/alerts.h"
#include "platform/files.h"
#include "shell/hand_over.h"
#include "shell/scene_names.h"
#include "shell/side_menu.h"

namespace launch {
namespace {

constexpr double captionY = 100;
constexpr qint64 captionTime = 150;
/// The side menu's "Logout" row.
constexpr int logoutRow = 5;

/// The profile while it shows: closing the panel closes the profile.
class ProfileSlot : public LaunchPanel {
public:
    // The profile's panel must be open already, since both values come from it. The rest position
    // is the panel's own `originalStoreX()`, not the group's present x as in the base class.
    explicit ProfileSlot(LaunchProfilePanel& profile)
        : profile_(profile),
          storeGroup(profile.panel()->profilePanelGroup()),
          closedX_(profile.panel()->originalStoreX())
    {}
    ~ProfileSlot() override { profile_.close(); }

    engine::Group& group() override { return storeGroup; }
    double closedX() override { return closedX_; }

private:
    LaunchProfilePanel& profile_;
    engine::Group& storeGroup;
    double closedX_;
};

} // namespace

// The screen constructs this module before it has a view, so nothing here may ask it for its view
// or content group. The hooks capture `this` and look at `menu_` when they run, so they can be
// made before it exists.
LaunchModule::LaunchModule(shell::Services& services, LaunchScreen& screen)
    : services_(services),
      screen_(screen),
      photoCache_(services.folders.folder(platform::Folders::Kind::Temporary)),
      prizeSpinGate_(
          services, [this] { return prizePanel() != nullptr; }, [this] { runPrizeCall(); }),
      signIn_(services, panelHooks()),
      profile_(services, panelHooks(),
               [this](const shell::RaceResult& result) { openProfileResult(result); })
{}

PanelHooks LaunchModule::panelHooks()
{
    // The only web view that the launch screen's flows open goes with its slot machine.
    return {.closeOtherPanel = [this](const QString& keep) { closeOtherPanel(keep); },
            .cancelLights = [this] { cancelLedTimer(); },
            // Signed in, the logout row answers at once, with the menu open or not. Only the
            // screen's own menu serves it: the race hub's keeps the button otherwise.
            .signedIn =
                [this](const QString&) {
                    // `menu_` is tested instead of calling `menu()`, so that signing in does not
                    // create the handler.
                    if (menu_)
                        menu_->controller().attachRow(logoutRow);
                }};
}

void LaunchModule::openProfile()
{
    profile_.open();
    // A reopened profile must not refill the slot: `openPanel` would destroy the old
    // `ProfileSlot`, which closes the very panel that the new one refers to. If the launch screen
    // was not found, there is no panel and the slot stays empty.
    if (profile_.panel() && !panel(LaunchPanel::store))
        openPanel(LaunchPanel::store, std::make_unique<ProfileSlot>(profile_));
}

void LaunchModule::openProfileResult(const shell::RaceResult& result)
{
    components::ProfilePanel* panel = profile_.panel();
    engine::Group* page = profile_.profileResultsView();
    if (!panel || !page)
        return;
    menu().openProfileResult(*page, result, [panel](const QString& title) {
        if (engine::Text* name = panel->profileNameText())
            name->setText(title);
    });
}

LaunchModule::~LaunchModule()
{
    lifetime_.end();
    // The menu first: it slides the panels and removes its blockers.
    menu_.reset();
    // Emptied here and not left to member destruction: `profile_` is declared after `panels_` and
    // so destroyed before it, and a remaining `ProfileSlot` would then call `close()` on a profile
    // that is gone.
    for (Slot& open : panels_)
        open.panel.reset();
}

components::PhotoServices LaunchModule::photoServices()
{
    return {services_.stage, services_.http, photoCache_, photoDecoder_, photoDownloads_};
}

LaunchMenu& LaunchModule::menu()
{
    if (!menu_)
        menu_ = std::make_unique<LaunchMenu>(*this);
    return *menu_;
}

LaunchModule::Slot* LaunchModule::slot(const QString& name)
{
    for (Slot& open : panels_)
        if (name == open.name)
            return &open;
    return nullptr;
}

const LaunchModule::Slot* LaunchModule::slot(const QString& name) const
{
    return const_cast<LaunchModule*>(this)->slot(name);
}

LaunchPanel* LaunchModule::panel(const QString& name) const
{
    const Slot* open = slot(name);
    return open ? open->panel.get() : nullptr;
}

LaunchPanel& LaunchModule::openPanel(const QString& name, std::unique_ptr<LaunchPanel> panel)
{
    Slot* open = slot(name);
    Q_ASSERT(open);
    open->panel.reset();
    // Read now because the menu slides the group later, when its x would no longer be the rest
    // position.
    open->closedX = panel->closedX();
    open->panel = std::move(panel);
    return *open->panel;
}

// Closing a panel leaves this number in its slot; an unknown name or a slot never filled gives 0.
double LaunchModule::closedX(const QString& name) const
{
    const Slot* open = slot(name);
    return open ? open->closedX : 0;
}

// With the machine and the contact panel both open, keeping "store" removes the machine and
// returns; the contact panel stays until another call. An empty `keep` matches no slot's name.
void LaunchModule::closeOtherPanel(const QString& keep)
{
    for (Slot& open : panels_) {
        if (open.panel && keep != open.name) {
            open.panel.reset();
            return;
        }
    }
}

void LaunchModule::cancelLedTimer()
{
    if (LaunchPanel* machine = panel(LaunchPanel::train))
        machine->stop();
}

PrizePanel* LaunchModule::prizePanel() const
{
    return dynamic_cast<PrizePanel*>(panel(LaunchPanel::train));
}

void LaunchModule::runPrizeCall()
{
    engine::Group& content = *screen_.eventListGroup();
    content.setY(1000);
    content.setAlpha(0);
    // The one web view that these flows open is the machine's rules page, which goes with it.
    closeOtherPanel(LaunchPanel::train);
    services_.titleBar.nameText.setText(QString());
    // A machine already in the slot was spared by the call above and is replaced here, so each run
    // starts with a fresh panel.
    openPanel(LaunchPanel::train, std::make_unique<PrizePanel>(services_, screen_.view()));
    services_.scenes.go(LaunchScreen::name);
}

void LaunchModule::GetEventsByRegion(int regionId)
{
    services_.backend.GetEventsByRegion(regionId, lifetime_, [this, regionId](const auto& reply) {
        processEventsByID(regionId, reply);
    });
}

void LaunchModule::processEventsByID(int regionId,
                                     const shell::Reply<std::vector<shell::EventSummary>>& reply)
{
    // A failure is told to the user, an empty list only to the log; in both cases the current
    // scene stays.
    if (reply.isError) {
        services_.alerts.show({.title = "Whoops!", .message = reply.failure});
        return;
    }
    // A body that is no list of events brings none.
    if (reply.value.empty()) {
        qInfo("Region %d has no events", regionId);
        return;
    }
    services_.scenes.go(shell::scene::races, shell::RaceHubEntry{reply.value});
}

void LaunchModule::inputListener(platform::TextField& textBox, platform::TextField::Phase phase)
{
    using Phase = platform::TextField::Phase;
    // A change of text is recorded without moving the field. The other phases send it to
    // `captionY`, and just the two final ones give up the focus.
    if (phase == Phase::Editing) {
        services_.handOver.textThing = textBox.text();
        return;
    }
    services_.stage.animate(textBox, {.y = captionY, .time = captionTime});
    if (phase == Phase::Ended || phase == Phase::Submitted)
        textBox.unfocus();
}

} // namespace launch
