#pragma once

#include "engine/lifetime.h"
#include "platform/dialog_slot.h"
#include "platform/http.h"
#include "platform/oauth1.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Clock;
class Stage;
} // namespace engine

namespace platform {

class Keychain;
class WebEngine;

/// How a call to Twitter ended.
struct TwitterOutcome {
    enum class Kind { Done, Cancelled, Failed };
    Kind kind = Kind::Failed;
    QString failure{}; ///< What went wrong, for the log.

    bool isDone() const { return kind == Kind::Done; }
    bool isCancelled() const { return kind == Kind::Cancelled; }
};

/// Twitter through three-legged OAuth 1.0a: the user authorises the app in a web view, once; the
/// token is kept in the keychain. A call that needs the token and has none authorises first.
/// Each outcome goes to the callback of the call that asked, and only while its owner lives.
/// Until it is initialised with a consumer key, a secret and a callback address it is not ready:
/// every call then does nothing and says so in the log.
class TwitterClient {
public:
    /// `apiURL` ends in "/".
    TwitterClient(QString apiURL, Http& http, Keychain& keychain, WebEngine& engine,
                  engine::Stage& stage, engine::Clock& clock);
    ~TwitterClient();
    TwitterClient(const TwitterClient&) = delete;
    TwitterClient& operator=(const TwitterClient&) = delete;

    void initialise(const QString& consumerKey, const QString& consumerSecret,
                    const QString& callbackAddress);
    bool isReady() const;
    /// Takes up the token that the keychain kept from an earlier run.
    void restore(std::function<void()> done = {});
    bool isAuthorised() const { return access_.has_value(); }

    using Done = std::function<void(const TwitterOutcome&)>;

    /// Reads the user's home timeline: the step that authorises the app when it has no token.
    void requestHomeTimeline(const engine::Lifetime& owner, Done done);
    /// Tweets `message`, with the image at `imagePath` unless that is empty.
    void tweet(const QString& message, const QString& imagePath, const engine::Lifetime& owner,
               Done done);

    static constexpr const char* keychainEntry = "twitter-token";

private:
    struct Access {
        QString token;
        QString secret;
        QString userId;
    };

    /// Runs `next` once there is a token, or tells `done` why there is none.
    void withAccess(Done done, std::function<void()> next);
    void authorise(Done done);
    void authorised(const QUrl& returned, const oauth1::Credentials& requestToken, Done done);
    void tweetWith(const QString& message, const QString& mediaId, Done done);

    /// Sends a request signed with `credentials`; its body, if any, is not signed.
    void send(const oauth1::Request& request, const oauth1::Credentials& credentials,
              Headers headers, QByteArray body, std::function<void(const HttpReply&)> next);
    /// With the access token.
    oauth1::Credentials credentials() const;
    QUrl address(const QString& path) const;
    /// A failed request made with the access token. A token that Twitter no longer takes is
    /// forgotten, so that the next call authorises again.
    TwitterOutcome failureOf(const HttpReply& reply, const QString& what);
    void keep(std::optional<Access> access);
    bool refuseUnlessReady(const char* call) const;

    QString apiURL_;
    Http& http_;
    Keychain& keychain_;
    engine::Clock& clock_;
    QString consumerKey_;
    QString consumerSecret_;
    QString callbackAddress_;
    std::optional<Access> access_;
    DialogSlot dialog_;
    engine::Lifetime lifetime_;
};

} // namespace platform
