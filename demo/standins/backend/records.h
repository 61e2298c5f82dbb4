/*
 * Declares the conversions from sample data to JSON; those that take `webUrl` put links to the
 * event's pages in their records, and a result's times appear only once the event has results.
 */
#pragma once

#include "standins/backend/gallery.h"
#include "standins/data/calendar.h"
#include "standins/data/finishers.h"

#include <QJsonArray>
#include <QJsonObject>

/// The sample data as the backend writes it.
namespace demo::records {

QJsonObject eventSummary(const Event& event);
QJsonObject eventDetails(const Event& event, const QString& webUrl);
QJsonArray eventMaps(const Event& event, const QString& webUrl);
QJsonArray raceImages(const QList<Photo>& photos);
QJsonObject raceResult(const Event& event, const Finisher& finisher);
QJsonObject raceResultWithEvent(const Event& event, const Finisher& finisher);

} // namespace demo::records
