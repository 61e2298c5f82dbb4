#include "components/result_sheet.h"

#include "components/result_values.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "shell/fonts.h"

namespace components {
namespace {

const QColor grey = engine::rgb(129, 121, 125);

/// The view runs from y 105 to 505, past the screen's foot, and the upload bar covers it from
/// y 421.25: the content ends where the bar begins, so that the photos under the circles come
/// whole into sight, and no blank space follows them.
constexpr double viewTop = 105;
constexpr double viewHeight = 400;
constexpr QPointF barAt{160, 452.5};
constexpr QSizeF barSize{320, 62.5};
constexpr double bottomInset = viewTop + viewHeight - (barAt.y() - barSize.height() / 2);

/// One circle, in the scroll view's content.
struct Circle {
    const char* image;
    QPointF centre;
    const char* caption;
    double captionSize;
    QPointF captionAt;
};

// The art named for the split stands under "Pace", and that named for the pace under "Split".
const Circle time{"resultCircleOverall.png", {160, 85}, "Overall", 14, {160, 35}};
const Circle pace{"resultCirlceSplit.png", {70, 95}, "Pace", 12, {70, 50}};
const Circle split{"resultCirlcePace.png", {250, 95}, "Split", 12, {250, 50}};
const Circle overallRank{"resultCirlceOverallRank.png", {160, 195}, "Overall Rank", 14, {160, 240}};
const Circle ageRank{"resultCirlceAge.png", {70, 185}, "Age Rank", 12, {70, 230}};
const Circle genderRank{"resultCirlceGender.png", {250, 185}, "Gender Rank", 12, {250, 230}};

/// A text that fits its width.
struct Fitted {
    QString text;
    engine::Font font;
};

/// `text` in `font`, smaller if need be to fit `width` points: a long name stays whole. One
/// longer than any name would shrink past reading; it is cut at the smallest size instead.
Fitted fitted(engine::Font font, const QString& text, double width)
{
    constexpr double smallest = 6;
    const double wide = engine::textWidth(text, font);
    if (wide <= width)
        return {text, font};
    font.size = std::max(smallest, std::floor(font.size * width / wide * 4) / 4);
    return {engine::elided(text, font, width), font};
}

/// The centre of a rank's upper line; the lower one is 20 points below.
struct RankPlace {
    const Circle& circle;
    QPointF upper;
};

} // namespace

ResultSheet::ResultSheet(engine::Group& parent, const shell::Fonts& fonts, platform::Alerts& alerts,
                         const shell::RaceResult& result, const ResultSheetSpec& spec)
    : fonts_(fonts)
{
    resultsScrollView99 = &parent.scrollView({
        .at = {0, viewTop},
        .size = {320, viewHeight},
        .scrollSize = {600, 0},
        .bottomPadding = bottomInset,
        .background = Qt::white,
        .listener = spec.onTouch,
    });
    drawCircles(result, spec);

    // The band swallows touches: the page beneath must not scroll through it.
    parent.rect({.at = {160, 80}, .size = {320, 50}, .fill = engine::rgb(247, 247, 247)})
        .onTouch([](const engine::Touch&) { return true; });
    parent.text({.text = "Bib # " + spec.bib,
                 .at = {160, 70},
                 .font = fonts.fontR(12),
                 .colour = grey,
                 .alpha = 0.5});
    const Fitted name = fitted(fonts.fontR(18), spec.name, 300);
    parent.text({.text = name.text, .at = {160, 90}, .font = name.font, .colour = grey});
    badgeIconsResults2 = &parent.button({.id = "Photo Badge 1",
                                         .at = barAt,
                                         .size = barSize,
                                         .image = spec.look.uploadBar,
                                         .onRelease = spec.onUpload});

    if (!resultValues(result).resultsIn)
        alerts.show({.title = "Results Are Not In Yet!",
                     .message = "Upload Awesome Pics While You Wait!",
                     .buttons = {"OK"}});
}

void ResultSheet::drawCircles(const shell::RaceResult& result, const ResultSheetSpec& spec)
{
    engine::Group& content = resultsScrollView99->content();
    const auto text = [&](const QString& shown, double size, QPointF at) {
        content.text({.text = shown, .at = at, .font = fonts_.fontR(size), .colour = grey});
    };

    const Fitted eventName = fitted(fonts_.fontR(15), spec.eventName, 300);
    content.text({.text = eventName.text, .at = {160, 10}, .font = eventName.font, .colour = grey});
    content.rect({.at = {160, 25}, .size = {285, 1}, .fill = Qt::black, .alpha = 0.3});
    for (const Circle* circle : {&time, &pace, &split, &overallRank, &ageRank, &genderRank}) {
        content.image({.image = circle->image, .at = circle->centre, .size = {75, 75}});
        if (spec.look.captions)
            text(circle->caption, circle->captionSize, circle->captionAt);
    }
    text(spec.look.headline, 15, {160, 135});
    content.line({.from = {65, 145}, .to = {255, 145}, .width = 0.5, .alpha = 0.6});

    const ResultValues values = resultValues(result);
    text(values.time, 16, time.centre);
    text(values.pace, 12, pace.centre);
    text(values.split, 12, split.centre);
    const std::pair<const std::optional<RankLines>&, RankPlace> ranks[] = {
        {values.overall, {overallRank, {160, 185}}},
        {values.ageGroup, {ageRank, {70, 172.5}}},
        {values.gender, {genderRank, {250, 172.5}}},
    };
    for (const auto& [lines, place] : ranks) {
        if (!lines)
            continue; // "N/A": the circle stays empty.
        if (!lines->cut) {
            text(lines->upper, 14, place.upper + QPointF(0, 10));
            continue;
        }
        text(lines->upper, 14, place.upper);
        text(lines->lower, 14, place.upper + QPointF(0, 20));
    }
}

} // namespace components
