#pragma once

#include <cstdint>
#include <string>

namespace velisto {

/// "1.2.3" is 10203. A version of fewer than three parts is its first part alone.
std::int64_t GetVersionFromString(const std::string& version);

/// Whether the player has gone to the store to rate this version of the game, or a later one.
bool HasRatedThisVersion();
/// Opens the store page and remembers that it did.
void RateThisVersion(const std::string& storeUrl);

} // namespace velisto
