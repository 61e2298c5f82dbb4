#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace event_day {

class Hub;

/// A list of full-width images over the hub, as the course maps and the schedule show them, with
/// a back button. A tap on an image goes to its owner; the list keeps its place between visits.
class ImageList {
public:
    struct Entry {
        QString image;
        QString id;
    };
    struct Spec {
        std::vector<Entry> entries;
        /// How far down the content goes, so that the last image scrolls clear of the bottom.
        double end = 0;
        QString backId;
        std::function<void(int index)> tapped;
        std::function<void()> back;
    };

    ImageList(Hub& hub, engine::ScrollView& list, Spec spec);

    /// Slides the list in over the hub, under `title`.
    void show(const QString& title);
    /// Takes the list away at once.
    void hide();
    /// Fades the list out and the hub back in, with its controls.
    void returnToHub();

    engine::Button& backButton() const { return *backButton_; }

private:
    Hub& hub_;
    engine::ScrollView& list_;
    engine::Button* backButton_;
};

} // namespace event_day
