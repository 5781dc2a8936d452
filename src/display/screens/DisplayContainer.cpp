/*
 * Keeps an ordered list of weakly held drawables, each marked as owned or borrowed, and draws it
 * from first to last. Removal goes through `Detach`, which reports whether the child was owned;
 * only then is it wrapped in an `Owned` that destroys it. Destruction can be put off twice:
 * `destroyPool` waits for a touch to end, and `removedWhileDrawing` waits for the outermost `Draw`
 * to finish.
 */
#include "display/screens/DisplayContainer.h"

#include "display/screens/VLSScreenManager.h"

#include <algorithm>
#include <iostream>

namespace velisto {

DisplayContainer::~DisplayContainer() {
    // The derived object is gone already, so the children's unload hooks must not reach it.
    RevokeCallbacks();
    clearDestroyPool();
    removeAllDisplayChildren();
}

void DisplayContainer::Draw() {
    // While this runs, a removal only empties the child's slot, so the walk neither skips nor repeats anyone.
    ++drawDepth;
    // The size and the slot are read afresh on every step because a child's `Draw` may append to
    // the vector and move its storage. A child appended this way is drawn in the same pass.
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (VLSDrawable* child = children[index].drawable) child->Draw();
    }
    if (--drawDepth > 0) return;
    DropEmptySlots();
    // The list is moved out before it is cleared, so an unload hook that comes back here finds an
    // empty member.
    std::exchange(removedWhileDrawing, {}).clear();
}

void DisplayContainer::Append(VLSDrawable* child, bool owned) {
    if (child) children.push_back({child, owned});
}

bool DisplayContainer::Detach(const VLSDrawable* child) {
    if (!child) return false;
    bool owned = false;
    // The same drawable may be listed more than once, say owned and borrowed, so the loop goes on
    // after a match and one owned entry is enough for true.
    for (Child& slot : children) {
        if (slot.drawable != child) continue;
        owned |= slot.owned;
        slot = {};
    }
    DropEmptySlots();
    return owned;
}

void DisplayContainer::DropEmptySlots() {
    // This also drops slots whose borrowed drawable was destroyed by its owner.
    if (drawDepth == 0) std::erase_if(children, [](const Child& slot) { return !slot.drawable; });
}

void DisplayContainer::DestroyChild(VLSDrawable* child) {
    // A borrowed or unlisted child gives a null result, so nothing is destroyed. Outside a draw,
    // an owned one is destroyed when this function returns.
    Owned<VLSDrawable> removed = removeDisplayChild(child);
    if (removed && drawDepth > 0) removedWhileDrawing.push_back(std::move(removed));
}

void DisplayContainer::removeAndDestroyDisplayChild(VLSDrawable* child) {
    if (!child) return;
    VLSScreenManager* manager = VLSScreenManager::GetInstance();
    if (manager->IsTouchActive()) {
        destroyPool.emplace_back(child);
        manager->HandleDestroyPool(this);
    } else {
        DestroyChild(child);
    }
}

void DisplayContainer::clearDestroyPool() {
    // Destroying a child may destroy this container too, so that is checked before each step. A
    // child parked twice is harmless: the second entry finds nothing left to remove.
    const Weak<DisplayContainer> self = this;
    for (const Weak<VLSDrawable>& parked : std::exchange(destroyPool, {})) {
        if (self) DestroyChild(parked);
    }
}

void DisplayContainer::removeAllDisplayChildren() {
    // A child's unload hook may remove its siblings, or look them up, so they leave one at a time.
    for (const Child& slot : std::vector(children)) DestroyChild(slot.drawable);
}

void DisplayContainer::setIndex(int index, VLSDrawable* child) {
    if (!child) return;
    // Detaching comes first, as it would invalidate `place`, and so `index` counts without the
    // child: in A, B, C, moving A to 1 gives B, A, C. Its ownership is carried over to the new
    // slot.
    const bool owned = Detach(child);
    auto place = children.begin();
    for (int passed = 0; place != children.end(); ++place) {
        if (place->drawable && passed++ == index) break;
    }
    children.insert(place, {child, owned});
}

// Empty slots are not counted, which matches how `setIndex` counts.
int DisplayContainer::getIndexOfDisplayChild(const VLSDrawable* child) const {
    const std::vector<VLSDrawable*> listed = getChildren();
    const auto found = std::find(listed.begin(), listed.end(), child);
    return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

std::vector<VLSDrawable*> DisplayContainer::getChildren() const {
    std::vector<VLSDrawable*> listed;
    listed.reserve(children.size());
    for (const Child& slot : children) {
        if (VLSDrawable* child = slot.drawable) listed.push_back(child);
    }
    return listed;
}

std::vector<VLSDrawable*> DisplayContainer::getChildrenByType(const std::string& type) const {
    std::vector<VLSDrawable*> listed = getChildren();
    std::erase_if(listed, [&](const VLSDrawable* child) { return child->getType() != type; });
    return listed;
}

int DisplayContainer::getNumberOfChildren() const { return static_cast<int>(getChildren().size()); }

void DisplayContainer::logDraworder() const {
    std::cout << "\n[DisplayContainer] : ====== Draworder =======";
    for (const VLSDrawable* child : getChildren()) std::cout << "\n[DisplayContainer] : " << child->getName();
}

void DisplayContainer::SetColor(float red, float green, float blue, float alpha) {
    // The colour is not stored here, so a child added later does not receive it.
    for (VLSDrawable* child : getChildren()) child->SetColor(red, green, blue, alpha);
}

void DisplayContainer::UpdateAlpha(float alpha) {
    for (VLSDrawable* child : getChildren()) child->SetAlpha(alpha);
}

} // namespace velisto
