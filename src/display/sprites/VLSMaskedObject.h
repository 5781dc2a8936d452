#pragma once

#include "display/sprites/VLSBasicObject.h"

namespace velisto {

/// A picture whose outline is cut by the alpha of a mask picture, such as a round profile picture. It shows nothing
/// until it has a mask.
class VLSMaskedObject : public VLSBasicObject {
public:
    ~VLSMaskedObject() override;

    /// A null `picture` keeps the present texture.
    void LoadMask(const std::string& name, VLSTexture2D* picture);
    /// Scales about the centre to the entry's width.
    void AutoScale(const layoutData& entry);

protected:
    void DrawQuad(const TexturedQuad& quad) override;

private:
    std::string maskName;
    Ref<VLSTexture2D> maskTexture;
};

} // namespace velisto
