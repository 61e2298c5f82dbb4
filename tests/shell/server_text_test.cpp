/*
 * Checks that serverText keeps a text within its width and closes its direction marks, so that app
 * text placed after it still runs left to right. The cases leave marks open, close them too early
 * or are far too long. Each result is examined by its characters, by its measured width and by the
 * cursor positions of a real layout.
 */
#include "engine/text.h"
#include "shell/server_text.h"

#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const engine::Font font{.family = "Sans", .size = 12};
// Its spaces, bar and colons have no direction of their own, so they are the first to move when a
// mark before them stays open.
const QString appText = QStringLiteral(" | 10:09:PM");

/// Whether the last `tail` characters of `line` run left to right on screen, as laid out.
bool runsLeftToRight(const QString& line, qsizetype tail)
{
    QTextLayout layout(line, engine::toQFont(font));
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    layout.endLayout();
    // Lies left of any position, so the first character passes.
    double before = -1e9;
    for (qsizetype at = line.size() - tail; at < line.size(); ++at) {
        const double x = laid.cursorToX(int(at));
        // The position has to grow with every character; one step back or standing still means
        // that the text was turned.
        if (x <= before)
            return false;
        before = x;
    }
    return true;
}

TEST(ServerText, IsCutToItsPlaceAndCannotTurnTheAppsTextBesideIt)
{
    const QString override = QStringLiteral("\u202E");
    const QString isolateEnd = QStringLiteral("\u2069");
    const QString rightToLeftIsolate = QStringLiteral("\u2067");
    struct Case {
        const char* what;
        QString text;
        // Whether an ellipsis is expected.
        bool cut;
    };
    const Case cases[] = {
        {"a plain name that fits", "Boston", false},
        {"an override left open", "Riverside" + override + "Run", false},
        {"a closing mark of its own first", isolateEnd + override + "Run", false},
        {"two isolates left open", rightToLeftIsolate + rightToLeftIsolate + "Portland", false},
        {"an isolate of its own, closed", "Lake" + rightToLeftIsolate + "Run" + isolateEnd, false},
        {"a long text in an isolate left open",
         rightToLeftIsolate + QString("Marathon ").repeated(10'000), true},
        {"a long text opened by an override", override + QString("Marathon ").repeated(10'000),
         true},
    };
    constexpr double width = 150;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const QString shown = shell::serverText(row.text, font, width);
        // The result is wrapped in U+2068, an isolate that takes its direction from its content,
        // and the mark U+2069 that ends it.
        ASSERT_TRUE(shown.startsWith(QChar(0x2068)) && shown.endsWith(QChar(0x2069)));
        // Counts the three marks that open an isolate, the wrapper's own included.
        const auto opened = std::count_if(shown.begin(), shown.end(), [](QChar c) {
            return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
        });
        EXPECT_EQ(shown.count(QChar(0x2069)), opened) << "each mark closes one of its own";
        // The small margin allows for rounding in the measured width.
        EXPECT_LE(engine::textWidth(shown, font), width + 0.01);
        EXPECT_EQ(shown.contains(QChar(0x2026)), row.cut);
        EXPECT_TRUE(runsLeftToRight(shown + appText, appText.size()));
    }
    EXPECT_EQ(shell::serverText("Boston", font, width), QStringLiteral("\u2068Boston\u2069"));
    // What it guards against: the same texts laid in uncut and open turn the app's text round.
    EXPECT_FALSE(runsLeftToRight("Riverside" + override + "Run" + appText, appText.size()));
}

} // namespace
