#pragma once

#include "engine/button.h"
#include "engine/lifetime.h"
#include "platform/alerts.h"
#include "platform/facebook.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace shell {
struct Services;
}

namespace components {

class SignInMarker;

/// One of the bar's two switches.
struct ShareToggleLook {
    QString id{};
    QString image{};
    QSizeF size{};
    QPointF at{};
    engine::Anchor anchor = engine::centre;
    /// The art and id while on. Without art of its own, the toggle shows `image` faded while off
    /// and opaque while on.
    QString imageOn{};
    QString idOn{};
};

/// The bar's photo, posted to the user's Facebook photos.
struct PhotoPost {
    QString caption{};
};

/// How the bar signs in to Facebook and what it posts there.
struct FacebookShare {
    enum class SignIn {
        /// Asks only for what the token lacks: a sign-in first, the right to publish later.
        AsNeeded,
        /// A plain sign-in and then one that asks to publish, each time the toggle goes on.
        TwoSteps,
    };
    SignIn toggleSignIn = SignIn::AsNeeded;
    /// Signs in asking to publish before every post, whatever the token holds.
    bool signInToPost = false;
    std::variant<PhotoPost, platform::FeedPost> post = PhotoPost{};
};

struct TwitterShare {
    QString message{};
    /// The bar's photo goes with the tweet.
    bool withPhoto = true;
};

/// What a share tells the user.
struct ShareAlerts {
    platform::AlertSpec nothingChosen{.title = "Please Select Either Facebook or Twitter",
                                      .message = "Thanks!",
                                      .buttons = {"OK"}};
    /// The success alert's title, by the network whose post finished last.
    QString facebookTitle = QStringLiteral("Success");
    QString twitterTitle = QStringLiteral("Success");
    QString message = QStringLiteral("Your Post(s) has been successfully submited");
    QString button = QStringLiteral("Done");
};

/// Toggles that ask the user before they go on, in place of signing in: a bar that only
/// pretends to share asks the networks nothing.
struct ToggleQuestions {
    QString title{};
    QString facebook{};
    QString twitter{};
    QStringList buttons{};
    int yes = 0; ///< The 1-based index of the button that turns the toggle on.
};

/// How one screen's share bar looks, what it posts and what it says. The screens that share
/// photos differ in this alone.
struct ShareBarSpec {
    ShareToggleLook facebook{};
    ShareToggleLook twitter{};
    /// The send button's look and place (its handler is the bar's); none when the screen sends
    /// by calling `ShareBar::postFunction` itself.
    std::optional<engine::ButtonSpec> send{};
    FacebookShare facebookPost{};
    TwitterShare tweet{};
    /// None: the posts are silent, and a share with neither network on does nothing.
    std::optional<ShareAlerts> alerts = ShareAlerts{};
    std::optional<ToggleQuestions> askBeforeOn{};
};

/// What the bar uses; all of it outlives the bar.
struct ShareServices {
    shell::Services& services;
    /// The screen's Twitter marker: once set, switching Twitter on asks Twitter nothing. None
    /// only where the toggles ask the user instead.
    SignInMarker* twitterMarker = nullptr;
    /// Set after the first step of a two-step Facebook sign-in, for screens that keep one.
    SignInMarker* facebookMarker = nullptr;
    /// Owns a share's Facebook photo post, and the sign-in it waits on, where that post must go
    /// out even after the bar has gone; none: the bar owns it, like everything else.
    const engine::Lifetime* facebookPostOwner = nullptr;
};

/// A Facebook toggle, a Twitter toggle and a send button, under a photo. Switching a network on
/// signs in to it first; a share posts to the networks that are on, and once every one of its
/// posts has succeeded the success alert says so, titled by the post that finished last. Each
/// share counts only its own posts, from 0. Without its settings a client is not ready: its
/// toggle then does nothing and nothing is posted there. Everything the bar asked for ends with
/// it, but for a photo post given an owner of its own: an answer that comes after the bar has gone
/// changes nothing.
class ShareBar {
public:
    /// Made in `parent`, with both toggles off. `photo`: the path of the file that it posts.
    ShareBar(engine::Group& parent, ShareServices services, ShareBarSpec spec, QString photo);
    ~ShareBar();
    ShareBar(const ShareBar&) = delete;
    ShareBar& operator=(const ShareBar&) = delete;

    /// Posts to the networks that are on: what the send button does.
    void postFunction();
    /// Told when the user closes the success alert.
    void onDone(std::function<void()> done) { onDone_ = std::move(done); }
    /// What the send button does in place of `postFunction`, for a bar that only pretends to post.
    void onSend(std::function<void()> send) { onSend_ = std::move(send); }

    bool facebookIsOn() const;
    bool twitterIsOn() const;
    engine::Group& group() { return *group_; }

private:
    class Toggle;
    enum class Network { Facebook, Twitter };
    /// The posts of one share, counted apart from those of any other.
    struct Round {
        int postsRequested = 0;
        int postsDone = 0;
    };

    void facebookAuth();
    void twitterAuth();
    /// Turns an off toggle on if the user says yes.
    void ask(Toggle& toggle, const QString& question);
    /// Signs in as far as posting needs, unless the token allows it already, then runs the
    /// pending `facebookCommand`.
    void enforceFacebookLogin(const engine::Lifetime& owner, std::function<void()> facebookCommand);
    /// The outcome of a sign-in that `enforceFacebookLogin` started; `bar` tells whether this bar
    /// still lives, since the sign-in may end after it has gone.
    void facebookListener(const platform::FacebookSession& session, const std::weak_ptr<void>& bar,
                          const std::function<void()>& facebookCommand);
    void signInTwoSteps();
    void postToFacebook(const std::shared_ptr<Round>& round);
    /// What sends the share's Facebook post. It may run after the bar has gone, when the post
    /// has an owner of its own.
    std::function<void()> facebookPost(const std::shared_ptr<Round>& round);
    const engine::Lifetime& postOwner() const;
    void tweet(const std::shared_ptr<Round>& round);
    bool twitterIsReady();
    void finished(const std::shared_ptr<Round>& round, Network network);

    ShareServices services_;
    ShareBarSpec spec_;
    QString photo_;
    engine::Group* group_;
    std::weak_ptr<void> groupAlive_;
    std::unique_ptr<Toggle> facebookToggle;
    std::unique_ptr<Toggle> twitterToggle;
    std::function<void()> onDone_;
    std::function<void()> onSend_;
    engine::Lifetime lifetime_;
};

} // namespace components
