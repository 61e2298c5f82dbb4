#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <utility>
#include <vector>

namespace demo {

using Headers = std::vector<std::pair<QByteArray, QByteArray>>;
using Parameters = std::vector<std::pair<QString, QString>>;

/// One part of a multipart form.
struct FormPart {
    QByteArray content{};
    QByteArray fileName{};
    QByteArray contentType{};
};

/// A request as a stand-in received it.
struct Request {
    QByteArray method{};
    QByteArray target{}; ///< Path and query, exactly as on the wire.
    QByteArray body{};   ///< Empty for a multipart form: see `parts`.
    Headers headers{};   ///< Spelled and ordered as on the wire.
    QMap<QByteArray, FormPart> parts{};
    QStringList captures{}; ///< For a route's handler: the decoded groups of its pattern.

    /// Header names match in any case.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;

    QByteArray rawPath() const;
    QString path() const;

    Parameters queryItems() const;
    QString query(const QString& key) const;
    QStringList queryAll(const QString& key) const;

    /// The fields of a URL-encoded body; none for any other body.
    Parameters formItems() const;
    /// A value from the query, a URL-encoded body or a multipart form, whichever has it first.
    QString parameter(const QString& key) const;

    QJsonObject json() const;
};

} // namespace demo
