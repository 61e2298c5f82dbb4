#pragma once

#include "engine/lifetime.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    /// The address exactly as it goes on the wire: already percent-encoded, never normalised.
    QByteArray url{};
    /// The app's own headers; the transport adds only its own (host, length, connection).
    Headers headers{};
    QByteArray body{};
};

/// How far one exchange may go before the app ends it as a transport failure: far beyond a real
/// reply (the largest leaderboard is under 6 MB, a 12-megapixel photo about 10 MB) and what the
/// slowest phone network needs, so that only a broken or hostile server meets them.
struct HttpLimits {
    static constexpr qint64 megabyte = 1 << 20;
    /// The body of a reply, and of a download.
    qint64 replyBytes = 64 * megabyte;
    qint64 downloadBytes = 64 * megabyte;
    /// Without a byte moving either way.
    qint64 stallMilliseconds = 30'000;
    /// The whole exchange: after the grace it must have moved its bytes, both ways, at least at
    /// the slowest rate, and it never takes longer than the whole. A server that sends a byte
    /// now and then never stalls, but ends here.
    qint64 graceMilliseconds = 60'000;
    qint64 slowestBytesPerSecond = 4'096;
    qint64 wholeMilliseconds = 600'000;
};

/// How an exchange ended.
struct HttpReply {
    /// The exchange failed without a reply: no connection, no answer, cut short, refused.
    bool isError = false;
    /// When `isError`, a sentence that says what failed; else empty. A reply's body is kept once,
    /// as bytes: a list of 100,000 events would be 50 MB more as text that its reader never reads.
    QString response{};
    QByteArray body{};
    int status = 0;
    Headers headers{};

    /// The body as text, or when `isError` the sentence that says what failed.
    QString text() const { return isError ? response : QString::fromUtf8(body); }
    /// A reply header; names match in any case. Empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

/// How a download ended. The file exists only when `saved`.
struct DownloadResult {
    bool saved = false;
    /// No whole reply came (no connection, a body cut short, a stall, more than a download may
    /// hold), whatever status came first; otherwise the server's answer is in `status`.
    bool transferFailed = false;
    int status = 0;
    QString path{};
    QString failure{};
};

/// A pending download; cancelling it ends it without a call to its handler.
class Download {
public:
    Download() = default;
    void cancel();
    bool isPending() const;

    struct State {
        QNetworkReply* reply = nullptr;
        bool writing = false; ///< The reply has come; its file is being written.
        bool cancelled = false;
    };

private:
    friend class Http;
    explicit Download(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
};

/// Asynchronous HTTP on the event thread. Replies reach their handler once, and only while the
/// owner that asked lives. Certificates are verified; no cookie is kept or sent; a redirect is
/// not followed to another origin when the request carries a credential (any header of its own
/// but "Content-Type") or a body (or is a POST or a PUT), nor from https to http; `HttpLimits`
/// bound each exchange.
class Http {
public:
    explicit Http(HttpLimits limits = {});
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void request(const HttpRequest& request, const engine::Lifetime& owner,
                 std::function<void(const HttpReply&)> handler);

    /// Fetches `url` with a plain GET into `path`. The file is replaced, atomically, only when the
    /// reply has a success status and `accept` (if given) takes its content. It is written on a
    /// worker, since making it durable can hold a thread for tens of milliseconds.
    Download download(const QByteArray& url, const QString& path, const engine::Lifetime& owner,
                      std::function<void(const DownloadResult&)> handler,
                      std::function<bool(const QByteArray&)> accept = {});

    /// Opens a connection to the origin of `url`, so that its first request need not wait for
    /// the handshake. Nothing is sent on it until a request is.
    void connectAhead(const QByteArray& url);

private:
    QNetworkReply* send(const HttpRequest& request, qint64 bodyBytes);
    void save(std::shared_ptr<Download::State> state, QByteArray body, DownloadResult done,
              std::function<void(const DownloadResult&)> handler);

    HttpLimits limits_;
    std::unique_ptr<QNetworkAccessManager> network_;
    QObject events_;      ///< Lives on the event thread: the writers' results are queued to it.
    QThreadPool writers_; // Last, so that its threads have ended before the rest goes.
};

} // namespace platform
