#pragma once

#include "tools/pack/Files.h"

namespace pack {

/// A PNG of a layout as a phone shows it, of every frame of a sheet, or of a texture.
std::string Preview(const Json::Value& source, const Files& art);

} // namespace pack
