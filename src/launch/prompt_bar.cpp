/*
 * Plays out a photo post without sending one. A toggle goes on only after a "Yes" in an alert but
 * off at a plain tap, and post() reads neither of them. post() puts a text on the stage's top
 * layer and turns the activity indicator on, two chained timers change and end the showing, and
 * posted() cleans up and tells the owner. myText_ is non-null just while that runs, and lifetime_
 * ties the taps, alert answers and timers to the bar's life.
 */
#include "launch/prompt_bar.h"

#include "engine/button.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/activity.h"
#include "platform/alerts.h"
#include "shell/fonts.h"

namespace launch {
namespace {

constexpr double offAlpha = 0.4;
constexpr qint64 uploading = 1500;
constexpr qint64 uploaded = 500;

} // namespace

PromptBar::PromptBar(engine::Group& parent, shell::Services& services, Spec spec)
    : services_(services), activity_(services.activity), spec_(std::move(spec))
{
    if (spec_.toggles) {
        const auto toggle = [&](const QString& id, const QString& image, QSizeF size, QPointF at,
                                bool& on, const QString& question) {
            engine::Button& made =
                parent.button({.id = id, .at = at, .size = size, .image = image});
            made.setAlpha(offAlpha);
            made.onRelease(lifetime_.guard(
                [this, &made, &on, question] { promptHandler(made, on, question); }));
        };
        toggle("shareFB", "images/facebook/f_char.png", {12.51, 19.98}, {120, 400}, facebookOn_,
               "Post To Facebook?");
        toggle("shareTW", "images/twitter/twit_char.png", {22.68, 18.45}, {200, 400}, twitterOn_,
               "Post To Twitter?");
    }
    parent.button({.id = "sharePhoto",
                   .at = spec_.postAt,
                   .size = {100, 30},
                   .fill = engine::rgb(4, 26, 48),
                   .label = "Post",
                   .font = services_.fonts.fontR(13),
                   .labelColour = Qt::white,
                   .onRelease = lifetime_.guard([this] { post(); })});
}

PromptBar::~PromptBar()
{
    lifetime_.end();
    // A post cut short leaves neither its text nor a turning indicator behind.
    if (myText_) {
        // The text lies on the stage's top layer, not in the bar's parent, so removing the parent
        // would not take it along.
        myText_->remove();
        activity_.setOn(false);
    }
}

void PromptBar::promptHandler(engine::Button& toggle, bool& on, const QString& question)
{
    if (on) {
        on = false;
        toggle.setAlpha(offAlpha);
        return;
    }
    services_.alerts.show({.title = "Share With The World!",
                           .message = question,
                           .buttons = {"No", "Yes"},
                           .onChoice = lifetime_.guard([&toggle, &on](int choice) {
                               // Choices count from 1: "No" is 1 and "Yes" is 2, and any other
                               // answer leaves the toggle off.
                               if (choice != 2)
                                   return;
                               on = true;
                               toggle.setAlpha(1);
                           })});
}

void PromptBar::post()
{
    // One showing at a time: a second tap would only lay the same text over the first.
    if (myText_)
        return;
    activity_.setOn(true);
    myText_ = &services_.stage.top().text({.text = "Uploading...",
                                           .at = {160, 100},
                                           .font = services_.fonts.fontR(48),
                                           .colour = Qt::white});
    // The text changes after 1500 ms and goes 500 ms later, so posted() runs 2000 ms after the
    // tap.
    services_.clock.after(
        uploading,
        [this] {
            myText_->setText("Uploaded!");
            services_.clock.after(
                uploaded, [this] { posted(); }, lifetime_);
        },
        lifetime_);
}

void PromptBar::posted()
{
    activity_.setOn(false);
    myText_->remove();
    // Cleared before the callback, as the destructor it may run would otherwise remove the text a
    // second time.
    myText_ = nullptr;
    // Called through a copy: the owner may destroy the bar, and spec_ with it, during the call.
    if (const auto onPosted = spec_.onPosted)
        onPosted();
}

} // namespace launch
