#pragma once

#include "engine/stage.h"

#include <gtest/gtest.h>

namespace testing_support {

/// A stage on a clock that only the test moves.
class StageTest : public ::testing::Test {
protected:
    void tap(QPointF at)
    {
        stage.touch(engine::Touch::Phase::Began, at);
        stage.touch(engine::Touch::Phase::Ended, at);
    }

    engine::Clock clock;
    engine::Art art{QString()};
    engine::Stage stage{clock, art, Qt::white};
};

} // namespace testing_support
