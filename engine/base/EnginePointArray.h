#pragma once

#include "engine/base/Geometry.h"

#include <vector>

using EnginePointArray = std::vector<EnginePoint>;
