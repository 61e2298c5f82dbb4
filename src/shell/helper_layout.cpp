/*
 * Builds pieces of the older screens inside a group that the caller supplies: the top bar with its
 * home and back icons, the alert and link rows, and images fitted to the screen width. The
 * builders keep no state between calls; positions come from the layout passed in or from fixed
 * numbers. Only the top bar reacts to touches, through a listener that finds the touched icon by
 * its id.
 */
#include "shell/helper_layout.h"

#include "engine/art.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"

#include <QDebug>
#include <QFontDatabase>
#include <QImageReader>
#include <QSvgRenderer>

namespace shell::helper {
namespace {

const QColor grey = engine::rgb(110, 110, 110);

/// Black text over a lighter copy one point down: the older bar's embossed look.
void embossed(engine::Group& group, const engine::TextSpec& spec)
{
    // The lighter copy is added first so that the main text is drawn over it.
    engine::TextSpec light = spec;
    light.at += QPointF(0, 1);
    light.colour = engine::rgb(255, 255, 255, 0.6);
    group.text(light);
    group.text(spec);
}

} // namespace

engine::Group& CreateGUI(engine::Group& parent, const QString& title, bool showRace,
                         const RaceInfo& globalRaceInfo, const QString& previousScreen,
                         const OlderScenes& scenes)
{
    engine::Group& bar = parent.group();
    auto& backdrop = bar.image({.image = "assets/graphics/toptabbartest.png",
                                .at = {0, 0},
                                .size = {640, 240},
                                .anchor = engine::topLeft});
    backdrop.setId("topbar");
    if (showRace) {
        bar.text({.text = globalRaceInfo.date.toVariant().toString(),
                  .at = {20, 175 + y_DateTextOffset},
                  .font = {"Helvetica", 30},
                  .colour = Qt::white,
                  .anchor = engine::topLeft,
                  .box = QSizeF(engine::Stage::width, 36)});
        bar.text({.text = globalRaceInfo.name.toVariant().toString(),
                  .at = {200, 173 + y_DateTextOffset},
                  .font = {"Helvetica", 30, 700},
                  .anchor = engine::topLeft,
                  .box = QSizeF(engine::Stage::width, 36)});
    }
    bar.image({.image = "graphics/icon_back_01.png",
               .at = {620, 46},
               .size = {70, 70},
               .anchor = {1, 0.5}})
        .setId("back");
    bar.image({.image = "graphics/icon_home.png",
               .at = {20, 46},
               .size = {70, 70},
               .anchor = {0, 0.5}})
        .setId("home");
    embossed(bar, {.text = "Marvo", .at = {320, 50}, .font = {"Helvetica", 30, 700}});
    embossed(bar, {.text = title,
                   .at = {20, 90 + y_TitleOffset},
                   .font = {"BebasNeue", 40},
                   .anchor = engine::topLeft});

    // The scene name and `scenes` are copied, as the listener runs after this function has
    // returned; the bar is held by reference and must exist as long as the listener does.
    auto listener = [&bar, previousScreen, scenes](const engine::Touch& touch) {
        // Earlier phases of a touch are claimed but do nothing; the scene changes only when the
        // touch ends.
        if (!touch.ended())
            return true;
        for (engine::Node* node : bar.nodes()) {
            // The touch is in scene coordinates, so it is mapped into each node's own before the
            // hit test. The backdrop may be hit as well, but its id "topbar" matches neither
            // branch.
            if (!node->contains(node->mapFromScene(touch.at)))
                continue;
            // Home does nothing on the home scene itself. Back asks at the time of the touch
            // whether there is a previous scene, but goes to the name given when the bar was
            // built.
            if (node->id() == "home" && scenes.currentName() != "scr_Home")
                scenes.go("scenes.scr_Home", 250);
            else if (node->id() == "back" && scenes.hasPrevious())
                scenes.go(previousScreen, 250);
        }
        return true;
    };
    bar.onTouch(listener);
    // The backdrop gets the same listener as the bar, so a touch on either is handled alike.
    backdrop.onTouch(listener);
    return bar;
}

void CreateAlertItem(engine::Group& group, double y, const OlderLayout& layout,
                     const RaceLists& lists)
{
    // The row takes 95.625% of the screen: at a width of 640 it is 612 wide, and with the centre
    // at 320 its left edge is at 14.
    const double width = layout.screenW * (1 - 0.04375);
    const double left = layout.centerX - width / 2;
    group.rect({.at = {layout.centerX, y},
                .size = {width, layout.buttonHeight},
                .stroke = grey,
                .strokeWidth = 2});
    // Centred 4 points in and 8 wide, the stripe starts at the row's left edge; it is 4 points
    // shorter than the row.
    group.rect({.at = {left + 4, y},
                .size = {8, layout.buttonHeight - 4},
                .fill = engine::rgb(240, 161, 31)});
    group.image({.image = "assets/flag.png", .at = {left + 30, y}, .size = {24, 24}});
    group.text({.text = "ALERT",
                .at = {left + 50, y},
                .font = {layout.fontLightStanadard, 12},
                .colour = grey,
                .anchor = engine::leftMiddle});
    // The group's id selects the race field, so it must be set before this function is called.
    group.text({.text = GetRaceField(group.id(), lists).toVariant().toString(),
                .at = {left + 100, y},
                .font = {layout.fontLightStanadard, 12},
                .anchor = engine::leftMiddle});
}

void CreateURLItem(engine::Group& group, const QString& label, double y, const OlderLayout& layout)
{
    const double width = layout.screenW * (1 - 0.04375);
    // The stroke scales with the screen: at a width of 640 it is 2 points, the same as the alert
    // row's.
    group.rect({.at = {layout.centerX, y},
                .size = {width, layout.buttonHeight},
                .stroke = grey,
                .strokeWidth = layout.screenW * 0.003125});
    group.text({.text = label.toUpper(),
                .at = {layout.centerX, y + layout.screenHeight * 0.01},
                .font = {layout.fontLightStanadardBold, 24, 700},
                .colour = engine::rgb(57, 147, 208)});
    group.image({.image = "assets/arrowR.png",
                 .at = {layout.screenRight - layout.screenW * 0.0875, y},
                 .size = {24, 24}});
}

engine::Image& ScaleExtents(engine::Image& image, double screenW)
{
    // Only shrinks: an image 1280 wide on a 640 screen is scaled by 0.5 on both axes, which keeps
    // its proportions, while a narrower one is left alone.
    if (image.width() > screenW) {
        const double scale = screenW / image.width();
        image.setScale(scale, scale);
    }
    return image;
}

engine::Image& LoadCenteredImage(const QString& path, engine::Group& group, const engine::Art& art,
                                 double screenW)
{
    // The art's own size, or a file's.
    QSizeF size = QImageReader(path).size();
    // When the art holds this path, the default size of its SVG source replaces whatever the file
    // reader found.
    if (art.has(path))
        size = QSvgRenderer(art.sourceOf(path)).defaultSize();
    return ScaleExtents(group.image({.image = path, .size = size}), screenW);
}

QStringList GetFonts(const QString& text)
{
    const QStringList families = QFontDatabase::families();
    qInfo().noquote() << families.size() << "fonts";
    QStringList matching;
    // Matches any part of the name in any case, so "aven" finds "Avenir Next"; an empty text
    // matches every family.
    for (const QString& family : families)
        if (family.contains(text, Qt::CaseInsensitive))
            matching << family;
    for (const QString& family : matching)
        qInfo().noquote() << family;
    return matching;
}

} // namespace shell::helper
