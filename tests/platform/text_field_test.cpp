#include "platform/text_field.h"
#include "stage_fixture.h"

#include <QGraphicsView>
#include <QTest>

namespace {

using platform::TextField;
using Phase = TextField::Phase;

class TextFieldTest : public testing_support::StageTest {
protected:
    QList<QGraphicsProxyWidget*> nativeFields() const
    {
        QList<QGraphicsProxyWidget*> found;
        for (QGraphicsItem* item : stage.items())
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
                found << proxy;
        return found;
    }

    TextField& field(engine::Group& owner, platform::TextFieldSpec spec = {})
    {
        if (spec.size.isEmpty()) {
            spec.at = {100, 50};
            spec.size = {180, 30};
        }
        auto* made = new TextField(owner, spec);
        made->onEvent([this](Phase phase) { phases.push_back(phase); });
        return *made;
    }

    engine::Group& page = stage.scenes().group({.at = {10, 20}});
    std::vector<Phase> phases;
};

TEST_F(TextFieldTest, NativeFieldFollowsItsGroupAndHidesWithIt)
{
    field(page);
    const auto proxies = nativeFields();
    ASSERT_EQ(proxies.size(), 1);
    QGraphicsProxyWidget& proxy = *proxies[0];
    EXPECT_EQ(proxy.parentItem(), &stage.native());
    EXPECT_EQ(proxy.sceneBoundingRect(), QRectF(20, 55, 180, 30));
    EXPECT_TRUE(proxy.isVisible());

    page.setPos(-300, 200);
    EXPECT_EQ(proxy.sceneBoundingRect(), QRectF(-290, 235, 180, 30));
    stage.animate(page, {.x = 0, .y = 0, .time = 100});
    clock.advance(100);
    EXPECT_EQ(proxy.sceneBoundingRect(), QRectF(10, 35, 180, 30));

    auto& text = *dynamic_cast<TextField*>(page.nodes().at(0));
    text.setAlpha(0);
    EXPECT_FALSE(proxy.isVisible());
    text.setVisibleNow(true);
    EXPECT_TRUE(proxy.isVisible());
    page.hide();
    EXPECT_FALSE(proxy.isVisible());
    page.show();
    EXPECT_TRUE(proxy.isVisible());
}

TEST_F(TextFieldTest, TypingTellsEditingAndReturnTellsSubmitted)
{
    TextField& name = field(page, {.at = {160, 100}, .size = {200, 30}, .placeholder = "Name"});
    name.setText("set by the app");
    EXPECT_TRUE(phases.empty());
    name.setText({});

    QTest::keyClicks(&name.edit(), "Ann");
    QTest::keyClick(&name.edit(), Qt::Key_Return);
    EXPECT_EQ(name.text(), "Ann");
    EXPECT_EQ(phases,
              (std::vector{Phase::Editing, Phase::Editing, Phase::Editing, Phase::Submitted}));
}

TEST_F(TextFieldTest, AMillionCharactersAreKeptWholeAndWhatIsTypedAfterThemArrives)
{
    const QString huge = QString("ann.smith@").repeated(100'000);
    // Far more than the field shows, 200 points at 14: a few dozen characters.
    constexpr qsizetype aFewLines = 1000;
    for (bool secure : {false, true}) {
        SCOPED_TRACE(secure ? "secure" : "plain");
        TextField& entry = field(page, {.at = {160, 100}, .size = {200, 30}, .secure = secure});
        entry.setText(huge);
        EXPECT_EQ(entry.text(), huge) << "nothing is cut off";
        EXPECT_LE(entry.edit().text().size(), aFewLines)
            << "a keystroke or a blink lays out no more than the field shows, or a little more";

        QTest::keyClicks(&entry.edit(), "race.example");
        EXPECT_EQ(entry.text(), huge + "race.example");
        for (int key = 0; key < 12; ++key)
            QTest::keyClick(&entry.edit(), Qt::Key_Backspace);
        EXPECT_EQ(entry.text(), huge);
        EXPECT_LE(entry.edit().text().size(), aFewLines);

        // Typing over all that is selected replaces the whole text.
        entry.edit().selectAll();
        QTest::keyClicks(&entry.edit(), "ann@race.example");
        EXPECT_EQ(entry.text(), "ann@race.example");
        entry.remove();
    }
}

TEST_F(TextFieldTest, SecureEntryEchoesNoText)
{
    TextField& password = field(page, {.at = {160, 100}, .size = {200, 30}, .secure = true});
    QTest::keyClicks(&password.edit(), "hunter2");
    EXPECT_EQ(password.text(), "hunter2");
    const QString shown = password.edit().displayText();
    EXPECT_EQ(shown.size(), 7);
    for (QChar letter : QString("hunter2"))
        EXPECT_FALSE(shown.contains(letter));
}

TEST_F(TextFieldTest, TapFocusesAndUnfocusTellsEnded)
{
    QGraphicsView view(&stage);
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(stage.isActive());
    TextField& name = field(page);

    tap({110, 70});
    EXPECT_TRUE(name.edit().hasFocus());
    name.unfocus();
    EXPECT_FALSE(name.edit().hasFocus());
    EXPECT_EQ(phases, (std::vector{Phase::Began, Phase::Ended}));

    // A page that goes away with the keyboard up is told nothing more.
    tap({110, 70});
    page.remove();
    EXPECT_EQ(phases, (std::vector{Phase::Began, Phase::Ended, Phase::Began}));
}

TEST_F(TextFieldTest, RemovingTheOwnerRemovesTheNativeField)
{
    engine::Group& form = page.group();
    QPointer<QLineEdit> edit = &field(form).edit();
    field(page, {.at = {100, 200}, .size = {180, 30}});
    ASSERT_EQ(nativeFields().size(), 2);

    form.remove();
    EXPECT_EQ(nativeFields().size(), 1);
    clock.advance(0);
    EXPECT_TRUE(edit.isNull());
    EXPECT_EQ(nativeFields().size(), 1);
}

} // namespace
