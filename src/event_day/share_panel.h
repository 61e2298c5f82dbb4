#pragma once

#include "engine/lifetime.h"
#include "event_day/card_description.h"
#include "event_day/post_tally.h"

#include <functional>

namespace engine {
class Button;
class Group;
class Node;
class ScrollView;
} // namespace engine

namespace event_day {

class Module;

/// The share panel of a performance card: the card's share button opens it beneath the card,
/// with a toggle for Facebook and one for Twitter and a "Post" button. Selecting a network signs
/// in to it; posting opens Facebook's feed dialog and sends a tweet with the overall time, and
/// once every chosen post has been made the card is told.
class SharePanel {
public:
    /// `cardGroup` slides down to uncover the panel in the content of `scroll`, the card's view;
    /// its `spacer` sets how far the card scrolls.
    SharePanel(Module& module, const CardDescription& card, engine::ScrollView& scroll,
               engine::Group& cardGroup, engine::Node& spacer, QString overallTime,
               std::function<void()> posted);

    void toggle();
    bool isOpen() const { return open_; }

private:
    struct Controls;

    void open();
    void close();
    /// Scrolls the card, if need be, until the whole panel is on the screen.
    void bringIntoSight();
    void tapped(bool facebook);
    void showSelected(bool facebook, bool selected);
    void post();
    void finishedOne(int round);
    /// The feed dialog with the overall time; `done` learns whether it posted.
    void feedDialog(std::function<void(bool posted)> done);

    Module& module_;
    const CardDescription& card_;
    engine::ScrollView& scroll_;
    engine::Group& content_;
    engine::Group& cardGroup_;
    engine::Node& spacer_;
    QString overallTime_;
    std::function<void()> posted_;
    double cardGroupY_;
    bool open_ = false;
    /// Read from the marker with each card: a sign-in made on any screen since counts.
    bool twitterSignedIn_;
    /// After a Post with Facebook, each Facebook sign-in of this visit opens the feed dialog.
    bool feedPending_ = false;
    std::shared_ptr<Controls> controls_;
    PostTally tally_;
    engine::Lifetime lifetime_;
};

} // namespace event_day
