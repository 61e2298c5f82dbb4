#pragma once

// Steps of the hub's tests: where the controls are, and how a user gets to a page.

#include "components/follow_toggle.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "platform/files.h"
#include "platform/text_field.h"
#include "race_hub/event_list.h"
#include "race_hub/leaderboard.h"
#include "race_hub/leaderboard_rows.h"
#include "race_hub/leaderboard_search.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "race_hub/result_page.h"
#include "shell/hand_over.h"
#include "standins/samples.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace hub_steps {

using testing_support::AppHarness;

using testing_support::hub;

inline const QPointF backArrow{25, 37};
inline const QPointF resultsBar{160, 450};
inline const QPointF uploadBar{160, 452.5};
inline const QPointF typeFilter{125, 120};
inline const QPointF genderFilter{240, 120};
inline const QPointF claimButton{290, 35};

/// Row `rank` of a leaderboard scrolled to its top.
inline QPointF boardRow(int rank)
{
    return {160, 155 + 39.0 * (rank - 1)};
}

inline bool shows(AppHarness& harness, const QString& text, int realMs = testing_support::patience)
{
    return harness.until([&] { return harness.visibleText(text) != nullptr; }, realMs);
}

/// Signs the demo account in before the app starts, as a sign-in would have left it.
inline void signedInBefore(AppHarness& harness)
{
    const auto& account = demo::sample::demoAccount;
    QDir(harness.data.path()).mkpath("documents");
    QFile name(harness.data.path() + "/documents/name.txt");
    ASSERT_TRUE(name.open(QIODevice::WriteOnly));
    name.write(QByteArray(account.firstName) + ' ' + account.lastName);
    harness.keychain.entries.insert("user.txt", account.token);
}

/// Starts on the hub with the list at rest and opens row `row` of the past or upcoming list.
inline void openRace(AppHarness& harness, bool past, int row)
{
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    if (past)
        hub(harness).eventList().switchList();
    harness.tap(testing_support::eventRow(row));
    ASSERT_TRUE(hub(harness).racePage());
}

inline race_hub::Leaderboard* board(AppHarness& harness)
{
    return dynamic_cast<race_hub::Leaderboard*>(hub(harness).top());
}

/// Opens past event `row` and its leaderboard from the results bar, once the details are in.
inline void openLeaderboard(AppHarness& harness, int row = 1)
{
    openRace(harness, true, row);
    ASSERT_TRUE(harness.until([&] { return hub(harness).racePage()->details().has_value(); }));
    harness.pass(100);
    harness.tap(resultsBar);
    ASSERT_TRUE(board(harness));
}

inline bool rowsArrived(AppHarness& harness, int count)
{
    return harness.until([&] { return board(harness)->rows().count() == count; });
}

/// Types into the search field and presses return.
inline void search(AppHarness& harness, const QString& text)
{
    QLineEdit& edit = board(harness)->search().leaderboardSearchField().edit();
    edit.clear();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

/// Opens the result of `bib` from the leaderboard of past event `row`, by a bib search.
inline race_hub::ResultPage* openResult(AppHarness& harness, const char* bib, int row = 1)
{
    openLeaderboard(harness, row);
    if (!board(harness))
        return nullptr;
    search(harness, bib);
    harness.until([&] { return board(harness)->resultPage() != nullptr; });
    return board(harness)->resultPage();
}

/// The requests whose target holds `part`.
inline QByteArrayList targets(AppHarness& harness, const QByteArray& part)
{
    QByteArrayList found;
    for (const auto& request : harness.standIns.backend().requests(part))
        found << request.target;
    return found;
}

inline bool alertIs(AppHarness& harness, const QString& title)
{
    return harness.until(
        [&] { return harness.alerts().isShowing() && harness.alerts().current()->title == title; });
}

/// A result page's follow toggle, made at the top right of `page`: two bare 120 x 30 buttons in
/// one place. A tap follows and leaves the empty marker; the next unfollows and leaves it be.
inline void tapFollowToggle(AppHarness& harness, components::FollowToggle& toggle,
                            const engine::Group& page)
{
    const QPointF at = page.mapToScene(QPointF(255, 60));
    for (engine::Button* button : {&toggle.followButton(), &toggle.followButton2()}) {
        EXPECT_EQ(button->size(), QSizeF(120, 30));
        EXPECT_EQ(button->sceneBoundingRect().center(), at);
        EXPECT_TRUE(button->label().isEmpty());
        for (engine::Node* node : button->nodes())
            EXPECT_FALSE(dynamic_cast<engine::Image*>(node)) << "no art";
    }
    const QString marker = harness.data.path() + "/documents/followEvent1.txt";
    ASSERT_FALSE(QFile::exists(marker));
    harness.tap(at);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(platform::readText(marker), QString());
    EXPECT_TRUE(toggle.isFollowing());
    harness.tap(at);
    EXPECT_FALSE(toggle.isFollowing());
    EXPECT_TRUE(QFile::exists(marker)) << "unfollowing leaves the marker";
}

} // namespace hub_steps
