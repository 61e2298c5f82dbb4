#pragma once

#include "standins/data/calendar.h"

#include <QList>
#include <QStringList>

namespace demo {

struct Photo {
    int id;
    int eventId;
    QString address;
    QStringList bibs;
};

/// Every event's photos: the samples, and those that the app has uploaded.
class Gallery {
public:
    explicit Gallery(QString photoHostUrl) : photoHostUrl_(std::move(photoHostUrl)) {}

    /// The latest upload comes first.
    QList<Photo> of(const Event& event) const;
    QList<Photo> tagged(const Event& event, const QString& bib) const;

    void add(const Event& event, const QString& address, const QStringList& bibs);

private:
    QString photoHostUrl_;
    QList<Photo> uploads_;
};

} // namespace demo
