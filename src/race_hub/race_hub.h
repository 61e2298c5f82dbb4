#pragma once

#include "engine/lifetime.h"
#include "engine/scenes.h"
#include "shell/services.h"

#include <memory>

namespace engine {
class Button;
class Group;
} // namespace engine

namespace race_hub {

class EventList;

/// The scene `races`, where the user spends the run: the event list and everything opened from
/// it. Built once, at its first entry; later entries show it as the user left it.
class RaceHub : public engine::Scene {
public:
    static constexpr const char* name = "races";

    explicit RaceHub(shell::Services& services);
    ~RaceHub() override;

    void create(engine::Group& view, const std::any& parameters) override;
    void show(Phase phase) override;

    EventList& eventList() { return *eventList_; }
    engine::Group& listGroup() { return *listGroup_; }
    engine::Button& backButton() { return *backButton_; }

private:
    void openRace(bool past, int index);

    shell::Services& services_;
    engine::Group* view_ = nullptr;
    engine::Group* listGroup_ = nullptr;
    double listClosedX_ = 0;
    engine::Button* backButton_ = nullptr;
    std::unique_ptr<EventList> eventList_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
