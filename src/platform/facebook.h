#pragma once

#include "engine/lifetime.h"
#include "platform/dialog_slot.h"
#include "platform/facebook_token.h"
#include "platform/form_encoding.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Clock;
class Stage;
} // namespace engine

namespace platform {

class Http;
class Keychain;
class WebEngine;
struct HttpReply;

/// Where the client finds Facebook; each address ends in "/".
struct FacebookAddresses {
    QString appId;
    QString dialogURL;
    QString graphURL;
    QString redirectURL; ///< Where the dialogs send the user back; caught, never loaded.
};

/// How a sign-in ended.
struct FacebookSession {
    enum class Phase { Login, Cancelled, Failed };
    Phase phase = Phase::Failed;
    QString failure{}; ///< What went wrong, for the log.

    bool isLogin() const { return phase == Phase::Login; }
};

/// How a Graph request ended: `response` is the reply's text, or says what failed.
struct FacebookReply {
    bool isError = true;
    QString response{};
};

struct FeedPost {
    QString name;
    QString description;
    QString link;
};

/// How the feed dialog ended: posted only when Facebook says which post it made.
struct FeedDialogResult {
    bool posted = false;
    QString postId{};
};

/// Signing in to Facebook in a web view, and posting there. Each outcome goes to the callback of
/// the call that asked, and only while that call's owner lives. Until the app id and addresses
/// are set the client is not ready: every call then does nothing and says so in the log.
class FacebookClient {
public:
    FacebookClient(FacebookAddresses addresses, Http& http, Keychain& keychain, WebEngine& engine,
                   engine::Stage& stage, engine::Clock& clock);
    ~FacebookClient();
    FacebookClient(const FacebookClient&) = delete;
    FacebookClient& operator=(const FacebookClient&) = delete;

    bool isReady() const;
    /// Takes up the token that the keychain kept from an earlier run.
    void restore(std::function<void()> done = {});
    /// The current token, unless it has expired.
    std::optional<FacebookToken> token() const;

    /// Opens the sign-in dialog, asking for `permissions` when there are any. A dialog that is
    /// still open ends as cancelled.
    void login(const QStringList& permissions, const engine::Lifetime& owner,
               std::function<void(const FacebookSession&)> done);
    /// Posts the photo at `path` to the user's photos; a success only when Facebook names the
    /// post it made.
    void postPhoto(const QString& path, const QString& caption, const engine::Lifetime& owner,
                   std::function<void(const FacebookReply&)> done);
    void showFeedDialog(const FeedPost& post, const engine::Lifetime& owner,
                        std::function<void(const FeedDialogResult&)> done);

    static constexpr const char* keychainEntry = "facebook-token";

private:
    using Report = std::function<void(const FacebookSession&)>;

    void signedIn(const QUrl& returned, const QString& state, Report report);
    void keep(std::optional<FacebookToken> token);
    FacebookReply replyOfPost(const HttpReply& reply);
    QUrl dialogAddress(const QString& path, const FormFields& fields) const;
    bool refuseUnlessReady(const char* call) const;

    FacebookAddresses addresses_;
    Http& http_;
    Keychain& keychain_;
    engine::Clock& clock_;
    std::optional<FacebookToken> token_;
    DialogSlot dialog_;
    engine::Lifetime lifetime_;
};

} // namespace platform
