/*
 * Runs one shared lobby HUD on top of the casino HUD, adding an unread count and coin flights. A
 * static pointer holds the HUD from its first request until it is torn down. Each Update polls the
 * inbox on a countdown and moves the coin emitter, which PostDraw then draws after the base HUD.
 * The emitter and the layout objects are set up during construction, and the frame methods rely on
 * that.
 */
#include "lobby/hud/Hud.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/sprites/VLSBasicObject.h"
#include "features/social/SocialNetworkAccess.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/hud/HudWidget.h"
#include "ui/effects/CoinCollectionEmitter.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWIncrementerLabel.h"
#include "ui/widgets/TWMeterObject.h"

#include <utility>

namespace sunnyCove {
namespace {

constexpr float kCoinScale = 0.6F;
constexpr int kCoinCount = 60;
constexpr const char* kCoinSheet = "CoinFallAnimation_00";
constexpr const char* kCoinSound = "coinFly.mp3";
constexpr std::int64_t kCurrencyFormatThreshold = 999999999999;

bool LoggedIn() { return tarnwick::SocialNetwork().IsLoggedIn(); }

// The emitter is drawn at kCoinScale, so its points are divided by that scale first: an x of 300
// becomes 500, and 500 times 0.6 lands on 300 again.
EnginePoint Unscaled(EnginePoint point) { return {point.x / kCoinScale, point.y / kCoinScale}; }

} // namespace

Hud* Hud::_hudInstance = nullptr;

// layoutName and maskProfilePicture count only when the HUD is made; with one already there they
// are ignored.
Hud* Hud::GetInstance(tarnwick::TWGameDelegate* gameDelegate, const std::string& layoutName, bool maskProfilePicture) {
    if (_hudInstance) {
        // The HUD is kept across a reload; the delegate that asks for it may be a new one.
        _hudInstance->setGameDelegate(gameDelegate);
        _hudInstance->ReinitHudElements();
        return _hudInstance;
    }
    _hudInstance = new Hud(gameDelegate, layoutName, maskProfilePicture);
    return _hudInstance;
}

Hud* Hud::Install(tarnwick::TWGameDelegate* gameDelegate) {
    Hud* hud = GetInstance(gameDelegate, kLayout, true);
    hud->setCurrencyFormatThreshold(kCurrencyFormatThreshold);
    _coinCollectSound = kCoinSound;
    tarnwick::TWCasinoManager::GetInstance()->setHUD(hud);
    return hud;
}

// The static pointer is cleared first, so GetInstance() gives null while the HUD is taken down.
// The casino manager is emptied only if it still holds this HUD, so another one installed there
// stays. With no HUD made, just the bubbles are hidden.
void Hud::DestroyInstance() {
    // Takes over the reference that the HUD was made with.
    const Ref<Hud> hud = Ref<Hud>::Adopt(std::exchange(_hudInstance, nullptr));
    tarnwick::TWCasinoManager& casino = *tarnwick::TWCasinoManager::GetInstance();
    if (hud && casino.getHUD() == hud.Get()) casino.setHUD(nullptr);
    // The bubbles are kept apart from any one HUD's widgets, one of each kind for the app: a bubble left up would
    // stand in the way of the next HUD's, which shows none while one of its kind is up.
    tarnwick::HudWidget::HideMessageBubbles();
}

Hud::Hud(tarnwick::TWGameDelegate* gameDelegate, const std::string& layoutName, bool maskProfilePicture)
    : TWGenericHud(gameDelegate, layoutName, maskProfilePicture, tarnwick::TWMeterType::FromLeft) {
    // GetInstance stores the pointer after this constructor returns, so GetInstance() without
    // arguments gives null while the layout is arranged.
    _hudInstance = nullptr;
    ArrangeLayoutObjects();
}

Hud::~Hud() {
    if (_hudInstance == this) _hudInstance = nullptr;
}

void Hud::ArrangeLayoutObjects() {
    ToggleXPBlast(false, "1");
    coinPosObject = GetLayoutObjectByName("CoinPos");
    if (coinPosObject) coinTarget = Unscaled({coinPosObject->GetCenterX(), coinPosObject->GetCenterY()});
    inboxBadge = GetLayoutObjectByName("BadgeBg");
    if (inboxBadge) inboxBadge->SetVisible(false);
    inboxLabel = GetHudLabel("InboxCount");
    if (inboxLabel) inboxLabel->SetVisible(false);
    SetProfilePicture();
    // Update and PostDraw use the emitter without a null check, so it has to exist before the
    // first frame.
    coinEmitter = MakeRef<QuillonCasino::CoinCollectionEmitter>(kCoinCount, true, kCoinSheet);
}

void Hud::ToggleXPBlast(bool show, const std::string& text) {
    for (const char* name : {"XPBlastBadge", "XPBlastMeter", "XPBlast"}) SetViewVisiblity(name, show);
    UpdateHudLabel("XPBlast", text);
    for (const char* name : {"XPBlastBadge", "XPBlast", "XPBlastValue", "XPBlastMeter"}) {
        if (velisto::VLSBasicObject* object = GetLayoutObjectByName(name)) object->SetVisible(show);
    }
}

// Works one way: it turns login into invite and does nothing for a player who is not logged in.
// RefreshHUD sets both native views in either case.
void Hud::ReinitHudElements() {
    if (!LoggedIn()) return;
    if (auto* login = GetLayoutObjectByName<tarnwick::TWButton>("FacebookLogin")) {
        login->SetVisible(false);
        login->DisableButton();
    }
    if (auto* invite = GetLayoutObjectByName<tarnwick::TWButton>("FacebookInvite")) {
        invite->SetVisible(true);
        invite->EnableButton();
    }
    SetProfilePicture();
}

void Hud::Update(std::int64_t milliseconds) {
    TWGenericHud::Update(milliseconds);
    // The countdown starts at 0, so the first Update checks at once. After a check, 300 updates
    // run it down and the next one checks: one check in 301 updates.
    if (inboxCountdown > 0) {
        --inboxCountdown;
    } else {
        inboxCountdown = inboxCheckInterval;
        CheckForInboxMsgs();
    }
    // Completion waits for an Update that finds the emitter stopped, so a flight that ends in
    // either step of this frame is completed in the next.
    if (coinEmitter->GetStatus()) {
        coinEmitter->Update();
    } else if (collectingCoins) {
        CoinsCollectionCompleted();
    }
    // A flight moves two steps a frame.
    if (coinEmitter->GetStatus()) coinEmitter->Update();
}

void Hud::CheckForInboxMsgs() {
    inboxCount = tarnwick::TWPlatformSDKManager::GetInstance()->GetInboxUnreadMessageCount();
    // The starting value of -1 stands for nothing shown yet, so that even a count of 0 is drawn
    // once.
    if (inboxCount == shownInboxCount) return;
    const bool any = inboxCount != 0;
    if (inboxBadge) inboxBadge->SetVisible(any);
    SetViewVisiblity("InboxBadge", any);
    if (inboxLabel) inboxLabel->SetVisible(any);
    SetViewVisiblity("InboxCount", any);
    UpdateHudLabel("InboxCount", any ? std::to_string(inboxCount) : std::string("0"));
    shownInboxCount = inboxCount;
}

void Hud::PostDraw() {
    TWGenericHud::PostDraw();
    coinEmitter->Draw();
}

void Hud::RefreshHUD(bool rolling) {
    // Ends the wait begun by RefreshHUDWithServerUpdate; later notices are not acted on until the
    // server is asked again.
    velisto::StopObserving(tarnwick::TWUserDataManager::RefreshUserDataSucess, this);
    TWGenericHud::RefreshHUD(rolling);
    SetViewVisiblity("FacebookLogin", !LoggedIn());
    SetViewVisiblity("FacebookInvite", LoggedIn());
    SetViewVisiblity("LevelUpToast", false);
    shownInboxCount = -1;
    CheckForInboxMsgs();
}

void Hud::RefreshHUDWithServerUpdate() {
    if (tarnwick::TWUserDataManager* service = tarnwick::TWGame::GetUserDataManager()) {
        service->UserDataRefreshServer("", nullptr);
        velisto::Observe(tarnwick::TWUserDataManager::RefreshUserDataSucess, this, &Hud::RefreshAfterServerUpdate);
    }
}

void Hud::RefreshAfterServerUpdate() { RefreshHUD(false); }

void Hud::CollectCoinsFrom(EnginePoint point) {
    if (velisto::EngineUtils::GetInstance()->getGameInPortraitMode()) return;
    coinEmitter->StopEmitter();
    const EnginePoint start = Unscaled(point);
    coinEmitter->SetPoints(start, coinTarget);
    coinEmitter->setScale(kCoinScale);
    coinEmitter->StartEmitter(start.x, start.y);
    PlaySoundCoinFly();
}

void Hud::StartAnimation(EnginePoint from) {
    coinEmitter->SetPoints(from, coinTarget);
    coinEmitter->StartEmitter(from.x, from.y);
}

void Hud::Purge() {
    isExitingMachine = false;
    // Makes the next Update poll at once, and the -1 below makes it set the badge again.
    inboxCountdown = 0;
    inboxCount = 0;
    shownInboxCount = -1;
    if (inboxBadge) inboxBadge->SetVisible(false);
    if (inboxLabel) inboxLabel->SetVisible(false);
}

EnginePoint Hud::GetCoinPos() const {
    return coinPosObject ? EnginePoint{coinPosObject->GetCenterX(), coinPosObject->GetCenterY()} : EnginePoint{0, 0};
}

} // namespace sunnyCove
