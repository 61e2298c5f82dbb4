#pragma once

#include "standins/request.h"

#include <QMap>

namespace demo {

/// The oauth_ parameters of a request's Authorization header, decoded; empty without one.
QMap<QString, QString> protocolOf(const Request& request);

/// The HMAC-SHA1 signature, in Base64, that a request with these protocol parameters should
/// carry when signed with these secrets. It covers the method, the address, the query, a
/// URL-encoded body and the protocol parameters, but no other body.
QByteArray expectedSignature(const Request& request, const QMap<QString, QString>& protocol,
                             const QString& consumerSecret, const QString& tokenSecret);

} // namespace demo
