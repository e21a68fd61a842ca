#pragma once

#include <gmock/gmock.h>

#include "tests/play/player.h"

namespace play {

/// A test of play. An error in the log fails it, unless the test has taken it out of `errors`.
class Playing : public testing::Test, public Player {
protected:
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }
};

}  // namespace play
