/*
 * Turns JSON values into the program's records without failing on odd input. Each decoder wraps
 * its value in Fields, which reads a key by the kind expected and gives empty text, nullopt or an
 * empty list when the key is missing or of another type. Nested records are decoded by handing one
 * decoder to Fields::list or by calling it directly. Only resultRecord rejects a value outright.
 * inSlices stands apart: it divides a range of items among a few threads and returns when all of
 * them are done.
 */
#include "shell/records.h"

#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

namespace shell::decode {
namespace {

/// Whole numbers only: an id that is a fraction or a text names nothing.
std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number)
        return std::nullopt;
    constexpr qint64 none = std::numeric_limits<qint64>::min();
    // The smallest qint64 marks a number that does not fit, so that one value is itself read as
    // none. Taking the integer from the JSON value, not from the double, keeps ids above 2^53
    // exact.
    const qint64 whole = value.toInteger(none);
    return whole == none ? std::nullopt : std::optional(whole);
}

/// The fields of one record, each read by its kind. A value that is no object has none.
class Fields {
public:
    explicit Fields(const QJsonValue& value) : object_(value.toObject()) {}

    QJsonValue operator[](const char* key) const { return object_.value(QLatin1String(key)); }

    // A number under a text key is not converted but reads as empty; numberOrText is for keys that
    // may hold either.
    QString text(const char* key) const { return (*this)[key].toString(); }

    std::optional<QString> optionalText(const char* key) const
    {
        // A value of another type is as good as none: a garbage address is never offered.
        const QJsonValue value = (*this)[key];
        if (!value.isString())
            return std::nullopt;
        return value.toString();
    }

    std::optional<qint64> id() const { return wholeNumber((*this)["id"]); }

    /// An instant in milliseconds; a fraction of a millisecond is dropped.
    std::optional<qint64> milliseconds(const char* key) const
    {
        const QJsonValue value = (*this)[key];
        if (const auto whole = wholeNumber(value))
            return whole;
        // NAN stands in for a missing or non-numeric value, so the finiteness check below turns it
        // away.
        const double number = value.toDouble(NAN);
        // The bound lies just under the largest qint64, about 9.22e18, because casting a double
        // outside the range is undefined. The cast cuts towards zero: 1500.7 gives 1500 and
        // -1500.7 gives -1500.
        if (!std::isfinite(number) || std::abs(number) >= 9.2e18)
            return std::nullopt;
        return static_cast<qint64>(number);
    }

    /// A number or a text, as text: numbers in plain decimal, so 1042.0 reads "1042".
    std::optional<QString> numberOrText(const char* key) const
    {
        const QJsonValue value = (*this)[key];
        if (value.isString())
            return value.toString();
        if (!value.isDouble())
            return std::nullopt;
        if (const auto whole = wholeNumber(value))
            return QString::number(*whole);
        // The fewest digits that read back as the same number, never with an exponent: 12.5 gives
        // "12.5".
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }

    template <typename Element>
    std::vector<Element> list(const char* key, Element (*element)(const QJsonValue&)) const
    {
        // The qualification is needed because this member's name hides the namespace's function.
        return decode::list((*this)[key], element);
    }

private:
    QJsonObject object_;
};

EventType eventType(const QJsonValue& value)
{
    const Fields in(value);
    return {.id = in.id(), .typeName = in.text("typeName")};
}

QString splitTime(const QJsonValue& value)
{
    return Fields(value).text("timeDisplay");
}

} // namespace

EventSummary eventSummary(const QJsonValue& value)
{
    const Fields in(value);
    return {
        .id = in.id(),
        .name = in.text("name"),
        .city = in.text("city"),
        .address = in.text("address"),
        .timeStart = in.milliseconds("timeStart"),
        .timeStartLocal = in.text("timeStartLocal"),
        .state = in.text("state"),
        .organizer = in.text("organizer"),
        .description = in.text("description"),
    };
}

EventDetails eventDetails(const QJsonValue& value)
{
    const Fields in(value);
    return {
        .id = in.id(),
        .name = in.text("name"),
        .timeStart = in.milliseconds("timeStart"),
        .eventTypes = in.list("eventTypes", eventType),
        .description = in.text("description"),
        .parking = in.text("parking"),
        .email = in.optionalText("email"),
        .phone = in.text("phone"),
        .website = in.text("website"),
    };
}

EventMap eventMap(const QJsonValue& value)
{
    const Fields in(value);
    return {.url = in.optionalText("url"), .name = in.optionalText("name")};
}

RaceImage raceImage(const QJsonValue& value)
{
    const Fields in(value);
    return {.id = in.id(), .filePath = in.text("filePath")};
}

RaceResult raceResult(const QJsonValue& value)
{
    const Fields in(value);
    const QJsonValue event = in["event"];
    // A missing bib becomes empty text while a missing age stays nullopt, and an event that is no
    // object stays nullopt instead of becoming a summary of blanks.
    return {
        .id = in.id(),
        .bib = in.numberOrText("bib").value_or(QString()),
        .firstname = in.text("firstname"),
        .lastname = in.text("lastname"),
        .age = in.numberOrText("age"),
        .gender = in.text("gender"),
        .city = in.optionalText("city"),
        .timeofficialdisplay = in.text("timeofficialdisplay"),
        .timePace = in.optionalText("timePace"),
        .rankOverall = in.text("rankOverall"),
        .rankClass = in.text("rankClass"),
        .rankGender = in.text("rankGender"),
        .splits = in.list("splits", splitTime),
        .event = event.isObject() ? std::optional(eventSummary(event)) : std::nullopt,
    };
}

std::optional<RaceResult> resultRecord(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    // The raw value is examined because raceResult turns a missing bib into the same empty text as
    // a bib of "". A record needs a whole-number id or a bib of either kind: {"bib": ""} passes,
    // {"id": 1.5} alone does not.
    const QJsonValue bib = Fields(value)["bib"];
    RaceResult result = raceResult(value);
    if (!result.id && !bib.isDouble() && !bib.isString())
        return std::nullopt;
    return result;
}

UserSummary userSummary(const QJsonValue& value)
{
    const Fields in(value);
    // The results stay nullopt when the key holds no array, which keeps that case apart from a
    // user with an empty list.
    return {
        .firstname = in.optionalText("firstname"),
        .lastname = in.optionalText("lastname"),
        .results =
            in["results"].isArray() ? std::optional(in.list("results", raceResult)) : std::nullopt,
        .error = in.optionalText("error"),
    };
}

StatusReply statusReply(const QJsonValue& value)
{
    const Fields in(value);
    return {
        .status = in.optionalText("status"),
        .error = in.optionalText("error"),
        .time = in.optionalText("time"),
        .expires = in.optionalText("expires"),
    };
}

// Calls `slice` on ranges that cover 0 to count without overlap, possibly at the same time, so it
// must tolerate concurrent calls and must not throw from another thread. A count of 0 still brings
// one call, slice(0, 0).
void inSlices(qsizetype count, const std::function<void(qsizetype begin, qsizetype end)>& slice)
{
    // Below this a slice of its own costs more than it saves.
    constexpr qsizetype perSlice = 10'000;
    constexpr qsizetype mostSlices = 4;
    // hardware_concurrency() may return 0 when the number is unknown; the clamp below needs an
    // upper bound of at least 1.
    const qsizetype cores = std::max<qsizetype>(1, std::thread::hardware_concurrency());
    // With four cores, 25,000 items make 2 slices: 12,500 to 25,000 on another thread and the
    // first half here. Counts under 20,000 stay on the calling thread.
    const qsizetype slices =
        std::clamp<qsizetype>(count / perSlice, 1, std::min(mostSlices, cores));
    std::vector<std::thread> others;
    for (qsizetype part = 1; part < slices; ++part) {
        // Multiplying before dividing makes each end the next begin and the last end the count:
        // 30,001 items in 3 slices split at 10,000 and 20,000.
        const qsizetype begin = count * part / slices;
        const qsizetype end = count * (part + 1) / slices;
        try {
            others.emplace_back([&slice, begin, end] { slice(begin, end); });
        } catch (const std::system_error&) {
            slice(begin, end); // No thread to be had: this one does it.
        }
    }
    slice(0, count / slices);
    // The threads hold a reference to `slice`, so they must finish before this returns.
    for (std::thread& other : others)
        other.join();
}

} // namespace shell::decode
