#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

namespace engine {
class Button;
class Group;
} // namespace engine

namespace shell {
struct Services;
}

namespace launch {

/// Where a follow toggle lies and how large each of its two buttons is.
struct FollowLook {
    QPointF at;
    QSizeF followSize;
    QSizeF unfollowSize;
    /// The follow button's art, normal and pressed; the unfollow button shows the white art,
    /// grey while pressed, at 120 x 30.
    QString followArt = QStringLiteral("images/buttons/butn_foll_gry.png");
    QString followArtPressed = QStringLiteral("images/buttons/butn_foll_wht.png");
};

/// The prototype's follow toggle: following leaves the empty marker "followEvent1.txt" in the
/// documents folder, one file for every event, which nothing reads; unfollowing only puts the
/// follow button back. Each toggle keeps its own state.
class FollowToggle {
public:
    static constexpr const char* markerFile = "followEvent1.txt";

    FollowToggle(engine::Group& parent, shell::Services& services, const FollowLook& look);

    bool isFollowing() const;
    engine::Button& followButton() { return *followButton_; }
    engine::Button& followButton2() { return *followButton2_; }

private:
    void follow();
    void unfollow();

    shell::Services& services_;
    engine::Button* followButton_;  ///< "followButton"
    engine::Button* followButton2_; ///< "unFollowButton"
};

} // namespace launch
