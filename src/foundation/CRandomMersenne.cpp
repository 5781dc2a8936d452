/*
 * Seeds an MT19937 generator from one number or an array, and turns its 32-bit draws into
 * fractions and whole numbers in a range. All draws advance the same state, so results depend on
 * the number and order of calls since seeding. The mapping to a range is spelled out here because
 * the standard distributions may differ between libraries.
 */
#include "foundation/CRandomMersenne.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kWarmUpDraws = 37;
constexpr std::uint32_t kArraySeed = 19'650'218;
constexpr std::uint64_t kOutputCount = std::uint64_t{1} << 32;
constexpr int kEmptyRange = std::numeric_limits<int>::min();

/// MT19937's own seeding by an array, which the standard library lacks, in the form of a seed sequence.
class ArraySeeding {
public:
    using result_type = std::uint32_t;

    ArraySeeding(const std::uint32_t* keys, unsigned count) {
        state[0] = kArraySeed;
        for (index = 1; index < kSize; ++index) state[index] = 1'812'433'253 * Previous() + index;

        index = 1;
        // Runs for the longer of state and keys, so that each key is mixed in and a short array
        // repeats: with 2 keys, step 3 adds keys[1] + 1.
        for (unsigned step = 0; step < std::max(kSize, count); ++step)
            Mix(1'664'525, keys[step % count] + step % count);
        // The negated index is unsigned and wraps, so adding it subtracts the index.
        for (unsigned step = 1; step < kSize; ++step) Mix(1'566'083'941, -index);
        state[0] = 0x8000'0000;
    }

    template <class Iterator>
    void generate(Iterator first, Iterator /*last*/) const {
        // Writes the whole state whatever the range, so it suits only the 624 words that
        // `std::mt19937` asks for.
        std::copy(state.begin(), state.end(), first);
    }

private:
    static constexpr unsigned kSize = std::mt19937::state_size;

    std::uint32_t Previous() const { return state[index - 1] ^ (state[index - 1] >> 30); }

    // Rewrites one word from itself and its predecessor. After the last word, that word is copied
    // to slot 0, so that slot 1 finds it as its predecessor in the next round.
    void Mix(std::uint32_t multiplier, std::uint32_t addend) {
        state[index] = (state[index] ^ (Previous() * multiplier)) + addend;
        if (++index < kSize) return;
        state[0] = state.back();
        index = 1;
    }

    std::array<std::uint32_t, kSize> state{};
    std::uint32_t index = 0;
};

// Widened to 64 bits, as the full int range holds 2^32 values.
std::uint64_t CountValues(int min, int max) { return std::int64_t{max} - min + 1; }

} // namespace

CRandomMersenne& CRandomMersenne::Shared() {
    static CRandomMersenne randomGenerator(static_cast<std::uint32_t>(engine::Clock::Seconds()));
    return randomGenerator;
}

void CRandomMersenne::RandomInit(std::uint32_t seed) {
    Init0(seed);
    generator.discard(kWarmUpDraws);
}

void CRandomMersenne::RandomInitByArray(const std::uint32_t* keys, int count) {
    // Also keeps `step % count` from dividing by zero.
    if (count <= 0) return Init0(kArraySeed);
    ArraySeeding seeding(keys, count);
    generator.seed(seeding);
    generator.discard(1);
}

double CRandomMersenne::Random() { return BRandom() / static_cast<double>(kOutputCount); }

int CRandomMersenne::IRandom(int min, int max) {
    // A single value or an empty range is answered without a draw, which leaves the generator's
    // state untouched.
    if (min >= max) return min == max ? min : kEmptyRange;
    // From 1 to 6 there are 6 values, so a fraction of 0.5 gives offset 3 and the result 4.
    const auto offset = static_cast<std::int64_t>(static_cast<double>(CountValues(min, max)) * Random());
    return static_cast<int>(std::min<std::int64_t>(min + offset, max));
}

int CRandomMersenne::IRandomX(int min, int max) {
    if (min >= max) return min == max ? min : kEmptyRange;
    const std::uint64_t interval = CountValues(min, max);
    // Draws beyond the last whole multiple of the interval are repeated, or low remainders would
    // come up more often. For 10 values the limit is 429,496,729, so draws from 4,294,967,290 up
    // are rejected.
    const std::uint64_t rejectionLimit = kOutputCount / interval;
    std::uint64_t draw = BRandom();
    while (draw / interval >= rejectionLimit) draw = BRandom();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % interval));
}
