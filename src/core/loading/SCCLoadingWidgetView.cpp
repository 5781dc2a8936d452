#include "core/loading/SCCLoadingWidgetView.h"

#include "casino/app/SunnyCoveUtils.h"
#include "core/TWGame.h"
#include "core/loading/LoadingStrip.h"
#include "data/config/TWGameDataManager.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/effects/LoadingFireWork.h"

#include <algorithm>

namespace sunnyCove {

using namespace tarnwick;
using namespace velisto;

namespace {

/// Despite its name, true only *while* a downloaded layout loads.
constexpr const char* kCustomLayoutLoadingKey = "IS_CUSTOM_LOADING_COMPLETE";
constexpr std::array kDelayKeys = {"delay20", "delay40", "delay60", "delay80"};
constexpr std::time_t kSecondsPerDelayText = 20;

constexpr int kFireworksPerEntry = 3;
/// Wraps after which a burst ends: none, so that it plays its frames once, hides, and fires again elsewhere.
constexpr int kBurstLoops = 0;
constexpr int kStripCount = 3;
constexpr float kEffectSpeed = 0.25f;
constexpr int kFramesBetweenSweeps = 150;
constexpr float kMusicFadeStep = 0.01f;
constexpr float kNearlyFullWithin = 0.05f;
constexpr float kFullWithin = 0.01f;

void StartMusicSilently() {
    const auto [installed, folder] = TWAssetDownloadManager::GetInstance()->GetLocaAsset("LoadingBGM");
    EngineAudio::Shared().SetMusicVolume(0);
    EngineAudio::Shared().PlayMusic(installed ? folder + "LoadingBGM.mp3" : "MainLobbyBgMusic.mp3", true);
}

void DeleteOldFoldersOnce() {
    constexpr const char* kKey = "shouldDeleteOldFolders";
    if (!UserDefaults().getBool(kKey, true)) return;
    for (const char* folder : {"Assets/SweepStakes", "Assets/TWGifting", "Assets/FBPlayerIcons"}) {
        if (VLSFileSaverAdapter::FileExistAtPath(VLSFileSaverAdapter::GetFilePathInDocuments(folder)))
            VLSFileSaverAdapter::RemoveFileInDocuments(folder);
    }
    UserDefaults().setBool(false, kKey);
    SunnyCoveUtils::GetInstance()->setIsProceedToDelete(true);
}

} // namespace

void SCCLoadingWidgetView::OnViewLoad() {
    LoadGuardedLayout();
    StartMusicSilently();
    startTime = engine::Clock::Seconds();
    for (std::size_t index = 0; index < kDelayKeys.size(); ++index)
        delayTexts[index] = UserDefaults().getString(kDelayKeys[index]);
    DeleteOldFoldersOnce();
    UserDefaults().synchronize();

    Observe(TWVIPManager::GetVIPStatusSuccess(), this, &SCCLoadingWidgetView::GetVIPStatusSuccess);
    Observe(TWVIPManager::GetVIPStatusFailed(), this, &SCCLoadingWidgetView::GetVIPStatusSuccess);
}

// A start that died in a downloaded layout leaves the flag on disk; the next one falls back on the shipped layout.
void SCCLoadingWidgetView::LoadGuardedLayout() {
    TWAssetDownloadManager& assets = *TWAssetDownloadManager::GetInstance();
    if (UserDefaults().getBool(kCustomLayoutLoadingKey)) assets.RemoveAllLocalAsset();

    const std::string layout = assets.GetLayoutFileName(kLayout, kLayout);
    int sheetCount = 1;
    if (VLSString::getLastPathComponent(layout).starts_with("Custom")) {
        UserDefaults().setBool(true, kCustomLayoutLoadingKey);
        UserDefaults().synchronize();
        sheetCount = static_cast<int>(SunnyCoveUtils::GetInstance()->GetTextureCountForLayout(layout));
    }
    LoadLayout(layout, sheetCount);
    UserDefaults().setBool(false, kCustomLayoutLoadingKey);

    if (!sweep) return;
    sweep->SetScaleFromCenter(1.5f);
    sweep->SetRotation(45);
    sweep->SetAnimSpeed(kEffectSpeed);
}

VLSDrawable* SCCLoadingWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "LoadingStripImage") return nullptr;
    if (entry.type == "FireWork") {
        AddFireworks(entry);
    } else if (entry.name == "Drum") {
        return AddSprite(entry);
    } else if (entry.type == "LoadingStrip") {
        return AddStrip(entry);
    } else if (entry.type == "sweepAnim") {
        return sweep = AddSprite(entry);
    } else if (entry.NameContains("GameVersion")) {
        return AddText(entry, "v" + TWGenericUtils::GetVersionName(), "SourceSansRegPink_100", engine::kAlignLeft,
                       0.3f);
    } else if (entry.NameContains("LoadingMessage")) {
        return delayLabel = AddText(entry, "", "SourceSansBlackPink_100", engine::kAlignCenter, 0.25f);
    }
    return LoadingProgressionWidgetView::CreateEntry(entry);
}

void SCCLoadingWidgetView::AddFireworks(const LayoutEntry& entry) {
    const int delay = VLSUtils::GetRandomInt(60, 259);
    for (int count = 0; count < kFireworksPerEntry; ++count) {
        auto* firework = AddObjectFromLayout<LoadingFireWork>(entry.frameName, entry, true);
        firework->SetAnimationLoopCount(kBurstLoops);
        firework->setDelayBetweenFires(delay);
        firework->setTimeExpired(VLSUtils::GetRandomInt(0, delay - 1));
        firework->setShouldChangeColor(entry.name != "FireWork2");
        firework->SetVisible(false);
        firework->SetAnimSpeed(kEffectSpeed);
        firework->Play();
    }
}

// A layout may be a download, so the digit that ends the name is checked.
VLSDrawable* SCCLoadingWidgetView::AddStrip(const LayoutEntry& entry) {
    const int index = entry.name.empty() ? -1 : entry.name.back() - '0';
    if (index < 0 || index >= kStripCount) return nullptr;
    auto* strip = AddObject<LoadingStrip>(entry);
    strip->setReelStopSound(engine::Format("LoadingScreenReelStop_%02d.mp3", index + 1));
    return strip;
}

TWBMFontLabel* SCCLoadingWidgetView::AddText(const LayoutEntry& entry, const std::string& text, const char* font,
                                             int alignment, float scale) {
    auto* label = AddObject<TWBMFontLabel>(entry);
    label->InitWithString(text, font, alignment);
    label->SetScaleFromCenter(scale);
    return label;
}

void SCCLoadingWidgetView::OnViewUpdate() {
    LoadingProgressionWidgetView::OnViewUpdate();
    RestartSweep();
    UpdateMusic();
    UpdateDelayLabel();
    if (!delayTextsUpdated && TWGame::GetGameDataManager()->GetConfig().received) UpdateDelayText();
    FinishWhenReady();
}

void SCCLoadingWidgetView::RestartSweep() {
    if (!sweep || sweep->IsAnimated() || ++sweepIdleFrames < kFramesBetweenSweeps) return;
    sweepIdleFrames = 0;
    sweep->SetFrame(0);
    sweep->SetAnimated(true);
}

void SCCLoadingWidgetView::UpdateMusic() {
    const TWGame& game = *TWGame::GetInstance();
    if (game.getStatusMusic() && musicVolume <= 1) {
        EngineAudio::Shared().SetMusicVolume(musicVolume);
        musicVolume += kMusicFadeStep;
    }

    SunnyCoveUtils& utility = *SunnyCoveUtils::GetInstance();
    if (GetRemaining() >= kNearlyFullWithin || utility.getLoadingMusicFadeStarted()) return;
    utility.setLoadingMusicFadeStarted(true);
    if (game.IsDailyBonusNext() && game.getStatusMusic()) utility.FadeBGM(0.7f, 50, false);
}

// The loading waits for the status that its fetch of the VIP tier brings. A loading started again on the first frame
// of a start has its screen, and this widget, come only once its steps are done: the fetch has been answered by then,
// and the widget, which only listened for the answer, waited for it under the full strip for good, with the HUD over
// it and nothing told. The fetch that no longer runs has been answered, heard or not.
void SCCLoadingWidgetView::FinishWhenReady() {
    if (GetRemaining() >= kFullWithin || !TWGame::GetInstance()->getGameLoadingCompleted()) return;
    if (completionCountdown > 0) {
        --completionCountdown;
    } else if (vipStatusAnswered || !TWVIPManager::GetInstance()->IsFetchingStatus()) {
        TWGame::GetInstance()->LoadingAnimationCompleted();
    }
}

void SCCLoadingWidgetView::UpdateDelayLabel() {
    if (!delayLabel) return;
    const std::time_t elapsed = engine::Clock::Seconds() - startTime;
    const std::time_t stage = std::min((elapsed - 1) / kSecondsPerDelayText, std::ssize(delayTexts));
    const std::string text = stage > 0 ? delayTexts[stage - 1] : "";
    if (delayLabel->GetText() != text) delayLabel->SetText(text);
}

// Stored, so that the next start has texts before its own init config arrives.
void SCCLoadingWidgetView::UpdateDelayText() {
    delayTextsUpdated = true;
    for (std::size_t index = 0; index < kDelayKeys.size(); ++index) {
        delayTexts[index] = tree::Text(TWGame::GetGameDataManager()->getGameConfig(), kDelayKeys[index]);
        UserDefaults().setString(delayTexts[index], kDelayKeys[index]);
    }
    UserDefaults().synchronize();
}

void SCCLoadingWidgetView::GetVIPStatusSuccess() {
    StopObservingVIPStatus();
    vipStatusAnswered = true;
}

void SCCLoadingWidgetView::StopObservingVIPStatus() {
    StopObserving(TWVIPManager::GetVIPStatusSuccess(), this);
    StopObserving(TWVIPManager::GetVIPStatusFailed(), this);
}

} // namespace sunnyCove
