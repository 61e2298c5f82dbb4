#pragma once

#include "engine/lifetime.h"
#include "platform/http.h"
#include "shell/record_list.h"
#include "shell/records.h"

#include <QByteArray>
#include <QJsonValue>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace shell {

/// What a backend operation's handler receives: the transport outcome, and the body decoded
/// into the operation's record.
template <typename Record>
struct Reply {
    /// The exchange failed without a reply, or was refused before it went out; `failure` says
    /// why, and nothing else is set.
    bool isError = false;
    QString failure;
    int status = 0;
    /// The body was JSON (of any shape).
    bool isJson = false;
    /// The body was a JSON array.
    bool isList = false;
    /// The body was JSON null or the empty text "": the service's word for nothing at all.
    bool isBlank = false;
    /// The sign-in token of the reply header "X-RazuRivod", when present.
    std::optional<QString> token;
    Record value{};
};

/// The backend service: one request function for each operation, named for the call. Each sends
/// its request exactly as the service expects it (address, header set, body) and hands the
/// decoded reply to `handler`, once, while `owner` lives.
///
/// Values from typed text or names are percent-encoded. A value that would make a "." or ".."
/// path segment fails the request at once (the handler gets `isError`) rather than change its path.
class Backend {
public:
    template <typename Record>
    using Handler = std::function<void(const Reply<Record>&)>;
    using Owner = engine::Lifetime;

    /// `marvoApi` is the base address, ending in "/".
    Backend(platform::Http& http, QByteArray marvoApi);

    /// Connects to the service before the first request needs it.
    void connectAhead() { http_.connectAhead(base_); }

    // 1 to 20, in the order of the catalogue.
    void GetEventsByUserGroup(int userGroupId, int time, const Owner& owner,
                              Handler<std::vector<EventSummary>> handler);
    void GetIndividualEventDetails(qint64 eventId, const Owner& owner,
                                   Handler<EventDetails> handler);
    void GetMapsByEvent(qint64 eventId, const Owner& owner, Handler<std::vector<EventMap>> handler);
    void GetPhotosByEvent(qint64 eventId, const Owner& owner,
                          Handler<std::vector<RaceImage>> handler);
    void GetPhotosByEvent2(qint64 eventId, int page, const Owner& owner,
                           Handler<std::vector<RaceImage>> handler);
    void GetPhotosByEventAndBib(qint64 eventId, const QString& bib, const Owner& owner,
                                Handler<std::vector<RaceImage>> handler);
    void PhotoByProfile(const QString& token, const Owner& owner,
                        Handler<std::vector<RaceImage>> handler);
    /// Nothing found ("[]", or anything that is no result record) is an empty value.
    void GetResultsByIdAndBib(qint64 eventId, const QString& bib, const Owner& owner,
                              Handler<std::optional<RaceResult>> handler);
    void GetResultsByBib(const QString& eventName, const QString& bib, const Owner& owner,
                         Handler<std::optional<RaceResult>> handler);
    /// `rest` is what followed the first blank of the typed name, if there was one.
    void GetResultsByName(qint64 eventId, const QString& first, const std::optional<QString>& rest,
                          const Owner& owner, Handler<std::vector<RaceResult>> handler);
    /// `gender` is "" (overall), "M" or "F". A board may hold tens of thousands of results: each
    /// is decoded when it is first read.
    void GetAwardsByGender(qint64 eventId, qint64 typeId, const QString& gender, const Owner& owner,
                           Handler<RecordList<RaceResult>> handler);
    void ClaimResult(qint64 resultId, const QString& token, const Owner& owner,
                     Handler<StatusReply> handler);
    /// Without a token the request goes without the token header.
    void GetUserDetailsShort(const std::optional<QString>& token, const Owner& owner,
                             Handler<UserSummary> handler);
    void loginUser(const QString& email, const QString& password, const Owner& owner,
                   Handler<StatusReply> handler);
    void RegisterUserMinimal(const QString& email, const QString& password,
                             const QString& firstname, const QString& lastname, const Owner& owner,
                             Handler<StatusReply> handler);
    void forgotPW(const QString& email, const Owner& owner, Handler<StatusReply> handler);
    /// `objectAddress` goes as built; the reply's body is not read.
    void uploadNotice(const QString& objectAddress, qint64 raceId, const QStringList& bibs,
                      const Owner& owner, Handler<std::monostate> handler);
    void GetEventsByRegion(int regionId, const Owner& owner,
                           Handler<std::vector<EventSummary>> handler);
    void prizeEvent(const QString& token, const Owner& owner, Handler<StatusReply> handler);
    void searchAthletes(const QString& first, const std::optional<QString>& rest,
                        const Owner& owner, Handler<std::vector<RaceResult>> handler);

    const QByteArray& base() const { return base_; }

private:
    platform::Http& http_;
    QByteArray base_;
};

/// Percent-encodes every byte of the UTF-8 form but letters, digits, "-", ".", "_", "~" and "@".
QByteArray percentEncoded(const QString& value);

} // namespace shell
