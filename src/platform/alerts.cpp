#include "platform/alerts.h"

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/alert_look.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QTextLayout>

namespace platform {
namespace {

using engine::rgb;
using namespace alertLook;

constexpr double textWidth = boxWidth - 2 * sidePadding;

/// Room kept for the title and the message when the buttons are many: those scroll instead.
constexpr double leastTextRoom = 88;
/// Text is measured as large as the engine lays it out, so that both wrap the same way.
constexpr double magnified = 16;
/// Room for rounding between our measure and the painter's.
constexpr double slack = 1;

engine::Font systemFont(double size, int weight)
{
    return {.family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
            .size = size,
            .weight = weight};
}

/// `text` broken into lines no wider than `width`: between words where it can, anywhere inside
/// a word that is longer than a line, so that nothing runs past the edge of the box.
QString wrapped(const QString& text, const engine::Font& font, double width)
{
    const QFont qfont = engine::toQFont(font, magnified);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, qfont);
        layout.setTextOption(option);
        layout.beginLayout();
        const auto before = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width * magnified);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (part.size() > 1 && part.back().isSpace())
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
        if (lines.size() == before)
            lines << QString();
    }
    return lines.join('\n');
}

double heightOf(const QString& text, const engine::Font& font, double width)
{
    const QFontMetricsF metrics(engine::toQFont(font, magnified));
    const QRectF area(0, 0, width * magnified, 1e7);
    return metrics.boundingRect(area, Qt::AlignTop | Qt::TextWordWrap, text).height() / magnified +
           slack;
}

double widthOf(const QString& text, const engine::Font& font)
{
    return QFontMetricsF(engine::toQFont(font, magnified)).horizontalAdvance(text) / magnified;
}

/// A label at the standard size, or smaller when that would not fit its button.
engine::Font labelFont(const QString& label, double buttonWidth)
{
    engine::Font font = systemFont(17, 400);
    const double room = buttonWidth - 2 * labelPadding;
    if (const double width = widthOf(label, font); width > room)
        font.size = std::floor(font.size * room / width * 4) / 4;
    return font;
}

/// The title and the message, broken into lines and stacked from the top of the box.
struct TextBlocks {
    struct Block {
        QString lines;
        engine::Font font;
        double top, height;
    };
    std::vector<Block> blocks;
    double height = topPadding;

    void add(const QString& text, const engine::Font& font)
    {
        if (text.isEmpty())
            return;
        if (!blocks.empty())
            height += titleGap;
        const QString lines = wrapped(text, font, textWidth);
        blocks.push_back({lines, font, height, heightOf(lines, font, textWidth + slack)});
        height += blocks.back().height;
    }
};

TextBlocks textBlocks(const AlertSpec& alert)
{
    TextBlocks text;
    text.add(alert.title, systemFont(17, 700));
    text.add(alert.message, systemFont(13, 400));
    text.height += bottomPadding;
    return text;
}

} // namespace

Alerts::Alerts(engine::Stage& stage) : stage_(stage) {}

Alerts::~Alerts()
{
    if (current_)
        current_->remove();
}

void Alerts::show(AlertSpec alert)
{
    waiting_.push_back(std::move(alert));
    present();
}

const AlertSpec* Alerts::current() const
{
    return spec_.get();
}

QPointF Alerts::buttonCentre(int index) const
{
    if (index < 1 || index > int(buttons_.size()))
        return {};
    return buttons_[std::size_t(index - 1)]->sceneBoundingRect().center();
}

void Alerts::choose(int index)
{
    if (!current_ || index < 1 || index > int(buttons_.size()))
        return;
    const std::function<void(int)> onChoice = std::move(spec_->onChoice);
    close();
    // The handler may show another alert, or end the owner of these alerts.
    const auto alive = lifetime_.token();
    if (onChoice)
        onChoice(index);
    if (!alive.expired())
        present();
}

void Alerts::dismissAll()
{
    waiting_.clear();
    close();
}

void Alerts::close()
{
    if (current_)
        current_->remove();
    current_ = nullptr;
    spec_.reset();
    buttons_.clear();
}

void Alerts::present()
{
    if (current_ || waiting_.empty())
        return;
    spec_ = std::make_unique<AlertSpec>(std::move(waiting_.front()));
    waiting_.pop_front();
    // An alert without a button could never be closed.
    if (spec_->buttons.isEmpty())
        spec_->buttons = QStringList{"OK"};
    // The keyboard goes away while an alert is open, as it does on the phone.
    if (QGraphicsItem* focused = stage_.focusItem())
        focused->clearFocus();

    current_ = &stage_.alerts().group();
    new Backdrop(*current_);

    const TextBlocks text = textBlocks(*spec_);
    const QStringList& labels = spec_->buttons;
    const double halfWidth = boxWidth / 2;
    const bool sideBySide =
        labels.size() == 2 && std::all_of(labels.begin(), labels.end(), [&](const QString& label) {
            return widthOf(label, systemFont(17, 400)) <= halfWidth - 2 * labelPadding;
        });
    const double allButtonsHeight =
        sideBySide ? buttonHeight : buttonHeight * double(labels.size());
    // More buttons than the screen holds scroll under the text; a message taller than the
    // screen scrolls between the top of the box and its buttons.
    const double buttonsRoom =
        engine::Stage::height - 2 * screenMargin - std::min(text.height, leastTextRoom);
    // A scrolled list ends on half a button, so that it shows there is more.
    const double buttonsHeight =
        allButtonsHeight <= buttonsRoom
            ? allButtonsHeight
            : (std::floor(buttonsRoom / buttonHeight - 0.5) + 0.5) * buttonHeight;
    const double textRoom = engine::Stage::height - 2 * screenMargin - buttonsHeight;
    const double shownTextHeight = std::min(text.height, textRoom);
    const double boxHeight = shownTextHeight + buttonsHeight;
    const double boxTop = std::round((engine::Stage::height - boxHeight) / 2 * 2) / 2;

    engine::Group& box = current_->group({.at = {(engine::Stage::width - boxWidth) / 2, boxTop}});
    box.rect({.size = {boxWidth, boxHeight}, .anchor = engine::topLeft, .radius = radius});
    engine::Group* textParent = &box;
    if (text.height > textRoom) {
        textParent = &box.scrollView({.size = {boxWidth, shownTextHeight},
                                      .scrollSize = {boxWidth, text.height}})
                          .content();
    }
    for (const TextBlocks::Block& block : text.blocks) {
        textParent->text({.text = block.lines,
                          .at = {sidePadding, block.top},
                          .font = block.font,
                          .anchor = engine::topLeft,
                          .box = QSizeF(textWidth + slack, block.height),
                          .align = Qt::AlignHCenter});
    }

    engine::Group* buttonParent = &box;
    double buttonsTop = shownTextHeight;
    if (allButtonsHeight > buttonsHeight) {
        buttonParent = &box.scrollView({.at = {0, shownTextHeight},
                                        .size = {boxWidth, buttonsHeight},
                                        .scrollSize = {boxWidth, allButtonsHeight}})
                            .content();
        buttonsTop = 0;
    }
    const auto addButton = [&](int index, QRectF area) {
        buttonParent->rect({.at = area.topLeft(),
                            .size = {area.width(), hairline},
                            .anchor = engine::topLeft,
                            .fill = separator});
        const QString& label = labels[index - 1];
        buttons_.push_back(&buttonParent->button({.at = area.center(),
                                                  .size = area.size(),
                                                  .label = label,
                                                  .font = labelFont(label, area.width()),
                                                  .labelColour = blue,
                                                  .labelPressed = bluePressed,
                                                  .onRelease = [this, index] { choose(index); }}));
    };
    if (sideBySide) {
        addButton(1, {0, shownTextHeight, halfWidth, buttonHeight});
        addButton(2, {halfWidth, shownTextHeight, halfWidth, buttonHeight});
        box.rect({.at = {halfWidth, shownTextHeight},
                  .size = {hairline, buttonHeight},
                  .anchor = {0.5, 0},
                  .fill = separator});
    } else {
        for (int index = 1; index <= int(labels.size()); ++index)
            addButton(index, {0, buttonsTop + buttonHeight * (index - 1), boxWidth, buttonHeight});
    }
}

} // namespace platform
