#pragma once

// What the app's two HTTP transports share about requests and replies of Qt Network.

#include "platform/http.h"

#include <QByteArray>
#include <QNetworkRequest>

class QNetworkReply;

namespace platform {

/// `request` as Qt Network sends it: no cookies and no cache either way, the app's headers, a local
/// name routed to loopback, and `redirects` and `stallMilliseconds` as the transport wants them.
QNetworkRequest outgoingRequest(const HttpRequest& request,
                                QNetworkRequest::RedirectPolicy redirects,
                                qint64 stallMilliseconds);

/// Ends `reply` as a failure once its body passes `bodyBytes` (or announces that it will), or
/// once it has taken longer than `limits` allow. Call it on the reply's thread, as it is sent.
void bound(QNetworkReply& reply, const HttpLimits& limits, qint64 bodyBytes);

/// Why the app ended `reply`, when it did: `tooLarge` or `tooSlow`.
QByteArray endedBecause(const QNetworkReply& reply);
inline constexpr const char* tooLarge = "too large";
inline constexpr const char* tooSlow = "too slow";

/// A name under "localhost" is this machine, but the resolver does not know it: the request is
/// sent to loopback and keeps the name in its "Host" header, as a local object store expects.
void routeLocalNames(QNetworkRequest& request);

/// Whether a finished reply left no whole reply behind: no connection, no answer, a body cut short
/// or not decodable. A status of 400 or more is still a reply.
bool failedWithoutReply(const QNetworkReply& reply, int status, const QByteArray& body);

} // namespace platform
