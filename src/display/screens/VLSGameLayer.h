#pragma once

#include "engine/base/Weak.h"
#include "engine/scene/EngineLayer.h"

#include <cstdint>

namespace velisto {

/// The game's own work at the start of every frame.
class VLSGameLayerUpdateDelagate : public virtual CallbackTarget {
public:
    virtual void OnUpdate() = 0;
};

inline float abs_float(float value) { return value >= 0 ? value : -value; }

/// The one engine layer. Its `Draw` is the main loop; it also sizes the engine for the device and turns the engine's
/// touches into design units for the screen manager.
class VLSGameLayer : public EngineLayer {
public:
    static constexpr const char* kResetShader = "ResetShader";
    static constexpr const char* kClearTouchArray = "CLEAR_GAMELAYER_TOUCH_ARRAY";

    explicit VLSGameLayer(VLSGameLayerUpdateDelagate* delegate);

    /// Sizes the engine, then runs the launch function of `EngineUtils`.
    void OnEnter() override;
    void Draw() override;
    /// Milliseconds since the Unix epoch.
    static std::int64_t getAbsoluteTime();
    /// The next frame goes to "screenshot-hd.jpg" instead of the display.
    static void CaptureScreen();

    void ResetShader();
    virtual bool getShouldResetShader() const { return shouldResetShader; }
    virtual void setShouldResetShader(bool reset) { shouldResetShader = reset; }

    void ResizeEngine();
    void ResizeEngineToLandscape();
    void ResizeEngineForPortrait(bool portrait);
    /// Both give the design size of the frame's device class; the first also records that class in `EngineUtils`.
    virtual EngineSize IdentifyDeviceWithFrame(EngineSize frame);
    virtual EngineSize IdentifyDeviceForResize(EngineSize frame);

    void OnTouchesBegan(const EngineTouchSet& touches) override;
    void OnTouchesMoved(const EngineTouchSet& touches) override;
    void OnTouchesEnded(const EngineTouchSet& touches) override;
    void OnTouchesCancelled(const EngineTouchSet& touches) override { OnTouchesEnded(touches); }
    void OnBackKey() override;
    /// Forgets the fingers that are down, so that they start no pinch.
    void ClearTouchArray() { touchArray.clear(); }

private:
    void UpdateFrame();
    static void DrawFrame();
    bool IsPinch(const EngineTouchSet& touches) const;
    void MeasurePinch();

    int deviceCode = 0;
    float pinchDistance = 0;
    EnginePoint pinchCentre;
    EngineSize frameSize;
    EngineSize portraitFrameSize;
    bool shouldResetShader = false;
    Weak<VLSGameLayerUpdateDelagate> updateDelegate;
    EngineTouchSet touchArray;
};

} // namespace velisto
