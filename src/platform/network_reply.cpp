#include "platform/network_reply.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

constexpr const char* endedProperty = "raceapp.endedBecause";

/// Watches one reply, as its child: goes with it.
class Bounds : public QObject {
public:
    Bounds(QNetworkReply& reply, const HttpLimits& limits, qint64 bodyBytes)
        : QObject(&reply), reply_(reply), limits_(limits), bodyBytes_(bodyBytes)
    {
        started_.start();
        connect(&reply, &QNetworkReply::metaDataChanged, this, [this] {
            bool known = false;
            const qint64 announced = reply_.rawHeader("Content-Length").toLongLong(&known);
            if (known && announced > bodyBytes_)
                end(tooLarge);
        });
        // What has come and is not read yet is what the reply holds in memory.
        connect(&reply, &QNetworkReply::readyRead, this, [this] {
            received_ = std::max(received_, reply_.bytesAvailable());
            if (reply_.bytesAvailable() > bodyBytes_)
                end(tooLarge);
        });
        connect(&reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64) { received_ = std::max(received_, received); });
        connect(&reply, &QNetworkReply::uploadProgress, this,
                [this](qint64 sent, qint64) { sent_ = sent; });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { check(); });
        check();
    }

private:
    /// When the exchange must have ended, for the bytes it has moved so far.
    qint64 deadline() const
    {
        const qint64 moved = sent_ + received_;
        const qint64 earned = moved * 1000 / std::max<qint64>(1, limits_.slowestBytesPerSecond);
        return std::min(limits_.wholeMilliseconds, limits_.graceMilliseconds + earned);
    }

    void check()
    {
        const qint64 left = deadline() - started_.elapsed();
        if (left <= 0)
            end(tooSlow);
        else
            timer_.start(std::chrono::milliseconds(left));
    }

    void end(const char* why)
    {
        if (reply_.isFinished())
            return;
        timer_.stop();
        reply_.setProperty(endedProperty, QByteArray(why));
        reply_.abort();
    }

    QNetworkReply& reply_;
    HttpLimits limits_;
    qint64 bodyBytes_;
    QElapsedTimer started_;
    QTimer timer_{this};
    qint64 sent_ = 0;
    qint64 received_ = 0;
};

} // namespace

void bound(QNetworkReply& reply, const HttpLimits& limits, qint64 bodyBytes)
{
    // The transport stops reading a little past what a body may have (it reads in pieces): a reply
    // without end can neither fill the memory nor keep the network's thread from other replies.
    constexpr qint64 pieces = qint64{256} * 1024;
    reply.setReadBufferSize(bodyBytes + pieces);
    new Bounds(reply, limits, bodyBytes);
}

QByteArray endedBecause(const QNetworkReply& reply)
{
    return reply.property(endedProperty).toByteArray();
}

QNetworkRequest outgoingRequest(const HttpRequest& request,
                                QNetworkRequest::RedirectPolicy redirects, qint64 stallMilliseconds)
{
    QNetworkRequest outgoing(QUrl::fromEncoded(request.url, QUrl::StrictMode));
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                          QNetworkRequest::AlwaysNetwork);
    outgoing.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    outgoing.setTransferTimeout(int(stallMilliseconds));
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    routeLocalNames(outgoing);
    return outgoing;
}

void routeLocalNames(QNetworkRequest& request)
{
    QUrl url = request.url();
    const QString host = url.host();
    if (host != "localhost" && !host.endsWith(".localhost"))
        return;
    if (request.rawHeader("Host").isEmpty()) {
        const QString named = url.port() == -1 ? host : host + ':' + QString::number(url.port());
        request.setRawHeader("Host", named.toLatin1());
    }
    url.setHost(QStringLiteral("127.0.0.1"));
    request.setUrl(url);
}

bool failedWithoutReply(const QNetworkReply& reply, int status, const QByteArray& body)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return false;
    // Qt may blame a body cut short on its error status alone: the length tells. A reply to HEAD
    // announces the length of a body that it never sends.
    bool lengthOk = false;
    const qint64 announced = reply.rawHeader("Content-Length").toLongLong(&lengthOk);
    if (lengthOk && body.size() < announced &&
        reply.operation() != QNetworkAccessManager::HeadOperation)
        return true;
    // Any other error (a connection lost mid-body, a body that does not decompress, a stall, a
    // refused redirect) leaves no whole reply, whatever status came first.
    const bool lostOnTheWay =
        error <= QNetworkReply::UnknownProxyError || error == QNetworkReply::ProtocolFailure;
    return lostOnTheWay || status < 400;
}

} // namespace platform
