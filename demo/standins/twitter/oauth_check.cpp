/*
 * Reads the OAuth 1.0a parameters from a request and computes the signature it should carry. The
 * caller takes the parameters with protocolOf, picks the token secret by them, and passes both to
 * expectedSignature. That function rebuilds the signed text from the method, the address and the
 * sorted parameters. Nothing is kept between calls, and the comparison is left to the caller.
 */
#include "standins/twitter/oauth_check.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace demo {
namespace {

QByteArray encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

/// The scheme, host and path, in the form that is signed: "http://host:port/path".
QByteArray baseAddress(const Request& request)
{
    QByteArray host = request.header("Host").toLower();
    // The default port isn't part of the signed address, so "example:80" is signed as "example".
    if (host.endsWith(":80"))
        host.chop(3);
    return "http://" + host + request.rawPath();
}

} // namespace

QMap<QString, QString> protocolOf(const Request& request)
{
    QMap<QString, QString> protocol;
    const QString header = QString::fromUtf8(request.header("Authorization"));
    if (!header.startsWith("OAuth "))
        return protocol;
    static const QRegularExpression item(R"re(([A-Za-z0-9_%.~-]+)="([^"]*)")re");
    for (const auto& match : item.globalMatch(header.mid(6))) {
        protocol.insert(QUrl::fromPercentEncoding(match.captured(1).toUtf8()),
                        QUrl::fromPercentEncoding(match.captured(2).toUtf8()));
    }
    return protocol;
}

QByteArray expectedSignature(const Request& request, const QMap<QString, QString>& protocol,
                             const QString& consumerSecret, const QString& tokenSecret)
{
    std::vector<std::pair<QByteArray, QByteArray>> parameters;
    for (const Parameters& source : {request.queryItems(), request.formItems()})
        for (const auto& [name, value] : source)
            parameters.emplace_back(encoded(name), encoded(value));
    // The signature can't cover itself, and OAuth leaves the realm out.
    for (const auto& [name, value] : protocol.asKeyValueRange())
        if (name != "oauth_signature" && name != "realm")
            parameters.emplace_back(encoded(name), encoded(value));
    // Sorting follows the encoding, as OAuth orders the encoded bytes; equal names are ordered by
    // value.
    std::ranges::sort(parameters);

    QByteArrayList pairs;
    for (const auto& [name, value] : parameters)
        pairs << name + '=' + value;
    // The joined pairs are encoded once more, so a space in a value, "%20" by now, ends up as
    // "%2520".
    const QByteArray base = request.method.toUpper() + '&' +
                            encoded(QString::fromUtf8(baseAddress(request))) + '&' +
                            encoded(pairs.join('&'));
    // Without a token the secret is empty, but the "&" stays in the key.
    const QByteArray key = encoded(consumerSecret) + '&' + encoded(tokenSecret);
    return QMessageAuthenticationCode::hash(base, key, QCryptographicHash::Sha1).toBase64();
}

} // namespace demo
