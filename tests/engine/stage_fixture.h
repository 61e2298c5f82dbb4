#pragma once

#include "engine/stage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace engine_test {

using Phase = engine::Touch::Phase;

/// A stage on a hand-driven clock, with an art folder of its own that a test fills first.
class StageTest : public ::testing::Test {
protected:
    /// Adds `name`.svg to the art folder; call before the art is first shown.
    void writeArt(const QString& name, const QByteArray& svg)
    {
        QFile file(QDir(artFolder_.path()).filePath(name + ".svg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg);
    }

    void press(QPointF at, int finger = 0) { stage.touch(Phase::Began, at, finger); }
    void move(QPointF at, int finger = 0) { stage.touch(Phase::Moved, at, finger); }
    void release(QPointF at, int finger = 0) { stage.touch(Phase::Ended, at, finger); }
    void tap(QPointF at)
    {
        press(at);
        release(at);
    }

    /// A finger put down at `from`, moved to `to` in `steps` even moves `ms` apart, and lifted.
    void swipe(QPointF from, QPointF to, int steps = 10, qint64 ms = 16)
    {
        press(from);
        for (int step = 1; step <= steps; ++step) {
            clock.advance(ms);
            move(from + (to - from) * step / steps);
        }
        release(to);
    }

    /// Runs the clock until nothing is due; false if something is still due after `limit`.
    bool runUntilRest(qint64 limit = 20'000)
    {
        const qint64 end = clock.now() + limit;
        while (auto due = clock.nextDue()) {
            if (*due > end)
                return false;
            clock.advanceTo(*due);
        }
        return true;
    }

    QTemporaryDir artFolder_;
    engine::Clock clock{QDateTime(QDate(2026, 5, 2), QTime(9, 0))};
    engine::Art art{artFolder_.path()};
    engine::Stage stage{clock, art, Qt::white};
    engine::Group& page = stage.scenes().group();
};

/// How dark a pixel is, from 0 (white or transparent) to 255 (black).
inline int darkness(const QImage& image, int x, int y)
{
    const QColor pixel = image.pixelColor(x, y);
    return qRound((255 - qGray(pixel.rgb())) * pixel.alphaF());
}

} // namespace engine_test
