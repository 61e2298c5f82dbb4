/*
 * Builds the ShareBarSpec for each screen that has a share bar. Two private helpers hold what
 * several specs have in common, the layout under a large photo and the questions of a bar that
 * only pretends; the public functions start from these and change ids, tweet or alerts. What they
 * leave alone keeps the defaults of ShareBarSpec, such as a Facebook photo post with an empty
 * caption.
 */
#include "components/share_bars.h"

#include "engine/style.h"
#include "shell/fonts.h"
#include "shell/settings.h"

namespace components::shareBars {

engine::ButtonSpec sendButton(const shell::Fonts& fonts, const QString& label, QPointF at)
{
    return {.id = "sharePhoto",
            .at = at,
            .size = {100, 30},
            .fill = engine::rgb(4, 26, 48),
            .fillPressed = engine::rgb(255, 25, 178, 0.4),
            .label = label,
            .font = fonts.fontR(13),
            .labelColour = Qt::white,
            .labelPressed = engine::rgb(0, 0, 0, 0.5)};
}

namespace {

/// The two toggles beside each other under a large photo, and the send button below them.
ShareBarSpec underAPhoto(const shell::Fonts& fonts, const QString& sendLabel)
{
    // The toggles sit 40 points either side of x = 160, where `sendButton` puts its button by
    // default, 40 points lower at y = 440. Neither has art for the on state, so they fade while
    // off.
    return {
        .facebook = {.id = "fbButton",
                     .image = "images/facebook/f_char.png",
                     .size = {12.51, 19.98},
                     .at = {120, 400}},
        .twitter = {.id = "twitterButton",
                    .image = "images/twitter/twit_char.png",
                    .size = {22.68, 18.45},
                    .at = {200, 400}},
        .send = sendButton(fonts, sendLabel),
    };
}

/// Toggles that ask before they go on, where the bar only pretends to post.
ToggleQuestions pretending()
{
    // `yes` counts from 1, so 2 is "Yes"; reordering the buttons means changing it too.
    return {.title = "Share With The World!",
            .facebook = "Post To Facebook?",
            .twitter = "Post To Twitter?",
            .buttons = {"No", "Yes"},
            .yes = 2};
}

} // namespace

ShareBarSpec racePhoto(const shell::Fonts& fonts, const shell::Settings& settings,
                       const QString& sendLabel)
{
    ShareBarSpec spec = underAPhoto(fonts, sendLabel);
    // `withPhoto` is not named and so stays true: the photo goes with the tweet.
    spec.tweet = {.message = settings.shareTweetHandle + " Check Out My Time! - " +
                             settings.shareTweetSite};
    // Replaces the title used when the tweet finishes last; the other texts keep their defaults.
    spec.alerts = ShareAlerts{.twitterTitle = "Success1"};
    return spec;
}

ShareBarSpec launchProfilePhoto(const shell::Fonts& fonts, const shell::Settings& settings)
{
    ShareBarSpec spec = underAPhoto(fonts, QStringLiteral("Post"));
    spec.tweet = {.message = settings.sponsorSocialHandle + " Check Out The " +
                             settings.sponsorShopName + " Race Series! - " +
                             settings.seriesSiteName};
    return spec;
}

ShareBarSpec launchProfilePhotoIcon(const shell::Fonts& fonts)
{
    ShareBarSpec spec = underAPhoto(fonts, QStringLiteral("Post"));
    spec.facebook.id = "shareFB";
    spec.twitter.id = "shareTW";
    // No alerts at all, neither for success nor for an empty choice. The screen has to call
    // `onSend`, since without a handler the button falls back to `postFunction`, which posts for
    // real to the networks that are on.
    spec.alerts = std::nullopt;
    spec.askBeforeOn = pretending();
    return spec;
}

ShareBarSpec DemoShareBar()
{
    // Stands apart from `underAPhoto`: the three controls share one row at y = 360, and the send
    // button is art with no label, so no fonts are needed.
    return {
        .facebook = {.id = "shareFB",
                     .image = "images/facebook/f_sf.png",
                     .size = {20.85, 33.3},
                     .at = {40, 360}},
        .twitter = {.id = "shareTW",
                    .image = "images/twitter/twit_sf.png",
                    .size = {37.8, 30.75},
                    .at = {100, 360}},
        .send = engine::ButtonSpec{.id = "sharePhoto",
                                   .at = {250, 360},
                                   .size = {88.625, 43.75},
                                   .image = "images/buttons/butn_share_gry.png",
                                   .imagePressed = "images/buttons/butn_share_wht.png"},
        .alerts = std::nullopt,
        .askBeforeOn = pretending(),
    };
}

} // namespace components::shareBars
