#pragma once

#include "display/screens/VLSTouchable.h"
#include "display/sprites/VLSBasicObject.h"
#include "engine/base/Callback.h"

#include <string>

namespace tarnwick {

/// Each is also the number of the frame that shows it.
enum class TWButtonStates { Normal = 0, Held = 1, Disabled = 2 };

/// A tappable sprite. A tap is a touch that starts on it, never leaves it and ends on it.
class TWButton : public velisto::VLSBasicObject, public velisto::VLSTouchable {
public:
    /// The callback receives `value`.
    explicit TWButton(Callback onTap = {}, EngineObject* value = nullptr);
    ~TWButton() override;

    /// The press sound of buttons and tap areas made from now on.
    static void SetGenericButtonSound(const std::string& file) { genericSound = file; }
    static std::string genericSound;

    void InitFromLayout(const std::string& frameName, const velisto::layoutData& entry, bool isAnimation) override;

    virtual void SetCallback(Callback newCallback) { callback = std::move(newCallback); }
    virtual void ChangeTargetFunction(Callback newCallback, EngineObject* value = nullptr);
    /// The value is retained, unless it is the button itself.
    void setCallbackValue(EngineObject* value);
    void ChangeCallBackObject(EngineObject* value) { setCallbackValue(value); }
    EngineObject* getCallbackValue() const { return callbackValue; }
    /// The callback receives the button.
    void ReturnSelf();

    /// Calls back.
    virtual void ProcessButton();
    virtual void HoldButton();
    virtual void EnableButton();
    virtual void DisableButton();
    virtual void SetButtonState(TWButtonStates state);
    TWButtonStates getCurrentState() const { return currentState; }
    bool IsHeld() const { return held; }
    bool IsDisabled() const { return currentState == TWButtonStates::Disabled; }

    void EnableTouch() override { EnableButton(); }
    void DisableTouch() override { DisableButton(); }
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    bool ContainsPoint(int x, int y) override;
    /// For an owner that draws the button shifted.
    void SetTranslationX(float x) override { translation.x = x; }
    void SetTranslationY(float y) override { translation.y = y; }

    /// A call to action: the button swells briefly, once every pulse delay.
    void EnablePulsatingAnimation() { pulsating = pulseReady = true; }
    void PreDraw() override;

    const std::string& getButtonSound() const { return buttonSound; }
    void setButtonSound(const std::string& file) { buttonSound = file; }
    /// Free for the owner's use.
    const std::string& getButtonID() const { return buttonID; }
    void setButtonID(const std::string& id) { buttonID = id; }
    /// Whether the disabled state also greys the sprite.
    bool getDisableWithColorCode() const { return disableWithColorCode; }
    void setDisableWithColorCode(bool grey) { disableWithColorCode = grey; }
    /// In draws.
    int getPulseDelay() const { return pulseDelay; }
    void setPulseDelay(int draws) { pulseDelay = draws; }

protected:
    static void Tint(velisto::VLSDrawable& drawable, bool disabled);

    TWButtonStates currentState = TWButtonStates::Normal;

private:
    bool IsUnderTouch(int x, int y);
    void StartPulse();
    void EndPulse();

    Callback callback;
    Ref<EngineObject> callbackValue;
    bool returnSelf = false;
    bool held = false;
    bool disableWithColorCode = false;
    EnginePoint translation;
    std::string buttonSound = genericSound;
    std::string buttonID;
    bool pulsating = false;
    bool pulseReady = false;
    int pulseCounter = 0;
    int pulseDelay = 180;
};

} // namespace tarnwick
