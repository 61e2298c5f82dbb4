#pragma once

#include "engine/clock.h"
#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

namespace engine {
class Button;
class Group;
class Line;
class ScrollView;
class Text;
} // namespace engine

namespace race_hub {

class RaceHub;

/// The page of one event: a header with its name and city, a divider that grows from the centre,
/// the map and register buttons, and a body laid out by the event's mode once its details arrive.
/// Everything it made, asked for or started ends with it.
class RacePage {
public:
    RacePage(RaceHub& hub, const shell::EventSummary& event);
    ~RacePage();
    RacePage(const RacePage&) = delete;
    RacePage& operator=(const RacePage&) = delete;

    engine::Group& racePageGroup() { return *group_; }
    engine::ScrollView& racePageScroll() { return *scroll_; }
    engine::Line& titleDivider() { return *divider_; }
    engine::Button* viewAllButton() const { return viewAllButton_; }
    const shell::EventSummary& event() const { return event_; }
    /// This page's own details, once they have arrived.
    const std::optional<shell::EventDetails>& details() const { return details_; }

    /// Routes a tap on one of the page's controls by its id.
    void racePageListener(const QString& id);

private:
    void growDivider(int step);
    void individualEventDetails(const shell::Reply<shell::EventDetails>& reply);
    void processMapsByEvent(const shell::Reply<std::vector<shell::EventMap>>& reply);
    void photosByEvent(const shell::Reply<std::vector<shell::RaceImage>>& reply);
    void drawRaceOver();
    void drawRaceDay(const shell::EventDetails& details);
    void drawPreRace(const shell::EventDetails& details, double days);
    void drawSections(const shell::EventDetails& details, bool raceDay);
    void clampScroll();

    RaceHub& hub_;
    shell::Services& services_;
    shell::EventSummary event_;
    std::optional<shell::EventDetails> details_;
    engine::Group* group_;
    engine::ScrollView* scroll_ = nullptr;
    engine::Text* racePageTitle = nullptr;
    engine::Line* divider_ = nullptr;
    engine::Button* viewAllButton_ = nullptr;
    /// The delayed calls that grow the title divider: its start, then its next step.
    engine::Timer dividerStartTimer;
    engine::Timer dividerStepTimer;
    bool clamped_ = false;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
