#pragma once

#include "display/sprites/VLSTexture2D.h"

#include <string>
#include <unordered_map>

class EngineArray;

namespace velisto {

/// Every loaded picture, once, with a count of its users. A name stands for its key, which ignores folder, extension
/// and "-hd". Giving back the last use frees nothing until the next clean-up. Main thread only.
class VLSTextureCache : public EngineObject {
public:
    static VLSTextureCache* GetInstance();

    /// Counts one use. Never null: a picture that cannot be loaded is reported, and cached without a GPU texture.
    /// Unless `isCompleteFileName`, "-hd" and the extension are added to the name, and "jpg" is tried as well.
    static VLSTexture2D* LoadTexture(const std::string& name, bool noHalfSizeCopy = false,
                                     const std::string& extension = "png", bool isCompleteFileName = false);
    /// Gives back one use.
    static void UnloadTexture(const std::string& name);
    /// Counts no use; null when not cached.
    static VLSTexture2D* GetTextureWithName(const std::string& name);
    static int GetUseCount(const std::string& name);

    /// Frees every texture that has no use.
    static void CleanUpTextures();
    /// These take away all uses.
    static void ForceUnloadTexture(const std::string& name);
    static void RemoveAllTextureExcept(const std::string& name, bool cleanUp);
    static void RemoveAllTextureExcept(const EngineArray* names, bool cleanUp);
    static void forceRemoveAllTextures();

    /// Gives every texture the plain textured shader again.
    static void ResetShader();
    void shouldResetTextureCache();

    /// Half-size copies of HD pictures, kept in the documents folder for displays that are not HD.
    static std::string GetNonRetinaFileName(const std::string& name);
    /// The path of the copy; empty when it could not be saved.
    static std::string GenerateNonRetinaImageFile(const std::string& source);
    /// Whole seconds as text; empty when the file cannot be examined.
    static std::string GetTextureModificationTime(const std::string& file);
    static void StoreTextureModificationTime(const std::string& file);
    static std::string GetStoredTextureModificationTimeForKey(const std::string& file);

private:
    struct VLSTextureStorage {
        int useCount = 0;
        Ref<VLSTexture2D> texture;
    };

    static VLSTextureStorage* Find(const std::string& name);
    static std::string PrepareHalfSizeCopy(const std::string& name, const std::string& extension);

    std::unordered_map<std::string, VLSTextureStorage> storages;
};

} // namespace velisto
