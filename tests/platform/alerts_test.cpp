/*
 * Shows alerts on a stage and drives them by taps, reading the result from what is drawn and from
 * the choices reported. Alerts wait in a queue: one is on screen, a choice closes it, its callback
 * runs, and then the next appears. The fixture finds boxes, buttons and texts by searching the
 * visible scene items, so the layout tests measure real geometry. Choices are collected as
 * "title:index", with the index counted from 1.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "platform/phone_window.h"
#include "platform/text_field.h"
#include "stage_fixture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>

namespace {

using platform::Alerts;
using platform::AlertSpec;

class AlertsTest : public testing_support::StageTest {
protected:
    // The callback writes to the fixture's list, so a test can compare one list for the order of
    // choices across several alerts.
    AlertSpec alert(const QString& title, QStringList buttons = {"OK"})
    {
        return {.title = title,
                .message = "A message.",
                .buttons = std::move(buttons),
                .onChoice = [this, title](int index) {
                    chosen << title + ":" + QString::number(index);
                }};
    }

    // Finds items by their dynamic type, at any depth of the scene. Hidden items are skipped, so a
    // closed alert that still has nodes does not count.
    template <typename Item>
    QList<Item*> shown() const
    {
        QList<Item*> found;
        for (QGraphicsItem* item : stage.items())
            if (auto* typed = dynamic_cast<Item*>(item); typed && typed->isVisible())
                found << typed;
        return found;
    }

    /// The white box of the alert: the largest rectangle on screen that is not the backdrop.
    QRectF box() const
    {
        QRectF largest;
        for (auto* rect : shown<engine::Rect>()) {
            const QRectF area = rect->sceneBoundingRect();
            // The backdrop is as wide as the stage and drops out by its width. Among the rest the
            // tallest wins, since a button's rectangle is lower than the box around it. With no
            // alert on screen the result is an empty rectangle.
            if (area.width() < engine::Stage::width && area.height() > largest.height())
                largest = area;
        }
        return largest;
    }

    Alerts alerts{stage};
    QStringList chosen;
};

TEST_F(AlertsTest, ShowOneAtATimeAndChooseByTap)
{
    alerts.show(alert("First", {"No", "Yes"}));
    alerts.show(alert("Second"));
    ASSERT_TRUE(alerts.isShowing());
    EXPECT_EQ(alerts.current()->title, "First");

    tap(alerts.buttonCentre(2));
    EXPECT_EQ(chosen, QStringList{"First:2"});
    ASSERT_TRUE(alerts.isShowing());
    EXPECT_EQ(alerts.current()->title, "Second");

    tap(alerts.buttonCentre(1));
    EXPECT_EQ(chosen, (QStringList{"First:2", "Second:1"}));
    EXPECT_FALSE(alerts.isShowing());
}

TEST_F(AlertsTest, EveryButtonIsChosenByATapOnItsCentre)
{
    // The rows cover one button, a short pair, a pair with a long label, and three to five
    // buttons. Labels differ within a row, because the check below finds a button by its label.
    const QList<QStringList> layouts = {
        {"OK"},
        {"Cancel", "Delete"},
        {"Keep my photos on this phone", "Delete them"},
        {"One", "Two", "Three"},
        {"One", "Two", "Three", "Four"},
        {"One", "Two", "Three", "Four", "Five"},
    };
    for (const QStringList& labels : layouts) {
        for (int index = 1; index <= labels.size(); ++index) {
            SCOPED_TRACE(labels.join('/').toStdString() + " #" + std::to_string(index));
            chosen.clear();
            alerts.show(alert("Choose", labels));
            const QRectF area = box();
            const QPointF at = alerts.buttonCentre(index);
            EXPECT_TRUE(area.contains(at));
            for (auto* button : shown<engine::Button>()) {
                // Indices start at 1 and the list at 0, so index 2 of {"Cancel", "Delete"} looks
                // for "Delete".
                if (button->label() != labels[index - 1])
                    continue;
                const QRectF place = button->sceneBoundingRect();
                EXPECT_TRUE(area.contains(place));
                EXPECT_TRUE(place.contains(at));
                for (auto* label : shown<engine::Text>()) {
                    // A label is a child item of its button; this tells it from the title and the
                    // message, which are texts as well.
                    if (label->parentItem() == button) {
                        EXPECT_TRUE(place.contains(label->sceneBoundingRect()));
                    }
                }
            }
            tap(at);
            EXPECT_EQ(chosen, QStringList{"Choose:" + QString::number(index)});
            EXPECT_FALSE(alerts.isShowing());
        }
    }
}

TEST_F(AlertsTest, TwoShortButtonsSitSideBySideOthersAreStacked)
{
    alerts.show(alert("Two", {"Cancel", "OK"}));
    // Equal heights with rising x mean side by side; equal x with rising y means stacked. A pair
    // with one long label is stacked, although its other label is short.
    EXPECT_EQ(alerts.buttonCentre(1).y(), alerts.buttonCentre(2).y());
    EXPECT_LT(alerts.buttonCentre(1).x(), alerts.buttonCentre(2).x());
    alerts.dismissAll();

    alerts.show(alert("Two long", {"Keep my photos on this phone", "Delete them"}));
    EXPECT_EQ(alerts.buttonCentre(1).x(), alerts.buttonCentre(2).x());
    EXPECT_LT(alerts.buttonCentre(1).y(), alerts.buttonCentre(2).y());
    alerts.dismissAll();

    alerts.show(alert("Four", {"A", "B", "C", "D"}));
    for (int index = 1; index < 4; ++index) {
        EXPECT_EQ(alerts.buttonCentre(index).x(), alerts.buttonCentre(index + 1).x());
        // Stacked centres stay at least 40 units apart, which leaves a finger room to hit one
        // button and not its neighbour.
        EXPECT_GE(alerts.buttonCentre(index + 1).y() - alerts.buttonCentre(index).y(), 40);
    }
}

TEST_F(AlertsTest, BackdropTakesEveryTouchUntilTheAlertCloses)
{
    // This button fills the whole 320 by 480 stage, so any tap that gets past the alert raises the
    // count.
    int pressed = 0;
    stage.scenes().button(
        {.at = {160, 240}, .size = {320, 480}, .fill = Qt::gray, .onRelease = [&] { ++pressed; }});
    alerts.show(alert("First"));
    alerts.show(alert("Second"));

    const QRectF area = box();
    // Two taps land on the backdrop near opposite corners and two on the box away from its button.
    // None may reach the stage, close the alert or count as a choice.
    for (QPointF at :
         {QPointF(10, 10), QPointF(310, 470), area.center(), area.topLeft() + QPointF(5, 5)})
        tap(at);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(chosen.isEmpty());

    // This drops the waiting alert as well as the shown one and reports no choice for either. The
    // next tap reaches the stage's button, so the backdrop is gone too.
    alerts.dismissAll();
    EXPECT_FALSE(alerts.isShowing());
    tap({10, 10});
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(AlertsTest, AClickOnAButtonOverANativeFieldChoosesTheButton)
{
    platform::PhoneWindow window(stage, 1);
    window.show();
    // A Qt widget gets keyboard focus only in the active window, and the focus checks below depend
    // on that.
    QApplication::setActiveWindow(&window);
    alerts.show(alert("Issue"));
    const QPointF button = alerts.buttonCentre(1);
    // The field is made after the alert and centred on its button, so both lie under the same
    // click. The button must win even though the field is the newer item.
    auto* field = new platform::TextField(stage.scenes(), {.at = button, .size = {260, 30}});
    const auto click = [&] {
        QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, window.mapFromScene(button));
    };

    click();
    EXPECT_EQ(chosen, QStringList{"Issue:1"});
    EXPECT_FALSE(alerts.isShowing());
    EXPECT_FALSE(field->edit().hasFocus());
    click(); // With the alert gone, the field has the mouse.
    EXPECT_TRUE(field->edit().hasFocus());
}

/// Whether `text` shows all it holds: every line, as the painter wraps it, inside its box.
::testing::AssertionResult showsWhole(const engine::Text& text)
{
    // Measuring at 16 times the size keeps the rounding of font metrics small against the text.
    // The result is compared with the text's own box enlarged by the same factor.
    const double magnified = 16;
    const QFontMetricsF metrics(engine::toQFont(text.font(), magnified));
    // The width is the real one, so lines wrap as on screen. The height is practically unlimited,
    // so the measured height is what the text needs and not what it was given.
    const QRectF box(0, 0, text.width() * magnified, 1e7);
    const QRectF needed =
        metrics.boundingRect(box, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, text.text());
    // The width is checked too, because wrapping at word boundaries cannot break a single long
    // word, which would then stick out at the side.
    if (needed.height() > text.height() * magnified || needed.width() > box.width())
        return ::testing::AssertionFailure()
               << "needs " << needed.width() / magnified << " x " << needed.height() / magnified
               << ", has " << text.width() << " x " << text.height();
    return ::testing::AssertionSuccess();
}

TEST_F(AlertsTest, LongTextIsNeverClipped)
{
    const QString sentence = "Your results will be posted as soon as the timing team has checked "
                             "every split of the race. ";
    struct Case {
        const char* name;
        QString title, message;
    };
    // Each row makes the box grow in another way: wrapped sentences, a word too long for one line,
    // explicit line breaks with an empty line, and a title that wraps.
    const std::vector<Case> cases = {
        {"paragraph", "Results", sentence.repeated(4)},
        {"long word", "Link",
         "Your code: 1234567890abcdefghijklmnopqrstuvwxyz1234567890abcdefghij"},
        {"lines", "Lines", "one\ntwo\n\nfour\nfive"},
        {"long title", sentence, "Short."},
    };
    // The height for a short message is the baseline. Every case below must exceed it, which shows
    // that the box grows with its text.
    alerts.show({.title = "Results", .message = "Short."});
    const double shortHeight = box().height();
    alerts.dismissAll();

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        alerts.show({.title = test.title, .message = test.message});
        const QRectF area = box();
        EXPECT_GT(area.height(), shortHeight);
        EXPECT_TRUE(QRectF(0, 0, engine::Stage::width, engine::Stage::height).contains(area));
        int texts = 0;
        for (auto* text : shown<engine::Text>()) {
            // No buttons were given, so the alert supplies its own "OK". Its label is left out,
            // and the count of two below stands for the title and the message.
            if (text->text() == "OK")
                continue;
            ++texts;
            EXPECT_TRUE(showsWhole(*text)) << text->text().toStdString();
            EXPECT_TRUE(area.contains(text->sceneBoundingRect()));
            EXPECT_LT(text->sceneBoundingRect().bottom(), alerts.buttonCentre(1).y() - 20);
        }
        EXPECT_EQ(texts, 2);
        alerts.dismissAll();
    }
}

TEST_F(AlertsTest, MessageTallerThanTheScreenScrollsAboveReachableButtons)
{
    // Sixty repeats cannot fit on the stage, so the message has to scroll while the box stays
    // within the screen. The closing words mark the end of the message for the search below.
    alerts.show({.title = "Terms",
                 .message = QString("Every runner agrees to the rules of the race. ").repeated(60) +
                            "The end.",
                 .buttons = {"Decline", "Accept"},
                 .onChoice = [&](int index) { chosen << QString::number(index); }});
    const QRectF area = box();
    EXPECT_TRUE(QRectF(0, 0, engine::Stage::width, engine::Stage::height).contains(area));
    const auto scrolls = shown<engine::ScrollView>();
    ASSERT_EQ(scrolls.size(), 1);
    const QRectF window = scrolls[0]->sceneBoundingRect();

    // Nothing of the message shows over the buttons.
    const QImage shot = stage.snapshot(1);
    // One row of pixels is read 4 units below the scroll area, with 2 units left out at each side
    // for the box's edges. Text drawn past the scroll area would leave a pixel there that is not
    // white.
    const int below = qRound(window.bottom() + 4);
    for (int x = qRound(area.left() + 2); x < qRound(area.right() - 2); ++x)
        ASSERT_EQ(shot.pixelColor(x, below), QColor(Qt::white)) << "at " << x << ", " << below;

    // Its last line can be scrolled into view.
    stage.wheel(window.center(), -100'000);
    const auto texts = shown<engine::Text>();
    const auto message = std::find_if(texts.begin(), texts.end(),
                                      [](auto* text) { return text->text().endsWith("end."); });
    ASSERT_NE(message, texts.end());
    // The item's lower edge is the end of the whole message; at or above the window's edge, its
    // last line is in view.
    EXPECT_LE((*message)->sceneBoundingRect().bottom(), window.bottom());
    EXPECT_TRUE(showsWhole(**message));

    tap(alerts.buttonCentre(2));
    EXPECT_EQ(chosen, QStringList{"2"});
}

TEST_F(AlertsTest, ChoiceArrivesAfterTheAlertClosedAndMayShowAnother)
{
    std::vector<bool> showingWhenTold;
    // The callback notes whether an alert is up at the time of the call. It must see none, even
    // with "Waiting" in the queue, so the next alert appears only after the callback has returned.
    alerts.show({.title = "Delete?", .buttons = {"Cancel", "Delete"}, .onChoice = [&](int index) {
                     showingWhenTold.push_back(alerts.isShowing());
                     chosen << "Delete?:" + QString::number(index);
                     alerts.show(alert("Deleted"));
                 }});
    alerts.show(alert("Waiting"));

    tap(alerts.buttonCentre(2));
    EXPECT_EQ(showingWhenTold, std::vector<bool>{false});
    ASSERT_TRUE(alerts.isShowing());
    // An alert shown from inside the callback joins the end of the queue. "Waiting" was there
    // first and comes before "Deleted".
    EXPECT_EQ(alerts.current()->title, "Waiting");
    tap(alerts.buttonCentre(1));
    ASSERT_TRUE(alerts.isShowing());
    EXPECT_EQ(alerts.current()->title, "Deleted");
    tap(alerts.buttonCentre(1));
    EXPECT_EQ(chosen, (QStringList{"Delete?:2", "Waiting:1", "Deleted:1"}));
}

TEST_F(AlertsTest, ChoiceMayEndTheAlertsThemselves)
{
    auto owned = std::make_unique<Alerts>(stage);
    // The callback destroys the object that is calling it. After the callback returns, the alert
    // code must not touch its members or go on to the next alert in the queue.
    owned->show({.title = "Sign out?", .onChoice = [&](int) { owned.reset(); }});
    owned->show(alert("Never shown"));
    tap(owned->buttonCentre(1));
    EXPECT_EQ(owned, nullptr);
    // Advancing by 0 runs what is already due, so work left behind by the destroyed object would
    // show up here. The alert layer must then be empty, and the queued alert's callback must not
    // have run.
    clock.advance(0);
    EXPECT_TRUE(stage.alerts().nodes().isEmpty());
    EXPECT_TRUE(chosen.isEmpty());
}

} // namespace
