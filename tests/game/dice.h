#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace play {

/// Rolls the same in every ordinary run. Under `--gtest_shuffle --gtest_repeat=N` it follows the seed
/// that GoogleTest prints, which is the way to search further.
inline engine::Random Dice(int seed = 0) {
    const std::int64_t run = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    return engine::Random(run << 32 | seed);
}

}  // namespace play
