/*
 * Runs the VIP room, from its icon container to its music, HUD and looping animation. OnViewLoad
 * swaps the VIP HUD in and notes it in hudInstalled, and OnViewUnload relies on that flag to know
 * whether there is a swap to undo. The animation keeps itself going through its end callback,
 * which also opens the welcome popup the first time.
 */
#include "lobby/screens/VIPSublobby.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "display/screens/VLSGameScreen.h"
#include "features/vip/VIPCasinoHUD.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/icons/TWIconContainerData.h"
#include "lobby/screens/LobbyScreen.h"
#include "services/ads/TWPlatformEventManager.h"
#include "store/screens/TWCartButtonController.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/TWButton.h"

namespace sunnyCove {

using tarnwick::TWGame;

namespace {

constexpr const char* kLoopAnimation = "loopAnim";
constexpr const char* kWelcomeShownKey = "VIPWelcomePopupShown";
constexpr float kDecorationSpeed = 0.25f;

/// Hands the cart button the screen to report, and shows the balances.
void PrepareHud(tarnwick::TWGenericHud* hud, const std::string& screenName) {
    // Null is accepted, so callers can pass the result of a HUD lookup untested.
    if (!hud) return;
    if (tarnwick::TWCartButtonController* cart = hud->getCartButtonController()) cart->setInitiatingScreen(screenName);
    hud->RefreshHUD(false);
}

} // namespace

VIPSublobbyModel::VIPSublobbyModel() : GenericSubLobbyModel("VipLobbyScreen", 2, "VIP_BGmusic.mp3") {
    auto& vip = AddContainer(kMachineWidget, "VIP", "VIPIconsWidget_layout_widget", "vipLobby");
    vip.iconLayout = "VIPMachineIcon_layout_widget";
    vip.vipOverlayLayout = "VIPIconOverlay_layout_widget";
}

VIPSublobbyView::VIPSublobbyView() : GenericSubLobbyView("VIPSublobbyController") {
    // The sequencer is created and its animations are preloaded here, because OnViewLoad starts
    // playing from it.
    animationSequencer = MakeRef<tarnwick::TWAnimationSequenceV2>(this);
    animationSequencer->PreLoadAnimations("VIPLobbyAnimV2.json");
}

VIPSublobbyView::~VIPSublobbyView() = default;

void VIPSublobbyView::OnViewLoad() {
    const auto* model = GetModel<whitelabel::GenericSubLobbyModel>();
    // Music that is already playing is stopped only when the model names a track to replace it.
    if (model && !model->getSublobbyMusic().empty()) {
        velisto::VLSGameScreen::StopBackgroundMusic();
        velisto::VLSGameScreen::PlayBackgroundMusic(model->getSublobbyMusic(), true);
    }
    tarnwick::TWPlatformEventManager::GetInstance()->TriggerEvent("EnterScreen", "VIPLobby", false, false, false);
    if (VIPCasinoHUD* hud = VIPCasinoHUD::GetInstance()) {
        tarnwick::TWCasinoManager::GetInstance()->setHUD(hud);
        // Set only when there was a VIP HUD to install; otherwise the unload leaves the casino's
        // HUD alone.
        hudInstalled = true;
        const tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
        PrepareHud(hud, delegate ? delegate->getActiveScreenName() : "");
    }
    StartDecorations();
    // The callback is in place before playback starts, because the loop depends on it to go on
    // after the first pass.
    animationSequencer->SetAnimationEndCallback({this, &VIPSublobbyView::LoopAnimationComplete});
    animationSequencer->PlayAnimationAndInit(kLoopAnimation, 0);
    if (tarnwick::TWGenericHud* hud = whitelabel::GenericHud()) {
        if (auto* back = hud->GetLayoutObjectByName<tarnwick::TWButton>(tarnwick::TWGameDelegate::kBackButton))
            back->EnableButton();
    }
}

void VIPSublobbyView::StartDecorations() {
    // Each decoration is optional: one that the layout lacks is skipped, and the others still
    // start.
    if (auto* flipped = GetLayoutObjectByName<velisto::VLSBasicObject>("FloorGlowFlipped")) {
        flipped->SetFlipHorizontal(true);
        flipped->SetAnimated(true);
        flipped->SetAnimSpeed(kDecorationSpeed);
    }
    if (auto* glow = GetLayoutObjectByName<velisto::VLSBasicObject>("FloorGlow")) {
        glow->SetAnimated(true);
        glow->SetAnimSpeed(kDecorationSpeed);
    }
    if (auto* centre = GetLayoutObjectByName<velisto::VLSBasicObject>("CenterAnim")) {
        centre->SetScaleFromCenter(2.3f);
        centre->SetAnimated(true);
        centre->SetAnimSpeed(kDecorationSpeed);
    }
}

void VIPSublobbyView::LoopAnimationComplete() {
    // The restart comes before the popup check, so the early return below cannot end the loop. It
    // skips the initialisation, which OnViewLoad asked for when it first played the animation.
    animationSequencer->PlayAnimationWithoutInit(kLoopAnimation, 0);
    velisto::VLSUserDefaults* defaults = velisto::VLSUserDefaults::standardUserDefaults();
    // The popup waits for the first full pass of the animation. The stored flag then keeps it from
    // opening at the end of later passes and on later visits.
    if (defaults->getBool(kWelcomeShownKey, false)) return;
    TWGame::GetInstance()->LoadPopup("VIPWelcomePopup", false, false, nullptr);
    // Recorded as soon as the popup is requested, not when it closes, so a pass that ends while it
    // is still open does not request another.
    defaults->setBool(true, kWelcomeShownKey);
    defaults->synchronize();
}

void VIPSublobbyView::OnViewUnload() {
    GenericSubLobbyView::OnViewUnload();
    // The base class has already done its own unloading; what follows only undoes the HUD swap.
    if (!hudInstalled) return;
    VIPCasinoHUD::PurgeVipHUDInstance();
    auto* delegate = TWGame::GetCustomeGameDelegate<SCCGameDelegate>();
    tarnwick::TWCasinoHUD* general = delegate ? delegate->getGeneralGameHUD() : nullptr;
    // Without a delegate or a general HUD, the manager is not given a replacement.
    if (general) tarnwick::TWCasinoManager::GetInstance()->setHUD(general);
    // Entry passed the active screen's name to the cart button; leaving passes an empty one and
    // refreshes the balances.
    PrepareHud(whitelabel::GenericHud(), "");
}

velisto::VLSDrawable* VIPSublobbyView::CreateEntry(const velisto::LayoutEntry& entry) {
    // The types named here are built directly and do not reach the base class, which handles the
    // remaining entries.
    if (entry.type == "GlowLight" || entry.type == "Pillar" || entry.type == "Animation") return AddSprite(entry);
    if (entry.type == "Label") return AddObject<velisto::TWBMFontLabel>(entry);
    return GenericSubLobbyView::CreateEntry(entry);
}

} // namespace sunnyCove
