#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace shell::helper {

/// A race of the older event pages, as their lists hold it.
struct RaceInfo {
    QJsonValue id, name, date, city, state, racetype, website, parkinginfo, map, tablename, csv;
};

/// Copies the race's eleven fields into `target`.
void updateGlobalRaceInfo(RaceInfo& target, const QJsonObject& race);

/// The race lists that the older pages chose from, and the race chosen.
struct RaceLists {
    QString selectedRaceType; ///< "future", "featured" or "searched".
    QString selectedRaceName;
    QJsonArray futureRacesInfo;
    QJsonArray featuredRacesInfo;
    QString base; ///< The folder of "search.json" and "searched.json".
};

/// The field of the chosen race in its list, or "". For searched races, the field of the last
/// search result that has it, whatever its name.
QJsonValue GetRaceField(const QString& field, const RaceLists& lists);
/// The field of the last race named as the chosen one in its list; searched races come from
/// "searched.json".
std::optional<QJsonValue> GetRaceField2(const QString& field, const RaceLists& lists);
/// The field of the last race in `races` named `selectedRaceName`.
std::optional<QJsonValue> GetRaceField3(const QString& field, const QJsonArray& races,
                                        const QString& selectedRaceName);

/// Whether the file opens for reading.
bool doesFileExist(const QString& name, const QString& folder);

} // namespace shell::helper
