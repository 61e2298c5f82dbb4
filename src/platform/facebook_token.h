#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

/// A Facebook access token and what the user granted with it.
struct FacebookToken {
    QString accessToken;
    QDateTime expires; ///< Invalid for a token that does not expire.
    QStringList granted;

    bool hasExpiredAt(const QDateTime& now) const { return expires.isValid() && now >= expires; }
    bool grants(const QString& permission) const { return granted.contains(permission); }

    /// As the keychain keeps it.
    QString toText() const;
    static std::optional<FacebookToken> fromText(const QString& text);
};

/// The permissions with the status "granted" in a reply of "me/permissions"; nothing when the
/// reply is not such a list.
std::optional<QStringList> grantedPermissions(const QByteArray& reply);

} // namespace platform
