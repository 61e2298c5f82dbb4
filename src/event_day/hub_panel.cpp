#include "event_day/hub_panel.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/day_schedule.h"
#include "event_day/find_athlete.h"
#include "event_day/hub.h"
#include "event_day/info_pages.h"
#include "event_day/palette.h"
#include "event_day/results_view.h"
#include "platform/browser.h"
#include "shell/fonts.h"
#include "shell/services.h"
#include "shell/settings.h"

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

    const std::function<void()> actions[] = {
        [this] { hub_.schedule().open(); },
        [this] { hub_.findAthlete().open(); },
        [this] { hub_.infoPages().openSponsorWall(); },
        [this] { hub_.infoPages().openProgramme(); },
        [this] { hub_.services().browser.open(QUrl(hub_.services().settings.eventWebsiteURL)); },
    };
    for (int index = 0; index < 5; ++index) {
        content.button({.id = buttons[index].id,
                        .at = {160, 180.0 + 40 * index},
                        .size = {278, 50},
                        .anchor = {0.5, 0},
                        .image = buttons[index].image,
                        .imagePressed = buttons[index].pressed,
                        .onRelease = actions[index]});
    }
    content.rect({.at = {160, 500}, .size = {248, 38}, .anchor = {0.5, 0}, .alpha = 0});

    // The drop-in: from far above to below the resting place, then up to it.
    engine::Stage& stage = services.stage;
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
    if (touch.moved() && !swipeOpened_ && touch.start.x() - touch.at.x() >= swipe) {
        swipeOpened_ = true;
        engine::ScrollView& scroll = hub_.hubScrollView();
        hub_.services().stage.animate(scroll, {.x = -200.0, .alpha = 0.0, .time = 700});
        hub_.hideHubControls();
        hub_.results().open();
        hub_.results().showBackButton();
    } else if (touch.finished()) {
        swipeOpened_ = false;
    }
    return true;
}

void HubPanel::showAtRest()
{
    engine::ScrollView& scroll = hub_.hubScrollView();
    engine::Stage& stage = hub_.services().stage;
    stage.animator().cancelAll(scroll);
    scroll.setPos(0, restingTop);
    scroll.setAlpha(0);
    stage.animate(scroll, {.alpha = 1.0, .time = 500});
}

} // namespace event_day
