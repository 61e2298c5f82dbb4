#include "engine/row_list.h"
#include "engine/text.h"
#include "stage_fixture.h"

namespace engine_test {
namespace {

class RowListTest : public StageTest {
protected:
    static constexpr int count = 20'000;
    static constexpr double rowHeight = 40;
    static constexpr double top = 60;
    static constexpr double height = 400;

    engine::RowList list{page,
                         {.view = {.at = {0, top}, .size = {320, height}},
                          .count = count,
                          .rowHeight = rowHeight,
                          .makeRow = [this](engine::Group& row, int index) {
                              ++made;
                              row.text({.text = QString::number(index),
                                        .at = {10, 20},
                                        .anchor = engine::leftMiddle});
                          }}};
    int made = 0;

    /// Every row that shows in the view exists, sits at its place on screen and shows its index;
    /// and no more rows exist than the view and its margins hold.
    void expectRowsInSight()
    {
        const double offset = list.view().contentOffset().y();
        const int first = int(offset / rowHeight);
        const int last = std::min(count - 1, int((offset + height) / rowHeight));
        for (int index = first; index <= last; ++index) {
            SCOPED_TRACE(index);
            ASSERT_TRUE(list.rows().contains(index));
            engine::Group* row = list.rows().at(index);
            EXPECT_DOUBLE_EQ(row->scenePos().y(), top + index * rowHeight - offset);
            auto* label = dynamic_cast<engine::Text*>(row->nodes().value(0));
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), QString::number(index));
        }
        EXPECT_LE(list.rows().size(), 2 * height / rowHeight + 3);
    }
};

TEST_F(RowListTest, MakesOnlyTheRowsInSightWhileScrollingThroughThemAll)
{
    expectRowsInSight();
    EXPECT_EQ(list.view().extent().height(), count * rowHeight);

    // Down by finger, in drags of a little less than a screen, as a reader does.
    for (int drag = 0; drag < 20; ++drag) {
        swipe({160, 400}, {160, 90}, 5);
        ASSERT_TRUE(runUntilRest());
        expectRowsInSight();
    }
    // Then through the whole list by wheel, a frame at a time.
    while (list.view().contentOffset().y() < count * rowHeight - height) {
        stage.wheel({160, 240}, -97);
        clock.advance(16);
        if (int(list.view().contentOffset().y()) % 50'000 < 97)
            expectRowsInSight();
    }
    expectRowsInSight();
    EXPECT_TRUE(list.rows().contains(count - 1));
    // Rows are made about once each, and those out of sight are gone from the stage.
    EXPECT_LT(made, count + 100);
    EXPECT_LT(stage.items().size(), 300);

    list.view().scrollToTop();
    expectRowsInSight();
}

TEST_F(RowListTest, StartsAgainWithANewCount)
{
    list.view().scrollTo({0, 5000});
    list.reset(3);
    EXPECT_EQ(list.view().contentOffset().y(), 0);
    QList<int> indices;
    for (const auto& [index, row] : list.rows())
        indices << index;
    EXPECT_EQ(indices, QList<int>({0, 1, 2}));
    EXPECT_EQ(list.view().extent().height(), 3 * rowHeight);
    clock.advance(0);
    EXPECT_LT(stage.items().size(), 20);
}

} // namespace
} // namespace engine_test
