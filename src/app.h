#pragma once

#include "shell/services.h"

#include <QMap>
#include <QString>

#include <memory>

class QWidget;

namespace event_day {
struct Outside;
}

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
        /// The event-day screens' social networks, object store, photo source and leaderboard.
        const event_day::Outside* eventDay = nullptr;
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
