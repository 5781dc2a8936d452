#pragma once

#include <string_view>

/// A machine's id tells its game by a mark that may stand anywhere in it.
namespace whitelabel {

inline bool IsSlotId(std::string_view id) { return id.find("S_") != std::string_view::npos; }
inline bool IsKenoId(std::string_view id) { return id.find("K_") != std::string_view::npos; }
inline bool IsScratcherId(std::string_view id) { return id.find("L_") != std::string_view::npos; }
inline bool IsBingoId(std::string_view id) { return id.find("B_") != std::string_view::npos; }
/// A machine that exists only inside the lounge.
inline bool IsLoungeId(std::string_view id) { return id.find("X_") != std::string_view::npos; }

} // namespace whitelabel
