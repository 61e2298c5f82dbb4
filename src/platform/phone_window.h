#pragma once

#include <QGraphicsView>

namespace engine {
class Stage;
}

namespace platform {

/// The phone's screen on a desktop: the stage in a window, the mouse as a finger and the wheel as
/// a two-finger scroll. With a scale the window is exactly 320 x 480 times it; without, the
/// content is fitted to a window that can be resized. Nothing outside the content area shows or
/// takes a click: the margins of a fitted window are one flat colour.
class PhoneWindow : public QGraphicsView {
public:
    static constexpr QColor margin{0, 0, 0};

    PhoneWindow(engine::Stage& stage, double scale);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Native controls (text fields, web views) take the mouse themselves.
    bool isNative(const QPoint& at) const;
    void fit();

    engine::Stage& stage_;
    double scale_;
    bool fingerDown_ = false;
    bool nativeDown_ = false;
};

} // namespace platform
