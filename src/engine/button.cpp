/*
 * Builds push buttons and checkboxes out of child nodes and changes their look by showing, hiding
 * or recolouring those children. A button sends each touch through its tap rule, sets its look
 * from the resulting step, and only then tells its handlers. The children are made once in the
 * constructor, in the order rectangle, images, label, so that the label lies on top.
 */
#include "engine/button.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace engine {
Button& Group::button(const ButtonSpec& spec)
{
    return *new Button(this, spec);
}

Checkbox& Group::checkbox(const CheckboxSpec& spec)
{
    return *new Checkbox(this, spec);
}

Button::Button(Group* parent, const ButtonSpec& spec)
    : Group(parent),
      size_(spec.size),
      anchor_(spec.anchor),
      strokeWidth_(spec.strokeWidth),
      onRelease_(spec.onRelease),
      onEvent_(spec.onEvent),
      tapRule_(spec.dragAxes)
{
    setPos(spec.at);
    setAlpha(spec.alpha);
    setId(spec.id);
    if (spec.fill) {
        fill_ = *spec.fill;
        // The pressed fill falls back to the normal one; the pressed stroke has no fallback and is
        // transparent unless given.
        fillPressed_ = spec.fillPressed.value_or(fill_);
        stroke_ = spec.stroke;
        strokePressed_ = spec.strokePressed;
        rect_ = &rect({.size = size_,
                       .anchor = anchor_,
                       .fill = fill_,
                       .stroke = stroke_,
                       .strokeWidth = strokeWidth_,
                       .radius = spec.radius});
    }
    if (!spec.image.isEmpty()) {
        image_ = &image({.image = spec.image, .size = size_, .anchor = anchor_});
        // Without a distinct pressed image imagePressed_ stays null, which tells setPressed to
        // leave the single image visible.
        if (!spec.imagePressed.isEmpty() && spec.imagePressed != spec.image) {
            imagePressed_ = &image({.image = spec.imagePressed, .size = size_, .anchor = anchor_});
            imagePressed_->hide();
        }
    }
    labelColour_ = spec.labelColour;
    labelPressed_ = spec.labelPressed.value_or(labelColour_);
    // A font size alone creates an empty label, so that setLabel can fill it later. With neither
    // text nor font size there is no label node, and setLabel does nothing.
    if (!spec.label.isEmpty() || spec.font.size > 0) {
        const QRectF area = box(size_, anchor_);
        const bool left = spec.labelAlign & Qt::AlignLeft;
        const bool right = spec.labelAlign & Qt::AlignRight;
        // The text is anchored by the same edge it is aligned to. In an area from -50 to 50 with a
        // margin of 10, a left label starts at -40, a right one ends at 40, and a centred one
        // ignores the margin.
        const QPointF at(left    ? area.left() + spec.labelMargin
                         : right ? area.right() - spec.labelMargin
                                 : area.center().x(),
                         area.center().y());
        label_ = &text({.text = spec.label,
                        .at = at,
                        .font = spec.font,
                        .colour = labelColour_,
                        .anchor = {left    ? 0.0
                                   : right ? 1.0
                                           : 0.5,
                                   0.5}});
    }
    Node::onTouch([this](const Touch& touch) { return handle(touch); });
}

QString Button::label() const
{
    return label_ ? label_->text() : QString();
}

void Button::setLabel(const QString& label)
{
    if (label_)
        label_->setText(label);
}

void Button::setPressed(bool pressed)
{
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    if (rect_) {
        rect_->setFill(pressed ? fillPressed_ : fill_);
        rect_->setStroke(pressed ? strokePressed_ : stroke_, strokeWidth_);
    }
    if (imagePressed_) {
        imagePressed_->setVisible(pressed);
        image_->setVisible(!pressed);
    }
    if (label_)
        label_->setColour(pressed ? labelPressed_ : labelColour_);
}

bool Button::handle(const Touch& touch)
{
    const TapRule::Step step = tapRule_.follow(*this, touch);
    if (step == TapRule::Step::Ignored)
        return false; // A touch that began elsewhere and slides over the button is not its own.
    Touch told = touch;
    if (step == TapRule::Step::HandedOver)
        told.phase = Touch::Phase::Cancelled; // The button lets go; its scroll view scrolls.
    // Pressed holds only while the finger is down and inside; sliding out shows the normal look
    // and sliding back presses again. This comes before the handlers because they may read
    // isPressed, as handDragsTo does to decide whether a drag still counts.
    setPressed(step == TapRule::Step::Began ||
               (step == TapRule::Step::Moved && contains(mapFromScene(touch.at))));
    // Copies: a handler may remove this button, or close its page.
    const auto onEvent = onEvent_;
    const auto onRelease = onRelease_;
    // Taken before onEvent runs, since that call may destroy the button. The test below then uses
    // only locals and touches no member of a button that is gone.
    const auto alive = lifetime().token();
    if (onEvent)
        onEvent(told);
    if (step == TapRule::Step::Tapped && onRelease && !alive.expired())
        onRelease();
    return true;
}

Checkbox::Checkbox(Group* parent, const CheckboxSpec& spec)
    : Group(parent), size_(spec.size), on_(spec.on), onChange_(spec.onChange)
{
    setPos(spec.at);
    setId(spec.id);
    const double w = size_.width();
    const double h = size_.height();
    // The frame fills 80 percent of the size, 24 by 24 for the default 30 by 30, while
    // boundingRect keeps the full size.
    frame_ = &rect({.size = size_ * 0.8,
                    .fill = Qt::white,
                    .stroke = rgb(90, 90, 90),
                    .strokeWidth = 1.5,
                    .radius = 3});
    // A stroke of three points around the centre: for 30 by 30 it runs from (-7.5, 0) down to
    // (-2.1, 6) and up to (8.1, -6.6).
    auto& tick = line({.from = {-w * 0.25, 0},
                       .to = {-w * 0.07, h * 0.2},
                       .colour = rgb(20, 110, 220),
                       .width = 3});
    tick.append({w * 0.27, -h * 0.22});
    tick_ = &tick;
    tick_->setVisible(on_);
    onTap(*this, [this] {
        // Flipped first, so onChange receives the new state. The function is copied because it may
        // remove this checkbox while it runs.
        setOn(!on_);
        if (const auto onChange = onChange_)
            onChange(on_);
    });
}

// Does not call onChange: only a tap reports a change, so a handler may call this without being
// called again.
void Checkbox::setOn(bool on)
{
    on_ = on;
    tick_->setVisible(on);
}

} // namespace engine
