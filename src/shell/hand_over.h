#pragma once

#include "shell/records.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace shell {

/// What one screen leaves for another: the lists of the launch, the race page's event for the
/// upload, the photo's tags.
struct HandOver {
    /// The brand's past events; none when the backend had none. The race hub's event list
    /// shows this same list: a list of a million events is held once.
    std::shared_ptr<const std::vector<EventSummary>> raceData2;
    /// The x of the title bar with the menu closed.
    double originalMenuGroupX = 0;
    /// The details of the race page whose details arrived last.
    std::optional<EventDetails> individualResultsVar;
    /// The event that the next photo upload belongs to, set by the upload button that opens
    /// the upload: a profile result's event is not the race page's.
    std::optional<qint64> uploadRaceId;
    /// The bibs tagged on the photo being uploaded, in slot order.
    std::optional<QStringList> tagPhotoTable;
    /// The upload's time in whole seconds.
    std::optional<qint64> time2;
    /// The verdict of the last prize spin.
    bool shouldWin = false;
    /// The demo event that the race-page prototype shows, set by the start hub's event slides.
    std::optional<int> eventIDGlobal;
    /// The event-day hub's content while that hub is built: the race hub's side menu slides it
    /// with the title bar.
    engine::Node* sceneGroup = nullptr;
    /// The text last typed into a share caption field; none before the first.
    std::optional<QString> textThing;
};

/// The parameter with which the launch enters the race hub.
struct RaceHubEntry {
    /// The upcoming events, maybe none. The race hub moves them out of its entry, which the
    /// scenes hand over as it stands: they are held once.
    mutable std::vector<EventSummary> raceData;
};

} // namespace shell
