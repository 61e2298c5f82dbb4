#include "platform/web_view.h"

#include "engine/stage.h"
#include "platform/web_engine.h"
#include "platform/web_page.h"

#include <QDebug>
#include <QWebEngineView>

namespace platform {

WebView::WebView(WebEngine& engine, engine::Stage& stage, const QRectF& area)
    : engine_(engine), stage_(stage), area_(area)
{
    QWebEngineProfile& profile = engine.profile(); // Before any view: it starts the engine.
    view_ = new QWebEngineView(stage.hostWidget());
    page_ = new WebPage(&profile, view_);
    page_->accept = [](const QUrl&) { return true; };
    view_->setPage(page_);
    place();
    stage_.onHostChanged(lifetime_, [this] { place(); });
}

WebView::~WebView()
{
    close();
}

void WebView::place()
{
    if (!view_)
        return;
    const QRect shown = stage_.toHost(area_);
    // A page's pixels are the screen's points: it looks the same at every size of the window.
    if (page_)
        page_->setZoom(stage_.hostScale());
    if (view_->isWindow()) {
        // No window to float in: the page keeps the size it would have on the screen.
        view_->resize(shown.size());
        return;
    }
    view_->setGeometry(shown);
    view_->show();
    view_->raise();
}

bool WebView::isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty() &&
           (scheme == "http" || scheme == "https");
}

bool WebView::load(const QUrl& address)
{
    if (!page_ || !isWebAddress(address)) {
        qWarning() << "Web view: not loading" << address.scheme() << "address";
        return false;
    }
    page_->load(address);
    return true;
}

QUrl WebView::url() const
{
    return page_ ? page_->url() : QUrl();
}

void WebView::onLoaded(std::function<void(bool)> listener)
{
    if (page_)
        page_->loaded = std::move(listener);
}

void WebView::onNavigation(std::function<bool(const QUrl&)> accept)
{
    if (page_)
        page_->accept = accept ? std::move(accept) : [](const QUrl&) { return true; };
}

void WebView::close()
{
    lifetime_.end();
    if (page_) {
        page_->accept = {};
        page_->loaded = {};
        page_->triggerAction(QWebEnginePage::Stop);
    }
    // Its page may be telling us something right now: the view goes later, and out of use now.
    if (view_)
        view_->setEnabled(false);
    engine_.retire(view_);
    view_ = nullptr;
    page_ = nullptr;
}

} // namespace platform
