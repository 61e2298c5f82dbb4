#pragma once

#include "platform/http_helper.h"
#include "shell/services.h"

#include <QMap>
#include <QString>

#include <memory>

class QWidget;

namespace event_day {
class Facebook;
class LeaderboardSource;
class Twitter;
} // namespace event_day

/// The composition root: makes the services, registers the scenes and starts the app.
class App {
public:
    struct Options {
        /// Holds documents/, temporary/ and caches/; the user's standard places when empty.
        QString dataDir;
        /// The RACEAPP_ settings; the process environment when empty.
        QMap<QString, QString> environment;
        /// Tests drive the clock by hand; the app runs it in real time.
        bool realTime = true;
        /// Replace the device's own where given.
        platform::Keychain* keychain = nullptr;
        platform::Browser* browser = nullptr;
        platform::PhotoPicker* photoPicker = nullptr;
        platform::Camera* camera = nullptr;
        /// How far the backend's and the downloads' exchanges may go.
        platform::HttpLimits httpLimits{};
        /// How long the object store's exchanges wait while nothing moves.
        platform::async_http::Limits storeLimits = platform::async_http::standardLimits;
        /// The event-day screens' social networks and leaderboard lists, in place of the app's
        /// own clients and of no lists.
        struct EventDay {
            event_day::Facebook* facebook = nullptr;
            event_day::Twitter* twitter = nullptr;
            event_day::LeaderboardSource* leaderboard = nullptr;
        } eventDay{};
    };

    /// Ends start-up with a message in `error` when a setting is bad.
    static std::unique_ptr<App> make(Options options, QString* error);
    ~App();

    /// Runs the start-up: restores the state, builds the shared objects, opens the first screen.
    void start();
    shell::Services& services();
    /// The phone's window at `scale` (fitted to a resizable window when 0).
    QWidget& window(double scale);

    /// Where the art and the fonts are.
    static QString assetFolder();

private:
    struct Parts;
    explicit App(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};
