#pragma once

#include "tools/pack/Files.h"

namespace pack {

/// A bitmap font in the BMFont text format with its page, or a copy of an installed TrueType file.
Files MakeFont(const std::string& name, const Json::Value& recipe);

/// The recipe that a name such as "Heading_32" stands for; null for any other name.
Json::Value ThemeFontRecipe(const std::string& name);

} // namespace pack
