/*
 * Finds frames by name or by index in the order they were added; of two frames with the same name,
 * the first is found.
 */
#include "display/sprites/VLSSpriteAnimation.h"

namespace velisto {

int VLSSpriteAnimation::FrameIndexWithName(const std::string& frameName) const {
    for (int index = 0; index < count(); ++index) {
        if (frames[index]->CheckFrameName(frameName)) return index;
    }
    return -1;
}

VLSSpriteFrame* VLSSpriteAnimation::FrameAtIndex(int index) const {
    // The -1 of a failed name search gives null here.
    return index >= 0 && index < count() ? frames[index].Get() : nullptr;
}

} // namespace velisto
