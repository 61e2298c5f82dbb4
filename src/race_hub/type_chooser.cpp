#include "race_hub/type_chooser.h"

#include "engine/button.h"
#include "engine/row_list.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/fonts.h"
#include "shell/server_text.h"

#include <QGraphicsSceneMouseEvent>

namespace race_hub {
namespace {

using engine::rgb;

// As an alert lays itself out.
constexpr double boxWidth = 270;
constexpr double radius = 13;
constexpr double sidePadding = 16;
constexpr double topPadding = 20;
constexpr double titleHeight = 22;
constexpr double titleGap = 4;
constexpr double messageHeight = 17;
constexpr double bottomPadding = 20;
constexpr double textHeight = topPadding + titleHeight + titleGap + messageHeight + bottomPadding;
constexpr double labelPadding = 8;
constexpr double hairline = 0.5;
constexpr double screenMargin = 24;

const QColor blue = rgb(0, 122, 255);
const QColor bluePressed = rgb(0, 122, 255, 0.35);
const QColor separator = rgb(60, 60, 67, 0.29);

/// The dimmed screen behind the box. It takes every touch, and every mouse press too, so that
/// nothing beneath it, native fields included, can be reached while the chooser is open.
class Backdrop : public engine::Rect {
public:
    explicit Backdrop(engine::Group& parent)
        : Rect(&parent, {.size = {engine::Stage::width, engine::Stage::height},
                         .anchor = engine::topLeft,
                         .fill = rgb(0, 0, 0, 0.4)})
    {
        onTouch([](const engine::Touch&) { return true; });
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
};

} // namespace

TypeChooser::TypeChooser(engine::Stage& stage, const shell::Fonts& fonts, Spec spec)
    : names_(std::move(spec.names)),
      onChoice_(std::move(spec.onChoice)),
      group_(&stage.alerts().group())
{
    // The keyboard goes away, as it does for an alert.
    if (QGraphicsItem* focused = stage.focusItem())
        focused->clearFocus();
    new Backdrop(*group_);

    const double cancelHeight = spec.withCancel ? rowHeight : 0;
    // A list that scrolls ends on half a row, so that it shows there is more.
    const double room = engine::Stage::height - 2 * screenMargin - textHeight - cancelHeight;
    const double listHeight = (std::floor(room / rowHeight - 0.5) + 0.5) * rowHeight;
    const double boxHeight = textHeight + listHeight + cancelHeight;
    const double boxTop = std::round((engine::Stage::height - boxHeight) / 2 * 2) / 2;

    engine::Group& box = group_->group({.at = {(engine::Stage::width - boxWidth) / 2, boxTop}});
    box.rect({.size = {boxWidth, boxHeight}, .anchor = engine::topLeft, .radius = radius});
    engine::Font titleFont = fonts.systemFont(17);
    titleFont.weight = 700;
    box.text({.text = spec.title,
              .at = {boxWidth / 2, topPadding},
              .font = titleFont,
              .anchor = {0.5, 0}});
    box.text({.text = spec.message,
              .at = {boxWidth / 2, topPadding + titleHeight + titleGap},
              .font = fonts.systemFont(13),
              .anchor = {0.5, 0}});

    const engine::Font labelFont = fonts.systemFont(17);
    const auto addButton = [this, labelFont](engine::Group& parent, QRectF area,
                                             const QString& label, int index) {
        parent.rect({.at = area.topLeft(),
                     .size = {area.width(), hairline},
                     .anchor = engine::topLeft,
                     .fill = separator});
        parent.button({.at = area.center(),
                       .size = area.size(),
                       .label = label,
                       .font = labelFont,
                       .labelColour = blue,
                       .labelPressed = bluePressed,
                       .onRelease = [this, index] { choose(index); }});
    };
    engine::RowListSpec rows;
    rows.view.at = {0, textHeight};
    rows.view.size = {boxWidth, listHeight};
    rows.view.scrollSize = {boxWidth, 0};
    rows.count = int(names_.size());
    rows.rowHeight = rowHeight;
    rows.makeRow = [this, addButton, labelFont](engine::Group& row, int index) {
        addButton(row, {0, 0, boxWidth, rowHeight},
                  shell::serverText(names_[index], labelFont, boxWidth - 2 * labelPadding), index);
    };
    list_ = std::make_unique<engine::RowList>(box, std::move(rows));
    if (spec.withCancel)
        addButton(box, {0, textHeight + listHeight, boxWidth, rowHeight}, "Cancel", -1);
}

TypeChooser::~TypeChooser()
{
    if (group_)
        group_->remove();
}

void TypeChooser::choose(int index)
{
    // Closed before the choice is told, which may end this chooser.
    const std::function<void(int)> onChoice = std::move(onChoice_);
    group_->remove();
    group_ = nullptr;
    if (onChoice)
        onChoice(index);
}

} // namespace race_hub
