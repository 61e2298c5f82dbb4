#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<QString, QString>>;

/// "a=1&b=x%20y", every byte but the unreserved ones percent-encoded (a "+" too, which servers
/// read as a blank), as OAuth signs it and any server reads it.
QByteArray formEncode(const FormFields& fields);
/// The fields of "a=1&b=x%20y", reading "+" as a blank.
FormFields formDecode(const QByteArray& text);
/// The first value of `name`; empty when absent.
QString fieldOf(const FormFields& fields, const QString& name);
bool hasField(const FormFields& fields, const QString& name);

} // namespace platform
