#include "platform/oauth1.h"

#include <QOAuth1Signature>
#include <QRandomGenerator>

namespace platform::oauth1 {
namespace {

QOAuth1Signature::HttpRequestMethod methodOf(const QByteArray& method)
{
    using Method = QOAuth1Signature::HttpRequestMethod;
    if (method == "GET")
        return Method::Get;
    if (method == "POST")
        return Method::Post;
    if (method == "PUT")
        return Method::Put;
    if (method == "DELETE")
        return Method::Delete;
    if (method == "HEAD")
        return Method::Head;
    return Method::Custom;
}

} // namespace

Stamp Stamp::fresh(const QDateTime& now)
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return {QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex(),
            now.toSecsSinceEpoch()};
}

QByteArray authorization(const Request& request, const Credentials& credentials, const Stamp& stamp)
{
    FormFields protocol = request.protocol;
    protocol.emplace_back("oauth_consumer_key", credentials.consumerKey);
    protocol.emplace_back("oauth_nonce", stamp.nonce);
    protocol.emplace_back("oauth_signature_method", "HMAC-SHA1");
    protocol.emplace_back("oauth_timestamp", QString::number(stamp.timestamp));
    if (!credentials.token.isEmpty())
        protocol.emplace_back("oauth_token", credentials.token);
    protocol.emplace_back("oauth_version", "1.0");

    // The signature takes the query's fields as parameters, and the address without them.
    FormFields fields = formDecode(request.url.query(QUrl::FullyEncoded).toLatin1());
    fields.insert(fields.end(), request.body.begin(), request.body.end());
    fields.insert(fields.end(), protocol.begin(), protocol.end());
    QMultiMap<QString, QVariant> signedFields;
    for (const auto& [name, value] : fields)
        signedFields.insert(name, value);
    QUrl base = request.url;
    base.setQuery(QString());
    base.setFragment(QString());

    QOAuth1Signature signature(base, credentials.consumerSecret, credentials.tokenSecret,
                               methodOf(request.method), signedFields);
    if (signature.httpRequestMethod() == QOAuth1Signature::HttpRequestMethod::Custom)
        signature.setCustomMethodString(request.method);
    protocol.emplace_back("oauth_signature", QString::fromLatin1(signature.hmacSha1().toBase64()));

    QByteArrayList items;
    for (const auto& [name, value] : protocol)
        items << QUrl::toPercentEncoding(name) + "=\"" + QUrl::toPercentEncoding(value) + '"';
    return "OAuth " + items.join(", ");
}

} // namespace platform::oauth1
