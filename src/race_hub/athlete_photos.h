#pragma once

#include "engine/lifetime.h"
#include "shell/backend.h"

#include <functional>
#include <memory>
#include <optional>

namespace components {
class PhotoTiles;
}

namespace engine {
class Group;
}

namespace race_hub {

class RaceHub;

/// The photos of an event that carry an athlete's bib, as a grid under a result's circles: grey
/// squares at once, each filled by its tile from the photo cache or a download. Asked for once;
/// the reply and the tiles reach the grid only while it exists.
class AthletePhotos {
public:
    /// Told the id of a tapped tile, "image" + the photo's id.
    using OnTap = std::function<void(const QString& tileId)>;

    AthletePhotos(RaceHub& hub, engine::Group& content, std::optional<qint64> eventId,
                  const QString& bib, OnTap onTap);
    ~AthletePhotos();

    /// The centre of slot `number`, from 1: three columns, rows 100 points apart.
    static QPointF slot(int number);

private:
    void photosByEventAndBib(const shell::Reply<std::vector<shell::RaceImage>>& reply);

    RaceHub& hub_;
    engine::Group& content_;
    OnTap onTap_;
    std::unique_ptr<components::PhotoTiles> tiles_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
