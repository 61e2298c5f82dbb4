#include "platform/web_page.h"

#include "platform/web_view.h"

#include <QDebug>

#include <algorithm>

namespace platform {

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    // The engine may let a new page, or another site, start at its own zoom.
    connect(this, &QWebEnginePage::loadStarted, this, [this] { setZoomFactor(zoom_); });
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        setZoomFactor(zoom_);
        if (auto listener = loaded)
            listener(ok);
    });
}

void WebPage::setZoom(double factor)
{
    // The engine's own limits.
    zoom_ = std::clamp(factor, 0.25, 5.0);
    setZoomFactor(zoom_);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (!WebView::isWebAddress(url)) {
        qWarning() << "Web view: refused to open" << url.scheme() << "address";
        return false;
    }
    if (!isMainFrame)
        return true;
    // A closed view goes nowhere.
    auto listener = accept;
    return listener && listener(url);
}

QWebEnginePage* WebPage::createWindow(WebWindowType)
{
    // The app has one web view at a time; a page's pop-ups stay closed.
    return nullptr;
}

} // namespace platform
