#pragma once

#include "components/own_photo_detail.h"
#include "components/photo_tiles.h"
#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Group;
class Line;
class Rect;
class Text;
} // namespace engine

namespace components {

class ProfileResults;
class ShareBar;

/// A result row of the profile, as a tap on it hands it on.
struct ProfileRow {
    int number = 0;                    ///< From 1, in reply order.
    QString eventNameText;             ///< The event's name, as the row shows it.
    QString eventBibText;              ///< The result's bib, as received.
    std::optional<qint64> eventIDText; ///< The event's id.
    shell::RaceResult result;
};

/// How one screen's profile differs from another's.
struct ProfilePanelSpec {
    PhotoServices photos;
    /// A tap on a result row: `page` is a group made for the result's page, above everything
    /// else of the panel.
    std::function<void(engine::Group& page, const ProfileRow& row)> openResult{};
    /// Makes the share bar of an own photo shown large.
    ShareBarMaker shareBar{};
    /// A title laid under the backdrop, which hides it; none when empty.
    QString backdropTitle{};
    /// The line above each result row after the first: black, at this alpha.
    double rowDividerAlpha = 0.5;
    /// A tap on the banner under the results; without it the banner does nothing.
    std::function<void()> onBanner{};
};

/// The signed-in athlete's page, a side-menu panel: a blue header with the user's name, a row
/// for each result that the backend links to the account, and the athlete's own photos below the
/// rows. It has no way back of its own: the side menu takes the user elsewhere.
class ProfilePanel {
public:
    static constexpr qint64 requestDelay = 200;

    /// Makes the panel's group in `parent`, above what it holds, and slides it in from x 200.
    ProfilePanel(engine::Group& parent, shell::Services& services, ProfilePanelSpec spec);
    ~ProfilePanel();
    ProfilePanel(const ProfilePanel&) = delete;
    ProfilePanel& operator=(const ProfilePanel&) = delete;

    /// An opening from the side menu: a new header over what the panel showed, and shortly
    /// after, the user's summary is asked for with the token held then.
    void open(const QString& userName);

    engine::Group& profilePanelGroup() { return group_; }
    /// The panel group's x when it was made: where it rests with the side menu closed.
    double originalStoreX() const { return originalStoreX_; }
    /// The newest content (an opening's header band, or a results view).
    engine::Group* profilePhotoGroup() const { return content_; }
    /// The newest content's white page and header band.
    engine::Rect* pageBackground() const { return background_; }
    engine::Rect* headerBand() const { return band_; }
    /// The backdrop, the first thing of the panel but for the title beneath it.
    engine::Rect& bgStore() { return *bgStore_; }
    /// The newest header's title.
    engine::Text* profileNameText() const { return nameText_; }
    /// The newest results view, if any reply brought results.
    ProfileResults* results() const { return results_.empty() ? nullptr : results_.back().get(); }
    OwnPhotoDetail* detail() const { return detail_.get(); }

private:
    struct Content {
        engine::Group& group;
        engine::Line& eventResultsLine99;
    };

    /// What an empty list of results says.
    static inline const QString profileNoData = QStringLiteral("No results!");
    static inline const QString profileNoData2 = QStringLiteral("Find yourself in a race");

    /// The dark backdrop, and the slide in with the closing side menu.
    void storeUI();

    /// A white page with the header band and the divider still a point, above all else.
    Content makeContent();
    void drawHeader(const QString& userName);
    void growDivider(engine::Line& divider);
    void userDetailsShort(const shell::Reply<shell::UserSummary>& reply, engine::Line& divider,
                          const QString& userName);
    /// A release on a result row: its page, in a new group above all else of the panel.
    void profileRowListener(const ProfileRow& row);
    /// A release on an own photo: the photo large, over the whole screen.
    void ownPhotoListener(const QString& tileId);
    void closePhoto();

    shell::Services& services_;
    ProfilePanelSpec spec_;
    engine::Group& group_;
    double originalStoreX_;
    engine::Rect* bgStore_ = nullptr;
    engine::Group* content_ = nullptr;
    engine::Rect* background_ = nullptr;
    engine::Rect* band_ = nullptr;
    engine::Text* nameText_ = nullptr;
    std::vector<std::unique_ptr<ProfileResults>> results_;
    std::unique_ptr<OwnPhotoDetail> detail_;
    engine::Lifetime lifetime_;
};

} // namespace components
