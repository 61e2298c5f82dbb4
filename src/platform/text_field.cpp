#include "platform/text_field.h"

#include "engine/stage.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QtMath>

#include <limits>

namespace platform {
namespace {

/// Tells the field when its native control gains or loses the keyboard.
class FocusWatcher : public QObject {
public:
    FocusWatcher(QObject* parent, std::function<void(bool)> changed)
        : QObject(parent), changed_(std::move(changed))
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            changed_(event->type() == QEvent::FocusIn);
        return false;
    }

private:
    std::function<void(bool)> changed_;
};

/// Hides secure entry behind small bullets, as the phone does, not the style's large discs.
class BulletStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return 0x2022;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QFont fieldFont(const TextFieldSpec& spec)
{
    QFont font = spec.fontFamily.isEmpty() ? QFont() : QFont(spec.fontFamily);
    font.setPixelSize(std::max(1, qRound(spec.fontSize)));
    return font;
}

/// More characters than the field can show at once: as many as fit its width at a tenth of the
/// font's size each, narrower than any that prints.
qsizetype mostShownIn(const TextFieldSpec& spec)
{
    return std::max<qsizetype>(
        64, qCeil(std::max(spec.size.width(), 1.0) / std::max(spec.fontSize / 10, 0.1)) + 1);
}

} // namespace

TextField::TextField(engine::Group& owner, const TextFieldSpec& spec)
    : Node(&owner),
      edit_(new QLineEdit),
      proxy_(new QGraphicsProxyWidget),
      size_(spec.size),
      line_(mostShownIn(spec))
{
    setPos(spec.at);
    setFlag(ItemSendsScenePositionChanges);

    edit_->setFrame(false);
    edit_->setPlaceholderText(spec.placeholder);
    edit_->setFont(fieldFont(spec));
    edit_->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, spec.colour);
    QColor placeholder = spec.colour;
    placeholder.setAlphaF(0.4f);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Base, spec.background ? QColor(Qt::white) : QColor(Qt::transparent));
    palette.setColor(QPalette::Window, Qt::transparent);
    edit_->setPalette(palette);
    edit_->setAttribute(Qt::WA_TranslucentBackground, !spec.background);
    auto* style = new BulletStyle;
    style->setParent(edit_);
    edit_->setStyle(style);
    setSecure(spec.secure);

    const auto tell = [this](Phase phase) {
        // A field being taken away tells nobody: its owner may be half destroyed.
        if (isRemoved())
            return;
        if (const auto listener = listener_)
            listener(phase);
    };
    // Nothing typed or pasted is ever refused for its length.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(edit_, &QLineEdit::selectionChanged, edit_, [this] {
        wholeSelected_ = edit_->hasSelectedText() && edit_->selectionStart() == 0 &&
                         edit_->selectionLength() == edit_->text().size();
    });
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this, tell] {
        // What was selected is gone: with all of it selected, the whole text was.
        if (std::exchange(wholeSelected_, false))
            hidden_.clear();
        balance();
        tell(Phase::Editing);
    });
    QObject::connect(edit_, &QLineEdit::returnPressed, edit_, [tell] { tell(Phase::Submitted); });
    edit_->installEventFilter(
        new FocusWatcher(edit_, [tell](bool in) { tell(in ? Phase::Began : Phase::Ended); }));

    proxy_->setWidget(edit_);
    onTouch([this](const engine::Touch& touch) {
        if (touch.began())
            focus();
        return true;
    });
    follow();
}

TextField::~TextField()
{
    listener_ = nullptr;
    delete proxy_.data();
}

QString TextField::text() const
{
    return edit_ ? hidden_ + edit_->text() : QString();
}

void TextField::setText(const QString& text)
{
    if (!edit_)
        return;
    // Laid out only as far as the control holds it.
    hidden_ = text;
    edit_->setText({});
    balance();
}

void TextField::balance()
{
    // Between one and two lines' worth, so that most keystrokes move nothing.
    const QString held = edit_->text();
    const int cursor = edit_->cursorPosition();
    QString kept;
    int shift = 0; // Of the cursor.
    if (held.size() > 2 * line_) {
        // The front goes before the control, never between the halves of a character.
        qsizetype out = held.size() - line_;
        if (held[out].isLowSurrogate())
            ++out;
        hidden_ += held.left(out);
        kept = held.mid(out);
        shift = -int(out);
    } else if (!hidden_.isEmpty() && held.size() < line_) {
        qsizetype in = std::min(2 * line_ - held.size(), hidden_.size());
        if (in < hidden_.size() && hidden_[hidden_.size() - in].isLowSurrogate())
            ++in;
        kept = hidden_.right(in) + held;
        hidden_.chop(in);
        shift = int(in);
    } else {
        return;
    }
    const QSignalBlocker quiet(edit_);
    edit_->setText(kept);
    edit_->setCursorPosition(std::max(0, cursor + shift));
}

void TextField::setVisibleNow(bool visible)
{
    setAlpha(visible ? 1 : 0);
}

void TextField::setSecure(bool secure)
{
    if (!edit_)
        return;
    edit_->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    edit_->setInputMethodHints(secure ? Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                            Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase
                                      : Qt::ImhNone);
}

bool TextField::isSecure() const
{
    return edit_ && edit_->echoMode() == QLineEdit::Password;
}

void TextField::focus()
{
    if (edit_ && proxy_ && proxy_->isVisible())
        edit_->setFocus(Qt::OtherFocusReason);
}

void TextField::unfocus()
{
    // The native layer holds the focus for the control inside it.
    if (proxy_)
        proxy_->clearFocus();
    if (edit_)
        edit_->clearFocus();
}

QRectF TextField::boundingRect() const
{
    return box(size_, engine::centre);
}

QVariant TextField::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemSceneHasChanged:
    case ItemScenePositionHasChanged:
    case ItemVisibleHasChanged:
    case ItemOpacityHasChanged:
    case ItemTransformHasChanged:
        follow();
        break;
    default:
        break;
    }
    return Node::itemChange(change, value);
}

void TextField::follow()
{
    if (!proxy_)
        return;
    engine::Stage* owner = isRemoved() ? nullptr : stage();
    if (!owner) {
        // Out of the display: the native control goes with it.
        proxy_->hide();
        if (QGraphicsScene* scene = proxy_->scene()) {
            proxy_->setParentItem(nullptr);
            scene->removeItem(proxy_);
        }
        return;
    }
    if (proxy_->parentItem() != &owner->native())
        proxy_->setParentItem(&owner->native());
    proxy_->setGeometry(
        owner->native().mapRectFromScene(mapRectToScene(TextField::boundingRect())));
    proxy_->setVisible(isVisible() && alpha() > 0);
}

} // namespace platform
