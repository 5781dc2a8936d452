/*
 * Shares each loaded picture among its users by counting uses under a key made from its name.
 * LoadTexture adds a use and UnloadTexture takes one away, but neither frees anything.
 * CleanUpTextures is the step that drops entries whose count has reached zero, and the forced
 * removals only set counts to zero before it runs.
 */
#include "display/sprites/VLSTextureCache.h"

#include "display/EngineUtils.h"
#include "display/gl/VLSQuadTexture.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"

#include <set>

namespace velisto {
namespace {

// Both "ui/menu-hd.png" and "menu" give the key "menu". Pictures in different folders therefore
// share one entry when their file names match.
std::string KeyOf(const std::string& name) {
    const std::string stem = VLSString::getStringByDeletingPathExtension(VLSString::getLastPathComponent(name));
    return VLSString::replaceString(stem, "-hd", "");
}

} // namespace

VLSTextureCache* VLSTextureCache::GetInstance() {
    // The instance is never deleted, so it can still be used while the process is exiting.
    static auto* instance = new VLSTextureCache;
    return instance;
}

VLSTextureCache::VLSTextureStorage* VLSTextureCache::Find(const std::string& name) {
    auto& storages = GetInstance()->storages;
    const auto found = storages.find(KeyOf(name));
    return found == storages.end() ? nullptr : &found->second;
}

VLSTexture2D* VLSTextureCache::LoadTexture(const std::string& name, bool noHalfSizeCopy, const std::string& extension,
                                           bool isCompleteFileName) {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    // A half-size copy is prepared only when HD files are in use, the display is not HD and the
    // caller has not given a complete file name.
    const bool halved = settings.UsesHDFiles(noHalfSizeCopy) && !settings.getIsHDDisplay() && !isCompleteFileName;
    const std::string path = halved ? PrepareHalfSizeCopy(name, extension) : name;

    // Indexing creates a missing entry with no uses and no texture. The texture is filled in just
    // below, which is why the clean-up and shader loops use it without a null test.
    VLSTextureStorage& storage = GetInstance()->storages[KeyOf(path)];
    ++storage.useCount;
    if (!storage.texture) {
        storage.texture = MakeRef<VLSTexture2D>();
        storage.texture->LoadTexture(path, extension, isCompleteFileName);
    }
    return storage.texture;
}

void VLSTextureCache::UnloadTexture(const std::string& name) {
    VLSTextureStorage* storage = Find(name);
    // The count stops at zero, so a surplus call cannot cancel a use that someone takes later.
    if (storage && storage->useCount > 0) --storage->useCount;
}

VLSTexture2D* VLSTextureCache::GetTextureWithName(const std::string& name) {
    const VLSTextureStorage* storage = Find(name);
    return storage ? storage->texture.Get() : nullptr;
}

int VLSTextureCache::GetUseCount(const std::string& name) {
    const VLSTextureStorage* storage = Find(name);
    return storage ? storage->useCount : 0;
}

void VLSTextureCache::CleanUpTextures() {
    std::erase_if(GetInstance()->storages, [](const auto& entry) {
        const VLSTextureStorage& storage = entry.second;
        // Erasing the entry only drops this cache's object. Unload has to come first, because it
        // is what asks the engine's cache to let go of the GPU texture.
        if (storage.useCount < 1) storage.texture->Unload();
        return storage.useCount < 1;
    });
}

void VLSTextureCache::ForceUnloadTexture(const std::string& name) {
    if (VLSTextureStorage* storage = Find(name)) storage->useCount = 0;
}

void VLSTextureCache::RemoveAllTextureExcept(const std::string& name, bool cleanUp) {
    RemoveAllTextureExcept(EngineArray::Create({EngineString::Create(name)}), cleanUp);
}

void VLSTextureCache::RemoveAllTextureExcept(const EngineArray* names, bool cleanUp) {
    // Names are compared as keys, so a kept name may be given with or without folder, "-hd" or
    // extension.
    std::set<std::string> keptKeys;
    for (const std::string& name : tree::Texts(names)) keptKeys.insert(KeyOf(name));
    for (auto& [key, storage] : GetInstance()->storages) {
        if (!keptKeys.contains(key)) storage.useCount = 0;
    }
    if (cleanUp) CleanUpTextures();
}

void VLSTextureCache::forceRemoveAllTextures() {
    // With no names to keep, every texture goes; an array made for none would wait for the thread's pool, which
    // has gone when this runs as the process exits.
    const EngineArray* const none = nullptr;
    RemoveAllTextureExcept(none, true);
}

void VLSTextureCache::ResetShader() {
    for (const auto& [key, storage] : GetInstance()->storages) {
        // An entry whose picture failed to load or proved damaged has no GPU texture and is passed
        // over.
        if (storage.texture->engineTexture) VLSQuadTexture::SetShaderProgram(*storage.texture->engineTexture);
    }
}

} // namespace velisto
