/*
 * Lays out one runner's result as a new group of texts, icons and an arrow button in the caller's
 * parent. The left column sits at fixed points, while the place line is built from the right edge
 * leftwards, each text placed by the measured width of the one drawn before it. Values come
 * straight from the record, and a missing one becomes a fixed phrase or an empty text, so the
 * layout never depends on which fields are there.
 */
#include "event_day/athlete_card.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "shell/fonts.h"

namespace event_day {

namespace {

// The point given is the text's right edge, so longer values grow to the left and the column stays
// flush at x 300.
constexpr engine::Anchor rightMiddle{1, 0.5};

/// "a  b", the one that is there, or `neither`.
QString joined(const std::optional<QString>& first, const std::optional<QString>& second,
               const QString& between, const QString& neither)
{
    // A field that is present but empty counts as absent, so no separator is left dangling beside
    // it.
    const bool hasFirst = first && !first->isEmpty();
    const bool hasSecond = second && !second->isEmpty();
    if (hasFirst && hasSecond)
        return *first + between + *second;
    if (hasFirst)
        return *first;
    if (hasSecond)
        return *second;
    return neither;
}

} // namespace

engine::Group& AthleteResultCard::show(engine::Group& parent, const shell::Fonts& fonts,
                                       const LegacyBibResult& runner, bool nameForm,
                                       const QVariant& idY, std::function<void()> arrow)
{
    const auto system = [&fonts](double size, bool bold = false) {
        return engine::Font{fonts.system, size, bold ? 700 : 400};
    };
    engine::Group& card = parent.group();
    const auto leftText = [&card](const QString& text, QPointF at, engine::Font font) {
        return &card.text({.text = text,
                           .at = at,
                           .font = font,
                           .colour = Qt::white,
                           .anchor = engine::leftMiddle});
    };
    leftText(joined(runner.text("firstname"), runner.text("lastname"), nameForm ? "   " : "  ",
                    "No Name"),
             {20, 290}, system(22, true));
    // With "Eugene" and "OR" a name search reads "Eugene  ,  OR" and a bib search "Eugene  OR".
    leftText(joined(runner.text("city"), runner.text("state"), nameForm ? "  ,  " : "  ",
                    "No State or City"),
             {20, 310}, system(14));

    card.image(
        {.image = "rankIcon.png", .at = {10, 335}, .size = {25, 25}, .anchor = engine::leftMiddle});
    leftText("Rank", {50, 335}, system(16, true));
    // This record's own place and field: nothing of an earlier search's.
    const std::optional<QString> place = runner.text("rankoverall");
    // The size of the field is read from `award`, and only when there is a place to set against
    // it.
    auto& total = card.text({.text = place ? runner.text("award").value_or(QString()) : QString(),
                             .at = {300, 335},
                             .font = system(20, true),
                             .colour = Qt::white,
                             .anchor = rightMiddle});
    // x() is the right edge here, so subtracting the width gives the left edge: a total 30 wide at
    // 300 puts this text's right edge at 230. The place below follows the same way with a gap of
    // 10, so the three must be made in this order.
    auto& outOf = card.text({.text = "out of",
                             .at = {total.x() - total.width() - 40, 335},
                             .font = system(16),
                             .colour = Qt::white,
                             .anchor = rightMiddle});
    card.text({.text = place.value_or(QString()),
               .at = {outOf.x() - outOf.width() - 10, 335},
               .font = system(20, true),
               .colour = Qt::white,
               .anchor = rightMiddle});

    card.image(
        {.image = "watch.png", .at = {10, 365}, .size = {25, 25}, .anchor = engine::leftMiddle});
    leftText("Overall", {50, 365}, system(16, true));
    card.text({.text = runner.text("timeoverall").value_or(QString()),
               .at = {300, 365},
               .font = system(18, true),
               .colour = Qt::white,
               .anchor = rightMiddle});
    // Anchored by its top left corner, unlike the rest of the card, so it covers 270 to 305 across
    // and 285 to 320 down.
    card.button({.id = nameForm ? idY.toString() : QStringLiteral("nameTimeText"),
                 .at = {320 - 50, 285},
                 .size = {35, 35},
                 .anchor = engine::topLeft,
                 .image = "arrow_button.png",
                 .onRelease = std::move(arrow)});
    return card;
}

} // namespace event_day
