#pragma once

#include "standins/data/finishers.h"

#include <QJsonObject>

#include <optional>
#include <vector>

namespace demo {

/// The triathlon weekend of the older event server: an Olympic, a sprint and a long-course race.
/// The named sample runners raced the Olympic distance.
class Triathlon {
public:
    Triathlon();

    /// The races in the order of their bibs: Olympic, sprint, long course.
    const Event& event() const { return event_; }
    const std::vector<Finisher>& finishers() const { return finishers_; }
    std::optional<Finisher> wearing(int bib) const;
    /// Whose first name is `first` and whose last name starts with `last`, in any case.
    std::vector<Finisher> named(const QString& first, const QString& last) const;

    /// A finisher's result as the server sends it, with the keys of both generations of the
    /// record.
    QJsonObject record(const Finisher& finisher) const;

    /// The swim, first transition, bike, second transition and run of a finish time.
    static std::array<int, 5> legsOf(int seconds);

private:
    Event event_;
    std::vector<Finisher> finishers_;
};

} // namespace demo
