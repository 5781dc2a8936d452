#pragma once

#include "engine/graphics/EngineShaderProgram.h"

#include <map>
#include <string>

/// The engine's built-in programs, by key.
class EngineShaderCache {
public:
    /// Texel of "u_texture" times vertex colour.
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    /// One flat colour, "u_color", with the point size "u_pointSize".
    static constexpr const char* kPositionUniformColor = "ShaderPositionUniformColor";

    static EngineShaderCache& Shared();

    /// Null for an unknown key.
    EngineShaderProgram* GetProgram(const std::string& key) const;
    void ReloadDefaultShaders();

private:
    EngineShaderCache();

    std::map<std::string, Ref<EngineShaderProgram>> programs;
};
