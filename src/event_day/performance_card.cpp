/*
 * Builds one runner's result screen as a long scrolling column and takes it down again. create()
 * reads the stored record, turns places and totals into standings, and the header, rankings, times
 * and percentile chart then draw from those same members, so the record has to be read before
 * anything is drawn. The chart reports its end through a callback that reveals the back button.
 * That button, the share panel and the alert for several runners lead to leave(), which destroys
 * the object, so no member may be touched after it.
 */
#include "event_day/performance_card.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/back_button.h"
#include "event_day/module.h"
#include "event_day/palette.h"
#include "event_day/percentile_chart.h"
#include "event_day/share_panel.h"
#include "platform/alerts.h"
#include "platform/files.h"
#include "shell/fonts.h"
#include "shell/scene_names.h"
#include "shell/side_menu.h"

namespace event_day {
namespace {

constexpr engine::Anchor rightMiddle{1, 0.5};
// Boxes are placed by their centres, so a top edge needs half the height added: the rankings box,
// 200 tall, is centred at 440 + 100 = 540, the times box at 608 + 140 / 2 = 678.
constexpr double rankingsTop = 440;
constexpr double timesTop = 608;
constexpr double timePitch = 45;
constexpr double timesHeight = 140;

} // namespace

PerformanceCard::PerformanceCard(Module& module, CardDescription description)
    : module_(module), description_(std::move(description))
{}

// Defined here, where PercentileChart and SharePanel are complete types; the header merely
// declares them, and their unique_ptr members could not be destroyed from there.
PerformanceCard::~PerformanceCard() = default;

// Reads record_, so it gives real times once create() has loaded the record. The description
// decides whether a time that is present but empty counts as missing and also shows "N/A".
QString PerformanceCard::timeOf(const QString& key) const
{
    return fieldOr(record_.fields, key, QStringLiteral("N/A"), description_.emptyTimeIsMissing);
}

void PerformanceCard::create(engine::Group& view, const std::any& parameters)
{
    module_.load();
    shell::Services& services = module_.services;
    const shell::Fonts& fonts = services.fonts;
    if (description_.ownBackground) {
        view.insert(services.sideMenu.globalIconsGroup);
        view.rect({.size = {320, 480}, .anchor = engine::topLeft, .fill = palette::background});
    }

    // The pointer form of any_cast gives null instead of throwing when the parameters hold no
    // CardEntry. That case and an entry with an empty idY both pass nullopt on; a position picked
    // from a list of matches arrives as a value.
    const auto* entry = std::any_cast<CardEntry>(&parameters);
    record_ = readRecord(description_.shape, module_.store.loadTable(Module::handOverFile),
                         entry ? entry->idY : std::nullopt);
    // Worked out before the drawing starts, because the numbers under the chart, the rankings rows
    // and the chart itself take their colours or heights from standings_.
    for (std::size_t index = 0; index < 3; ++index) {
        const CardCategory& category = description_.categories[index];
        // A missing total is no field to set a place against, whatever the row shows for it.
        standings_[index] = standingOf(Count::of(record_.fields.value(category.placeKey)),
                                       Count::of(record_.fields.value(category.totalKey)),
                                       description_.zeroPlaceIsTop);
    }

    scroll_ = &view.scrollView(
        {.at = {0, 50}, .size = {320, 500}, .background = description_.scrollBackground});
    engine::Group& content = scroll_->content();
    buildHeader(content);
    // The frame is static and separate from the chart object, so axis and lines are there even
    // when no chart is made further down.
    PercentileChart::drawFrame(content);
    for (std::size_t index = 0; index < 3; ++index) {
        // The captions take their x from the chart's own columns (85, 160, 235), which keeps each
        // name and place centred under its marker if the columns move.
        const double x = PercentileChart::columns[index];
        const CardCategory& category = description_.categories[index];
        content.text(
            {.text = category.name, .at = {x, 360}, .font = fonts.fontM(14), .colour = Qt::white});
        content.text({.text = fieldOr(record_.fields, category.placeKey, "0", true),
                      .at = {x, 380},
                      .font = fonts.fontB(12),
                      .colour = standings_[index].colour.value_or(Qt::white)});
    }
    content.rect({.at = {160, 425}, .size = {248, 50}, .fill = palette::dBlue});
    auto& shareButton = content.button({.id = description_.shareButtonId,
                                        .at = {160, 425},
                                        .size = {278, 50},
                                        .image = "shareButton.png",
                                        .dragAxes = engine::DragAxes::Vertical});
    content.rect({.at = {160, 495}, .size = {220, 110}, .fill = engine::rgb(44, 117, 255)});

    // Rankings, times and the spacer share one group, so the share panel gets them as a single
    // node, apart from the header and the chart above.
    engine::Group& cardGroup = content.group();
    buildRankings(cardGroup);
    buildTimes(cardGroup);
    engine::Rect& spacer = cardGroup.rect(
        {.at = {160, description_.spacer}, .size = {248, 38}, .fill = palette::lBlue, .alpha = 0});

    // Added to the view and not to the scrolled content, so it does not scroll with the card. It
    // must be set before the chart is made and before leave() can run, since both use the pointer.
    resultsBackButton = &addBackButton(view, "resultsBackButton", [this] { leave(); });

    share_ = std::make_unique<SharePanel>(module_, description_, *scroll_, cardGroup, spacer,
                                          timeOf("timeoverall"), [this] { leave(); });
    // Connected after share_ is filled, because the handler dereferences it.
    shareButton.onRelease([this] { share_->toggle(); });

    // Uses the same fallback as the total in the rankings row. With no total in the record and a
    // default that reads as 0, the count is the number 0 and the button shows at once; a total of
    // 412 makes the chart, and its end shows the button. A total that is not a number also takes
    // the chart's way.
    const CardCategory& overall = description_.categories[0];
    const QVariant overallTotal = record_.fields.value(overall.totalKey);
    const Count total = Count::of(overallTotal).kind == Count::Kind::Absent
                            ? Count::of(overall.totalDefault)
                            : Count::of(overallTotal);
    // Without a field there is no chart, and the way back is there at once.
    if (total.kind == Count::Kind::Number && total.value == 0)
        resultsBackButton->setAlpha(1);
    else
        chart_ = std::make_unique<PercentileChart>(content, services.stage, fonts, standings_,
                                                   description_.bands,
                                                   [this] { resultsBackButton->setAlpha(1); });

    // Comes last, when the card is complete, because leave() needs the back button. The guard
    // drops the choice if the card has gone by another way while the alert was up.
    if (record_.severalRunners)
        services.alerts.show({.title = "Too Many People Found",
                              .message = "Try entering Bib #",
                              .onChoice = lifetime_.guard([this](int) { leave(); })});
}

void PerformanceCard::buildHeader(engine::Group& content)
{
    const shell::Fonts& fonts = module_.services.fonts;
    const CardHeader header = headerOf(record_.fields);
    content.image(
        {.image = "bibBox.png", .at = {25, 50}, .size = {85, 51}, .anchor = engine::topLeft});
    content.text({.text = header.bib,
                  .at = {35, 75},
                  .font = fonts.fontB(20),
                  .colour = Qt::white,
                  .anchor = engine::leftMiddle});
    // The three lines share the left edge 130, clear of the bib box, which runs from 25 to 25 + 85
    // = 110, and their heights 65, 80 and 93 stay within its 50 to 101.
    const auto line = [&](const QString& text, double y, engine::Font font) {
        content.text({.text = text,
                      .at = {130, y},
                      .font = font,
                      .colour = Qt::white,
                      .anchor = engine::leftMiddle});
    };
    line(header.name, 65, fonts.fontB(14));
    line(header.genderAge, 80, fonts.fontR(12));
    line(header.place, 93, fonts.fontR(10));

    content.rect({.at = {160, 135}, .size = {270, 30}, .fill = palette::dBlue});
    content.text({.text = "Performance",
                  .at = {45, 135},
                  .font = fonts.fontM(14),
                  .colour = Qt::white,
                  .anchor = engine::leftMiddle});
    content.text({.text = timeOf("timeoverall"),
                  .at = {220, 135},
                  .font = fonts.fontB(14),
                  .colour = Qt::white,
                  .anchor = engine::leftMiddle});
}

// Lays the rows out from right to left in two passes, because text widths are known after the
// texts are made. It needs standings_ and record_ to be filled.
void PerformanceCard::buildRankings(engine::Group& cardGroup)
{
    const shell::Fonts& fonts = module_.services.fonts;
    cardGroup.rect({.at = {160, rankingsTop + 100}, .size = {248, 200}, .fill = palette::dBlue});
    cardGroup.text({.text = "Rankings",
                    .at = {45, 458},
                    .font = fonts.fontM(15),
                    .colour = Qt::white,
                    .anchor = engine::leftMiddle});
    cardGroup.image({.image = "shadow3.png", .at = {160, 538}, .size = {290, 150}});

    // The totals first: every "out of" stands clear of the Gender row's total.
    std::array<double, 3> heights{498, 543, 588};
    // Overwritten on each row, so after the loop it holds the left edge of the last row's total;
    // the Gender category therefore has to stay last in the description.
    double genderTotalLeft = 280;
    for (std::size_t index = 0; index < 3; ++index) {
        const CardCategory& category = description_.categories[index];
        cardGroup.text({.text = category.name,
                        .at = {45, heights[index]},
                        .font = fonts.fontM(12),
                        .colour = Qt::white,
                        .anchor = engine::leftMiddle});
        auto& runners = cardGroup.text({.text = "runners",
                                        .at = {280, heights[index]},
                                        .font = fonts.fontM(10),
                                        .colour = Qt::white,
                                        .anchor = rightMiddle});
        // With "runners" 40 wide, the total ends at 280 - 40 - 8 = 232; if the total is 20 wide,
        // its left edge is 212.
        const double totalRight = 280 - runners.width() - 8;
        const auto& total = cardGroup.text(
            {.text = fieldOr(record_.fields, category.totalKey, category.totalDefault, true),
             .at = {totalRight, heights[index]},
             .font = fonts.fontB(12),
             .colour = Qt::white,
             .anchor = rightMiddle});
        genderTotalLeft = totalRight - total.width();
    }
    for (std::size_t index = 0; index < 3; ++index) {
        const CardCategory& category = description_.categories[index];
        // One shared right edge lines the three texts up in a column: 212 - 20 = 192 in the
        // example above. An "out of" 30 wide then puts the right edge of the place at 192 - 30 - 5
        // = 157.
        auto& outOf = cardGroup.text({.text = "out of",
                                      .at = {genderTotalLeft - 20, heights[index]},
                                      .font = fonts.fontM(10),
                                      .colour = Qt::white,
                                      .anchor = rightMiddle});
        cardGroup.text({.text = fieldOr(record_.fields, category.placeKey, "0", true),
                        .at = {outOf.x() - outOf.width() - 5, heights[index]},
                        .font = fonts.fontB(16),
                        .colour = standings_[index].colour.value_or(Qt::white),
                        .anchor = rightMiddle});
    }
}

void PerformanceCard::buildTimes(engine::Group& cardGroup)
{
    const shell::Fonts& fonts = module_.services.fonts;
    const int rows = int(description_.times.size());
    // The rows run on below the box, over the card's own backdrop.
    cardGroup.rect({.at = {160, timesTop + timesHeight / 2},
                    .size = {248, timesHeight},
                    .fill = palette::dBlue});
    cardGroup.text({.text = "Times",
                    .at = {45, 618},
                    .font = fonts.fontM(15),
                    .colour = Qt::white,
                    .anchor = engine::leftMiddle});
    for (const double shadow : description_.timeShadows)
        cardGroup.image({.image = "shadow3.png", .at = {160, shadow}, .size = {290, 150}});
    for (int row = 0; row < rows; ++row) {
        const CardTime& time = description_.times[std::size_t(row)];
        // Rows stand at 658, 703, 748, 793 and so on. The box ends at 608 + 140 = 748, so the
        // third row sits on its lower edge and a fourth lies below it.
        const double y = 658 + timePitch * row;
        cardGroup.text({.text = time.label,
                        .at = {45, y},
                        .font = fonts.fontM(12),
                        .colour = Qt::white,
                        .anchor = engine::leftMiddle});
        cardGroup.text({.text = timeOf(time.key),
                        .at = {270, y},
                        .font = fonts.fontB(14),
                        .colour = Qt::white,
                        .anchor = rightMiddle});
    }
}

// Ends the card whichever way it is left. The reference to the services belongs to the module, not
// to the card, so it stays usable after the card is destroyed.
void PerformanceCard::leave()
{
    shell::Services& services = module_.services;
    module_.resultsBack = true;
    resultsBackButton->setAlpha(0);
    // Making the hub anew may destroy this card: nothing of it is read after.
    const bool slidesHubIn = description_.slidesHubIn;
    // Copied by value, since description_ goes with the card and the name is still needed for the
    // final remove().
    const QString scene = description_.scene;
    services.scenes.go(shell::scene::home);
    if (slidesHubIn)
        if (engine::Group* hub = services.scenes.viewOf(shell::scene::home)) {
            // Starts the hub one screen height down and slides it up to 0. The view is looked up
            // after go(), so it is the one now in place; without a view there is no slide.
            hub->setY(480);
            services.stage.animate(*hub, {.y = 0.0, .time = 800});
        }
    // Last: it destroys this card, if the hub has not.
    services.scenes.remove(scene);
}

} // namespace event_day
