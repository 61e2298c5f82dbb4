/*
 * Sends web requests through one network manager and hands each result to a callback bound to its
 * owner. Plain requests and downloads both go out through `send`, which sets the limits and
 * decides on every redirect; `replyOf` then turns the finished reply into a plain result. A
 * download goes on to a writer thread that saves the body, and its result comes back through the
 * queue of `events_`. The shared download state is read and changed outside the writer thread
 * only, so it has no lock.
 */
#include "platform/http.h"

#include "platform/network_reply.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace platform {
namespace {

/// Keeps nothing: the app sends no cookie and stores none.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// A port that is not given counts as the scheme's default, so https without a port and https on
// port 443 are the same origin.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(a.scheme() == "https" ? 443 : 80) == b.port(b.scheme() == "https" ? 443 : 80);
}

/// Set on a reply whose redirect was refused, to tell that abort from a stall.
constexpr const char* redirectRefused = "raceapp.redirectRefused";

// An abort ends a reply as cancelled whatever its cause, so the causes that left a mark are asked
// for first; what remains is taken for a stall.
QString failureText(QNetworkReply& reply)
{
    if (reply.property(redirectRefused).toBool())
        return QStringLiteral("The server sent the request on to another address.");
    if (endedBecause(reply) == tooLarge)
        return QStringLiteral("The server sent more than a reply can hold.");
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("The server did not answer in time.");
    return reply.errorString();
}

/// Whether `request` carries what only its own origin may see: a token, a signature, or a body,
/// which holds a password, a registration or a claim. Only the type of a body is no credential.
bool carriesCredentials(const HttpRequest& request, const QNetworkRequest& outgoing)
{
    // POST and PUT count even with an empty body.
    if (!request.body.isEmpty() || request.method == "POST" || request.method == "PUT")
        return true;
    const QList<QByteArray> names = outgoing.rawHeaderList();
    return std::any_of(names.begin(), names.end(), [](const QByteArray& name) {
        return name.compare("Content-Type", Qt::CaseInsensitive) != 0;
    });
}

HttpReply replyOf(QNetworkReply& reply)
{
    HttpReply result;
    // 0 when no HTTP answer arrived.
    result.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : reply.rawHeaderPairs())
        result.headers.emplace_back(name, value);
    // An aborted reply may be closed by now, and reading from a closed device gives a warning and
    // no bytes.
    if (reply.isOpen())
        result.body = reply.readAll();
    if (failedWithoutReply(reply, result.status, result.body)) {
        result.isError = true;
        result.response = failureText(reply);
    }
    return result;
}

} // namespace

// Header names compare without regard to case and the first match wins. An absent header and an
// empty one look alike here; `hasHeader` tells them apart.
QByteArray HttpReply::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool HttpReply::hasHeader(const QByteArray& name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Does nothing once the download has ended or was cancelled before. While the file is being
// written there is no reply to abort: the flag alone makes `save` remove the file afterwards.
void Download::cancel()
{
    auto state = state_.lock();
    if (!state || state->cancelled || (!state->reply && !state->writing))
        return;
    // Set before the abort, which can emit `finished` at once; the handler there must already see
    // the flag to stay silent.
    state->cancelled = true;
    if (state->reply)
        state->reply->abort();
}

bool Download::isPending() const
{
    auto state = state_.lock();
    return state && !state->cancelled && (state->reply || state->writing);
}

Http::Http(HttpLimits limits) : limits_(limits), network_(std::make_unique<QNetworkAccessManager>())
{
    // The manager takes ownership of the jar.
    network_->setCookieJar(new NoCookies(network_.get()));
    network_->setTransferTimeout(int(limits_.stallMilliseconds));
}

Http::~Http()
{
    // Writer tasks post to `events_`, so they must end before the members are destroyed. Results
    // still queued for it are then dropped with it, and their handlers are not called.
    writers_.waitForDone();
}

// `bodyBytes` is the limit for the reply's body, not for the request's. Each redirect waits for
// the verdict of the handler below.
QNetworkReply* Http::send(const HttpRequest& request, qint64 bodyBytes)
{
    const QNetworkRequest outgoing = outgoingRequest(
        request, QNetworkRequest::UserVerifiedRedirectPolicy, limits_.stallMilliseconds);

    QNetworkReply* reply =
        request.body.isEmpty() && request.method != "POST" && request.method != "PUT"
            ? network_->sendCustomRequest(outgoing, request.method)
            : network_->sendCustomRequest(outgoing, request.method, request.body);
    bound(*reply, limits_, bodyBytes);
    // A local name's "Host" header names the host it was meant for, and no other.
    const bool originBound = carriesCredentials(request, outgoing);
    // `url` stays the first address through a chain of redirects, so each hop is measured against
    // it and not against the hop before. From http to https on the same host, a plain GET may go
    // on, but one with a token may not, as the scheme is part of the origin.
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, url = outgoing.url(), originBound](const QUrl& to) {
                         // The app's credentials and bodies stay with the origin they were meant
                         // for, and nothing sent encrypted goes on in the clear.
                         const bool downgrade = url.scheme() == "https" && to.scheme() != "https";
                         if (downgrade || (originBound && !sameOrigin(url, to))) {
                             // Marked before the abort, because `finished` may fire inside it and
                             // `failureText` looks for the mark.
                             reply->setProperty(redirectRefused, true);
                             reply->abort();
                         } else
                             emit reply->redirectAllowed();
                     });
    return reply;
}

// Opens a connection without sending a request, so that a later one to the same host can start
// sooner. Nothing is reported, and schemes other than http and https are ignored.
void Http::connectAhead(const QByteArray& url)
{
    QNetworkRequest outgoing(QUrl::fromEncoded(url, QUrl::StrictMode));
    routeLocalNames(outgoing);
    const QUrl origin = outgoing.url();
    if (origin.scheme() == "https")
        network_->connectToHostEncrypted(origin.host(), quint16(origin.port(443)));
    else if (origin.scheme() == "http")
        network_->connectToHost(origin.host(), quint16(origin.port(80)));
}

// The end of `owner` does not stop the request; it only keeps `handler` from being called.
void Http::request(const HttpRequest& request, const engine::Lifetime& owner,
                   std::function<void(const HttpReply&)> handler)
{
    QNetworkReply* reply = send(request, limits_.replyBytes);
    auto guarded = owner.guard(std::move(handler));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guarded]() mutable {
        // Deleted later, not at once, since this runs inside the reply's own signal.
        reply->deleteLater();
        guarded(replyOf(*reply));
    });
}

// `accept`, when given, judges the body before anything is written, so a refused body leaves an
// existing file at `path` as it was. The handler is not told of a cancelled download.
Download Http::download(const QByteArray& url, const QString& path, const engine::Lifetime& owner,
                        std::function<void(const DownloadResult&)> handler,
                        std::function<bool(const QByteArray&)> accept)
{
    QNetworkReply* reply = send({.method = "GET", .url = url}, limits_.downloadBytes);
    auto state = std::make_shared<Download::State>(Download::State{reply});
    auto guarded = owner.guard(std::move(handler));
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [this, reply, state, guarded, path, accept]() mutable {
                         // Cleared first: the reply is about to be deleted, and a `cancel` from
                         // now on must not reach it.
                         state->reply = nullptr;
                         reply->deleteLater();
                         if (state->cancelled)
                             return;
                         const HttpReply result = replyOf(*reply);
                         DownloadResult done{.status = result.status, .path = path};
                         if (result.isError) {
                             // Tells a transfer that broke off from a server that answered with,
                             // say, 404, where only `failure` is filled in.
                             done.transferFailed = true;
                             done.failure = result.response;
                         } else if (result.status < 200 || result.status > 299) {
                             done.failure =
                                 QStringLiteral("The server answered %1.").arg(result.status);
                         } else if (accept && !accept(result.body)) {
                             done.failure = QStringLiteral("The file is not what was asked for.");
                         } else {
                             return save(state, result.body, done, guarded);
                         }
                         guarded(done);
                     });
    return Download(state);
}

// Writes the body on a writer thread, then finishes on the thread of `events_`, where the handler
// is called.
void Http::save(std::shared_ptr<Download::State> state, QByteArray body, DownloadResult done,
                std::function<void(const DownloadResult&)> handler)
{
    // Set before the task starts, so that `isPending` stays true between the reply's end and the
    // file's.
    state->writing = true;
    writers_.start([this, state, body = std::move(body), done, handler]() mutable {
        QSaveFile file(done.path);
        // The bytes go to a temporary file that takes the place of `path` only on commit, so a
        // failed write leaves the old content.
        done.saved =
            file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
        QMetaObject::invokeMethod(
            &events_,
            [state, done, handler]() mutable {
                // Cleared before the handler runs, which therefore finds the download no longer
                // pending.
                state->writing = false;
                if (state->cancelled) {
                    // Stopped while its file was written: it leaves none.
                    if (done.saved)
                        QFile::remove(done.path);
                    return;
                }
                if (!done.saved)
                    done.failure = QStringLiteral("The file could not be written.");
                handler(done);
            },
            Qt::QueuedConnection);
    });
}

} // namespace platform
