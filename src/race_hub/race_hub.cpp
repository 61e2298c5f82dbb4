#include "race_hub/race_hub.h"

#include "engine/button.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "race_hub/event_list.h"
#include "shell/hand_over.h"
#include "shell/side_menu.h"

namespace race_hub {

RaceHub::RaceHub(shell::Services& services) : services_(services) {}

RaceHub::~RaceHub() = default;

void RaceHub::create(engine::Group& view, const std::any& parameters)
{
    view_ = &view;
    const auto* entry = std::any_cast<shell::RaceHubEntry>(&parameters);
    view.insert(services_.sideMenu.globalIconsGroup);
    listGroup_ = &view.group();
    listClosedX_ = listGroup_->x();

    backButton_ = &view.button({.id = "back",
                                .at = {-100, 25},
                                .size = {27, 25.28},
                                .anchor = engine::topLeft,
                                .image = "images/arrow/arrow_left2.png"});
    services_.stage.animate(*backButton_, {.x = 12.5, .time = 500});
    backButton_->setAlpha(0);

    listGroup_->rect({.at = {160, 100}, .size = {320, 80}});
    listGroup_->rect({.at = {160, 52.5}, .size = {320, 450}, .anchor = {0.5, 0}});
    view.insert(services_.titleBar.menuGroup);

    eventList_ = std::make_unique<EventList>(
        services_, *listGroup_, entry ? entry->raceData : std::vector<shell::EventSummary>{},
        services_.handOver.raceData2, [this](bool past, int index) { openRace(past, index); });
}

void RaceHub::show(Phase)
{
    if (eventList_ && !eventList_->hasTitle() && services_.scenes.previous() != "photoUpload")
        eventList_->makeTitle();
}

void RaceHub::openRace(bool, int)
{
    backButton_->setAlpha(1);
}

} // namespace race_hub
