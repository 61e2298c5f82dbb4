#include "engine/shapes.h"
#include "platform/phone_window.h"
#include "stage_fixture.h"

#include <QTest>

namespace {

using platform::PhoneWindow;

/// A fitted window over a page whose panel reaches far past every edge of the screen, as a page
/// slid aside or a list longer than the screen does; the panel counts the touches it is told.
class PhoneWindowTest : public testing_support::StageTest {
protected:
    PhoneWindowTest()
    {
        stage.scenes()
            .rect({.at = {160, 240}, .size = {2000, 2000}, .fill = Qt::red})
            .onTouch([this](const engine::Touch& touch) {
                touches += touch.began() ? 1 : 0;
                return true;
            });
        window.show();
    }

    /// A click as the window system delivers it: to whatever widget lies at `at`.
    void click(QPoint at) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at); }

    PhoneWindow window{stage, 0};
    int touches = 0;
};

TEST_F(PhoneWindowTest, TheMarginsOfAFittedWindowShowNothingAndTakeNoClick)
{
    struct Case {
        QSize window;
        QRect screen; ///< Where the content area shows, in the window's pixels.
        std::vector<QPoint> margins;
    };
    // Tall: the screen at 1.25 times, with 150 pixels above and below it. Wide: at 500 / 480
    // times, 333 pixels wide, with 183 and 184 pixels beside it.
    const Case cases[] = {
        {{400, 900}, {0, 150, 400, 600}, {{200, 5}, {200, 149}, {5, 751}, {395, 895}}},
        {{700, 500}, {183, 0, 333, 500}, {{5, 250}, {182, 5}, {517, 495}, {695, 250}}},
        {{400, 900}, {0, 150, 400, 600}, {{10, 100}, {390, 800}}}, // Back again.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair{c.window.width(), c.window.height()}));
        window.resize(c.window);
        ASSERT_EQ(window.size(), c.window);
        EXPECT_EQ(window.viewport()->geometry(), c.screen);

        touches = 0;
        for (QPoint at : c.margins)
            click(at);
        EXPECT_EQ(touches, 0) << "a click in the margin acted";
        click(c.screen.center());
        EXPECT_EQ(touches, 1) << "a click on the screen reaches the panel";

        const QImage shown = window.grab().toImage();
        for (QPoint at : c.margins)
            EXPECT_EQ(shown.pixelColor(at), PhoneWindow::margin) << at.x() << "," << at.y();
        EXPECT_EQ(shown.pixelColor(c.screen.center()), QColor(Qt::red));
        // Every pixel of the margins alike, the panel beside the screen nowhere.
        for (int y = 0; y < shown.height(); y += 3)
            for (int x = 0; x < shown.width(); x += 3)
                if (!c.screen.contains(x, y) && shown.pixelColor(x, y) != PhoneWindow::margin)
                    FAIL() << "the margin shows something at " << x << "," << y;
    }
}

TEST_F(PhoneWindowTest, AtAScaleTheWindowIsTheScreen)
{
    PhoneWindow scaled(stage, 2);
    scaled.show();
    EXPECT_EQ(scaled.size(), QSize(640, 960));
    EXPECT_EQ(scaled.viewport()->geometry(), QRect(0, 0, 640, 960));
    EXPECT_EQ(scaled.mapToScene(QPoint(0, 0)), QPointF(0, 0));
    EXPECT_EQ(scaled.mapToScene(QPoint(640, 960)), QPointF(320, 480));
}

} // namespace
