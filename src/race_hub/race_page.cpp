/*
 * Draws one event's page in two stages: the constructor lays out a fixed frame and asks the
 * backend for the event's details and maps, and the details' reply fills the body. That reply also
 * sets the shared hub state and, by the days left to the start, picks one of three bodies: race
 * over, race day or before the race. Only the first goes on to ask for photos, which the hub shows
 * as a strip in this page's scroll view. Taps are passed to the hub by id. Timers and replies are
 * bound to lifetime_, which the destructor ends.
 */
#include "race_hub/race_page.h"

#include "engine/button.h"
#include "engine/clock.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "race_hub/hub_state.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page_modes.h"
#include "shell/fonts.h"
#include "shell/hand_over.h"
#include "shell/server_text.h"

namespace race_hub {
namespace {

const QColor headerBlue = engine::rgb(55, 110, 171);
const QColor rowGrey = engine::rgb(129, 121, 125);
constexpr qint64 dividerStart = 500;
constexpr qint64 stripDelay = 500;

QColor black(double alpha)
{
    return engine::rgb(0, 0, 0, alpha);
}

/// The width of the body's lines, between its dividers.
constexpr double bodyLine = 290;

/// The event's city and state, the server's texts, each cut and isolated around the app's comma,
/// so that together they fit a line. The state keeps at least half the room.
QString cityAndState(const shell::EventSummary& event, const engine::Font& font)
{
    // Worked example: if the comma takes 10 of the 290, 280 remain. A city 60 wide leaves the
    // state max(140, 220) = 220; a city 200 wide leaves it max(140, 80) = 140.
    const QString comma = QStringLiteral(", ");
    const double room = bodyLine - engine::textWidth(comma, font);
    const QString state = shell::serverText(
        event.state, font, std::max(room / 2, room - engine::textWidth(event.city, font)));
    // The city gets what the state, as already cut, leaves over, so a short state gives its unused
    // half away: at 30 wide in the example, the city may take 250.
    return shell::serverText(event.city, font, room - engine::textWidth(state, font)) + comma +
           state;
}

} // namespace

RacePage::RacePage(RaceHub& hub, const shell::EventSummary& event)
    : hub_(hub), services_(hub.services()), event_(event), group_(&hub.view().group())
{
    // The map lists are shared by the whole hub, so an earlier event's maps are dropped at once
    // rather than when this event's reply comes.
    HubState& state = hub_.state();
    state.mapUrls.clear();
    state.mapNames.clear();
    const shell::Fonts& fonts = services_.fonts;
    engine::Stage& stage = services_.stage;

    group_->rect({.at = {160, 180}, .size = {320, 480}});
    group_->rect({.at = {160, 0}, .size = {320, 230}, .fill = headerBlue})
        .onTouch([](const engine::Touch&) { return true; });
    // The name keeps clear of the back arrow on either side; the city spans the band.
    racePageTitle = &group_->text({.text = shell::serverText(event.name, fonts.fontR(16), 230),
                                   .at = {160, 35},
                                   .font = fonts.fontR(16),
                                   .colour = Qt::white,
                                   .alpha = 0});
    auto& city = group_->text({.text = shell::serverText(event.city, fonts.fontR(25), 300),
                               .at = {160, 75},
                               .font = fonts.fontR(25),
                               .colour = Qt::white,
                               .alpha = 0});
    // Both texts are made with alpha 0 and fade in together.
    for (engine::Node* text :
         {static_cast<engine::Node*>(racePageTitle), static_cast<engine::Node*>(&city)})
        stage.animate(*text, {.alpha = 1.0, .time = 400, .delay = 100});
    // Begins as a line of no length at the middle; growDivider() lengthens it to both sides.
    divider_ = &group_->line({.from = {160, 52.5},
                              .to = {160, 52.5},
                              .colour = engine::rgb(39, 71, 142),
                              .width = 0.75});

    // These two belong to the frame, so they work before any reply. The init-capture gives each
    // handler its own QString of the id, as the tuples last only for the loop.
    for (const auto& [id, image, x] :
         {std::tuple{"map", "racemap.png", 240.0}, std::tuple{"register2", "register.png", 80.0}}) {
        group_->button({.id = id, .at = {x, 455}, .size = {60, 60}, .image = image})
            .onRelease([this, id = QString(id)] { racePageListener(id); });
    }
    // The body starts empty and is filled by one of the draw methods. Its scroll handler passes on
    // movement only, and clampScroll() does nothing until the race-over body has switched it on.
    scroll_ = &group_->scrollView({
        .at = {0, 115},
        .size = {320, 310},
        .scrollSize = {600, 800},
        .onScroll =
            [this](const engine::ScrollEvent& moved) {
                if (moved.kind == engine::ScrollEvent::Kind::Moved)
                    clampScroll();
            },
    });

    dividerStartTimer = services_.clock.after(
        dividerStart, [this] { growDivider(1); }, lifetime_);
    if (!event.id)
        return; // Nothing to ask for: the frame stays as it is.
    // The two replies may come in either order: neither handler needs what the other one stores.
    services_.backend.GetIndividualEventDetails(
        *event.id, lifetime_, [this](const auto& reply) { individualEventDetails(reply); });
    services_.backend.GetMapsByEvent(*event.id, lifetime_,
                                     [this](const auto& reply) { processMapsByEvent(reply); });
}

RacePage::~RacePage()
{
    // The divider stops growing with the page.
    dividerStartTimer.cancel();
    // Each step of the divider stores a new timer here, so this cancels whichever step is pending.
    // Timers and replies end before the group that they draw into is removed.
    dividerStepTimer.cancel();
    lifetime_.end();
    group_->remove();
}

void RacePage::growDivider(int step)
{
    // Step 1 adds points at the middle, step 2 at 170 and 150, and so on. Each pair lies outside
    // the last, so the stroke between its two points spans the whole divider so far.
    const double reach = 10.0 * (step - 1);
    divider_->append({160 + reach, 52.5});
    divider_->append({160 - reach, 52.5});
    // Step 14 still passes, as 160 + 140 = 300, and schedules step 15. That one draws to 300 and
    // 20 and stops, since 310 is over 308.
    if (160 + 10.0 * step <= 308)
        dividerStepTimer = services_.clock.after(
            engine::Clock::frameRounded(1), [this, step] { growDivider(step + 1); }, lifetime_);
}

void RacePage::individualEventDetails(const shell::Reply<shell::EventDetails>& reply)
{
    // A failed reply is only logged: the frame stays, details_ stays empty, and the hub opens no
    // leaderboard from this page.
    if (reply.isError || !reply.isJson) {
        qInfo("The event's details did not come: %s", qPrintable(reply.failure));
        return;
    }
    const shell::EventDetails& details = reply.value;
    // From here details() gives the hub the event's id for the leaderboard and the upload. The
    // copies matter, as the reply is only borrowed for this call.
    details_ = details;
    services_.handOver.individualResultsVar = details;
    HubState& state = hub_.state();
    state.eventTypeNames.clear();
    state.eventTypeIds.clear();
    // Names and ids are parallel lists, read by the same index; a type without an id gets 0 so
    // that the two keep equal length.
    for (const shell::EventType& type : details.eventTypes) {
        state.eventTypeNames << type.typeName;
        state.eventTypeIds << type.id.value_or(0);
    }
    // The leaderboard starts on the event's first type. Resetting first means that an event
    // without types leaves no choice from an earlier event behind. Unlike in the list above, a
    // missing id stays empty here.
    state.leaderboardTypeId.reset();
    state.leaderboardTypeName.reset();
    if (!details.eventTypes.empty()) {
        state.leaderboardTypeId = details.eventTypes.front().id;
        state.leaderboardTypeName = details.eventTypes.front().typeName;
    }
    state.eventWebsite = details.website;
    // Placed after the shared state is filled, so an event without a start time still has its
    // types and website there; only the body stays blank.
    if (!details.timeStart)
        return; // No start, no mode to lay out.

    // In seconds since the epoch, for daysLeft() to compare with the start time.
    const qint64 now = services_.clock.dateTime().toSecsSinceEpoch();
    const double days = daysLeft(*details.timeStart, now);
    switch (modeFor(days)) {
    case RacePageMode::RaceOver:
        // Has to come before the photo request: photosByEvent() writes to the button that this
        // makes.
        drawRaceOver();
        if (!details.id)
            break; // Details that name no event have no photos to ask for.
        // The id is copied into the handler, because the reply it comes from may be gone when the
        // delay is over. If the page closes in the meantime, lifetime_ drops the request.
        services_.clock.after(
            stripDelay,
            [this, id = *details.id] {
                services_.backend.GetPhotosByEvent(
                    id, lifetime_, [this](const auto& photos) { photosByEvent(photos); });
                hub_.photoDownloads().nextGeneration();
            },
            lifetime_);
        break;
    case RacePageMode::RaceDay:
        drawRaceDay(details);
        break;
    case RacePageMode::PreRace:
        drawPreRace(details, days);
        break;
    }
}

void RacePage::processMapsByEvent(const shell::Reply<std::vector<shell::EventMap>>& reply)
{
    HubState& state = hub_.state();
    // Emptied before the error check, so a failed lookup leaves no maps rather than old ones.
    // Unlike the details and the photos, this failure is shown to the user.
    state.mapUrls.clear();
    state.mapNames.clear();
    if (reply.isError) {
        services_.alerts.show({.title = "Whoops!", .message = reply.failure});
        return;
    }
    for (const shell::EventMap& map : reply.value) {
        // A map without an address is skipped in both lists, which keeps them in step: of three
        // maps, the second having none, two entries remain, and index 1 is the third map in each.
        if (!map.url)
            continue;
        state.mapUrls << *map.url;
        state.mapNames << map.name.value_or(QStringLiteral("Unknown"));
    }
}

void RacePage::photosByEvent(const shell::Reply<std::vector<shell::RaceImage>>& reply)
{
    if (reply.isError) {
        qInfo("The event's photos did not come: %s", qPrintable(reply.failure));
        return;
    }
    // An event without photos gets a line of text in place of the strip, and the button keeps its
    // empty label.
    if (reply.value.empty()) {
        scroll_->content().text({.text = "No Photos Found",
                                 .at = {160, 200},
                                 .font = services_.fonts.fontR(24),
                                 .colour = rowGrey});
        return;
    }
    // The button was made without a label, and gets one only now that there are photos to view.
    viewAllButton_->setLabel(QStringLiteral("View All"));
    viewAllButton_->setX(305);
    hub_.showPhotoStrip(*this, reply.value);
}

void RacePage::clampScroll()
{
    // Offsets up to 60 are left alone, and the race-day and pre-race bodies scroll freely, since
    // only drawRaceOver() sets clamped_.
    if (!clamped_ || scroll_->contentOffset().y() <= 60)
        return;
    scroll_->setVerticalLocked(true);
    constexpr qint64 settle = 400;
    // Rests at 59, under the limit of 60, so the settled body does not set off another pull back.
    // The lock holds the body against the finger and is lifted at 400 + 300 = 700, after the
    // scroll has had its 400 to finish.
    scroll_->scrollTo({0, 59}, settle);
    services_.clock.after(
        settle + 300, [this] { scroll_->setVerticalLocked(false); }, lifetime_);
}

void RacePage::drawRaceOver()
{
    const shell::Fonts& fonts = services_.fonts;
    engine::Group& body = scroll_->content();
    // The negative padding goes with the clamp: both keep this short body from scrolling far.
    scroll_->setBottomPadding(-60);
    clamped_ = true;
    // Added to the page's group, not the body, so it does not scroll. At full width around y 450
    // it lies over the frame's map and register buttons at y 455.
    group_
        ->button(
            {.id = "results", .at = {160, 450}, .size = {320, 62.5}, .image = "checkResults.png"})
        .onRelease([this] { racePageListener("results"); });
    // The pointer is kept because photosByEvent() labels and moves the button later. It is
    // anchored at its right edge, so x is where the label ends.
    viewAllButton_ = &body.button({.id = "photos",
                                   .at = {310, 170},
                                   .size = {50, 20},
                                   .anchor = {1, 0.5},
                                   .font = fonts.fontR(11),
                                   .labelColour = rowGrey,
                                   .labelPressed = black(0.5),
                                   .labelAlign = Qt::AlignRight});
    viewAllButton_->onRelease([this] { racePageListener("photos"); });
    body.image({.image = "prizeAD.png", .at = {160, 45}, .size = {281.25, 85.75}});
    body.button({.id = "Photo Badge 1",
                 .at = {160, 120},
                 .size = {220, 40},
                 .fill = engine::rgb(42, 93, 167),
                 .fillPressed = engine::rgb(39, 71, 142),
                 .label = "Upload Photos!",
                 .font = fonts.fontR(12),
                 .labelColour = Qt::white})
        .onRelease([this] { racePageListener("Photo Badge 1"); });
}

void RacePage::drawRaceDay(const shell::EventDetails& details)
{
    const shell::Fonts& fonts = services_.fonts;
    engine::Group& body = scroll_->content();
    const QColor pink = engine::rgb(255, 25, 178, 0.4);
    body.image({.image = "prizeAD.png", .at = {160, 45}, .size = {281.25, 85.75}});
    body.button({.id = "Photo Badge 1",
                 .at = {160, 105},
                 .size = {220, 40},
                 .fill = engine::rgb(42, 93, 167),
                 .fillPressed = pink,
                 .label = "Upload Photos",
                 .font = fonts.fontR(12),
                 .labelColour = Qt::white,
                 .labelPressed = pink})
        .onRelease([this] { racePageListener("Photo Badge 1"); });
    // The fallback of 0 is not reached from individualEventDetails(), which returns earlier when
    // there is no start.
    const StartTexts start = startTexts(details.timeStart.value_or(0));
    body.text({.text = "Race day is here!",
               .at = {160, 155},
               .font = fonts.fontR(12),
               .colour = black(0.5)});
    body.text({.text = "See you at " + start.timeLine3,
               .at = {160, 177.5},
               .font = fonts.fontR(15),
               .colour = black(0.7)});
    // The address, city and state come from the list's summary of the event, while the times and
    // the sections below come from the details' reply.
    body.text(
        {.text = shell::serverText(decodedAddress(event_.address, 10), fonts.fontR(16), bodyLine),
         .at = {160, 250},
         .font = fonts.fontR(16),
         .colour = black(0.7)});
    body.text({.text = cityAndState(event_, fonts.fontR(16)),
               .at = {160, 270},
               .font = fonts.fontR(16),
               .colour = black(0.7)});
    // Two rules, at y 130 and 210, enclose the greeting and the start time drawn between them.
    for (double y : {130.0, 210.0})
        body.line({.from = {15, y}, .to = {305, y}, .alpha = 0.3});
    drawSections(details, true);
}

void RacePage::drawPreRace(const shell::EventDetails& details, double days)
{
    const shell::Fonts& fonts = services_.fonts;
    engine::Group& body = scroll_->content();
    const StartTexts start = startTexts(details.timeStart.value_or(0));
    body.image({.image = "dateClock.png", .at = {70, 60}, .size = {120, 100}});
    // Rounded down to whole days: 3.7 days left shows as 3.
    body.text({.text = QString::number(qint64(std::floor(days))),
               .at = {70, 55},
               .font = fonts.fontR(22),
               .colour = black(0.5)});
    body.text({.text = "days", .at = {70, 70}, .font = fonts.fontR(10), .colour = black(0.5)});
    body.text(
        {.text = start.timeLine1, .at = {220, 40}, .font = fonts.fontR(14), .colour = black(0.5)});
    body.text(
        {.text = start.timeLine2, .at = {220, 60}, .font = fonts.fontR(16), .colour = black(0.65)});
    body.text(
        {.text = start.timeLine3, .at = {220, 80}, .font = fonts.fontR(16), .colour = black(0.65)});
    body.line({.from = {15, 125}, .to = {305, 125}, .width = 0.9, .alpha = 0.3});
    body.text(
        {.text = shell::serverText(decodedAddress(event_.address, 5), fonts.fontR(18), bodyLine),
         .at = {160, 170},
         .font = fonts.fontR(18),
         .colour = black(0.7)});
    body.text({.text = cityAndState(event_, fonts.fontR(18)),
               .at = {160, 190},
               .font = fonts.fontR(18),
               .colour = black(0.7)});
    drawSections(details, false);
}

void RacePage::drawSections(const shell::EventDetails& details, bool raceDay)
{
    const shell::Fonts& fonts = services_.fonts;
    engine::Group& body = scroll_->content();
    // The first section has no heading, as the description stands directly under the place.
    // Headings and texts are matched by index, so a new section needs an entry in both and a
    // higher loop bound.
    const QString headings[] = {QString(), QStringLiteral("Parking"),
                                QStringLiteral("Contact Info")};
    const QString texts[] = {details.description, details.parking, contactText(details)};
    // Start positions of the first section only. Race day begins lower, because its place lines
    // reach y 270 against 190 before the race.
    double bandTop = raceDay ? 310 : 225;
    double headingY = raceDay ? 320 : 250;
    double bodyTop = raceDay ? 320 : 242.5;
    for (int section = 0; section < 3; ++section) {
        if (section > 0) {
            // The 100 is the height of the text box below, so the two must change together. Before
            // the race, the first text begins at 242.5 and ends at 342.5: the line goes to 327.5,
            // the next band to 352.5, its heading to 362.5 and its text to 392.5. Each section
            // thus starts 150 below the last.
            const double previousBottom = bodyTop + 100;
            body.line({.from = {15, previousBottom - (raceDay ? 25 : 15)},
                       .to = {305, previousBottom - (raceDay ? 25 : 15)},
                       .width = raceDay ? 1.5 : 1.0,
                       .alpha = 0.3});
            bandTop = previousBottom + 10;
            headingY = previousBottom + 20;
            bodyTop = previousBottom + 50;
        }
        // A band is 170 high but sections are 150 apart, so from the second to the third each
        // covers the end of the one before. It starts 10 below the previous text box and leaves
        // that text visible.
        body.rect({.at = {160, bandTop},
                   .size = {320, 170},
                   .anchor = {0.5, 0},
                   .fill = engine::rgb(235, 235, 235)});
        body.text({.text = headings[section],
                   .at = {160, headingY},
                   .font = fonts.fontR(14),
                   .colour = black(0.7)});
        body.text({.text = texts[section],
                   .at = {160, bodyTop},
                   .font = fonts.fontR(12),
                   .colour = black(0.7),
                   .anchor = {0.5, 0},
                   .box = QSizeF(270, 100)});
    }
}

// Every button of the page ends here; the hub decides what an id does, since it owns the pages and
// web views that open over this one.
void RacePage::racePageListener(const QString& id)
{
    hub_.racePageControl(*this, id);
}

} // namespace race_hub
