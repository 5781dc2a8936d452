/*
 * Builds the content of one sub-lobby from its layout and runs what follows the player's entry.
 * CreateEntry turns layout entries into buttons, widgets and icon containers; the controllers
 * behind the widgets are kept as weak references, so that OnViewUnload can remove them. OnViewLoad
 * learns from the HUD whether the player comes from a machine, and that answer picks the reported
 * event, the moment of the lounge reveal and whether return popups are scheduled. On a return a
 * rank-up animation goes first and HandleSurfacings follows, directly or through a notification,
 * with popupShown carrying the outcome between them.
 */
#include "lobby/screens/GenericSubLobbyView.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/WLUserData.h"
#include "display/screens/VLSGameScreen.h"
#include "display/tween/Tweener.h"
#include "features/leaderboards/LBAnimations.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GoldParlorManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/icons/TWGenericIconsController.h"
#include "lobby/screens/GenericSubLobbyModel.h"
#include "lobby/screens/LobbyScreen.h"
#include "net/assets/CustomAssetsManager.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/ads/TWPlatformEventManager.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace whitelabel {

using tarnwick::TWGame;

namespace {

constexpr const char* kRankUpCompleted = "LEADERBOARD_RANK_UP_COMPLETED";
constexpr const char* kSlotsRoom = "SlotSublobbyView";
constexpr const char* kKenoBingoRoom = "KenoBingoSublobbyView";
constexpr const char* kLobbyAssets = "commonLobbyAsset";
constexpr const char* kCustomMusic = "CustomSubLobby_BGM.mp3";
/// The return popups wait this long after a machine, in updates.
constexpr int kReturnPopupDelay = 20;

/// The screen name that each room reports as it is entered; roulette reports none.
const std::map<std::string, std::string> kEntryScreens = {
    {"SlotSublobbyView", "SlotsLobby"},
    {"BingoSubLobbyView", "BingoLobby"},
    {"PokerSublobbyView", "PokerLobby"},
    {"BlackjackSublobbyView", "BlackjackLobby"},
    {"KenoSublobbyView", "KenoLobby"},
    {"KenoBingoSublobbyView", "KenoBingoLobby"},
    {"TableGamesSublobbyView", "TableGamesLobby"},
    {"ScratchersSublobbyView", "ScratchersLobby"},
};

} // namespace

void GenericSubLobbyView::OnViewLoad() {
    // HandleSurfacings also runs when this notification arrives, which lets the reveals follow a
    // rank-up that made HandlePopupsOnReturn stop early. OnViewUnload must stop observing under
    // the same name.
    velisto::Observe(kRankUpCompleted, this, &GenericSubLobbyView::HandleSurfacings);

    tarnwick::TWGenericHud* hud = GenericHud();
    // The HUD's flag is read once and cleared at once, so that the next room entered is not taken
    // for a return as well. Without a HUD the visit counts as a fresh entry.
    const bool fromMachine = hud && hud->getIsExitingMachine();
    if (fromMachine) hud->setIsExitingMachine(false);
    ReportEntry(fromMachine);
    // A fresh entry tries the lounge reveal right away. After a machine it is left to
    // HandleSurfacings, which comes later and lets a rank-up go first.
    if (IsSlotsRoom() && !fromMachine && !WLUtility::GetInstance()->getMoveSurfacingToNextSession())
        ShowLoungeSurfacing();

    // This may replace the model's track, so it has to run before StartMusic reads it.
    LoadCustomSubLobbyMusic();
    StartMusic();
    if (fromMachine) ReturnFromMachine();
    tarnwick::TWCasinoManager::GetInstance()->EnableAllHUDButtons();
}

void GenericSubLobbyView::OnViewUnload() {
    velisto::StopObserving(kRankUpCompleted, this);
    // The references are weak because the widgets manager may have ended a controller earlier than
    // this view.
    for (const Weak<velisto::TWWidgetController>& controller : ownedControllers)
        velisto::TWWidgetsManager::GetInstance()->RemoveController(controller.Get());
    ownedControllers.clear();
}

void GenericSubLobbyView::LobbyScreenRevealed() {
    // Registered under the main description's controller name, and gone when that controller has gone.
    const auto* model = GetModel<GenericSubLobbyModel>();
    const tarnwick::TWIconContainerData* main =
        model ? model->GetWidgetData(GenericSubLobbyModel::kMachineWidget) : nullptr;
    // mainContainer stays empty in a room whose layout has no entry named kMachineWidget; the call
    // then does nothing.
    if (main && mainContainer && velisto::TWWidgetsManager::GetController(main->controllerName))
        mainContainer->setLobbyScreenRevealed(true);
}

void GenericSubLobbyView::OnViewUpdate() { goldparlor::GoldParlorManager::sharedManager()->UpdateJackpotData(); }

// The entry's type decides, and for "Widget" the name as well: "LobbyMachineWidget" becomes an
// icon container, while a "Widget" without "MachineWidget" in its name yields null like an unknown
// type.
velisto::VLSDrawable* GenericSubLobbyView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Button") {
        auto* button = AddButton(entry, {this, &GenericSubLobbyView::OnButtonHit});
        button->ReturnSelf();
        return button;
    }
    if (entry.type == "CustomWidget") return AddCustomWidget(entry);
    if (entry.type == "Widget" && entry.NameContains("MachineWidget")) return AddIconContainer(entry);
    if (entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

// Asks the casino's delegate for a widget by the entry's name, places it by its centre and hands
// it to this view. Null when there is no delegate or it makes nothing.
velisto::TWWidgetView* GenericSubLobbyView::AddCustomWidget(const velisto::LayoutEntry& entry) {
    WLGameDelegate* delegate = CasinoDelegate();
    // Layouts can be downloaded, so the name may be one that no factory knows.
    velisto::Owned<velisto::TWWidgetView> widget = delegate ? delegate->CreateWidgetView(entry.name) : nullptr;
    if (!widget) return nullptr;
    widget->InitWithLayoutData(entry);
    widget->SetCenterX(entry.x);
    widget->SetCenterY(entry.y);
    widget->LazyLoad();
    widget->setName(entry.name);
    // The move gives up the local pointer, so the steps after it go through `added`.
    velisto::TWWidgetView* added = AddTouchableWidget(std::move(widget));
    // The factories register the controllers that they make; this view only ends them.
    if (velisto::TWWidgetController* controller = added->GetController()) ownedControllers.emplace_back(controller);
    return added;
}

// Pairs a layout entry with the model's description of the same name. Null when the view has no
// model, the model has no such description, or no container view was made.
velisto::TWWidgetView* GenericSubLobbyView::AddIconContainer(const velisto::LayoutEntry& entry) {
    const auto* model = GetModel<GenericSubLobbyModel>();
    const tarnwick::TWIconContainerData* description = model ? model->GetWidgetData(entry.name) : nullptr;
    if (!description) return nullptr;
    auto [containerModel, containerView] = tarnwick::TWGenericIconsController::CreateIconContainers(description);
    if (!containerView) return nullptr;
    containerView->InitWithLayoutData(entry);
    containerView->RunRowOnToTheRight();
    // A room of this kind has no tab column: its rows open to the left as well.
    containerView->RunRowOnToTheLeft();
    containerView->initWithModel(std::move(containerModel));
    if (GetWidgetId() == kKenoBingoRoom) containerView->PanMaxToMin("EaseInOutSine", 80, 0);
    // The registration and mainContainer need the raw pointer, so both come before the final
    // std::move empties containerView. The name used here is the one that LobbyScreenRevealed
    // looks up.
    auto* controller = velisto::TWWidgetsManager::Register<tarnwick::TWGenericIconsController>(
        containerView.get(), description->controllerName, false);
    ownedControllers.emplace_back(controller);
    // Other entries with "MachineWidget" in their name get a container too, but
    // LobbyScreenRevealed reaches just this one.
    if (entry.name == GenericSubLobbyModel::kMachineWidget) mainContainer = containerView.get();
    return AddTouchableWidget(std::move(containerView));
}

void GenericSubLobbyView::OnButtonHit(tarnwick::TWButton* button) {
    if (WLGameDelegate* delegate = CasinoDelegate(); delegate && button)
        delegate->HandleSubLobbyButton(button->getName());
}

bool GenericSubLobbyView::IsSlotsRoom() const { return GetWidgetId() == kSlotsRoom; }

void GenericSubLobbyView::ReportEntry(bool fromMachine) const {
    // The match is on the exact widget id. Back from a machine, KenoSublobbyView sends
    // "ReturnToScreen" with "KenoLobby"; TriviaSubLobbyView and BonusSublobbyView have no row and
    // send nothing, like roulette.
    const auto screen = kEntryScreens.find(GetWidgetId());
    if (screen == kEntryScreens.end()) return;
    const char* event = fromMachine ? "ReturnToScreen" : "EnterScreen";
    tarnwick::TWPlatformEventManager::GetInstance()->TriggerEvent(event, screen->second, false, false, IsSlotsRoom());
}

// Swaps the model's track for the custom one if the asset is enabled and its file is on disk.
// Otherwise the track given by the model's constructor stays.
void GenericSubLobbyView::LoadCustomSubLobbyMusic() {
    if (!CustomAssetsManager::GetInstance()->IsAssetEnabled(kLobbyAssets)) return;
    const std::string music = CustomAssetsManager::GetAssetFullPath(kCustomMusic, kLobbyAssets);
    auto* model = GetModel<GenericSubLobbyModel>();
    if (model && velisto::VLSFileSaverAdapter::FileExistAtPath(music)) model->setSublobbyMusic(music);
}

void GenericSubLobbyView::StartMusic() {
    const auto* model = GetModel<GenericSubLobbyModel>();
    // A room entered while music plays keeps that music.
    if (!model || model->getSublobbyMusic().empty() || velisto::VLSGameScreen::IsBackgroundMusicPlaying()) return;
    velisto::VLSGameScreen::PlayBackgroundMusic(model->getSublobbyMusic(), true);
}

void GenericSubLobbyView::ReturnFromMachine() {
    if (WLGameDelegate* delegate = CasinoDelegate()) {
        delegate->setHasEnteredMachine(true);
        delegate->setActiveMachine(nullptr);
    }
    // The delay holds back the popups alone; the rest of this method runs at once.
    velisto::Tweener::AddDelay(kReturnPopupDelay, {this, &GenericSubLobbyView::HandlePopupsOnReturn});
    auto* casino = tarnwick::TWCasinoManager::GetInstance();
    // The flag is cleared when the balance covers the last bet: with a last bet of 100, a balance
    // of 100 clears it and 99 leaves it as it was.
    if (casino->GetPrimaryCurrency() >= WLUtility::GetInstance()->getLastBet())
        tarnwick::TWPlatformSDKManager::GetInstance()->SetUserAttributeLowOnCoins(false);
    // From here on MachineJustLeft and IsLeavingMachine in the lobby factory find no machine, so a
    // tabbed widget built later opens as on a fresh entry.
    TWGame::GetInstance()->setCurrentMachineType(tarnwick::TWMachineCategory::None);
}

void GenericSubLobbyView::HandlePopupsOnReturn() {
    tarnwick::TWLeaderboardManager* leaderboard = TWGame::GetLeaderboardManager();
    tarnwick::LBAnimations* animations = tarnwick::LBAnimations::GetInstance();
    if (leaderboard && leaderboard->getShowRankUpAnimation() && !animations->getRankUpShownInSession()) {
        tarnwick::TWPopupManager::GetInstance()->AddPopup(animations->PlayAnimation(tarnwick::LBAnimType::RankUp),
                                                          false);
        // Both flags change together: the request is used up, and the session mark stops a later
        // request from playing the animation again.
        leaderboard->setShowRankUpAnimation(false);
        animations->setRankUpShownInSession(true);
        popupShown = true;
        return;
    }
    HandleSurfacings();
}

// Tries the VIP reveal, then in the slots room the lounge reveal; one call can start both. The
// general return popups follow if nothing has been shown on this visit. After a rank-up popupShown
// is already true, so the reveals are still tried but the return popups are skipped.
void GenericSubLobbyView::HandleSurfacings() {
    WLUtility* utility = WLUtility::GetInstance();
    const auto* record = whitelabel::PlayerRecordIfAny();
    if (record && !utility->getMoveSurfacingToNextSession() && utility->CheckVipSurfacingCanBeShown() &&
        WLUtility::IsSurfacingArmed(record->triggerVipSurfacing, WLUtility::kVipSurfacingArmedKey)) {
        utility->CreateCurtainRaiser("VipUnlock", 1);
        utility->SetBlobVariablesForVipSurfacing();
        popupShown = true;
    }
    // ShowLoungeSurfacing does not look at the next-session flag itself, so its callers test it
    // first.
    if (IsSlotsRoom() && !utility->getMoveSurfacingToNextSession() && ShowLoungeSurfacing()) popupShown = true;
    if (popupShown) return;

    TWGame::GetInstance()->HandleEvent("EXIT_TO_LOBBY_POPUPS");
    const auto trigger = MakeRef<velisto::TWPlacementObject>("ReturnLobby");
    velisto::TWPlacementManager::GetInstance()->NotifyEventTriggerToPlacementManager(trigger);
}

// Needs a player record, the utility's permission and an armed trigger; if one of them is missing
// it returns false and starts nothing.
bool GenericSubLobbyView::ShowLoungeSurfacing() {
    WLUtility* utility = WLUtility::GetInstance();
    const auto* record = whitelabel::PlayerRecordIfAny();
    if (!record || !utility->CheckGpSurfacingCanBeShown() ||
        !WLUtility::IsSurfacingArmed(record->triggerGpSurfacing, WLUtility::kLoungeSurfacingArmedKey))
        return false;
    utility->CreateCurtainRaiser("GPSurfacing", 1);
    utility->SetBlobVariablesForGpSurfacing();
    return true;
}

} // namespace whitelabel
