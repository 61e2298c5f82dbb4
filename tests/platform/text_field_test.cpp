/*
 * Tests a text field that belongs to a group on the stage but is shown by a native line edit in a
 * proxy elsewhere in the scene. Position, visibility and removal must therefore carry over from
 * the group to the proxy. Long texts are kept whole by the field while the line edit holds only a
 * part, so editing, clipboard and undo are checked against the whole text. Focus, typing and
 * Return come back as phases, which the fixture records in order.
 */
#include "platform/text_field.h"
#include "stage_fixture.h"

#include <QClipboard>
#include <QGraphicsView>
#include <QTest>

namespace {

using platform::TextField;
using Phase = TextField::Phase;

// The page sits at an offset, so a field that ignored its group's position would show up in the
// wrong place.
class TextFieldTest : public testing_support::StageTest {
protected:
    // Finds the proxies anywhere in the scene, since they do not hang below the group that owns
    // the field.
    QList<QGraphicsProxyWidget*> nativeFields() const
    {
        QList<QGraphicsProxyWidget*> found;
        for (QGraphicsItem* item : stage.items())
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
                found << proxy;
        return found;
    }

    // A spec without a size, as by default, gets a place and a size here, which also replace its
    // `at`. The field belongs to `owner`, so the test does not delete it.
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
    // `at` is the centre: the page at (10, 20) plus (100, 50) gives (110, 70), and half of 180 by
    // 30 taken off leaves the corner (20, 55).
    EXPECT_EQ(proxy.sceneBoundingRect(), QRectF(20, 55, 180, 30));
    EXPECT_TRUE(proxy.isVisible());

    page.setPos(-300, 200);
    // The centre is now (-300 + 100, 200 + 50) = (-200, 250), so the corner is (-290, 235).
    EXPECT_EQ(proxy.sceneBoundingRect(), QRectF(-290, 235, 180, 30));
    stage.animate(page, {.x = 0, .y = 0, .time = 100});
    // Advancing by the animation's full time puts the page at (0, 0), and the native field must
    // have followed it there.
    clock.advance(100);
    EXPECT_EQ(proxy.sceneBoundingRect(), QRectF(10, 35, 180, 30));

    auto& text = *dynamic_cast<TextField*>(page.nodes().at(0));
    text.setAlpha(0);
    // The proxy is no child of the group, so each way of hiding the field or its page has to reach
    // it separately.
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
    // Text set by the program raises no phase, neither here nor when it is cleared below; only the
    // user's keys do.
    name.setText("set by the app");
    EXPECT_TRUE(phases.empty());
    name.setText({});

    QTest::keyClicks(&name.edit(), "Ann");
    QTest::keyClick(&name.edit(), Qt::Key_Return);
    EXPECT_EQ(name.text(), "Ann");
    // One Editing for each of the three letters, then Submitted for Return.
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
        // The field holds a million characters, but the control may hold a thousand at most.
        EXPECT_LE(entry.edit().text().size(), aFewLines)
            << "a keystroke or a blink lays out no more than the field shows, or a little more";

        QTest::keyClicks(&entry.edit(), "race.example");
        // After setText the cursor stands at the end, so the keys extend the whole text and not
        // just the part in the control.
        EXPECT_EQ(entry.text(), huge + "race.example");
        // Twelve presses take back the twelve characters of "race.example".
        for (int key = 0; key < 12; ++key)
            QTest::keyClick(&entry.edit(), Qt::Key_Backspace);
        EXPECT_EQ(entry.text(), huge);
        EXPECT_LE(entry.edit().text().size(), aFewLines);

        // Copying all that is selected copies the whole text, but never a secret.
        QGuiApplication::clipboard()->setText("before");
        // The selection covers only what the control holds, yet copying must give the whole text.
        // For a secure field the clipboard has to keep "before".
        entry.edit().selectAll();
        QTest::keyClick(&entry.edit(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), secure ? "before" : huge);

        // Typing over all that is selected replaces the whole text.
        QTest::keyClicks(&entry.edit(), "ann@race.example");
        EXPECT_EQ(entry.text(), "ann@race.example");
        entry.remove();
    }
}

/// Keys pressed in a field: a letter or a digit types itself, anything else is a key.
struct Keys {
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses;
    QString typed; ///< Typed after the presses.
};

// The order matters: the presses place the cursor or selection that the typed text then acts on.
void press(QWidget& edit, const Keys& keys)
{
    for (const auto& [key, modifiers] : keys.presses)
        QTest::keyClick(&edit, key, modifiers);
    QTest::keyClicks(&edit, keys.typed);
}

TEST_F(TextFieldTest, EditingALongTextActsOnTheWholeOfItWhereverTheCursorIs)
{
    using K = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    const K home{Qt::Key_Home, {}}, end{Qt::Key_End, {}}, right{Qt::Key_Right, {}},
        del{Qt::Key_Delete, {}}, back{Qt::Key_Backspace, {}}, all{Qt::Key_A, Qt::ControlModifier},
        copy{Qt::Key_C, Qt::ControlModifier}, cut{Qt::Key_X, Qt::ControlModifier},
        paste{Qt::Key_V, Qt::ControlModifier}, undo{Qt::Key_Z, Qt::ControlModifier},
        selectRight{Qt::Key_Right, Qt::ShiftModifier};
    // Expected results are functions of the starting text, so one row serves every length.
    struct Case {
        const char* name;
        Keys keys;
        std::function<QString(const QString&)> text; ///< From the text the field was given.
        std::function<QString(const QString&)> clipboard;
    };
    const auto same = [](const QString& text) { return text; };
    // For keys that neither copy nor cut: the clipboard keeps what was put there before the case.
    const auto none = [](const QString&) { return QString("before"); };
    // With the digits as text, ten times Right and then ABCDEF gives 0123456789ABCDEF0123 and so
    // on. Right at the very end moves nothing, so the Backspace after it removes just the last
    // character.
    const std::vector<Case> cases{
        {"Home, type", {{home}, "ABC"}, [](auto& t) { return "ABC" + t; }, none},
        {"type in the middle",
         {{home, right, right, right, right, right, right, right, right, right, right}, "ABCDEF"},
         [](auto& t) { return t.left(10) + "ABCDEF" + t.mid(10); },
         none},
        {"Delete at the front",
         {{home, del, del, del, del, del}},
         [](auto& t) { return t.mid(5); },
         none},
        {"Backspace at Home", {{home, back}, "X"}, [](auto& t) { return "X" + t; }, none},
        {"End, Backspace, type",
         {{home, end, back, back}, "Z"},
         [](auto& t) { return t.chopped(2) + "Z"; },
         none},
        {"End, type", {{home, end}, "XYZ"}, [](auto& t) { return t + "XYZ"; }, none},
        {"Right past the end, Backspace, type",
         {{end, right, back}, "XYZ"},
         [](auto& t) { return t.chopped(1) + "XYZ"; },
         none},
        {"select three at the front, cut",
         {{home, selectRight, selectRight, selectRight, cut}},
         [](auto& t) { return t.mid(3); },
         [](auto& t) { return t.left(3); }},
        {"select all, copy", {{all, copy}}, same, same},
        {"select all, cut", {{all, cut}}, [](auto&) { return QString(); }, same},
        {"select all, cut, paste twice",
         {{all, cut, paste, paste}},
         [](auto& t) { return t + t; },
         same},
        {"select all, type", {{all}, "new"}, [](auto&) { return QString("new"); }, none},
    };
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QString digits = "0123456789";
    // One more than `heldWhole` is the shortest text that takes the second branch below, where an
    // error at the boundary would show.
    for (const qsizetype length :
         {qsizetype(1000), TextField::heldWhole + 1, qsizetype(1'000'000)}) {
        // Repeats once more than the division gives and then cuts: 1000 becomes 101 times ten
        // digits, 1010 characters, cut to 1000.
        const QString given = digits.repeated(length / 10 + 1).left(length);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << length << " characters");
            clipboard.setText("before");
            TextField& entry = field(page, {.at = {160, 100}, .size = {200, 30}});
            entry.setText(given);
            QStringList states{given}; // What it held after each edit.
            // Each phase records the whole text at that moment, which builds the list of states
            // that an undo may return to.
            entry.onEvent([&](Phase) { states << entry.text(); });
            press(entry.edit(), c.keys);
            EXPECT_EQ(entry.text(), c.text(given));
            EXPECT_EQ(clipboard.text(), c.clipboard(given));
            if (length <= TextField::heldWhole) {
                // A text of ordinary length edits as the plain control does, to the last key.
                const QString edited = entry.text();
                clipboard.setText("before");
                QLineEdit plain;
                plain.setText(given);
                press(plain, c.keys);
                EXPECT_EQ(edited, plain.text());
                EXPECT_EQ(entry.edit().cursorPosition(), plain.cursorPosition());
                EXPECT_EQ(clipboard.text(), c.clipboard(given));
                QTest::keyClick(&entry.edit(), undo.first, undo.second);
                QTest::keyClick(&plain, undo.first, undo.second);
                EXPECT_EQ(entry.text(), plain.text()) << "undone alike";
            } else {
                // The edit may have shortened the text enough to be held whole: five Deletes take
                // `heldWhole` + 1 down to `heldWhole` - 4, and then no window is required.
                if (entry.text().size() > TextField::heldWhole) {
                    EXPECT_LE(entry.edit().text().size(), 1000) << "the control holds a window";
                }
                // Undoing in a window goes back to what the text was, never to a mix.
                const QStringList before = states;
                QTest::keyClick(&entry.edit(), undo.first, undo.second);
                // Compared with the copy taken before the undo, because the undo can raise a phase
                // that adds its own result to `states`, and the check would then accept anything.
                EXPECT_TRUE(before.contains(entry.text())) << entry.text().size() << " characters";
            }
            entry.remove();
        }
    }
}

TEST_F(TextFieldTest, SecureEntryEchoesNoText)
{
    TextField& password = field(page, {.at = {160, 100}, .size = {200, 30}, .secure = true});
    QTest::keyClicks(&password.edit(), "hunter2");
    EXPECT_EQ(password.text(), "hunter2");
    const QString shown = password.edit().displayText();
    // One mask character for each of the seven letters, none of them a letter of the password.
    EXPECT_EQ(shown.size(), 7);
    for (QChar letter : QString("hunter2"))
        EXPECT_FALSE(shown.contains(letter));
}

TEST_F(TextFieldTest, TapFocusesAndUnfocusTellsEnded)
{
    QGraphicsView view(&stage);
    view.show();
    // Items in a scene get keyboard focus only while the scene is active, which takes a view in
    // the active window.
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(stage.isActive());
    TextField& name = field(page);

    // The centre of the default field: (10, 20) plus (100, 50), with the 10 by 20 offset of the
    // page included.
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
    // A guarded pointer turns null when the widget is deleted, so it can be tested after the field
    // is gone.
    QPointer<QLineEdit> edit = &field(form).edit();
    field(page, {.at = {100, 200}, .size = {180, 30}});
    ASSERT_EQ(nativeFields().size(), 2);

    form.remove();
    // The proxy must leave the scene at once, while the widget has to be deleted only after the
    // clock's next step, even one of no length. The field on the outer page stays.
    EXPECT_EQ(nativeFields().size(), 1);
    clock.advance(0);
    EXPECT_TRUE(edit.isNull());
    EXPECT_EQ(nativeFields().size(), 1);
}

} // namespace
