/*
 * Runs a screen change as a small state machine driven by the frame loop. `LoadScreen` stores the
 * request and starts darkening; `Draw` moves `alpha`, and `Update` notices when a fade has reached
 * its end and takes the next step. The cover then holds until `RevealScreen` is called from
 * outside, which starts the brightening. Callbacks may begin another transition, so state is
 * cleared before they run.
 */
#include "display/screens/VLSLoadingScreen.h"

#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSTextureCache.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"

#include <algorithm>

namespace velisto {

VLSLoadingScreen::VLSLoadingScreen() {
    // Pixels taken as points: more than enough to cover the frame.
    const EngineUtils& settings = *EngineUtils::GetInstance();
    // The origin is moved out by the letterbox offsets, so an offset of 40 starts the rectangle at
    // -40; `min` keeps a negative offset from moving it inwards.
    fadeRect = {
        PointMake(std::min(0, -settings.getscreenWidthOffset()), std::min(0, -settings.getscreenHeightOffset())),
        {static_cast<float>(settings.frameWidth), static_cast<float>(settings.frameHeight)}};
    VLSLoadingScreen::LoadContent();
}

namespace {

Ref<VLSLoadingScreen>& LoadingScreenInstance() {
    // The holder is never deleted, so no destructor runs for it at program exit; `Purge` empties
    // it.
    static auto* instance = new Ref<VLSLoadingScreen>;
    return *instance;
}

} // namespace

VLSLoadingScreen* VLSLoadingScreen::GetInstance() {
    Ref<VLSLoadingScreen>& instance = LoadingScreenInstance();
    if (!instance) instance = Ref<VLSLoadingScreen>::Adopt(new VLSLoadingScreen);
    return instance;
}

void VLSLoadingScreen::Purge() { LoadingScreenInstance() = nullptr; }

void VLSLoadingScreen::LoadScreen(VLSGameScreen* screen, bool freeTextures, EngineArray* keepList) {
    if (!screen) return;
    nextScreen = screen;
    // Appended to names added beforehand with `AddTextureForNextScreen`, which are therefore
    // loaded first.
    AddTexturesForNextScreen(screen->GetTextureNames());
    alpha = 0;
    fadeState = FadeState::Darkening;
    active = true;
    unloadTextures = freeTextures;
    keepTextures = keepList;
    LoadContent();
    // Posted as the darkening starts, while the old screens are still on the stack.
    Post(kScreenRemoved);
}

void VLSLoadingScreen::RevealScreen() {
    alpha = 1;
    fadeState = FadeState::Brightening;
    LoadContent();
}

// Restarts the counters for both fades. The default 25 frames give a step of 1 / 25 = 0.04; a
// changed transition time counts from the next `LoadScreen` or `RevealScreen`. Since `frameCount`
// restarts with the darkening, those frames count towards the wait.
void VLSLoadingScreen::LoadContent() {
    frameCount = 0;
    loadedCount = 0;
    waitTime = GetWaitTime();
    alphaStep = 1 / GetTransitionTime();
}

void VLSLoadingScreen::UnloadContent() { RemoveTextureArray(); }

int VLSLoadingScreen::GetWaitTime() const { return delegate ? delegate->getWaitTime() : 0; }

void VLSLoadingScreen::AddTextureForNextScreen(const std::string& name) {
    if (std::find(texturesToLoad.begin(), texturesToLoad.end(), name) == texturesToLoad.end()) {
        texturesToLoad.push_back(name);
    }
}

void VLSLoadingScreen::AddTexturesForNextScreen(const EngineArray* names) {
    for (std::string& name : tree::Texts(names)) texturesToLoad.push_back(std::move(name));
}

// `alpha` changes in `Draw` and is tested here, so a fully black frame has been drawn before the
// old screens go.
void VLSLoadingScreen::Update(std::int64_t) {
    ++frameCount;
    if (loadingTextures) {
        LoadNextTextureOrScreen();
    } else if (active && fadeState == FadeState::Brightening && alpha <= 0) {
        FinishTransition();
    } else if (active && fadeState == FadeState::Darkening && alpha >= 1) {
        RemoveOldScreens();
    }
}

void VLSLoadingScreen::RemoveOldScreens() {
    loadingTextures = true;
    fadeState = FadeState::Holding;
    // False spares the screens marked `keepOnStack`.
    VLSScreenManager::GetInstance()->RemoveAllScreens(false);
    // Both requests are taken out of their fields, so they cannot carry over to the next
    // transition.
    const Ref<EngineArray> keepList = std::exchange(keepTextures, nullptr);
    if (std::exchange(unloadTextures, false) && keepList) VLSTextureCache::RemoveAllTextureExcept(keepList, true);
}

void VLSLoadingScreen::LoadNextTextureOrScreen() {
    // With three names, three updates load one each and the fourth adds the screen, unless the
    // wait lasts longer.
    if (loadedCount < texturesToLoad.size()) {
        VLSTextureCache::LoadTexture(texturesToLoad[loadedCount++]);
    } else if (frameCount >= waitTime) {
        // Cleared first: the screen may start the next transition while it loads.
        loadingTextures = false;
        RemoveTextureArray();
        VLSScreenManager::GetInstance()->AddScreenOnBottom(nextScreen);
        Post(kScreenRevealing);
    }
}

void VLSLoadingScreen::FinishTransition() {
    active = false;
    fadeState = FadeState::Holding;
    // `active` is already false and `nextScreen` empty here, so the revealed screen can call
    // `LoadScreen` at once without its request being wiped.
    if (const Ref<VLSGameScreen> revealed = std::exchange(nextScreen, nullptr)) revealed->ScreenRevealed();
    Post(kScreenRevealed);
}

void VLSLoadingScreen::Draw() {
    if (fadeState == FadeState::Brightening) {
        alpha -= alphaStep;
        ScreenAnimatingOut();
        return;
    }
    if (fadeState == FadeState::Darkening) alpha += alphaStep;
    ScreenAnimatingIn();
}

// The delegate is held weakly: if it dies midway, the black fade takes over at the current
// `alpha`.
void VLSLoadingScreen::ScreenAnimatingIn() { delegate ? delegate->DrawCovering() : ScreenFade(); }

void VLSLoadingScreen::ScreenAnimatingOut() { delegate ? delegate->DrawUncovering() : ScreenFade(); }

// The last step can carry `alpha` past 0 or 1, hence the clamp.
void VLSLoadingScreen::ScreenFade() { GLUtils::DrawRect(fadeRect, {0, 0, 0, std::clamp(alpha, 0.0f, 1.0f)}); }

} // namespace velisto
