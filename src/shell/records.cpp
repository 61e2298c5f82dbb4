#include "shell/records.h"

#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace shell::decode {
namespace {

QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

std::optional<QString> optionalText(const QJsonObject& object, const char* key)
{
    // A value of another type is as good as none: a garbage address is never offered.
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

/// Whole numbers only: an id that is a fraction or a text names nothing.
std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number)
        return std::nullopt;
    constexpr qint64 none = std::numeric_limits<qint64>::min();
    const qint64 whole = value.toInteger(none);
    return whole == none ? std::nullopt : std::optional(whole);
}

std::optional<qint64> id(const QJsonObject& object)
{
    return wholeNumber(object.value(QLatin1String("id")));
}

/// An instant in milliseconds; a fraction of a millisecond is dropped.
std::optional<qint64> milliseconds(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (const auto whole = wholeNumber(value))
        return whole;
    const double number = value.toDouble(NAN);
    if (!std::isfinite(number) || std::abs(number) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(number);
}

/// A number or a text, as text: numbers in plain decimal, so 1042.0 reads "1042".
std::optional<QString> numberOrText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return std::nullopt;
    if (const auto whole = wholeNumber(value))
        return QString::number(*whole);
    return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

EventType eventType(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return {.id = id(object), .typeName = text(object, "typeName")};
}

QString splitTime(const QJsonValue& value)
{
    return text(value.toObject(), "timeDisplay");
}

} // namespace

EventSummary eventSummary(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return {
        .id = id(object),
        .name = text(object, "name"),
        .city = text(object, "city"),
        .address = text(object, "address"),
        .timeStart = milliseconds(object, "timeStart"),
        .timeStartLocal = text(object, "timeStartLocal"),
        .state = text(object, "state"),
        .organizer = text(object, "organizer"),
        .description = text(object, "description"),
    };
}

EventDetails eventDetails(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return {
        .id = id(object),
        .name = text(object, "name"),
        .timeStart = milliseconds(object, "timeStart"),
        .eventTypes = list(object.value(QLatin1String("eventTypes")), eventType),
        .description = text(object, "description"),
        .parking = text(object, "parking"),
        .email = optionalText(object, "email"),
        .phone = text(object, "phone"),
        .website = text(object, "website"),
    };
}

EventMap eventMap(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return {.url = optionalText(object, "url"), .name = optionalText(object, "name")};
}

RaceImage raceImage(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return {.id = id(object), .filePath = text(object, "filePath")};
}

RaceResult raceResult(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue event = object.value(QLatin1String("event"));
    return {
        .id = id(object),
        .bib = numberOrText(object, "bib").value_or(QString()),
        .firstname = text(object, "firstname"),
        .lastname = text(object, "lastname"),
        .age = numberOrText(object, "age"),
        .gender = text(object, "gender"),
        .city = optionalText(object, "city"),
        .timeofficialdisplay = text(object, "timeofficialdisplay"),
        .timePace = optionalText(object, "timePace"),
        .rankOverall = text(object, "rankOverall"),
        .rankClass = text(object, "rankClass"),
        .rankGender = text(object, "rankGender"),
        .splits = list(object.value(QLatin1String("splits")), splitTime),
        .event = event.isObject() ? std::optional(eventSummary(event)) : std::nullopt,
    };
}

std::optional<RaceResult> resultRecord(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonValue bib = value.toObject().value(QLatin1String("bib"));
    RaceResult result = raceResult(value);
    if (!result.id && !bib.isDouble() && !bib.isString())
        return std::nullopt;
    return result;
}

UserSummary userSummary(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return {
        .firstname = optionalText(object, "firstname"),
        .lastname = optionalText(object, "lastname"),
        .results = object.value(QLatin1String("results")).isArray()
                       ? std::optional(list(object.value(QLatin1String("results")), raceResult))
                       : std::nullopt,
        .error = optionalText(object, "error"),
    };
}

StatusReply statusReply(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return {
        .status = optionalText(object, "status"),
        .error = optionalText(object, "error"),
        .time = optionalText(object, "time"),
        .expires = optionalText(object, "expires"),
    };
}

} // namespace shell::decode
