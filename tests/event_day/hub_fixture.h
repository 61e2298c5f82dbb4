#pragma once

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "event_day/athlete_gallery.h"
#include "event_day/circle_menu.h"
#include "event_day/course_maps.h"
#include "event_day/day_schedule.h"
#include "event_day/event_gallery.h"
#include "event_day/find_athlete.h"
#include "event_day/hub.h"
#include "event_day/info_pages.h"
#include "event_day/leaderboard.h"
#include "event_day/module.h"
#include "event_day/performance_card.h"
#include "event_day/photo_detail.h"
#include "event_day/photo_grid.h"
#include "event_day/results_view.h"
#include "event_day/tag_upload.h"
#include "outside_fakes.h"
#include "platform/alerts.h"
#include "platform/files.h"
#include "platform/text_field.h"
#include "shell/hand_over.h"
#include "shell/screen_catalogue.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "support/app_harness.h"

#include <QFile>
#include <QJsonDocument>

namespace testing_support {

/// The whole app on its stand-ins, opened on the event-day hub, with fakes for Facebook,
/// Twitter and the leaderboard's lists.
class HubTest : public ::testing::Test {
protected:
    FakeSocial social;
    FakeLeaderboard leaderboard;
    AppHarness harness;

    void SetUp() override
    {
        harness.eventDay = {.facebook = &social, .twitter = &social, .leaderboard = &leaderboard};
        ASSERT_TRUE(harness.startInHub());
        harness.services().catalogue.open("home");
        harness.pass(1000); // the panel drops in
    }

    shell::Services& services() { return harness.services(); }
    event_day::Hub& hub()
    {
        return *dynamic_cast<event_day::Hub*>(services().scenes.find(event_day::Hub::name));
    }
    QString scene() { return services().scenes.current(); }
    demo::Server& legacy() { return harness.standIns.legacy(); }
    QList<demo::Request> legacyRequests(const QByteArray& part = "/marvo-server/")
    {
        return legacy().requests(part);
    }

    /// Types `text` into the field and presses return.
    static void submit(platform::TextField* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        field->edit().setText(text);
        emit field->edit().returnPressed();
    }

    QString documentPath(const QString& name) { return services().folders.documents(name); }
    QByteArray bibdata()
    {
        return platform::readBytes(documentPath("bibdata.json")).value_or(QByteArray());
    }
    void writeBibdata(const QByteArray& json)
    {
        ASSERT_TRUE(platform::writeBytes(documentPath("bibdata.json"), json));
    }

    /// Waits for `count` requests to the legacy server in all, and lets their replies in.
    bool untilRequests(int count, const QByteArray& part = "/marvo-server/")
    {
        return harness.until([&] { return legacyRequests(part).size() >= count; });
    }
    bool untilScene(const QString& name)
    {
        return harness.until([&] { return scene() == name; });
    }
    bool untilAlert(const QString& title)
    {
        return harness.until([&] {
            return harness.alerts().current() && harness.alerts().current()->title == title;
        });
    }
    /// Taps the alert's button `index` (from 1) where it shows.
    void choose(int index = 1)
    {
        harness.tap(harness.alerts().buttonCentre(index));
        harness.pass(50);
    }

    bool shows(const QString& text) { return harness.visibleText(text) != nullptr; }
    QString screenTexts() { return harness.visibleTexts().join(" | "); }

    /// Whether a touch at `at` would reach something that takes it: shown and not transparent.
    bool reachable(const engine::Node& node)
    {
        return node.isTouchable() && node.effectiveOpacity() > 0;
    }

    static QPointF centreOf(const engine::Node& node) { return node.sceneBoundingRect().center(); }

    /// The panel's "Schedule", and the list of days it opens.
    void openSchedule()
    {
        harness.tap({160, 165 + 180 + 25});
        harness.pass(500);
    }
    /// The menu's "info" circle, and the gallery it opens; its photos come as they come.
    void openGallery()
    {
        harness.tap({255, 160});
        harness.pass(700);
        harness.tap({255, 355});
        harness.pass(800);
    }
    bool untilThumbnails(int count)
    {
        return harness.until([&] {
            const event_day::PhotoGrid* grid = hub().gallery().photoGrid();
            return grid && grid->thumbnailCount() >= count;
        });
    }

    /// The node called `id` in what `root` holds, at any depth.
    static engine::Node* withId(const QGraphicsItem& root, const QString& id)
    {
        for (QGraphicsItem* item : root.childItems()) {
            auto* node = dynamic_cast<engine::Node*>(item);
            if (node && node->id() == id)
                return node;
            if (engine::Node* inner = withId(*item, id))
                return inner;
        }
        return nullptr;
    }
};

} // namespace testing_support
