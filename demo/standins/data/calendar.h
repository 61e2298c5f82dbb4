#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace demo {

struct Region {
    int id;
    const char* city;
    const char* state;
};

/// One of an event's races: what the backend calls an event type.
struct Race {
    const char* name;
    double kilometres;
    int runners;
};

struct Event {
    int id;
    const char* name;
    Region region;
    const char* street;
    int hoursAway;
    std::vector<Race> races{};
    int maps = 0; ///< One for each of the first so many races.
    int photos = 0;
    QDateTime start{};

    bool isOver() const { return hoursAway < 0; }
    bool hasResults() const;
    int typeId(int raceIndex) const { return id * 10 + raceIndex + 1; }
    QString description() const;
    QString parking() const;
};

/// The sample events: the past ones latest first, then the upcoming ones soonest first.
class Calendar {
public:
    explicit Calendar(const QDateTime& now);

    const QDateTime& now() const { return now_; }
    const std::vector<Event>& events() const { return events_; }
    /// Null when there is no such event.
    const Event* withId(int id) const;
    const Event* named(const QString& name) const;

private:
    QDateTime now_;
    std::vector<Event> events_;
};

} // namespace demo
