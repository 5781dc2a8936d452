#pragma once

#include "tools/pack/Files.h"

namespace pack {

/// The property list of a short golden burst, with the given values in place of its own.
std::string MakeEmitter(const Json::Value& changes, const std::string& textureFile);

} // namespace pack
