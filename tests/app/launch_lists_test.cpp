// The launch screen's lists read to their end: flung up as far as it goes, a list rests with its
// last photo whole above what covers the screen's foot, with no blank space under it, and a tap
// on that photo opens it, where a photo opens anything.

#include "account_steps.h"
#include "components/own_photo_detail.h"
#include "components/photo_tile.h"
#include "components/profile_panel.h"
#include "components/profile_result_page.h"
#include "components/profile_results.h"
#include "components/result_sheet.h"
#include "components/tile_slots.h"
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "launch/demo_photo_view.h"
#include "launch/demo_race_page.h"
#include "launch/launch_menu.h"
#include "launch/launch_module.h"
#include "launch/launch_screen.h"
#include "launch/races2_scene.h"
#include "launch/sample_gallery.h"
#include "shell/account.h"
#include "shell/screen_catalogue.h"
#include "shell/side_menu.h"
#include "standins/samples.h"

namespace {

using account_steps::AppHarness;

launch::LaunchProfilePanel& profile(AppHarness& harness)
{
    auto* screen = dynamic_cast<launch::LaunchScreen*>(harness.services().scenes.find("view1"));
    return screen->module().profile();
}
launch::DemoRacePage& prototype(AppHarness& harness)
{
    return dynamic_cast<launch::Races2Scene&>(*harness.services().scenes.find("races2")).page();
}

/// The profile's result page, once its result is in.
components::ResultSheet* resultSheet(AppHarness& harness)
{
    auto* screen = dynamic_cast<launch::LaunchScreen*>(harness.services().scenes.find("view1"));
    components::ProfileResultPage* page = screen->module().menu().profileResult();
    return page ? page->sheet() : nullptr;
}

/// The result page's photos, lowest last.
const engine::Node* lastResultPhoto(AppHarness& harness)
{
    components::ResultSheet* sheet = resultSheet(harness);
    if (!sheet)
        return nullptr;
    const engine::Node* last = nullptr;
    for (const engine::Node* node : sheet->scroll().content().nodes())
        if (dynamic_cast<const components::PhotoTile*>(node))
            last = node;
    return last;
}

/// A list of a launch screen's entry, its last photo, and where the view stops being in sight.
struct List {
    const char* entry;
    bool signedIn;
    engine::ScrollView* (*view)(AppHarness&);
    const engine::Node* (*last)(AppHarness&);
    double footY; ///< The view's foot, or the top of what covers it.
    bool (*opened)(AppHarness&);
};

void PrintTo(const List& list, std::ostream* out)
{
    *out << list.entry;
}

const List lists[] = {
    {"races2-gallery", false,
     [](AppHarness& harness) -> engine::ScrollView* {
         auto* gallery = dynamic_cast<launch::SampleGallery*>(prototype(harness).top());
         return gallery ? &gallery->EventListScrollGroup() : nullptr;
     },
     [](AppHarness& harness) -> const engine::Node* {
         auto* gallery = dynamic_cast<launch::SampleGallery*>(prototype(harness).top());
         return &gallery->placeHolder(launch::SampleGallery::samples);
     },
     440, // The view's own foot; the picker buttons lie below it.
     [](AppHarness& harness) {
         return dynamic_cast<launch::DemoPhotoView*>(prototype(harness).top()) != nullptr;
     }},
    {"launch-profile", true,
     [](AppHarness& harness) -> engine::ScrollView* {
         components::ProfilePanel* panel = profile(harness).panel();
         components::ProfileResults* results = panel ? panel->results() : nullptr;
         return results ? &results->ProfileListScrollGroup() : nullptr;
     },
     [](AppHarness& harness) -> const engine::Node* {
         // The last slot's tile: the photos' slots are laid out before their tiles come.
         components::TileSlots& shown = profile(harness).panel()->results()->placeHolderTableAll();
         int lastSlot = 0;
         while (shown.centre(lastSlot + 1))
             ++lastSlot;
         return lastSlot ? shown.tile(lastSlot) : nullptr;
     },
     425, // The banner at the foot covers the view from here.
     [](AppHarness& harness) { return profile(harness).panel()->detail() != nullptr; }},
    {"launch-profile-result", true,
     [](AppHarness& harness) -> engine::ScrollView* {
         components::ResultSheet* sheet = resultSheet(harness);
         return sheet ? &sheet->scroll() : nullptr;
     },
     lastResultPhoto,
     421.25,   // The upload bar covers the view from here.
     nullptr}, // The page's photos do nothing when touched.
};

class LaunchScrollingLists : public ::testing::TestWithParam<List> {
protected:
    AppHarness harness;
};

TEST_P(LaunchScrollingLists, ReadToTheirLastPhotoAndNoFurther)
{
    const List& list = GetParam();
    ASSERT_TRUE(harness.startInHub());
    shell::Services& services = harness.services();
    if (list.signedIn)
        account_steps::signedInNow(harness);
    ASSERT_TRUE(services.catalogue.open(list.entry));
    ASSERT_TRUE(harness.until([&] { return list.view(harness) != nullptr; }));
    // Every photo in, at rest.
    ASSERT_TRUE(harness.until([&] {
        const engine::Node* last = list.last(harness);
        return last && last->alpha() == 1;
    }));
    harness.settle(2000);
    const QSizeF before = list.view(harness)->extent();

    for (int fling = 0; fling < 4; ++fling) {
        harness.drag({160, 400}, {160, 120}, 6);
        harness.settle(3000);
    }
    const QRectF last = list.last(harness)->sceneBoundingRect();
    EXPECT_LE(last.bottom(), list.footY) << "the last photo is whole in sight";
    EXPECT_GT(last.bottom(), list.footY - 20) << "and no blank space lies under it";
    EXPECT_EQ(list.view(harness)->extent(), before) << "scrolling does not lengthen the list";

    if (list.opened) {
        harness.tap(last.center());
        EXPECT_TRUE(list.opened(harness));
    }
}

INSTANTIATE_TEST_SUITE_P(, LaunchScrollingLists, ::testing::ValuesIn(lists), [](const auto& info) {
    return QString(info.param.entry).replace('-', '_').toStdString();
});

} // namespace
