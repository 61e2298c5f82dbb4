#pragma once

// Steps of the start hub's tests: the hub as the catalogue opens it, its follow markers, its
// tiles and the search field.

#include "engine/button.h"
#include "engine/group.h"
#include "engine/image.h"
#include "launch/athlete_search_overlay.h"
#include "launch/follow_markers.h"
#include "launch/launch_screen.h"
#include "launch/start_hub.h"
#include "platform/files.h"
#include "shell/screen_catalogue.h"
#include "shell/side_menu.h"
#include "standins/samples.h"
#include "support/app_harness.h"

#include <QDir>
#include <QTest>

namespace start_hub_steps {

using testing_support::AppHarness;

/// Where a finger taps each tile.
inline QPointF tileAt(int id)
{
    static const QPointF centres[] = {{160, 115}, {160, 200}, {160, 362}, {160, 465}};
    return centres[id - 1];
}
inline const QPointF cancelInput{25, 40};
/// Row `row`'s Track button in the search overlay.
inline QPointF trackAt(int row)
{
    return {270, 30 + 75.0 * row};
}

struct StartHubHarness {
    AppHarness harness;
    /// The clock time at which the hub was built.
    qint64 built = 0;
    double menuButtonY = 0;

    QString documents(const QString& name) const
    {
        return harness.data.path() + "/documents/" + name;
    }
    void markers(std::initializer_list<int> numbers)
    {
        QDir().mkpath(harness.data.path() + "/documents");
        for (int number : numbers)
            platform::writeText(documents(launch::FollowMarkers::fileName(number)), "");
    }
    void signIn()
    {
        const auto& account = demo::sample::demoAccount;
        QDir().mkpath(harness.data.path() + "/documents");
        platform::writeText(documents("name.txt"),
                            QString(account.firstName) + ' ' + account.lastName);
        harness.keychain.entries.insert("user.txt", account.token);
    }
    /// The launch goes on to the race hub as ever; the catalogue then brings the hub up.
    bool open(const QMap<QString, QString>& environment = {}, const char* entry = "start-hub")
    {
        if (!harness.app)
            harness.make(environment);
        if (!harness.startInHub())
            return false;
        menuButtonY = harness.services().titleBar.menuButton.y();
        harness.services().catalogue.open(entry);
        built = harness.clock().now();
        return harness.services().scenes.current() == "view1" && launchScreen().startHub();
    }

    launch::LaunchScreen& launchScreen()
    {
        return *dynamic_cast<launch::LaunchScreen*>(harness.services().scenes.find("view1"));
    }
    launch::StartHub& hub() { return *launchScreen().startHub(); }
    engine::Group& eventListGroup() { return *launchScreen().eventListGroup(); }
    launch::AthleteSearchOverlay* overlay() { return hub().searchOverlay(); }

    /// The clock at `ms` after the build.
    void at(qint64 ms) { harness.clock().advanceTo(built + ms); }

    /// The hub's images of the app's art named `name`.
    QList<engine::Image*> images(const QString& name)
    {
        QList<engine::Image*> found;
        for (QGraphicsItem* item : harness.stage().items())
            if (auto* image = dynamic_cast<engine::Image*>(item);
                image && image->name() == name && !image->isRemoved() &&
                eventListGroup().isAncestorOf(image))
                found << image;
        return found;
    }
    int count(const QString& name) { return int(images(name).size()); }

    /// Types into the search field and presses return.
    void search(const QString& text)
    {
        QLineEdit& edit = overlay()->defaultField().edit();
        edit.clear();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }
};

} // namespace start_hub_steps
