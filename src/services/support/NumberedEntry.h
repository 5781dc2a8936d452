#pragma once

#include "foundation/NumberConversion.h"
#include "ui/widgets/LayoutEntry.h"

#include <optional>

namespace velisto {

/// The slot, from 0, of an entry named `stem` and a number from 1 to `slotCount`.
inline std::optional<std::size_t> SlotOf(const layoutData& entry, std::string_view stem, std::size_t slotCount) {
    const std::size_t start = entry.name.find(stem);
    if (start == std::string::npos) return std::nullopt;
    const auto number = StringToNumber<std::size_t>(std::string(entry.name).erase(start, stem.size()));
    return number >= 1 && number <= slotCount ? std::optional(number - 1) : std::nullopt;
}

} // namespace velisto
