/*
 * Turns each backend operation into one HTTP request: a function joins the base address with a
 * path, picks the header set and body, and passes these with a decoder to `exchange::send`. The
 * reply comes back through that call, which decodes the body and runs the caller's handler. The
 * request functions share only the transport and the base address and change neither, so no order
 * of calls is needed here. The sign-in token is not kept either: a caller takes it from one reply
 * and passes it to the operations that want it.
 */
#include "shell/backend.h"

#include "shell/exchange.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace shell {
namespace {

using platform::Headers;

// `exchange::replyOf` reads the same header from replies through its own literal, so a change of
// the name must be made in both places.
constexpr const char* tokenHeader = "X-RazuRivod";

Headers jsonHeaders()
{
    return {{"Content-Type", "application/json"}};
}

// Adds to the JSON set, so a request with a token carries the content type as well. An empty token
// still sends the header, with an empty value.
Headers tokenHeaders(const QString& token)
{
    Headers headers = jsonHeaders();
    headers.emplace_back(tokenHeader, token.toUtf8());
    return headers;
}

QByteArray decimal(qint64 number)
{
    return QByteArray::number(number);
}

/// A typed name: its first part, the blank as "%20", and the rest, each part encoded.
QByteArray typedName(const QString& first, const std::optional<QString>& rest)
{
    QByteArray name = percentEncoded(first);
    // "Ann" and "Lee" give "Ann%20Lee"; a `rest` that is present but empty gives "Ann%20", an
    // absent one just "Ann". The blank is joined in its encoded form because encoding it again
    // would turn "%20" into "%2520".
    if (rest)
        name += "%20" + percentEncoded(*rest);
    return name;
}

/// An encoded path segment that the transport would collapse and so turn into another path.
bool isDotSegment(const QByteArray& segment)
{
    // The test works on encoded text because `percentEncoded` leaves dots as they are. Only the
    // two exact forms match: "..." or "1.5" may pass as an ordinary segment.
    return segment == "." || segment == "..";
}

// Takes the value as typed, not its encoded form, since the text reaches the handler as
// `Reply::failure`.
QString dotSegmentFailure(const QString& value)
{
    return QStringLiteral("\"%1\" is not a name or a number that can be looked up.").arg(value);
}

QByteArray jsonBody(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Makes a decoder for a whole list from the decoder of one element. The lambda holds the function
// pointer by value, since it is kept with the request until the reply arrives, long after this
// call has returned.
template <typename Element>
auto listOf(Element (*element)(const QJsonValue&))
{
    return [element](const QJsonValue& value) { return decode::list(value, element); };
}

// Fills the decoder argument that `exchange::send` requires. For a `std::monostate` record
// `replyOf` skips the body and never calls this, so `isJson`, `isList` and `isBlank` stay false in
// such a reply.
std::monostate nothing(const QJsonValue&)
{
    return {};
}

} // namespace

QByteArray percentEncoded(const QString& value)
{
    // "a b/c&d" becomes "a%20b%2Fc%26d": a typed slash cannot add a path segment, and a typed "&"
    // cannot start another query parameter.
    return value.toUtf8().toPercentEncoding("@");
}

// The transport is held by reference and must outlive this object. Paths are appended to the base
// with no separator put between them.
Backend::Backend(platform::Http& http, QByteArray marvoApi)
    : http_(http), base_(std::move(marvoApi))
{}

void Backend::GetEventsByUserGroup(int userGroupId, int time, const Owner& owner,
                                   Handler<std::vector<EventSummary>> handler)
{
    // Group 16 with time 1 gives "events/search/webappsearch?userGroupId=16&time=1".
    const QByteArray path =
        "events/search/webappsearch?userGroupId=" + decimal(userGroupId) + "&time=" + decimal(time);
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), listOf(decode::eventSummary));
}

void Backend::GetIndividualEventDetails(qint64 eventId, const Owner& owner,
                                        Handler<EventDetails> handler)
{
    const QByteArray path = "events/details/" + decimal(eventId);
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), decode::eventDetails);
}

void Backend::GetMapsByEvent(qint64 eventId, const Owner& owner,
                             Handler<std::vector<EventMap>> handler)
{
    const QByteArray path = "/eventmaps/search?event=" + decimal(eventId);
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), listOf(decode::eventMap));
}

void Backend::GetPhotosByEvent(qint64 eventId, const Owner& owner,
                               Handler<std::vector<RaceImage>> handler)
{
    const QByteArray path = "raceimages/search?eventId=" + decimal(eventId);
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), listOf(decode::raceImage));
}

void Backend::GetPhotosByEvent2(qint64 eventId, int page, const Owner& owner,
                                Handler<std::vector<RaceImage>> handler)
{
    const QByteArray path =
        "raceimages/search?eventId=" + decimal(eventId) + "&page=" + decimal(page);
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), listOf(decode::raceImage));
}

void Backend::GetPhotosByEventAndBib(qint64 eventId, const QString& bib, const Owner& owner,
                                     Handler<std::vector<RaceImage>> handler)
{
    // Here the bib is a query value, where dots have no path meaning, so the dot-segment test of
    // the result lookups is not needed.
    const QByteArray path =
        "raceimages/search?eventId=" + decimal(eventId) + "&bib=" + percentEncoded(bib);
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), listOf(decode::raceImage));
}

void Backend::PhotoByProfile(const QString& token, const Owner& owner,
                             Handler<std::vector<RaceImage>> handler)
{
    exchange::send(http_, {.url = base_ + "/app/photos/me", .headers = tokenHeaders(token)}, owner,
                   std::move(handler), listOf(decode::raceImage));
}

void Backend::GetResultsByIdAndBib(qint64 eventId, const QString& bib, const Owner& owner,
                                   Handler<std::optional<RaceResult>> handler)
{
    const QByteArray bibSegment = percentEncoded(bib);
    // For event 7 a bib of ".." would make "raceresults/byIdAndBib/7/..", which collapses to
    // "raceresults/byIdAndBib/". The test therefore comes before the path is built, and `refuse`
    // queues the handler instead of calling it here.
    if (isDotSegment(bibSegment))
        return exchange::refuse(dotSegmentFailure(bib), owner, std::move(handler));
    const QByteArray path = "raceresults/byIdAndBib/" + decimal(eventId) + "/" + bibSegment;
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), decode::resultRecord);
}

void Backend::GetResultsByBib(const QString& eventName, const QString& bib, const Owner& owner,
                              Handler<std::optional<RaceResult>> handler)
{
    const QByteArray nameSegment = percentEncoded(eventName);
    const QByteArray bibSegment = percentEncoded(bib);
    // Both values become path segments, so each is tested. When both are dots the failure names
    // the event, as it is tested first.
    if (isDotSegment(nameSegment))
        return exchange::refuse(dotSegmentFailure(eventName), owner, std::move(handler));
    if (isDotSegment(bibSegment))
        return exchange::refuse(dotSegmentFailure(bib), owner, std::move(handler));
    const QByteArray path = "raceresults/bybib/" + nameSegment + "/" + bibSegment;
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), decode::resultRecord);
}

void Backend::GetResultsByName(qint64 eventId, const QString& first,
                               const std::optional<QString>& rest, const Owner& owner,
                               Handler<std::vector<RaceResult>> handler)
{
    const QByteArray path =
        "raceresults/search?event=" + decimal(eventId) + "&name=" + typedName(first, rest);
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), listOf(decode::raceResult));
}

void Backend::GetAwardsByGender(qint64 eventId, qint64 typeId, const QString& gender,
                                const Owner& owner, Handler<RecordList<RaceResult>> handler)
{
    // An empty gender still sends the parameter, as "&gender=".
    const QByteArray path = "raceresults/search?event=" + decimal(eventId) +
                            "&type=" + decimal(typeId) + "&gender=" + percentEncoded(gender);
    // Wraps the reply's value in a `RecordList` instead of using `listOf`, which would decode the
    // whole board as soon as the reply arrives.
    exchange::send(
        http_, {.url = base_ + path, .headers = jsonHeaders()}, owner, std::move(handler),
        [](const QJsonValue& value) { return RecordList<RaceResult>(value, decode::raceResult); });
}

void Backend::ClaimResult(qint64 resultId, const QString& token, const Owner& owner,
                          Handler<StatusReply> handler)
{
    // The result's number travels in the path and the claimant is known by the token header, so
    // the PUT has no body.
    const QByteArray path = "/app/results/claim/" + decimal(resultId);
    exchange::send(http_, {.method = "PUT", .url = base_ + path, .headers = tokenHeaders(token)},
                   owner, std::move(handler), decode::statusReply);
}

void Backend::GetUserDetailsShort(const std::optional<QString>& token, const Owner& owner,
                                  Handler<UserSummary> handler)
{
    // Only an absent token drops the header; a token that is present but empty is still sent as
    // one.
    exchange::send(http_,
                   {.url = base_ + "app/user/me/short",
                    .headers = token ? tokenHeaders(*token) : jsonHeaders()},
                   owner, std::move(handler), decode::userSummary);
}

void Backend::loginUser(const QString& email, const QString& password, const Owner& owner,
                        Handler<StatusReply> handler)
{
    // The email and password go in the body, so they do not appear in the address. If the reply
    // carries a token header, the handler finds it in `Reply::token`.
    exchange::send(http_,
                   {.method = "POST",
                    .url = base_ + "app/token/generate",
                    .headers = jsonHeaders(),
                    .body = jsonBody({{"email", email}, {"password", password}})},
                   owner, std::move(handler), decode::statusReply);
}

void Backend::RegisterUserMinimal(const QString& email, const QString& password,
                                  const QString& firstname, const QString& lastname,
                                  const Owner& owner, Handler<StatusReply> handler)
{
    // `QJsonObject` keeps its keys sorted, so the body lists email, firstname, lastname, password
    // whatever the order written here.
    const QJsonObject account{
        {"email", email}, {"password", password}, {"firstname", firstname}, {"lastname", lastname}};
    exchange::send(http_,
                   {.method = "POST",
                    .url = base_ + "/app/token/register",
                    .headers = jsonHeaders(),
                    .body = jsonBody(account)},
                   owner, std::move(handler), decode::statusReply);
}

void Backend::forgotPW(const QString& email, const Owner& owner, Handler<StatusReply> handler)
{
    const QByteArray path = "/app/password/reset?email=" + percentEncoded(email);
    exchange::send(http_, {.url = base_ + path}, owner, std::move(handler), decode::statusReply);
}

void Backend::uploadNotice(const QString& objectAddress, qint64 raceId, const QStringList& bibs,
                           const Owner& owner, Handler<std::monostate> handler)
{
    // The object address is not encoded here, so the caller must pass it in a form fit for a query
    // value: a bare "&" in it would end the parameter early.
    QByteArray path =
        "raceimages/api?filePath=" + objectAddress.toUtf8() + "&raceId=" + decimal(raceId);
    // Repeats the parameter for each bib, in list order: "12" and "7" add "&bib=12&bib=7", and an
    // empty list adds nothing.
    for (const QString& bib : bibs)
        path += "&bib=" + percentEncoded(bib);
    exchange::send(http_, {.url = base_ + path}, owner, std::move(handler), nothing);
}

void Backend::GetEventsByRegion(int regionId, const Owner& owner,
                                Handler<std::vector<EventSummary>> handler)
{
    const QByteArray path = "events/region/" + decimal(regionId);
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), listOf(decode::eventSummary));
}

void Backend::prizeEvent(const QString& token, const Owner& owner, Handler<StatusReply> handler)
{
    exchange::send(http_, {.url = base_ + "/app/prizes/spin/1", .headers = tokenHeaders(token)},
                   owner, std::move(handler), decode::statusReply);
}

void Backend::searchAthletes(const QString& first, const std::optional<QString>& rest,
                             const Owner& owner, Handler<std::vector<RaceResult>> handler)
{
    // The encoded name cannot contain a bare "&", which keeps the series parameter after it
    // separate.
    const QByteArray path = "raceresults/seriessearch?name=" + typedName(first, rest) + "&series=1";
    exchange::send(http_, {.url = base_ + path, .headers = jsonHeaders()}, owner,
                   std::move(handler), listOf(decode::raceResult));
}

} // namespace shell
