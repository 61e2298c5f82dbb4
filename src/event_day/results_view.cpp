/*
 * Runs the search view of the hub: it shows the results scroll view with a search field above it,
 * sends what is typed and leads from a match to the card or to a chooser. Each search carries a
 * round number, and a reply of an older round is dropped. The three nodes of the field are made
 * and forgotten together, so a null resultsSearchField means that the view is closed; the
 * asynchronous steps test it before they go on.
 */
#include "event_day/results_view.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "event_day/back_button.h"
#include "event_day/circle_menu.h"
#include "event_day/event_gallery.h"
#include "event_day/hub.h"
#include "event_day/hub_panel.h"
#include "event_day/info_pages.h"
#include "event_day/leaderboard.h"
#include "event_day/module.h"
#include "event_day/performance_card.h"
#include "event_day/result_search.h"
#include "event_day/runner_chooser.h"
#include "platform/alerts.h"
#include "platform/text_field.h"

namespace event_day {

ResultsSearch::ResultsSearch(Hub& hub) : hub_(hub)
{
    // Both layers live in the scrolled content, while the back button belongs to the scene and
    // stays put when the results scroll.
    engine::Group& content = hub_.resultsScrollView().content();
    infoLayer_ = &content.group();
    boardLayer_ = &content.group();
    backButton_ = &addBackButton(hub_.sceneGroup(), "resultsBackButton", [this] { back(); });
}

ResultsSearch::~ResultsSearch()
{
    removeChooser();
}

void ResultsSearch::removeChooser()
{
    if (chooser_)
        chooser_->remove();
    chooser_ = nullptr;
}

void ResultsSearch::showBackButton()
{
    hub_.fadeIn(*backButton_, 700);
}

// Can be called again while the view is open: the old field is removed before a new one is made,
// and the leaderboard is built the first time and kept.
void ResultsSearch::resultsLoad()
{
    engine::Stage& stage = hub_.services().stage;
    engine::ScrollView& results = hub_.resultsScrollView();
    // The information images and the leaderboard take turns on the view, never one over the
    // other; the images stay for the information's next opening.
    infoLayer_->setAlpha(0);
    boardLayer_->setAlpha(1);
    results.setEnabled(true);
    hub_.fadeIn(results, 700);
    hub_.panel().fade(0, 500);
    if (engine::ScrollView* grid = hub_.gallery().grid())
        hub_.fadeOut(*grid, 500);
    results.scrollToTop(1000);

    removeField();
    engine::Group& scene = hub_.sceneGroup();
    // The parts join up: the glass covers x 45 to 75, the frame 75 to 275, and the field, placed
    // by its centre at 175 and 200 wide, covers the same 75 to 275. They start invisible and fade
    // in together.
    mGlass = &scene.image({.image = "mglass.png",
                           .at = {45, 120},
                           .size = {30, 30},
                           .anchor = engine::leftMiddle,
                           .alpha = 0});
    inputBgMain = &scene.rect({.at = {75, 120},
                               .size = {200, 30},
                               .anchor = engine::leftMiddle,
                               .stroke = Qt::black,
                               .strokeWidth = 2,
                               .alpha = 0});
    resultsSearchField = new platform::TextField(scene, {.at = {175, 120},
                                                         .size = {200, 30},
                                                         .placeholder = "Search by bib # or name",
                                                         .fontSize = 16});
    // The placeholder takes the field's whole width at 16 points: the line edit's own inner
    // margins, which a field without a frame or background does not need, would cut it short.
    resultsSearchField->edit().setTextMargins(-2, 0, -2, 0);
    resultsSearchField->setAlpha(0);
    resultsSearchField->onEvent([this](platform::TextField::Phase phase) {
        if (phase == platform::TextField::Phase::Submitted && resultsSearchField)
            fieldHandler(resultsSearchField->text());
    });
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{mGlass, inputBgMain, resultsSearchField})
        stage.animate(*node, {.alpha = 1.0, .time = 500});

    if (!hub_.leaderboard().isBuilt())
        hub_.leaderboard().resultsLoadThingy();
}

void ResultsSearch::removeField()
{
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{mGlass, inputBgMain, resultsSearchField})
        if (node)
            node->remove();
    mGlass = nullptr;
    inputBgMain = nullptr;
    resultsSearchField = nullptr;
}

// Animates the nodes out while the members are cleared, so the local array is what still refers to
// them. A shift of 400 takes the frame's right edge from 275 to -125, off the screen.
void ResultsSearch::slideFieldAway()
{
    if (!resultsSearchField)
        return;
    engine::Stage& stage = hub_.services().stage;
    const std::array<engine::Node*, 3> sliding{mGlass, inputBgMain, resultsSearchField};
    for (engine::Node* node : sliding)
        stage.animate(*node, {.x = node->x() - 400, .alpha = 0.0, .time = 300});
    // Forgotten at once: a reply from now on finds the view closed.
    mGlass = nullptr;
    inputBgMain = nullptr;
    resultsSearchField = nullptr;
    // Removes the nodes when the slide is over. The timer is tied to the lifetime of the field,
    // the third in the array, so it does not run on nodes that went with the field earlier.
    stage.clock().after(
        300,
        [sliding] {
            for (engine::Node* node : sliding)
                node->remove();
        },
        sliding[2]->lifetime());
}

// Lookups under way are not cancelled, but with the field gone leaveThen() does nothing, so a late
// match opens no card. The hub's panel stays as it is; back() is what restores it.
void ResultsSearch::close()
{
    removeChooser();
    hub_.resultsScrollView().setAlpha(0);
    removeField();
    backButton_->setAlpha(0);
    hub_.infoPages().closeProgramme();
}

void ResultsSearch::back()
{
    close();
    hub_.panel().fadeBack(500);
    hub_.showHubControls();
}

// Fades the scene out and then runs `then`, which has to bring up the next screen. When not
// dropping, the empty optional leaves the vertical position alone.
void ResultsSearch::leaveThen(std::function<void()> then, bool dropping)
{
    if (!resultsSearchField)
        return;
    engine::Group& scene = hub_.sceneGroup();
    engine::Stage& stage = hub_.services().stage;
    stage.animate(scene, {.y = dropping ? scene.y() + 1000 : std::optional<double>(),
                          .alpha = 0.0,
                          .time = dropping ? 400 : 100,
                          .onComplete = lifetime_.guard([this, then = std::move(then)] {
                              // Tested again because the view can close during the fade. Removing
                              // the field before `then` also means that a second fade finishing
                              // later finds it null and opens nothing.
                              if (!resultsSearchField)
                                  return;
                              removeField();
                              then();
                          })});
}

void ResultsSearch::noResultsYet()
{
    hub_.services().alerts.show({.title = "No Results Yet!",
                                 .message = "We post the results as SOON as we recieve them! ",
                                 .buttons = {"Thanks"}});
}

void ResultsSearch::fieldHandler(const QString& text)
{
    // The replies come later, from the event loop: the round is the latest by then.
    const int round = round_ + 1;
    if (!searchResults(
            hub_.module(), text, lifetime_,
            [this, round](const ResultsReply& reply) { bibReply(reply, round); },
            [this, round](const ResultsReply& reply) { nameReply(reply, round); }))
        return;
    round_ = round;
    resultsSearchField->unfocus();
}

void ResultsSearch::bibReply(const ResultsReply& reply, int round)
{
    if (round != round_)
        return;
    if (reply.isError) {
        cannotConnect(hub_.services().alerts);
        return;
    }
    // An empty body, or one that is no JSON, finds nothing and leaves the stored result alone.
    if (!reply.found()) {
        noResultsYet();
        return;
    }
    // Stored before the card opens, because the card reads its record from this file. The empty
    // entry names no position, as a bib lookup needs no choice from a list.
    hub_.module().store.saveTable(*reply.table, Module::handOverFile);
    leaveThen([this] { hub_.openCard(CardEntry{}); });
}

void ResultsSearch::nameReply(const ResultsReply& reply, int round)
{
    if (round != round_)
        return;
    if (reply.isError) {
        cannotConnect(hub_.services().alerts);
        return;
    }
    if (!reply.found())
        return;
    hub_.module().store.saveTable(*reply.table, Module::handOverFile);
    const std::vector<LegacyBibResult> runners = resultsIn(*reply.table);
    if (reply.isEmptyList || runners.empty()) {
        noResultsYet();
        return;
    }
    // The matches are a screen of their own, with a way back to the hub panel.
    leaveThen([this, runners] {
        chooser_ = &MultipleRunnersChooser::show(
            hub_.services(), runners,
            [this](int position) {
                chooser_ = nullptr;
                hub_.openCard(CardEntry{QVariant(position)});
            },
            [this] {
                chooser_ = nullptr;
                hub_.putBack();
            });
    });
}

} // namespace event_day
