#pragma once

#include "engine/lifetime.h"

#include <QPointer>
#include <QRectF>
#include <QUrl>

#include <functional>

class QWebEngineView;

namespace engine {
class Stage;
}

namespace platform {

class WebEngine;
class WebPage;

/// A web page over an area of the screen. It floats above everything the app draws, as a native
/// view of the phone window; without a window it is a hidden view of the area's size, in which
/// pages load all the same. Only http and https addresses are ever loaded. It may be destroyed
/// from inside its own listeners.
class WebView {
public:
    /// `area` in content points.
    WebView(WebEngine& engine, engine::Stage& stage, const QRectF& area);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    /// False, and nothing is loaded, for an address that is not http or https.
    bool load(const QUrl& address);
    QUrl url() const;

    /// Told whenever a page has loaded, or has failed to.
    void onLoaded(std::function<void(bool ok)> listener);
    /// Asked before the view goes to another page, the first one and a server's redirect
    /// included; a false answer refuses to go. Never asked about an address that is not http or
    /// https: those are refused.
    void onNavigation(std::function<bool(const QUrl&)> accept);

    /// Takes the page off the screen at once; it neither loads nor tells anything after.
    void close();
    bool isOpen() const { return !view_.isNull(); }

    static bool isWebAddress(const QUrl& address);

private:
    void place();

    WebEngine& engine_;
    engine::Stage& stage_;
    QRectF area_;
    QPointer<QWebEngineView> view_;
    QPointer<WebPage> page_;
    engine::Lifetime lifetime_;
};

} // namespace platform
