#pragma once
// The pseudo-random generator of the random-points command.
#include <cstdint>
#include <random>

namespace platform {

// A fresh seed from the clock's ticks mixed with a counter, so two clicks
// within one tick still differ.
uint64_t RandomSeed();

// A generator started from a seed: the same seed gives the same numbers.
class TRandom {
public:
    explicit TRandom(uint64_t seed);
    // A uniform integer from 0 to range - 1.
    int32_t Int(int32_t range);

private:
    std::mt19937_64 generator_;
};

}  // namespace platform
