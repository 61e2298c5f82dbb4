/*
 * Fills the page in two chained requests: the constructor asks for the result by event name and
 * bib, the reply builds the sheet, and then the photos are requested if the row's event has an id.
 * Both requests are tied to the lifetime of the page's group, which is held as a raw pointer with
 * a weak token beside it. A request that fails leaves standing what was drawn before it.
 */
#include "components/profile_result_page.h"

#include "components/follow_toggle.h"
#include "components/photo_tiles.h"
#include "components/result_sheet.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "shell/fonts.h"
#include "shell/side_menu.h"

namespace components {
namespace {

// Also sizes the column array further down: raised to 4 without a fourth column there, it would
// put the fourth tile at x 0.
constexpr std::size_t shownPhotos = 3;

std::optional<qint64> eventIdOf(const shell::RaceResult& row)
{
    // Empty both for a row without an event and for an event without an id.
    return row.event ? row.event->id : std::nullopt;
}

QString eventNameOf(const shell::RaceResult& row)
{
    return row.event ? row.event->name : QString();
}

} // namespace

ProfileResultPage::ProfileResultPage(shell::Services& services, engine::Group& parent,
                                     const shell::RaceResult& row, ProfileResultSpec spec)
    : services_(services),
      spec_(std::move(spec)),
      row_(row),
      profileResultsView_(&parent.group()),
      groupAlive_(profileResultsView_->lifetime().token())
{
    // The group's own lifetime: when a panel removes it with the page in it, nothing more comes.
    services_.backend.GetResultsByBib(eventNameOf(row), row.bib, profileResultsView_->lifetime(),
                                      [this](const auto& reply) { resultsByBib(reply); });
}

ProfileResultPage::~ProfileResultPage()
{
    // These two draw into the page's group, so they go before it. An expired token means that the
    // group is already gone and the pointer must not be followed.
    follow_.reset();
    tiles_.reset();
    if (!groupAlive_.expired())
        profileResultsView_->remove();
}

FollowToggle* ProfileResultPage::makeFollowToggle()
{
    if (groupAlive_.expired())
        return nullptr;
    // A second call replaces the first toggle, so a pointer returned earlier dangles.
    follow_ =
        std::make_unique<FollowToggle>(*profileResultsView_, services_, bareFollowLook({255, 60}));
    return follow_.get();
}

void ProfileResultPage::resultsByBib(const shell::Reply<std::optional<shell::RaceResult>>& reply)
{
    if (reply.isError || !reply.value) {
        qInfo("No result of %s under bib %s", qPrintable(eventNameOf(row_)), qPrintable(row_.bib));
        return;
    }
    resultsGroup(*reply.value);
}

void ProfileResultPage::resultsGroup(const shell::RaceResult& result)
{
    if (retitle_)
        retitle_(QStringLiteral("Results"));
    // The event comes from the row the page was opened with, not from the looked-up result.
    const std::optional<qint64> eventId = eventIdOf(row_);
    sheet_ = std::make_unique<ResultSheet>(
        *profileResultsView_, services_.fonts, services_.alerts, result,
        ResultSheetSpec{
            .look = looks::profileResult,
            .eventName = eventNameOf(row_),
            .name = services_.sideMenu.storeText->text(),
            .bib = row_.bib,
            // The upload belongs to this result's event, whichever race page was open last.
            .onUpload =
                [this, eventId] {
                    if (spec_.onUpload)
                        spec_.onUpload(eventId);
                },
            .onTouch = [](const engine::Touch&) { return true; },
        });
    if (!eventId)
        return;
    // `result` refers into the lookup's reply, so the callback keeps its own copy.
    services_.backend.GetPhotosByEventAndBib(
        *eventId, row_.bib, profileResultsView_->lifetime(),
        [this, result](const auto& reply) { photosByEventAndBib(reply, result); });
}

void ProfileResultPage::photosByEventAndBib(
    const shell::Reply<std::vector<shell::RaceImage>>& reply, const shell::RaceResult& result)
{
    if (reply.isError || !reply.isList) {
        qInfo("The athlete's photos did not come");
        return;
    }
    // The sheet exists by now, since only resultsGroup sends this request, after making it.
    engine::Group& content = sheet_->scroll().content();
    const std::vector<shell::RaceImage>& photos = reply.value;
    content.text({.text = QString::number(photos.size()) + " Photos Of " + result.firstname + ' ' +
                          result.lastname + " >",
                  .at = {310, 250},
                  .font = services_.fonts.fontR(9),
                  .colour = engine::rgb(129, 121, 125),
                  .anchor = {1, 0.5}});
    tiles_ = std::make_unique<PhotoTiles>(spec_.photos, variants::profileResult, spec_.onPhoto);
    static constexpr double columns[shownPhotos] = {55, 160, 265};
    // The caption counts every photo, the tiles stop at three: 7 photos read "7 Photos Of" over
    // three tiles, and 2 fill only x 55 and 160.
    for (std::size_t index = 0; index < photos.size() && index < shownPhotos; ++index)
        tiles_->loadPhotoTile(photos[index], AtPoint{content, {columns[index], 310}});
}

} // namespace components
