/*
 * Turns decoded server replies into results and photo entries. Both readers check the type of each
 * value before using it, so a reply of an unexpected shape yields fewer entries or none instead of
 * an error. Bib numbers and card fields go through the same text conversion, so that a bib reads
 * alike in both.
 */
#include "event_day/legacy_records.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace event_day {

QString shownAs(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double: {
        const double number = value.toDouble();
        // The bound keeps the cast within the range of long long: 42.0 becomes "42", while 1e15
        // and infinity go on to the general format.
        if (std::floor(number) == number && std::abs(number) < 1e15)
            return QString::number(static_cast<long long>(number));
        return QString::number(number, 'g', 15);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return value.toString();
    }
}

std::optional<QString> LegacyBibResult::text(const QString& key) const
{
    const QVariant value = fields.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return shownAs(value);
}

std::vector<LegacyBibResult> resultsIn(const QVariant& table)
{
    std::vector<LegacyBibResult> results;
    if (table.typeId() == QMetaType::QVariantMap) {
        results.push_back({table.toMap()});
    } else if (table.typeId() == QMetaType::QVariantList) {
        for (const QVariant& element : table.toList())
            if (element.typeId() == QMetaType::QVariantMap)
                results.push_back({element.toMap()});
    }
    return results;
}

std::vector<GalleryEntry> galleryEntriesIn(const QVariantList& records)
{
    std::vector<GalleryEntry> entries;
    // Each address's entry and the bibs it has, so that a long reply is read in one pass.
    struct Seen {
        // An index, not a pointer, because `entries` may move its elements as it grows.
        std::size_t entry;
        QSet<QString> bibs;
    };
    QHash<QString, Seen> seen;
    for (const QVariant& element : records) {
        const QVariantMap record = element.toMap();
        const QString url = record.value("filePath").toString();
        if (url.isEmpty())
            continue;
        std::optional<QString> bib;
        // A photo whose tag is no map or has no bib still gets its entry.
        if (const QVariant tag = record.value("raceResult"); tag.typeId() == QMetaType::QVariantMap)
            if (const QVariant number = tag.toMap().value("bib");
                number.isValid() && !number.isNull())
                bib = shownAs(number);
        // Records (a, 12), (b, 7), (a, 15), (a, 12) give a with 12 and 15, then b with 7.
        auto found = seen.find(url);
        if (found == seen.end()) {
            found = seen.insert(url, {entries.size(), {}});
            entries.push_back({url, {}});
        }
        if (bib && !found->bibs.contains(*bib)) {
            found->bibs.insert(*bib);
            entries[found->entry].bibs << *bib;
        }
    }
    return entries;
}

} // namespace event_day
