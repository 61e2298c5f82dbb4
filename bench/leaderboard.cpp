// The leaderboard of 20,000 results against one of 100: a frame of scrolling, and the way from
// the reply to painted rows against parsing the reply's JSON alone.

#include "race_hub/leaderboard.h"

#include "app.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "race_hub/event_list.h"
#include "race_hub/leaderboard_rows.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "ratios.h"
#include "shell/exchange.h"
#include "shell/services.h"
#include "standins/samples.h"
#include "standins/stand_ins.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <mutex>

namespace bench {
namespace {

/// The app on the stand-ins, its clock driven here, with a leaderboard open and its rows in.
class OpenBoard {
public:
    OpenBoard(demo::StandIns& standIns, int pastRow)
    {
        QString error;
        app_ = App::make(
            {.dataDir = data_.path(), .environment = standIns.environment(), .realTime = false},
            &error);
        app_->start();
        window_ = &dynamic_cast<QGraphicsView&>(app_->window(1));
        window_->show();
        run([&] { return services().scenes.current() == "races"; });
        hub().eventList().switchList();
        hub().buildRacePage(true, pastRow);
        run([&] { return hub().racePage()->details().has_value(); });
        hub().racePageControl(*hub().racePage(), "results");
        run([&] { return board().rows().count() > 0; });
        settle(1000); // Let every fade end.
    }

    shell::Services& services() { return app_->services(); }
    race_hub::RaceHub& hub()
    {
        return *dynamic_cast<race_hub::RaceHub*>(services().scenes.find("races"));
    }
    race_hub::Leaderboard& board() { return *dynamic_cast<race_hub::Leaderboard*>(hub().top()); }
    void paint() { window_->viewport()->repaint(); }

    /// Runs the app's time a frame at a time, with replies let in, until `done`.
    void run(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(30'000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            services().clock.advance(16);
        }
        if (!done())
            std::fprintf(stderr, "the leaderboard did not open\n");
    }

    void settle(qint64 ms)
    {
        for (qint64 passed = 0; passed < ms; passed += 16) {
            QCoreApplication::processEvents();
            services().clock.advance(16);
        }
    }

    /// The times of `frames` frames of a finger dragging the rows up, 8 points a frame.
    std::vector<double> scrollFrames(int frames)
    {
        engine::Stage& stage = services().stage;
        board().rows().athleteScrollView().scrollToTop();
        paint();
        QPointF finger{160, 400};
        stage.touch(engine::Touch::Phase::Began, finger);
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            QElapsedTimer timer;
            timer.start();
            finger.ry() -= 8;
            services().clock.advance(16);
            stage.touch(engine::Touch::Phase::Moved, finger);
            paint();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (finger.y() < 120) { // Lift and take hold again lower down.
                stage.touch(engine::Touch::Phase::Ended, finger);
                board().rows().athleteScrollView().scrollTo(
                    board().rows().athleteScrollView().contentOffset());
                finger.ry() = 400;
                stage.touch(engine::Touch::Phase::Began, finger);
            }
        }
        stage.touch(engine::Touch::Phase::Ended, finger);
        return times;
    }

private:
    QTemporaryDir data_;
    std::unique_ptr<App> app_;
    QGraphicsView* window_ = nullptr;
};

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// From the body of a reply as the transport hands it over to painted rows: the records as the
/// backend decodes a leaderboard, the rows in sight and a paint.
double replyToRows(OpenBoard& open, const QByteArray& body)
{
    open.board().rows().clear();
    open.paint();
    QElapsedTimer timer;
    timer.start();
    platform::HttpReply http{.body = body, .status = 200};
    const auto reply = shell::exchange::replyOf<shell::RecordList<shell::RaceResult>>(
        http, [](const QJsonValue& value) {
            return shell::RecordList<shell::RaceResult>(value, shell::decode::raceResult);
        });
    open.board().resultsByGender(reply);
    open.paint();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

std::vector<Ratio> leaderboard()
{
    demo::StandIns standIns(QDateTime::currentDateTime());
    std::mutex lock;
    QByteArray bigBody;
    standIns.backend().intercept([&](const demo::Request& request, demo::Reply normal) {
        if (request.target.endsWith("event=101&type=1011&gender=")) {
            const std::lock_guard held(lock);
            bigBody = normal.body;
        }
        return normal;
    });

    OpenBoard big(standIns, 1);   // 20,000 results of the first type.
    OpenBoard small(standIns, 2); // 100.
    if (big.board().rows().count() != demo::sample::bigRaceFinishers ||
        small.board().rows().count() != demo::sample::smallRaceFinishers)
        std::fprintf(stderr, "the boards did not come whole\n");

    big.scrollFrames(60); // Warms the caches of both.
    small.scrollFrames(60);
    std::vector<double> bigFrames, smallFrames;
    for (int round = 0; round < 5; ++round) {
        auto more = big.scrollFrames(200);
        bigFrames.insert(bigFrames.end(), more.begin(), more.end());
        more = small.scrollFrames(200);
        smallFrames.insert(smallFrames.end(), more.begin(), more.end());
    }
    const double bigFrame = median(bigFrames);
    const double smallFrame = median(smallFrames);

    QByteArray body;
    {
        const std::lock_guard held(lock);
        body = bigBody;
    }
    const double parse = medianMilliseconds(9, [&] {
        QElapsedTimer timer;
        timer.start();
        const QJsonDocument json = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(json);
        return double(timer.nsecsElapsed()) / 1e6;
    });
    const double shown = medianMilliseconds(9, [&] { return replyToRows(big, body); });

    return {
        {"leaderboard scroll frame, 20,000 results / 100 results", bigFrame / smallFrame, 1.25, "x",
         QString::asprintf("%.3f ms / %.3f ms", bigFrame, smallFrame)},
        {"leaderboard of 20,000: reply to painted rows / parsing its JSON", shown / parse, 2, "x",
         QString::asprintf("%.1f ms / %.1f ms, a %.1f MB reply", shown, parse,
                           double(body.size()) / 1e6)},
    };
}

} // namespace bench
