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
    /// A PNG or JPEG from the package or an absolute path, read once. Null when missing or damaged.
    EngineTexture* Load(const std::string& path);
    void Remove(const EngineTexture* texture);

    /// Uploads every texture that the current context lacks.
    void ReloadAll();
    void LogContents() const;

private:
    std::map<std::string, Ref<EngineTexture>> textures;
};
