/*
 * Builds the app's objects in one struct and wires them together. App::make reads the settings
 * first and yields no App when one is bad; the Parts constructor then makes the services in member
 * order. App::start restores the saved state, builds the shared views, gathers everything into one
 * shell::Services and registers the screens as factories over it before opening the first. So
 * services() may be called only after start().
 */
#include "app.h"

#include "engine/art.h"
#include "engine/clock.h"
#include "engine/real_time.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "event_day/module.h"
#include "event_day/outside.h"
#include "event_day/screens.h"
#include "event_day/social_clients.h"
#include "launch/launch_screen.h"
#include "launch/screens.h"
#include "photo_upload/screens.h"
#include "platform/activity.h"
#include "platform/alerts.h"
#include "platform/browser.h"
#include "platform/camera.h"
#include "platform/facebook.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/keychain.h"
#include "platform/phone_window.h"
#include "platform/photo_picker.h"
#include "platform/twitter.h"
#include "platform/web_engine.h"
#include "race_hub/race_hub.h"
#include "race_hub/screens.h"
#include "shell/account.h"
#include "shell/backend.h"
#include "shell/brand.h"
#include "shell/fonts.h"
#include "shell/hand_over.h"
#include "shell/screen_catalogue.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "shell/spin_allowance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>

namespace {

/// The backdrop wherever a screen draws nothing: the side menu's colour.
const QColor background = engine::rgb(14, 49, 75);

} // namespace

/// Everything the app is made of, in the order it is made; destroyed in reverse.
struct App::Parts {
    // Comes first because later initialisers read it: the brand, both social clients and the
    // backend are made from its values.
    shell::Settings settings;
    shell::BrandProfile brand;
    shell::Fonts fonts;
    engine::Clock clock;
    std::unique_ptr<engine::RealTime> realTime;
    engine::Art art{App::assetFolder() + "/images"};
    engine::Stage stage{clock, art, background};
    platform::Http http;
    platform::Folders folders;
    // Set only when the options bring no keychain. The reference after it binds to this one or to
    // the caller's, so the pair must keep this order; browser, photo picker and camera follow the
    // same pattern. A caller's object is not owned and must outlive the App.
    std::unique_ptr<platform::Keychain> ownKeychain;
    platform::Keychain& keychain;
    std::unique_ptr<platform::Browser> ownBrowser;
    platform::Browser& browser;
    platform::Alerts alerts{stage};
    platform::ActivityIndicator activity{stage};
    platform::WebEngine webEngine; // Before the views and the clients, which it outlives.
    platform::FacebookClient facebook;
    platform::TwitterClient twitter;
    std::unique_ptr<platform::PhotoPicker> ownPhotoPicker;
    platform::PhotoPicker& photoPicker;
    std::unique_ptr<platform::Camera> ownCamera;
    platform::Camera& camera;
    /// While it holds the event thread, the window still repaints and the indicator turns.
    platform::async_http httpHelper;
    shell::Backend backend;
    shell::Account account{folders, keychain};
    shell::SpinAllowance spins{folders};
    shell::HandOver handOver;
    shell::ScreenCatalogue catalogue;
    std::unique_ptr<shell::SideMenu> sideMenu;
    std::unique_ptr<shell::TitleBar> titleBar;
    std::unique_ptr<shell::LaunchCover> cover;
    std::unique_ptr<shell::Services> services;
    // No request of the older event server supplies the leaderboard's lists.
    event_day::SocialClients eventDaySocial{facebook, twitter};
    event_day::NoLeaderboard noLeaderboard;
    event_day::Outside eventDayOutside;
    std::unique_ptr<event_day::Module> eventDay;
    engine::Scenes scenes{stage}; // After all that the screens use, so that they go first.
    // Last, so that it goes first, while the stage it shows still exists. Null until App::window()
    // is first called.
    std::unique_ptr<QWidget> window;

    // Initialisers run in member order, and `s` is moved from in the first, so the rest must read
    // `settings`. The callback given to httpHelper reaches `window`, which is made later: it may
    // run only once construction is over.
    Parts(shell::Settings s, const Options& options)
        : settings(std::move(s)),
          brand(shell::BrandProfile::of(settings.appCompany, settings.websiteURL)),
          fonts(shell::Fonts::load(fontFolders())),
          http(options.httpLimits),
          folders(options.dataDir.isEmpty() ? platform::Folders::standard()
                                            : platform::Folders(options.dataDir)),
          ownKeychain(options.keychain ? nullptr
                                       : std::make_unique<platform::SystemKeychain>("raceapp")),
          keychain(options.keychain ? *options.keychain : *ownKeychain),
          ownBrowser(options.browser ? nullptr : std::make_unique<platform::SystemBrowser>()),
          browser(options.browser ? *options.browser : *ownBrowser),
          facebook({settings.facebookAppId, settings.facebookDialogURL, settings.facebookGraphURL,
                    settings.facebookRedirectURL},
                   http, keychain, webEngine, stage, clock),
          twitter(settings.twitterApiURL, http, keychain, webEngine, stage, clock),
          ownPhotoPicker(
              options.photoPicker ? nullptr : std::make_unique<platform::SystemPhotoPicker>(stage)),
          photoPicker(options.photoPicker ? *options.photoPicker : *ownPhotoPicker),
          ownCamera(options.camera ? nullptr : std::make_unique<platform::SystemCamera>()),
          camera(options.camera ? *options.camera : *ownCamera),
          httpHelper([this] { whileHeld(); }, options.storeLimits),
          backend(http, settings.marvoAPI.toUtf8()),
          eventDayOutside{options.eventDay.facebook ? *options.eventDay.facebook : eventDaySocial,
                          options.eventDay.twitter ? *options.eventDay.twitter : eventDaySocial,
                          options.eventDay.leaderboard ? *options.eventDay.leaderboard
                                                       : noLeaderboard}
    {
        if (options.realTime)
            realTime = std::make_unique<engine::RealTime>(clock);
    }

    // Paints without the event loop: repaint() draws at once, where update() would only queue a
    // paint until the thread is free. The indicator turns first, so that this paint shows it; with
    // no window yet, the cast gives null and nothing is drawn.
    void whileHeld()
    {
        activity.turnWhileHeld();
        if (auto* view = dynamic_cast<QGraphicsView*>(window.get()))
            view->viewport()->repaint();
    }

    // Static, as it runs while the members are still being made. With the assets in /a the list is
    // /a/fonts, then the 400Regular, 500Medium and 700Bold folders under /a/node_modules; none is
    // checked for existence here.
    static QStringList fontFolders()
    {
        const QString root = App::assetFolder();
        QStringList folders{root + "/fonts"};
        for (const char* face : {"400Regular", "500Medium", "700Bold"})
            folders << root + "/node_modules/@expo-google-fonts/montserrat/" + face;
        return folders;
    }
};

std::unique_ptr<App> App::make(Options options, QString* error)
{
    // An empty map means the process environment, so it cannot stand for an environment without
    // settings.
    const auto environment =
        options.environment.isEmpty() ? shell::Settings::processEnvironment() : options.environment;
    QString problem;
    shell::Settings settings = shell::Settings::load(environment, &problem);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<App>(new App(std::make_unique<Parts>(std::move(settings), options)));
}

App::App(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here, where Parts is complete, as std::unique_ptr needs to delete it.
App::~App() = default;

// An installed copy wins, recognised by its images folder: a program in /opt/bin finds
// /opt/share/raceapp. Otherwise the source folder fixed at compile time is returned unchecked.
QString App::assetFolder()
{
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/raceapp";
    if (QFileInfo::exists(installed + "/images"))
        return QDir::cleanPath(installed);
    return QStringLiteral(RACEAPP_SOURCE_DIR);
}

// To be called once: the scene factories refer to the Services made here, which a second call
// would replace. The account is restored before the side menu is made, since the menu takes the
// user's name at construction.
void App::start()
{
    Parts& p = *parts_;
    p.account.restore();
    p.spins.restore();
    p.facebook.restore();
    p.twitter.restore();
    p.sideMenu = std::make_unique<shell::SideMenu>(p.stage.scenes(), p.brand, p.fonts,
                                                   p.account.userName(), p.browser);
    // A sign-in that the menu already shows wins over a name that is restored later.
    p.account.onRestored([&menu = *p.sideMenu](const QString& userName) {
        if (!menu.isSignedIn())
            menu.showSignedIn(userName);
    });
    p.titleBar = std::make_unique<shell::TitleBar>(p.stage.scenes(), p.fonts);
    p.cover = std::make_unique<shell::LaunchCover>(p.stage.top());
    // Values are matched to members by position, so their order must be that of shell::Services.
    // The menu, the title bar and the cover are dereferenced here and must exist by now.
    p.services = std::make_unique<shell::Services>(shell::Services{
        p.settings,   p.brand,     p.fonts,       p.clock,   p.stage,    p.scenes,   p.http,
        p.httpHelper, p.folders,   p.keychain,    p.browser, p.alerts,   p.activity, p.webEngine,
        p.facebook,   p.twitter,   p.photoPicker, p.camera,  p.backend,  p.account,  p.spins,
        p.handOver,   *p.sideMenu, *p.titleBar,   *p.cover,  p.catalogue});
    shell::Services& services = *p.services;
    // The factory outlives this function; what it captures is the object behind the local
    // reference, which p.services owns.
    p.scenes.add(launch::LaunchScreen::name,
                 [&services] { return std::make_unique<launch::LaunchScreen>(services); });
    p.scenes.add(race_hub::RaceHub::name,
                 [&services] { return std::make_unique<race_hub::RaceHub>(services); });
    launch::registerScreens(services);
    race_hub::registerScreens(services);
    photo_upload::registerScreens(services);
    p.eventDay = event_day::registerScreens(services, p.eventDayOutside);
    p.scenes.go(launch::LaunchScreen::name);
}

shell::Services& App::services()
{
    return *parts_->services;
}

// `scale` counts only in the call that makes the window: window(2) followed by window(1) returns
// the same window at scale 2. The App keeps ownership.
QWidget& App::window(double scale)
{
    if (!parts_->window)
        parts_->window = std::make_unique<platform::PhoneWindow>(parts_->stage, scale);
    return *parts_->window;
}
