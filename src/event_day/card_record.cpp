/*
 * Turns the loosely shaped value that the hub stored into one flat map of fields, and that map
 * into the texts at the top of a card. readRecord chooses the record by the card's shape and
 * copies it through copyRecord, which ignores whatever is not a map. Bad or missing input
 * therefore ends as empty fields, not as an error, and fieldOr supplies the fallback when a field
 * is shown.
 */
#include "event_day/card_record.h"

#include "event_day/legacy_records.h"

namespace event_day {
namespace {

void copyRecord(const QVariant& value, QVariantMap& into)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap record = value.toMap();
    // A field already in `into` is overwritten, so when several records are merged the last one
    // copied wins.
    for (auto field = record.begin(); field != record.end(); ++field)
        if (field.key() != QLatin1String("event"))
            into.insert(field.key(), field.value());
}

/// The element that `idY` names: a list's element at a whole-number position from 1, or a
/// record's field of that name.
std::optional<QVariant> elementAt(const QVariant& table, const QVariant& idY)
{
    if (table.typeId() == QMetaType::QVariantList) {
        if (idY.typeId() == QMetaType::QString)
            return std::nullopt;
        bool isNumber = false;
        const double position = idY.toDouble(&isNumber);
        const QVariantList list = table.toList();
        // The range is checked before the cast to int. In a list of three, 2 gives index 1, while
        // 0, 4 and 2.5 name nothing.
        if (isNumber && position >= 1 && position <= list.size() && position == int(position))
            return list.at(int(position) - 1);
        return std::nullopt;
    }
    if (table.typeId() == QMetaType::QVariantMap && idY.typeId() == QMetaType::QString) {
        const QVariantMap record = table.toMap();
        if (record.contains(idY.toString()))
            return record.value(idY.toString());
    }
    return std::nullopt;
}

} // namespace

CardRecord readRecord(CardDescription::Shape shape, const std::optional<QVariant>& stored,
                      const std::optional<QVariant>& idY)
{
    CardRecord card;
    if (!stored)
        return card;
    if (shape == CardDescription::Shape::RecordsOneLevelDown) {
        const auto take = [&card](const QVariant& value) {
            // A list only raises the flag; copyRecord then skips it, so none of its runners reach
            // the fields.
            if (value.typeId() == QMetaType::QVariantList)
                card.severalRunners = true;
            copyRecord(value, card.fields);
        };
        if (stored->typeId() == QMetaType::QVariantList)
            for (const QVariant& value : stored->toList())
                take(value);
        else if (stored->typeId() == QMetaType::QVariantMap)
            for (const QVariant& value : stored->toMap())
                take(value);
        return card;
    }
    // An `idY` that names nothing falls through to the first record: 7 in a list of three shows
    // the first. One that does name an element settles the matter, even if that element is no
    // record and the fields stay empty.
    if (idY)
        if (const std::optional<QVariant> element = elementAt(*stored, *idY)) {
            copyRecord(*element, card.fields);
            return card;
        }
    const bool isList = stored->typeId() == QMetaType::QVariantList;
    // An empty list takes the other branch, where copyRecord ignores it and the card stays empty.
    if (isList && !stored->toList().isEmpty())
        copyRecord(stored->toList().first(), card.fields);
    else
        copyRecord(*stored, card.fields);
    return card;
}

QString fieldOr(const QVariantMap& fields, const QString& key, const QString& fallback,
                bool emptyIsMissing)
{
    const QVariant value = fields.value(key);
    // An absent key gives an invalid value and a JSON null a null one; both count as missing
    // whatever `emptyIsMissing` says.
    if (!value.isValid() || value.isNull())
        return fallback;
    const QString shown = shownAs(value);
    return emptyIsMissing && shown.isEmpty() ? fallback : shown;
}

CardHeader headerOf(const QVariantMap& fields)
{
    const auto part = [&fields](const char* key) { return fieldOr(fields, key, {}); };
    CardHeader header;
    header.name = part("firstname") + ' ' + part("lastname");
    // The separator comes with the gender, so an age alone reads "34years old".
    if (const QString gender = part("gender"); !gender.isEmpty())
        header.genderAge = gender + " | ";
    if (const QString age = part("age"); !age.isEmpty())
        header.genderAge += age + "years old";
    if (const QString city = part("city"); !city.isEmpty())
        header.place = city + ", ";
    header.place += part("state");
    header.bib = part("bib");
    return header;
}

} // namespace event_day
