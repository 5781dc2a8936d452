#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

/// A linked pair of shaders. It keeps its sources, so it survives the loss of the GL context.
class EngineShaderProgram : public EngineObject {
public:
    /// The engine declares `uniform mat4 u_mvpMatrix;` in front of every vertex shader.
    static constexpr const char* kMatrixUniform = "u_mvpMatrix";

    EngineShaderProgram(std::string vertexShader, std::string fragmentShader);
    ~EngineShaderProgram() override;

    /// Takes effect at the next `Link`.
    void BindAttribute(const std::string& attribute, unsigned index);
    /// False, with the compiler's message in the log, when the shaders are faulty.
    bool Link();

    void Use();
    /// Loads the current model-view-projection matrix. The program must be in use.
    void LoadBuiltInUniforms();
    /// -1 when there is no such uniform.
    int GetUniformLocation(const char* uniform);
    unsigned GetName();

private:
    void DeleteProgram();

    std::string vertexSource;
    std::string fragmentSource;
    std::vector<std::pair<std::string, unsigned>> attributes;
    unsigned name = 0;
    unsigned generation = 0;
    int matrixLocation = -1;
};
