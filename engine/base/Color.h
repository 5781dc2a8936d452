/*
 * Plain colour values in byte and float form, whose components start at their maximum.
 */
#pragma once

#include <cstdint>

struct EngineRgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const EngineRgb&) const = default;
};

struct EngineRgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const EngineRgba&) const = default;
};

/// Components from 0 to 1.
struct EngineColor4F {
    // Equality is exact, so components that differ only by rounding make two colours unequal.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const EngineColor4F&) const = default;
};
