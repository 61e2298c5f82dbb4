/*
 * Builds the content of the hub's scroll view in the constructor, sends that view down in a
 * two-step drop-in, and later fades it out and in as pages open and close. Button releases go out
 * to the hub by id, while touches come in through listen(), which turns a leftward swipe into the
 * results view. The last fade and the swipe's slide are held as separate animations, so either can
 * be stopped without disturbing the other or the drop-in.
 */
#include "event_day/hub_panel.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/hub.h"
#include "event_day/info_pages.h"
#include "event_day/palette.h"
#include "event_day/results_view.h"
#include "shell/fonts.h"
#include "shell/services.h"

namespace event_day {
namespace {

const QString venue = QStringLiteral(
    "The Sunmeadow Triathlon weekend comes together at Sunmeadow Lake Park | 2100 Lakeshore "
    "Drive, Sunmeadow, OR 97999");

struct PanelButton {
    const char* id;
    const char* image;
    const char* pressed;
};

constexpr PanelButton buttons[] = {
    {"sponsorButton2", "schedule.png", "schedule_over.png"},
    {"sponsorButton", "sponsorButton.png", "sponsorButton_over.png"},
    {"ppuButton", "ppu.png", "ppu_over.png"},
    {"regButton", "registerButton.png", "registerButton_over.png"},
    {"webButton", "webButton.png", "webButton_over.png"},
};

} // namespace

// The button callbacks keep this, and the drop-in's callback keeps references to the stage and the
// scroll view, so all three must still exist when those run.
HubPanel::HubPanel(Hub& hub) : hub_(hub)
{
    shell::Services& services = hub_.services();
    const shell::Fonts& fonts = services.fonts;
    engine::ScrollView& scroll = hub_.hubScrollView();
    engine::Group& content = scroll.content();
    scroll.setScrollSize({320, 480});

    content.image({.image = "smd_logo.png", .at = {100, 50}, .size = {165, 74}});
    content.text({.text = "Event Location",
                  .at = {20, 110},
                  .font = fonts.fontB(16),
                  .colour = palette::headline,
                  .anchor = engine::leftMiddle});
    content.text({.text = venue,
                  .at = {20, 135},
                  .font = fonts.fontR(12),
                  .colour = Qt::white,
                  .anchor = engine::topLeft,
                  .box = QSizeF(290, 100)});

    // The bound is written out: a sixth entry in the table shows only if it grows too. Positions
    // run from 180 for the first button to 180 + 40 * 4 = 340 for the last.
    for (int index = 0; index < 5; ++index) {
        const QString id = buttons[index].id;
        content.button({.id = buttons[index].id,
                        .at = {160, 180.0 + 40 * index},
                        .size = {278, 50},
                        .anchor = {0.5, 0},
                        .image = buttons[index].image,
                        .imagePressed = buttons[index].pressed,
                        .onRelease = [this, id] { hub_.hubButtonListener(id); }});
    }
    content.rect({.at = {160, 500}, .size = {248, 38}, .anchor = {0.5, 0}, .alpha = 0});

    // The drop-in: from far above to below the resting place, then up to it.
    engine::Stage& stage = services.stage;
    // Down to 265 in 500, then up 100 points to 165 in 300. The second move starts from the first
    // one's completion, as both drive y.
    stage.animate(scroll, {.y = 450.0 - 185,
                           .time = 500,
                           .easing = engine::Easing::InOutSine,
                           .onComplete = [&stage, &scroll] {
                               stage.animate(scroll, {.y = restingTop,
                                                      .time = 300,
                                                      .easing = engine::Easing::InOutSine});
                           }});
}

bool HubPanel::listen(const engine::Touch& touch)
{
    // A touch that starts at x 250 opens the view once it reaches 180. Moves keep coming after
    // that, and the flag stops them from loading the results again before the touch finishes.
    if (touch.moved() && !resultsSwipeOpened && touch.start.x() - touch.at.x() >= swipe) {
        // No back button, and the circle menu and the menu button stay as they are: the way
        // back is through the circle menu.
        resultsSwipeOpened = true;
        slide_ = hub_.services().stage.animate(hub_.hubScrollView(), {.x = -200.0, .time = 700});
        fade(0, 700);
        hub_.results().resultsLoad();
    } else if (touch.finished()) {
        resultsSwipeOpened = false;
    }
    return true;
}

void HubPanel::showAtRest()
{
    engine::ScrollView& scroll = hub_.hubScrollView();
    engine::Stage& stage = hub_.services().stage;
    // A drop-in still running would overwrite the position set next, so it is stopped first.
    stage.animator().cancelAll(scroll);
    scroll.setPos(0, restingTop);
    scroll.setAlpha(0);
    fade(1, 500);
}

void HubPanel::fade(double alpha, qint64 time)
{
    // Going, the panel lets touches pass at once: the page that opens may cover it only later,
    // or never, and a press meanwhile would open a second page over the first.
    hub_.hubScrollView().setEnabled(alpha > 0);
    fade_.cancel();
    fade_ = hub_.services().stage.animate(hub_.hubScrollView(), {.alpha = alpha, .time = time});
}

void HubPanel::fadeBack(qint64 time)
{
    // Stopped before x is reset, or the slide would carry the panel left again. Only x is put
    // back; y is left to whoever is moving it.
    slide_.cancel();
    hub_.hubScrollView().setX(0);
    fade(1, time);
}

} // namespace event_day
