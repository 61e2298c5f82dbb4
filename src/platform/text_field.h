#pragma once

#include "engine/group.h"
#include "engine/text.h"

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
/// that owns it lies, and goes with that group. It holds text of any length. Up to `heldWhole`
/// characters its control holds all of it and edits it as it stands; beyond that only a window
/// of a line or two around the cursor, so that a keystroke or a blink costs no more however long
/// the text. Selecting all, then copying, cutting or typing over it, acts on the whole text.
class TextField : public engine::Node {
public:
    enum class Phase { Began, Editing, Ended, Submitted };
    /// Far more than any field of the app is given, and still cheap to lay out.
    static constexpr qsizetype heldWhole = 4 * engine::longestLine;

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
    /// Keeps the whole text in the control, or beyond `heldWhole` a window of it around the
    /// cursor, the rest in `before_` and `after_`. A selection is never moved away.
    void balance();
    /// Brings the text's front (or end) into the control, the cursor there.
    void holdEnd(bool front);
    /// Whether the key is one the field handles itself, for a text longer than its control holds.
    bool handled(QKeyEvent* key);
    qsizetype length() const;

    // Guarded: the stage may free the native layer, and the control in it, first.
    QPointer<QLineEdit> edit_;
    QPointer<QGraphicsProxyWidget> proxy_;
    QSizeF size_;
    /// What comes before what the control holds, and after it.
    QString before_;
    QString after_;
    /// More characters than the field shows at once.
    qsizetype line_;
    /// Whether all that the control holds is selected, as it was before the latest edit.
    bool wholeSelected_ = false;
    std::function<void(Phase)> listener_;
};

} // namespace platform
