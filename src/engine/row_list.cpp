/*
 * Keeps a map of row groups in step with the scroll offset. Whenever the view moves, update
 * removes the rows outside a window around the view and makes those missing inside it. Equal
 * heights turn offsets into indexes by division alone.
 */
#include "engine/row_list.h"

namespace engine {

RowList::RowList(Group& parent, RowListSpec spec)
    : view_(parent.scrollView(spec.view)),
      count_(spec.count),
      rowHeight_(spec.rowHeight),
      margin_(spec.margin),
      makeRow_(std::move(spec.makeRow))
{
    view_.setScrollSize({spec.view.scrollSize.width(), count_ * rowHeight_});
    view_.onMove([this] { update(); });
    update();
}

void RowList::reset(int count)
{
    for (auto& [index, row] : rows_)
        row->remove();
    rows_.clear();
    count_ = count;
    view_.setScrollSize({view_.extent().width(), count_ * rowHeight_});
    view_.scrollToTop();
    // Needed even after scrollToTop, which reports no move when the list is already at the top.
    update();
}

void RowList::update()
{
    const double height = view_.boundingRect().height();
    const double top = view_.contentOffset().y() - height * margin_;
    const double bottom = view_.contentOffset().y() + height * (1 + margin_);
    // With a view 400 high, rows of 40, a margin of 0.5 and an offset of 1000, the window runs
    // from 800 to 1600: rows 20 to 40. A count of 0 makes last -1, so every row goes and none is
    // made.
    const int first = std::max(0, int(std::floor(top / rowHeight_)));
    const int last = std::min(count_ - 1, int(std::ceil(bottom / rowHeight_)));
    for (auto row = rows_.begin(); row != rows_.end();) {
        if (row->first < first || row->first > last) {
            row->second->remove();
            row = rows_.erase(row);
        } else {
            ++row;
        }
    }
    for (int index = first; index <= last; ++index) {
        if (rows_.contains(index))
            continue;
        Group& row = view_.content().group({.at = {0, index * rowHeight_}});
        // Entered before it is built, so that an update set off by makeRow_ does not make the row
        // twice.
        rows_.emplace(index, &row);
        makeRow_(row, index);
    }
}

} // namespace engine
