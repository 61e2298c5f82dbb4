// Memory after many rounds of a user's usual way through the hub against that after a few: the
// race page, its gallery, its leaderboard and a result page, opened and closed again and again.
// What grows with the rounds is a leak, or a cache without a bound.
//
// The measure is the heap in use: what malloc has handed out and not had back, in its arenas
// (uordblks) and in blocks of their own (hblkhd, where decoded photos live), once malloc_trim
// has returned what it can. The resident set would be a poorer one: it counts freed pages that
// malloc keeps, shared libraries as they are touched and the fragments between arenas, so it
// moves by megabytes between runs while nothing leaks.

#include "components/tile_slots.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "race_hub/event_list.h"
#include "race_hub/leaderboard.h"
#include "race_hub/leaderboard_rows.h"
#include "race_hub/photo_gallery.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "ratios.h"
#include "standins/samples.h"
#include "support/app_harness.h"

#include <malloc.h>

#include <cstdio>

namespace bench {
namespace {

using testing_support::AppHarness;

const QPointF backArrow{25, 37};
const QPointF resultsBar{160, 450};
const QPointF firstBoardRow{160, 155};
constexpr int pastRow = 2; // The smaller race: 100 results, 8 photos.

/// Bytes of the heap in use, once malloc has returned what it can. The stand-ins' record of
/// the requests, which is the test rig's and grows with each, is left out.
double heapInUse(demo::StandIns& standIns)
{
    for (demo::Server* server :
         {&standIns.backend(), &standIns.photos(), &standIns.store(), &standIns.facebook(),
          &standIns.twitter(), &standIns.legacy(), &standIns.web()})
        server->forgetRequests();
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

class Rounds {
public:
    Rounds()
    {
        harness_.start();
        ok_ = harness_.until([&] { return harness_.services().scenes.current() == "races"; });
        harness_.settle(7000);
        hub().eventList().switchList();
        settle();
    }

    bool ok() const { return ok_; }
    demo::StandIns& standIns() { return harness_.standIns; }

    /// One round, as a user taps it; false when a page did not come.
    bool round()
    {
        harness_.tap({160, 55 + 20 + 30 + 80.0 * (pastRow - 1)});
        race_hub::RacePage* page = hub().racePage();
        if (!page || !harness_.until([&] { return page->details().has_value(); }))
            return false;
        harness_.pass(100);

        hub().racePageControl(*page, "photos");
        auto* gallery = dynamic_cast<race_hub::PhotoGallery*>(hub().top());
        if (!gallery || !harness_.until([&] { return allShown(*gallery); }))
            return false;
        harness_.tap(backArrow);
        settle();

        harness_.tap(resultsBar);
        auto* board = dynamic_cast<race_hub::Leaderboard*>(hub().top());
        if (!board || !harness_.until([&] {
                return board->rows().count() == demo::sample::smallRaceFinishers;
            }))
            return false;
        settle();
        harness_.tap(firstBoardRow);
        if (!harness_.until([&] { return board->resultPage() != nullptr; }))
            return false;
        settle();
        harness_.tap(backArrow); // The result page,
        settle();
        harness_.tap(backArrow); // the leaderboard,
        settle();
        harness_.tap(backArrow); // the race page.
        settle();
        return !hub().racePage() && !hub().top();
    }

    /// Lets every fade end, the replies in and what was closed be freed.
    void settle()
    {
        harness_.pass(1000);
        harness_.until([&] { return !harness_.clock().nextDue(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    race_hub::RaceHub& hub()
    {
        return *dynamic_cast<race_hub::RaceHub*>(harness_.services().scenes.find("races"));
    }

    static bool allShown(race_hub::PhotoGallery& gallery)
    {
        for (int slot = 1; slot <= demo::sample::smallRacePhotos; ++slot)
            if (!gallery.grid().tile(slot))
                return false;
        return true;
    }

    AppHarness harness_;
    bool ok_ = false;
};

} // namespace

std::vector<Ratio> memoryRounds()
{
    constexpr int few = 20;
    constexpr int many = 200;
    Rounds rounds;
    bool ok = rounds.ok();
    int done = 0;
    const auto runTo = [&](int count) {
        for (; ok && done < count; ++done)
            ok = rounds.round();
    };
    runTo(few);
    const double afterFew = heapInUse(rounds.standIns());
    runTo(many);
    const double afterMany = heapInUse(rounds.standIns());
    if (!ok)
        std::fprintf(stderr, "round %d did not open every page\n", done + 1);
    return {
        {"heap in use after 200 rounds of the hub's pages / after 20", afterMany / afterFew, 1.05,
         "x",
         QString::asprintf("%.2f MB / %.2f MB, %.1f kB a round", afterMany / 1e6, afterFew / 1e6,
                           (afterMany - afterFew) / (many - few) / 1e3)},
    };
}

} // namespace bench
