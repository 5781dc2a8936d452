#pragma once

#include "tools/pack/Files.h"

namespace pack {

/// WAV data for the name of a ready-made sound, or for {"voice", "notes", "step"}.
std::string MakeSound(const Json::Value& recipe);

} // namespace pack
