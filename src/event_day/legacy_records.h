#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

/// The records of the legacy event server, decoded once at the door into the tables that the
/// table store keeps: maps of fields and lists of them.
namespace event_day {

/// One athlete's result: every field as the server sent it, texts and numbers alike.
struct LegacyBibResult {
    QVariantMap fields;

    /// The field as a card shows it: a text as it came, a number as the server wrote it. None
    /// when the field is absent or null.
    std::optional<QString> text(const QString& key) const;
};

/// The result records that a decoded reply holds: the record itself, or each record of a list.
/// Elements that are no records are skipped.
std::vector<LegacyBibResult> resultsIn(const QVariant& table);

/// One thumbnail of a photo grid: a photo's address and the bibs tagged on it.
struct GalleryEntry {
    QString url;
    QStringList bibs;
};

/// The photos of one reply, one entry for each address, in the order each address first comes.
/// A photo tagged with several bibs comes as several records; their distinct bibs are kept in
/// the order met. Records without an address are skipped.
std::vector<GalleryEntry> galleryEntriesIn(const QVariantList& records);

/// A field written as text: a whole number without a fraction, as the server would write it.
QString shownAs(const QVariant& value);

} // namespace event_day
