/*
 * Answers result and photo queries from one triathlon built when the routes are set up. Results
 * are looked up by bib or name and turned into records by the triathlon. Photo records are
 * computed from the photo's number, and the file address in each holds all that is needed to paint
 * the picture later. What an empty result looks like depends on the query: an empty body for a
 * bib, an empty list for a name or page.
 */
#include "standins/legacy/legacy_server.h"

#include "standins/art/photo.h"
#include "standins/data/photo_tags.h"
#include "standins/data/triathlon.h"
#include "standins/server.h"
#include "standins/shared.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace demo {
namespace {

constexpr int photoCount = 46;
// With 46 photos there are five pages, the last holding six.
constexpr int photosPerPage = 10;
/// A photo of two runners side by side, listed once for each.
constexpr int pairPhoto = 14;

struct Legacy {
    Triathlon triathlon;
    QString host;

    Reply body(const QByteArray& text) const { return {.body = text}; }

    Reply byBib(const Request& request) const
    {
        bool isNumber = false;
        // Text that isn't a number ends like an unknown bib, with an empty body and no error.
        const int bib = request.captures[0].trimmed().toInt(&isNumber);
        const auto finisher = isNumber ? triathlon.wearing(bib) : std::nullopt;
        // Nothing yet for a bib without a result: an empty body.
        if (!finisher)
            return body({});
        return jsonReply(triathlon.record(*finisher));
    }

    Reply byName(const Request& request) const
    {
        QJsonArray found;
        for (const Finisher& finisher : triathlon.named(request.captures[0], request.captures[1]))
            found << triathlon.record(finisher);
        return jsonListReply(found);
    }

    QJsonObject photoRecord(int number, int bib) const
    {
        const int id = 2000 + number;
        // `bib` is the tagged runner, but the file name uses the photo's main bib. Both records of
        // the pair photo thus share the id 2014 and one file.
        return {{"id", id},
                {"filePath", host + QString("/photos/%1-%2.jpg").arg(id).arg(bibOnPhoto(number))},
                {"raceResult", QJsonObject{{"bib", QString::number(bib)}}}};
    }

    /// Photo `number` as the server lists it: once for each bib tagged on it.
    QJsonArray recordsOf(int number) const
    {
        QJsonArray records{photoRecord(number, bibOnPhoto(number))};
        if (number == pairPhoto)
            records << photoRecord(number, sample::winner.number());
        return records;
    }

    Reply photos(const Request& request) const
    {
        const Parameters query = request.queryItems();
        const auto bib =
            std::ranges::find(query, QString("bib"), &std::pair<QString, QString>::first);
        QJsonArray listed;
        if (bib != query.end()) {
            // A bib search covers all the photos and ignores "page". Bibs are compared as text, so
            // leading zeros prevent a match.
            for (int number = 1; number <= photoCount; ++number)
                for (const QJsonValue& record : recordsOf(number))
                    if (record["raceResult"]["bib"].toString() == bib->second.trimmed())
                        listed << record;
            // No photo of that bib: an empty body.
            return listed.isEmpty() ? body({}) : jsonListReply(listed);
        }
        // A missing or unreadable page becomes 0 and lists nothing. Page 5 starts at photo 41 and
        // stops at 46; page 6 is empty.
        const int page = request.query("page").toInt();
        const int first = (page - 1) * photosPerPage + 1;
        // Pages count photos, not records: page 2 covers photos 11 to 20 but returns 11 records,
        // because the pair photo appears twice.
        for (int number = std::max(first, 1);
             page >= 1 && number < first + photosPerPage && number <= photoCount; ++number)
            for (const QJsonValue& record : recordsOf(number))
                listed << record;
        return jsonListReply(listed);
    }
};

} // namespace

void serveLegacy(Server& server)
{
    const Shared<Legacy> legacy({Triathlon(), server.url()});
    const QString base = "/marvo-server/";
    server.route("GET", base + "raceresults/bybib/Sunmeadow%20Triathlon/([^/]*)",
                 legacy.handler(&Legacy::byBib));
    server.route("GET", base + "raceresults/byname/Sunmeadow%20Triathlon/([^/]*)/([^/]*)",
                 legacy.handler(&Legacy::byName));
    server.route("GET", base + "raceimages/search", legacy.handler(&Legacy::photos));
    // Takes the id and the bib from the address that `photoRecord` wrote, so it needs no shared
    // state. The two must keep the same pattern.
    server.route("GET", R"(/photos/(\d+)-(\d+)\.jpg)", [](const Request& request) {
        const QImage photo =
            paintPhoto(request.captures[0].toUInt(), {800, 600}, request.captures[1].toInt());
        return Reply{.body = encodeImage(photo, "JPEG"), .contentType = "image/jpeg"};
    });
}

} // namespace demo
