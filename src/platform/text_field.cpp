#include "platform/text_field.h"

#include "engine/stage.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QKeyEvent>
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

/// The native control, which lets its field see each key before and after it acts.
class Control : public QLineEdit {
public:
    std::function<bool(QKeyEvent*)> before; ///< True when the field has handled the key.
    std::function<void()> after;
    /// Whether the control holds only a window of the text.
    std::function<bool()> windowed;

protected:
    // Its menu would copy or cut only the window of a selected whole.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (windowed && windowed())
            event->accept();
        else
            QLineEdit::contextMenuEvent(event);
    }

    void keyPressEvent(QKeyEvent* key) override
    {
        if (before && before(key))
            return;
        QLineEdit::keyPressEvent(key);
        if (after)
            after();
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
      edit_(new Control),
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
        // What was selected is gone: with all of it selected, the whole text was. Undoing that
        // could bring back only what the control held, so there is nothing to undo.
        if (std::exchange(wholeSelected_, false) && (!before_.isEmpty() || !after_.isEmpty())) {
            before_.clear();
            after_.clear();
            const int cursor = edit_->cursorPosition();
            const QSignalBlocker quiet(edit_);
            edit_->setText(edit_->text());
            edit_->setCursorPosition(cursor);
        }
        balance();
        tell(Phase::Editing);
    });
    auto* control = static_cast<Control*>(edit_.data());
    control->before = [this](QKeyEvent* key) { return handled(key); };
    control->after = [this] { balance(); };
    control->windowed = [this] { return !before_.isEmpty() || !after_.isEmpty(); };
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
    return edit_ ? before_ + edit_->text() + after_ : QString();
}

void TextField::setText(const QString& text)
{
    if (!edit_)
        return;
    // Laid out only as far as the control holds it; the cursor at the end, as the control puts it.
    before_.clear();
    after_.clear();
    if (text.size() > heldWhole) {
        qsizetype out = text.size() - line_;
        if (text[out].isLowSurrogate())
            --out;
        before_ = text.left(out);
        edit_->setText(text.mid(out));
    } else {
        edit_->setText(text);
    }
}

qsizetype TextField::length() const
{
    return before_.size() + edit_->text().size() + after_.size();
}

void TextField::balance()
{
    if (!edit_ || (before_.isEmpty() && after_.isEmpty() && length() <= heldWhole))
        return;
    const QString held = edit_->text();
    const int cursor = edit_->cursorPosition();
    const QSignalBlocker quiet(edit_);
    if (length() <= heldWhole) {
        // Short enough again: the control holds it all, the cursor and the selection in place.
        const int shift = int(before_.size());
        const int start = edit_->selectionStart();
        const int selected = edit_->selectionLength();
        const bool fromStart = start >= 0 && cursor == start;
        edit_->setText(before_ + held + after_);
        before_.clear();
        after_.clear();
        if (selected > 0)
            edit_->setSelection(shift + (fromStart ? start + selected : start),
                                fromStart ? -selected : selected);
        else
            edit_->setCursorPosition(shift + cursor);
        return;
    }
    // Beyond it: a line or two around the cursor, moved only once the cursor comes within half a
    // line of an edge or the control holds two lines, so that most keystrokes move nothing. A
    // selection stays where it is, whole.
    const qsizetype margin = line_ / 2;
    const qsizetype reach = line_ * 3 / 4; // Either side of the cursor, once moved.
    const bool nearFront = !before_.isEmpty() && cursor < margin;
    const bool nearEnd = !after_.isEmpty() && held.size() - cursor < margin;
    if (edit_->hasSelectedText() || !(nearFront || nearEnd || held.size() > 2 * line_))
        return;
    const qsizetype at = before_.size() + cursor;
    const auto charAt = [&](qsizetype i) {
        return i < before_.size()                 ? before_[i]
               : i < before_.size() + held.size() ? held[i - before_.size()]
                                                  : after_[i - before_.size() - held.size()];
    };
    // Never between the halves of a character.
    qsizetype from = std::max<qsizetype>(0, at - reach);
    if (from > 0 && charAt(from).isLowSurrogate())
        --from;
    qsizetype to = std::min(length(), at + reach);
    if (to < length() && charAt(to).isLowSurrogate())
        ++to;
    QString kept = held;
    if (from < before_.size()) {
        kept.prepend(before_.mid(from));
        before_.truncate(from);
    } else {
        const qsizetype out = from - before_.size();
        before_ += kept.left(out);
        kept.remove(0, out);
    }
    const qsizetype keptEnd = before_.size() + kept.size();
    if (to > keptEnd) {
        kept += after_.left(to - keptEnd);
        after_.remove(0, to - keptEnd);
    } else {
        after_.prepend(kept.right(keptEnd - to));
        kept.chop(keptEnd - to);
    }
    edit_->setText(kept);
    edit_->setCursorPosition(int(at - from));
}

void TextField::holdEnd(bool front)
{
    const QString whole = text();
    qsizetype split = front ? std::min<qsizetype>(line_, whole.size())
                            : std::max<qsizetype>(0, whole.size() - line_);
    if (split > 0 && split < whole.size() && whole[split].isLowSurrogate())
        front ? ++split : --split;
    before_ = front ? QString() : whole.left(split);
    after_ = front ? whole.mid(split) : QString();
    wholeSelected_ = false;
    const QSignalBlocker quiet(edit_);
    edit_->setText(front ? whole.left(split) : whole.mid(split));
    edit_->setCursorPosition(front ? 0 : int(edit_->text().size()));
}

bool TextField::handled(QKeyEvent* key)
{
    if (before_.isEmpty() && after_.isEmpty())
        return false; // The control holds it all and edits it as it stands.
    balance();        // The cursor may have been put near an edge of the window by a tap.
    if (key == QKeySequence::MoveToStartOfLine || key == QKeySequence::MoveToStartOfDocument ||
        key == QKeySequence::MoveToEndOfLine || key == QKeySequence::MoveToEndOfDocument) {
        holdEnd(key == QKeySequence::MoveToStartOfLine ||
                key == QKeySequence::MoveToStartOfDocument);
        return true;
    }
    // The clipboard is given the whole text when all of it is selected; secure entry gives none.
    const bool copying = key == QKeySequence::Copy || key == QKeySequence::Cut;
    if (!copying || !wholeSelected_ || edit_->echoMode() != QLineEdit::Normal)
        return false;
    const QString whole = text();
    if (key == QKeySequence::Cut)
        edit_->cut(); // Tells the edit, which empties what is not held.
    else
        edit_->copy();
    QGuiApplication::clipboard()->setText(whole);
    return true;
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
