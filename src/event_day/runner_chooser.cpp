/*
 * Builds a list of runners as one group on the stage's top layer and hands that group to the
 * caller. A row's release, like the back button's, first removes the group and then calls back, so
 * a callback runs with the chooser already gone. Whether a back callback was given decides how
 * opaque the backdrop is, where the heading stands and whether there is a back button. Nothing is
 * kept between two calls: what a control needs is captured in its own handler.
 */
#include "event_day/runner_chooser.h"

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/back_button.h"
#include "event_day/fitted_line.h"
#include "event_day/layout_rules.h"
#include "event_day/palette.h"
#include "shell/fonts.h"
#include "shell/services.h"

namespace event_day {

QString MultipleRunnersChooser::rowLabel(const LegacyBibResult& runner)
{
    // A field for which the record gives no text becomes an empty string, so an incomplete runner
    // still gets a row, with a gap in its label.
    const auto part = [&runner](const char* key) { return runner.text(key).value_or(QString()); };
    return part("firstname") + "  " + part("lastname") + "  " + " Bib #:  " + part("bib");
}

engine::Group& MultipleRunnersChooser::show(shell::Services& services,
                                            const std::vector<LegacyBibResult>& runners,
                                            std::function<void(int position)> chosen,
                                            std::function<void()> back)
{
    const shell::Fonts& fonts = services.fonts;
    const bool ownScreen = bool(back);
    engine::Group& chooser = services.stage.top().group();
    // A screen of its own lies over the hub faded out, and over the side menu beneath that.
    auto& resultsBGBox = chooser.rect({.size = {320, 480},
                                       .anchor = engine::topLeft,
                                       .fill = engine::rgb(36, 47, 58, ownScreen ? 1 : 0.9)});
    resultsBGBox.onTouch([](const engine::Touch&) { return true; });
    // The list runs on past the screen's foot: its last rows scroll up that much further.
    auto& resultsSnapView = chooser.scrollView({.at = {0, 60},
                                                .size = {320, 580},
                                                .scrollSize = {600, 600},
                                                .bottomPadding = belowTheScreen(60, 580)});
    // Beneath the back button's row, when there is one.
    auto& multipleText = chooser.text({.text = "Multiple Runners Found - Choose One",
                                       .at = {160, ownScreen ? 80.0 : 40.0},
                                       .font = {fonts.system, 16, 700},
                                       .colour = Qt::white});
    fitToScreen(multipleText);
    // The position counts from 1 and sets the id, the height and the answer alike: the third row
    // has id "3", stands at y 120 and shows runners[2]. Rows 35 high at steps of 40 leave gaps of
    // 5. An empty list gives the heading without rows.
    for (int position = 1; position <= int(runners.size()); ++position) {
        resultsSnapView.content().button({.id = QString::number(position),
                                          .at = {160, 40.0 * position},
                                          .size = {260, 35},
                                          .anchor = {0.5, 0},
                                          .fill = engine::rgb(255, 255, 255, 0.9),
                                          .fillPressed = engine::rgb(255, 51, 128),
                                          .label = rowLabel(runners[std::size_t(position - 1)]),
                                          .font = fonts.systemFont(13),
                                          .labelColour = palette::dBlue,
                                          .onRelease = [&chooser, chosen, position] {
                                              chooser.remove();
                                              // Without a callback, a choice just closes the
                                              // chooser.
                                              if (chosen)
                                                  chosen(position);
                                          }});
    }
    // The button exists only when `back` can be called, so its handler calls it without the test
    // that `chosen` needs.
    if (ownScreen)
        addBackButton(
            chooser, "chooserBackButton",
            [&chooser, back] {
                chooser.remove();
                back();
            },
            {40, 40}, 1);
    // A caller that keeps this reference must let go of it once a callback has run, as the group
    // has been removed by then.
    return chooser;
}

} // namespace event_day
