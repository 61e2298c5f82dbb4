#pragma once

#include "engine/lifetime.h"
#include "engine/scenes.h"
#include "event_day/card_description.h"
#include "event_day/card_record.h"
#include "event_day/standing.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class Group;
class ScrollView;
} // namespace engine

namespace event_day {

class Module;
class PercentileChart;
class SharePanel;

/// How the hub opens a card: `idY` picks the runner of a stored list.
struct CardEntry {
    std::optional<QVariant> idY;
};

/// One athlete's result from "bibdata.json": bib, name, home town, the overall time, three
/// rankings as places out of totals and on the percentile chart, the times, and the share
/// panel. Both cards are this screen, each with its description. Built afresh at each entry;
/// every way out goes back to the hub and removes the card.
class PerformanceCard : public engine::Scene {
public:
    PerformanceCard(Module& module, CardDescription description);
    ~PerformanceCard() override;

    void create(engine::Group& view, const std::any& parameters) override;

    const std::array<Standing, 3>& standings() const { return standings_; }
    engine::Button& backButton() const { return *resultsBackButton; }
    engine::ScrollView& scroll() const { return *scroll_; }

private:
    void buildHeader(engine::Group& content);
    void buildRankings(engine::Group& cardGroup);
    void buildTimes(engine::Group& cardGroup);
    QString timeOf(const QString& key) const;
    /// Back to the hub, which puts itself back; the card is gone afterwards.
    void leave();

    Module& module_;
    CardDescription description_;
    CardRecord record_;
    std::array<Standing, 3> standings_;
    engine::Button* resultsBackButton = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    std::unique_ptr<PercentileChart> chart_;
    std::unique_ptr<SharePanel> share_;
    engine::Lifetime lifetime_;
};

} // namespace event_day
