// From start to a painted event list, against an empty Qt window; and what the app does at rest.

#include "app.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "launch/launch_screen.h"
#include "ratios.h"
#include "shell/services.h"
#include "standins/stand_ins.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QWidget>

namespace bench {
namespace {

/// Counts the paints of a widget, and those while `counts` holds.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(std::function<bool()> counts = {}) : counts_(std::move(counts)) {}
    int paints = 0;
    int counted = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            counted += counts_ && counts_() ? 1 : 0;
        }
        return false;
    }

private:
    std::function<bool()> counts_;
};

void spinUntil(const std::function<bool()>& condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

double emptyWindow()
{
    QElapsedTimer timer;
    timer.start();
    QWidget window;
    window.resize(320, 480);
    PaintCounter counter;
    window.installEventFilter(&counter);
    window.show();
    spinUntil([&] { return counter.paints > 0; });
    return double(timer.nsecsElapsed()) / 1e6;
}

struct AppRun {
    double toPaintedList = 0;
    int paintsAtRest = 0;
    int ticksAtRest = 0;
};

AppRun startApp(demo::StandIns& standIns, bool watchRest)
{
    QTemporaryDir data;
    AppRun run;
    QElapsedTimer timer;
    timer.start();
    QString error;
    auto app = App::make({.dataDir = data.path(), .environment = standIns.environment()}, &error);
    app->start();
    auto& window = dynamic_cast<QGraphicsView&>(app->window(1));
    // The list may paint in the same turn of the loop as the scene changes: a paint counts once
    // the hub is on, whenever it comes. It has ended when the turn that held it returns.
    PaintCounter painted([&] { return app->services().scenes.current() == "races"; });
    window.viewport()->installEventFilter(&painted);
    window.show();
    spinUntil([&] { return painted.counted > 0; });
    window.viewport()->removeEventFilter(&painted);
    run.toPaintedList =
        double(timer.nsecsElapsed()) / 1e6 - double(launch::LaunchScreen::loaderDelay);
    if (!watchRest)
        return run;

    // Once the fades have ended, nothing may paint or tick.
    engine::Clock& clock = app->services().clock;
    spinUntil([&] { return !clock.nextDue(); });
    PaintCounter counter;
    window.viewport()->installEventFilter(&counter);
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (clock.nextDue())
            ++run.ticksAtRest; // Something of the app's is due: its timer runs.
    }
    run.paintsAtRest = counter.paints;
    return run;
}

} // namespace

std::vector<Ratio> startUp()
{
    demo::StandIns standIns(QDateTime::currentDateTime());
    startApp(standIns, false); // Warms the caches of fonts and the loopback server.
    const double empty = medianMilliseconds(9, emptyWindow);
    const double app =
        medianMilliseconds(9, [&] { return startApp(standIns, false).toPaintedList; });
    const AppRun rest = startApp(standIns, true);
    return {
        {"start to painted event list, less the 50 ms wait / empty Qt window", app / empty, 2, "x",
         QString::asprintf("%.2f ms / %.2f ms", app, empty)},
        {"repaints in 1 s at rest, fades ended", double(rest.paintsAtRest), 0, ""},
        {"timer ticks in 1 s at rest, fades ended", double(rest.ticksAtRest), 0, ""},
    };
}

} // namespace bench
