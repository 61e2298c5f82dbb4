#pragma once

#include "engine/lifetime.h"
#include "event_day/social.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace event_day {

/// Where the tag-and-upload page puts its photos: the object store's bucket.
class PhotoStore {
public:
    virtual ~PhotoStore() = default;
    /// Puts the file at `path` under `key`; told whether the store took it.
    virtual void put(const QString& key, const QString& path, const engine::Lifetime& owner,
                     std::function<void(bool stored)> done) = 0;
};

/// The device's photo library and camera.
class PhotoSource {
public:
    enum class Kind { Library, Camera };
    virtual ~PhotoSource() = default;
    virtual bool has(Kind kind) const = 0;
    /// Lets the user take or pick a photo into the file `destination`; told whether one came.
    virtual void take(Kind kind, const QString& destination, const engine::Lifetime& owner,
                      std::function<void(bool delivered)> done) = 0;
};

/// Place, bib and time of each finisher of one distance, row by row.
struct DistanceLists {
    QStringList bibs;
    QStringList times;
    QStringList places;

    bool hasResults() const { return !bibs.isEmpty(); }
};

/// The leaderboard's lists of the three distances.
struct LeaderboardLists {
    DistanceLists fiveK;
    DistanceLists tenK;
    DistanceLists half;
};

/// Where the leaderboard's lists come from. The legacy server has no request for them.
class LeaderboardSource {
public:
    virtual ~LeaderboardSource() = default;
    /// Fetches the lists anew and hands them over, at once or later, while the owner lives.
    virtual void refill(const engine::Lifetime& owner,
                        std::function<void(const LeaderboardLists&)> deliver) = 0;
};

/// A source with no lists: the leaderboard stays on its page for the days before the race.
class NoLeaderboard : public LeaderboardSource {
public:
    void refill(const engine::Lifetime&, std::function<void(const LeaderboardLists&)>) override {}
};

/// A store that takes nothing, until the app has an object store client to hand in.
class NoPhotoStore : public PhotoStore {
public:
    void put(const QString&, const QString&, const engine::Lifetime& owner,
             std::function<void(bool)> done) override
    {
        owner.guard(std::move(done))(false);
    }
};

/// A device without a photo library or a camera.
class NoPhotoSource : public PhotoSource {
public:
    bool has(Kind) const override { return false; }
    void take(Kind, const QString&, const engine::Lifetime& owner,
              std::function<void(bool)> done) override
    {
        owner.guard(std::move(done))(false);
    }
};

/// What the event-day screens use beyond the app's own services. All of it outlives them.
struct Outside {
    Facebook& facebook;
    Twitter& twitter;
    PhotoStore& store;
    PhotoSource& photos;
    LeaderboardSource& leaderboard;
};

} // namespace event_day
