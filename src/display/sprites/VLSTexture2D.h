#pragma once

#include "engine/base/Ref.h"

#include <string>

class EngineTexture;

namespace velisto {

/// One loaded picture. Get it from `VLSTextureCache`.
class VLSTexture2D : public EngineObject {
public:
    /// Reports a picture that cannot be loaded, and is then left without a GPU texture. Returns itself.
    VLSTexture2D* LoadTexture(const std::string& path, const std::string& extension, bool isCompleteFileName);
    /// Lets go of the GPU texture, which is freed unless something else still draws with it.
    void Unload();
    void UnloadMaskTexture() const;
    /// A packaged picture is decoded in the background and may only turn out damaged when it is first drawn. It is
    /// then reported as one that cannot be loaded, once, and left without a GPU texture. Main thread.
    bool IsDamaged();

    void LoadTextureFromPath(const std::string& /*path*/) {}
    void ShowWarning() const {}
    bool CheckIfFileExits(const std::string& /*path*/) const { return false; }

    /// The file tried last, without its folder.
    std::string fileName;
    /// Null when nothing is loaded.
    Ref<EngineTexture> engineTexture;

private:
    bool damaged = false;
};

} // namespace velisto
