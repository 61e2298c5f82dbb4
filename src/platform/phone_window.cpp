#include "platform/phone_window.h"

#include "engine/stage.h"

#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>

namespace platform {

PhoneWindow::PhoneWindow(engine::Stage& stage, double scale)
    : QGraphicsView(&stage), stage_(stage), scale_(scale)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(stage.backgroundBrush());
    // The phone's screen is the viewport alone: what lies outside the content area never shows
    // in the margins around it, and a click there reaches nothing.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, margin);
    setPalette(palette);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setWindowTitle(QStringLiteral("Raceapp"));
    if (scale_ > 0) {
        setFixedSize(qRound(engine::Stage::width * scale_), qRound(engine::Stage::height * scale_));
    } else {
        resize(360, 540);
    }
    fit();
}

void PhoneWindow::fit()
{
    const double scale =
        scale_ > 0 ? scale_
                   : std::min(width() / engine::Stage::width, height() / engine::Stage::height);
    // Whole pixels, never more than the content: the viewport shows nothing past its edges.
    const QSize screen(qFloor(engine::Stage::width * scale + 1e-6),
                       qFloor(engine::Stage::height * scale + 1e-6));
    const int left = (width() - screen.width()) / 2;
    const int top = (height() - screen.height()) / 2;
    setViewportMargins(left, top, width() - screen.width() - left,
                       height() - screen.height() - top);
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(engine::Stage::width / 2, engine::Stage::height / 2);
    stage_.setPixelsPerPoint(scale * devicePixelRatioF());
    // Native views follow the content.
    stage_.setHost(this);
}

void PhoneWindow::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

bool PhoneWindow::isNative(const QPoint& at) const
{
    // Only what lies uppermost counts: an alert's button over a field is the alert's.
    const QList<QGraphicsItem*> under = items(at);
    for (QGraphicsItem* item = under.value(0); item; item = item->parentItem())
        if (item->isWidget())
            return true;
    return false;
}

void PhoneWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (isNative(event->position().toPoint())) {
        nativeDown_ = true;
        QGraphicsView::mousePressEvent(event);
        return;
    }
    fingerDown_ = true;
    stage_.touch(engine::Touch::Phase::Began, mapToScene(event->position().toPoint()));
}

void PhoneWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (nativeDown_)
        QGraphicsView::mouseMoveEvent(event);
    else if (fingerDown_)
        stage_.touch(engine::Touch::Phase::Moved, mapToScene(event->position().toPoint()));
}

void PhoneWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (nativeDown_) {
        nativeDown_ = false;
        QGraphicsView::mouseReleaseEvent(event);
    } else if (fingerDown_) {
        fingerDown_ = false;
        stage_.touch(engine::Touch::Phase::Ended, mapToScene(event->position().toPoint()));
        // A tap outside the native fields dismisses the keyboard, as on the phone, but only
        // once the app has had it: a button tapped while a field is edited sees it edited,
        // and stays under the finger.
        if (QGraphicsItem* focused = scene()->focusItem())
            focused->clearFocus();
    }
}

void PhoneWindow::wheelEvent(QWheelEvent* event)
{
    const double points = event->angleDelta().y() / 120.0 * 40;
    stage_.wheel(mapToScene(event->position().toPoint()), points);
}

} // namespace platform
