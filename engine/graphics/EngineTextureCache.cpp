#include "engine/graphics/EngineTextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

EngineTextureCache& EngineTextureCache::Shared() {
    static auto* cache = new EngineTextureCache;
    return *cache;
}

EngineTexture* EngineTextureCache::Find(const std::string& path) const {
    const auto found = textures.find(engine::files::FullPath(path));
    return found == textures.end() ? nullptr : found->second.Get();
}

EngineTexture* EngineTextureCache::Load(const std::string& path) {
    if (EngineTexture* texture = Find(path)) return texture;
    auto image = EngineImage::Load(path);
    if (!image) return nullptr;
    const std::string fullPath = engine::files::FullPath(path);
    return textures[fullPath] = MakeRef<EngineTexture>(std::move(*image), fullPath);
}

void EngineTextureCache::Remove(const EngineTexture* texture) {
    std::erase_if(textures, [texture](const auto& entry) { return entry.second.Get() == texture; });
}

void EngineTextureCache::ReloadAll() {
    for (const auto& [path, texture] : textures) texture->GetName();
}

void EngineTextureCache::LogContents() const {
    std::size_t bytes = 0;
    for (const auto& [path, texture] : textures) {
        engine::Log("Texture %s: %u x %u, %u references", path.c_str(), texture->GetPixelsWide(),
                    texture->GetPixelsHigh(), texture->GetReferenceCount());
        bytes += std::size_t{texture->GetPixelsWide()} * texture->GetPixelsHigh() * EngineImage::kBytesPerPixel;
    }
    engine::Log("Texture cache: %zu textures, %zu KiB", textures.size(), bytes / 1024);
}
