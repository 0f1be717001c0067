/*
 * Makes seeds from the clock and a call counter, and draws uniform integers from a Mersenne
 * Twister.
 */
#include "platform/core/Random.h"

#include <chrono>

namespace platform {

uint64_t RandomSeed()
{
    static uint64_t clicks = 0;
    const auto ticks = uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return ticks ^ (++clicks * 0x9E3779B97F4A7C15ull);
}

TRandom::TRandom(uint64_t seed)
{
    // The sequence keeps 32 bits per value, so both halves of the seed count.
    std::seed_seq seq{seed, seed >> 32};
    generator_.seed(seq);
}

int32_t TRandom::Int(int32_t range)
{
    if (range <= 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, range - 1)(generator_);
}

}  // namespace platform
