#pragma once

#include "engine/graphics/EngineTexture.h"

#include <map>
#include <string>

/// The loaded picture files by full path. It holds exactly one reference to each texture.
class EngineTextureCache {
public:
    static EngineTextureCache& Shared();

    /// Null when the file has not been loaded.
    EngineTexture* Find(const std::string& path) const;
    /// A PNG or JPEG from the package or an absolute path, read once. Null when missing or damaged. A packaged PNG
    /// is decoded on another thread (a very large one only when drawn), and its texture waits for it when first drawn.
    EngineTexture* Load(const std::string& path);
    void Remove(const EngineTexture* texture);
    /// Lets go of a texture, cached or not. When the cache then holds the only reference, it drops the texture too,
    /// so that a picture that nothing draws any more leaves the GPU rather than stay for the rest of the run.
    void LetGo(Ref<EngineTexture>& texture);

    /// Uploads every texture that the current context lacks.
    void ReloadAll();
    void LogContents() const;

private:
    /// Takes the bytes when it starts a decoding; null, leaving them, when the picture is to be decoded at once.
    static Ref<EngineTexture> DecodeLater(std::string& bytes, const std::string& fullPath);

    std::map<std::string, Ref<EngineTexture>> textures;
};
