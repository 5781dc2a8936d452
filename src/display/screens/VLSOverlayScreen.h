#pragma once

#include "display/screens/DisplayContainer.h"
#include "display/screens/VLSInteractionHandler.h"
#include "display/screens/VLSUpdatable.h"
#include "engine/base/EngineObject.h"

#include <cstdint>
#include <map>

namespace velisto {

/// Named items that outlive screen changes: drawn above every screen and offered each touch before the top one.
class VLSOverlayScreen : public EngineObject, public DisplayContainer, public VLSInteractionHandler {
public:
    /// Loads the item and returns it. When the name is taken the item is destroyed unloaded and the result is null.
    template <class T>
    T* AddVLSUpdatable(Owned<T> updatable, const std::string& name, bool touchable) {
        const Weak<T> added = updatable.get();
        return Install(std::move(updatable), name, touchable) ? added.Get() : nullptr;
    }

    /// Without `destroyNow` the item is hidden, and destroyed after the next update.
    void RemoveVLSUpdatable(const std::string& name, bool destroyNow);
    /// Null when no item has the name.
    VLSUpdatable* GetUpdatable(const std::string& name) const;
    std::vector<std::string> GetUpdatableNames() const;

    void Update(std::int64_t milliseconds);
    void ClearRemovePool();

private:
    using Updatables = std::map<std::string, Weak<VLSUpdatable>>;

    bool Install(Owned<VLSUpdatable> updatable, const std::string& name, bool touchable);

    Updatables updatables;
    Updatables removePool;
    /// A member, so that a steady frame allocates nothing.
    std::string nameBeingUpdated;
};

} // namespace velisto
