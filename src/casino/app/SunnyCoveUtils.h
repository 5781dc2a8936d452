#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace sunnyCove {

/// The app layer's utility singleton.
class SunnyCoveUtils : public EngineObject {
public:
    static SunnyCoveUtils* GetInstance();

    void ActivateXpBlast(EngineDictionary* event);
};

} // namespace sunnyCove
