#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

#include <atomic>

class EngineString;

namespace velisto {

class VLSBasicObject;
class VLSGameLayer;
class VLSScreenManager;

enum class VLS_UI_INTERFACE_ORIENTATION { Landscape, Portrait };
enum class PLATFORMS { Phone, Tablet };

/// The device and engine settings of this run; main thread only. Three spaces are in use: frame pixels (the device
/// view), design units (the resource size of the device class) and world points (design units halved on HD displays),
/// in which layouts, objects and touches are given.
class EngineUtils {
public:
    static EngineUtils* GetInstance();

    /// Runs when the root layer enters the scene, once the engine has been sized.
    void SetLaunchFunc(Callback function) { launchFunction = std::move(function); }
    void Launch() const { launchFunction(); }

    void ResetScreenToOriginalSize();
    /// One easing step towards `target`, which is reached at once from less than 2 away.
    static float FollowValue(float current, float target, float divisor);
    static bool iPadMode();

    /// Design units per world point.
    int GetDisplayFactor() const { return isHDDisplay ? 2 : 1; }
    bool IsPortrait() const { return autoRotateMode ? isCurrentAutoRotateLayoutPortrait : gameInPortraitMode; }
    /// Whether sheets and fonts are read in their "-hd" form.
    bool UsesHDFiles(bool noHalfSizeCopy) const {
        return isHDDisplay || (autoNonRetinaTextureSupport && !noHalfSizeCopy);
    }

    EngineString* getVersionNumber() const { return versionNumber; }
    void setVersionNumber(EngineString* value);
    float getSoundVolume() const { return soundVolume; }
    void setSoundVolume(float value) { soundVolume = value; }
    float getMusicVolume() const { return musicVolume; }
    void setMusicVolume(float value) { musicVolume = value; }
    VLS_UI_INTERFACE_ORIENTATION getVLSUIInterfaceOrientation() const { return interfaceOrientation; }
    void setVLSUIInterfaceOrientation(VLS_UI_INTERFACE_ORIENTATION value) { interfaceOrientation = value; }
    PLATFORMS getCurrentPlatform() const { return currentPlatform; }
    void setCurrentPlatform(PLATFORMS value) { currentPlatform = value; }

    // The camera of the current screen, in world points.
    float getCameraX() const { return cameraX; }
    void setCameraX(float value) { cameraX = value; }
    float getCameraY() const { return cameraY; }
    void setCameraY(float value) { cameraY = value; }
    float getScreenZoomFactor() const { return screenZoomFactor; }
    void setScreenZoomFactor(float value) { screenZoomFactor = value; }
    float getMinZoomFactor() const { return minZoomFactor; }
    void setMinZoomFactor(float value) { minZoomFactor = value; }
    float getMaxZoomFactor() const { return maxZoomFactor; }
    void setMaxZoomFactor(float value) { maxZoomFactor = value; }
    float getWorldWidth() const { return worldWidth; }
    void setWorldWidth(float value) { worldWidth = value; }
    float getWorldHeight() const { return worldHeight; }
    void setWorldHeight(float value) { worldHeight = value; }
    float getPtmRatio() const { return ptmRatio; }
    void setPtmRatio(float value) { ptmRatio = value; }

    // The device class.
    bool getIsHDDisplay() const { return isHDDisplay; }
    void setIsHDDisplay(bool value) { isHDDisplay = value; }
    bool getIsIPad() const { return isIPad; }
    void setIsIPad(bool value) { isIPad = value; }
    bool getIsHDIpad() const { return isHDIpad; }
    void setIsHDIpad(bool value) { isHDIpad = value; }
    bool getIsIPadPro() const { return isIPadPro; }
    void setIsIPadPro(bool value) { isIPadPro = value; }
    bool getIsIPhone5() const { return isIPhone5; }
    void setIsIPhone5(bool value) { isIPhone5 = value; }
    bool getIsIPhoneX() const { return isIPhoneX; }
    void setIsIPhoneX(bool value) { isIPhoneX = value; }
    float getSafeAreaBottom() const { return safeAreaBottom; }
    void setSafeAreaBottom(float value) { safeAreaBottom = value; }
    bool getAutoNonRetinaTextureSupport() const { return autoNonRetinaTextureSupport; }
    void setAutoNonRetinaTextureSupport(bool value) { autoNonRetinaTextureSupport = value; }

    // Frame pixels per design unit, and the letterbox bands in frame pixels.
    float getResolutionHandler() const { return resolutionHandler; }
    void setResolutionHandler(float value) { resolutionHandler = value; }
    int getscreenWidthOffset() const { return screenWidthOffset; }
    void setscreenWidthOffset(int value) { screenWidthOffset = value; }
    int getscreenHeightOffset() const { return screenHeightOffset; }
    void setscreenHeightOffset(int value) { screenHeightOffset = value; }

    // For the views that the platform draws: frame width over design width, and the frame width.
    float getNativeResolutionFactor() const { return nativeResolutionFactor; }
    void setNativeResolutionFactor(float value) { nativeResolutionFactor = value; }
    float getNativeResolutionWidth() const { return nativeResolutionWidth; }
    void setNativeResolutionWidth(float value) { nativeResolutionWidth = value; }

    // Orientation.
    bool getIsPortraitSizeCalculated() const { return isPortraitSizeCalculated; }
    void setIsPortraitSizeCalculated(bool value) { isPortraitSizeCalculated = value; }
    bool getGameInPortraitMode() const { return gameInPortraitMode; }
    void setGameInPortraitMode(bool value) { gameInPortraitMode = value; }
    bool getShouldAutorotateView() const { return shouldAutorotateView; }
    void setShouldAutorotateView(bool value) { shouldAutorotateView = value; }
    bool getAutoRotateMode() const { return autoRotateMode; }
    void setAutoRotateMode(bool value) { autoRotateMode = value; }
    bool getIsCurrentAutoRotateLayoutPortrait() const { return isCurrentAutoRotateLayoutPortrait; }
    void setIsCurrentAutoRotateLayoutPortrait(bool value) { isCurrentAutoRotateLayoutPortrait = value; }
    bool getHandleBackButtonInPortraitMode() const { return handleBackButtonInPortraitMode; }
    void setHandleBackButtonInPortraitMode(bool value) { handleBackButtonInPortraitMode = value; }

    // The current run.
    int getReloadCounter() const { return reloadCounter; }
    void setReloadCounter(int value) { reloadCounter = value; }
    bool getIsUserDataErrorTracked() const { return isUserDataErrorTracked; }
    void setIsUserDataErrorTracked(bool value) { isUserDataErrorTracked = value; }
    bool getIsHelpshiftSessionInProgress() const { return isHelpshiftSessionInProgress; }
    void setIsHelpshiftSessionInProgress(bool value) { isHelpshiftSessionInProgress = value; }

    Weak<VLSGameLayer> rootLayer;
    Ref<VLSScreenManager> screenManager;

    /// The object being dragged, and its centre when the drag began.
    Weak<VLSBasicObject> dragObject;
    int dragStartX = 0;
    int dragStartY = 0;

    /// In frame pixels.
    int frameWidth = 0;
    int frameHeight = 0;
    /// In world points.
    int screenWidth = 0;
    int screenHeight = 0;

private:
    EngineUtils();

    Callback launchFunction;
    Ref<EngineString> versionNumber;
    float soundVolume = 1;
    float musicVolume = 1;
    VLS_UI_INTERFACE_ORIENTATION interfaceOrientation = VLS_UI_INTERFACE_ORIENTATION::Landscape;
    PLATFORMS currentPlatform = PLATFORMS::Phone;
    float cameraX = 0;
    float cameraY = 0;
    float screenZoomFactor = 1;
    float minZoomFactor = 1;
    float maxZoomFactor = 2;
    float worldWidth = 0;
    float worldHeight = 0;
    float ptmRatio = 32;
    bool isHDDisplay = false;
    bool isIPad = false;
    bool isHDIpad = false;
    bool isIPadPro = false;
    bool isIPhone5 = false;
    bool isIPhoneX = false;
    float safeAreaBottom = 0;
    bool autoNonRetinaTextureSupport = false;
    float resolutionHandler = 1;
    int screenWidthOffset = 0;
    int screenHeightOffset = 0;
    float nativeResolutionFactor = 0;
    float nativeResolutionWidth = 0;
    bool isPortraitSizeCalculated = false;
    bool gameInPortraitMode = false;
    bool shouldAutorotateView = true;
    bool autoRotateMode = false;
    bool isCurrentAutoRotateLayoutPortrait = false;
    bool handleBackButtonInPortraitMode = false;
    /// Set and read by the workers that check server replies.
    std::atomic<int> reloadCounter = 0;
    bool isUserDataErrorTracked = false;
    bool isHelpshiftSessionInProgress = false;
};

} // namespace velisto
