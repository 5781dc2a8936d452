#pragma once

#include <cstdint>
#include <random>

/// The MT19937 generator, with draws that give the same values for the same seed on every platform.
class CRandomMersenne {
public:
    explicit CRandomMersenne(std::uint32_t seed) { RandomInit(seed); }

    /// The generator behind `VLSUtils::GetRandomInt` and `GetRandomFloat`, seeded with the time. Main thread only.
    static CRandomMersenne& Shared();

    /// `Init0`, then a warm-up.
    void RandomInit(std::uint32_t seed);
    void Init0(std::uint32_t seed) { generator.seed(seed); }
    void RandomInitByArray(const std::uint32_t* keys, int count);

    std::uint32_t BRandom() { return static_cast<std::uint32_t>(generator()); }
    /// In [0, 1).
    double Random();
    /// In [min, max], with a slight bias; the smallest int when the range is empty.
    int IRandom(int min, int max);
    /// The same with every value exactly as likely.
    int IRandomX(int min, int max);

private:
    std::mt19937 generator;
};
