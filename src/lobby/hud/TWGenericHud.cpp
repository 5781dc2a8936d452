/*
 * Keeps the engine-drawn HUD and its native counterpart showing the same figures. Loading the
 * layout fills name-keyed maps of labels and meters; the setters look a label up there, format the
 * value, and pass text and size class on to nativeHud when there is one. Meter fractions are
 * merely stored by the setters and drawn by Update, which also advances rolling counters.
 * RefreshHUD reads the player record again and pushes its values through the same setters. A
 * negative coin balance is not shown but leads to one refresh from the server, guarded by
 * refreshRequested.
 */
#include "lobby/hud/TWGenericHud.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/sprites/VLSBasicObject.h"
#include "features/leaderboards/DueloraWidget.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/TWLevelManager.h"
#include "features/social/SocialNetworkAccess.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/hud/HudWidget.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/assets/CustomFontVO.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "net/assets/TWProfilePicLoader.h"
#include "store/screens/ITWCartButtonView.h"
#include "store/screens/TWCartButtonController.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWIncrementerLabel.h"
#include "ui/widgets/TWMeterObject.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {
namespace {

constexpr const char* kNativeHudLoaded = "NATIVE_HUD_LOADED";
constexpr const char* kVipTierUpdated = "TW_VIP_TIER_UPDATED";
constexpr const char* kCoins = "PrimaryCurrency";
constexpr const char* kXPMeter = "XPMeter";
constexpr const char* kXPBlastMeter = "XPBlastMeter";
constexpr const char* kProfile = "Profile";
// A format threshold above this gives three levels of number shortening, otherwise four; LevelsFor
// makes the choice.
constexpr std::int64_t kThreeLevelThreshold = 999999999;
constexpr int kPictureSide = 150;
/// The height that the HUD's fold of its shared place leaves, as a part of the full one.

using velisto::Contains;

bool LoggedIn() { return SocialNetwork().IsLoggedIn(); }

} // namespace

std::string TWGenericHud::_coinCollectSound;

TWGenericHud::TWGenericHud(TWGameDelegate* gameDelegate, const std::string& layoutName, bool maskProfilePicture,
                           TWMeterType meterType)
    : TWCasinoHUD(0, 0, 0, 0), gameDelegate(gameDelegate), maskProfilePicture(maskProfilePicture), meterType(meterType),
      fontManager(std::make_unique<velisto::PlatformFontAssetManager>()) {
    // Fonts come before the layout, because the labels it creates are configured from fontManager,
    // and the animations come after it, when the layout's objects exist. An empty layout name
    // leaves the HUD without objects of its own.
    fontManager->LoadFontConfigFile(kFontConfig);
    if (!layoutName.empty()) LoadLayout(layoutName, 1);
    hudAnimations = MakeRef<TWAnimationSequenceV2>(this);
    hudAnimations->PreLoadAnimations(kAnimationConfig);
    hudAnimations->InitObjectStates();
    velisto::Observe(kNativeHudLoaded, this, &TWGenericHud::NativeHUDLoaded);
    velisto::Observe(kVipTierUpdated, this, &TWGenericHud::SetVipTier);
}

TWGenericHud::~TWGenericHud() {
    velisto::StopObserving(kNativeHudLoaded, this);
    velisto::StopObserving(kVipTierUpdated, this);
    // This observer is registered while a server refresh is under way; removing it here keeps a
    // late answer from reaching a destroyed HUD.
    velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
}

// Builds the object for one layout entry by its type and files labels and meters under the entry's
// name, where the setters find them. A CurrencyPos entry draws nothing but records a position, and
// it returns null like an unknown type.
velisto::VLSDrawable* TWGenericHud::CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                                       bool isAnimation) {
    const std::string& name = entry.name;
    if (entry.type == "Button") {
        auto* button = AddObjectFromLayout<TWButton>(frameName, entry, isAnimation);
        button->SetCallback(Callback(this, &TWGenericHud::ButtonCallBack));
        button->ReturnSelf();
        AddToInteractiveList(button);
        const bool loggedIn = LoggedIn();
        // Of the two Facebook buttons one fits the login state: Login is hidden and disabled for a
        // player who is logged in, Invite for one who is not.
        if (Contains(name, "Facebook") &&
            ((Contains(name, "Login") && loggedIn) || (Contains(name, "Invite") && !loggedIn))) {
            button->SetVisible(false);
            button->DisableButton();
        }
        return button;
    }
    if (entry.type == "Label") {
        auto* label = AddObjectFromLayout<TWNumberIncrementerLabel>(frameName, entry, isAnimation);
        fontManager->ConfigureLabelWithCustomization(label, "0", name);
        label->GetIncrementer()->InitValues(0, 0, kRollupSteps);
        label->setName(name);
        hudLabels[name] = label;
        return label;
    }
    if (entry.type == "Bar") {
        auto* meter = AddObjectFromLayout<TWMeterObject>(frameName, entry, isAnimation);
        meter->setMeterType(meterType);
        meter->SetMeterTo(0);
        hudMeters[name] = meter;
        meterProgress[name] = 0;
        return meter;
    }
    if (entry.type == "Profile") return AddObjectFromLayout<TWProfilePicLoader>(frameName, entry, isAnimation);
    if (entry.type == "CustomWidget") return AddCustomWidget(entry);
    if (entry.type == "Animation") return AddAnimationObject(frameName, entry, isAnimation);
    if (entry.type == "CurrencyPos") {
        for (const char* currency : {"primary", "secondary", "tertiary"}) {
            if (!Contains(name, currency)) continue;
            currencyPositions[currency] = {entry.x, entry.y};
            break;
        }
    }
    return nullptr;
}

void TWGenericHud::setGameDelegate(TWGameDelegate* delegate) { gameDelegate = delegate; }

// Makes the cart or tournament widget through the game delegate; the tournament one also needs
// tournaments to exist and Duelora to be enabled. The HUD's display list takes ownership, and
// cartWidget and dueloraWidget just point into it. The cart starts visible and the tournament
// hidden, in line with the shared slot.
velisto::VLSDrawable* TWGenericHud::AddCustomWidget(const velisto::layoutData& entry) {
    const bool cart = Contains(entry.name, "CartButtonWidget");
    const bool tournament = !cart && Contains(entry.name, "DueloraWidget") && whitelabel::TournamentsIfAny() &&
                            whitelabel::TournamentsIfAny()->getIsDueloraEnabled();
    if (!cart && !tournament) return nullptr;
    TWGameDelegate* game = gameDelegate.Get();
    velisto::Owned<velisto::TWWidgetView> made = game ? game->CreateWidgetView(entry.name) : nullptr;
    if (!made) return nullptr;
    made->InitWithLayoutData(entry);
    velisto::TWWidgetView* widget = addDisplayChild(std::move(made));
    AddToInteractiveList(widget);
    if (cart) {
        cartWidget = widget;
        cartButtonController = widget->GetController<TWCartButtonController>();
    } else {
        dueloraWidget = widget;
        widget->SetVisibility(false);
        // Folded away, as the cart button's fold leaves it, so that unfolding it brings it to its full height.
        widget->SetYScaleFromCenter(kFoldedSlotScale);
    }
    return widget;
}

velisto::VLSDrawable* TWGenericHud::AddAnimationObject(const std::string& frameName, const velisto::layoutData& entry,
                                                       bool isAnimation) {
    auto* image = AddObjectFromLayout<velisto::VLSBasicObject>(frameName, entry, isAnimation);
    if (Contains(entry.name, "FlipAnim")) {
        image->SetVisible(false);
    } else if (Contains(entry.name, "VipTier")) {
        // Badges are kept in the order of their layout entries, and SetVipTier uses the tier as
        // the index. Reordering the entries would show the wrong badge.
        vipTierObjects.push_back(image);
        image->SetVisible(false);
        image->SetAnimated(false);
    }
    return image;
}

// Shows the given coins, then posts the casino manager's balance to whichever game is running. An
// active Gold Parlor takes precedence over an active machine, and with neither of them nothing is
// posted.
void TWGenericHud::SetPrimaryCurrencyInHUD(std::int64_t coins) {
    if (disableUpdate) return;
    SetPrimaryCurrencyInHUD(kCoins, coins, true);
    const std::int64_t balance = TWCasinoManager::GetInstance()->GetPrimaryCurrency();
    TWGameDelegate* game = gameDelegate.Get();
    if (!game) return;
    if (game->getIsGoldParlorActive()) {
        goldparlor::GoldParlorManager::sharedManager()->PostCoinUpdateToTWMachines(balance,
                                                                                   whitelabel::PlayerKeyIfAny());
    } else if (TWMachineVO* machine = game->getActiveMachine()) {
        dorodavir::SpinGameManager::GetInstance()->PostCoinUpdateToTWMachines(balance, machine->name,
                                                                              whitelabel::PlayerKeyIfAny());
    }
}

void TWGenericHud::SetPrimaryCurrencyInHUD(const std::string& label, std::int64_t coins, bool rolling) {
    if (disableUpdate) return;
    // A negative balance never reaches the label; the old figure stays while the server is asked
    // for a new one.
    if (coins < 0) return AskForRefresh();
    UpdateHudLabel(label, coins, rolling);
    TWCasinoHUD::SetPrimaryCurrencyInHUD(coins);
}

void TWGenericHud::AskForRefresh() {
    // Asked again while the answer to the last request is shown, the server itself holds the negative balance.
    if (refreshRequested) return;
    refreshRequested = true;
    if (TWGameDelegate* game = gameDelegate.Get()) game->ShowLoadSpinner(kRefreshSpinner);
    // Registered before the request goes out, so that even an immediate answer is heard.
    velisto::Observe(TWUserDataManager::RefreshUserDataSucess, this, &TWGenericHud::RefreshHUDAfterServerSave);
    if (TWUserDataManager* service = TWGame::GetUserDataManager()) service->UserDataRefreshServer("", nullptr);
}

void TWGenericHud::RefreshHUDAfterServerSave(EngineObject* succeeded) {
    velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
    if (TWGameDelegate* game = gameDelegate.Get()) game->HideLoadSpinner(kRefreshSpinner);
    // A failed refresh keeps the old value on show; asking again would repeat for as long as the server is away.
    if (tree::Bool(succeeded)) RefreshHUD(false);
    // Cleared after RefreshHUD, not before. If the refreshed record still holds -50, the setter
    // calls AskForRefresh again, finds the flag set and stops; cleared earlier, the flag would let
    // the request repeat without end.
    refreshRequested = false;
}

void TWGenericHud::SetSecondaryCurrencyInHUD(std::int64_t amount) {
    if (!disableUpdate) SetSecondaryCurrencyInHUD("SecondaryCurrency", amount, true);
}

// The disableUpdate check sits in the shorter overload. RefreshHUD calls this one directly, so its
// figure is written even while updates are disabled.
void TWGenericHud::SetSecondaryCurrencyInHUD(const std::string& label, std::int64_t amount, bool rolling) {
    UpdateHudLabel(label, amount, rolling);
    TWCasinoHUD::SetSecondaryCurrencyInHUD(amount);
}

void TWGenericHud::SetPowerupsCountInHUD(long count) {
    if (!disableUpdate) SetPowerupsCountInHUD("PowerupsCount", count, true);
}

// The label name passed in is ignored; the count goes to PowerupsCount.
void TWGenericHud::SetPowerupsCountInHUD(const std::string&, long count, bool rolling) {
    UpdateHudLabel("PowerupsCount", count, rolling);
    TWCasinoHUD::SetPowerupsCountInHUD(count);
}

void TWGenericHud::SetXPInHUD(std::int64_t xp) {
    if (disableUpdate) return;
    TWCasinoHUD::SetXPInHUD(xp);
    SetXPInHUD(kXPMeter, static_cast<std::int64_t>(TWLevelManager::GetInstance()->GetLevelBarProgress()), true);
}

void TWGenericHud::SetXPInHUD(const std::string& label, std::int64_t value, bool rolling) {
    UpdateHudLabel(label, value, rolling);
    TWCasinoHUD::SetXPInHUD(value);
    TWLevelManager& levels = *TWLevelManager::GetInstance();
    // The bar is not filled from value: its fraction is read afresh from the level manager, and
    // value serves the label and the base class.
    const float fraction = levels.GetLevelBarProgress();
    if (nativeHud)
        nativeHud->SetXPInHUD(fraction, rolling, static_cast<int>(levels.GetCurrentLevel()),
                              static_cast<int>(levels.GetUpdatedLevel()));
    SetMetreProgression(label, fraction);
}

// Stores the fraction for the next Update to draw. At an XP multiplier of 2 or more, 0.4 for
// XPMeter is filed under XPBlastMeter and the plain meter keeps its last fraction. A fraction
// above 1 is dropped, while exactly 1 is kept.
void TWGenericHud::SetMetreProgression(const std::string& name, float fraction) {
    const bool boosted = TWCasinoManager::GetInstance()->getXPMultiplierFactor() >= 2 && name == kXPMeter;
    if (fraction > 1) return;
    meterProgress[boosted ? kXPBlastMeter : name] = fraction;
}

int TWGenericHud::LevelsFor(const std::string& name) const {
    const std::int64_t threshold = name == kCoins ? currencyFormatThreshold : defaultFormatThreshold;
    // A threshold of 1,000,000,000 gives 3, and 999,999,999 gives 4.
    return threshold > kThreeLevelThreshold ? 3 : 4;
}

// The levels apply to figures other than coins. Coins have a format of their own, which also
// reports whether the amount is large; that becomes size class 1.
TWGenericHud::Shown TWGenericHud::Format(const std::string& name, std::int64_t value, int levels) const {
    if (name != kCoins) return {velisto::VLSUtils::FormatNumberWithSigns(value, levels), 0};
    bool large = false;
    const std::string text = velisto::VLSUtils::FormatCurrency(value, large);
    return {text, large ? 1 : 0};
}

void TWGenericHud::ScaleLabel(TWNumberIncrementerLabel& label, const std::string& name, int sizeClass) const {
    // Size class 1 looks up the name followed by :Big, such as PrimaryCurrency:Big. Without such
    // an entry the label keeps its present scale.
    if (const velisto::CustomFontVO* font =
            fontManager->GetCustomFontVOFromConfig(sizeClass == 1 ? name + ":Big" : name))
        label.SetScalingFactor(font->fontSize);
}

void TWGenericHud::TellNativeHud(const std::string& name, const Shown& shown) {
    if (nativeHud) nativeHud->UpdateHudLabel(name, shown.text, shown.sizeClass);
}

// Shows a number on the engine label and sends the same text to the native HUD. A name the layout
// has no label for ends the call early, so the native HUD is not told either. Rolling from 1000 to
// 1500 counts up over kRollupSteps, and rollupStarted has Update drive the count; rolling from
// 1500 to 1200 jumps straight to the new figure.
void TWGenericHud::UpdateHudLabel(const std::string& name, std::int64_t value, bool rolling) {
    const int levels = LevelsFor(name);
    const Shown shown = Format(name, value, levels);
    const auto found = hudLabels.find(name);
    if (found == hudLabels.end()) return;
    TWNumberIncrementerLabel& label = *found->second;
    TWIncrementer& counter = *label.GetIncrementer();
    if (!counter.TweeningStatus() && counter.GetStartValue() == value && !rolling) return;
    if (rolling) {
        label.setFormattingSignSize(levels);
        label.StartUpdate();
        if (value < counter.GetStartValue()) {
            // A lower figure is shown at once, as on the native label: the per-frame count writes the text only while
            // some count is under way, and would leave the higher figure on show.
            counter.UpdateTo(value, 1);
            label.SetText(shown.text);
        } else {
            counter.UpdateTo(value, kRollupSteps);
            rollupStarted = true;
        }
    } else {
        counter.InitValues(value, value, 1);
        label.SetText(shown.text);
    }
    ScaleLabel(label, name, shown.sizeClass);
    TellNativeHud(name, shown);
}

void TWGenericHud::UpdateHudLabel(const std::string& name, const std::string& text) {
    const auto found = hudLabels.find(name);
    if (found == hudLabels.end()) return;
    TWNumberIncrementerLabel& label = *found->second;
    // Marks the label as fixed text, so that StepRollup passes over it; otherwise a running count
    // of another label would replace this text with a number.
    label.setContainsHardText(true);
    label.SetText(text);
    Shown shown{text, 1};
    if (name == "hud_level" || name == "Level") {
        // Up to three characters, such as 999, keep the big size; 1,024 has five and takes the
        // normal one.
        if (text.size() > 3) shown.sizeClass = 0;
        ScaleLabel(label, name, shown.sizeClass);
    }
    TellNativeHud(name, shown);
}

// The name is tried on both sides, the engine's layout object and the native view, so one call
// covers a HUD that has either or both.
void TWGenericHud::SetViewVisiblity(const std::string& name, bool visible) {
    if (velisto::VLSBasicObject* object = GetLayoutObjectByName(name)) object->SetVisible(visible);
    if (nativeHud) nativeHud->SetViewVisibility(name, visible);
}

void TWGenericHud::ButtonCallBack(TWButton* button) {
    TWGameDelegate* game = gameDelegate.Get();
    if (button && game && getIsHudVisible()) game->HandleHudButtons(button->getName());
}

void TWGenericHud::SetVipTier() {
    const int tier = TWVIPManager::GetInstance()->GetCurrentVIPTier();
    for (std::size_t index = 0; index < vipTierObjects.size(); ++index) {
        // One badge at most matches the tier. A tier beyond the list, such as 7 with five badges,
        // hides them all.
        vipTierObjects[index]->SetVisible(static_cast<int>(index) == tier);
        vipTierObjects[index]->SetAnimated(static_cast<int>(index) == tier);
    }
    if (nativeHud) nativeHud->SetVipTier(tier);
}

void TWGenericHud::EnableAllButtons() {
    isHUDEnabled = true;
    TWCasinoHUD::EnableAllButtons();
    // Must follow the base call, which would otherwise switch the hidden side's touch on again.
    KeepSlotTouchOnItsShownSide();
    if (nativeHud) nativeHud->EnableAllHUDButtons();
}

void TWGenericHud::EnableAllButtonsExcept(EngineArray* buttons) {
    TWCasinoHUD::EnableAllButtonsExcept(buttons);
    KeepSlotTouchOnItsShownSide();
}

// The cart and tournament widgets share one place, and the hidden one must not take touches meant
// for the other. With slotShowsTournament set, the cart's touch is turned off. If one of them was
// never made, there is nothing to keep apart.
void TWGenericHud::KeepSlotTouchOnItsShownSide() {
    if (!cartWidget || !dueloraWidget) return;
    (slotShowsTournament ? cartWidget : dueloraWidget)->DisableTouch();
}

void TWGenericHud::DisableAllButtons() {
    isHUDEnabled = false;
    TWCasinoHUD::DisableAllButtons();
    if (nativeHud) nativeHud->DisableAllHUDButtons();
}

std::string TWGenericHud::ProfilePictureUrl() const {
    TWUserDataManager* service = TWGame::GetUserDataManager();
    const std::string userId = service ? service->GetUserId() : std::string();
    return velisto::VLSUtils::GetFacebookProfilePicURL(userId, "square", kPictureSide, kPictureSide, "");
}

// Logged out, the picture is hidden. Otherwise it is loaded with a cache file named after the user
// id, such as Assets/42-hd.jpeg, so that a change of account does not pick up the previous
// player's file.
void TWGenericHud::SetProfilePicture() {
    auto* picture = GetLayoutObjectByName<TWProfilePicLoader>(kProfile);
    if (!picture) return;
    if (!LoggedIn()) return picture->HideProfilePic();
    TWUserDataManager* service = TWGame::GetUserDataManager();
    const std::string userId = service ? service->GetUserId() : std::string();
    const std::string cache = velisto::VLSFileSaverAdapter::GetFilePathInDocuments("Assets/" + userId + "-hd.jpeg");
    picture->Init(ProfilePictureUrl(), cache, maskProfilePicture, profileMaskImage);
}

void TWGenericHud::ReSetProfilePicture() {
    if (auto* picture = GetLayoutObjectByName<TWProfilePicLoader>(kProfile)) picture->ResetProfilePic();
    SetProfilePicture();
}

void TWGenericHud::Draw() {
    // Hiding stops the drawing alone; Update goes on counting and feeding the meters.
    if (getIsHudVisible()) TWCasinoHUD::Draw();
}

// Brings freshly loaded native views up to date with the XP progress and the login state. The flag
// is set last, and from then on Update also updates the native widgets.
void TWGenericHud::NativeHUDLoaded() {
    const float fraction = TWLevelManager::GetInstance()->GetLevelBarProgress();
    SetXPInHUD(kXPMeter, static_cast<std::int64_t>(fraction), false);
    SetViewVisiblity("FacebookLogin", !LoggedIn());
    SetViewVisiblity("FacebookInvite", LoggedIn());
    nativeHudLoaded = true;
}

void TWGenericHud::Update(std::int64_t milliseconds) {
    TWCasinoHUD::Update(milliseconds);
    // Meters are pulled from the stored fractions on each update, so a setter need not touch the
    // meter object. A meter whose name has no entry yet gets 0.
    for (const auto& [name, meter] : hudMeters) meter->SetMeterTo(static_cast<float>(meterProgress[name]));
    if (cartButtonController) cartButtonController->RefreshUIOnUpdate(static_cast<float>(milliseconds));
    if (rollupStarted) StepRollup();
    if (dueloraWidget) dueloraWidget->UpdateWidgets();
    if (nativeHud && nativeHudLoaded) nativeHud->UpdateWidgets();
    if (tooltipBubble) tooltipBubble->UpdateWidgets();
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->UpdateSideMenu();
    // Counts updates, not milliseconds, and stops at 0.
    if (locTimer > 0) --locTimer;
}

// Advances the rolling labels by one step and sends the running figure to both HUDs. The count is
// over when all number labels report it in the same pass; rollupStarted then drops, and Update
// stops calling until UpdateHudLabel starts another.
void TWGenericHud::StepRollup() {
    const int levels = LevelsFor(kCoins);
    bool done = true;
    for (const auto& [name, label] : hudLabels) {
        if (label->getContainsHardText()) continue;
        TWIncrementer& counter = *label->GetIncrementer();
        // A true status is the finished case here: the label is paused. A false one steps the
        // label and keeps the whole roll-up alive.
        if (counter.TweeningStatus()) {
            label->PauseUpdate();
        } else {
            label->StartUpdate();
            label->Update();
            done = false;
        }
        const Shown shown = Format(name, counter.GetCurrentValue(), levels);
        label->SetText(shown.text);
        ScaleLabel(*label, name, shown.sizeClass);
        TellNativeHud(name, shown);
    }
    if (done) rollupStarted = false;
}

// Without a player record nothing changes. The named setters are called so that the caller decides
// about rolling, while the level goes through the text overload under both names a layout may use
// for it.
void TWGenericHud::RefreshHUD(bool rolling) {
    whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
    if (!record) return;
    SetPrimaryCurrencyInHUD(kCoins, record->GetPrimaryCurrency(), rolling);
    SetSecondaryCurrencyInHUD("SecondaryCurrency", record->GetSecondaryCurrency(), rolling);
    SetPowerupsCountInHUD("PowerupsCount", record->GetUserPowerUpCount(), rolling);
    const std::string level = velisto::VLSUtils::FormatNumberWithComma(record->GetUserLevel());
    UpdateHudLabel("hud_level", level);
    UpdateHudLabel("Level", level);
    const auto fraction = static_cast<std::int64_t>(TWLevelManager::GetInstance()->GetLevelBarProgress());
    SetXPInHUD("hud_xp_meter", fraction, rolling);
    // Rolls whatever the caller asked for, unlike the meter above.
    SetXPInHUD(kXPMeter, fraction, true);
    UpdateHudLabel("InboxCount", TWPlatformSDKManager::GetInstance()->GetInboxUnreadMessageCount(), false);
    if (LoggedIn()) {
        if (nativeHud) nativeHud->SetProfilePic(ProfilePictureUrl(), maskProfilePicture);
        // Hides the button that no longer fits the login state, without showing the other one.
        SetViewVisiblity("FacebookLogin", false);
    } else {
        if (nativeHud) nativeHud->SetProfilePic("", maskProfilePicture);
        SetViewVisiblity("FacebookInvite", false);
    }
    if (cartButtonController) {
        if (ITWCartButtonView* view = cartButtonController->GetView<ITWCartButtonView>()) {
            // The cart view supplies pairs of item name and visibility, which are applied to the
            // engine objects and native views alike.
            for (const auto& [item, visible] : view->GetNativeSaleStatus()) SetViewVisiblity(item, visible);
        }
    }
    // The device's cart button names its halves otherwise than the cart views do: it is asked to choose afresh, so
    // that a sale bought up or ended gives way to the buy-coins button, and a new one splits it again.
    if (nativeHud) nativeHud->ShowNativeSaleButtons();
}

double TWGenericHud::GetMeterProgress(const std::string& name) const {
    // Looked up with find, so asking for an unknown meter gives 0 without adding an entry to the
    // map.
    const auto found = meterProgress.find(name);
    return found != meterProgress.end() ? found->second : 0;
}

TWNumberIncrementerLabel* TWGenericHud::GetHudLabel(const std::string& name) const {
    const auto found = hudLabels.find(name);
    return found != hudLabels.end() ? found->second : nullptr;
}

} // namespace tarnwick
