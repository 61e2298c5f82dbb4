/*
 * Lists an event's photos, records uploads and collects the photos of a signed-in user. Everything
 * goes through the gallery, so an upload appears in later searches. An upload's bibs decide whose
 * photos it joins.
 */
#include "standins/backend/operations.h"
#include "standins/backend/records.h"

namespace demo::operations {

Reply searchPhotos(Database& database, const Request& request)
{
    const Event* event = database.calendar.withId(request.query("eventId").toInt());
    if (!event)
        return jsonListReply({});
    // A search by bib uses only the first bib given and returns all its photos, without pages.
    if (const QStringList bibs = request.queryAll("bib"); !bibs.isEmpty())
        return jsonListReply(records::raceImages(database.gallery.tagged(*event, bibs.first())));

    constexpr qsizetype pageSize = 20;
    // Pages count from 1. A missing or invalid number becomes 0 and is raised to 1. Page 2 skips
    // 20 photos and returns the 21st to the 40th; a page past the end is empty.
    const int page = std::max(1, request.query("page").toInt());
    const QList<Photo> photos = database.gallery.of(*event).mid((page - 1) * pageSize, pageSize);
    return jsonListReply(records::raceImages(photos));
}

Reply registerUpload(Database& database, const Request& request)
{
    const Event* event = database.calendar.withId(request.query("raceId").toInt());
    const QString address = request.query("filePath");
    if (!event || address.isEmpty())
        return errorReply("InvalidImage", 400);
    database.gallery.add(*event, address, request.queryAll("bib"));
    return statusReply("success", 201);
}

/// An upload notice carries no token, so a photo is the user's by the bibs that they have claimed.
Reply ownPhotos(Database& database, const Request&, Account& account)
{
    QList<Photo> photos;
    // The event is found each time, because `claimResult` accepts only entries of known events and
    // the sample claims name events in the calendar.
    for (const auto& [eventId, bib] : account.claims)
        photos << database.gallery.tagged(*database.calendar.withId(eventId), QString::number(bib));
    return jsonListReply(records::raceImages(photos));
}

} // namespace demo::operations
