/*
 * Builds the addresses of the lookups and turns each HTTP reply into a plain struct for the
 * caller's handler. The four public calls only shape their part of the address; one private method
 * carries the result lookups and another the photo searches. Failures come through the same
 * handler as replies, so a caller has one place to deal with both.
 */
#include "event_day/legacy_server.h"

#include "event_day/table_store.h"
#include "event_day/typed_text.h"
#include "platform/http.h"

#include <QCoreApplication>

namespace event_day {
namespace {

/// A path segment that the transport would collapse, and so send to another address.
bool isDotSegment(const QByteArray& segment)
{
    return segment == "." || segment == "..";
}

} // namespace

void LegacyServer::lookUpBib(const QString& bib, const engine::Lifetime& owner,
                             std::function<void(const ResultsReply&)> handler)
{
    results("raceresults/bybib/", {percentEncoded(bib)}, owner, std::move(handler));
}

void LegacyServer::searchName(const QByteArray& namePath, const engine::Lifetime& owner,
                              std::function<void(const ResultsReply&)> handler)
{
    // Split so that each segment can be checked by itself; `results` joins them again with the
    // same "/".
    results("raceresults/byname/", namePath.split('/'), owner, std::move(handler));
}

void LegacyServer::GetRaceImagesByEvent(int page, const engine::Lifetime& owner,
                                        std::function<void(const PhotosReply&)> handler)
{
    photos("&page=" + QByteArray::number(page), owner, std::move(handler));
}

void LegacyServer::GetRaceImagesByEventAndBib(const QString& bib, const engine::Lifetime& owner,
                                              std::function<void(const PhotosReply&)> handler)
{
    photos("&bib=" + percentEncoded(bib), owner, std::move(handler));
}

void LegacyServer::results(const QByteArray& lookup, const QByteArrayList& segments,
                           const engine::Lifetime& owner,
                           std::function<void(const ResultsReply&)> handler)
{
    // The check comes before anything is sent. The handler may be moved inside the loop because
    // the first bad segment ends the method.
    for (const QByteArray& segment : segments)
        if (isDotSegment(segment)) {
            // Told later, as a failed exchange is: the caller may not be ready for it yet.
            const QString failure =
                QStringLiteral("\"%1\" is not a name or a number that can be looked up.")
                    .arg(QString::fromUtf8(segment));
            // Guarded by the owner, since the call runs after this method has returned and the
            // owner may be gone by then.
            auto refused = owner.guard([handler = std::move(handler), failure] {
                handler({.isError = true, .failure = failure});
            });
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [refused]() mutable { refused(); },
                Qt::QueuedConnection);
            return;
        }
    // The event name is already percent-encoded and must not be encoded again. Bib 117 gives
    // "raceresults/bybib/Sunmeadow%20Triathlon/117" after the base.
    const QByteArray path = lookup + legacyEventName + '/' + segments.join('/');
    http_.request({.url = base_ + path, .headers = {{"Accept", "application/json"}}}, owner,
                  [handler = std::move(handler)](const platform::HttpReply& reply) {
                      if (reply.isError) {
                          handler({.isError = true, .failure = reply.response});
                          return;
                      }
                      // The three fields are set independently. A body of "[]" is valid JSON, so
                      // `found()` is true for it as well; a caller that wants to treat it as no
                      // result has to look at `isEmptyList`.
                      handler({.isEmpty = reply.body.isEmpty(),
                               .table = loadsave::decode(reply.body),
                               .isEmptyList = reply.body == "[]"});
                  });
}

void LegacyServer::photos(const QByteArray& query, const engine::Lifetime& owner,
                          std::function<void(const PhotosReply&)> handler)
{
    // `query` must begin with "&", as the event is already the first parameter: page 3 gives
    // "raceimages/search?eventId=2&page=3".
    const QByteArray url =
        base_ + "raceimages/search?eventId=" + QByteArray::number(legacyEventId) + query;
    http_.request({.url = url}, owner,
                  [handler = std::move(handler)](const platform::HttpReply& reply) {
                      if (reply.isError) {
                          handler({.isError = true});
                          return;
                      }
                      PhotosReply photos{.isEmpty = reply.body.isEmpty()};
                      // An empty list sets `entries` to an empty vector, whereas any other body
                      // leaves it unset, so the two cases stay distinguishable.
                      if (const std::optional<QVariant> table = loadsave::decode(reply.body);
                          table && table->typeId() == QMetaType::QVariantList)
                          photos.entries = galleryEntriesIn(table->toList());
                      handler(photos);
                  });
}

} // namespace event_day
