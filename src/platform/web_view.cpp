#include "platform/web_view.h"

#include "engine/stage.h"

#include <QWebEngineView>

#include <unistd.h>

namespace platform {

WebView::WebView(engine::Group& owner, const WebViewSpec& spec) : Node(&owner), size_(spec.size)
{
    setPos(spec.at);
    setFlag(ItemSendsScenePositionChanges);
}

WebView::~WebView()
{
    delete proxy_.data();
}

void WebView::load(const QUrl& address)
{
    address_ = address;
    if (!view_) {
        // The browser engine's sandbox refuses to run for the superuser, as in a container.
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        view_ = new QWebEngineView;
        proxy_ = new QGraphicsProxyWidget;
        proxy_->setWidget(view_);
    }
    view_->setUrl(address);
    follow();
}

QRectF WebView::boundingRect() const
{
    return box(size_, engine::centre);
}

QVariant WebView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemSceneHasChanged:
    case ItemScenePositionHasChanged:
    case ItemVisibleHasChanged:
    case ItemOpacityHasChanged:
        follow();
        break;
    default:
        break;
    }
    return Node::itemChange(change, value);
}

void WebView::follow()
{
    if (!proxy_)
        return;
    engine::Stage* owner = isRemoved() ? nullptr : stage();
    if (!owner) {
        proxy_->hide();
        if (QGraphicsScene* scene = proxy_->scene()) {
            proxy_->setParentItem(nullptr);
            scene->removeItem(proxy_);
        }
        return;
    }
    if (proxy_->parentItem() != &owner->native())
        proxy_->setParentItem(&owner->native());
    proxy_->setGeometry(owner->native().mapRectFromScene(mapRectToScene(boundingRect())));
    proxy_->setVisible(isVisible() && effectiveOpacity() > 0);
}

} // namespace platform
