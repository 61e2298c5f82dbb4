#pragma once

#include "components/result_claim.h"
#include "engine/lifetime.h"
#include "launch/drawn_divider.h"
#include "launch/icon_sequences.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace components {
class PrizeSlotMachine;
class SlideViewer;
} // namespace components

namespace launch {

class AthleteSearchOverlay;
class LaunchModule;

/// A home screen of four full-width tiles: track an athlete, play for a prize, find a race, and
/// the sponsor's shop. When follow markers lie in the documents folder, slides of followed
/// events stand in the first and the third tile's place. The three upper tiles run a timeline
/// once: their icons assemble and glow, their texts fade in, their dividers draw themselves.
/// It builds into the launch screen's content group, between the side menu and the title bar.
class StartHub {
public:
    /// The vertical step between the tiles' rows.
    static constexpr double homeButtonVariable = 100;
    static constexpr double upperRowY = 110;
    static constexpr double lowerRowY = upperRowY + 2 * homeButtonVariable;

    /// The prize and the race tiles open what the launch screen's side menu opens, through
    /// `module`.
    StartHub(shell::Services& services, LaunchModule& module, engine::Group& group);
    ~StartHub();
    StartHub(const StartHub&) = delete;
    StartHub& operator=(const StartHub&) = delete;

    /// The tiles' one handler, told the tile's id (1 to 4).
    void homeTileListener(int id);

    /// The tile with this id; null where a slide viewer stands in its place.
    engine::Button* tile(int id) const;
    /// A tile's title or subtitle; null for a tile that is not built.
    engine::Text* title(int id) const;
    engine::Text* subtitle(int id) const;
    const DrawnDivider* divider(int id) const;
    engine::Text& homeButton4() const { return *homeButton4_; }
    /// The viewers in the first and the third tile's place, when built.
    components::SlideViewer* upperViewer() const { return upperViewer_; }
    components::SlideViewer* lowerViewer() const { return lowerViewer_; }
    const IconSequences& icons() const { return icons_; }
    AthleteSearchOverlay* searchOverlay() const { return overlay_.get(); }
    /// The result of the Track button tapped last.
    std::optional<qint64> thisOtherNum() const { return thisOtherNum_; }
    /// The slot machine's group and the machine, while one is open.
    engine::Group* trainingGroup() const;
    components::PrizeSlotMachine* machine() const;

private:
    /// One of the three upper tiles, with its part of the timeline.
    struct TileRow;
    static const TileRow trackTile;
    static const TileRow prizeTile;
    static const TileRow courseTile;
    static const TileRow* rowOf(int id);

    void buildTile(const TileRow& row);
    void buildTexts(const TileRow& row);
    components::SlideViewer& buildViewer(const QStringList& slides, double rowY);
    engine::Button& makeTile(int id, double top, double height, QColor fill, QColor pressed);
    bool hasMarker(int number) const;

    void openAthleteSearch();
    void cancelSearchListener();
    /// Following a found athlete claims the result; a claim outlives the overlay, and a
    /// "ResultClaimed" reply closes it.
    void trackButtonListener(std::optional<qint64> resultId);
    void openSlide(int slide);

    shell::Services& services_;
    LaunchModule& module_;
    engine::Group& eventListGroup;
    engine::Group* group_;
    engine::Lifetime lifetime_;
    IconSequences icons_;
    std::map<int, engine::Button*> tiles_;
    engine::Text* homeButtonText1 = nullptr;
    engine::Text* homeButtonTrackText2 = nullptr;
    engine::Text* homeButtonText2 = nullptr;
    engine::Text* homeButtonBadgeText2 = nullptr;
    engine::Text* homeButtonText3 = nullptr;
    engine::Text* homeButtonCourseText2 = nullptr;
    std::unique_ptr<DrawnDivider> eventTrackLine;
    std::unique_ptr<DrawnDivider> eventBadgeLine;
    std::unique_ptr<DrawnDivider> eventCourseLine;
    engine::Text* homeButton4_ = nullptr;
    components::SlideViewer* upperViewer_ = nullptr;
    components::SlideViewer* lowerViewer_ = nullptr;
    std::unique_ptr<AthleteSearchOverlay> overlay_;
    std::optional<qint64> thisOtherNum_;
    components::ResultClaim follow_;
};

} // namespace launch
