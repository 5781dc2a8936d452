#pragma once

#include "display/sprites/VLSBasicObject.h"

namespace velisto {

/// A black veil over the whole window, which darkens everything drawn before it.
class TWScreenFader : public VLSBasicObject {
public:
    explicit TWScreenFader(float alpha);

    void Draw() override;
    void ChangeRect(int x, int y, int width, int height);
    float getAlpha() const { return faderAlpha; }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the fader's own shade, apart from the object's alpha.
    void setAlpha(float newAlpha) { faderAlpha = newAlpha; }

private:
    EngineRect faderRect;
    float faderAlpha;
};

} // namespace velisto
