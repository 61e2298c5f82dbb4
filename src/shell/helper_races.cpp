/*
 * Looks up single fields of the chosen race in the older pages' lists, which are held in memory
 * for future and featured races and read afresh from a JSON file for searched ones. GetRaceField3
 * does the matching by name. The other two lookups choose the list by selectedRaceType;
 * GetRaceField turns a missing field into an empty string, while GetRaceField2 keeps it as
 * nullopt.
 */
#include "shell/helper_races.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace shell::helper {
namespace {

/// The list in a JSON file of `folder`; empty when it cannot be read.
QJsonArray listIn(const QString& folder, const char* name)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that is not valid JSON, or whose top level is no array, gives an empty list too.
    return QJsonDocument::fromJson(file.readAll()).array();
}

} // namespace

void updateGlobalRaceInfo(RaceInfo& target, const QJsonObject& race)
{
    // The values are positional, so their order must stay that of RaceInfo's members; a key that
    // the race lacks becomes an undefined value.
    target = {race["id"],    race["name"],      race["date"],    race["city"],
              race["state"], race["racetype"],  race["website"], race["parkinginfo"],
              race["map"],   race["tablename"], race["csv"]};
}

std::optional<QJsonValue> GetRaceField3(const QString& field, const QJsonArray& races,
                                        const QString& selectedRaceName)
{
    std::optional<QJsonValue> found;
    // There is no early exit, so the last race of that name decides even when it lacks the field:
    // if only the first of two namesakes has "city", the result is nullopt.
    for (const QJsonValue race : races)
        if (race["name"] == selectedRaceName)
            found = race.toObject().contains(field) ? std::optional(race[field]) : std::nullopt;
    return found;
}

QJsonValue GetRaceField(const QString& field, const RaceLists& lists)
{
    std::optional<QJsonValue> found;
    if (lists.selectedRaceType == "future")
        found = GetRaceField3(field, lists.futureRacesInfo, lists.selectedRaceName);
    else if (lists.selectedRaceType == "featured")
        found = GetRaceField3(field, lists.featuredRacesInfo, lists.selectedRaceName);
    else if (lists.selectedRaceType == "searched")
        for (const QJsonValue race : listIn(lists.base, "search.json"))
            if (race.toObject().contains(field))
                found = race[field];
    return found.value_or(QString());
}

std::optional<QJsonValue> GetRaceField2(const QString& field, const RaceLists& lists)
{
    if (lists.selectedRaceType == "future")
        return GetRaceField3(field, lists.futureRacesInfo, lists.selectedRaceName);
    if (lists.selectedRaceType == "featured")
        return GetRaceField3(field, lists.featuredRacesInfo, lists.selectedRaceName);
    if (lists.selectedRaceType == "searched")
        return GetRaceField3(field, listIn(lists.base, "searched.json"), lists.selectedRaceName);
    return std::nullopt;
}

bool doesFileExist(const QString& name, const QString& folder)
{
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::ReadOnly);
}

} // namespace shell::helper
