#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>

namespace velisto {

class VLSMotionTween;

/// Key-framed motions by name, for `VLSBasicObject::PlayMotionTweenWithName`.
class VLSMotionTweenCache : public EngineObject {
public:
    static VLSMotionTweenCache* GetInstance();

    /// Caches whatever can be read of the file `name`.xml. Always true.
    bool LoadMotionTween(const std::string& name);
    /// Null when not loaded.
    VLSMotionTween* GetMotionTweenByName(const std::string& name) const;

private:
    std::unordered_map<std::string, Ref<VLSMotionTween>> motions;
};

} // namespace velisto
