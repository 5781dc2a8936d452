#pragma once

#include <iomanip>
#include <sstream>
#include <string>
#include <type_traits>

namespace velisto {

/// Stream formatting, so a real keeps six significant digits. `width` fills with zeros on the left, before any sign.
template <class T>
std::string NumberToString(const T& value, int width = 0) {
    if constexpr (std::is_enum_v<T>) {
        return NumberToString(static_cast<long long>(value), width);
    } else {
        std::ostringstream stream;
        stream << std::setfill('0') << std::setw(width) << value;
        return stream.str();
    }
}

template <class T>
std::string FloatToString(T value, int decimals) {
    std::ostringstream stream;
    stream << std::fixed << std::setprecision(decimals) << value;
    return stream.str();
}

/// The number that the text starts with; 0 when there is none or it does not fit.
template <class T>
T StringToNumber(const std::string& text) {
    std::istringstream stream(text);
    T value{};
    return (stream >> value) ? value : T{};
}

} // namespace velisto
