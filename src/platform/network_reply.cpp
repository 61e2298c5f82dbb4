#include "platform/network_reply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace platform {

QNetworkRequest outgoingRequest(const HttpRequest& request,
                                QNetworkRequest::RedirectPolicy redirects, int stallMilliseconds)
{
    QNetworkRequest outgoing(QUrl::fromEncoded(request.url, QUrl::StrictMode));
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                          QNetworkRequest::AlwaysNetwork);
    outgoing.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    outgoing.setTransferTimeout(stallMilliseconds);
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
