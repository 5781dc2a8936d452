#pragma once

#include <string>

namespace tarnwick {

/// What a bonus is paid in. The numbers are those of the wheel's sheet, which may hold others too.
enum class TWCurrencyType { None = -1, Primary = 0, Secondary = 1, Tertiary = 2, Hearts = 5 };

/// The layout entry that shows the currency's mark.
inline std::string CurrencyMarkName(TWCurrencyType currency) {
    return "Cur_" + std::to_string(static_cast<int>(currency));
}

} // namespace tarnwick
