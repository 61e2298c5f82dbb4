/*
 * Signs a user in through a web dialog, keeps the resulting access token in memory and in the
 * keychain, and uses it to post photos; a feed dialog posts without that token. A sign-in runs
 * from the dialog's return address through a check of its fields to a request for the granted
 * permissions, and only then is the token kept. Both dialogs share one slot, so opening either
 * replaces the one that is open. Web requests run under the client's own lifetime and callbacks
 * under their caller's, so the client's token stays up to date even when the caller has gone.
 */
#include "platform/facebook.h"

#include "engine/clock.h"
#include "platform/http.h"
#include "platform/keychain.h"
#include "platform/multipart_form.h"
#include "platform/photo_file.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimer>

namespace platform {
namespace {

/// Facebook's error code for an access token that is invalid, expired or revoked.
constexpr int invalidTokenCode = 190;

// Four 32-bit words from the system's generator make 16 bytes, written as 32 hex digits; they need
// no escaping in an address and cannot be foretold.
QString randomState()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

/// The fields of a dialog's return, from its fragment and its query; the fragment's come first.
FormFields fieldsOf(const QUrl& returned)
{
    // Both parts are taken still encoded, so that a "%26" inside a value reaches the decoder as it
    // is and does not split the field. As `fieldOf` takes the first match, a name that stands in
    // both parts gets the fragment's value.
    FormFields fields = formDecode(returned.fragment(QUrl::FullyEncoded).toLatin1());
    const FormFields query = formDecode(returned.query(QUrl::FullyEncoded).toLatin1());
    fields.insert(fields.end(), query.begin(), query.end());
    return fields;
}

/// Tells `report` on a later turn of the event loop, so that no call reports from inside itself.
template <typename Report, typename Outcome>
void later(const engine::Lifetime& lifetime, Report report, Outcome outcome)
{
    // `report` is already bound to the caller's owner; `lifetime` adds the client's, so nothing is
    // told once either has ended.
    QTimer::singleShot(
        0, lifetime.guard([report = std::move(report), outcome]() mutable { report(outcome); }));
}

// An empty string, a bare host name or an address with another scheme is refused here, before any
// request or dialog is built on it.
bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

} // namespace

FacebookClient::FacebookClient(FacebookAddresses addresses, Http& http, Keychain& keychain,
                               WebEngine& engine, engine::Stage& stage, engine::Clock& clock)
    : addresses_(std::move(addresses)),
      http_(http),
      keychain_(keychain),
      clock_(clock),
      dialog_(engine, stage)
{}

FacebookClient::~FacebookClient() = default;

bool FacebookClient::isReady() const
{
    return !addresses_.appId.isEmpty() && isWebAddress(addresses_.dialogURL) &&
           isWebAddress(addresses_.graphURL) && isWebAddress(addresses_.redirectURL);
}

// Returns true when the call must stop. The caller's callback is then not told at all, so a caller
// that waits for an outcome has to ask `isReady` first.
bool FacebookClient::refuseUnlessReady(const char* call) const
{
    if (isReady())
        return false;
    qWarning() << "Facebook: not ready (no app id or addresses); nothing done for" << call;
    return true;
}

void FacebookClient::restore(std::function<void()> done)
{
    keychain_.read(keychainEntry, lifetime_.guard([this, done](const Keychain::Read& read) {
        if (!read.ok)
            qWarning() << "Facebook: cannot read the kept token:" << read.failure;
        // A sign-in that finished meanwhile is newer than what was kept.
        if (read.value && !token_) {
            // A kept token that has expired is taken up too; `token` is what withholds it.
            token_ = FacebookToken::fromText(*read.value);
            if (!token_)
                qWarning() << "Facebook: the kept token is unreadable";
        }
        // Told whether or not a token was found, so a start-up step can wait for it.
        if (done)
            done();
    }));
}

// An expired token is only hidden, not removed: `token_` and the keychain hold it until the next
// `keep`.
std::optional<FacebookToken> FacebookClient::token() const
{
    if (token_ && token_->hasExpiredAt(clock_.dateTime()))
        return std::nullopt;
    return token_;
}

// Sets the token, or forgets it when given none. Memory changes at once and the keychain follows,
// so `token` is right straight away even if the keychain fails. `stored` captures nothing and may
// therefore run after the client has gone.
void FacebookClient::keep(std::optional<FacebookToken> token)
{
    token_ = std::move(token);
    const auto stored = [](bool ok) {
        if (!ok)
            qWarning() << "Facebook: the keychain did not take the token; it lasts this run only";
    };
    if (token_)
        keychain_.write(keychainEntry, token_->toText(), stored);
    else
        keychain_.remove(keychainEntry, stored);
}

// `path` has no leading slash, as the dialog address ends in one. The fields are already
// percent-encoded, so the whole is read as an encoded address and their escapes are left as they
// are.
QUrl FacebookClient::dialogAddress(const QString& path, const FormFields& fields) const
{
    return QUrl::fromEncoded((addresses_.dialogURL + path).toUtf8() + '?' + formEncode(fields));
}

void FacebookClient::login(const QStringList& permissions, const engine::Lifetime& owner,
                           std::function<void(const FacebookSession&)> done)
{
    if (refuseUnlessReady("login"))
        return;
    // A fresh value for each sign-in; the callback below holds it for comparison, so a return
    // meant for an earlier dialog does not match.
    const QString state = randomState();
    FormFields fields{{"client_id", addresses_.appId},
                      {"redirect_uri", addresses_.redirectURL},
                      {"state", state},
                      {"response_type", "token"}};
    if (!permissions.isEmpty())
        fields.emplace_back("scope", permissions.join(','));

    Report report = owner.guard(std::move(done));
    const QUrl page = dialogAddress("dialog/oauth", fields);
    dialog_.open(
        page, QUrl(addresses_.redirectURL), [this, state, report](const DialogSlot::End& end) {
            using Phase = FacebookSession::Phase;
            // Asked first, because a replaced dialog has no returned address either and would
            // otherwise be reported as a page that did not load.
            if (end.replaced)
                report({Phase::Cancelled, "Another dialog took the place of the sign-in."});
            else if (!end.returned)
                report({Phase::Failed, "The sign-in page did not load."});
            else
                signedIn(*end.returned, state, report);
        });
}

// Checks the return step by step and reports the first thing that is wrong. The state comes before
// all else, so not even an error is believed from a return that does not carry it.
void FacebookClient::signedIn(const QUrl& returned, const QString& state, Report report)
{
    using Phase = FacebookSession::Phase;
    const FormFields fields = fieldsOf(returned);
    // Anyone can send the browser to our return address; only the dialog we opened knows this.
    if (fieldOf(fields, "state") != state)
        return report({Phase::Failed, "The sign-in returned with a state that is not ours."});
    if (hasField(fields, "error"))
        return report({Phase::Cancelled, fieldOf(fields, "error")});
    const QString accessToken = fieldOf(fields, "access_token");
    if (accessToken.isEmpty())
        return report({Phase::Failed, "The sign-in returned without an access token."});
    // A missing or unreadable "expires_in" reads as 0 and gives an invalid date, which means no
    // expiry. With 3600 at 12:00:00 the token expires at 13:00:00, and `token` withholds it from
    // that very second.
    const qint64 expiresIn = fieldOf(fields, "expires_in").toLongLong();
    const QDateTime expires = expiresIn > 0 ? clock_.dateTime().addSecs(expiresIn) : QDateTime();

    const HttpRequest permissions{.url = (addresses_.graphURL + "me/permissions").toUtf8(),
                                  .headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}}};
    http_.request(permissions, lifetime_,
                  [this, accessToken, expires, report](const HttpReply& reply) {
                      // An empty list still counts as an answer: the sign-in succeeds with nothing
                      // granted. Only a failed request, a status other than 200 or a body without
                      // a list ends it.
                      const auto granted = reply.isError || reply.status != 200
                                               ? std::nullopt
                                               : grantedPermissions(reply.body);
                      if (!granted)
                          return report({Phase::Failed,
                                         "Facebook did not tell the permissions: " + reply.text()});
                      // Kept before the report, so that the callback already finds it through
                      // `token`. This happens even when the caller's owner has ended, since the
                      // request runs under the client's lifetime.
                      keep(FacebookToken{accessToken, expires, *granted});
                      report({Phase::Login});
                  });
}

void FacebookClient::postPhoto(const QString& path, const QString& caption,
                               const engine::Lifetime& owner,
                               std::function<void(const FacebookReply&)> done)
{
    if (refuseUnlessReady("postPhoto"))
        return;
    auto report = owner.guard(std::move(done));
    const std::optional<FacebookToken> current = token();
    // Failures found before anything is sent are told on a later turn, so the callback does not
    // run inside `postPhoto`.
    if (!current)
        return later(lifetime_, report, FacebookReply{true, "Not signed in to Facebook."});
    QString failure;
    const std::optional<PhotoFile> photo = readPhotoFile(path, &failure);
    if (!photo)
        return later(lifetime_, report, FacebookReply{true, failure});

    MultipartForm form;
    form.addFile("source", photo->fileName, photo->type, photo->content);
    form.addField("caption", caption);
    const HttpRequest post{.method = "POST",
                           .url = (addresses_.graphURL + "me/photos").toUtf8(),
                           .headers = {{"Authorization", "Bearer " + current->accessToken.toUtf8()},
                                       {"Content-Type", form.contentType()}},
                           .body = form.body()};
    // Under the client's lifetime, so that `replyOfPost` can still forget a refused token when the
    // caller has gone.
    http_.request(post, lifetime_,
                  [this, report](const HttpReply& reply) mutable { report(replyOfPost(reply)); });
}

// Turns the server's answer into the caller's result and, as a side effect, drops a token that
// Facebook refuses. A body that is not a JSON object reads as an empty one: it names no post and
// has error code 0.
FacebookReply FacebookClient::replyOfPost(const HttpReply& reply)
{
    if (reply.isError)
        return {true, reply.response};
    const QJsonObject object = QJsonDocument::fromJson(reply.body).object();
    // Goes through a variant so that an id sent as a number counts as well as one sent as text:
    // both 42 and "42" are names, while null or a missing key is not.
    const auto named = [&](const char* key) {
        return !object.value(key).toVariant().toString().isEmpty();
    };
    // Whole division takes any status from 200 to 299; a 200 without an id is still an error.
    const bool posted = reply.status / 100 == 2 && (named("id") || named("post_id"));
    if (!posted && object.value("error").toObject().value("code").toInt() == invalidTokenCode) {
        // Kept, it would fail every post to come; without it the next share signs in again.
        qWarning() << "Facebook: the access token is no longer valid; it is forgotten";
        keep(std::nullopt);
    }
    return {!posted, reply.text()};
}

void FacebookClient::showFeedDialog(const FeedPost& post, const engine::Lifetime& owner,
                                    std::function<void(const FeedDialogResult&)> done)
{
    if (refuseUnlessReady("showFeedDialog"))
        return;
    const FormFields fields{{"app_id", addresses_.appId},
                            {"redirect_uri", addresses_.redirectURL},
                            {"name", post.name},
                            {"description", post.description},
                            {"link", post.link}};
    auto report = owner.guard(std::move(done));
    const QUrl page = dialogAddress("dialog/feed", fields);
    dialog_.open(page, QUrl(addresses_.redirectURL), [report](const DialogSlot::End& end) mutable {
        // A replaced dialog, a page that did not load and a return without "post_id" all come out
        // the same: not posted, with an empty id.
        const QString postId = end.returned ? fieldOf(fieldsOf(*end.returned), "post_id") : "";
        report(FeedDialogResult{!postId.isEmpty(), postId});
    });
}

} // namespace platform
