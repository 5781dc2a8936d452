#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace velisto {

/// Reads the attributes of one XML element. An empty attribute counts as missing; a number is whatever the text starts
/// with, held to a range that is safe to turn into an int.
class XmlAttributes {
public:
    explicit XmlAttributes(const char** namesAndValues) : list(namesAndValues) {}

    const char* Text(std::string_view name) const {
        for (const char** pair = list; pair && pair[0]; pair += 2) {
            if (name == pair[0]) return pair[1];
        }
        return "";
    }

    bool Has(std::string_view name) const { return *Text(name) != '\0'; }

    float Number(std::string_view name) const {
        const double value = std::strtod(Text(name), nullptr);
        return std::isnan(value) ? 0 : static_cast<float>(std::clamp<double>(value, -kLimit, kLimit));
    }

    int Integer(std::string_view name) const {
        return static_cast<int>(std::clamp(std::strtol(Text(name), nullptr, 10), -kLimit, kLimit));
    }

private:
    static constexpr long kLimit = 10'000'000;

    const char** list;
};

} // namespace velisto
