/*
 * Turns events, photos and finishers into the JSON objects and arrays that the operations send.
 * The functions only read their arguments, and the larger records are built from the smaller ones.
 * Links are made from the web address that the caller passes in.
 */
#include "standins/backend/records.h"

#include "standins/backend/accounts.h"
#include "standins/samples.h"

namespace demo::records {
namespace {

QString siteOf(const Event& event, const QString& webUrl)
{
    return webUrl + "/events/" + QString::number(event.id);
}

} // namespace

QJsonObject eventSummary(const Event& event)
{
    return {
        {"id", event.id},
        {"name", event.name},
        {"city", event.region.city},
        {"state", event.region.state},
        {"address", QString(event.street).replace(' ', "%20")},
        {"timeStart", event.start.toMSecsSinceEpoch()},
        {"timeStartLocal", event.start.toString("MM/dd/yyyy HH:mm")},
        {"organizer", QString(event.region.city) + " Striders"},
        {"description", event.description()},
    };
}

QJsonObject eventDetails(const Event& event, const QString& webUrl)
{
    QJsonArray types;
    // The id comes from the race's position, and `leaderboard` compares it with
    // `typeId(finisher.race)`. The races must therefore be walked in their stored order.
    for (int index = 0; const Race& race : event.races)
        types << QJsonObject{{"id", event.typeId(index++)}, {"typeName", race.name}};

    // The phone number ends in the last two digits of the event's id, padded with a zero: 106
    // gives 555-0106 and 212 gives 555-0112.
    QJsonObject details{
        {"id", event.id},
        {"name", event.name},
        {"timeStart", event.start.toMSecsSinceEpoch()},
        {"eventTypes", types},
        {"description", event.description()},
        {"parking", event.parking()},
        {"phone", QString("555-01%1").arg(event.id % 100, 2, 10, QChar('0'))},
        {"website", siteOf(event, webUrl)},
    };
    // For this one sample the key is absent altogether, not blank.
    if (event.id != sample::raceWithoutMaps.id)
        details["email"] = "hello@striders.example";
    return details;
}

QJsonArray eventMaps(const Event& event, const QString& webUrl)
{
    QJsonArray maps;
    // Maps count from 1 and races from 0, so map 1 takes the name of race 0. An event must not
    // have more maps than races, or the index runs past the last race.
    for (int number = 1; number <= event.maps; ++number) {
        maps << QJsonObject{{"name", event.races.at(static_cast<size_t>(number - 1)).name},
                            {"url", siteOf(event, webUrl) + "/maps/" + QString::number(number)}};
    }
    return maps;
}

QJsonArray raceImages(const QList<Photo>& photos)
{
    QJsonArray images;
    for (const Photo& photo : photos)
        images << QJsonObject{{"id", photo.id}, {"filePath", photo.address}};
    return images;
}

QJsonObject raceResult(const Event& event, const Finisher& finisher)
{
    // Gives text such as "3 of 240", or "N/A" while the event has no results.
    const auto rank = [&](Rank rank) {
        return event.hasResults() ? QString("%1 of %2").arg(rank.place).arg(rank.of) : "N/A";
    };
    // The id packs event and bib into one number: event 106 and bib 42 give 10600042.
    // `claimResult` takes it apart again. The time and splits start out blank and are replaced
    // below if there are results.
    QJsonObject result{
        {"id", Entry{event.id, finisher.bib}.resultId()},
        {"bib", finisher.bib},
        {"firstname", finisher.person.firstName},
        {"lastname", finisher.person.lastName},
        {"age", finisher.person.age},
        {"gender", QString(finisher.person.gender)},
        {"city", finisher.person.city},
        {"rankOverall", rank(finisher.overall)},
        {"rankClass", rank(finisher.inAgeGroup)},
        {"rankGender", rank(finisher.inGender)},
        {"timeofficialdisplay", ""},
        {"splits", QJsonArray()},
    };
    if (event.hasResults()) {
        // The pace is per mile. For 5 km in 1500 seconds, 5 / 1.609 is about 3.11 miles, which
        // rounds to 483 seconds a mile.
        const double miles = event.races.at(static_cast<size_t>(finisher.race)).kilometres / 1.609;
        // The only split is at 49% of the finish time, rounded down: 735 of 1500 seconds.
        const int halfway = finisher.seconds * 49 / 100;
        result["timeofficialdisplay"] = clockTime(finisher.seconds);
        result["timePace"] = clockTime(qRound(finisher.seconds / miles));
        result["splits"] = QJsonArray{QJsonObject{{"timeDisplay", clockTime(halfway)}}};
    }
    return result;
}

QJsonObject raceResultWithEvent(const Event& event, const Finisher& finisher)
{
    QJsonObject result = raceResult(event, finisher);
    result["event"] = eventSummary(event);
    return result;
}

} // namespace demo::records
