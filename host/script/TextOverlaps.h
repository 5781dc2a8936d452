#pragma once

#include "host/script/CoreProbe.h"

#include <string>
#include <vector>

namespace host {

/// What a player would see as text over text: each pair of shown texts whose letters overlap, and each text, or well
/// of texts, that reaches past the frame it stands in, as "NAME "TEXT" [x y w h] over NAME "TEXT" [x y w h]" or
/// "NAME [x y w h] leaves the frame [x y w h]", in frame pixels. A pair written "NAME+NAME", in either order, or
/// "NAME+frame", is meant and left out.
std::vector<std::string> FindTextOverlaps(const probe::DrawnTexts& shown, const std::vector<std::string>& meant);

} // namespace host
