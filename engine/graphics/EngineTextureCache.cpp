#include "engine/graphics/EngineTextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/PictureDecoding.h"

#include <algorithm>
#include <utility>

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
    const std::string fullPath = engine::files::FullPath(path);
    std::optional<std::string> bytes = engine::files::Read(fullPath);
    if (!bytes) {
        engine::Log("Missing picture: %s", path.c_str());
        return nullptr;
    }
    Ref<EngineTexture> texture = DecodeLater(*bytes, fullPath);
    if (!texture) {
        std::optional<EngineImage> image = EngineImage::Decode(*bytes);
        if (!image) {
            engine::Log("Damaged picture: %s", path.c_str());
            return nullptr;
        }
        texture = MakeRef<EngineTexture>(std::move(*image), fullPath);
    }
    return textures[fullPath] = std::move(texture);
}

// Decoding a sheet takes longer than a frame, and a screen loads several at once, some of which it does not draw
// at first. A package entry is checked against its checksum as it is read, so a PNG whose chunks are all there was
// packed whole: its pixels are decoded in the background while the frame goes on. Anything else is decoded at
// once, so that a damaged download or a file cut short is still refused here.
Ref<EngineTexture> EngineTextureCache::DecodeLater(std::string& bytes, const std::string& fullPath) {
    const bool packaged = !fullPath.starts_with('/');
    const auto size = packaged ? engine::codecs::WholePngSize(bytes) : std::nullopt;
    if (!size) return nullptr;
    return MakeRef<EngineTexture>(PictureDecoding::Start(std::move(bytes), size->first, size->second), size->first,
                                  size->second, fullPath);
}

void EngineTextureCache::Remove(const EngineTexture* texture) {
    std::erase_if(textures, [texture](const auto& entry) { return entry.second.Get() == texture; });
}

void EngineTextureCache::LetGo(Ref<EngineTexture>& texture) {
    // Once let go, an uncached texture may be gone: only its address is compared.
    const EngineTexture* const held = std::exchange(texture, nullptr).Get();
    const auto entry = std::find_if(textures.begin(), textures.end(),
                                    [held](const auto& cached) { return cached.second.Get() == held; });
    if (entry != textures.end() && entry->second->GetReferenceCount() == 1) textures.erase(entry);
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
