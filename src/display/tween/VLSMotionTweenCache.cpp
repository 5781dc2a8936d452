/*
 * Keeps one loaded motion per name for the whole program, and lends out plain pointers to them.
 */
#include "display/tween/VLSMotionTweenCache.h"

#include "display/tween/VLSMotionTween.h"

#include <iostream>

namespace velisto {

VLSMotionTweenCache* VLSMotionTweenCache::GetInstance() {
    static auto* instance = new VLSMotionTweenCache;
    return instance;
}

bool VLSMotionTweenCache::LoadMotionTween(const std::string& name) {
    if (motions.contains(name)) std::cerr << "VLSMotionTweenCache: Overwriting an existing tween animation!\n";
    auto motion = MakeRef<VLSMotionTween>();
    motion->LoadMotionFromFile(name + ".xml");
    // The key has no extension: "walk" is read from "walk.xml". Loading a name again drops the
    // cache's reference to the old motion, so a pointer from an earlier lookup does not keep it
    // alive.
    motions[name] = std::move(motion);
    return true;
}

VLSMotionTween* VLSMotionTweenCache::GetMotionTweenByName(const std::string& name) const {
    const auto found = motions.find(name);
    return found == motions.end() ? nullptr : found->second.Get();
}

} // namespace velisto
