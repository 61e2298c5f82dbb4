/*
 * Registers the hub and two performance cards as scenes, and adds catalogue entries that open
 * them, or a page of the hub, directly. A card's entry first writes a sample result to the
 * hand-over file and then changes scene. A hub page's entry goes to the hub, looks up the live
 * scene and calls the page's own opening methods on it. Scene factories and several entries refer
 * to the one module made here, so the returned owner has to outlive their use.
 */
#include "event_day/screens.h"

#include "engine/art.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "event_day/card_description.h"
#include "event_day/circle_menu.h"
#include "event_day/course_maps.h"
#include "event_day/day_schedule.h"
#include "event_day/event_gallery.h"
#include "event_day/find_athlete.h"
#include "event_day/hub.h"
#include "event_day/info_pages.h"
#include "event_day/module.h"
#include "event_day/performance_card.h"
#include "event_day/results_view.h"
#include "event_day/tag_upload.h"
#include "shell/scene_names.h"
#include "shell/screen_catalogue.h"
#include "shell/services.h"

#include <QPainter>

namespace event_day {
namespace {

/// A result to open the cards on, in the shape the triathlon's card reads.
QVariantMap sampleResult()
{
    // Some keys hold something other than their names say: "fullname" and "country" carry times,
    // "middlename" a number. The figures agree with each other, so change them together: 0:27:15,
    // 0:02:48, 1:10:32, 0:01:55 and 0:48:37 add up to the overall 2:31:07, and the three medal
    // values repeat "middlename", "laps" and "award".
    return {{"bib", "1388"},
            {"firstname", "Maren"},
            {"lastname", "Holt"},
            {"gender", "F"},
            {"age", 38},
            {"city", "Bend"},
            {"state", "OR"},
            {"rankoverall", 42},
            {"award", 311},
            {"rankage", 3},
            {"middlename", 27},
            {"rankgender", 11},
            {"laps", 140},
            {"timeoverall", "2:31:07"},
            {"timepace", "7:18/mi"},
            {"fullname", "1:12:40"},
            {"timeswim", "0:27:15"},
            {"timechip", "0:02:48"},
            {"timebike", "1:10:32"},
            {"country", "0:01:55"},
            {"timerun", "0:48:37"},
            {"rankclass", 3},
            {"medal1", 27},
            {"medal2", 140},
            {"medal3", 311},
            {"timesplit", "1:12:40"}};
}

Hub* hubOf(shell::Services& services)
{
    // The cast gives null both when no such scene is found and when the scene found is not a Hub,
    // so callers test the result.
    return dynamic_cast<Hub*>(services.scenes.find(Hub::name));
}

/// Opens the hub, then one of its pages as its control would.
void addPage(shell::Services& services, const QString& name, std::function<void(Hub&)> open)
{
    // The entry runs later than this call: it holds its own copy of `open`, but only a reference
    // to the services, which must still exist then.
    services.catalogue.add(name, [&services, open] {
        services.scenes.go(Hub::name);
        if (Hub* hub = hubOf(services))
            open(*hub);
    });
}

/// A photo as the device's library would give one, drawn from the app's sample art.
void putSamplePhoto(Module& module)
{
    // Without the sample picture in the art nothing is written, and a file already at that path
    // stays as it is. The format is named outright, so it does not depend on the file's extension.
    if (auto picture = module.services.stage.art().find("sampleImages/1.png"))
        picture->render({800, 600}).save(module.temporary(TagUploadPage::photoFile), "JPEG");
}

} // namespace

std::unique_ptr<Module> registerScreens(shell::Services& services, const Outside& outside)
{
    auto module = std::make_unique<Module>(services, outside);
    // The handlers capture this reference to the module itself. The local unique_ptr is moved out
    // on return, so a reference to that pointer would dangle, while the module stays at its
    // address.
    Module& shared = *module;
    services.scenes.add(Hub::name, [&shared] { return std::make_unique<Hub>(shared); });
    // The card's description is made from the settings each time the factory runs, not once at
    // registration.
    services.scenes.add(shell::scene::view2, [&shared] {
        return std::make_unique<PerformanceCard>(shared, triathlonCard(shared.services.settings));
    });
    services.scenes.add(shell::scene::view4, [&shared] {
        return std::make_unique<PerformanceCard>(shared, drumloCard(shared.services.settings));
    });

    services.catalogue.add("home", [&services] { services.scenes.go(Hub::name); });
    services.catalogue.add("view2", [&shared] {
        shared.store.saveTable(sampleResult(), Module::handOverFile);
        shared.services.scenes.go(shell::scene::view2);
    });
    services.catalogue.add("view4", [&shared] {
        // This card's result is nested under "result", whereas the entry for view2 saves the same
        // fields at the top level of the table.
        shared.store.saveTable(QVariantMap{{"result", sampleResult()}}, Module::handOverFile);
        shared.services.scenes.go(shell::scene::view4);
    });
    addPage(services, "home-schedule", [](Hub& hub) { hub.schedule().open(); });
    // For the maps, results, information and gallery pages the entry itself hides the hub's
    // controls before it loads the page; the other pages are opened by a single call.
    addPage(services, "home-maps", [](Hub& hub) {
        hub.hideHubControls();
        hub.courseMaps().mapLoad();
    });
    addPage(services, "home-results", [](Hub& hub) {
        hub.hideHubControls();
        hub.results().resultsLoad();
        hub.results().showBackButton();
    });
    addPage(services, "home-info", [](Hub& hub) {
        hub.hideHubControls();
        hub.infoPages().InfoImagePanel();
    });
    addPage(services, "home-programme", [](Hub& hub) { hub.infoPages().openProgramme(); });
    addPage(services, "home-sponsors", [](Hub& hub) { hub.infoPages().ppuLoad(); });
    addPage(services, "home-gallery", [](Hub& hub) {
        hub.hideHubControls();
        hub.gallery().loadEventImages();
    });
    addPage(services, "home-find-athlete", [](Hub& hub) { hub.findAthlete().open(); });
    // Goes through the hub's button listener with the control's id, so the entry takes the same
    // path as a tap.
    addPage(services, "home-choose-photo", [](Hub& hub) { hub.hubButtonListener("choosePhoto"); });
    addPage(services, "home-tag-page", [&shared](Hub& hub) {
        // The photo has to be in its file before the page opens, since no photo has been chosen on
        // this way in.
        putSamplePhoto(shared);
        hub.tagUpload().openPage();
    });
    return module;
}

} // namespace event_day
