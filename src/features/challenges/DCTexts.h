#pragma once

#include <cstdint>
#include <string>

namespace tarnwick::dc {

/// An objective's text as the challenges show it: the sheets' trade-mark codes become the sign.
std::string DisplayText(std::string text);
/// "12,500".
std::string WithCommas(std::int64_t amount);

} // namespace tarnwick::dc
