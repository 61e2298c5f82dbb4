// The event list of 100,000 events against one of 100: from the reply's body to a painted list,
// against parsing the body's JSON alone, and the process's peak memory meanwhile.

#include "race_hub/event_list.h"

#include "app.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "peak_memory.h"
#include "ratios.h"
#include "shell/exchange.h"
#include "shell/services.h"
#include "standins/stand_ins.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace bench {
namespace {

/// A list reply of `count` events, each as the service gives it, some 200 bytes.
QByteArray eventsBody(int count)
{
    QJsonArray events;
    for (int index = 1; index <= count; ++index)
        events << QJsonObject{{"id", index},
                              {"name", "Harbor Lights Half Marathon " + QString::number(index)},
                              {"city", "Portland"},
                              {"state", "OR"},
                              {"address", "1%20Harbor%20Way"},
                              {"organizer", "Ondrel Race Service"},
                              {"description", "A flat course along the water."},
                              {"timeStart", 1'804'000'000'000.0 + index},
                              {"timeStartLocal", "03/09/2027 07:30"}};
    return QJsonDocument(events).toJson(QJsonDocument::Compact);
}

/// The app on the stand-ins, in the hub, its clock driven here.
class OpenApp {
public:
    explicit OpenApp(demo::StandIns& standIns)
    {
        QString error;
        app_ = App::make(
            {.dataDir = data_.path(), .environment = standIns.environment(), .realTime = false},
            &error);
        app_->start();
        window_ = &dynamic_cast<QGraphicsView&>(app_->window(1));
        window_->show();
        QDeadlineTimer deadline(30'000);
        while (services().scenes.current() != "races" && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            services().clock.advance(16);
        }
    }

    shell::Services& services() { return app_->services(); }
    void paint() { window_->viewport()->repaint(); }

    /// From the body as the transport hands it over to a painted list: its JSON, the records,
    /// the list with the rows in sight, a paint. The list goes again afterwards.
    double open(const QByteArray& body)
    {
        QElapsedTimer timer;
        timer.start();
        platform::HttpReply http{.body = body, .status = 200};
        auto reply = shell::exchange::replyOf<std::vector<shell::EventSummary>>(
            http, [](const QJsonValue& value) {
                return shell::decode::list(value, shell::decode::eventSummary);
            });
        engine::Group& group = services().stage.scenes().group();
        auto list = std::make_unique<race_hub::EventList>(services(), group, std::move(reply.value),
                                                          nullptr, [](bool, int) {});
        paint();
        const double took = double(timer.nsecsElapsed()) / 1e6;
        list.reset();
        group.remove();
        services().clock.advance(16); // Frees what was removed.
        return took;
    }

private:
    QTemporaryDir data_;
    std::unique_ptr<App> app_;
    QGraphicsView* window_ = nullptr;
};

} // namespace

std::vector<Ratio> eventList()
{
    demo::StandIns standIns(QDateTime::currentDateTime());
    OpenApp app(standIns);
    const QByteArray small = eventsBody(100);
    const QByteArray big = eventsBody(100'000);

    const double parse = medianMilliseconds(5, [&] {
        QElapsedTimer timer;
        timer.start();
        const QJsonDocument json = QJsonDocument::fromJson(big);
        benchmark::DoNotOptimize(json);
        return double(timer.nsecsElapsed()) / 1e6;
    });
    app.open(small); // Warms the fonts and the art.
    resetPeak();
    const double smallOpen = medianMilliseconds(9, [&] { return app.open(small); });
    const double smallPeak = peakBytes();
    resetPeak();
    const double bigOpen = medianMilliseconds(5, [&] { return app.open(big); });
    const double bigPeak = peakBytes();

    return {
        {"event list of 100,000: reply to painted list / parsing its JSON", bigOpen / parse, 2, "x",
         QString::asprintf("%.1f ms / %.1f ms, a %.1f MB reply", bigOpen, parse,
                           double(big.size()) / 1e6)},
        {"event list open, 100,000 events / 100 events", bigOpen / smallOpen, 1000, "x",
         QString::asprintf("%.1f ms / %.2f ms", bigOpen, smallOpen)},
        {"peak memory of the process, 100,000 events / 100 events", bigPeak / smallPeak, 2, "x",
         QString::asprintf("%.0f MB / %.0f MB", bigPeak / 1e6, smallPeak / 1e6)},
    };
}

} // namespace bench
