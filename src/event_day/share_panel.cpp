/*
 * Opens and closes a panel of share buttons beneath a card, and turns a tap on Post into one or
 * two posts. Opening slides the card group down and makes a fresh set of controls; closing
 * detaches that set at once and removes its buttons after their animation. Taps on a network go
 * through tapNetwork, which reports back to showSelected, and post reads the flags set there. Each
 * successful post counts towards its round in the tally, and the last one brings the alert that
 * leads back to the card. Sign-ins begun by a toggle end with the opening, while posts under way
 * live as long as the panel.
 */
#include "event_day/share_panel.h"

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "event_day/module.h"
#include "event_day/network_toggles.h"
#include "event_day/palette.h"
#include "platform/alerts.h"
#include "shell/fonts.h"
#include "shell/settings.h"

#include <algorithm>

namespace event_day {
namespace {

// Toggles 50 high around y 465 reach from 440 to 490, and the Post button around 515 from 490 to
// 540, which leaves 10 above the panel's base at 550.
constexpr double toggleTop = 440;
constexpr double toggleSide = 50;
constexpr double facebookX = 120;
constexpr double twitterX = 195;
/// The panel's base, beneath the toggles and the Post button, ends there.
constexpr double panelBottom = toggleTop + 110;
/// Where the card's bottom spacer stands in the card group with the panel open, and closed.
constexpr double openSpacerY = 950;
constexpr double closedSpacerY = 850;
const QColor postGreen = engine::rgb(190, 242, 2);

} // namespace

/// What one opening of the panel shows; a later opening has its own.
struct SharePanel::Controls {
    // The buttons belong to the scroll content; these pointers only refer to them, and the two
    // toggles' pointers change whenever a selection is shown.
    engine::Button* facebook = nullptr;
    engine::Button* twitter = nullptr;
    engine::Button* post = nullptr;
    bool facebookOn = false;
    bool twitterOn = false;
    // Ended on closing, so that an answer to a toggle's sign-in cannot reach a later opening.
    engine::Lifetime lifetime;
};

// The card group's y is read here as its resting place, so the panel must be made while the group
// is at rest. Both slides aim at heights reckoned from it, not from the current y, so tapping in
// mid-slide does not make the card drift.
SharePanel::SharePanel(Module& module, const CardDescription& card, engine::ScrollView& scroll,
                       engine::Group& cardGroup, engine::Node& spacer, QString overallTime,
                       std::function<void()> posted)
    : module_(module),
      card_(card),
      scroll_(scroll),
      content_(scroll.content()),
      cardGroup_(cardGroup),
      spacer_(spacer),
      overallTime_(std::move(overallTime)),
      posted_(std::move(posted)),
      cardGroupY_(cardGroup.y()),
      twitterSignedIn_(module.isMarked(Module::twitterMarkerFile))
{}

void SharePanel::toggle()
{
    if (open_)
        close();
    else
        open();
}

void SharePanel::open()
{
    open_ = true;
    engine::Stage& stage = module_.services.stage;
    // A closing slide may still be running when the panel is opened again quickly, and would
    // compete for the same y.
    stage.animator().cancelAll(cardGroup_);
    stage.animate(cardGroup_,
                  {.y = cardGroupY_ + 100, .time = 700, .easing = engine::Easing::InOutExpo});
    // The spacer rides in the card group, so its own step of 100 and the group's slide of 100
    // together lower it by 200 in the content.
    spacer_.setY(openSpacerY);

    // A new set each time, not the old one reused: the buttons of the previous opening may still
    // be waiting for their removal.
    controls_ = std::make_shared<Controls>();
    const auto fadeIn = [&stage](engine::Node& node, qint64 time) {
        node.setAlpha(0);
        stage.animate(node, {.alpha = 1.0, .time = time, .easing = engine::Easing::InOutExpo});
    };
    Controls& controls = *controls_;
    controls.facebook = &content_.button({.id = "fb",
                                          .at = {facebookX, toggleTop + toggleSide / 2},
                                          .size = {toggleSide, toggleSide},
                                          .image = "fb.png",
                                          .dragAxes = engine::DragAxes::Vertical});
    controls.twitter = &content_.button({.id = "twitter",
                                         .at = {twitterX, toggleTop + toggleSide / 2},
                                         .size = {toggleSide, toggleSide},
                                         .image = "twitter.png",
                                         .dragAxes = engine::DragAxes::Vertical});
    controls.post = &content_.button({.id = "doneBtn",
                                      .at = {160, 515},
                                      .size = {220, 50},
                                      .fill = postGreen,
                                      .label = "Post",
                                      .font = module_.services.fonts.fontB(18),
                                      .labelColour = Qt::white,
                                      .dragAxes = engine::DragAxes::Vertical});
    fadeIn(*controls.facebook, 700);
    fadeIn(*controls.twitter, 1000);
    fadeIn(*controls.post, 800);
    // The card group lies above the panel's base; the controls above both.
    controls.facebook->onRelease([this] { tapped(true); });
    controls.twitter->onRelease([this] { tapped(false); });
    controls.post->onRelease([this] { post(); });
    bringIntoSight();
}

void SharePanel::bringIntoSight()
{
    // Below the share button, the panel opens under the screen's foot: without a scroll the
    // tap would seem to do nothing, and a second one would close the panel unseen.
    const double viewTop = scroll_.scenePos().y();
    // At this offset the panel's base meets the foot of the stage; at showsTop the toggles meet
    // the top of the view. With a view at y 0 and a stage 480 high the range is 70 to 440: an
    // offset of 0 scrolls to 70, 200 stays, and 500 goes back to 440.
    const double showsFoot = panelBottom + viewTop - engine::Stage::height;
    const double showsTop = toggleTop;
    const double offset = scroll_.contentOffset().y();
    // std::clamp needs its lower bound not above the upper one, which holds while the view's top
    // is at least 110 above the stage's foot.
    const double wanted = std::clamp(offset, showsFoot, showsTop);
    if (wanted != offset)
        scroll_.scrollTo({0, wanted}, 700);
}

void SharePanel::close()
{
    open_ = false;
    engine::Stage& stage = module_.services.stage;
    spacer_.setY(closedSpacerY);
    // Emptying the member first makes taps, posts and late answers return early while the buttons
    // fade, and the local pointer keeps the set alive for the clean-up.
    const std::shared_ptr<Controls> closing = std::exchange(controls_, nullptr);
    if (closing) {
        closing->lifetime.end();
        stage.animate(*closing->post, {.y = closing->post->y() - 40, .alpha = 0.0, .time = 200});
        for (engine::Button* toggle : {closing->facebook, closing->twitter})
            stage.animate(*toggle, {.xScale = 0.001, .yScale = 0.001, .time = 300});
        // The delay outlasts the animations of 200 and 300, so the buttons are not removed in
        // mid-motion. The handler shares ownership of the set, and being tied to the panel's
        // lifetime it does not run once the panel is gone.
        stage.clock().after(
            500,
            [closing] {
                for (engine::Button* control : {closing->facebook, closing->twitter, closing->post})
                    control->remove();
            },
            lifetime_);
    }
    // Stops an opening slide that has not finished, so that the card returns from wherever it
    // stands.
    stage.animator().cancelAll(cardGroup_);
    stage.animate(cardGroup_, {.y = cardGroupY_, .time = 500, .easing = engine::Easing::OutInExpo});
}

void SharePanel::showSelected(bool facebook, bool selected)
{
    // The panel may have been closed before the answer came, and then there is no toggle to
    // change.
    if (!controls_)
        return;
    Controls& controls = *controls_;
    // A reference to the pointer in the set, so that the assignment below updates the set itself.
    // With a plain copy the set would go on pointing at the removed button, and closing would
    // animate that one.
    engine::Button*& toggle = facebook ? controls.facebook : controls.twitter;
    const QString image = facebook ? (selected ? "fbover2.png" : "fb.png")
                                   : (selected ? "twitterover2.png" : "twitter.png");
    const QString id =
        facebook ? (selected ? "fb_over" : "fb") : (selected ? "twitter_over" : "twitter");
    // A selection is shown by putting a new button in the old one's place, with its own id and
    // image: Facebook selected becomes "fb_over" with "fbover2.png". The old button is removed
    // only after its position has been read, and the new one needs its own release handler.
    engine::Button& replaced = content_.button({.id = id,
                                                .at = toggle->pos(),
                                                .size = {toggleSide, toggleSide},
                                                .image = image,
                                                .dragAxes = engine::DragAxes::Vertical});
    replaced.onRelease([this, facebook] { tapped(facebook); });
    toggle->remove();
    toggle = &replaced;
    (facebook ? controls.facebookOn : controls.twitterOn) = selected;
}

void SharePanel::tapped(bool facebook)
{
    if (!controls_)
        return;
    const bool selected = facebook ? controls_->facebookOn : controls_->twitterOn;
    // An uncounted feed dialog at each sign-in, once a Post has left the dialog pending.
    tapNetwork(
        module_, card_.twitterKeys, twitterSignedIn_, facebook, selected, controls_->lifetime,
        [this](bool network, bool on) { showSelected(network, on); },
        [this] {
            if (feedPending_ && controls_)
                feedDialog([](bool) {});
        });
}

void SharePanel::post()
{
    if (!controls_)
        return;
    const bool facebook = controls_->facebookOn;
    const bool twitter = controls_->twitterOn;
    if (!facebook && !twitter) {
        chooseANetwork(module_.services.alerts);
        return;
    }
    // The round expects one success for each chosen network, so 1 or 2. Its number travels with
    // each answer, which lets the tally tell which Post the answer belongs to.
    const int round = tally_.start(int(facebook) + int(twitter));
    if (facebook) {
        feedPending_ = true;
        // Facebook takes two steps, sign-in and then the dialog. If the user declines either, the
        // round is never completed and no success alert appears, even if the tweet was sent. The
        // panel's lifetime is passed, not that of the controls, so closing the panel does not drop
        // a post under way.
        module_.outside.facebook.signIn({"publish_actions"}, lifetime_,
                                        [this, round](bool signedIn) {
                                            if (signedIn)
                                                feedDialog([this, round](bool posted) {
                                                    if (posted)
                                                        finishedOne(round);
                                                });
                                        });
    }
    if (twitter)
        module_.outside.twitter.tweet(card_.twitterKeys,
                                      card_.tweetBefore + overallTime_ + card_.tweetAfter,
                                      std::nullopt, lifetime_, [this, round](bool sent) {
                                          if (sent)
                                              finishedOne(round);
                                      });
}

void SharePanel::feedDialog(std::function<void(bool posted)> done)
{
    module_.outside.facebook.feedDialog(card_.feedName, "I finished in " + overallTime_ + " !",
                                        card_.link, lifetime_, std::move(done));
}

void SharePanel::finishedOne(int round)
{
    // With both networks chosen, the first success stops here and the second goes on to the alert.
    if (!tally_.finishedOne(round))
        return;
    module_.services.alerts.show({.title = "Success",
                                  .message = "Your Post(s) has been successfully submited",
                                  .buttons = {"Done"},
                                  .onChoice = lifetime_.guard([this](int) {
                                      // Cleared before the callback, because the panel and its
                                      // tally may no longer exist once that has run. The guard
                                      // around this handler covers the other case, a choice made
                                      // after the panel has gone.
                                      tally_.clear();
                                      // A copy: the way back removes the card, and this panel.
                                      if (const auto posted = posted_)
                                          posted();
                                  })});
}

} // namespace event_day
