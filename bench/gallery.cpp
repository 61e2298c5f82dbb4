// The gallery of 200 photos of 12 megapixels, as a user opens it and scrolls through it: the
// longest stall of the event thread, the memory it takes above the event list's, and what
// opening it again downloads.

#include "app.h"
#include "components/tile_slots.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "peak_memory.h"
#include "race_hub/photo_gallery.h"
#include "race_hub/race_hub.h"
#include "ratios.h"
#include "shell/screen_catalogue.h"
#include "shell/services.h"
#include "standins/art/photo.h"
#include "standins/samples.h"
#include "standins/stand_ins.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace bench {
namespace {

// The search replies hand out this many photos and browseGallery waits for this many tiles, so
// both must read the same constant: were the replies to give fewer, the wait would run to its time
// limit and count as failed.
constexpr int photoCount = 200;
const QSize fullSize{4000, 3000};

/// A camera's photo: a scene with a sensor's grain, which compresses as a real one does.
QByteArray cameraPhoto()
{
    // In Format_RGB32 a pixel is one 32-bit QRgb, which the cast of each scan line below relies
    // on. The fixed seeds give every run the same picture.
    QImage photo = demo::paintPhoto(7, fullSize).convertToFormat(QImage::Format_RGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // bounded(24) gives 0 to 23, so the grain runs from -12 to 11. One value shifts all
            // three channels, and the clamp keeps a bright 250 + 11 at 255 instead of letting it
            // spill into the next channel.
            const int noise = int(grain.bounded(24)) - 12;
            const auto channel = [&](int value) { return std::clamp(value + noise, 0, 255); };
            line[x] =
                qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
    return demo::encodeImage(photo, "JPEG");
}

// Median of five decodes from memory, so no disk or network time enters the yardstick that the
// longest stall is divided by.
double fullDecodeMilliseconds(const QByteArray& jpeg)
{
    return medianMilliseconds(5, [&] {
        QElapsedTimer timer;
        timer.start();
        QBuffer buffer;
        buffer.setData(jpeg);
        buffer.open(QIODevice::ReadOnly);
        QImageReader(&buffer).read();
        return double(timer.nsecsElapsed()) / 1e6;
    });
}

/// The longest time between two turns of the event loop, from a timer that asks every
/// millisecond: as the clock on the wall runs, and as the event thread itself ran, which leaves
/// out the time that other processes of a busy machine took from it.
class StallWatch {
public:
    StallWatch()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        // A gap is counted by the timeout that ends it. The two maxima are kept apart: turns of 30
        // ms with 5 busy and of 12 ms with 12 busy leave 30 and 12. The lambda holds `this`, so a
        // watch must stay where it was built.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const double busy = threadMilliseconds();
            longest_ = std::max(longest_, double(since_.nsecsElapsed()) / 1e6);
            longestBusy_ = std::max(longestBusy_, busy - busySince_);
            since_.restart();
            busySince_ = busy;
        });
        // Both starting points are set before the timer runs, so the first gap counts from
        // construction and not from zero.
        since_.start();
        busySince_ = threadMilliseconds();
        timer_.start();
    }
    double longest() const { return longest_; }
    double longestBusy() const { return longestBusy_; }

private:
    static double threadMilliseconds()
    {
        timespec now{};
        // This clock counts the processor time of the calling thread alone, so the watch has to
        // live on the event thread. 2 s and 500,000,000 ns come to 2500 ms.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    QTimer timer_;
    QElapsedTimer since_;
    double busySince_ = 0;
    double longest_ = 0;
    double longestBusy_ = 0;
};

// Tests the condition before the time limit, so one that already holds returns true without a turn
// of the event loop. The limit is looked at between turns only; a long event can overrun it.
bool spinUntil(const std::function<bool()>& condition, int milliseconds = 120'000)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// The cast is not checked, so the scene "races" must be loaded before a call; gallery() waits for
// it first.
race_hub::RaceHub& hubOf(App& app)
{
    return *dynamic_cast<race_hub::RaceHub*>(app.services().scenes.find("races"));
}

/// Opens the gallery from the race page and scrolls through it as a finger would, a screen at
/// a time, until every photo shows.
bool browseGallery(App& app)
{
    race_hub::RaceHub& hub = hubOf(app);
    hub.racePageControl(*hub.racePage(), "photos");
    auto* gallery = dynamic_cast<race_hub::PhotoGallery*>(hub.top());
    if (!gallery)
        return false;
    engine::Stage& stage = app.services().stage;
    const auto allShown = [&] {
        for (int slot = 1; slot <= photoCount; ++slot)
            if (!gallery->grid().tile(slot))
                return false;
        return true;
    };
    QElapsedTimer pace;
    pace.start();
    return spinUntil([&] {
        // The condition also does the scrolling: once 16 ms have passed it sends one wheel step
        // and then looks at the tiles. In between it returns false, which lets the event loop load
        // and paint.
        if (pace.elapsed() < 16)
            return false;
        stage.wheel({160, 250}, -20);
        pace.restart();
        return allShown();
    });
}

} // namespace

std::vector<Ratio> gallery()
{
    const QByteArray jpeg = cameraPhoto();
    const double decode = fullDecodeMilliseconds(jpeg);
    // 4000 x 3000 pixels of 4 bytes make 48,000,000 bytes, the 48 MB that the gallery's extra
    // memory is divided by.
    const double decoded = double(fullSize.width()) * fullSize.height() * 4;

    demo::StandIns standIns(QDateTime::currentDateTime());
    standIns.photos().answer("/camera/", demo::Reply{.body = jpeg, .contentType = "image/jpeg"});
    standIns.backend().answer(
        QByteArray("raceimages/search?eventId=") + QByteArray::number(demo::sample::bigRace.id) +
            "&page=",
        [&standIns](const demo::Request& request) {
            // Pages hold 20 photos and count from 1: page 1 gives 1 to 20, page 10 gives 181 to
            // 200, and page 11 would start at 201 and so comes back empty.
            const int page = request.query("page").toInt();
            QJsonArray photos;
            for (int id = (page - 1) * 20 + 1; id <= std::min(page * 20, photoCount); ++id)
                photos.append(QJsonObject{
                    {"id", 7'000'000 + id},
                    {"filePath", standIns.photos().url() + QString("/camera/%1.jpg").arg(id)}});
            return demo::jsonListReply(photos);
        });

    QTemporaryDir data;
    QString error;
    auto app = App::make({.dataDir = data.path(), .environment = standIns.environment()}, &error);
    app->start();
    app->window(1).show();
    engine::Clock& clock = app->services().clock;
    spinUntil([&] { return app->services().scenes.current() == "races" && !clock.nextDue(); });

    // Read straight after the reset, the peak is what the process holds with the event list open.
    // It is not reset again, so galleryPeak also covers the opening of the race page.
    resetPeak();
    const double listPeak = peakBytes();
    app->services().catalogue.open("race-page");
    // Waits until the clock has nothing due, which keeps the race page's own opening out of the
    // stall watch.
    spinUntil([&] { return !clock.nextDue(); });
    std::optional<StallWatch> watch(std::in_place);
    const bool browsed = browseGallery(*app);
    const double stall = watch->longest();
    const double busy = watch->longestBusy();
    watch.reset();
    const double galleryPeak = peakBytes();

    // Counted before the gallery closes, so the second visit's share is the difference: 200
    // requests now and 203 later would give 3.
    const qsizetype downloads = standIns.photos().requests("/camera/").size();
    hubOf(*app).backButtonListener();
    const bool again = browseGallery(*app);
    const qsizetype downloadedAgain = standIns.photos().requests("/camera/").size() - downloads;

    if (!browsed || !again)
        std::fprintf(stderr, "the gallery did not show every photo\n");
    return {
        {"longest event-thread turn in the gallery / one full-size decode", stall / decode, 0.1,
         "x",
         QString::asprintf("%.1f ms (the thread busy %.1f ms of it) / %.1f ms, a %.1f MB photo",
                           stall, busy, decode, double(jpeg.size()) / 1e6)},
        {"peak memory above the event list's / one full-size decoded photo",
         (galleryPeak - listPeak) / decoded, 2, "x",
         QString::asprintf("%.0f MB / %.0f MB", (galleryPeak - listPeak) / 1e6, decoded / 1e6)},
        {"downloads when the gallery opens again", double(downloadedAgain), 0, ""},
    };
}

} // namespace bench
