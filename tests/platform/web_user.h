#pragma once

#include "support/wait.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace testing_support {

/// Someone using the web view that the app has open: reads its page and presses its links and
/// buttons, as a finger would.
class WebUser {
public:
    /// The web view in use: a child of `host`, or, without one, a hidden window of its own.
    static QWebEngineView* openView(QWidget* host = nullptr)
    {
        const QList<QWidget*> candidates =
            host ? host->findChildren<QWidget*>() : QApplication::topLevelWidgets();
        for (QWidget* widget : candidates) {
            auto* view = qobject_cast<QWebEngineView*>(widget);
            if (view && view->isEnabled() && (!host || view->isVisible()))
                return view;
        }
        return nullptr;
    }

    /// Waits until the open view shows a page with `text` in it.
    static bool sees(const QString& text, QWidget* host = nullptr)
    {
        // Shared with the page's answers, which may come after the wait has given up.
        struct Reading {
            QString shown;
            bool asking = false;
        };
        // A question to a page that has gone on to the next one may stay unanswered.
        int polls = 0;
        const auto reading = std::make_shared<Reading>();
        return waitFor([&] {
            if (reading->shown.contains(text))
                return true;
            QWebEngineView* view = openView(host);
            if (view && (!reading->asking || ++polls % 50 == 0)) {
                reading->asking = true;
                view->page()->runJavaScript("document.body ? document.body.innerText : ''",
                                            [reading](const QVariant& result) {
                                                reading->shown = result.toString();
                                                reading->asking = false;
                                            });
            }
            return false;
        });
    }

    /// Clicks the link or button labelled `label` on the open page; false when there is none.
    static bool press(const QString& label, QWidget* host = nullptr)
    {
        QWebEngineView* view = openView(host);
        if (!view)
            return false;
        const QString quoted = QString::fromUtf8(
            QJsonDocument(QJsonArray{label}).toJson(QJsonDocument::Compact).chopped(1).mid(1));
        const QString find = "[...document.querySelectorAll('a, button')]"
                             ".find(each => each.innerText.trim() === " +
                             quoted + ")";
        const auto found = std::make_shared<std::optional<bool>>();
        view->page()->runJavaScript("!!" + find,
                                    [found](const QVariant& result) { *found = result.toBool(); });
        if (!waitFor([&] { return found->has_value(); }) || !**found)
            return false;
        // The click may close the view, and its answer with it: none is awaited.
        view->page()->runJavaScript(find + ".click()");
        return true;
    }
};

} // namespace testing_support
