#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {

/// An item of the overlay, which calls `Load` once and `Update` every frame. The other hooks are for its maker.
class VLSUpdatable : public virtual VLSDrawable {
public:
    virtual void Load() = 0;
    virtual void Update() = 0;
    virtual void UnLoad() = 0;
    virtual void Pause() {}
    virtual void Resume() {}
};

} // namespace velisto
