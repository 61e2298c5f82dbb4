#pragma once

#include "engine/group.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace platform {

struct TextFieldSpec {
    QPointF at{}; ///< The centre.
    QSizeF size{};
    QString placeholder{};
    bool secure = false;
    double fontSize = 14;
    QString fontFamily{};
    QColor colour = Qt::black;
    bool centred = false;
    bool background = false;
};

/// A native single-line text field. It floats above everything the app draws, wherever the group
/// that owns it lies, and goes with that group. It holds text of any length; its control holds
/// no more of it than a line or two of the field shows, at the end, where the cursor stands, so
/// that a keystroke or a blink costs no more however long the text.
class TextField : public engine::Node {
public:
    enum class Phase { Began, Editing, Ended, Submitted };

    TextField(engine::Group& owner, const TextFieldSpec& spec);
    ~TextField() override;

    QString text() const;
    void setText(const QString& text);
    void setVisibleNow(bool visible); ///< Alpha 0 hides a native field; alpha 1 shows it.
    /// Secure entry shows bullets in place of what is typed.
    void setSecure(bool secure);
    bool isSecure() const;
    void onEvent(std::function<void(Phase)> listener) { listener_ = std::move(listener); }
    void focus();
    /// Dismisses the keyboard.
    void unfocus();
    QLineEdit& edit() { return *edit_; }

    QRectF boundingRect() const override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    /// Puts the native control where this node lies on screen, or takes it away.
    void follow();
    /// Keeps a line or two of the text in the control, the rest before it in `hidden_`.
    void balance();

    // Guarded: the stage may free the native layer, and the control in it, first.
    QPointer<QLineEdit> edit_;
    QPointer<QGraphicsProxyWidget> proxy_;
    QSizeF size_;
    /// What comes before what the control holds.
    QString hidden_;
    /// More characters than the field shows at once.
    qsizetype line_;
    /// Whether all that the control holds is selected, as it was before the latest edit.
    bool wholeSelected_ = false;
    std::function<void(Phase)> listener_;
};

} // namespace platform
