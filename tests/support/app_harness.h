#pragma once

#include "app.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "platform/browser.h"
#include "shell/services.h"
#include "standins/stand_ins.h"
#include "support/memory_keychain.h"
#include "support/photo_library.h"
#include "support/test_camera.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace testing_support {

/// Remembers what the app opened outside itself.
class RecordingBrowser : public platform::Browser {
public:
    QList<QUrl> opened;
    void open(const QUrl& address) override { opened << address; }
};

/// Limits that a test meets within a second or two of real time, but that a real reply of the
/// stand-ins (the largest board is a few megabytes) never does.
inline constexpr platform::HttpLimits smallHttpLimits{
    .replyBytes = 16 * platform::HttpLimits::megabyte,
    .downloadBytes = 16 * platform::HttpLimits::megabyte,
    .graceMilliseconds = 300,
    .slowestBytesPerSecond = 1024,
    .wholeMilliseconds = 1500,
};

/// The whole app on the stand-ins, its clock in the test's hand, its folders in a fresh place.
class AppHarness {
public:
    explicit AppHarness(QDateTime now = QDateTime::currentDateTime()) : standIns(now) {}

    demo::StandIns standIns;
    QTemporaryDir data;
    MemoryKeychain keychain;
    RecordingBrowser browser;
    PhotoLibrary photos;
    TestCamera camera;
    /// Set before `make` to make the backend's and the downloads' limits small.
    platform::HttpLimits httpLimits{};
    /// Set before `make` to shorten the object store's patience.
    platform::async_http::Limits storeLimits = platform::async_http::standardLimits;
    /// The event-day screens' social networks and lists; the app's own where null.
    App::Options::EventDay eventDay{};
    std::unique_ptr<App> app;

    /// Makes the app; `environment` adds to or replaces the stand-ins' settings.
    void make(const QMap<QString, QString>& environment = {})
    {
        QMap<QString, QString> settings = standIns.environment();
        for (const auto& [name, value] : environment.asKeyValueRange())
            settings.insert(name, value);
        QString error;
        app = App::make({.dataDir = data.path(),
                         .environment = settings,
                         .realTime = false,
                         .keychain = &keychain,
                         .browser = &browser,
                         .photoPicker = &photos,
                         .camera = &camera,
                         .httpLimits = httpLimits,
                         .storeLimits = storeLimits,
                         .eventDay = eventDay},
                        &error);
        ASSERT_TRUE(app) << error.toStdString();
    }

    void start(const QMap<QString, QString>& environment = {})
    {
        if (!app)
            make(environment);
        app->start();
    }

    shell::Services& services() { return app->services(); }
    engine::Stage& stage() { return services().stage; }
    engine::Clock& clock() { return services().clock; }
    platform::Alerts& alerts() { return services().alerts; }
    /// The title of the alert that shows, or the empty text.
    QString alertTitle() { return alerts().isShowing() ? alerts().current()->title : QString(); }

    /// Lets `ms` of the app's time pass, a frame at a time, with replies let in meanwhile.
    void pass(qint64 ms)
    {
        for (qint64 passed = 0; passed < ms; passed += 16) {
            QCoreApplication::processEvents();
            clock().advance(std::min<qint64>(16, ms - passed));
        }
        QCoreApplication::processEvents();
    }

    /// Runs the app's time and the event loop until `condition` holds; false after `realMs`.
    /// The app's time moves only while something of the app's is due: waiting on a reply
    /// does not run it on, so that it stays near the stand-ins' own clocks.
    bool until(const std::function<bool()>& condition, int realMs = patience)
    {
        QDeadlineTimer deadline(realMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (clock().nextDue())
                clock().advance(16);
        }
        return true;
    }

    /// Starts and waits for the race hub.
    bool startInHub()
    {
        start();
        return until([this] { return services().scenes.current() == "races"; });
    }

    /// Lets every animation and scroll come to rest.
    void settle(qint64 ms = 10'000) { pass(ms); }

    /// The texts a user can see now, top to bottom.
    /// A text as the eye reads it: without the marks that isolate a server's text, which take
    /// no room.
    static QString seen(QString text)
    {
        text.remove(QChar(0x2068));
        text.remove(QChar(0x2069));
        return text;
    }

    QStringList visibleTexts()
    {
        QList<std::pair<QPointF, QString>> found;
        const QRectF screen(0, 0, engine::Stage::width, engine::Stage::height);
        for (QGraphicsItem* item : stage().items()) {
            auto* text = dynamic_cast<engine::Text*>(item);
            if (text && text->isVisible() && text->effectiveOpacity() > 0.05 &&
                screen.intersects(text->sceneBoundingRect()) && !text->text().isEmpty())
                found << std::pair{text->sceneBoundingRect().center(), seen(text->text())};
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return std::pair{a.first.y(), a.first.x()} < std::pair{b.first.y(), b.first.x()};
        });
        QStringList texts;
        for (const auto& [at, text] : found)
            texts << text;
        return texts;
    }

    /// The visible text node that reads `content`, or null.
    engine::Text* visibleText(const QString& content)
    {
        for (QGraphicsItem* item : stage().items()) {
            auto* text = dynamic_cast<engine::Text*>(item);
            if (text && seen(text->text()) == content && text->isVisible() &&
                text->effectiveOpacity() > 0.05)
                return text;
        }
        return nullptr;
    }

    void tap(QPointF at)
    {
        stage().touch(engine::Touch::Phase::Began, at);
        stage().touch(engine::Touch::Phase::Ended, at);
        clock().advance(0);
    }

    /// A finger from `from` to `to` in `steps` moves, 16 ms apart.
    void drag(QPointF from, QPointF to, int steps = 10, bool lift = true)
    {
        stage().touch(engine::Touch::Phase::Began, from);
        for (int step = 1; step <= steps; ++step) {
            clock().advance(16);
            stage().touch(engine::Touch::Phase::Moved, from + (to - from) * step / steps);
        }
        if (lift)
            stage().touch(engine::Touch::Phase::Ended, to);
    }
};

} // namespace testing_support
