/*
 * Fills the screen catalogue with named actions that bring the running hub to a given screen
 * through its own page, list and control calls. The hub is looked up when an action runs, not when
 * it is registered. Screens that depend on replies are reached in steps: a helper opens a page,
 * looks on the clock until its data or tiles are there, then hands the page to the continuation it
 * was given. These waits are tied to the lifetime of a page or view and end with it.
 */
#include "race_hub/screens.h"

#include "components/badge_popup.h"
#include "components/photo_tile.h"
#include "components/profile_result_page.h"
#include "components/result_sheet.h"
#include "components/side_menu_controller.h"
#include "components/sign_in_panel.h"
#include "components/tile_slots.h"
#include "engine/clock.h"
#include "engine/group.h"
#include "engine/scenes.h"
#include "engine/scroll_view.h"
#include "race_hub/event_list.h"
#include "race_hub/hub_menu.h"
#include "race_hub/leaderboard.h"
#include "race_hub/leaderboard_rows.h"
#include "race_hub/leaderboard_search.h"
#include "race_hub/photo_detail.h"
#include "race_hub/photo_gallery.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "race_hub/result_page.h"
#include "race_hub/unreached_screens.h"
#include "shell/account.h"
#include "shell/backend.h"
#include "shell/screen_catalogue.h"

namespace race_hub {
namespace {

// Null both when no scene has the hub's name and when the scene found is of another type, so
// callers test the result before using it.
RaceHub* hubOf(shell::Services& services)
{
    return dynamic_cast<RaceHub*>(services.scenes.find(RaceHub::name));
}

/// The big race's page, as its row opens it; null without the hub.
RaceHub* openBigRace(shell::Services& services)
{
    RaceHub* hub = hubOf(services);
    if (!hub)
        return nullptr;
    // `switchList` goes to the other list, so it is called only while the past events are not
    // showing; an unconditional call would leave them.
    if (!hub->eventList().showsPast())
        hub->eventList().switchList();
    hub->buildRacePage(true, 1);
    // The page is tested here so that callers given a hub can dereference `racePage()` without a
    // test of their own.
    return hub->racePage() ? hub : nullptr;
}

/// Opens the first photo of the gallery once its tile shows, as a tap on it would.
void openFirstPhoto(RaceHub& hub, PhotoGallery& gallery)
{
    constexpr qint64 look = 50;
    // The first look also comes after 50 ms, never within the call itself. Each failed look
    // schedules the next, with no count kept; the chain ends when the photo opens or the gallery's
    // lifetime does.
    hub.services().clock.after(
        look,
        [&hub, &gallery] {
            const components::PhotoTile* tile = gallery.grid().tile(1);
            // Empty while there is no first tile, and also when the tile's id names no photo; both
            // cases lead to another look.
            const std::optional<qint64> photo =
                tile ? PhotoDetail::photoOf(tile->id()) : std::nullopt;
            if (photo)
                hub.push(std::make_unique<PhotoDetail>(hub, *photo));
            else
                openFirstPhoto(hub, gallery);
        },
        gallery.lifetime());
}

/// Runs `then` once `ready` holds, looking every 50 ms for at most 10 s, while `owner` lives.
void when(shell::Services& services, const engine::Lifetime& owner, std::function<bool()> ready,
          std::function<void()> then, int triesLeft = 200)
{
    // Tested before any waiting: if it holds already, `then` runs before this call returns. It is
    // also tested before the count, so the look after the last wait still counts.
    if (ready()) {
        then();
        return;
    }
    // 200 waits of 50 ms make the 10 s. After that `then` is dropped without a word.
    if (triesLeft == 0)
        return;
    // The two functions are copied into the timer because the caller's are gone by then;
    // `services` and `owner` are held by reference and must outlive the wait.
    services.clock.after(
        50,
        [&services, &owner, ready, then, triesLeft] {
            when(services, owner, ready, then, triesLeft - 1);
        },
        owner);
}

// Shows the wanted list before building the page from one of its rows. Rows count from 1. Nothing
// is returned, so a caller asks `racePage()` whether there is a page.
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
    // Tied to the race page's group: if the page goes while its details load, the wait ends and
    // the captured `page` is not touched again.
    const engine::Lifetime& owner = page->racePageGroup().lifetime();
    when(
        services, owner, [page] { return page->details().has_value(); },
        [&services, hub, page, then, &owner] {
            // Waits for the details first, then uses the results bar's own control. The
            // leaderboard is expected on top of the hub afterwards; if something else is there,
            // the cast gives null and the chain stops.
            hub->racePageControl(*page, "results");
            auto* board = dynamic_cast<Leaderboard*>(hub->top());
            if (!board || !then)
                return;
            // Callers read the first row at once, so `then` is held back until the board has at
            // least one.
            when(
                services, owner, [board] { return board->rows().count() > 0; },
                [board, then] { then(*board); });
        });
}

/// The signed-in user's first result, or for a run without a sign-in the winner of the first
/// past event, as the profile shows a result; then `then`.
void openProfileResult(shell::Services& services,
                       std::function<void(components::ProfileResultPage&)> then = {})
{
    RaceHub* hub = hubOf(services);
    if (!hub)
        return;
    // Both ways below answer later and use the hub in their handlers, so their requests are tied
    // to the life of its view.
    const engine::Lifetime& owner = hub->view().lifetime();
    if (const auto& token = services.account.userToken()) {
        services.backend.GetUserDetailsShort(token, owner, [hub, then](const auto& reply) {
            // A signed-in user without results gets no page: the winner below stands in only for a
            // run without a token.
            if (reply.value.results && !reply.value.results->empty()) {
                components::ProfileResultPage& page =
                    hub->openProfileResult(reply.value.results->front());
                if (then)
                    then(page);
            }
        });
        return;
    }
    const auto& past = hub->eventList().raceDataTableDL2();
    if (!past || past->empty() || !past->front().id)
        return;
    // A copy, because the handlers below run after this function has returned and need the event
    // whatever the list holds by then.
    const shell::EventSummary event = past->front();
    // Two requests in a row: the details supply the id of the first event type, which the request
    // for the awards needs. A missing id or an empty board ends the chain without a page.
    services.backend.GetIndividualEventDetails(
        *event.id, owner, [&services, hub, event, &owner, then](const auto& details) {
            if (details.value.eventTypes.empty() || !details.value.eventTypes.front().id)
                return;
            services.backend.GetAwardsByGender(*event.id, *details.value.eventTypes.front().id, "",
                                               owner, [hub, event, then](const auto& board) {
                                                   if (board.value.empty())
                                                       return;
                                                   // The reply is read-only, so its first row is copied
                                                   // and given the event it was asked for; the profile
                                                   // page is opened from this row alone.
                                                   shell::RaceResult row = board.value[0];
                                                   row.event = event;
                                                   components::ProfileResultPage& page =
                                                       hub->openProfileResult(row);
                                                   if (then)
                                                       then(page);
                                               });
        });
}

} // namespace

// Registers actions and opens nothing itself. They keep `services` by reference, so it must
// outlive the catalogue's use of them.
void registerScreens(shell::Services& services)
{
    // Nothing to do: the list is where the other screens start from.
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
        // `page` is captured by value, since the table is local and gone when the action runs. For
        // "pre-race" that copy holds false and 3: the list that is not the past one, third row.
        services.catalogue.add(page.name, [&services, page] {
            RaceHub* hub = hubOf(services);
            if (!hub)
                return;
            if (hub->eventList().showsPast() != page.past)
                hub->eventList().switchList();
            hub->buildRacePage(page.past, page.row);
        });
    }
    registerUnreachedScreens(services);

    // The side menu and the panels it opens.
    services.catalogue.add("side-menu", [&services] {
        // A menu that is already open is left as it is.
        if (RaceHub* hub = hubOf(services); hub && !hub->menu().controller().isOpen())
            hub->menu().controller().menuButtonFunction("menu button");
    });
    services.catalogue.add("profile", [&services] {
        if (RaceHub* hub = hubOf(services))
            hub->menu().openProfile();
    });
    // The sign-in panel in each of its states, whether or not someone is signed in.
    const auto signIn = [&services](const std::function<void(components::SignInPanel&)>& then) {
        // Makes the catalogue action from a step to take on the open panel. `then` is copied into
        // the action, as the function passed in is a temporary that ends with the registration.
        return [&services, then] {
            RaceHub* hub = hubOf(services);
            if (!hub)
                return;
            // Must come before the step below, which dereferences the panel that this call opens.
            hub->menu().openSignIn();
            if (then)
                then(*hub->menu().signInPanel());
        };
    };
    services.catalogue.add("sign-in", signIn({}));
    services.catalogue.add("register", signIn([](components::SignInPanel& panel) {
                               panel.enterMode(components::SignInPanelMode::RegisterNames);
                           }));
    // The mode is entered first, so that the terms open over the account step of the registration.
    services.catalogue.add("terms", signIn([](components::SignInPanel& panel) {
                               panel.enterMode(components::SignInPanelMode::RegisterAccount);
                               panel.openTermsOverlay();
                           }));
    services.catalogue.add(
        "password-reset", signIn([](components::SignInPanel& panel) { panel.openResetOverlay(); }));
    // The big race's photos, as "View All" opens them, and its first photo.
    services.catalogue.add("gallery", [&services] {
        if (RaceHub* hub = openBigRace(services))
            hub->racePageControl(*hub->racePage(), "photos");
    });
    services.catalogue.add("photo-detail", [&services] {
        RaceHub* hub = openBigRace(services);
        if (!hub)
            return;
        hub->racePageControl(*hub->racePage(), "photos");
        // If the control did not bring a gallery to the top, the action ends at whatever is
        // showing.
        if (auto* gallery = dynamic_cast<PhotoGallery*>(hub->top()))
            openFirstPhoto(*hub, *gallery);
    });
    // Given no continuation, this stops once the leaderboard is open and does not wait for its
    // rows.
    services.catalogue.add("leaderboard", [&services] { openLeaderboard(services); });
    // The first row's result, as a tap on it opens it.
    services.catalogue.add("result", [&services] {
        // Reading row 0 relies on `openLeaderboard` calling back only when the board has rows.
        openLeaderboard(services, [](Leaderboard& board) {
            board.search().GetResultsByIdAndBib(board.rows().results()[0].bib);
        });
    });
    // The first row's result with its first photo large, as a tap on the tile opens it.
    services.catalogue.add("athlete-photo", [&services] {
        openLeaderboard(services, [&services](Leaderboard& board) {
            board.search().GetResultsByIdAndBib(board.rows().results()[0].bib);
            // Searches afresh at each call and keeps no pointer between looks. Null while the
            // result page is not there yet, and while its sheet holds no photo tile.
            const auto firstTile = [&board]() -> const components::PhotoTile* {
                ResultPage* page = board.resultPage();
                if (!page)
                    return nullptr;
                for (engine::Node* node : page->sheet().scroll().content().nodes())
                    if (auto* tile = dynamic_cast<components::PhotoTile*>(node))
                        return tile;
                return nullptr;
            };
            // `when` runs the second function straight after the first has held, so the page and
            // tile it dereferences are there. Both refer to the board, hence its lifetime as the
            // limit.
            when(
                services, board.lifetime(), [firstTile] { return firstTile() != nullptr; },
                [&board, firstTile] { board.resultPage()->openPhoto(firstTile()->id()); });
        });
    });
    services.catalogue.add("profile-result", [&services] { openProfileResult(services); });
    // The profile result page's badge pop-up, which no control of the page opens.
    services.catalogue.add("profile-badge-popup", [&services] {
        // The page itself is not needed, only the moment: the pop-up is opened on the hub's view
        // once the profile result has been opened.
        openProfileResult(services, [&services](components::ProfileResultPage&) {
            if (RaceHub* hub = hubOf(services))
                components::BadgePopup::open(hub->view(), services,
                                             components::badgePopups::profileResultPage);
        });
    });
    // The result page's badge pop-up, which no control of the page opens.
    services.catalogue.add("result-badge-popup", [&services] {
        openLeaderboard(services, [&services](Leaderboard& board) {
            board.search().GetResultsByIdAndBib(board.rows().results()[0].bib);
            // The result page may come later than the search call returns, so the pop-up waits for
            // it.
            when(
                services, board.lifetime(), [&board] { return board.resultPage() != nullptr; },
                [&services] {
                    if (RaceHub* hub = hubOf(services))
                        components::BadgePopup::open(hub->view(), services,
                                                     components::badgePopups::resultPage);
                });
        });
    });
    // The follow toggles of both result pages, which neither page makes.
    services.catalogue.add("result-follow", [&services] {
        openLeaderboard(services, [&services](Leaderboard& board) {
            board.search().GetResultsByIdAndBib(board.rows().results()[0].bib);
            // The toggle is made by the result page, so that page has to exist first.
            when(
                services, board.lifetime(), [&board] { return board.resultPage() != nullptr; },
                [&board] { board.resultPage()->makeFollowToggle(); });
        });
    });
    services.catalogue.add("profile-result-follow", [&services] {
        openProfileResult(services, [&services](components::ProfileResultPage& page) {
            // The page is handed over before its sheet need be there; the toggle waits for the
            // sheet, for as long as the page's own view lives.
            when(
                services, page.profileResultsView().lifetime(),
                [&page] { return page.sheet() != nullptr; }, [&page] { page.makeFollowToggle(); });
        });
    });
}

} // namespace race_hub
