#include "platform/web_page.h"

#include "platform/web_view.h"

#include <QDebug>

namespace platform {

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (auto listener = loaded)
            listener(ok);
    });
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
