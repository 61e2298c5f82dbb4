#pragma once

#include "engine/scroll_view.h"

#include <map>

namespace engine {

struct RowListSpec {
    ScrollSpec view{};
    int count = 0;
    double rowHeight = 40;
    /// Builds row `index` (from 0) into `row`, whose origin is the row's top-left corner.
    std::function<void(Group& row, int index)> makeRow{};
    /// Rows kept beyond each edge of the view, in screens.
    double margin = 0.5;
};

/// A scroll view of many equal rows that makes only the rows in sight, and drops the others.
class RowList {
public:
    RowList(Group& parent, RowListSpec spec);

    ScrollView& view() { return view_; }
    int count() const { return count_; }
    /// Rows as they are made now, by index.
    const std::map<int, Group*>& rows() const { return rows_; }
    /// Drops every row and makes the visible ones again, for `count` rows.
    void reset(int count);

private:
    void update();

    ScrollView& view_;
    int count_;
    double rowHeight_;
    double margin_;
    std::function<void(Group&, int)> makeRow_;
    std::map<int, Group*> rows_;
};

} // namespace engine
