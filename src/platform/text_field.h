#pragma once

#include "engine/group.h"

#include <functional>

class QGraphicsProxyWidget;
class QLineEdit;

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
/// that owns it lies, and goes with that group.
class TextField : public engine::Node {
public:
    enum class Phase { Began, Editing, Ended, Submitted };

    TextField(engine::Group& owner, const TextFieldSpec& spec);
    ~TextField() override;

    QString text() const;
    void setText(const QString& text);
    void setVisibleNow(bool visible); ///< Alpha 0 hides a native field; alpha 1 shows it.
    void onEvent(std::function<void(Phase)> listener) { listener_ = std::move(listener); }
    void focus();
    /// Dismisses the keyboard.
    void unfocus();
    QLineEdit& edit() { return *edit_; }

    QRectF boundingRect() const override;

private:
    QLineEdit* edit_;
    QGraphicsProxyWidget* proxy_;
    std::function<void(Phase)> listener_;
};

} // namespace platform
