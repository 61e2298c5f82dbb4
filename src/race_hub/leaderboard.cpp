/*
 * Queries the ranked results of one event and turns each reply into rows or, when it is empty,
 * into the offer of another type. Both filters end in chooseType or chooseGender, which clear the
 * rows and query again through GetAwardsByGender; genderFilterTypeId carries the type from one
 * filter to the other. A tapped row goes out through the search's lookup by bib, and the result
 * found comes back to resultsGroup, which lays a result page over the board until back() closes
 * it.
 */
#include "race_hub/leaderboard.h"

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "platform/text_field.h"
#include "race_hub/hub_state.h"
#include "race_hub/leaderboard_rows.h"
#include "race_hub/leaderboard_search.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "race_hub/result_page.h"
#include "race_hub/type_chooser.h"
#include "shell/fonts.h"
#include "shell/server_text.h"

namespace race_hub {
namespace {

const QString overall = QStringLiteral("Overall");
// The width is also the limit that typeLabel sets on a type's name.
constexpr QSizeF filterSize{110, 20};
/// The chooser's words after "Cancel", and the gender each queries.
const std::pair<const char*, const char*> genders[] = {
    {"Overall", ""}, {"Male", "M"}, {"Female", "F"}};

} // namespace

// An event without an id still gets the whole board, but neither a query nor a lookup goes out for
// it.
Leaderboard::Leaderboard(RaceHub& hub, const shell::EventDetails& event)
    : hub_(hub), eventId_(event.id), overlay_(&hub.view().group())
{
    shell::Services& services = hub.services();
    const shell::Fonts& fonts = services.fonts;
    const HubState& state = hub.state();
    const auto swallow = [](const engine::Touch&) { return true; };

    overlay_->rect({.at = {160, 240}, .size = {320, 480}}).onTouch(swallow);
    // Over the title bar's menu button too: the side menu stays shut while the board shows.
    overlay_->rect({.at = {160, 0}, .size = {320, 110}, .fill = engine::rgb(55, 110, 171)})
        .onTouch(swallow);
    // The overlay is newer than the back arrow, so the arrow has to be raised to stay in sight and
    // in reach.
    hub.backButton().toFront();
    title_ = &overlay_->text(
        {.text = "Leaderboard", .at = {160, 35}, .font = fonts.fontR(16), .colour = Qt::white});
    search_ = std::make_unique<LeaderboardSearch>(
        services, *overlay_, eventId_,
        [this](const shell::RaceResult& result) { resultsGroup(result); });
    rows_ = std::make_unique<LeaderboardRows>(
        *overlay_, fonts, [this](const QString& bib) { leaderboardListener(bib); });
    overlay_->button({.id = "Photo Badge 1",
                      .at = {160, 452.5},
                      .size = {320, 62.5},
                      .image = "sharePhoto2.png",
                      .onRelease = [this] { hub_.eventBadgeFunction2(eventId_); }});

    // The filters scroll with the rows; their tops lie 25 points above the first row's slot.
    const auto filter = [&](const char* id, const QString& label, double x) {
        // The content starts 42.5 points below the view's top at y 92.5, so before any scrolling a
        // filter spans y 110 to 130, and the first row's slot begins at 135.
        return &rows_->content().button(
            {.id = id,
             .at = {x, -25},
             .size = filterSize,
             .anchor = {0.5, 0},
             .label = label,
             .font = fonts.fontR(12),
             .labelColour = engine::rgb(118, 121, 125),
             .labelPressed = engine::rgb(0, 0, 0, 0.5),
             .onRelease = [this, id = QString(id)] { leaderboardFilterListener(id); }});
    };
    typeButton_ = filter("type", typeLabel(state.leaderboardTypeName.value_or(QString())), 125);
    genderButton_ = filter("gender", overall, 240);

    // Without a type nothing is queried yet: the rows stay empty, and the gender chooser changes
    // only its label until a type is chosen.
    genderFilterTypeId = state.leaderboardTypeId;
    if (genderFilterTypeId)
        GetAwardsByGender(*genderFilterTypeId, "");
}

Leaderboard::~Leaderboard()
{
    // The lifetime ends first, so that no reply or alert choice reaches a board half taken down.
    // The parts go before the overlay they lie in: the search, for one, still takes the handler
    // off its field as it goes. Left to the members' own destruction, that would come after the
    // overlay's removal.
    lifetime_.end();
    typeChooser_.reset();
    resultPage_.reset();
    search_.reset();
    rows_.reset();
    overlay_->remove();
    hub_.photoDownloads().cancelAll(components::PhotoDownloads::Map::downloadGroupThing2);
}

bool Leaderboard::back()
{
    if (!resultPage_)
        return false;
    closeResultPage();
    return true;
}

void Leaderboard::GetAwardsByGender(qint64 typeId, const QString& gender)
{
    if (!eventId_)
        return;
    // If "M" goes out as query 3 and "F" as query 4, a late reply to 3 no longer equals queries_
    // and is dropped, so the rows match the filter shown.
    const int query = ++queries_;
    hub_.services().backend.GetAwardsByGender(*eventId_, typeId, gender, lifetime_,
                                              [this, query](const auto& reply) {
                                                  if (query == queries_)
                                                      resultsByGender(reply);
                                              });
}

void Leaderboard::resultsByGender(const shell::Reply<shell::RecordList<shell::RaceResult>>& reply)
{
    // A failure is only logged. The choosers have cleared the rows before they query, so the board
    // then stays empty under its new filter labels.
    if (reply.isError || !reply.isList) {
        qInfo("The leaderboard did not come: %s",
              qPrintable(reply.isError ? reply.failure : QStringLiteral("no list")));
        return;
    }
    if (reply.value.empty()) {
        // A gender without results ends here too, not only a type without any.
        offerTypes("Results Not Posted", "Try Another Event Type", true);
        return;
    }
    rows_->show(reply.value);
}

void Leaderboard::leaderboardListener(const QString& bib)
{
    // The row's own record is not used: the result page shows the one that the lookup brings back.
    search_->GetResultsByIdAndBib(bib);
}

void Leaderboard::leaderboardFilterListener(const QString& id)
{
    if (id == "type") {
        offerTypes("Leaderboard", "Choose Event Type", false);
        return;
    }
    QStringList buttons{"Cancel"};
    for (const auto& [word, gender] : genders)
        buttons << word;
    hub_.services().alerts.show(
        {.title = "Leaderboard",
         .message = "Choose Type",
         .buttons = buttons,
         .onChoice = lifetime_.guard([this](int choice) { chooseGender(choice); })});
}

// Both ways end in chooseType, but they count differently: the chooser hands over an index from 0,
// the alert a button number from 1. "Cancel" stands last, so with three types it is choice 4,
// index 3, which chooseType turns away as out of range.
void Leaderboard::offerTypes(const QString& title, const QString& message, bool withCancel)
{
    const QStringList& names = hub_.state().eventTypeNames;
    if (names.isEmpty())
        return; // Nothing to choose from.
    if (names.size() + (withCancel ? 1 : 0) > TypeChooser::alertButtons) {
        // An alert would make a button of each.
        shell::Services& services = hub_.services();
        typeChooser_ =
            std::make_unique<TypeChooser>(services.stage, services.fonts,
                                          TypeChooser::Spec{.title = title,
                                                            .message = message,
                                                            .names = names,
                                                            .withCancel = withCancel,
                                                            .onChoice = [this](int index) {
                                                                typeChooser_.reset();
                                                                chooseType(index);
                                                            }});
        return;
    }
    // A copy, since "Cancel" must not end up among the hub's own type names.
    QStringList buttons = names;
    if (withCancel)
        buttons << QStringLiteral("Cancel"); // So that a race without results is no trap.
    hub_.services().alerts.show(
        {.title = title,
         .message = message,
         .buttons = buttons,
         .onChoice = lifetime_.guard([this](int choice) { chooseType(choice - 1); })});
}

QString Leaderboard::typeLabel(const QString& name) const
{
    // The font must stay the one the filter buttons are made with, or the name is measured for the
    // wrong width.
    return shell::serverText(name, hub_.services().fonts.fontR(12), filterSize.width());
}

void Leaderboard::chooseType(int index)
{
    const HubState& state = hub_.state();
    // This check is also what makes "Cancel" do nothing.
    if (index < 0 || index >= state.eventTypeNames.size())
        return;
    rows_->clear();
    typeButton_->setLabel(typeLabel(state.eventTypeNames[index]));
    // Names and ids are matched by position alone, so the two lists must keep the same order. The
    // hub's own leaderboard type is left as it was.
    genderFilterTypeId = state.eventTypeIds.value(index);
    // The new query asks for no gender, so the button has to fall back with it.
    genderButton_->setLabel(overall);
    GetAwardsByGender(*genderFilterTypeId, "");
}

void Leaderboard::chooseGender(int choice)
{
    // "Cancel" is choice 1, so the three genders are choices 2 to 4: choice 3 gives genders[1],
    // "Male", which queries "M".
    if (choice < 2 || choice > 1 + int(std::size(genders)))
        return; // "Cancel"
    const auto& [word, gender] = genders[choice - 2];
    genderButton_->setLabel(word);
    rows_->clear();
    if (genderFilterTypeId)
        GetAwardsByGender(*genderFilterTypeId, gender);
}

void Leaderboard::resultsGroup(const shell::RaceResult& result)
{
    const RacePage* page = hub_.racePage();
    // The old page goes before the new one is built, so that two never lie on the overlay
    // together.
    resultPage_.reset();
    resultPage_ = std::make_unique<ResultPage>(hub_, *overlay_, result, eventId_,
                                               page ? page->event().name : QString());
    title_->setText("Results");
}

void Leaderboard::closeResultPage()
{
    resultPage_.reset();
    title_->setText("Leaderboard");
    // The search hid its field before it handed the result over; without this line the board could
    // not be searched again.
    search_->leaderboardSearchField().setVisibleNow(true);
    hub_.photoDownloads().cancelAll(components::PhotoDownloads::Map::downloadGroupThing2);
    hub_.photoDownloads().cancelAll(components::PhotoDownloads::Map::downloadGroupThing);
}

} // namespace race_hub
