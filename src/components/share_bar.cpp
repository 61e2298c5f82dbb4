/*
 * Shows a switch for each of two networks plus an optional send button, and turns a share into
 * posts to whichever networks are on. Tapping a switch that is off turns it on after a question to
 * the user or a sign-in. A share opens one Round for its posts; their successes come back through
 * `finished`, which shows the success alert once the count is full. Callbacks hang on `lifetime_`,
 * or on `postOwner()` for a photo post that may outlive the bar, so that path checks the bar's
 * token before it uses members.
 */
#include "components/share_bar.h"

#include "components/sign_in_marker.h"
#include "platform/twitter.h"
#include "shell/services.h"
#include "shell/settings.h"

namespace components {
namespace {

const QString publish = QStringLiteral("publish_actions");
constexpr double offAlpha = 0.4;

} // namespace

/// A switch shown as one piece of art, faded while off, or as two, one for each state.
class ShareBar::Toggle {
public:
    Toggle(engine::Group& parent, const ShareToggleLook& look, const engine::Lifetime& owner,
           std::function<void()> tapped)
    {
        // Both buttons get the same place, size and tap handler, so with two pieces of art the
        // visible one takes the tap.
        const auto button = [&](const QString& id, const QString& image) {
            return &parent.button({.id = id,
                                   .at = look.at,
                                   .size = look.size,
                                   .anchor = look.anchor,
                                   .image = image,
                                   .onRelease = owner.guard(tapped)});
        };
        off_ = button(look.id, look.image);
        if (!look.imageOn.isEmpty())
            on_ = button(look.idOn.isEmpty() ? look.id : look.idOn, look.imageOn);
        setOn(false);
    }

    bool isOn() const { return isOn_; }
    void setOn(bool on)
    {
        isOn_ = on;
        if (!on_) {
            off_->setAlpha(on ? 1 : offAlpha);
            return;
        }
        on_->setVisible(on);
        off_->setVisible(!on);
    }

private:
    engine::Button* off_ = nullptr;
    engine::Button* on_ = nullptr;
    bool isOn_ = false;
};

ShareBar::ShareBar(engine::Group& parent, ShareServices services, ShareBarSpec spec, QString photo)
    : services_(services),
      spec_(std::move(spec)),
      photo_(std::move(photo)),
      group_(&parent.group()),
      groupAlive_(group_->lifetime().token())
{
    // The toggles are made in the body because `lifetime_` is declared after them: in the
    // initialiser list they would receive a lifetime not yet constructed.
    facebookToggle =
        std::make_unique<Toggle>(*group_, spec_.facebook, lifetime_, [this] { facebookAuth(); });
    twitterToggle =
        std::make_unique<Toggle>(*group_, spec_.twitter, lifetime_, [this] { twitterAuth(); });
    if (spec_.send) {
        engine::ButtonSpec send = *spec_.send;
        send.onRelease = lifetime_.guard([this] {
            // Read at the tap, so a handler given to `onSend` after construction counts. The local
            // copy keeps the function alive even if running it replaces `onSend_` or destroys the
            // bar.
            if (const auto send = onSend_)
                send();
            else
                postFunction();
        });
        group_->button(send);
    }
}

ShareBar::~ShareBar()
{
    lifetime_.end();
    // The parent may have taken the group down first, and `group_` would then dangle; the token
    // tells.
    if (!groupAlive_.expired())
        group_->remove();
}

bool ShareBar::facebookIsOn() const
{
    return facebookToggle->isOn();
}

bool ShareBar::twitterIsOn() const
{
    return twitterToggle->isOn();
}

void ShareBar::ask(Toggle& toggle, const QString& question)
{
    // Requires `askBeforeOn`; both callers test it first. With buttons {"No", "Yes"} and `yes` =
    // 2, choice 2 turns the toggle on and another choice leaves it off.
    const ToggleQuestions& questions = *spec_.askBeforeOn;
    services_.services.alerts.show(
        {.title = questions.title,
         .message = question,
         .buttons = questions.buttons,
         .onChoice = lifetime_.guard([&toggle, yes = questions.yes](int choice) {
             if (choice == yes)
                 toggle.setOn(true);
         })});
}

void ShareBar::facebookAuth()
{
    if (facebookToggle->isOn()) {
        facebookToggle->setOn(false);
        return;
    }
    // Comes before the readiness test, so a bar that only asks works without a Facebook client
    // that is ready.
    if (spec_.askBeforeOn) {
        ask(*facebookToggle, spec_.askBeforeOn->facebook);
        return;
    }
    if (!services_.services.facebook.isReady())
        return;
    if (spec_.facebookPost.toggleSignIn == FacebookShare::SignIn::TwoSteps)
        signInTwoSteps();
    else
        enforceFacebookLogin(lifetime_, [] {});
}

void ShareBar::enforceFacebookLogin(const engine::Lifetime& owner,
                                    std::function<void()> facebookCommand)
{
    platform::FacebookClient& facebook = services_.services.facebook;
    // Three cases. A token that grants publishing runs the command at once. A token without it
    // leads to a login for that right alone. No token leads to a plain sign-in with no rights
    // listed; the toggle goes on after it, and the next call, usually from the send button, finds
    // the token and asks to publish.
    const std::optional<platform::FacebookToken> token = facebook.token();
    if (token && token->grants(publish)) {
        facebookToggle->setOn(true);
        facebookCommand();
        return;
    }
    // One sign-in at a time: what it brings is used as it is, so a user who grants less is not
    // asked again and again. It may end after the bar has gone, with no toggle left to switch.
    facebook.login(
        token ? QStringList{publish} : QStringList{}, owner,
        [this, bar = lifetime_.token(), facebookCommand](const platform::FacebookSession& session) {
            facebookListener(session, bar, facebookCommand);
        });
}

void ShareBar::facebookListener(const platform::FacebookSession& session,
                                const std::weak_ptr<void>& bar,
                                const std::function<void()>& facebookCommand)
{
    if (!session.isLogin())
        return;
    // Only the toggle needs a living bar. The command runs regardless, since it may be a photo
    // post whose owner outlives the bar.
    if (!bar.expired())
        facebookToggle->setOn(true);
    facebookCommand();
}

void ShareBar::signInTwoSteps()
{
    services_.services.facebook.login(
        {}, lifetime_, [this](const platform::FacebookSession& first) {
            if (!first.isLogin())
                return;
            if (services_.facebookMarker)
                services_.facebookMarker->set();
            // Started only from the first login's success. If the user declines here the marker
            // stays set, but the toggle stays off.
            services_.services.facebook.login({publish}, lifetime_,
                                              [this](const platform::FacebookSession& second) {
                                                  if (second.isLogin())
                                                      facebookToggle->setOn(true);
                                              });
        });
}

bool ShareBar::twitterIsReady()
{
    const shell::Settings& settings = services_.services.settings;
    platform::TwitterClient& twitter = services_.services.twitter;
    // The settings are handed over before each readiness test, so neither a toggle nor a tweet
    // relies on an earlier call having done it.
    twitter.initialise(settings.twitterConsumerKey, settings.twitterConsumerSecret,
                       settings.twitterCallbackAddress);
    return twitter.isReady();
}

void ShareBar::twitterAuth()
{
    // Returns before `twitterMarker` is touched: it may be null where the toggles ask the user,
    // and the code below dereferences it unchecked.
    if (spec_.askBeforeOn) {
        if (twitterToggle->isOn())
            twitterToggle->setOn(false);
        else
            ask(*twitterToggle, spec_.askBeforeOn->twitter);
        return;
    }
    if (!twitterIsReady())
        return;
    if (twitterToggle->isOn()) {
        twitterToggle->setOn(false);
        return;
    }
    if (services_.twitterMarker->isSet()) {
        services_.twitterMarker->set();
        twitterToggle->setOn(true);
        return;
    }
    // The timeline itself is not used: a request that succeeds shows that the user is signed in,
    // which sets the marker and spares the next switch-on the request.
    services_.services.twitter.requestHomeTimeline(lifetime_,
                                                   [this](const platform::TwitterOutcome& outcome) {
                                                       if (!outcome.isDone())
                                                           return;
                                                       services_.twitterMarker->set();
                                                       twitterToggle->setOn(true);
                                                   });
}

void ShareBar::postFunction()
{
    const bool facebook = facebookToggle->isOn();
    const bool twitter = twitterToggle->isOn();
    if (!facebook && !twitter) {
        if (spec_.alerts)
            services_.services.alerts.show(spec_.alerts->nothingChosen);
        return;
    }
    // The total is fixed before the first post starts. Counted post by post, a Facebook answer
    // that came early would make 1 of 1 and show the alert before the tweet was sent. The
    // callbacks share ownership of the round, so it lasts until the last of them is gone.
    const auto round =
        std::make_shared<Round>(Round{.postsRequested = int(facebook) + int(twitter)});
    if (facebook)
        postToFacebook(round);
    if (twitter)
        tweet(round);
}

const engine::Lifetime& ShareBar::postOwner() const
{
    const engine::Lifetime* owner = services_.facebookPostOwner;
    // The separate owner applies to a photo post alone; a feed dialog ends with the bar even when
    // `facebookPostOwner` is given.
    return owner && std::holds_alternative<PhotoPost>(spec_.facebookPost.post) ? *owner : lifetime_;
}

void ShareBar::postToFacebook(const std::shared_ptr<Round>& round)
{
    platform::FacebookClient& facebook = services_.services.facebook;
    // The round still counts this post as requested, so with both networks on it stops at 1 of 2
    // and no success alert appears.
    if (!facebook.isReady())
        return;
    std::function<void()> post = facebookPost(round);
    // By way of `enforceFacebookLogin` a successful sign-in also switches the toggle on; the
    // direct login below leaves the toggle alone and skips the post if the sign-in fails.
    if (!spec_.facebookPost.signInToPost) {
        enforceFacebookLogin(postOwner(), std::move(post));
        return;
    }
    facebook.login({publish}, postOwner(), [post](const platform::FacebookSession& session) {
        if (session.isLogin())
            post();
    });
}

std::function<void()> ShareBar::facebookPost(const std::shared_ptr<Round>& round)
{
    // `this` is used only while the bar lives; the rest is copied for a post that outlives it.
    const auto bar = lifetime_.token();
    const auto posted = [this, bar, round] {
        // `finished` reads `spec_` and shows an alert, so it needs the bar; a post that succeeds
        // after the bar has gone goes uncounted.
        if (!bar.expired())
            finished(round, Network::Facebook);
    };
    platform::FacebookClient& facebook = services_.services.facebook;
    if (const auto* photo = std::get_if<PhotoPost>(&spec_.facebookPost.post)) {
        return [&facebook, &owner = postOwner(), path = photo_, caption = photo->caption, posted] {
            facebook.postPhoto(
                path, caption, owner, [posted](const platform::FacebookReply& reply) {
                    if (reply.isError)
                        qInfo("The Facebook post failed: %s", qPrintable(reply.response));
                    else
                        posted();
                });
        };
    }
    return [this, bar, posted] {
        // Unlike the photo post, this one copies nothing and reads `services_` and `spec_` when it
        // runs, so it must stop here once the bar has gone.
        if (bar.expired())
            return;
        services_.services.facebook.showFeedDialog(
            std::get<platform::FeedPost>(spec_.facebookPost.post), lifetime_,
            [posted](const platform::FeedDialogResult& result) {
                if (result.posted)
                    posted();
            });
    };
}

void ShareBar::tweet(const std::shared_ptr<Round>& round)
{
    if (!twitterIsReady())
        return;
    // A null path stands for a tweet without a photo. Failures are logged, cancelling is not, and
    // neither advances the round.
    services_.services.twitter.tweet(
        spec_.tweet.message, spec_.tweet.withPhoto ? photo_ : QString(), lifetime_,
        [this, round](const platform::TwitterOutcome& outcome) {
            if (outcome.isDone())
                finished(round, Network::Twitter);
            else if (!outcome.isCancelled())
                qInfo("The tweet failed: %s", qPrintable(outcome.failure));
        });
}

void ShareBar::finished(const std::shared_ptr<Round>& round, Network network)
{
    // Counts first, then compares: with two posts the first success makes 1 of 2 and returns, the
    // second makes 2 of 2 and shows the alert. `network` is therefore the one that finished last.
    if (++round->postsDone != round->postsRequested || !spec_.alerts)
        return;
    const ShareAlerts& alerts = *spec_.alerts;
    services_.services.alerts.show(
        {.title = network == Network::Facebook ? alerts.facebookTitle : alerts.twitterTitle,
         .message = alerts.message,
         .buttons = {alerts.button},
         .onChoice = lifetime_.guard([this](int) {
             // A copy, as for `onSend_`: the screen may well destroy the bar from this handler.
             if (const auto done = onDone_)
                 done();
         })});
}

} // namespace components
