#include "race_hub/screens.h"

#include "engine/clock.h"
#include "engine/group.h"
#include "engine/scenes.h"
#include "race_hub/event_list.h"
#include "race_hub/leaderboard.h"
#include "race_hub/leaderboard_rows.h"
#include "race_hub/leaderboard_search.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "shell/account.h"
#include "shell/backend.h"
#include "shell/screen_catalogue.h"

namespace race_hub {
namespace {

RaceHub* hubOf(shell::Services& services)
{
    return dynamic_cast<RaceHub*>(services.scenes.find(RaceHub::name));
}

/// Runs `then` once `ready` holds, looking every 50 ms for at most 10 s, while `owner` lives.
void when(shell::Services& services, const engine::Lifetime& owner, std::function<bool()> ready,
          std::function<void()> then, int triesLeft = 200)
{
    if (ready()) {
        then();
        return;
    }
    if (triesLeft == 0)
        return;
    services.clock.after(
        50,
        [&services, &owner, ready, then, triesLeft] {
            when(services, owner, ready, then, triesLeft - 1);
        },
        owner);
}

void openRacePage(RaceHub& hub, bool past, int row)
{
    if (hub.eventList().showsPast() != past)
        hub.eventList().switchList();
    hub.buildRacePage(past, row);
}

/// The leaderboard of the first past event, as its results bar opens it; then `then`.
void openLeaderboard(shell::Services& services, std::function<void(Leaderboard&)> then = {})
{
    RaceHub* hub = hubOf(services);
    if (!hub)
        return;
    openRacePage(*hub, true, 1);
    RacePage* page = hub->racePage();
    if (!page)
        return;
    const engine::Lifetime& owner = page->racePageGroup().lifetime();
    when(
        services, owner, [page] { return page->details().has_value(); },
        [&services, hub, page, then, &owner] {
            hub->racePageControl(*page, "results");
            auto* board = dynamic_cast<Leaderboard*>(hub->top());
            if (!board || !then)
                return;
            when(
                services, owner, [board] { return board->rows().count() > 0; },
                [board, then] { then(*board); });
        });
}

/// The signed-in user's first result, or for a run without a sign-in the winner of the first
/// past event, as the profile shows a result.
void openProfileResult(shell::Services& services)
{
    RaceHub* hub = hubOf(services);
    if (!hub)
        return;
    const engine::Lifetime& owner = hub->view().lifetime();
    if (const auto& token = services.account.userToken()) {
        services.backend.GetUserDetailsShort(token, owner, [hub](const auto& reply) {
            if (!reply.value.results.empty())
                hub->openProfileResult(reply.value.results.front());
        });
        return;
    }
    const auto& past = hub->eventList().raceDataTableDL2();
    if (!past || past->empty() || !past->front().id)
        return;
    const shell::EventSummary event = past->front();
    services.backend.GetIndividualEventDetails(
        *event.id, owner, [&services, hub, event, &owner](const auto& details) {
            if (details.value.eventTypes.empty() || !details.value.eventTypes.front().id)
                return;
            services.backend.GetAwardsByGender(*event.id, *details.value.eventTypes.front().id, "",
                                               owner, [hub, event](const auto& board) {
                                                   if (board.value.empty())
                                                       return;
                                                   shell::RaceResult row = board.value[0];
                                                   row.event = event;
                                                   hub->openProfileResult(row);
                                               });
        });
}

} // namespace

void registerScreens(shell::Services& services)
{
    services.catalogue.add("event-list", [] {});
    services.catalogue.add("past-events", [&services] {
        if (RaceHub* hub = hubOf(services); hub && !hub->eventList().showsPast())
            hub->eventList().switchList();
    });
    // A race page in each of its modes, as a tap on its row opens it.
    const struct {
        const char* name;
        bool past;
        int row;
    } pages[] = {{"race-page", true, 1}, {"race-day", false, 1}, {"pre-race", false, 3}};
    for (const auto& page : pages) {
        services.catalogue.add(page.name, [&services, page] {
            if (RaceHub* hub = hubOf(services))
                openRacePage(*hub, page.past, page.row);
        });
    }
    services.catalogue.add("leaderboard", [&services] { openLeaderboard(services); });
    // The first row's result, as a tap on it opens it.
    services.catalogue.add("result", [&services] {
        openLeaderboard(services, [](Leaderboard& board) {
            board.search().GetResultsByIdAndBib(board.rows().results()[0].bib);
        });
    });
    services.catalogue.add("profile-result", [&services] { openProfileResult(services); });
}

} // namespace race_hub
