#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/graphics/EngineImage.h"

#include <memory>
#include <string>

class EngineShaderProgram;
class PictureDecoding;

/// A picture on the GPU, exactly as large as its image. It is uploaded when its GL name is first asked for, and
/// again after the context was lost.
class EngineTexture : public EngineObject {
public:
    /// With a `file` to read it from again, the image is let go once it is uploaded.
    explicit EngineTexture(EngineImage picture, std::string file = "");
    /// A picture that is still being decoded, of the size that its header gives. The first `GetName` waits for it;
    /// should it turn out damaged after all, it is transparent and `IsDamaged`.
    EngineTexture(std::shared_ptr<PictureDecoding> decoding, int width, int height, std::string file);
    ~EngineTexture() override;

    unsigned GetPixelsWide() const { return static_cast<unsigned>(width); }
    unsigned GetPixelsHigh() const { return static_cast<unsigned>(height); }
    /// In pixels.
    EngineSize GetContentSize() const;
    float GetMaxS() const { return 1; }
    float GetMaxT() const { return 1; }
    unsigned GetName();
    /// Whether the pixels decoded in the background turned out damaged, in which case nothing should be drawn with
    /// it. Waits for a decoding still under way. Main thread.
    bool IsDamaged();

    /// The textured program unless another was set.
    EngineShaderProgram* GetShaderProgram() const;
    void SetShaderProgram(Ref<EngineShaderProgram> newProgram);

private:
    void Upload();
    void TakeDecodedImage();

    std::shared_ptr<PictureDecoding> decoding;
    EngineImage image;
    std::string sourceFile;
    int width = 0;
    int height = 0;
    unsigned name = 0;
    unsigned generation = 0;
    bool damaged = false;
    Ref<EngineShaderProgram> program;
};
