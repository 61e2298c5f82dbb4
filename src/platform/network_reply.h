#pragma once

// What the app's two HTTP transports share about requests and replies of Qt Network.

#include <QByteArray>

class QNetworkReply;
class QNetworkRequest;

namespace platform {

/// A name under "localhost" is this machine, but the resolver does not know it: the request is
/// sent to loopback and keeps the name in its "Host" header, as a local object store expects.
void routeLocalNames(QNetworkRequest& request);

/// Whether a finished reply left no whole reply behind: no connection, no answer, a body cut short
/// or not decodable. A status of 400 or more is still a reply.
bool failedWithoutReply(const QNetworkReply& reply, int status, const QByteArray& body);

} // namespace platform
