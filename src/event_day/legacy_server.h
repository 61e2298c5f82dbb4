#pragma once

#include "engine/lifetime.h"
#include "event_day/legacy_records.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Http;
}

namespace event_day {

/// What a result lookup brought back.
struct ResultsReply {
    /// No reply at all; `failure` says why.
    bool isError = false;
    QString failure;
    /// The body was empty: nothing found yet.
    bool isEmpty = false;
    /// The decoded body; none when it was not JSON.
    std::optional<QVariant> table;
    /// The body was exactly "[]".
    bool isEmptyList = false;

    /// A reply with something in it that can be handed to a card.
    bool found() const { return !isError && table.has_value(); }
};

/// What a photo search brought back.
struct PhotosReply {
    bool isError = false;
    bool isEmpty = false;
    /// The photos; none when the body was not a JSON list.
    std::optional<std::vector<GalleryEntry>> entries;
};

/// The older event server of the triathlon weekend: its results, by bib and by name, and its
/// photos, by page and by bib. Plain GETs without a token; replies reach their handler only
/// while the owner lives. The status is never looked at.
class LegacyServer {
public:
    /// The event of every photo search, whatever the screen asks for.
    static constexpr int legacyEventId = 2;
    /// The event's name as the result paths carry it.
    static constexpr const char* legacyEventName = "Sunmeadow%20Triathlon";

    /// `base`: the server's address, ending in "/".
    LegacyServer(platform::Http& http, QByteArray base) : http_(http), base_(std::move(base)) {}

    /// The bib goes into the path as typed, percent-encoded.
    void lookUpBib(const QString& bib, const engine::Lifetime& owner,
                   std::function<void(const ResultsReply&)> handler);
    /// `namePath` as `namePath()` makes it.
    void searchName(const QByteArray& namePath, const engine::Lifetime& owner,
                    std::function<void(const ResultsReply&)> handler);
    /// One page of the event's photos.
    void GetRaceImagesByEvent(int page, const engine::Lifetime& owner,
                              std::function<void(const PhotosReply&)> handler);
    /// The event's photos tagged with the bib, as typed, percent-encoded.
    void GetRaceImagesByEventAndBib(const QString& bib, const engine::Lifetime& owner,
                                    std::function<void(const PhotosReply&)> handler);

private:
    /// `lookup` of the event, then the `segments`; one that would collapse is refused unsent.
    void results(const QByteArray& lookup, const QByteArrayList& segments,
                 const engine::Lifetime& owner, std::function<void(const ResultsReply&)> handler);
    void photos(const QByteArray& query, const engine::Lifetime& owner,
                std::function<void(const PhotosReply&)> handler);

    platform::Http& http_;
    QByteArray base_;
};

} // namespace event_day
