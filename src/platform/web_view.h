#pragma once

#include "engine/node.h"

#include <QGraphicsProxyWidget>
#include <QPointer>
#include <QUrl>

class QWebEngineView;

namespace platform {

struct WebViewSpec {
    QPointF at{}; ///< The centre.
    QSizeF size{};
};

/// A native web page over the app's drawing, wherever the group that owns it lies; it goes with
/// that group. The browser engine starts with the first page.
class WebView : public engine::Node {
public:
    WebView(engine::Group& owner, const WebViewSpec& spec);
    ~WebView() override;

    void load(const QUrl& address);
    /// The address last asked for.
    QUrl address() const { return address_; }

    QRectF boundingRect() const override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void follow();

    QPointer<QWebEngineView> view_;
    QPointer<QGraphicsProxyWidget> proxy_;
    QSizeF size_;
    QUrl address_;
};

} // namespace platform
