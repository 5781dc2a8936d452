#pragma once

#include <cstdlib>

/// The coarse random values of the reward effects. They come from the C library's generator, which tests can seed.
namespace effects {

/// From 0 up to, but not including, the bound; 0 when there is no such number.
inline int RandomBelow(long bound) { return bound > 0 ? static_cast<int>(std::rand() % bound) : 0; }

/// One of 0.0, 0.1, ... 0.9.
inline float RandomTenths() { return static_cast<float>(RandomBelow(10)) / 10; }

} // namespace effects
