#pragma once

#include "platform/form_encoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

namespace platform::oauth1 {

/// Whose request it is. The token and its secret are empty before a token is granted.
struct Credentials {
    QString consumerKey;
    QString consumerSecret;
    QString token;
    QString tokenSecret;
};

/// What makes each signed request unique.
struct Stamp {
    QString nonce;
    qint64 timestamp = 0; ///< Seconds since the epoch.

    static Stamp fresh(const QDateTime& now);
};

/// The request as it is signed. Its query and a URL-encoded body are signed; a multipart or
/// JSON body is not.
struct Request {
    QByteArray method;
    QUrl url;
    FormFields body{};
    /// Protocol parameters of one step, such as oauth_callback or oauth_verifier.
    FormFields protocol{};
};

/// The value of the Authorization header, signed with HMAC-SHA1.
QByteArray authorization(const Request& request, const Credentials& credentials,
                         const Stamp& stamp);

} // namespace platform::oauth1
