#pragma once

#include "engine/group.h"
#include "engine/tap_rule.h"

#include <functional>

namespace engine {

class Image;
class Rect;
class ScrollView;
class Text;

/// A push button: art, a filled rectangle, or a label alone. Two looks, normal and pressed.
struct ButtonSpec {
    QString id{};
    QPointF at{};
    QSizeF size{};
    Anchor anchor = centre;
    double alpha = 1;

    QString image{};        ///< Art of the normal look.
    QString imagePressed{}; ///< Art while pressed; by default the normal art.

    std::optional<QColor> fill{}; ///< A rectangle button.
    std::optional<QColor> fillPressed{};
    QColor stroke = Qt::transparent;
    QColor strokePressed = Qt::transparent;
    double strokeWidth = 0;
    double radius = 0;

    QString label{};
    Font font{};
    QColor labelColour = Qt::black;
    std::optional<QColor> labelPressed{};
    Qt::Alignment labelAlign = Qt::AlignCenter;
    /// Space between the label and a left or right edge that it is aligned to.
    double labelMargin = 0;

    /// Runs when a touch that began on the button ends on it.
    std::function<void()> onRelease{};
    /// Sees every phase of a touch that began on the button.
    std::function<void(const Touch&)> onEvent{};
    /// Which drags of a button in a scroll view leave the button for the view.
    DragAxes dragAxes = DragAxes::Either;
};

class Button : public Group {
public:
    Button(Group* parent, const ButtonSpec& spec);

    QString label() const;
    void setLabel(const QString& label);
    /// Replaces the handlers; empty ones leave the button without.
    void onRelease(std::function<void()> handler) { onRelease_ = std::move(handler); }
    void onEvent(std::function<void(const Touch&)> handler) { onEvent_ = std::move(handler); }
    bool isPressed() const { return pressed_; }
    /// Hands the finger's drags to `scroll` rather than to the scroll view that holds the button.
    void handDragsTo(ScrollView& scroll, DragAxes axes) { tapRule_ = TapRule(axes, &scroll); }
    QSizeF size() const { return size_; }

    QRectF boundingRect() const override { return box(size_, anchor_); }

private:
    bool handle(const Touch& touch);
    void setPressed(bool pressed);

    QSizeF size_;
    Anchor anchor_;
    Rect* rect_ = nullptr;
    Image* image_ = nullptr;
    Image* imagePressed_ = nullptr;
    Text* label_ = nullptr;
    QColor fill_, fillPressed_, stroke_, strokePressed_, labelColour_, labelPressed_;
    double strokeWidth_;
    std::function<void()> onRelease_;
    std::function<void(const Touch&)> onEvent_;
    TapRule tapRule_;
    bool pressed_ = false;
};

/// An on/off switch in checkbox style.
struct CheckboxSpec {
    QString id{};
    QPointF at{};
    QSizeF size{30, 30};
    bool on = false;
    std::function<void(bool on)> onChange{};
};

class Checkbox : public Group {
public:
    Checkbox(Group* parent, const CheckboxSpec& spec);

    bool isOn() const { return on_; }
    void setOn(bool on);

    QRectF boundingRect() const override { return box(size_, centre); }

private:
    QSizeF size_;
    bool on_;
    Rect* frame_;
    Node* tick_;
    std::function<void(bool)> onChange_;
};

} // namespace engine
