// The settings popup's buttons, the lobbies that the remote settings switch off, popups by name, and what follows a
// social sign-in that needed no reload of the game.

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "casino/app/AppAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/popups/RateUsPopup.h"
#include "core/popups/UnavailablePopup.h"
#include "data/config/PlatformDataVO.h"
#include "data/player/MobileDefaultsVO.h"
#include "data/player/SunnyUserData.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSOverlayScreen.h"
#include "features/gifting/TWGiftingSystem.h"
#include "features/levels/TWLevelManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GPDummyScreen.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/BingoMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppManager.h"
#include "store/screens/PurchaseDisabledPopup.h"
#include "ui/popups/TWPopupManager.h"

#include <array>

using namespace tarnwick;
using dorodavir::SpinGameManager;
using whitelabel::Casino;
using whitelabel::GameData;
using whitelabel::GenericHud;
using whitelabel::PlayerKey;
using whitelabel::PlayerService;

namespace sunnyCove {
namespace {

constexpr const char* kLoadSpinner = "LoadingSpinner";

/// The words that name a lobby, by its place in the remote settings' "enabledMachines".
constexpr std::array<const char*, 6> kLobbyWords = {"Slots", "Bingo", "Poker", "Trivia", "Blackjack", "Keno"};
constexpr std::size_t kTriviaLobby = 3;

/// Kept loaded after a social sign-in, which brings a new profile picture; null stands for the picture.
constexpr const char* kTexturesAfterSignIn[] = {"Hud_00",
                                                "ProfileMask",
                                                nullptr,
                                                "CoinFallAnimation_00",
                                                "SplitCartButtonWidget_00",
                                                "CoinFlyAnim_00",
                                                "DueloraWidget_00",
                                                "MessageBubbleWidget_00",
                                                "MediumMessageBubbleWidget_00"};

void QueuePopup(const Ref<TWPopupScreen>& popup) { TWPopupManager::GetInstance()->AddPopup(popup.Get(), false); }

bool SocialLoginBonusAwarded() {
    const auto* record = sunnyCove::SunnyUserData::GetInstance();
    return record && (record->isSSOLoginBonusAwarded || record->isFBLoginBonusAwarded);
}

void RefreshHudAfterSignIn() {
    if (TWGenericHud* hud = GenericHud()) {
        hud->RefreshHUD(false);
        hud->ReSetProfilePicture();
    }
}

EngineArray* TexturesAfterSignIn() {
    EngineArray* names = tree::MakeArray();
    const std::string picture =
        velisto::VLSFileSaverAdapter::GetFilePathInDocuments("Assets/" + PlayerService().GetUserId());
    for (const char* name : kTexturesAfterSignIn) tree::Add(names, name ? tree::Value(name) : tree::Value(picture));
    return names;
}

/// A sign-in from inside the lounge goes back into the lounge once the player may be there.
void ReturnToLoungeIfOpen() {
    const Ref<goldparlor::GoldParlorDefaultsVO> lounge =
        GameData().GetFirstVO<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet);
    if (!lounge || lounge->disableGoldParlor || lounge->maintenanceMode) return;
    if (Casino().GetCurrentLevel() < lounge->unlockLevel) return;
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(MakeRef<goldparlor::GPDummyScreen>(false), false, nullptr);
    TWGame::GetInstance()->setJackpotTutorialEnabled(false);
}

} // namespace

void SCCGameDelegate::RestorePurchase() { TWInAppManager::GetInstance()->RestorePurchases(); }

void SCCGameDelegate::LikeUsTapped() {
    if (mobileDefaults && !mobileDefaults->fbPageUrl.empty())
        velisto::TWGenericUtils::OpenURL(mobileDefaults->fbPageUrl);
}

void SCCGameDelegate::RateUsTapped() {
    whitelabel::TrackGUIAction("rate_us", "click");
    velisto::TWGenericUtils::ShowInAppRating(tree::Text(GameData().getGameConfig(), "rateFeedbackURL"));
}

void SCCGameDelegate::VolumeUpdated(bool music, bool effects) {
    if (const TWMachineVO* machine = getActiveMachine()) {
        if (dynamic_cast<const BingoMachineVO*>(machine))
            SpinGameManager::PostVolumeUpdateToTWMachinesWithCallout(
                music, effects, TWGame::GetInstance()->getStatusVoiceCallout(), PlayerKey(), machine->name);
        else
            SpinGameManager::GetInstance()->PostVolumeUpdateToTWMachines(music, effects, PlayerKey(), machine->name);
    }
    if (getIsGoldParlorActive())
        goldparlor::GoldParlorManager::sharedManager()->PostVolumeUpdateToTWMachines(music, effects, PlayerKey());
    SpinGameManager::SetVolume(effects);
    SpinGameManager::SetSFXVolume(effects);
    SpinGameManager::SetMusicVolume(music);
}

void SCCGameDelegate::FeatureStateChanged(const std::string& feature, bool enabled) {
    const auto* bingo = dynamic_cast<const BingoMachineVO*>(getActiveMachine());
    if (feature != "StatusVoiceCallout" || !bingo) return;
    const TWGame& game = *TWGame::GetInstance();
    SpinGameManager::PostVolumeUpdateToTWMachinesWithCallout(game.getStatusMusic(), game.getStatusEffects(), enabled,
                                                             PlayerKey(), bingo->name);
}

void SCCGameDelegate::CloseButtonClicked() {}

void SCCGameDelegate::UpdateGiftObject(TWGiftingDataVO* /*gift*/) {}

void SCCGameDelegate::UpdateCurrencyInHudWith(const std::string& currency, int x, int y) {
    if (currency != "coins") return;
    if (TWCasinoHUD* hud = Casino().getHUD())
        hud->CollectCoinsFrom(EnginePoint{static_cast<float>(x), static_cast<float>(y)});
}

// One spinner serves every tag: a second show leaves the one on the overlay, and any hide takes it away.
void SCCGameDelegate::OnShowLoadSpinner(const std::string& /*tag*/) {
    velisto::VLSOverlayScreen* overlay = velisto::Overlay();
    if (!overlay) return;
    // A spinner hidden earlier in this frame stays on the overlay until the next update, and would keep this one off
    // it: touches would then stay blocked with no spinner to say why. The hidden one goes at once.
    const auto* shown = dynamic_cast<const velisto::TWWidgetView*>(overlay->GetUpdatable(kLoadSpinner));
    if (shown && !shown->GetVisibility()) overlay->RemoveVLSUpdatable(kLoadSpinner, true);
    velisto::Owned<velisto::TWWidgetView> view = CreateWidgetView(kLoadSpinner);
    auto* spinner = dynamic_cast<velisto::VLSUpdatable*>(view.get());
    if (!spinner) return;
    // The overlay owns it from here, through its updatable side.
    static_cast<void>(view.release());
    overlay->AddVLSUpdatable(velisto::Owned<velisto::VLSUpdatable>(spinner), kLoadSpinner, false);
}

void SCCGameDelegate::OnHideLoadSpinner(const std::string& /*tag*/) {
    if (velisto::VLSOverlayScreen* overlay = velisto::Overlay()) overlay->RemoveVLSUpdatable(kLoadSpinner, false);
}

void SCCGameDelegate::LoadPopup(Text name) {
    if (name == "RateUsPopup") return QueuePopup(MakeRef<RateUsPopup>());
    if (name == "OOCPopup") return HandleLOCState(true);
    if (name.find("LOCPopup") != std::string::npos) return HandleLOCState(false);
    WLGameDelegate::LoadPopup(name);
}

void SCCGameDelegate::LoadCartDisabledPopup(Text /*name*/) {
    QueuePopup(PurchaseDisabledPopup::Create("purchase_cart"));
}

bool SCCGameDelegate::IsLobbyEnabled(Text buttonName) {
    for (std::size_t index = 0; index < kLobbyWords.size(); ++index) {
        if (buttonName.find(kLobbyWords[index]) == std::string::npos) continue;
        // Only a lobby that the remote settings name can be switched off.
        const int place = static_cast<int>(index);
        if (!enabledLobbies || place >= enabledLobbies->Count()) return true;
        if (tree::Int64(enabledLobbies->At(place)) == 1) return true;
        QueuePopup(MakeRef<UnavailablePopup>(index == kTriviaLobby ? UnavailablePopupType::Trivia
                                                                   : UnavailablePopupType::Lobby));
        return false;
    }
    return true;
}

void SCCGameDelegate::FacebookLoginWithoutReloadSuccess() {
    if (TWGenericHud* hud = GenericHud()) {
        hud->ReSetProfilePicture();
        hud->UpdateHudLabel("Level", velisto::VLSUtils::FormatNumberWithComma(Casino().GetCurrentLevel()));
        hud->SetMetreProgression("XPMeter", TWLevelManager::GetInstance()->GetLevelBarProgress());
        hud->RefreshHUD(false);
    }
    // The record loaded may be a new one, as a second person's account connected on a shared phone gets. The session's
    // lobby reveal, which offers a new player the welcome bonus, has run for the record before and would be kept done,
    // so that the new player would be offered the bonus only at the next start: a prize told late. The next main
    // lobby, entered now or once the connect reward is collected, plays the session's reveal again for such a record.
    if (velisto::UserDefaults().getBool("isFreshUser", true) && !IsWelcomeBonusAwarded())
        setIsMainLobbyAnimationComplete(false);
    if (SocialLoginBonusAwarded())
        HandleHudButtons("MainLobbyButton");
    else
        setExitMachineAfterRewardCollection(true);
    if (const Ref<PlatformDataVO> platform = whitelabel::PlatformData()) {
        whitelabel::WLUserData& record = whitelabel::PlayerRecord();
        if (!platform->enableTimedFUE) record.completedFUEBonus = true;
        if (!platform->enableMachineFUE) record.completedMachineFUE = true;
    }
    TWGame::GetInstance()->HandleEvent("POPUPS_FOR_FB_CONNECT_WITHOUT_RELOAD");
    velisto::Post("RefreshTabUI");
    TWGame::GetGiftingSystem()->RefreshGiftData();
}

void SCCGameDelegate::SSOSyncingWithoutReloadSuccess() {
    RefreshHudAfterSignIn();
    TWGiftingSystem& gifts = *TWGame::GetGiftingSystem();
    if (TWFacebookAdapter::GetInstance()->IsLoggedIn()) {
        whitelabel::WLUtility::GetInstance()->setTextureArrayForRetain(TexturesAfterSignIn());
        gifts.UpdateAppRequests(true);
        TWFacebookAdapter::GetInstance()->PopulateFriendsDetails(false);
    }
    gifts.RefreshGiftData();
    gifts.FBRefreshUI(nullptr);
    if (getIsGoldParlorActive() && velisto::UserDefaults().getString("LOGIN_TYPE") == "facebook") {
        if (SocialLoginBonusAwarded() && !getIsSignInFromFreeCoins())
            ReturnToLoungeIfOpen();
        else
            setIsSignInFromFreeCoins(false);
    }
    velisto::Post("REFRESH_BOTTOM_HUD");
}

void SCCGameDelegate::SSOSyncingWithReloadSuccess() { RefreshHudAfterSignIn(); }

} // namespace sunnyCove
