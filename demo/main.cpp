// The app on local stand-ins for every outside service, with the developers' options.

#include "app.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "event_day/outside.h"
#include "launch_options.h"
#include "shell/account.h"
#include "shell/screen_catalogue.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "standins/legacy/sample_leaderboard.h"
#include "standins/samples.h"
#include "standins/stand_ins.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

/// A screen has settled once nothing of the app's was due for this long (replies and photos
/// come in meanwhile), or after the longest wait.
constexpr int quietMilliseconds = 1000;
constexpr int longestMilliseconds = 15000;

/// Calls `then` once the app's clock has had nothing due for a while.
void whenSettled(App& app, std::function<void()> then, int quiet = 0, int waited = 0)
{
    if (quiet >= quietMilliseconds || waited >= longestMilliseconds) {
        then();
        return;
    }
    constexpr int step = 50;
    const bool idle = !app.services().clock.nextDue();
    QTimer::singleShot(step, [&app, then = std::move(then), quiet, waited, idle] {
        whenSettled(app, then, idle ? quiet + step : 0, waited + step);
    });
}

/// Screens of a signed-in user: the sample account is signed in first, as a sign-in leaves it.
const QStringList signedInScreens{"profile",
                                  "launch-profile",
                                  "launch-profile-result",
                                  "launch-profile-photo",
                                  "launch-profile-photo-icon",
                                  "launch-profile-gallery",
                                  "launch-badge-popup"};

void signInSample(App& app)
{
    using demo::sample::demoAccount;
    shell::Services& services = app.services();
    const QString name = QString(demoAccount.firstName) + ' ' + demoAccount.lastName;
    services.account.setToken(demoAccount.token);
    services.account.setName(name);
    services.sideMenu.showSignedIn(name);
}

void whenHubIsOpen(App& app, std::function<void()> then, int triesLeft = 200)
{
    if (app.services().scenes.current() == "races" || triesLeft == 0) {
        then();
        return;
    }
    QTimer::singleShot(
        25, [&app, then = std::move(then), triesLeft] { whenHubIsOpen(app, then, triesLeft - 1); });
}

} // namespace

int main(int argc, char** argv)
{
    // The web views' engine draws with OpenGL contexts shared with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName("raceapp-demo");
    QApplication::setApplicationVersion(RACEAPP_VERSION);
    const LaunchOptions options = LaunchOptions::parse(application, true);

    demo::StandIns standIns(QDateTime::currentDateTime());
    QMap<QString, QString> environment = shell::Settings::processEnvironment();
    for (const auto& [name, value] : standIns.environment().asKeyValueRange())
        if (!environment.contains(name))
            environment.insert(name, value);

    // The older event server has no request for the leaderboard's lists: the demo hands in some.
    demo::SampleLeaderboard leaderboard;

    QString error;
    auto app = App::make({.dataDir = options.dataDir,
                          .environment = environment,
                          .eventDay = {.leaderboard = &leaderboard}},
                         &error);
    if (!app) {
        fprintf(stderr, "raceapp-demo: %s\n", qPrintable(error));
        return 2;
    }
    app->start();
    shell::ScreenCatalogue& catalogue = app->services().catalogue;
    if (options.listScreens) {
        for (const QString& name : catalogue.names())
            printf("%s\n", qPrintable(name));
        return 0;
    }
    if (!options.screen.isEmpty() && !catalogue.names().contains(options.screen)) {
        fprintf(stderr, "raceapp-demo: no screen %s (see --list-screens)\n",
                qPrintable(options.screen));
        return 2;
    }
    if (options.screenshot.isEmpty()) {
        printf("Demo account: %s / %s\n", demo::sample::demoAccount.email,
               demo::sample::demoAccount.password);
        fflush(stdout);
    }

    app->window(options.scale).show();
    whenHubIsOpen(*app, [&] {
        if (signedInScreens.contains(options.screen))
            signInSample(*app);
        if (!options.screen.isEmpty())
            catalogue.open(options.screen);
        if (options.screenshot.isEmpty())
            return;
        whenSettled(*app, [&] {
            const double scale = options.scale > 0 ? options.scale : 2;
            const bool saved = app->services().stage.snapshot(scale).save(options.screenshot);
            if (!saved)
                fprintf(stderr, "raceapp-demo: could not save %s\n",
                        qPrintable(options.screenshot));
            QApplication::exit(saved ? 0 : 1);
        });
    });
    return QApplication::exec();
}
