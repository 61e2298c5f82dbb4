#include "event_day/legacy_server.h"

#include "event_day/table_store.h"
#include "event_day/typed_text.h"
#include "platform/http.h"

namespace event_day {

void LegacyServer::lookUpBib(const QString& bib, const engine::Lifetime& owner,
                             std::function<void(const ResultsReply&)> handler)
{
    results("raceresults/bybib/" + QByteArray(eventName) + '/' + percentEncoded(bib), owner,
            std::move(handler));
}

void LegacyServer::searchName(const QByteArray& namePath, const engine::Lifetime& owner,
                              std::function<void(const ResultsReply&)> handler)
{
    results("raceresults/byname/" + QByteArray(eventName) + '/' + namePath, owner,
            std::move(handler));
}

void LegacyServer::eventPhotos(int page, const engine::Lifetime& owner,
                               std::function<void(const PhotosReply&)> handler)
{
    photos("&page=" + QByteArray::number(page), owner, std::move(handler));
}

void LegacyServer::bibPhotos(const QString& bib, const engine::Lifetime& owner,
                             std::function<void(const PhotosReply&)> handler)
{
    photos("&bib=" + percentEncoded(bib), owner, std::move(handler));
}

void LegacyServer::results(const QByteArray& path, const engine::Lifetime& owner,
                           std::function<void(const ResultsReply&)> handler)
{
    http_.request({.url = base_ + path, .headers = {{"Accept", "application/json"}}}, owner,
                  [handler = std::move(handler)](const platform::HttpReply& reply) {
                      if (reply.isError) {
                          handler({.isError = true, .failure = reply.response});
                          return;
                      }
                      handler({.isEmpty = reply.body.isEmpty(),
                               .table = TableStore::decode(reply.body),
                               .isEmptyList = reply.body == "[]"});
                  });
}

void LegacyServer::photos(const QByteArray& query, const engine::Lifetime& owner,
                          std::function<void(const PhotosReply&)> handler)
{
    const QByteArray url =
        base_ + "raceimages/search?eventId=" + QByteArray::number(eventId) + query;
    http_.request({.url = url}, owner,
                  [handler = std::move(handler)](const platform::HttpReply& reply) {
                      if (reply.isError) {
                          handler({.isError = true});
                          return;
                      }
                      PhotosReply photos{.isEmpty = reply.body.isEmpty()};
                      if (const std::optional<QVariant> table = TableStore::decode(reply.body);
                          table && table->typeId() == QMetaType::QVariantList)
                          photos.entries = galleryEntriesIn(table->toList());
                      handler(photos);
                  });
}

} // namespace event_day
