#pragma once

#include "display/screens/LayoutData.h"
#include "ui/effects/MotionBlurBo.h"

#include <array>

namespace tarnwick {

/// A slot reel for the loading screen: two motion-blurred panels that scroll, slow down and settle on a symbol. It
/// moves one step each time that it is drawn.
class LoadingStrip : public virtual velisto::VLSDrawable {
public:
    void InitFromLayout(const std::string& frameName, const velisto::layoutData& entry, bool isAnimation);
    void Initialize(int symbolCount, const std::string& stripFrame, const std::string& blurredFrame,
                    const std::string& texture, const std::string& stopSound);
    void SetClippingRect(const velisto::VLSBasicObject* window);

    void StartRolling() { state = State::Rolling; }
    void StopRolling();
    bool IsRolling() const { return state != State::Stopped; }
    /// Jumps to the stop position.
    void LockStripAtSeven();

    void Draw() override;
    void Destroy() override { delete this; }

    const std::string& getReelStopSound() const { return reelStopSound; }
    void setReelStopSound(const std::string& file) { reelStopSound = file; }

private:
    enum class State { Rolling, Slowing, Seeking, Settling, Stopped };

    void Update();
    void Scroll();
    void Seek();
    void Settle();
    float GetRestingY() const;

    std::array<Ref<velisto::MotionBlurBo>, 2> panels = {MakeRef<velisto::MotionBlurBo>(),
                                                        MakeRef<velisto::MotionBlurBo>()};
    State state = State::Rolling;
    std::size_t stopPanel = 0;
    EnginePoint origin;
    EngineRect clipRect;
    float symbolHeight = 0;
    /// Points a frame.
    float speed = 10;
    std::string reelStopSound;
};

} // namespace tarnwick
