/*
 * Plays the sign-in of OAuth 1.0a and three API calls against state held in memory. A sign-in runs
 * requestToken, authorizePage, authorize and accessToken in that order, with its progress kept in
 * requestTokens; deny ends it early. The steps that the app signs, and the timeline, upload and
 * tweet calls, go through verified, while the browser's steps rely on the token in their
 * parameters. Upload records the media ids that tweet accepts later.
 */
#include "standins/twitter/twitter.h"

#include "standins/page.h"
#include "standins/samples.h"
#include "standins/server.h"
#include "standins/shared.h"
#include "standins/twitter/oauth_check.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSet>

namespace demo {
namespace {

/// How far a request's timestamp may be from the server's clock.
constexpr qint64 allowedSkewSeconds = 300;

// Lives from requestToken until accessToken redeems it or deny removes it.
struct RequestToken {
    QString secret;
    QString verifier{}; ///< Set once the user has authorised the app.
};

struct AccessToken {
    QString secret;
    QString userId;
};

// Only the callback address has no default, so Twitter{callbackAddress} starts with the sample
// account's access token and no sign-in under way.
struct Twitter {
    QString callbackAddress;
    QMap<QString, RequestToken> requestTokens{};
    QMap<QString, AccessToken> accessTokens{
        {sample::twitterToken, {sample::twitterTokenSecret, sample::twitterUserId}}};
    // Timestamp and nonce of each request that passed verified, joined as "1700000000:abc"; the
    // same nonce counts as new with another timestamp.
    QSet<QString> nonces{};
    QSet<QString> media{};
    // Shared by tokens, secrets, verifiers, media and tweets, so each kind has gaps in its
    // numbers.
    int issued = 0;

    Reply requestToken(const Request& request);
    Reply authorizePage(const Request& request);
    Reply authorize(const Request& request);
    Reply deny(const Request& request);
    Reply accessToken(const Request& request);
    Reply timeline(const Request& request);
    Reply upload(const Request& request);
    Reply tweet(const Request& request);

    /// The protocol parameters of a request signed by the consumer and, when `tokens` is given,
    /// one of its tokens; none when the request fails any check.
    template <typename Token>
    std::optional<QMap<QString, QString>> verified(const Request& request,
                                                   const QMap<QString, Token>* tokens);
    /// The user whose access token signed `request`.
    std::optional<QString> signedInUser(const Request& request);
    // The counter makes each result unique: a first sign-in gives "request-1x...", "secret-2x..."
    // and "verifier-3x...", each ending in a random number in base 36.
    QString fresh(const char* prefix)
    {
        return prefix + QString::number(++issued) + "x" +
               QString::number(QRandomGenerator::global()->generate(), 36);
    }
};

Reply unauthorized()
{
    return jsonReply({{"errors", QJsonArray{QJsonObject{
                                     {"code", 32}, {"message", "Could not authenticate you."}}}}},
                     401);
}

Reply invalidRequest(const QString& message, int status = 400)
{
    return jsonReply({{"errors", QJsonArray{QJsonObject{{"message", message}}}}}, status);
}

Reply formReply(const HiddenFields& fields)
{
    return {.body = formEncoded(fields), .contentType = "application/x-www-form-urlencoded"};
}

// A null `tokens` means that only the consumer signs; the caller must then name Token, as it can't
// be deduced from nullptr. A success uses up the nonce even if the caller goes on to refuse the
// request, so a retry needs a new one.
template <typename Token>
std::optional<QMap<QString, QString>> Twitter::verified(const Request& request,
                                                        const QMap<QString, Token>* tokens)
{
    const QMap<QString, QString> protocol = protocolOf(request);
    if (protocol.value("oauth_consumer_key") != sample::twitterConsumerKey ||
        protocol.value("oauth_signature_method") != "HMAC-SHA1" ||
        protocol.value("oauth_version", "1.0") != "1.0")
        return std::nullopt;
    // A missing or unreadable timestamp becomes 0 and fails the skew test.
    const qint64 timestamp = protocol.value("oauth_timestamp").toLongLong();
    if (qAbs(timestamp - QDateTime::currentSecsSinceEpoch()) > allowedSkewSeconds)
        return std::nullopt;
    const QString nonce = protocol.value("oauth_timestamp") + ':' + protocol.value("oauth_nonce");
    if (protocol.value("oauth_nonce").isEmpty() || nonces.contains(nonce))
        return std::nullopt;

    QString tokenSecret;
    if (tokens) {
        const auto token = tokens->find(protocol.value("oauth_token"));
        if (token == tokens->end())
            return std::nullopt;
        tokenSecret = token->secret;
    } else if (protocol.contains("oauth_token")) {
        // A token that comes with a consumer-only request is refused, not ignored.
        return std::nullopt;
    }
    if (expectedSignature(request, protocol, sample::twitterConsumerSecret, tokenSecret) !=
        protocol.value("oauth_signature").toUtf8())
        return std::nullopt;
    // Recorded only now, so that a request with a wrong signature doesn't use up the nonce.
    nonces << nonce;
    return protocol;
}

std::optional<QString> Twitter::signedInUser(const Request& request)
{
    const auto protocol = verified(request, &accessTokens);
    if (!protocol)
        return std::nullopt;
    // verified found this token in the same map, so the lookup can't miss.
    return accessTokens.value(protocol->value("oauth_token")).userId;
}

Reply Twitter::requestToken(const Request& request)
{
    const auto protocol = verified<RequestToken>(request, nullptr);
    if (!protocol)
        return unauthorized();
    if (protocol->value("oauth_callback") != callbackAddress)
        return invalidRequest("Callback URL not approved for this client application.", 403);
    const QString token = fresh("request-");
    // The verifier stays empty, which accessToken takes as not yet authorised.
    requestTokens.insert(token, {fresh("secret-")});
    return formReply({{"oauth_token", token},
                      {"oauth_token_secret", requestTokens.value(token).secret},
                      {"oauth_callback_confirmed", "true"}});
}

Reply Twitter::authorizePage(const Request& request)
{
    const QString token = request.parameter("oauth_token");
    if (!requestTokens.contains(token))
        return htmlReply(pageOf("Error", {"This page is no longer valid."}), 400);
    const HiddenFields fields{{"oauth_token", token}};
    return htmlReply(pageOf("Authorize Raceapp to use your account?",
                            {"It will be able to see your timeline and to tweet for you."},
                            buttonForm("/oauth/authorize", fields, "Authorize app") +
                                buttonForm("/oauth/deny", fields, "Cancel")));
}

Reply Twitter::authorize(const Request& request)
{
    const QString token = request.parameter("oauth_token");
    if (!requestTokens.contains(token))
        return htmlReply(pageOf("Error", {"This page is no longer valid."}), 400);
    // Authorising again replaces the verifier, and the earlier one stops working.
    requestTokens[token].verifier = fresh("verifier-");
    return sendBack(callbackAddress, '?',
                    {{"oauth_token", token}, {"oauth_verifier", requestTokens[token].verifier}});
}

Reply Twitter::deny(const Request& request)
{
    const QString token = request.parameter("oauth_token");
    // The token goes at once, so it can be neither authorised nor exchanged later.
    if (!requestTokens.remove(token))
        return htmlReply(pageOf("Error", {"This page is no longer valid."}), 400);
    return sendBack(callbackAddress, '?', {{"denied", token}});
}

Reply Twitter::accessToken(const Request& request)
{
    const auto protocol = verified(request, &requestTokens);
    if (!protocol)
        return unauthorized();
    const QString token = protocol->value("oauth_token");
    const QString verifier = requestTokens.value(token).verifier;
    // The test for emptiness matters: without it, a request that sends no verifier would match a
    // token that nobody has authorised.
    if (verifier.isEmpty() || protocol->value("oauth_verifier") != verifier)
        return unauthorized();
    // A request token is good for one exchange; after a wrong verifier it is kept and can be tried
    // again.
    requestTokens.remove(token);
    // Every sign-in grants the same sample token, which accessTokens holds from the start.
    return formReply({{"oauth_token", sample::twitterToken},
                      {"oauth_token_secret", sample::twitterTokenSecret},
                      {"user_id", sample::twitterUserId},
                      {"screen_name", "raceapp_demo"}});
}

Reply Twitter::timeline(const Request& request)
{
    const auto user = signedInUser(request);
    if (!user)
        return unauthorized();
    if (request.captures.value(0) != *user)
        return invalidRequest("You can only read your own home timeline.", 403);
    const QJsonObject tweet{{"id", "1580000000000000001"}, {"text", "Race day tomorrow!"}};
    return jsonReply({{"data", QJsonArray{tweet}}, {"meta", QJsonObject{{"result_count", 1}}}});
}

Reply Twitter::upload(const Request& request)
{
    if (!signedInUser(request))
        return unauthorized();
    const FormPart image = request.parts.value("media");
    // A request without a "media" part yields an empty one, which is no image and is refused here
    // too.
    if (QImage::fromData(image.content).isNull())
        return invalidRequest("media type unrecognized.");
    if (request.parameter("media_category") != "tweet_image")
        return invalidRequest("The media category must be tweet_image.");
    // If this is the fourth number issued, the id is "1600000000000000004". Beyond 2^53 a JSON
    // number may lose digits in a double, so the id goes out as a string as well.
    const QString id = QString::number(1'600'000'000'000'000'000LL + ++issued);
    media << id;
    return jsonReply({{"media_id", id.toLongLong()},
                      {"media_id_string", id},
                      {"size", image.content.size()},
                      {"expires_after_secs", 86400}});
}

Reply Twitter::tweet(const Request& request)
{
    if (!signedInUser(request))
        return unauthorized();
    const QJsonObject body = request.json();
    const QString text = body.value("text").toString();
    const QJsonArray mediaIds = body.value("media").toObject().value("media_ids").toArray();
    // size() counts UTF-16 units, so an emoji outside the basic plane takes two of the 280. Empty
    // text is fine with an image.
    if (text.size() > 280 || (text.isEmpty() && mediaIds.isEmpty()))
        return invalidRequest("The tweet text is empty or too long.");
    // An id must be a string: toString() gives an empty one for a JSON number, which media doesn't
    // hold. Ids stay in the set, so an image can be tweeted again.
    for (const QJsonValue& id : mediaIds)
        if (!media.contains(id.toString()))
            return invalidRequest("Your media IDs are invalid.");
    const QString id = QString::number(1'700'000'000'000'000'000LL + ++issued);
    return jsonReply({{"data", QJsonObject{{"id", id}, {"text", text}}}}, 201);
}

} // namespace

void serveTwitter(Server& server, const QString& callbackAddress)
{
    // All the handlers come from this one state, as a sign-in spans several requests.
    const Shared<Twitter> twitter(Twitter{callbackAddress});
    server.route("POST", "/oauth/request_token", twitter.handler(&Twitter::requestToken));
    server.route("GET", "/oauth/authorize", twitter.handler(&Twitter::authorizePage));
    server.route("POST", "/oauth/authorize", twitter.handler(&Twitter::authorize));
    server.route("POST", "/oauth/deny", twitter.handler(&Twitter::deny));
    server.route("POST", "/oauth/access_token", twitter.handler(&Twitter::accessToken));
    server.route("GET", "/2/users/([0-9]+)/timelines/reverse_chronological",
                 twitter.handler(&Twitter::timeline));
    server.route("POST", "/2/media/upload", twitter.handler(&Twitter::upload));
    server.route("POST", "/2/tweets", twitter.handler(&Twitter::tweet));
}

} // namespace demo
