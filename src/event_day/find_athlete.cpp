/*
 * Takes a search from a text field to a result card. The submitted text goes to the photo gallery
 * for a count and to the result search, whose answer arrives in a bib or a name callback and ends
 * in a card, a list to choose from or an alert. The panel's nodes hang from a group above the
 * scene's view while the back button lives in the hub's content, so the two are shown and taken
 * away separately.
 */
#include "event_day/find_athlete.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/athlete_card.h"
#include "event_day/athlete_gallery.h"
#include "event_day/back_button.h"
#include "event_day/hub.h"
#include "event_day/hub_panel.h"
#include "event_day/module.h"
#include "event_day/palette.h"
#include "event_day/performance_card.h"
#include "event_day/photo_detail.h"
#include "event_day/result_search.h"
#include "event_day/runner_chooser.h"
#include "platform/alerts.h"
#include "platform/text_field.h"
#include "shell/fonts.h"

namespace event_day {

FindAthletePanel::FindAthletePanel(Hub& hub) : hub_(hub)
{
    backButton_ = &addBackButton(hub_.sceneGroup(), "sponsorBackButton", [this] { back(); });
}

// Calling close() would not do here: it reaches the athlete gallery through the hub, which
// declares that page after this one and so has already destroyed it.
FindAthletePanel::~FindAthletePanel()
{
    // What lies above the scene's view; the rest goes with the view.
    for (engine::Node* node : std::initializer_list<engine::Node*>{chooser_, findAthleteGroup})
        if (node)
            node->remove();
}

void FindAthletePanel::open()
{
    shell::Services& services = hub_.services();
    const shell::Fonts& fonts = services.fonts;
    const engine::Font bold{fonts.system, 28, 700};
    hub_.panel().fade(0, 100);
    hub_.hideHubControls();

    // Clears what an earlier opening left. It also hides the back button, which is why that is
    // shown again at the end.
    close();
    findAthleteGroup = &services.stage.top().group();
    // The backdrop has no fill of its own: the hub's dark background shows, and the texts on it
    // read well. It takes every touch over the hub, which is still fading out beneath it, but
    // those on the panel's back button, which lies in the hub's content under the backdrop.
    auto& backdrop =
        findAthleteGroup->rect({.at = {160, 280}, .size = {320, 480}, .fill = Qt::transparent});
    backdrop.onTouch([this](const engine::Touch& touch) {
        return !backButton_->contains(backButton_->mapFromScene(touch.at));
    });
    findAthleteGroup->text({.text = "find an athlete",
                            .at = {15, 190},
                            .font = bold,
                            .colour = Qt::white,
                            .anchor = engine::leftMiddle});
    findAthleteGroup->text({.text = "Search for photos and race results",
                            .at = {15, 225},
                            .font = fonts.systemFont(12),
                            .colour = palette::lime,
                            .anchor = engine::leftMiddle});
    searchRunnerField =
        new platform::TextField(*findAthleteGroup, {.at = {15 + 120, 250},
                                                    .size = {320 - 80, 18},
                                                    .placeholder = "Search Full Name or By Bib #",
                                                    .colour = Qt::white});
    searchRunnerField->onEvent([this](platform::TextField::Phase phase) {
        if (phase == platform::TextField::Phase::Submitted && searchRunnerField)
            submit(searchRunnerField->text());
    });
    findAthleteGroup->image(
        {.image = "medal_bg.png", .at = {160, 280}, .size = {320, 100}, .anchor = {0.5, 0}});
    findAthleteGroup->image(
        {.image = "results_bg.png", .at = {160, 380}, .size = {320, 100}, .anchor = {0.5, 0}});
    // These three nodes give way to the result card in showCard(). The photo icon is not kept
    // among them and stays in sight.
    labels_[0] =
        &findAthleteGroup->image({.image = "chartlg.png", .at = {60, 330}, .size = {90, 90}});
    labels_[1] = &findAthleteGroup->text({.text = "See Results",
                                          .at = {130, 330},
                                          .font = bold,
                                          .colour = Qt::white,
                                          .anchor = engine::leftMiddle});
    findAthleteGroup->image({.image = "photoiconLG.png", .at = {60, 430}, .size = {90, 90}});
    labels_[2] = &findAthleteGroup->text({.text = "See Photos",
                                          .at = {130, 430},
                                          .font = bold,
                                          .colour = Qt::white,
                                          .anchor = engine::leftMiddle});

    backButton_->toFront();
    backButton_->setAlpha(1);
}

void FindAthletePanel::removePanel()
{
    // Ended first, so that no answer comes in for a panel that is going. The chooser needs its own
    // removal because it does not hang from the group; the field, card and labels go with the
    // group, so their pointers are only cleared.
    search_.reset();
    if (chooser_)
        chooser_->remove();
    chooser_ = nullptr;
    if (findAthleteGroup)
        findAthleteGroup->remove();
    findAthleteGroup = nullptr;
    searchRunnerField = nullptr;
    card_ = nullptr;
    labels_ = {};
    hub_.athleteGallery().clearCountLine();
}

// Also called on a panel that is not open, by open() and Hub::putBack(), so the steps must bear
// null pointers.
void FindAthletePanel::close()
{
    removePanel();
    hub_.athleteGallery().close();
    backButton_->setAlpha(0);
}

void FindAthletePanel::back()
{
    hub_.photoDetail().close();
    close();
    hub_.panel().fadeBack(500);
    hub_.showHubControls();
}

void FindAthletePanel::hidePhotosLabel()
{
    if (labels_[2])
        labels_[2]->setAlpha(0);
}

void FindAthletePanel::noAthleteInfo(const QString& button)
{
    hub_.services().alerts.show(
        {.title = "No Athlete Info Yet!", .message = "Check Back Later", .buttons = {button}});
}

// Needs an open panel, as the group and the field are used unchecked.
void FindAthletePanel::submit(const QString& text)
{
    if (card_)
        card_->remove();
    card_ = nullptr;
    // Replacing the lifetime drops the answers to the search before, which could otherwise put an
    // older runner's card in place of this one's.
    search_ = std::make_unique<engine::Lifetime>();
    hub_.athleteGallery().GetRaceImagesByEventAndBib(text, *findAthleteGroup);

    if (searchResults(
            hub_.module(), text, *search_, [this](const ResultsReply& reply) { bibReply(reply); },
            [this](const ResultsReply& reply) { nameReply(reply); }))
        searchRunnerField->unfocus();
}

void FindAthletePanel::bibReply(const ResultsReply& reply)
{
    if (reply.isError) {
        cannotConnect(hub_.services().alerts);
        return;
    }
    // An empty body, or one that is no JSON, finds nobody and leaves the stored result alone.
    if (!reply.found()) {
        noAthleteInfo("Yes");
        hub_.athleteGallery().emptyCount();
        return;
    }
    // Stored before the card is shown, so the file holds this runner by the time the arrow can be
    // pressed.
    hub_.module().store.saveTable(*reply.table, Module::handOverFile);
    // A table that is no map gives an empty runner, and the card is shown all the same.
    const LegacyBibResult runner{
        reply.table->typeId() == QMetaType::QVariantMap ? reply.table->toMap() : QVariantMap()};
    showCard(runner, false, QStringLiteral("1"));
}

void FindAthletePanel::nameReply(const ResultsReply& reply)
{
    if (reply.isError) {
        cannotConnect(hub_.services().alerts);
        return;
    }
    // Whatever came back is stored, an empty reply as the empty file that it was.
    if (reply.found())
        hub_.module().store.saveTable(*reply.table, Module::handOverFile);
    else if (reply.isEmpty)
        hub_.module().store.saveFile({}, Module::handOverFile);
    // JSON other than a list counts as nobody found, though it has been stored above. The number
    // of runners then decides: none gives the alert, one its card at once, more the chooser.
    const bool isList = reply.found() && reply.table->typeId() == QMetaType::QVariantList;
    const std::vector<LegacyBibResult> runners =
        isList ? resultsIn(*reply.table) : std::vector<LegacyBibResult>{};
    if (runners.size() == 1) {
        showCard(runners.front(), true, QStringLiteral("1"));
    } else if (runners.size() > 1) {
        searchRunnerField->setVisibleNow(false);
        // Kept in a member because the choice is made after this call has returned; doThisNow()
        // reads it then.
        bibData = runners;
        chooser_ = &MultipleRunnersChooser::show(hub_.services(), runners, [this](int position) {
            // Cleared first, so that removePanel() and the destructor no longer touch a list that
            // has been answered.
            chooser_ = nullptr;
            if (searchRunnerField)
                searchRunnerField->setVisibleNow(true);
            doThisNow(position);
        });
    } else {
        noAthleteInfo("Ok");
    }
}

void FindAthletePanel::doThisNow(int index)
{
    // Positions count from 1: choosing the third runner gives 3, which reads bibData[2] and goes
    // on to the card as 3. Zero, or more than the list holds, would read outside the vector.
    showCard(bibData[std::size_t(index - 1)], true, QVariant(index));
}

void FindAthletePanel::showCard(const LegacyBibResult& runner, bool nameForm, const QVariant& idY)
{
    if (!findAthleteGroup)
        return;
    if (card_)
        card_->remove();
    // A single hit passes idY as the string 1, a choice from the list as an integer. The arrow's
    // callback keeps its own copy, since it runs after this call has returned.
    card_ = &AthleteResultCard::show(*findAthleteGroup, hub_.services().fonts, runner, nameForm,
                                     idY, [this, idY] {
                                         removePanel();
                                         hub_.openCard(CardEntry{idY});
                                     });
    for (engine::Node* label : {labels_[0], labels_[1], labels_[2]})
        if (label)
            label->setAlpha(0);
}

} // namespace event_day
