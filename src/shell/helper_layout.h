#pragma once

#include "shell/helper_races.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace engine {
class Art;
class Group;
class Image;
} // namespace engine

namespace shell::helper {

/// Vertical offsets of the older top bar's title and of its race line.
inline constexpr double y_TitleOffset = 13;
inline constexpr double y_DateTextOffset = -3;

/// The geometry and faces of the older screens' rows.
struct OlderLayout {
    double screenW = 320;
    double centerX = 160;
    double screenRight = 320;
    double screenHeight = 480;
    double buttonHeight = 60;
    QString fontLightStanadard;
    QString fontLightStanadardBold;
};

/// The older scene library that the top bar's icons go through.
struct OlderScenes {
    std::function<QString()> currentName;
    std::function<bool()> hasPrevious;
    std::function<void(const QString& scene, qint64 fadeMs)> go;
};

/// The older top bar, laid out for a content area 640 points wide: the bar, the race's date and
/// name when `showRace` (each in a box as wide as the app's content), the back and home icons
/// and the embossed titles. Its icons go home
/// ("scr_Home") and back to `previousScreen`; any touch on it stops there.
engine::Group& CreateGUI(engine::Group& parent, const QString& title, bool showRace,
                         const RaceInfo& globalRaceInfo, const QString& previousScreen,
                         const OlderScenes& scenes);

/// An alert row centred on `y`: a bordered box, an orange bar, a flag, "ALERT" and the chosen
/// race's field named by the group's id.
void CreateAlertItem(engine::Group& group, double y, const OlderLayout& layout,
                     const RaceLists& lists);
/// A link row centred on `y`: `label` in capitals and an arrow.
void CreateURLItem(engine::Group& group, const QString& label, double y, const OlderLayout& layout);

/// Shrinks an image wider than the screen to its width, keeping its proportions.
engine::Image& ScaleExtents(engine::Image& image, double screenW);
/// An image at its own size, shrunk to the screen's width if wider.
engine::Image& LoadCenteredImage(const QString& path, engine::Group& group, const engine::Art& art,
                                 double screenW);

/// Logs how many faces are installed and the names that contain `text`, in any case; returns
/// those names.
QStringList GetFonts(const QString& text);

} // namespace shell::helper
