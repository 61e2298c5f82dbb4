/*
 * Signs a request for the object store: the method, some headers and the resource become one text,
 * and its keyed hash goes into an Authorization header. The headers are read as they stand when
 * sign() is called, so those that take part must be set before it.
 */
#include "photo_upload/request_signing.h"

#include <QMessageAuthenticationCode>

#include <algorithm>

namespace photo_upload {
namespace {

QByteArray valueOf(const platform::Headers& headers, const QByteArray& name)
{
    // When a name occurs more than once, the first entry wins.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

/// One "name:value\n" line for each "x-amz-" header, in the order of their names.
QByteArray canonicalAmzHeaders(const platform::Headers& headers)
{
    std::vector<std::pair<QByteArray, QByteArray>> amz;
    for (const auto& [name, value] : headers) {
        // Lower-casing comes before the prefix test and the sort, so "X-Amz-Acl" with the value
        // "private" gives the line "x-amz-acl:private".
        const QByteArray lower = name.toLower();
        if (lower.startsWith("x-amz-"))
            amz.emplace_back(lower, value);
    }
    // Stable, so headers of equal name keep the order they were added in, each on its own line.
    std::stable_sort(amz.begin(), amz.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray text;
    for (const auto& [name, value] : amz)
        text += name + ':' + value + '\n';
    return text;
}

} // namespace

QByteArray stringToSign(const QByteArray& method, const QString& bucket, const QString& key,
                        const platform::Headers& headers)
{
    // The "x-amz-" block ends each of its lines itself, so the resource follows it without a
    // separator.
    return method + '\n' + valueOf(headers, "Content-MD5") + '\n' +
           valueOf(headers, "Content-Type") + '\n' + valueOf(headers, "Date") + '\n' +
           canonicalAmzHeaders(headers) + ('/' + bucket + '/' + key).toUtf8();
}

QByteArray signatureOf(const QByteArray& text, const QString& secretKey)
{
    return QMessageAuthenticationCode::hash(text, secretKey.toUtf8(), QCryptographicHash::Sha1)
        .toBase64();
}

void sign(platform::HttpRequest& request, const QString& bucket, const QString& key,
          const Credentials& credentials)
{
    const QByteArray signature = signatureOf(
        stringToSign(request.method, bucket, key, request.headers), credentials.AWS_Secret_Key);
    request.headers.emplace_back("Authorization",
                                 "AWS " + credentials.AWS_Access_Key_ID.toUtf8() + ':' + signature);
}

} // namespace photo_upload
