#pragma once

#include "components/photo_tile.h"
#include "engine/scroll_view.h"
#include "race_hub/event_list.h"
#include "race_hub/photo_detail.h"
#include "race_hub/photo_gallery.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"

namespace testing_support {

/// The hub's pages that show photos, as the user reaches them.
struct PhotoPages {
    AppHarness& harness;

    static constexpr QPointF backArrow{25, 37};

    race_hub::RaceHub& hub() { return testing_support::hub(harness); }
    race_hub::PhotoGallery* gallery() { return dynamic_cast<race_hub::PhotoGallery*>(hub().top()); }
    race_hub::PhotoDetail* detail() { return dynamic_cast<race_hub::PhotoDetail*>(hub().top()); }

    /// Starts on the hub and opens the first past race, the big one, once its photos are in.
    bool openBigRace()
    {
        if (!harness.startInHub())
            return false;
        harness.settle(7000);
        hub().eventList().switchList();
        harness.tap({160, 105});
        return hub().racePage() &&
               harness.until([&] { return harness.visibleText("View All") != nullptr; });
    }

    static QPointF onScreen(const engine::Node& node)
    {
        return node.mapToScene(node.boundingRect().center());
    }

    void tapViewAll() { harness.tap(onScreen(*hub().racePage()->viewAllButton())); }

    /// The race page's first strip tile, at the left of its top row, once it has faded in.
    components::PhotoTile* stripTile()
    {
        components::PhotoTile* found = nullptr;
        harness.until([&] {
            for (engine::Node* node : hub().racePage()->racePageScroll().content().nodes()) {
                auto* tile = dynamic_cast<components::PhotoTile*>(node);
                if (tile && tile->pos() == QPointF(55, 220) && tile->alpha() == 1)
                    found = tile;
            }
            return found != nullptr;
        });
        return found;
    }

    /// A finger that pushes the gallery's grid up and lets it come to rest.
    void flickUp()
    {
        harness.drag({160, 400}, {160, 90}, 6);
        harness.pass(2500);
    }

    void back() { harness.tap(backArrow); }
};

} // namespace testing_support
