#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

/// The backend's records, decoded once at the door. A text that is absent, null or of another
/// type reads as empty; what may be absent and matters is an optional, which a value of another
/// type leaves empty as well. Ids are whole numbers; any other value leaves them empty.
namespace shell {

struct EventSummary {
    std::optional<qint64> id;
    QString name;
    QString city;
    QString address;                 ///< Blanks come as "%20".
    std::optional<qint64> timeStart; ///< Milliseconds since the epoch.
    QString timeStartLocal;          ///< "MM-DD…" in the event's own time.
    QString state;
    QString organizer;
    QString description;
};

struct EventType {
    std::optional<qint64> id;
    QString typeName;
};

struct EventDetails {
    std::optional<qint64> id;
    QString name;
    std::optional<qint64> timeStart;
    std::vector<EventType> eventTypes;
    QString description;
    QString parking;
    std::optional<QString> email;
    QString phone;
    QString website;
};

struct EventMap {
    std::optional<QString> url;
    std::optional<QString> name;
};

struct RaceImage {
    std::optional<qint64> id; ///< Only a whole number names a cached file.
    QString filePath;
};

struct RaceResult {
    std::optional<qint64> id;
    QString bib; ///< As the service gives it, a number written in decimal.
    QString firstname;
    QString lastname;
    std::optional<QString> age;
    QString gender;
    std::optional<QString> city;
    QString timeofficialdisplay; ///< Empty while the results are not in.
    std::optional<QString> timePace;
    QString rankOverall;
    QString rankClass;
    QString rankGender;
    std::vector<QString> splits; ///< The `timeDisplay` of each split.
    std::optional<EventSummary> event;
};

struct UserSummary {
    std::optional<QString> firstname;
    std::optional<QString> lastname;
    /// Absent when the reply has no list of results: not the same as an empty one.
    std::optional<std::vector<RaceResult>> results;
    std::optional<QString> error;
};

struct StatusReply {
    std::optional<QString> status;
    std::optional<QString> error;
    std::optional<QString> time;
    std::optional<QString> expires;
};

/// Decoders from a JSON value. A value of the wrong shape gives an empty record or list.
namespace decode {
EventSummary eventSummary(const QJsonValue& value);
EventDetails eventDetails(const QJsonValue& value);
EventMap eventMap(const QJsonValue& value);
RaceImage raceImage(const QJsonValue& value);
RaceResult raceResult(const QJsonValue& value);
/// A record only when `value` is an object that holds a result (an `id` or a `bib`).
std::optional<RaceResult> resultRecord(const QJsonValue& value);
UserSummary userSummary(const QJsonValue& value);
StatusReply statusReply(const QJsonValue& value);
/// Runs `slice` over [0, count) in a few slices at once when `count` is large, else in one, and
/// returns once all have run.
void inSlices(qsizetype count, const std::function<void(qsizetype begin, qsizetype end)>& slice);

/// The elements of an array, each decoded by `element`; empty for anything but an array. A long
/// list is decoded in slices side by side, since its decoding would take longer than its parse:
/// `element` reads its value and nothing else.
template <typename Element>
std::vector<Element> list(const QJsonValue& value, Element (*element)(const QJsonValue&))
{
    std::vector<Element> elements;
    if (!value.isArray())
        return elements;
    const QJsonArray array = value.toArray();
    elements.resize(static_cast<size_t>(array.size()));
    inSlices(array.size(), [&](qsizetype begin, qsizetype end) {
        for (qsizetype index = begin; index < end; ++index)
            elements[static_cast<size_t>(index)] = element(array.at(index));
    });
    return elements;
}
} // namespace decode

} // namespace shell
