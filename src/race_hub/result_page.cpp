/*
 * Shows one athlete's result in a group of its own on the overlay, with a claim button, a result
 * sheet and the athlete's photos inside the sheet's scroll view. Taps are passed on to the hub or
 * open a photo detail that the page owns.
 */
#include "race_hub/result_page.h"

#include "components/follow_toggle.h"
#include "components/result_sheet.h"
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "race_hub/athlete_photo_detail.h"
#include "race_hub/athlete_photos.h"
#include "race_hub/race_hub.h"
#include "race_hub/result_claim.h"

namespace race_hub {

ResultPage::ResultPage(RaceHub& hub, engine::Group& overlay, const shell::RaceResult& result,
                       std::optional<qint64> eventId, const QString& eventName)
    : hub_(hub), result_(result), group_(&overlay.group())
{
    engine::Button& buttonClaimResult =
        group_->button({.at = {290, 35}, .size = {25, 25}, .image = "saveEvent.png"});
    buttonClaimResult.onRelease([this] { hub_.resultClaim().claimButtonListener(result_.id); });
    shell::Services& services = hub.services();
    sheet_ = std::make_unique<components::ResultSheet>(
        *group_, services.fonts, services.alerts, result,
        components::ResultSheetSpec{
            .look = components::looks::resultPage,
            .eventName = eventName,
            .name = result.firstname + ' ' + result.lastname,
            .bib = result.bib,
            .onUpload = [this, eventId] { hub_.eventBadgeFunction2(eventId); },
            .onTouch = [this](const engine::Touch& touch) { return resultPageListener(touch); },
        });
    // Built after the sheet, whose scroll content holds the photos.
    photos_ = std::make_unique<AthletePhotos>(hub, sheet_->scroll().content(), eventId, result.bib,
                                              [this](const QString& id) { openPhoto(id); });
}

ResultPage::~ResultPage()
{
    // The toggle and the photos were built inside group_, so they are released while it still
    // stands.
    follow_.reset();
    detail_.reset();
    photos_.reset();
    group_->remove();
}

bool ResultPage::resultPageListener(const engine::Touch&)
{
    // Takes each touch that reaches the sheet, whatever its phase, so it goes no further.
    return true;
}

void ResultPage::openPhoto(const QString& tileId)
{
    // The detail ends itself through this callback, so it must not use its own members after
    // calling it.
    detail_ = std::make_unique<AthletePhotoDetail>(hub_, tileId, [this] { detail_.reset(); });
}

// A second call replaces the toggle, so a reference from an earlier call is valid only until then,
// or until the page ends.
components::FollowToggle& ResultPage::makeFollowToggle()
{
    follow_ = std::make_unique<components::FollowToggle>(*group_, hub_.services(),
                                                         components::bareFollowLook({255, 60}));
    return *follow_;
}

} // namespace race_hub
