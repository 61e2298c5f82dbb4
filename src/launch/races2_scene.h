#pragma once

#include "engine/scenes.h"
#include "shell/scene_names.h"
#include "shell/services.h"

#include <memory>

namespace launch {

class DemoRacePage;

/// The scene `races2`: the race-page prototype. Built at its first entry and kept; every entry
/// shows the header of the demo event that `eventIDGlobal` names, the rest as the user left it.
class Races2Scene : public engine::Scene {
public:
    static constexpr const char* name = shell::scene::races2;

    explicit Races2Scene(shell::Services& services);
    ~Races2Scene() override;

    void create(engine::Group& view, const std::any& parameters) override;
    void show(Phase phase) override;

    DemoRacePage& page() { return *page_; }

private:
    shell::Services& services_;
    std::unique_ptr<DemoRacePage> page_;
};

} // namespace launch
