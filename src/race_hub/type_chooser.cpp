/*
 * Builds an alert-like box with a scrolling list of choices in the stage's alert layer, and
 * reports one choice. The constructor works out the heights from the stage, then lays out texts,
 * list and the optional "Cancel". Every button ends in `choose`, which removes the whole group
 * before it calls back, so a chooser serves for one answer.
 */
#include "race_hub/type_chooser.h"

#include "engine/button.h"
#include "engine/row_list.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/alert_look.h"
#include "shell/fonts.h"
#include "shell/server_text.h"

namespace race_hub {
namespace {

using namespace platform::alertLook;

// As an alert lays out a title and a message of one line each.
constexpr double titleHeight = 22;
constexpr double messageHeight = 17;
constexpr double textHeight = topPadding + titleHeight + titleGap + messageHeight + bottomPadding;

} // namespace

TypeChooser::TypeChooser(engine::Stage& stage, const shell::Fonts& fonts, Spec spec)
    : names_(std::move(spec.names)),
      onChoice_(std::move(spec.onChoice)),
      group_(&stage.alerts().group())
{
    // The keyboard goes away, as it does for an alert.
    if (QGraphicsItem* focused = stage.focusItem())
        focused->clearFocus();
    // Made before the box, so that it lies beneath it.
    new Backdrop(*group_);

    const double cancelHeight = spec.withCancel ? rowHeight : 0;
    // A list that scrolls ends on half a row, so that it shows there is more.
    const double room = engine::Stage::height - 2 * screenMargin - textHeight - cancelHeight;
    // Rounds down to a whole number of rows and a half. With a room of 400 and rows of 44: 400 /
    // 44 is 9.09, less 0.5 is 8.59, floored 8, so 8.5 rows or 374.
    const double listHeight = (std::floor(room / rowHeight - 0.5) + 0.5) * rowHeight;
    const double boxHeight = textHeight + listHeight + cancelHeight;
    // Rounds to the nearest half unit: 201.3 left over gives 201, and a top of 100.5.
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
    // Shared by the rows and "Cancel": a hairline along the top edge, then the button. The font is
    // captured by value because the list keeps a copy of this function after the constructor has
    // returned.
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
    // Reads `names_`, not `spec`, which is gone when rows are made during scrolling.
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
    // Null once a choice has been made, when the group is already removed.
    if (group_)
        group_->remove();
}

void TypeChooser::choose(int index)
{
    // Closed before the choice is told, which may end this chooser.
    const std::function<void(int)> onChoice = std::move(onChoice_);
    // The callback now sits in a local, so it survives even if it destroys this object while
    // running. Clearing `group_` makes `isOpen()` false and keeps the destructor from removing the
    // group twice; no member is touched after the call.
    group_->remove();
    group_ = nullptr;
    if (onChoice)
        onChoice(index);
}

} // namespace race_hub
