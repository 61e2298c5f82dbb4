/*
 * Builds the race page once and refreshes its header before each showing, so eventIDGlobal must be
 * set before the scene is entered.
 */
#include "launch/races2_scene.h"

#include "launch/demo_race_page.h"
#include "shell/hand_over.h"

namespace launch {

Races2Scene::Races2Scene(shell::Services& services) : services_(services) {}

Races2Scene::~Races2Scene() = default;

void Races2Scene::create(engine::Group& view, const std::any&)
{
    page_ = std::make_unique<DemoRacePage>(view, services_);
}

void Races2Scene::show(Phase phase)
{
    if (phase == Phase::Will && page_)
        page_->showEvent(services_.handOver.eventIDGlobal);
}

} // namespace launch
