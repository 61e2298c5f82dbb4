#pragma once

#include "platform/http.h"

#include <QString>

namespace photo_upload {

/// The object store's credentials. Both stand undefined until they are set, and a request signed
/// with them is refused by the store.
struct Credentials {
    QString AWS_Access_Key_ID = QStringLiteral("--UNDEFINED--");
    QString AWS_Secret_Key = QStringLiteral("--UNDEFINED--");
};

/// The text that signature version 2 signs: the method, the values of "Content-MD5",
/// "Content-Type" and "Date" (empty when absent), each on its line, then the "x-amz-" headers
/// in canonical form and the resource "/bucket/key" ("/bucket/" for a listing, whose key is
/// empty). Header names match in any case, as they do for the store. No query takes part.
QByteArray stringToSign(const QByteArray& method, const QString& bucket, const QString& key,
                        const platform::Headers& headers);

/// The Base64 text of the HMAC-SHA1 of `text` keyed with `secretKey`.
QByteArray signatureOf(const QByteArray& text, const QString& secretKey);

/// Adds "Authorization: AWS <key id>:<signature>" for the request's method and headers.
void sign(platform::HttpRequest& request, const QString& bucket, const QString& key,
          const Credentials& credentials);

} // namespace photo_upload
