#pragma once

#include "event_day/card_description.h"

#include <QVariant>

#include <optional>

namespace event_day {

/// The result that a card shows, taken from what the hub stored.
struct CardRecord {
    QVariantMap fields;
    /// The stored value held a list where a record was expected: several runners matched.
    bool severalRunners = false;
};

/// The card's record from the stored table (none when the file was missing or held no JSON).
/// `idY` picks a record of a list by its position from 1, used as given: the text "1" is no
/// position, and the first record is then taken. A member `event` is never part of the record.
CardRecord readRecord(CardDescription::Shape shape, const std::optional<QVariant>& stored,
                      const std::optional<QVariant>& idY = {});

/// The lines at the top of a card.
struct CardHeader {
    QString name;      ///< "Ada Chen"; the blank stays when a name is missing.
    QString genderAge; ///< "F | 34years old"
    QString place;     ///< "Eugene, OR"
    QString bib;
};

/// An empty text counts as missing.
CardHeader headerOf(const QVariantMap& fields);

/// The field as shown, or `fallback` when it is missing (or, with `emptyIsMissing`, empty).
QString fieldOr(const QVariantMap& fields, const QString& key, const QString& fallback,
                bool emptyIsMissing = true);

} // namespace event_day
