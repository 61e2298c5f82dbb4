/*
 * Opens, reuses and tears down the one profile panel in the launch screen's view, together with
 * the photo view, picker and share bar that depend on it. `panel_` is the central state: while it
 * is empty, the group and share bar accessors give null and the photo calls do nothing. The panel
 * calls back for a tapped result row and for a share bar, while the hooks let the owner remove
 * another panel and stop the lights. `close()` can be repeated, as both the destructor and the
 * owner's slot call it.
 */
#include "launch/launch_profile_panel.h"

#include "components/own_photo_detail.h"
#include "components/profile_panel.h"
#include "components/share_bar.h"
#include "components/share_bars.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "launch/launch_screen.h"
#include "launch/photo_icon_view.h"
#include "launch/profile_photo_picker.h"
#include "platform/files.h"
#include "shell/scene_names.h"
#include "shell/side_menu.h"

namespace launch {
namespace {

/// Where the launch screen's list waits while the profile shows.
constexpr double listAway = 1000;

} // namespace

LaunchProfilePanel::LaunchProfilePanel(shell::Services& services, PanelHooks hooks,
                                       std::function<void(const shell::RaceResult&)> openResult)
    : services_(services),
      hooks_(std::move(hooks)),
      openResult_(std::move(openResult)),
      twitterMarker_(services.folders.documents("test2.txt")),
      photoCache_(services.folders.folder(platform::Folders::Kind::Temporary))
{}

LaunchProfilePanel::~LaunchProfilePanel()
{
    close();
}

engine::Group* LaunchProfilePanel::storeGroup() const
{
    return panel_ ? &panel_->profilePanelGroup() : nullptr;
}

components::ShareBar* LaunchProfilePanel::shareBar() const
{
    return panel_ && panel_->detail() ? panel_->detail()->shareBar() : nullptr;
}

void LaunchProfilePanel::open()
{
    services_.titleBar.nameText.setText({});
    engine::Group* view = services_.scenes.viewOf(LaunchScreen::name);
    auto* screen = dynamic_cast<LaunchScreen*>(services_.scenes.find(LaunchScreen::name));
    if (!view || !screen)
        return;
    // A second `open()` keeps the panel and its place in the stack; hiding the list, the hooks and
    // `panel_->open` still run.
    if (!panel_) {
        services_.scenes.remove(shell::scene::home);
        panel_ = std::make_unique<components::ProfilePanel>(
            *view, services_,
            components::ProfilePanelSpec{
                .photos = photoServices(),
                .openResult =
                    [this](engine::Group& page, const components::ProfileRow& row) {
                        // Stored before the callback, because the module's `openProfileResult`
                        // fetches the page through `profileResultsView()` and gives up on null.
                        resultsView_ = &page;
                        if (openResult_)
                            openResult_(row.result);
                    },
                .shareBar = [this](engine::Group& detail,
                                   const QString& file) { return makeShareBar(detail, file); },
                .backdropTitle = QStringLiteral("Store Screen"),
                .rowDividerAlpha = 1,
            });
        view->insert(services_.sideMenu.globalIconsGroup);
        view->insert(*storeGroup());
        view->insert(services_.titleBar.menuGroup);
    }
    if (engine::Group* list = screen->eventListGroup()) {
        list->setY(listAway);
        list->setAlpha(0);
    }
    // The name spares this panel's own slot. On a reopening, the hook could otherwise close the
    // profile and leave `panel_` null for the call below.
    if (hooks_.closeOtherPanel)
        hooks_.closeOtherPanel(QStringLiteral("store"));
    panel_->open(services_.sideMenu.storeText->text());
    if (hooks_.cancelLights)
        hooks_.cancelLights();
}

void LaunchProfilePanel::close()
{
    // The picker was given a reference to the panel, and `resultsView_` points at a group the
    // panel handed over, so both are let go before the panel itself.
    resultsView_ = nullptr;
    iconView_.reset();
    picker_.reset();
    panel_.reset();
}

components::PhotoServices LaunchProfilePanel::photoServices()
{
    return {services_.stage, services_.http, photoCache_, photoDecoder_, photoDownloads_};
}

void LaunchProfilePanel::photoIconEvent(const QString& tileId)
{
    if (!panel_)
        return;
    iconView_ = std::make_unique<PhotoIconView>(services_, photoServices(), tileId,
                                                [this] { closeIconView(); });
    if (engine::Group* content = panel_->profilePhotoGroup())
        content->setAlpha(0);
}

void LaunchProfilePanel::closeIconView()
{
    // Runs through the callback given to the view, so the view is destroyed before that callback
    // returns.
    iconView_.reset();
    if (engine::Group* content = panel_ ? panel_->profilePhotoGroup() : nullptr)
        content->setAlpha(1);
}

void LaunchProfilePanel::photoPicker(const QString& id)
{
    if (!panel_)
        return;
    // One picker serves every pick until `close()`, which keeps it tied to the panel it was made
    // for.
    if (!picker_)
        picker_ = std::make_unique<ProfilePhotoPicker>(services_, *panel_, photoDecoder_);
    picker_->pick(id);
}

std::unique_ptr<components::ShareBar> LaunchProfilePanel::makeShareBar(engine::Group& detail,
                                                                       const QString& photoPath)
{
    // The bar is given the marker's address. `twitterMarker_` is declared before `panel_`, so it
    // is destroyed after the panel.
    return std::make_unique<components::ShareBar>(
        detail, components::ShareServices{services_, &twitterMarker_},
        components::shareBars::launchProfilePhoto(services_.fonts, services_.settings), photoPath);
}

} // namespace launch
