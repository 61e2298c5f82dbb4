#pragma once

#include "engine/lifetime.h"
#include "shell/backend.h"

#include <QColor>

#include <vector>

namespace engine {
class Button;
class Image;
class Line;
class Rect;
} // namespace engine

namespace race_hub {

class RaceHub;

/// The eight regions of the series as buttons over the event list; a pick shows that region's
/// events as the upcoming list, in its colour, or "Events Coming Soon" with a way for event
/// directors to sign up.
class RegionPicker {
public:
    /// A region as its button names it.
    struct Region {
        const char* label;
        int id;
        QColor colour;
    };
    /// In button order. Each button picks the region that it names.
    static const std::vector<Region>& regions();

    explicit RegionPicker(RaceHub& hub);
    ~RegionPicker();

    /// The region-select button's end of touch: opens the picker, or closes it.
    void regionPickerListener();
    /// The button that opens and closes the picker, made with its first opening: it names the
    /// region on show. Null until then, and again once closed without a pick.
    engine::Button* raceSelectWidgetButton() const { return raceSelectWidgetButton_; }
    /// A tap on region button `number` (from 1).
    void pick(int number);

    bool isOpen() const { return regionImage != nullptr; }

private:
    void close();
    /// A region names the upcoming list alone: over the past list, which holds every region's
    /// events, its button stands aside (unless the picker is open) and the band takes the
    /// brand's colour again.
    void fitToList();
    void processEventsByID(const shell::Reply<std::vector<shell::EventSummary>>& reply);
    void eventsComingSoon();

    RaceHub& hub_;
    engine::Rect* blocker_ = nullptr;
    engine::Image* regionImage = nullptr;
    std::vector<engine::Button*> buttons_;
    std::vector<engine::Line*> lines_;
    engine::Button* raceSelectWidgetButton_ = nullptr;
    bool picked_ = false;
    /// The colour of the region picked last, for the empty list's texts.
    QColor buttonColorThing;
    QColor brandColour_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
