#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>

namespace engine {
class Button;
class Group;
} // namespace engine

namespace shell {
struct Services;
}

namespace components {

/// Where a follow toggle lies and how large each of its two buttons is.
struct FollowLook {
    QPointF at;
    QSizeF followSize;
    QSizeF unfollowSize;
    /// The follow button's art, normal and pressed, and the unfollow button's: the same two
    /// swapped. Empty art makes a button that shows nothing.
    QString followArt = QStringLiteral("images/buttons/butn_foll_gry.png");
    QString followArtPressed = QStringLiteral("images/buttons/butn_foll_wht.png");
    QString unfollowArt = QStringLiteral("images/buttons/butn_foll_wht.png");
    QString unfollowArtPressed = QStringLiteral("images/buttons/butn_foll_gry.png");
};

/// The look of a follow toggle without art: two bare 120 x 30 buttons.
inline FollowLook bareFollowLook(QPointF at)
{
    return {at, {120, 30}, {120, 30}, {}, {}, {}, {}};
}

/// A follow toggle: following leaves the empty marker "followEvent1.txt" in the documents folder,
/// one file for every event, which nothing reads; unfollowing only puts the follow button back.
/// Each toggle keeps its own state.
class FollowToggle {
public:
    static constexpr const char* markerFile = "followEvent1.txt";

    FollowToggle(engine::Group& parent, shell::Services& services, const FollowLook& look);

    /// Whether the unfollow button stands in place; false once the parent has gone.
    bool isFollowing() const;
    engine::Button& followButton() { return *followButton_; }
    engine::Button& followButton2() { return *followButton2_; }

private:
    void follow();
    void unfollow();

    shell::Services& services_;
    std::weak_ptr<void> parentAlive_;
    engine::Button* followButton_;  ///< "followButton"
    engine::Button* followButton2_; ///< "unFollowButton"
};

} // namespace components
