/*
 * Keeps named items in a map that holds them weakly, while the display list owns them. Removal is
 * immediate or goes through a pool that `ClearRemovePool` empties after the update.
 */
#include "display/screens/VLSOverlayScreen.h"

namespace velisto {

bool VLSOverlayScreen::Install(Owned<VLSUpdatable> updatable, const std::string& name, bool touchable) {
    if (!updatable || GetUpdatable(name)) return false;
    // Runs before the item is listed, so a lookup of its own name during `Load` does not find it.
    updatable->Load();
    updatables[name] = updatable.get();
    if (touchable) AddToInteractiveList(dynamic_cast<VLSTouchable*>(updatable.get()));
    addDisplayChild(std::move(updatable));
    return true;
}

void VLSOverlayScreen::RemoveVLSUpdatable(const std::string& name, bool destroyNow) {
    VLSUpdatable* updatable = GetUpdatable(name);
    if (!updatable) return;
    if (destroyNow) {
        removePool.erase(name);
        updatables.erase(name);
        removeAndDestroyDisplayChild(updatable);
    } else {
        updatable->SetVisible(false);
        // The item stays in `updatables`, so until the pool is cleared it is still updated and its
        // name stays taken.
        removePool[name] = updatable;
    }
}

VLSUpdatable* VLSOverlayScreen::GetUpdatable(const std::string& name) const {
    const auto found = updatables.find(name);
    return found == updatables.end() ? nullptr : found->second.Get();
}

std::vector<std::string> VLSOverlayScreen::GetUpdatableNames() const {
    std::vector<std::string> names;
    for (const auto& [name, updatable] : updatables) {
        if (updatable) names.push_back(name);
    }
    return names;
}

void VLSOverlayScreen::Update(std::int64_t) {
    // An update may add or remove any item, so the walk finds its place again by name.
    for (auto next = updatables.begin(); next != updatables.end(); next = updatables.upper_bound(nameBeingUpdated)) {
        nameBeingUpdated = next->first;
        if (VLSUpdatable* updatable = next->second) updatable->Update();
    }
}

void VLSOverlayScreen::ClearRemovePool() {
    while (!removePool.empty()) {
        const auto pooled = removePool.extract(removePool.begin());
        // The name may belong to a newer item by now, which must stay listed.
        if (GetUpdatable(pooled.key()) == pooled.mapped()) updatables.erase(pooled.key());
        removeAndDestroyDisplayChild(pooled.mapped());
    }
}

} // namespace velisto
