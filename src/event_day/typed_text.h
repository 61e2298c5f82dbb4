#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace event_day {

/// What the user typed, as it goes into an address of the legacy server: every byte but the
/// letters, the digits and "-", ".", "_" and "~" as "%" and two hexadecimal digits, so that a typed
/// text can never add a path segment or a query parameter of its own.
QByteArray percentEncoded(const QString& typed);

/// Whether the text reads as a number, as a bib does: blanks around it, an optional sign, then
/// decimal digits with an optional fraction and exponent, or hexadecimal digits after "0x".
bool readsAsNumber(const QString& text);

/// The number that such a text reads as; none for any other text.
std::optional<double> numberIn(const QString& text);

/// The path of a name search: the first blank becomes the "/" between the first name and the
/// rest, and each side is percent-encoded, so that further blanks become "%20". None when the
/// text holds no blank.
std::optional<QByteArray> namePath(const QString& typed);

} // namespace event_day
