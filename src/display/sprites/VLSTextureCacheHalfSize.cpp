/*
 * Makes half-size copies of "-hd" pictures and reuses them while the source is unchanged.
 * PrepareHalfSizeCopy decides by comparing the source's modification time with the one kept in the
 * user defaults, and GenerateNonRetinaImageFile draws the copy offscreen and saves it. Each
 * generation also posts a notification whose handler asks for a shader reset and then stops
 * observing.
 */
#include "display/screens/VLSGameLayer.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/EngineRenderTarget.h"
#include "engine/graphics/GLState.h"
#include "engine/scene/EngineSprite.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"

#include <sys/stat.h>

#include <iostream>

namespace velisto {
namespace {

constexpr const char* kResetInNextUpdate = "ShouldResetTextureCacheInNextUpdate";
constexpr std::string_view kHDMark = "-hd";

bool SaveAtHalfSize(const std::string& source, const std::string& path) {
    const Ref<EngineSprite> sprite = EngineSprite::Create(source);
    if (!sprite) return false;
    // The scale is set before the box is measured, so the target gets the reduced size. A picture
    // of 200 by 100 gives a target of 100 by 50, with the sprite placed at 50, 25 to fill it.
    sprite->SetScale(0.5f);
    const EngineSize size = sprite->GetBoundingBox().size;
    sprite->SetPosition({size.width / 2, size.height / 2});

    const Ref<EngineRenderTarget> renderTarget =
        EngineRenderTarget::Create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!renderTarget) return false;
    renderTarget->Begin();
    sprite->Visit();
    renderTarget->End();
    engine::gl::EnableAlphaBlending();

    // The path can lie in subfolders that do not exist yet, so they are created before saving.
    VLSFileSaverAdapter::CreateFolderInPath(VLSString::getStringByRemovingLastPathComponent(path));
    return renderTarget->SaveToFile(path);
}

} // namespace

// "ui/menu-hd.png" becomes "NonRetinaImages/ui/menu.png". Only the first mark is removed, and a
// name without one comes back unchanged.
std::string VLSTextureCache::GetNonRetinaFileName(const std::string& name) {
    const std::size_t mark = name.find(kHDMark);
    return mark == std::string::npos ? name : "NonRetinaImages/" + std::string(name).erase(mark, kHDMark.size());
}

// Returns the copy's path without its extension.
std::string VLSTextureCache::PrepareHalfSizeCopy(const std::string& name, const std::string& extension) {
    // With the extension "png", both "ui/menu" and "ui/menu.png" give "ui/menu-hd.png".
    const std::string source = VLSString::getStringByDeletingPathExtension(name) + "-hd." + extension;
    std::string copy = VLSFileSaverAdapter::GetFilePathInDocuments(GetNonRetinaFileName(source));
    const bool exists = VLSFileSaverAdapter::FileExistAtPath(copy);
    std::cout << (exists ? "Non retina File exists in documents\n"
                         : "Non retina File don't exist in documents. Creating...\n");
    // The times are compared as text for equality, so a source that has become older also causes a
    // new copy.
    if (!exists || GetStoredTextureModificationTimeForKey(source) != GetTextureModificationTime(source)) {
        StoreTextureModificationTime(source);
        copy = GenerateNonRetinaImageFile(source);
    }
    // LoadTexture in the cache passes this path on together with the extension, so the extension
    // must not be in it already.
    return VLSString::getStringByDeletingPathExtension(copy);
}

std::string VLSTextureCache::GenerateNonRetinaImageFile(const std::string& source) {
    const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(GetNonRetinaFileName(source));
    const bool saved = SaveAtHalfSize(source, path);
    if (saved) std::cout << engine::Format("Generated and saved non retina file in %s \n", path.c_str());
    // The observer is registered before the post so that this post can reach it. Both happen even
    // when saving failed, since the sprite may have been drawn by then.
    Observe(kResetInNextUpdate, GetInstance(), &VLSTextureCache::shouldResetTextureCache);
    Post(kResetInNextUpdate);
    return saved ? path : "";
}

void VLSTextureCache::shouldResetTextureCache() {
    Post(VLSGameLayer::kResetShader);
    // The handler removes itself, so one registration serves one generation and the next
    // generation registers again.
    StopObserving(kResetInNextUpdate, this);
}

std::string VLSTextureCache::GetTextureModificationTime(const std::string& file) {
    // An entry of the package changes only with the package.
    const std::string picture =
        VLSFileSaverAdapter::GetFilePathInBundle(VLSString::getStringByDeletingPathExtension(file), "png");
    // A path that does not start with a slash names an entry inside the package, so the package
    // file is examined in its place.
    const std::string examined = picture.starts_with('/') ? picture : engine::files::GetPackagePath();
    struct stat status = {};
    // The picture itself must be checked too, because the package's own status would succeed even
    // for an entry that is not in it.
    if (!engine::files::Exists(picture) || stat(examined.c_str(), &status) != 0) return "";

    const std::string time = std::to_string(status.st_mtime);
    std::cout << file << "   " << time << "\nfile Size " << status.st_size << '\n';
    engine::Log("%s", time.c_str());
    return time;
}

void VLSTextureCache::StoreTextureModificationTime(const std::string& file) {
    // The file name as given is the key, so reading the time back needs exactly the same spelling.
    UserDefaults().setString(GetTextureModificationTime(file), file);
    UserDefaults().synchronize();
}

std::string VLSTextureCache::GetStoredTextureModificationTimeForKey(const std::string& file) {
    return UserDefaults().getString(file);
}

} // namespace velisto
