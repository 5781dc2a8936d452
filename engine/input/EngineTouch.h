#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <vector>

/// One finger: the same object from touching down to lifting.
class EngineTouch : public EngineObject {
public:
    explicit EngineTouch(EnginePoint start = {}) : location(start) {}

    /// In pixels from the top left.
    EnginePoint GetLocationInView() const { return location; }
    void SetLocationInView(EnginePoint point) { location = point; }

private:
    EnginePoint location;
};

/// The fingers of one event.
using EngineTouchSet = std::vector<Ref<EngineTouch>>;
