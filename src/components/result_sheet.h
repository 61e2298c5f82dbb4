#pragma once

#include "engine/touch.h"
#include "shell/records.h"

#include <QString>

#include <functional>

namespace engine {
class Button;
class Group;
class ScrollView;
} // namespace engine

namespace platform {
class Alerts;
}

namespace shell {
struct Fonts;
}

namespace components {

/// What sets one result page apart from another; the layout is the same.
struct ResultLook {
    /// Under the upper circles.
    QString headline;
    /// Whether the circles carry their captions ("Overall", "Pace" ...).
    bool captions = true;
    /// The art of the upload bar at the foot of the page.
    QString uploadBar;
};

namespace looks {

/// A result found on the leaderboard.
inline const ResultLook resultPage{
    .headline = QStringLiteral("CONGRATULATIONS!"),
    .captions = true,
    .uploadBar = QStringLiteral("sharePhoto2.png"),
};

/// One of the signed-in athlete's own results.
inline const ResultLook profileResult{
    .headline = QStringLiteral("Share Your Results to Win"),
    .captions = false,
    .uploadBar = QStringLiteral("sharePhoto.png"),
};

} // namespace looks

struct ResultSheetSpec {
    ResultLook look;
    /// Over the circles.
    QString eventName;
    /// The band's two lines: the athlete's name and, after "Bib # ", the bib.
    QString name;
    QString bib;
    std::function<void()> onUpload;
    /// Sees every touch on the scroll view's own background.
    engine::TouchListener onTouch;
};

/// One result as the result pages lay it out, made into `parent` in this order: a scroll view
/// from y 105 down with the event's name, the six circles and the headline; the light band above
/// it with the name and the bib; the upload bar at the foot. While the results are not in, every
/// value reads "N/A" and an alert says so. The nodes belong to `parent`.
class ResultSheet {
public:
    ResultSheet(engine::Group& parent, const shell::Fonts& fonts, platform::Alerts& alerts,
                const shell::RaceResult& result, const ResultSheetSpec& spec);

    /// Where the page adds what it shows under the circles, in the content's points.
    engine::ScrollView& scroll() { return *resultsScrollView99; }
    engine::Button& uploadBar() { return *badgeIconsResults2; }

private:
    void drawCircles(const shell::RaceResult& result, const ResultSheetSpec& spec);

    const shell::Fonts& fonts_;
    engine::ScrollView* resultsScrollView99 = nullptr;
    /// The photo-upload bar at the foot of the page.
    engine::Button* badgeIconsResults2 = nullptr;
};

} // namespace components
