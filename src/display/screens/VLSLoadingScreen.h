#pragma once

#include "display/screens/VLSGameScreen.h"

namespace velisto {

/// Draws a transition of its own in place of the loading screen's black cover.
class VLSLoadingScreenDelegate : public EngineObject {
public:
    explicit VLSLoadingScreenDelegate(int waitFrames) : waitTime(waitFrames) {}

    /// The fewest frames before the next screen is added.
    virtual int getWaitTime() const { return waitTime; }
    virtual void DrawCovering() = 0;
    virtual void DrawUncovering() = 0;

private:
    int waitTime = 0;
};

/// The faded screen change: darkens, empties the stack, loads the next screen's textures one a frame, adds that screen
/// and brightens once it has called its `RevealScreen`. It is never on the stack itself.
class VLSLoadingScreen : public VLSGameScreen {
public:
    static constexpr const char* kScreenRemoved = "VLSLoadingScreen::ScreenRemoved";
    static constexpr const char* kScreenRevealing = "VLSLoadingScreen::ScreenRevealing";
    static constexpr const char* kScreenRevealed = "VLSLoadingScreen::ScreenRevealed";

    static VLSLoadingScreen* GetInstance();
    /// Drops the transition under way with the screen that it brings; the next `GetInstance` is sized for the frame of
    /// that moment.
    static void Purge();

    /// Retains the screen. With `unloadTextures` and a keep list, every texture not named in it is freed on the way.
    void LoadScreen(VLSGameScreen* screen, bool unloadTextures = false, EngineArray* keepList = nullptr);
    void RevealScreen();
    bool IsLoadingSomething() const { return active; }
    /// Still darkening: the stack has yet to be emptied, and a screen added now goes with the rest.
    bool WillEmptyTheStack() const { return active && fadeState == FadeState::Darkening; }

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;

    void SetDelegate(VLSLoadingScreenDelegate* newDelegate) { delegate = newDelegate; }
    int GetWaitTime() const;
    /// Frames per fade.
    float GetTransitionTime() const { return transitionTime; }
    void SetTransitionTime(float frames) { transitionTime = frames; }

    /// Ignores a name that is already listed.
    void AddTextureForNextScreen(const std::string& name);
    void AddTexturesForNextScreen(const EngineArray* names);
    void RemoveTextureArray() { texturesToLoad.clear(); }

    void ScreenAnimatingIn();
    void ScreenAnimatingOut();
    void ScreenFade();
    static EnginePoint PointMake(float x, float y) { return {x, y}; }

private:
    enum class FadeState { Darkening, Brightening, Holding };

    VLSLoadingScreen();
    void RemoveOldScreens();
    void LoadNextTextureOrScreen();
    void FinishTransition();

    bool active = false;
    bool unloadTextures = false;
    bool loadingTextures = false;
    FadeState fadeState = FadeState::Holding;
    float transitionTime = 25;
    int frameCount = 0;
    int waitTime = 0;
    std::size_t loadedCount = 0;
    float alpha = 0;
    float alphaStep = 0;
    EngineRect fadeRect;
    std::vector<std::string> texturesToLoad;
    Ref<VLSGameScreen> nextScreen;
    Ref<EngineArray> keepTextures;
    Weak<VLSLoadingScreenDelegate> delegate;
};

} // namespace velisto
