#include "platform/twitter.h"

#include "engine/clock.h"
#include "platform/keychain.h"
#include "platform/multipart_form.h"
#include "platform/photo_file.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace platform {
namespace {

using Kind = TwitterOutcome::Kind;

bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

/// What went wrong with an exchange, for the log.
QString problemOf(const HttpReply& reply)
{
    return reply.isError ? reply.response
                         : QString("status %1: %2").arg(reply.status).arg(reply.text().left(200));
}

} // namespace

TwitterClient::TwitterClient(QString apiURL, Http& http, Keychain& keychain, WebEngine& engine,
                             engine::Stage& stage, engine::Clock& clock)
    : apiURL_(std::move(apiURL)),
      http_(http),
      keychain_(keychain),
      clock_(clock),
      dialog_(engine, stage)
{}

TwitterClient::~TwitterClient() = default;

void TwitterClient::initialise(const QString& consumerKey, const QString& consumerSecret,
                               const QString& callbackAddress)
{
    consumerKey_ = consumerKey;
    consumerSecret_ = consumerSecret;
    callbackAddress_ = callbackAddress;
}

bool TwitterClient::isReady() const
{
    return isWebAddress(apiURL_) && !consumerKey_.isEmpty() && !consumerSecret_.isEmpty() &&
           isWebAddress(callbackAddress_);
}

bool TwitterClient::refuseUnlessReady(const char* call) const
{
    if (isReady())
        return false;
    qWarning() << "Twitter: not ready (not initialised with a consumer key, secret and callback "
                  "address); nothing done for"
               << call;
    return true;
}

void TwitterClient::restore(std::function<void()> done)
{
    keychain_.read(keychainEntry, lifetime_.guard([this, done](const Keychain::Read& read) {
        if (!read.ok)
            qWarning() << "Twitter: cannot read the kept token:" << read.failure;
        if (read.value && !access_) {
            const QJsonObject kept = QJsonDocument::fromJson(read.value->toUtf8()).object();
            const Access access{kept.value("token").toString(), kept.value("secret").toString(),
                                kept.value("userId").toString()};
            if (!access.token.isEmpty() && !access.secret.isEmpty() && !access.userId.isEmpty())
                access_ = access;
            else
                qWarning() << "Twitter: the kept token is unreadable";
        }
        if (done)
            done();
    }));
}

void TwitterClient::keep(std::optional<Access> access)
{
    access_ = std::move(access);
    const auto stored = [](bool ok) {
        if (!ok)
            qWarning() << "Twitter: the keychain did not take the token; it lasts this run only";
    };
    if (!access_)
        return keychain_.remove(keychainEntry, stored);
    const QJsonObject kept{
        {"token", access_->token}, {"secret", access_->secret}, {"userId", access_->userId}};
    keychain_.write(keychainEntry,
                    QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)), stored);
}

oauth1::Credentials TwitterClient::credentials() const
{
    return {consumerKey_, consumerSecret_, access_ ? access_->token : QString(),
            access_ ? access_->secret : QString()};
}

QUrl TwitterClient::address(const QString& path) const
{
    return QUrl::fromEncoded((apiURL_ + path).toUtf8(), QUrl::StrictMode);
}

void TwitterClient::send(const oauth1::Request& request, const oauth1::Credentials& credentials,
                         Headers headers, QByteArray body,
                         std::function<void(const HttpReply&)> next)
{
    const oauth1::Stamp stamp = oauth1::Stamp::fresh(clock_.dateTime());
    headers.emplace_back("Authorization", oauth1::authorization(request, credentials, stamp));
    http_.request({.method = request.method,
                   .url = request.url.toEncoded(),
                   .headers = std::move(headers),
                   .body = std::move(body)},
                  lifetime_, std::move(next));
}

TwitterOutcome TwitterClient::failureOf(const HttpReply& reply, const QString& what)
{
    if (!reply.isError && reply.status == 401 && access_) {
        qWarning() << "Twitter: the access token is no longer taken; it is forgotten";
        keep(std::nullopt);
    }
    return {Kind::Failed, what + " failed: " + problemOf(reply)};
}

void TwitterClient::withAccess(Done done, std::function<void()> next)
{
    if (access_)
        return next();
    authorise([done, next](const TwitterOutcome& outcome) {
        if (outcome.isDone())
            next();
        else
            done(outcome);
    });
}

void TwitterClient::authorise(Done done)
{
    const oauth1::Credentials consumer{consumerKey_, consumerSecret_, {}, {}};
    const oauth1::Request request{.method = "POST",
                                  .url = address("oauth/request_token"),
                                  .protocol = {{"oauth_callback", callbackAddress_}}};
    send(request, consumer, {}, {}, [this, consumer, done](const HttpReply& reply) {
        const FormFields fields = formDecode(reply.body);
        oauth1::Credentials requestToken = consumer;
        requestToken.token = fieldOf(fields, "oauth_token");
        requestToken.tokenSecret = fieldOf(fields, "oauth_token_secret");
        if (reply.isError || reply.status != 200 || requestToken.token.isEmpty() ||
            fieldOf(fields, "oauth_callback_confirmed") != "true")
            return done({Kind::Failed, "Asking for a request token failed: " + problemOf(reply)});

        QUrl page = address("oauth/authorize");
        page.setQuery(formEncode({{"oauth_token", requestToken.token}}), QUrl::StrictMode);
        dialog_.open(page, QUrl(callbackAddress_),
                     [this, requestToken, done](const DialogSlot::End& end) {
                         if (end.replaced)
                             done({Kind::Cancelled, "Another authorisation took its place."});
                         else if (!end.returned)
                             done({Kind::Failed, "The authorisation page did not load."});
                         else
                             authorised(*end.returned, requestToken, done);
                     });
    });
}

void TwitterClient::authorised(const QUrl& returned, const oauth1::Credentials& requestToken,
                               Done done)
{
    const FormFields fields = formDecode(returned.query(QUrl::FullyEncoded).toLatin1());
    if (hasField(fields, "denied"))
        return done({Kind::Cancelled, "The user did not authorise the app."});
    const QString verifier = fieldOf(fields, "oauth_verifier");
    if (fieldOf(fields, "oauth_token") != requestToken.token || verifier.isEmpty())
        return done({Kind::Failed, "The authorisation returned for another request."});

    const oauth1::Request request{.method = "POST",
                                  .url = address("oauth/access_token"),
                                  .protocol = {{"oauth_verifier", verifier}}};
    send(request, requestToken, {}, {}, [this, done](const HttpReply& reply) {
        const FormFields fields = formDecode(reply.body);
        const Access access{fieldOf(fields, "oauth_token"), fieldOf(fields, "oauth_token_secret"),
                            fieldOf(fields, "user_id")};
        if (reply.isError || reply.status != 200 || access.token.isEmpty() ||
            access.secret.isEmpty() || access.userId.isEmpty())
            return done({Kind::Failed, "Asking for an access token failed: " + problemOf(reply)});
        keep(access);
        done({Kind::Done});
    });
}

void TwitterClient::requestHomeTimeline(const engine::Lifetime& owner, Done done)
{
    if (refuseUnlessReady("requestHomeTimeline"))
        return;
    Done report = owner.guard(std::move(done));
    withAccess(report, [this, report] {
        QUrl timeline = address("2/users/" + QUrl::toPercentEncoding(access_->userId) +
                                "/timelines/reverse_chronological");
        timeline.setQuery("max_results=5");
        send({.method = "GET", .url = timeline}, credentials(), {}, {},
             [this, report](const HttpReply& reply) {
                 if (reply.isError || reply.status != 200)
                     return report(failureOf(reply, "Reading the home timeline"));
                 report({Kind::Done});
             });
    });
}

void TwitterClient::tweet(const QString& message, const QString& imagePath,
                          const engine::Lifetime& owner, Done done)
{
    if (refuseUnlessReady("tweet"))
        return;
    Done report = owner.guard(std::move(done));
    std::optional<PhotoFile> photo;
    if (!imagePath.isEmpty()) {
        QString failure;
        photo = readPhotoFile(imagePath, &failure);
        if (!photo) {
            QTimer::singleShot(0, lifetime_.guard([report, failure] {
                report({Kind::Failed, failure});
            }));
            return;
        }
    }
    withAccess(report, [this, message, photo, report] {
        if (!photo)
            return tweetWith(message, {}, report);
        MultipartForm form;
        form.addFile("media", photo->fileName, photo->type, photo->content);
        form.addField("media_category", "tweet_image");
        send({.method = "POST", .url = address("2/media/upload")}, credentials(),
             {{"Content-Type", form.contentType()}}, form.body(),
             [this, message, report](const HttpReply& reply) {
                 const QString mediaId = QJsonDocument::fromJson(reply.body)
                                             .object()
                                             .value("media_id_string")
                                             .toString();
                 if (reply.isError || reply.status / 100 != 2 || mediaId.isEmpty())
                     return report(failureOf(reply, "Uploading the image"));
                 tweetWith(message, mediaId, report);
             });
    });
}

void TwitterClient::tweetWith(const QString& message, const QString& mediaId, Done done)
{
    QJsonObject tweet{{"text", message}};
    if (!mediaId.isEmpty())
        tweet.insert("media", QJsonObject{{"media_ids", QJsonArray{mediaId}}});
    send({.method = "POST", .url = address("2/tweets")}, credentials(),
         {{"Content-Type", "application/json"}},
         QJsonDocument(tweet).toJson(QJsonDocument::Compact), [this, done](const HttpReply& reply) {
             const QJsonObject data =
                 QJsonDocument::fromJson(reply.body).object().value("data").toObject();
             if (reply.isError || reply.status != 201 || data.value("id").toString().isEmpty())
                 return done(failureOf(reply, "The tweet"));
             done({Kind::Done});
         });
}

} // namespace platform
