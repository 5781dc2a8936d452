/*
 * Brings the casino into a playable state: InitiliazeGame runs the setup in a fixed order, with
 * helpers that each do one part of it. After a full load InstallSessionObjects first replaces the
 * session's objects; after a social sign-in they are kept, lounge state included. The mobile
 * defaults record is read early, since identity, levels, lobbies and machine unlocking take values
 * from it, and each of these has a way to go on without it. The web game session is started last.
 */
#include "casino/app/SCCGameDelegate.h"

#include "casino/CasinoAccess.h"
#include "casino/NavigationNode.h"
#include "casino/WLUtility.h"
#include "casino/app/AppAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/SCCLoadingWidgetView.h"
#include "core/loading/TWGameLoader.h"
#include "data/config/PlatformDataVO.h"
#include "data/player/MobileDefaultsVO.h"
#include "data/player/SunnyUserData.h"
#include "data/player/UDUnlockedGiftsManager.h"
#include "data/player/UserSegmentation.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/levels/TWLevelManager.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/Settings.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SCCCasinoInterface.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/Hud.h"
#include "net/assets/CustomAssetsManager.h"
#include "services/ads/RewardedVideoResponseDelegateHandler.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/InGameCurrencyPurchaseManager.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/SCCLTEMFactory.h"
#include "store/sales/TWSalesManager.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWButton.h"

using namespace tarnwick;
using whitelabel::Casino;
using whitelabel::GameData;
using whitelabel::PlayerService;

namespace sunnyCove {
namespace {

constexpr const char* kMachineOpenParticle = "StarEmitter_00";
constexpr const char* kCasinoName = "GreyfenSlots";
constexpr const char* kCasinoNameShort = "gs";
constexpr const char* kLoadingCompletePlacement = "LoadingComplete";

/// Textures that stay loaded while a machine opens through the loading screen, besides the player's picture.
const char* const kRetainedTextures[] = {"Hud_00",
                                         "ProfileMask",
                                         nullptr, // the player's picture
                                         "CoinFallAnimation_00",
                                         "SplitCartButtonWidget_00",
                                         "DueloraWidget_00",
                                         "MessageBubbleWidget_00",
                                         "MediumMessageBubbleWidget_00",
                                         "CoinFlyAnim_00"};

// The path has no extension: RemoveDeletedAccountPicture adds "-hd.jpeg", while
// KeepMachineTexturesLoaded uses it as it stands. The user id is part of it, so check the id
// before deleting by this path.
std::string PlayerPicturePath() { return "Assets/" + PlayerService().GetUserIdWithPrefix(); }

// Without a loader the answer is false, so the start counts as a full load. InitiliazeGame asks
// twice, and the flag must hold its value in between.
bool IsReloadAfterSocialSignIn() {
    TWGameLoader* loader = TWGame::GetGameLoader();
    return loader && loader->GetFlagsForReload();
}

} // namespace

SCCGameDelegate::SCCGameDelegate() = default;

SCCGameDelegate::~SCCGameDelegate() = default;

void SCCGameDelegate::setMobileDefaultVO(MobileDefaultsVO* defaults) {
    if (mobileDefaults.Get() == defaults) return;
    mobileDefaults = defaults;
    // The lobby list was taken from the record, so it goes when the record goes. Changing to
    // another record does not refresh it here; InitiliazeGame reads it anew once the record is in
    // place.
    if (!defaults) enabledLobbies = nullptr;
}

Ref<TWUserData> SCCGameDelegate::CreateUserObject() { return MakeRef<SunnyUserData>(); }

velisto::Owned<velisto::TWWidgetView> SCCGameDelegate::CreateLoadingWidget() {
    return velisto::MakeOwned<SCCLoadingWidgetView>();
}

void SCCGameDelegate::HandleGameLayerOnUpdate() { WLGameDelegate::HandleGameLayerOnUpdate(); }

void SCCGameDelegate::LoadingReinitiated() {
    // The casino's own handling runs first, and ReloadGame then works on the state it leaves.
    WLGameDelegate::LoadingReinitiated();
    AppUtils().ReloadGame();
}

void SCCGameDelegate::InitiliazeGame() {
    // Starts with an empty set, so parameters left for a popup before a reload do not reach a
    // widget made after it.
    setPopupParams(MakeRef<EngineDictionary>().Get());
    PlayerService().CheckAndGetCalendarData();
    isSessionStartedWithWB = false;
    // Must come before ReadMobileDefaults: it clears the mobile defaults record, and run later it
    // would leave identity, levels and lobbies without one.
    if (!IsReloadAfterSocialSignIn()) InstallSessionObjects();
    setNeedsNativeHUDInAndroid(true);
    TWMachineManager::GetInstance()->setCasinoMachineDelegate(this);
    TWMachineManager::GetInstance()->setMachineOpenParticleTextureName(kMachineOpenParticle);
    TarnwickAnalyticsManager::GetInstance()->SetInGameCurrencyNames("coins", "powerups", "powerups");
    TWSalesManager::SetFontName("SourceSansBold_60");
    TWSalesManager::SetTimerFontScale(0.65f);
    TWSalesManager::SetPriceLableScale(0.7f);
    // Stays false unless ReadMobileDefaults finds a row that says otherwise.
    setConsumablePacksPresent(false);
    ReadMobileDefaults();
    GameData().SetDataVO<PlatformDataVO>(PlatformDataVO::kSheet);
    SetUpCasinoIdentity();
    setMachineLoaded(false);
    SetUpSounds();
    SunnyCoveUtils::GetInstance();
    SetUpLevels();
    // Matters after a social sign-in only: a full load has already cleared the lounge flag in
    // InstallSessionObjects, and the call returns at once.
    LeaveLoungeIfClosed();
    RemoveDeletedAccountPicture();
    SetUpHud();
    SubscriptionSaleManager::GetInstance()->DownloadAllAssetsFromGD();
    SetNavData(GameData().GetVODictionary<whitelabel::NavigationNode>(whitelabel::NavigationNode::kSheet,
                                                                      whitelabel::NavigationNode::kKeyField));
    TWSalesManager::GetInstance()->SetPurchaseCartLoaderDelegate(this);
    TWVIPManager::GetInstance()->InitializeVIPManager(GameData().getSheetData("vipData"),
                                                      GameData().getSheetData("vipPurchaseBenefits"));
    if (IsReloadAfterSocialSignIn()) ShowRewardPopup(true);
    SetUpFeatures();
    autoSaveCountdown = kAutoSaveFrames;
    whitelabel::CustomAssetsManager::GetInstance()->InitAssetDownload();
    UDUnlockedGiftsManager::GetInstance()->LoadAllUnlockedMachines(TWMachineCategory::Slots);
    UDUnlockedGiftsManager::GetInstance()->LoadXpBlastEvent();
    SubscriptionSaleManager::GetInstance()->InitManager();
    TWPlatformSDKManager::GetInstance()->SetUserAttributesCoinAndXP(Casino().GetPrimaryCurrency(), Casino().GetXP(),
                                                                    Casino().GetCurrentLevel());
    UserSegmentation::GetInstance()->Initialize();
    AppUtils().SetUserProperties();
    // Refreshes what setMobileDefaultVO leaves alone when one record replaces another, as can
    // happen after a social sign-in. The list is null if there is no record.
    enabledLobbies = mobileDefaults ? mobileDefaults->enabledMachines.Get() : nullptr;
    TarnwickAnalyticsManager::GetInstance()->InitializeCurrentLevel(TWLevelManager::GetInstance()->GetCurrentLevel());
    goldparlor::GoldParlorManager::sharedManager()->SetJackpotLoaderDelegate(whitelabel::WLUtility::GetInstance());
    goldparlor::GoldParlorManager::sharedManager()->UpdateJackpotData();
    // A player who has no record, or has not been given the common welcome bonus, is left out, so
    // this placement does not see a balance from before the bonus.
    if (auto* record = sunnyCove::SunnyUserData::GetInstance(); record && record->isCommonWelcomeBonusAwarded)
        velisto::TWPlacementManager::GetInstance()->CoinBalanceOnGameLoad(Casino().GetPrimaryCurrency());
    setShouldSuppressMachineUnlock(mobileDefaults && mobileDefaults->shouldSuppressMachineUnlockPopup);
    KeepMachineTexturesLoaded();
    if (auto* record = sunnyCove::SunnyUserData::GetInstance()) record->SetMonetizationCount(record->monetizationCount);
    setAutoSaveEnabled(true);
    setCanLeaderBoardRewardCollect(false);
    SetPendingWeeklyReward(0);
    whitelabel::PlayerRecord().LoadLocalSessionData();
    whitelabel::WLUtility::GetInstance()->SetMachineListForScratchers();
    TWGame::GetDailyChallengeManager()->setHandleBingoQuestAction(true);
    deeplinkPendingAtLaunch = true;
    levelRewardLookedFor = false;
    setShowSurfacing(false);
    setExitMachineAfterRewardCollection(false);
    StartWebGameSession();
}

/// What a full loading replaces, and a re-initialisation after a social sign-in keeps.
void SCCGameDelegate::InstallSessionObjects() {
    setActiveMachine(nullptr);
    setActiveScreenName("");
    setPreviousScreenName("");
    setHasEnteredMachine(false);
    setIsMainLobbyAnimationComplete(false);
    setExitGameFromConfirmationPopup(false);
    setActiveLobbyNameForAnalytics("");
    // Also drops the lobby list, through the setter; both are filled again later in InitiliazeGame
    // if the sheet has a row.
    setMobileDefaultVO(nullptr);
    TWGame::GetInstance()->setCurrentMachineType(TWMachineCategory::None);
    setIsGoldParlorActive(false);
    InstallCasinoInterface(std::make_unique<SCCCasinoInterface>());
    LTEventManager::GetInstance()->InitManager(MakeRef<SCCLTEMFactory>().Get());
    // In place before TriggerGameLaunch, so that a rewarded ad answered from then on finds its
    // handler.
    TWPlatformEventManager::GetInstance()->setRewardedAdResponseDelegate(
        std::make_unique<RewardedVideoResponseDelegateHandler>());
    TWPlatformEventManager::GetInstance()->TriggerGameLaunch();
    setExitMachineAfterRewardCollection(false);
}

void SCCGameDelegate::ReadMobileDefaults() {
    const Ref<MobileDefaultsVO> defaults = MobileDefaults();
    // With no row the setup goes on with what it has: no record after a full load, which cleared
    // it, or the record from before the reload after a social sign-in.
    if (!defaults) return;
    setConsumablePacksPresent(defaults->consumablePacksPresent);
    setMobileDefaultVO(defaults.Get());
    TWGame::SetMobileDefaults(defaults.Get());
}

void SCCGameDelegate::SetUpCasinoIdentity() {
    setAppFBID("");
    setCasinoName(kCasinoName);
    setCasinoNameShort(kCasinoNameShort);
    setInviteTitleText(mobileDefaults ? mobileDefaults->inviteText : "");
}

void SCCGameDelegate::SetUpSounds() {
    TWButton::SetGenericButtonSound("button_tap.mp3");
    TWPopupScreen::_popupEntrySound = "PopUp_Entry.mp3";
    TWPopupScreen::_popupExitSound = "PopUp_Exit.mp3";
}

void SCCGameDelegate::SetUpLevels() {
    TWLevelManager* levels = TWLevelManager::GetInstance();
    levels->InitializeWithBetBucket(sunnyCove::SunnyUserData::GetInstance());
    levels->setAutoFireLevelUpEvent(false);
    // Without a row the level manager keeps its neutral factors.
    if (!mobileDefaults) return;
    levels->setGameProgressionToXpPercentage(static_cast<float>(mobileDefaults->bingoXPIncrementPercentage));
    levels->setPiggyBankRoundOffFactor(static_cast<int>(mobileDefaults->piggyBankRoundOffFactor));
    levels->setPiggyBankBonusFactor(mobileDefaults->piggyBonusFactor);
}

/// A player who was in the lounge when it closed, or who no longer reaches its level, goes back to the main lobby.
void SCCGameDelegate::LeaveLoungeIfClosed() {
    if (!getIsGoldParlorActive()) return;
    const Ref<goldparlor::GoldParlorDefaultsVO> lounge =
        GameData().GetFirstVO<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet);
    // A missing row counts as closed. Reaching the unlock level is enough: with an unlock level of
    // 20, a player at level 20 stays and one at 19 goes to the main lobby.
    const bool open = lounge && !lounge->disableGoldParlor && !lounge->maintenanceMode &&
                      Casino().GetCurrentLevel() >= lounge->unlockLevel;
    if (open) return;
    Casino().EnableAllHUDButtons();
    TWGame::GetInstance()->LoadScreen("main_lobby", true);
    velisto::TWPlacementManager::GetInstance()->ExitFeature();
    // The lounge flag, the active machine and the machine type are reset here because this path
    // has skipped InstallSessionObjects, which resets the same three on a full load.
    setIsGoldParlorActive(false);
    if (getActiveMachine()) setActiveMachine(nullptr);
    TWGame::GetInstance()->setCurrentMachineType(TWMachineCategory::None);
}

void SCCGameDelegate::RemoveDeletedAccountPicture() {
    SunnyCoveUtils& utils = AppUtils();
    if (!utils.getIsProceedToDelete()) return;
    // The id comes from the server: one that could name another folder removes nothing.
    if (velisto::IsSafePathComponent(PlayerService().GetUserIdWithPrefix()))
        velisto::VLSFileSaverAdapter::RemoveFileInDocuments(PlayerPicturePath() + "-hd.jpeg");
    // Cleared even when the id was refused, so the removal is tried once per request and not again
    // at each later setup.
    utils.setIsProceedToDelete(false);
}

void SCCGameDelegate::SetUpHud() {
    Hud* hud = Hud::Install(this);
    setGeneralGameHUD(hud);
}

void SCCGameDelegate::SetUpFeatures() {
    velisto::TWPlacementManager* placements = velisto::TWPlacementManager::GetInstance();
    placements->Initialize();
    // Set before the LoadingComplete placements are activated, so that whatever they trigger finds
    // this delegate in place.
    placements->setDelegateHandler(this);
    placements->ActivateAllPlacementsFor(kLoadingCompletePlacement);
    velisto::InGameCurrencyPurchaseManager::GetInstance()->Init();
}

void SCCGameDelegate::KeepMachineTexturesLoaded() {
    // A null entry in the table stands for the player's picture, whose path is known only at run
    // time because it holds the user id. The path is built on each call, so after a sign-in to
    // another account the list names the new player's file. A second null would add the same path
    // again.
    const Ref<EngineArray> names = MakeRef<EngineArray>();
    for (const char* name : kRetainedTextures)
        names->Add(EngineString::Create(
            name ? name : velisto::VLSFileSaverAdapter::GetFilePathInDocuments(PlayerPicturePath())));
    whitelabel::WLUtility* utility = whitelabel::WLUtility::GetInstance();
    utility->setTextureArrayForRetain(names.Get());
    utility->setRewardPopupSize("BIG");
}

/// The connector pages must be in place before the first in-house game opens.
void SCCGameDelegate::StartWebGameSession() {
    dorodavir::SpinGameManager::SetHTMLDir(kConnectorVersion);
    // The paths are appended as they are, so the base must come without a slash at its end; with
    // one, the result would contain "//api/token". Init passes both addresses before
    // GetSessionToken asks for a token.
    const std::string& tokenService = velisto::GetSettings().tokenServiceBaseUrl;
    dorodavir::SpinGameManager::Init(tokenService + "/api/token", tokenService + "/api/validateToken");
    dorodavir::SpinGameManager::GetSessionToken();
}

} // namespace sunnyCove
