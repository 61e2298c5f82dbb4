#include "race_hub/athlete_photos.h"

#include "components/photo_tiles.h"
#include "engine/button.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "race_hub/race_hub.h"
#include "shell/fonts.h"

namespace race_hub {
namespace {

const QColor grey = engine::rgb(129, 121, 125);

} // namespace

AthletePhotos::AthletePhotos(RaceHub& hub, engine::Group& content, std::optional<qint64> eventId,
                             const QString& bib, OnTap onTap)
    : hub_(hub), content_(content), onTap_(std::move(onTap))
{
    if (!eventId)
        return;
    hub_.services().backend.GetPhotosByEventAndBib(
        *eventId, bib, lifetime_, [this](const auto& reply) { photosByEventAndBib(reply); });
}

AthletePhotos::~AthletePhotos() = default;

QPointF AthletePhotos::slot(int number)
{
    static constexpr double columns[] = {57.5, 160, 262.5};
    const int row = (number - 1) / 3;
    return {columns[(number - 1) % 3], 310 + 100.0 * row};
}

void AthletePhotos::photosByEventAndBib(const shell::Reply<std::vector<shell::RaceImage>>& reply)
{
    if (reply.isError) {
        qInfo("The athlete's photos did not come: %s", qPrintable(reply.failure));
        return;
    }
    const shell::Fonts& fonts = hub_.services().fonts;
    const std::vector<shell::RaceImage>& photos = reply.value;
    if (photos.empty()) {
        content_.text({.text = "No Photos Found",
                       .at = {310, 270},
                       .font = fonts.fontR(9),
                       .colour = grey,
                       .anchor = {1, 0.5}});
        return;
    }
    // Nothing to open yet: the button only looks the part.
    content_.button({.id = "viewAll",
                     .at = {310, 250},
                     .size = {60, 16},
                     .anchor = {1, 0.5},
                     .label = "View All >",
                     .font = fonts.fontR(9),
                     .labelColour = grey,
                     .labelPressed = engine::rgb(0, 0, 0, 0.5),
                     .labelAlign = Qt::AlignRight});
    for (int number = 1; number <= int(photos.size()); ++number)
        content_.rect({.at = slot(number), .size = {85, 85}, .fill = engine::rgb(128, 128, 128)});
    tiles_ = std::make_unique<components::PhotoTiles>(hub_.photoServices(),
                                                      components::variants::resultPage, onTap_);
    for (int number = 1; number <= int(photos.size()); ++number)
        tiles_->loadPhotoTile(photos[std::size_t(number - 1)],
                              components::AtPoint{content_, slot(number)});
}

} // namespace race_hub
