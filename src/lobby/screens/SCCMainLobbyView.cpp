/*
 * Runs the main lobby from load to unload: its HUDs, launch popups, feature reveals, music and
 * "new" tags. Loading mostly sets flags, and OnViewUpdate works them off frame by frame, once the
 * lobby flow is complete and, for some steps, once the popup queue is empty. A call to
 * CheckAndTriggerFeatureReveal starts one reveal at most, and a running reveal holds back launch
 * popups and lobby checks. Flags in the app utilities, the game delegate and WLUtility outlive the
 * view and tell the next lobby what has already happened. Observers added here are dropped by hand
 * on unload.
 */
#include "lobby/screens/SCCMainLobbyView.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLUtility.h"
#include "casino/app/AppAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "casino/app/popups/ForceReloadPopup.h"
#include "casino/app/popups/RestoreBackupPopup.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/MobileDefaultsVO.h"
#include "data/player/SunnyUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/VLSGameScreen.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWQuestConfig.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/TWLevelManager.h"
#include "features/vip/TWVIPManager.h"
#include "features/vip/VIPPopups.h"
#include "foundation/NumberBox.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/lounge/GParlorWidget.h"
#include "lobby/catalogue/TWIconContainerVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/screens/LobbyScreen.h"
#include "lobby/screens/MainLobbyHUD.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/LTInfoPopup.h"
#include "store/sales/LTInfoVO.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <set>

namespace sunnyCove {

using tarnwick::TWGame;
using whitelabel::WLUtility;

namespace {

constexpr const char* kFreshUserKey = "isFreshUser";
constexpr const char* kViewVipTierUpdated = "TW_VIP_TIER_UPDATED";
constexpr const char* kHudOpened = "FernmoorButtonTapped";
constexpr const char* kFeatureRevealEnded = "FeatureRevealEndFadeInBGMToFullVolume";
constexpr const char* kIntroClosed = "DCIntroPopup::ClosePopup";
constexpr const char* kPlatinumShownKey = "UPGRADED_TO_PLATINUM";
constexpr const char* kClubPromptsKey = "PropertyNearUser_POPUPSHOWN";
constexpr int kPlatinumTier = 5;
const std::set<std::string> kNewTags = {"KenoBingoTag", "SlotsTag", "TableGamesTag", "ScratchersTag", "VideoPokerTag"};

bool MusicOn() { return TWGame::GetInstance()->getStatusMusic(); }

std::int64_t DaysJoined() {
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    // Without a user manager the player counts as joined today, so the day conditions below fail.
    return users ? users->daysSinceJoining : 0;
}

// The mall is due once its trigger is armed, or from the second day after joining even if nothing
// armed it.
bool LoyaltyMallDue(const SunnyUserData& record) {
    return WLUtility::IsSurfacingArmed(record.triggerLmSurfacing, WLUtility::kMallSurfacingArmedKey) ||
           DaysJoined() >= 2;
}

tarnwick::TWPopupManager* Popups() { return tarnwick::TWPopupManager::GetInstance(); }

} // namespace

// The delay is picked while the count is still 0 for the first view of a run; the body raises it
// afterwards, so later views get the later delay. A missing delegate counts as a reveal that is
// still to come.
SCCMainLobbyView::SCCMainLobbyView()
    : MainLobbyView(true), firstRevealPending(!TWGame::GetTWGameDelegate() ||
                                              !TWGame::GetTWGameDelegate()->getIsMainLobbyAnimationComplete()),
      clubPromptDelay(_displayLobbyCount == 0 ? kFirstClubPromptDelay : kLaterClubPromptDelay) {
    ++_displayLobbyCount;
    // Observed from construction, before the other notifications, so a handler may run before the
    // layout exists and has to test its widgets for null.
    velisto::Observe(kViewVipTierUpdated, this, &SCCMainLobbyView::UpdateHudElementsAfterFBSync);
}

void SCCMainLobbyView::OnInitcompleted() {
    MainLobbyView::OnInitcompleted();
    TWGame::GetInstance()->UpdateLobbyIdleAfterLoading();
}

void SCCMainLobbyView::OnViewLoad() {
    MainLobbyView::OnViewLoad();
    AddBottomHud();
    InstallGeneralHud();
    velisto::VLSUserDefaults* defaults = &velisto::UserDefaults();
    // The flag is written once, when no value is stored. It must be in place before IsFreshUser is
    // asked below, because that falls back to true: a player who already has the welcome bonus
    // would pass for a fresh one.
    if (!defaults->haveBool(kFreshUserKey)) {
        const SunnyUserData* record = SunnyUserData::GetInstance();
        defaults->setBool(!(record && record->isCommonWelcomeBonusAwarded), kFreshUserKey);
        defaults->synchronize();
    }
    defaults->setLongLong(AppUtils().GetNumberOfDays(), "DAYS_PLAYED");
    defaults->synchronize();
    velisto::Observe(kHudOpened, this, &SCCMainLobbyView::OpenMainLobbyHud);
    velisto::Observe(kFeatureRevealEnded, this, &SCCMainLobbyView::FeatureRevealComplete);
    velisto::Observe(kIntroClosed, this, &SCCMainLobbyView::DCIntroPopupClosed);
    if (IsFreshUser() && MusicOn()) AppUtils().FadeBGM(0.5f, 40, false);
    NoteVisitToMachine();
    if (AppUtils().getIsMainLobbyFirstEntry()) ArmFirstEntryTasks();
    if (mainLobbyHud) mainLobbyHud->ShowToolTip();
}

void SCCMainLobbyView::AddBottomHud() {
    auto hud = velisto::MakeOwned<MainLobbyHUD>();
    // The pointer is taken before the move, which hands ownership to the display list.
    mainLobbyHud = hud.get();
    AddToInteractiveList(addDisplayChild(std::move(hud)));
    mainLobbyHud->OnViewLoad();
    StartBottomHudTransition(1, false);
}

void SCCMainLobbyView::InstallGeneralHud() {
    SCCGameDelegate* delegate = AppDelegate();
    tarnwick::TWCasinoHUD* general = delegate ? delegate->getGeneralGameHUD() : nullptr;
    if (!general) return;
    tarnwick::TWCasinoManager* casino = tarnwick::TWCasinoManager::GetInstance();
    // Visibility is forced on only when the HUD is swapped in. One that is already installed keeps
    // its state, hidden or not.
    if (casino->getHUD() != general) {
        casino->setHUD(general);
        general->setIsHudVisible(true);
    }
    if (auto* hud = whitelabel::GenericHud()) hud->setIsExitingMachine(false);
}

void SCCMainLobbyView::NoteVisitToMachine() {
    SCCGameDelegate* delegate = AppDelegate();
    if (!delegate) return;
    // An empty name means that no screen came before this one, so the clean-up after a machine is
    // skipped.
    const std::string previous = delegate->getPreviousScreenName();
    if (!previous.empty()) {
        tarnwick::TWPlatformSDKManager::GetInstance()->LogCustomEvent("return_to_lobby");
        if (tarnwick::TWSideMenuManager* menu = TWGame::GetSideMenuManager())
            menu->setCreateSideMenuOnMachineLoad(true);
        // Any screen whose name lacks "lobby" counts as a machine. The match is case-sensitive.
        if (previous.find("lobby") == std::string::npos) delegate->setHasEnteredMachine(true);
        // A balance equal to the last bet is enough to clear the mark: with a bet of 500, a
        // balance of 500 clears it and 499 leaves it.
        if (tarnwick::TWCasinoManager::GetInstance()->GetPrimaryCurrency() >= WLUtility::GetInstance()->getLastBet())
            tarnwick::TWPlatformSDKManager::GetInstance()->SetUserAttributeLowOnCoins(false);
        delegate->setActiveMachine(nullptr);
        TWGame::GetInstance()->setCurrentMachineType(tarnwick::TWMachineCategory::None);
    }
    // Tests the delegate's flag, not `previous`, so a machine visited before an earlier lobby
    // counts as well.
    if (!delegate->getHasEnteredMachine()) return;
    if (!delegate->DailyBonusForDay0()) {
        // The base view shows the return surfacings on the next frame.
        delegate->setShowSurfacing(true);
        return;
    }
    // On day 0 the daily bonus takes the place of the return surfacings: the menu is put away, and
    // the lobby music is noted and turned down.
    if (tarnwick::TWSideMenuManager* menu = TWGame::GetSideMenuManager()) menu->HideSideMenu();
    if (const auto* model = GetModel<whitelabel::MainLobbyModel>())
        delegate->setPausedLobbyMusic(model->getMainLobbyBgMusic());
    if (MusicOn()) AppUtils().FadeBGM(0.7f, 40, false);
    WLUtility::GetInstance()->setShowLoyaltyMallTooltip(false);
}

void SCCMainLobbyView::ArmFirstEntryTasks() {
    // Set before the data is looked at, so the tasks still run when the platform data or the
    // player record is absent.
    firstEntryTasksPending = appHandOffPending = true;
    const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
    SunnyUserData* record = SunnyUserData::GetInstance();
    if (!platform || !record) return;
    // A first-time step that the configuration switches off is marked as done, so code that waits
    // for its completion is not held up.
    if (!platform->enableTimedFUE) record->completedFUEBonus = true;
    if (!platform->enableMachineFUE) record->completedMachineFUE = true;
}

// The session's reveal

bool SCCMainLobbyView::IsFreshUser() { return velisto::UserDefaults().getBool(kFreshUserKey, true); }

bool SCCMainLobbyView::IsWelcomeBonusDue() {
    const SunnyUserData* record = SunnyUserData::GetInstance();
    // A missing record counts as a bonus not yet awarded.
    return IsFreshUser() && !(record && record->isCommonWelcomeBonusAwarded);
}

// Returns true when a reveal has started. The triggers are armed first, so that StartFeatureReveal
// can already act on them in this same call. A trigger is armed only if its surfacing has not been
// shown and it is not armed yet.
bool SCCMainLobbyView::CheckAndTriggerFeatureReveal() {
    SunnyUserData* record = SunnyUserData::GetInstance();
    if (!record) return false;
    const long level = tarnwick::TWLevelManager::GetInstance()->GetCurrentLevel();
    if (tarnwick::TWVIPManager::GetInstance()->GetCurrentVIPTier() > 0 && !record->isVipSurfacingShown &&
        !record->triggerVipSurfacing)
        WLUtility::ArmSurfacing(record->triggerVipSurfacing, WLUtility::kVipSurfacingArmedKey);
    if (record->monetizationCount > 0 && !record->isLoyaltyEligiblePopupShown && !record->triggerLmSurfacing)
        WLUtility::ArmSurfacing(record->triggerLmSurfacing, WLUtility::kMallSurfacingArmedKey);

    if (IsWelcomeBonusDue()) {
        if (tarnwick::TWCasinoHUD* hud = tarnwick::TWCasinoManager::GetInstance()->getHUD())
            hud->setIsHudVisible(false);
        // Lets Draw bring the HUD back once the lobby setup is done, which TriggerWelcomePopup
        // reports.
        hudVisibilityRestored = false;
        CheckandAddTierUpdateToPlatinumPopup();
        return false;
    }
    if (StartFeatureReveal(*record, level)) return true;
    CheckandAddTierUpdateToPlatinumPopup();
    return false;
}

// The candidates are tried in a fixed order and the first one due wins: launch reward, tournament,
// sweepstakes, daily challenge, VIP with or without the mall, mall alone, lounge. The first, third
// and fourth also set the move-to-next-session flag, which bars the tournament and everything
// after the challenge in later calls.
bool SCCMainLobbyView::StartFeatureReveal(SunnyUserData& record, long level) {
    WLUtility* utility = WLUtility::GetInstance();
    // Marks a reveal as running and returns true, so that callers can return its result directly.
    // A negative volume, the default, leaves the music alone.
    auto startReveal = [this](float musicVolume = -1) {
        AppUtils().setFBConnectAlreadyShownForSession(true);
        // The first flag stops HandleLaunchPopups; the second stops RunLobbyChecks and the
        // countdown to the club prompt. FeatureRevealComplete clears the first and leaves the
        // second set.
        featureRevealRunning = lobbyChecksHeld = true;
        if (tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate())
            delegate->setIsMainLobbyAnimationComplete(true);
        if (musicVolume >= 0 && MusicOn()) FadeMusicTo(musicVolume, 30);
        return true;
    };
    tarnwick::TWRewardingSystem* rewards = TWGame::GetRewardingSystem();
    if (rewards && rewards->TriggerRewardFor("MainLobby_Launch")) {
        utility->setMoveSurfacingToNextSession(true);
        return startReveal();
    }
    tarnwick::TournamentManager* tournaments = TWGame::GetTournamentManager();
    if (tournaments && tournaments->getIsDueloraEnabled() && !utility->getMoveSurfacingToNextSession() &&
        tournaments->CheckDueloraSurfacingCanBeShown(tarnwick::SurfacingType::CurtainRaiser)) {
        // The view's flags and the session's stay as they are, so the next lobby still plays its reveal.
        tournaments->TriggerCurtainRaiser();
        tournaments->SetBlobVariableForDueloraSurfacing();
        AppUtils().setFBConnectAlreadyShownForSession(true);
        AppUtils().setIsFeatureRevealActive(true);
        AppUtils().setSkipPopupsOnLaunch(true);
        return true;
    }
    if (IsSweepstakesSurfacingDue()) {
        ReportSweepstakesSurfacing();
        utility->CreateCurtainRaiser("SweepStakes", 1);
        utility->setMoveSurfacingToNextSession(true);
        return startReveal(0.5f);
    }
    tarnwick::TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager();
    const tarnwick::TWQuestConfig* quests = challenges ? challenges->getQuestConfig() : nullptr;
    // The level limit is inclusive: with unlockAt 10, level 10 qualifies and level 9 does not. The
    // player must also have joined at least one day ago.
    if (quests && quests->questEnabled && !record.DCInfoPopupShown && DaysJoined() >= 1 && level >= quests->unlockAt) {
        // Recorded and saved before the popup is built, so that the introduction comes once per
        // player and not once per lobby.
        record.DCInfoPopupShown = true;
        if (tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager()) users->SaveModifiedUserData();
        challenges->CreateDailyChallengeIntroPopup();
        utility->setMoveSurfacingToNextSession(true);
        return startReveal(0.5f);
    }
    // The surfacings below give way for the rest of the session once one of the reveals above has
    // claimed it.
    if (utility->getMoveSurfacingToNextSession()) return false;
    if (utility->CheckVipSurfacingCanBeShown() &&
        WLUtility::IsSurfacingArmed(record.triggerVipSurfacing, WLUtility::kVipSurfacingArmedKey)) {
        // When both are due, one curtain raiser announces both, and both are then recorded.
        // Otherwise the mall would ask for a reveal of its own later.
        if (utility->CheckLoyaltyMallSurfacingCanBeShown() && LoyaltyMallDue(record)) {
            utility->CreateCurtainRaiser("VipLMBothUnlock", 1);
            utility->SetBlobVariablesForLoyaltyMallSurfacing();
        } else {
            utility->CreateCurtainRaiser("VipUnlock", 1);
        }
        utility->SetBlobVariablesForVipSurfacing();
        return startReveal();
    }
    if (utility->CheckLoyaltyMallSurfacingCanBeShown() && LoyaltyMallDue(record)) {
        utility->CreateCurtainRaiser("LMUnlock", 1);
        utility->SetBlobVariablesForLoyaltyMallSurfacing();
        return startReveal();
    }
    if (utility->CheckGpSurfacingCanBeShown() &&
        WLUtility::IsSurfacingArmed(record.triggerGpSurfacing, WLUtility::kLoungeSurfacingArmedKey)) {
        utility->CreateCurtainRaiser("GPSurfacing", 1);
        utility->SetBlobVariablesForGpSurfacing();
        return startReveal();
    }
    return false;
}

bool SCCMainLobbyView::TriggerWelcomePopup() {
    if (!IsWelcomeBonusDue()) return false;
    TWGame::GetInstance()->LoadPopup("WelcomePopup", false, false, nullptr);
    AppUtils().setFBConnectAlreadyShownForSession(true);
    // Draw paints nothing until this is set, so the lobby behind the popup would stay blank
    // without it.
    setLobbySetupDone(true);
    return true;
}

void SCCMainLobbyView::FadeMusicTo(float volume, int frames) { AppUtils().FadeBGM(volume, frames, false); }

void SCCMainLobbyView::PlayBgMusic() {
    const auto* model = GetModel<whitelabel::MainLobbyModel>();
    // Checked before the stop below, so without a track of its own the lobby keeps whatever is
    // playing.
    if (!model || model->getMainLobbyBgMusic().empty()) return;
    // The loading music plays on into the first lobby of a run.
    if (AppUtils().getIsMainLobbyFirstEntry() && !model->getCustomLobbyBGMEnabled()) return;
    velisto::VLSGameScreen::StopBackgroundMusic();
    const auto [found, folder] = tarnwick::TWAssetDownloadManager::GetInstance()->GetLocaAsset("LoadingBGM");
    // A downloaded loading track wins over the model's music unless the model asks for its custom
    // track. The file name is appended to `folder` as it stands, with no separator added.
    if (found && !model->getCustomLobbyBGMEnabled())
        velisto::VLSGameScreen::PlayBackgroundMusic(folder + "LoadingBGM.mp3", true);
    else
        velisto::VLSGameScreen::PlayBackgroundMusic(model->getMainLobbyBgMusic(), true);
}

void SCCMainLobbyView::RevealAnimationComplete() {
    MainLobbyView::RevealAnimationComplete();
    for (const Weak<velisto::VLSBasicObject>& object : loadObjects) {
        if (!object) break;
        // These are the "LoadBO" sprites, which CreateEntry left transparent and still. An object
        // with a single frame has nothing to play, so it is only made visible.
        object->SetAlpha(1);
        if (object->GetMaxFrames() >= 2) object->SetAnimated(true);
    }
}

void SCCMainLobbyView::OnMainLobbyEntry() {
    MainLobbyView::OnMainLobbyEntry();
    EnableNewTags();
    // Without platform data the roulette entry stays as the layout made it.
    if (const Ref<tarnwick::PlatformDataVO> platform = whitelabel::PlatformData();
        platform && !platform->rouletteEnabled)
        ShowRouletteAsComingSoon();
}

void SCCMainLobbyView::ShowRouletteAsComingSoon() {
    if (auto* button = GetLayoutObjectByName<tarnwick::TWButton>("RouletteButton")) button->DisableTouch();
    SetObjectVisible("RouletteComingSoon", true);
    if (auto* wheel = GetLayoutObjectByName<velisto::VLSBasicObject>("Roulette")) {
        // Rests the wheel on its first frame, or it would stop wherever the animation happened to
        // be.
        wheel->SetFrame(0);
        wheel->SetAnimated(false);
    }
}

// "New" tags

void SCCMainLobbyView::EnableNewTags() {
    SetIconTagVisiblityFor("KenoBingoTag", {"kenoLobby"});
    SetIconTagVisiblityFor("SlotsTag", {"slotsLobby"});
    SetIconTagVisiblityFor("TableGamesTag", {"tableGamesLobby"});
    SetIconTagVisiblityFor("ScratchersTag", {"scratchersLobby"});
    // Several sheets feed this one tag, and a single new machine in any of them is enough to show
    // it.
    SetIconTagVisiblityFor("VideoPokerTag", {"pokerCPLobby", "pokerMSPLobby", "pokerMPPLobby", "dodLobby"});
}

void SCCMainLobbyView::SetIconTagVisiblityFor(const std::string& tagName, std::initializer_list<const char*> sheets) {
    auto* tag = GetLayoutObjectByName<velisto::VLSBasicObject>(tagName);
    if (!tag) return;
    // Hidden first, so a tag left visible earlier goes away when no machine is new any more.
    tag->SetVisible(false);
    tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
    for (const char* sheet : sheets) {
        const EngineDictionary* rows =
            TWGame::GetGameDataManager()->GetVODictionary<tarnwick::TWIconContainerVO>(sheet, "id");
        // A sheet that is not loaded is passed over, and the remaining ones can still show the
        // tag.
        if (!rows) continue;
        for (const auto& row : *rows) {
            // A sheet may name a machine that the catalogue does not know.
            const auto* entry = dynamic_cast<const tarnwick::TWIconContainerVO*>(row.value.Get());
            const tarnwick::TWMachineVO* machine = entry ? machines->GetMachineDataForIcon(entry) : nullptr;
            if (machine && machine->isNew) {
                tag->SetVisible(true);
                return;
            }
        }
    }
}

void SCCMainLobbyView::CheckAndActivateTag() {
    // Set at the start, so RunLobbyChecks, which comes by every frame, does this work once per
    // view.
    tagCheckDone = true;
    tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    const std::int64_t now = users ? users->GetCurrentServerTime() : 0;
    const EngineDictionary* gifted = machines->getGiftedMachines();
    // The unlock must end later than now: an end at 2000 shows the sign at 1999 but not at 2000.
    // Without a user manager, now is 0 and any positive end passes.
    const bool allGifted = tree::Int64(tree::Dictionary(gifted, "all_machines"), "unlock_time") > now;
    const bool allLimited = tree::Int64(machines->getLTEMMachines(), "-1") > now;
    if (allGifted || allLimited) SetObjectVisible("AllUnlocked", true);
}

// Launch popups

void SCCMainLobbyView::HandleLaunchPopups() {
    // Asked for before the test below, so the calendar data is fetched even when a reveal holds
    // back the popups.
    if (tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager()) users->CheckAndGetCalendarData();
    if (featureRevealRunning) return;
    MainLobbyView::HandleLaunchPopups();
    CheckAndAddInfoPopup();
    // Comes after the info popups on purpose of effect: it gives up when the queue is not empty,
    // so a queued info popup keeps the sign-on popup away.
    HandleFBConnectPopup();
    if (SCCGameDelegate* delegate = AppDelegate()) delegate->CheckAndTriggerCustomGoldParlorPopup();
    if (AppUtils().getShowVIPonExitFromLounge()) {
        // Lowered as it is used, so one exit from the lounge brings one popup.
        AppUtils().setShowVIPonExitFromLounge(false);
        Popups()->AddPopup(MakeRef<VIPTierUpPopup>(), false);
    }
    // The club prompt is armed only in a view that was built before any reveal had completed. If
    // the defaults are missing, the limit keeps the value it had.
    if (firstRevealPending) {
        clubPromptPending = true;
        if (const Ref<MobileDefaultsVO> defaults = MobileDefaults()) clubPromptLimit = defaults->clubGThrowCount;
    }
    if (tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager()) users->CheckAndTriggerInteruptedPopup();
}

void SCCMainLobbyView::CheckAndAddInfoPopup() {
    if (AppUtils().GetNumberOfDays() <= 0) return;
    for (const Ref<tarnwick::LTEMEventVO>& event : tarnwick::LTEventManager::GetActiveEvents()) {
        const tarnwick::LTInfoVO* info = event ? event->getLTInfoVO() : nullptr;
        if (!info || event->type != "infoPopup" || info->GetInfoContents() < 1 || info->GetInfoType() == 5) continue;
        // The flag is only read here, so queueing a popup does not by itself keep it from coming
        // again in a later lobby.
        if (velisto::UserDefaults().getBool("INFOPOPUP_SHOWN_FOR_" + event->eventId, false)) continue;
        Popups()->AddPopup(MakeRef<LTInfoPopup>(event), false);
    }
}

void SCCMainLobbyView::HandleFBConnectPopup() {
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    // The session flag is also raised by a starting reveal and by the welcome popup, so the
    // sign-on popup does not follow either of them.
    if (!users || users->getIsAnyLoginExist() != 0 || AppUtils().getFBConnectAlreadyShownForSession()) return;
    if (Popups()->GetPopupQueueSize() > 0 || AppUtils().getSaleAlreadyShownForSession()) return;
    AppUtils().setFBConnectAlreadyShownForSession(true);
    TWGame::GetInstance()->LoadPopup("SingleSignOnPopup", false, false, nullptr);
    const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    whitelabel::TrackGUIAction("manage_account", "trigger", "",
                               "open_from_" + (delegate ? delegate->getActiveScreenName() : ""));
}

void SCCMainLobbyView::CheckandAddTierUpdateToPlatinumPopup() {
    // The tier must match exactly: a higher one does not pass. The stored flag limits the
    // announcement to once, and it is written before the post so that nothing the observers do can
    // repeat it.
    if (tarnwick::TWVIPManager::GetInstance()->GetCurrentVIPTier() != kPlatinumTier ||
        velisto::UserDefaults().getBool(kPlatinumShownKey, false))
        return;
    velisto::UserDefaults().setBool(true, kPlatinumShownKey);
    velisto::UserDefaults().synchronize();
    // This view observes the same name, so the post also refreshes its own lounge button.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification(
        kViewVipTierUpdated, MakeRef<NumberBox<int>>(kPlatinumTier), false);
}

// Every frame

void SCCMainLobbyView::OnViewUpdate() {
    if (!AppUtils().getLoadingTransissionComplete()) AppUtils().setLoadingTransissionComplete(true);
    MainLobbyView::OnViewUpdate();
    if (mainLobbyHud) mainLobbyHud->OnViewUpdate();
    // The lounge's button ticks its pot every frame.
    if (loungeButtonController) loungeButtonController->RefreshUI();
    // From here the checks run in every frame, so each one needs a flag or condition of its own
    // that stops it from repeating.
    if (getMainLobbyFlowCompleted() && !lobbyChecksHeld) RunLobbyChecks();
    UpdateClubPrompt();
    RunFirstEntryTasks();
}

void SCCMainLobbyView::RunLobbyChecks() {
    CheckAndAddForceReloadPopup();
    if (!tagCheckDone) CheckAndActivateTag();
    AppUtils().CheckAndAddPromoRewardPopup();
    if (!AppUtils().getLTEMXPBlastEventFired()) AppUtils().CheckAndFireLTEMXPBlastEvent();
    CheckAndAddRestoreProgressPopup();
    tarnwick::TournamentManager* tournaments = TWGame::GetTournamentManager();
    const SCCGameDelegate* delegate = AppDelegate();
    // Everything below is for the tournament announcement. It waits until loading is complete and
    // the delegate's surfacing flag is up, which NoteVisitToMachine raises on the way back from a
    // machine.
    if (!TWGame::GetInstance()->getGameLoadingCompleted() || !tournaments || !tournaments->getIsDueloraEnabled() ||
        !delegate || !delegate->getShowSurfacing())
        return;
    const tarnwick::DueloraDataVO* tournament = tournaments->getDueloraDataVO();
    if (tournament && tournament->enableAnnouncementPopup && !tournaments->getAnnouncementPopupShownForSession() &&
        tournaments->CheckDueloraSurfacingCanBeShown(tarnwick::SurfacingType::Announcement))
        TWGame::GetInstance()->LoadPopup("TRAnnouncementPopup", false, false, nullptr);
}

void SCCMainLobbyView::CheckAndAddForceReloadPopup() {
    // The flag stays set until the popup's button reloads: one popup at a time.
    if (!WLUtility::GetInstance()->getForceReloadFlag() || forceReloadPopup) return;
    const Ref<MobileDefaultsVO> defaults = MobileDefaults();
    auto popup = MakeRef<ForceReloadPopup>(defaults ? defaults->forceReloadText : "");
    forceReloadPopup = popup.Get();
    Popups()->AddPopup(popup, false);
}

void SCCMainLobbyView::CheckAndAddRestoreProgressPopup() {
    tarnwick::TWUserData* record = TWGame::GetUserData();
    if (!record || !record->getIsRestoredUser() || AppUtils().getIsFBReSyncPopupShown()) return;
    // Both flags change before the popup is queued. Otherwise the next frame would pass the same
    // test and queue another.
    AppUtils().setIsFBReSyncPopupShown(true);
    record->setIsRestoredUser(false);
    Popups()->AddPopup(MakeRef<RestoreBackupPopup>(RestoreBackupPopupType::Restored), false);
}

void SCCMainLobbyView::UpdateClubPrompt() {
    if (clubPromptDelay > 0 && getMainLobbyFlowCompleted() && !lobbyChecksHeld) {
        --clubPromptDelay;
        return;
    }
    if (!clubPromptPending) return;
    // Cleared before the tests below, so the decision is made once. If a popup is open at that
    // moment, the prompt is dropped for this view and not put off.
    clubPromptPending = false;
    const tarnwick::TWUserData* record = TWGame::GetUserData();
    const bool localPlayer = record && tree::Bool(record->getParameters(), "isGreyfenUser");
    engine::Log("%d the bool is ", localPlayer ? 1 : 0);
    if (Popups()->GetPopupQueueSize() > 0 || Popups()->getVisiblePopUpCount() >= 1 || !localPlayer) return;
    const int shown = velisto::UserDefaults().getInt(kClubPromptsKey, 0);
    const SunnyUserData* sunny = SunnyUserData::GetInstance();
    // Still shown when the count has reached the limit.
    if (shown > clubPromptLimit || !AppUtils().getShowClubGPrompt() || (sunny && sunny->clubGUpdateStatus)) return;
    AppUtils().setShowClubGPrompt(false);
    velisto::UserDefaults().setInt(shown + 1, kClubPromptsKey);
    // The raised count is stored before the post, so it holds even if the app is closed while the
    // prompt plays.
    velisto::UserDefaults().synchronize();
    velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification(MainLobbyHUD::kThrowClub, false);
}

// Works in two steps on separate frames. The first frame that finds the queue empty hands over to
// the app's launch tasks; the rest waits for a later one, and so for any popups that those tasks
// queue.
void SCCMainLobbyView::RunFirstEntryTasks() {
    if (!firstEntryTasksPending || !getMainLobbyFlowCompleted() || Popups()->GetPopupQueueSize() > 0) return;
    if (appHandOffPending) {
        appHandOffPending = false;
        AppUtils().PerformAppLaunchTasksForZazize();
        return;
    }
    firstEntryTasksPending = false;
    tarnwick::TWPlatformSDKManager::GetInstance()->LogCustomEvent("loading_complete_idle");
    tarnwick::TWInAppManager::GetInstance()->ValidatePendingTransaction();
    const tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager();
    const tarnwick::TWUserData* record = TWGame::GetUserData();
    // Reserves the session for the sweepstakes reveal: with the flag set, StartFeatureReveal skips
    // the tournament, VIP, mall and lounge surfacings.
    if (users && record && !record->isSweepstakesSurfacingShown && !users->GetIsSweepStakesCooldownEnabled() &&
        users->GetIsSweepStakesEnabled() && users->GetIsSweepStakesEnabledConnectSuccess() == 1)
        WLUtility::GetInstance()->setMoveSurfacingToNextSession(true);
}

// Drawing and leaving

void SCCMainLobbyView::Draw() {
    if (!getLobbySetupDone()) return;
    tarnwick::TWCasinoHUD* hud = tarnwick::TWCasinoManager::GetInstance()->getHUD();
    // Undoes the hiding done for the welcome bonus. It happens once, so a HUD that other code
    // hides later is not forced back. The back button is disabled along with it.
    if (!hudVisibilityRestored && hud && !hud->getIsHudVisible()) {
        hud->setIsHudVisible(true);
        if (auto* back = hud->GetLayoutObjectByName<tarnwick::TWButton>(tarnwick::TWGameDelegate::kBackButton))
            back->DisableButton();
        hudVisibilityRestored = true;
    }
    MainLobbyView::Draw();
}

void SCCMainLobbyView::OnViewUnload() {
    // Marks the first lobby of the run as over: the next one arms no first-entry tasks, and
    // PlayBgMusic no longer leaves the loading music on.
    AppUtils().setIsMainLobbyFirstEntry(false);
    loadObjects.clear();
    // Registered by hand, so it goes by hand, before its view does.
    if (loungeButtonController)
        velisto::TWWidgetsManager::GetInstance()->RemoveController(loungeButtonController.Get());
    MainLobbyView::OnViewUnload();
    // Covers the three names from OnViewLoad and the one from the constructor. An observer added
    // anywhere in this view needs its name in this list.
    for (const char* name : {kHudOpened, kFeatureRevealEnded, kIntroClosed, kViewVipTierUpdated})
        velisto::StopObserving(name, this);
    velisto::Tweener::RemoveTweensInAScreen(this);
}

// Layout entries

velisto::VLSDrawable* SCCMainLobbyView::CreateEntry(const velisto::LayoutEntry& entry) {
    // Tested first, so an entry of these types is drawn visible even when its name is one of the
    // "new" tags.
    if (entry.type == "Animation" || entry.type == "Section") return AddSprite(entry);
    // The "new" tags are also hidden until the entry decides which of them show.
    if (entry.Is("Unlocked", "AllUnlocked") || entry.Is("RouletteComingSoon", "RouletteComingSoon") ||
        kNewTags.contains(entry.name)) {
        auto* sign = AddSprite(entry);
        sign->SetVisible(false);
        return sign;
    }
    if (entry.Is("Holder", "GPButtonHolder")) return AddLoungeButton(entry);
    if (entry.type == "LoadBO") {
        auto* object = AddSprite(entry);
        // Transparent and still until RevealAnimationComplete goes through loadObjects.
        object->SetAlpha(0);
        if (entry.isAnimation) object->SetAnimated(false);
        loadObjects.emplace_back(object);
        // The base gets the entry as well, but its result is dropped: the sprite made here is the
        // one returned.
        MainLobbyView::CreateEntry(entry);
        return object;
    }
    return MainLobbyView::CreateEntry(entry);
}

velisto::VLSDrawable* SCCMainLobbyView::AddLoungeButton(const velisto::LayoutEntry& entry) {
    const std::string layout =
        tarnwick::TWAssetDownloadManager::GetInstance()->GetLayoutFileName("MainLobby", "GoldParlorButton");
    // A custom layout may spread over several textures and has to be asked how many; other layouts
    // use one.
    const int sheets =
        layout.starts_with("Custom") ? static_cast<int>(WLUtility::GetInstance()->GetTextureCountForLayout(layout)) : 1;
    auto model = std::make_unique<tarnwick::GParlorWidgetModel>();
    model->AddLayout(layout, sheets);
    auto view = velisto::MakeOwned<tarnwick::GParlorWidgetView>("GParlorWidget", true);
    view->initWithModel(std::move(model));
    view->SetTapCallback(Callback::Unowned([] { MainLobbyHUD::GoldParlorCallback(nullptr); }));
    // The raw pointer is kept for later refreshes, while ownership passes to the display list
    // below. Everything that needs `view` has to come before that move.
    loungeButtonView = view.get();
    loungeButtonController =
        velisto::TWWidgetsManager::Register<tarnwick::GParlorWidgetController>(view.get(), "GParlorController", false);
    // Its origin is the entry's lower-left corner.
    view->InitWithLayoutData(entry);
    AddToInteractiveList(addDisplayChild(std::move(view)));
    // The widget has already been added to the view, so no drawable is handed back for the entry.
    return nullptr;
}

// Notifications

void SCCMainLobbyView::FeatureRevealComplete() {
    featureRevealRunning = false;
    // Brings the music back to full volume after the reveals that turned it down to half.
    if (MusicOn()) AppUtils().FadeBGM(1.0f, 60, false);
}

void SCCMainLobbyView::DCIntroPopupClosed() {
    tarnwick::TWSideMenuManager* menu = TWGame::GetSideMenuManager();
    if (!menu) return;
    // Rebuilt from empty in this order, so the buttons reflect the state after the popup and none
    // is added on top of its old copy.
    menu->ClearSideMenu();
    menu->CheckAndAddSidemenuButtons();
    menu->CreateSideMenu(false, true);
}

void SCCMainLobbyView::UpdateHudElementsAfterFBSync() {
    if (loungeButtonView) loungeButtonView->RefreshGPWidgetView();
}

void SCCMainLobbyView::OpenMainLobbyHud(NumberBox<int>* state) {
    // A hidden HUD stays hidden, whatever state the notification carries.
    if (!mainLobbyHud || mainLobbyHud->getBottomHudState() == HudState::Hidden) return;
    // A notification without a box counts as state 0. The second argument becomes true from 2
    // upwards: state 1 passes false, state 2 passes true.
    const int value = state ? state->getValue() : 0;
    StartBottomHudTransition(value, value > 1);
}

} // namespace sunnyCove
