#pragma once

// What a user does with the side menu and the sign-in panel, step by step, for the tests.

#include "components/profile_panel.h"
#include "components/side_menu_controller.h"
#include "components/sign_in_panel.h"
#include "engine/button.h"
#include "hub_steps.h"
#include "platform/text_field.h"
#include "race_hub/hub_menu.h"
#include "race_hub/race_hub.h"
#include "shell/account.h"
#include "shell/side_menu.h"
#include "standins/samples.h"
#include "support/app_harness.h"

#include <QApplication>
#include <QDirIterator>
#include <QGraphicsView>
#include <QTest>

namespace account_steps {

using testing_support::AppHarness;

/// The demo account signed in as a sign-in leaves it: its token and name kept, the menu's row.
inline void signedInNow(AppHarness& harness)
{
    const auto& account = demo::sample::demoAccount;
    const QString name = QString(account.firstName) + ' ' + account.lastName;
    shell::Services& services = harness.services();
    services.account.setToken(account.token);
    services.account.setName(name);
    services.sideMenu.showSignedIn(name);
}

inline const QPointF menuButton{23.5, 35};
inline const QPointF besideTheMenu{260, 240};
inline QPointF row(int number)
{
    return {100, 140.0 + 40 * number};
}

// The sign-in panel's buttons at rest.
inline const QPointF loginButton{160, 330};
inline const QPointF createButton{160, 380};
inline const QPointF cancelButton{160, 420};
inline const QPointF forgotButton{160, 450};
// The terms overlay.
inline const QPointF termsCheckbox{165, 215};
inline const QPointF termsOfService{160, 290};
inline const QPointF privacyPolicy{160, 320};
inline const QPointF termsConfirm{160, 350};
// The reset overlay.
inline const QPointF resetField{160, 150};
inline const QPointF resetButton{160, 185};
inline const QPointF cancelResetButton{160, 222.5};

using hub_steps::hub;

inline race_hub::HubMenu& menu(AppHarness& harness)
{
    return hub(harness).menu();
}
inline components::SignInPanel* panel(AppHarness& harness)
{
    return menu(harness).signInPanel();
}

/// The hub at rest, in a window that has the keyboard focus, so that fields can be typed in.
inline bool startInHub(AppHarness& harness)
{
    if (!harness.startInHub())
        return false;
    QWidget& window = harness.app->window(1);
    window.show();
    QApplication::setActiveWindow(&window);
    harness.settle(7000);
    return window.isActiveWindow();
}

/// A new run on the same folders and keychain, as when the phone starts the app again.
inline bool restart(AppHarness& harness)
{
    harness.app.reset();
    harness.make();
    return startInHub(harness);
}

inline void openMenu(AppHarness& harness)
{
    harness.tap(menuButton);
    harness.pass(600);
}

/// Opens the menu and taps a row: it closes, and the row's page comes up.
inline void tapRow(AppHarness& harness, int number)
{
    openMenu(harness);
    harness.tap(row(number));
    harness.pass(1000);
}

inline QPointF centreOf(const engine::Node& node)
{
    return node.sceneBoundingRect().center();
}

/// Taps into the field, as a finger does, and types.
inline void type(AppHarness& harness, platform::TextField& field, const QString& text)
{
    harness.tap(centreOf(field));
    QTest::keyClicks(&field.edit(), text);
}

/// A click of the mouse in the window, which the phone takes as a finger, on native fields too.
inline void click(AppHarness& harness, QPointF at)
{
    auto& view = dynamic_cast<QGraphicsView&>(harness.app->window(1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(at));
    harness.clock().advance(0);
}

/// The return key: the field is done with.
inline void submit(platform::TextField& field)
{
    QTest::keyClick(&field.edit(), Qt::Key_Return);
}

inline void fillIn(AppHarness& harness, const QString& first, const QString& second)
{
    components::SignInPanel& signIn = *panel(harness);
    type(harness, signIn.emailField(), first);
    type(harness, signIn.pwField(), second);
    submit(signIn.pwField());
}

/// The alert on screen as "title / message", or "" when there is none.
inline QString alertShown(AppHarness& harness)
{
    const platform::AlertSpec* alert = harness.alerts().current();
    return alert ? alert->title + " / " + alert->message : QString();
}

/// Waits for an alert: they follow replies from the stand-ins.
inline QString awaitAlert(AppHarness& harness)
{
    harness.until([&] { return harness.alerts().isShowing(); });
    return alertShown(harness);
}

inline void choose(AppHarness& harness, int button)
{
    harness.tap(harness.alerts().buttonCentre(button));
}

/// Signs in through the menu and the panel, and confirms "Success".
inline bool signIn(AppHarness& harness, const demo::sample::Account& account)
{
    tapRow(harness, 2);
    if (!panel(harness))
        return false;
    fillIn(harness, account.email, account.password);
    harness.tap(loginButton);
    if (awaitAlert(harness) != "Success / You are logged in!")
        return false;
    choose(harness, 1);
    return harness.services().sideMenu.isSignedIn();
}

/// The files of the app's folders that hold `secret`.
inline QStringList filesHolding(AppHarness& harness, const QString& secret)
{
    QStringList holding;
    QDirIterator files(harness.data.path(), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8()))
            holding << file.fileName();
    }
    return holding;
}

} // namespace account_steps
