// A text of a million characters against one of a hundred: painting it, and a keystroke in a
// field that holds it.

#include "engine/art.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/text_field.h"
#include "ratios.h"

#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

namespace bench {
namespace {

QString nameOf(qsizetype length)
{
    return QString("Ann Smith ").repeated(length / 10);
}

/// One paint of the screen, on which a line and a box show `text`, in milliseconds.
double paintMilliseconds(const QString& text)
{
    engine::Clock clock;
    const engine::Art art{QString()};
    engine::Stage stage(clock, art, Qt::white);
    const engine::Font font{"DejaVu Sans", 14, 400};
    stage.scenes().text({.text = text, .at = {10, 40}, .font = font, .anchor = engine::topLeft});
    stage.scenes().text({.text = text,
                         .at = {10, 100},
                         .font = font,
                         .anchor = engine::topLeft,
                         .box = QSizeF(300, 100)});
    return medianMilliseconds(15, [&] {
        QElapsedTimer timer;
        timer.start();
        const QImage shown = stage.snapshot(2);
        benchmark::DoNotOptimize(shown);
        return double(timer.nsecsElapsed()) / 1e6;
    });
}

/// One character typed into a field that holds `text`, and the field's redraw, in milliseconds.
double keystrokeMilliseconds(const QString& text)
{
    engine::Clock clock;
    const engine::Art art{QString()};
    engine::Stage stage(clock, art, Qt::white);
    auto* field = new platform::TextField(stage.scenes(), {.at = {160, 100}, .size = {260, 30}});
    field->setText(text);
    return medianMilliseconds(15, [&] {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&field->edit(), Qt::Key_A);
        const QImage shown = field->edit().grab().toImage();
        benchmark::DoNotOptimize(shown);
        return double(timer.nsecsElapsed()) / 1e6;
    });
}

} // namespace

std::vector<Ratio> longText()
{
    const double paintHuge = paintMilliseconds(nameOf(1'000'000));
    const double paintShort = paintMilliseconds(nameOf(100));
    const double typedHuge = keystrokeMilliseconds(nameOf(1'000'000));
    const double typedShort = keystrokeMilliseconds(nameOf(100));
    return {
        {"painting a text, 1,000,000 characters / 100", paintHuge / paintShort, 3, "x",
         QString::asprintf("%.3f ms / %.3f ms", paintHuge, paintShort)},
        {"a keystroke in a field, 1,000,000 characters / 100", typedHuge / typedShort, 2, "x",
         QString::asprintf("%.3f ms / %.3f ms", typedHuge, typedShort)},
    };
}

} // namespace bench
