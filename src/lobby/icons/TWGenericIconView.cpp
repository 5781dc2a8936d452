/*
 * Builds a lobby tile for one machine from layout entries and keeps it in step with the machine's
 * state. CreateEntry turns entries into objects and files them by name through Keep; later code
 * reaches them by that name and passes over a name that the layout lacks. OnInitcompleted then
 * attaches the VIP overlay and applies the lounge's gate. From there OnViewUpdate polls: it
 * retries a missing picture, moves the download meter, and calls UpdateViewWithStatus when the
 * state differs from the last one shown.
 */
#include "lobby/icons/TWGenericIconView.h"

#include "casino/CasinoAccess.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "engine/graphics/EngineTexture.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/TWGenericIconJackpotOverlay.h"
#include "lobby/catalogue/CatalogueAccess.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconVIPOverlay.h"
#include "net/assets/CustomFontVO.h"
#include "store/purchases/TWInAppManager.h"
#include "ui/widgets/TWMeterObject.h"

namespace tarnwick {
namespace {

using velisto::LayoutEntry;
using velisto::VLSBasicObject;
using velisto::VLSDrawable;

constexpr char kComingSoon[] = "COMING SOON!";
constexpr char kNotAvailableIn[] = "Not available in ";
constexpr float kGrey = 0.4f;
constexpr int kRestingAngle = 90;

std::string CountryCode() {
    const TWUserData* player = TWUserDataManager::GetInstance()->getTWUserObject();
    return player ? player->countryCode : "";
}

} // namespace

// A tile type passed in wins; otherwise the icon type gives Big or Small, and ApplyPictureColour
// looks for Big in it. The VIP overlay is made before the machine's tier is looked at, so that
// layout entries have somewhere to go. ownVIPOverlay keeps it off the display tree until
// OnInitcompleted.
TWGenericIconView::TWGenericIconView(std::string widgetId, TWIconType iconType, TWGenericIconViewDelegate* delegate,
                                     std::string source, std::string tileType)
    : TWWidgetView(std::move(widgetId)), TWTile(!tileType.empty()             ? std::move(tileType)
                                                : iconType == TWIconType::Big ? "Big"
                                                                              : "Small"),
      delegate(delegate), ownVIPOverlay(velisto::MakeOwned<TWGenericIconVIPOverlay>()), source(std::move(source)) {
    vipOverlay = ownVIPOverlay.get();
    velisto::Observe(PurchaseSuccess, this, &TWGenericIconView::OnPurchaseSuccess);
    if (const TWGameDataManager* gameData = TWGameDataManager::GetInstance()) {
        loungeDefaults =
            gameData->GetFirstVO<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet);
        const Ref<PlatformDataVO> platform = gameData->GetFirstVO<PlatformDataVO>(PlatformDataVO::kSheet);
        disableFbLogin = platform && platform->disableFbLogin;
    }
}

// Ends the registration made in the constructor, so that a purchase notice cannot reach a
// destroyed view.
TWGenericIconView::~TWGenericIconView() { velisto::StopObserving(PurchaseSuccess, this); }

TWGenericIconModelBase* TWGenericIconView::GetIconModel() const { return GetModel<TWGenericIconModelBase>(); }

TWMachineVO* TWGenericIconView::Machine() const {
    const TWGenericIconModelBase* model = GetIconModel();
    return model ? model->getMachineVO() : nullptr;
}

TWMachineState TWGenericIconView::State() const {
    const TWGenericIconModelBase* model = GetIconModel();
    return model ? model->getMachineState() : kMachineStateUnavailable;
}

int TWGenericIconView::PlayerVIPTier() const { return TWVIPManager::GetInstance()->GetVIPUserData().tier; }

bool TWGenericIconView::IsUnlocked() const {
    const TWGenericIconModelBase* model = GetIconModel();
    return model && Machine() && Catalogue().IsMachineUnlocked(Machine()->identifier, model->getCategory());
}

TWGenericIconVIPOverlay* TWGenericIconView::GetVIPOverlay() const { return vipOverlay; }

TWGenericIconJackpotOverlay* TWGenericIconView::GetJackpotOverlay() const { return jackpotOverlay.Get(); }

// Null for a name never filed. Show and SetText take that as nothing to do, so callers may list
// objects that a given layout lacks.
VLSDrawable* TWGenericIconView::GetIconObject(const std::string& name) const {
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second.Get();
}

// The first object under a name holds it: a second one of the same name still gets its visibility
// here, but later calls by name reach the first alone.
VLSDrawable* TWGenericIconView::Keep(const std::string& name, VLSDrawable* object, bool shown) {
    if (!object) return nullptr;
    object->SetVisible(shown);
    objects.try_emplace(name, object);
    return object;
}

void TWGenericIconView::Show(const std::string& name, bool shown) const {
    if (VLSDrawable* object = GetIconObject(name)) object->SetVisible(shown);
}

void TWGenericIconView::ShowAll(std::initializer_list<const char*> names, bool shown) const {
    for (const char* name : names) Show(name, shown);
}

void TWGenericIconView::SetText(const std::string& name, const std::string& text) const {
    if (auto* label = dynamic_cast<velisto::BitmapFontLabel*>(GetIconObject(name))) label->SetText(text);
}

void TWGenericIconView::SetPictureColour(float value) const {
    if (iconImage) iconImage->SetColor(value, value, value, 1);
}

// Layout.

VLSDrawable* TWGenericIconView::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Machine") return CreateMachineEntry(entry);
    if (entry.NameContains("BuyBtn")) AddBuyButton(entry);
    return nullptr;
}

// Gives a machine entry its object and its first visibility. The first match wins, so a longer
// name is tested before the shorter one it contains: DownloadingAnimationBg before
// DownloadingAnimation, MinBetText before MinBet. UnlockAt is matched whole, or VIPUnlockAt would
// be caught there and never reach the VIP overlay.
VLSDrawable* TWGenericIconView::CreateMachineEntry(const LayoutEntry& entry) {
    const TWMachineVO* machine = Machine();
    if (!machine) return nullptr;
    const TWMachineState state = State();
    const bool locked = state == kMachineStateLocked;
    const bool forEveryone = machine->VIPTier < 1;
    const auto sprite = [&](const char* name, bool shown) { return Keep(name, AddSprite(entry), shown); };
    const auto label = [&](const char* name, const std::string& text, bool shown) {
        return Keep(name, AddLabel(entry, text), shown);
    };
    const auto is = [&](const char* name) { return entry.name == name; };
    const auto has = [&](const char* part) { return entry.NameContains(part); };

    if (is("IconHolder")) return AddIconHolder(entry);
    if (is("ImageHolder")) return AddIconImage(entry);
    if (has("MachineLock")) return sprite("MachineLock", locked && forEveryone);
    if (has("DownloadingAnimationBg")) return sprite("DownloadingAnimationBg", state == kMachineStateDownloading);
    if (has("DownloadingAnimation")) {
        auto* meter = AddObject<TWMeterObject>(entry, TWMeterType::FromLeft);
        meter->SetMeterTo(0);
        return Keep("DownloadingAnimation", meter, state == kMachineStateDownloading);
    }
    if (has("DownloadingMeterAnim")) {
        VLSDrawable* meterAnim = sprite("DownloadingMeterAnim", state == kMachineStateDownloading);
        // Not played as an animation: UpdateDownloadMeter picks the frame from the progress.
        meterAnim->SetAnimated(false);
        meterAnim->SetFrame(0);
        return meterAnim;
    }
    if (has("DownloadingBo")) return sprite("DownloadingBo", state == kMachineStateDownloading);
    if (has("UpdateToPlay")) return sprite("UpdateToPlay", state == kMachineStateUnavailable && machine->updateToPlay);
    if (is("UnderMaintenance")) return sprite("UnderMaintenance", state == kMachineStateUnderMaintenance);
    if (is("NotSupported")) return sprite("NotSupported", state == kMachineStateUnsupported);
    if (is("UnderMaintenanceAnim")) {
        VLSDrawable* animation = sprite("UnderMaintenanceAnim", state == kMachineStateUnderMaintenance);
        animation->SetAnimSpeed(0.5f);
        return animation;
    }
    if (has("LoadingText")) return label("LoadingText", "DOWNLOADING...", state == kMachineStateDownloading);
    if (is("UnlockAt")) return sprite("UnlockAt", locked && machine->VIPTier <= 0 && !noLevelGate);
    if (has("UnlockInfo")) return AddUnlockInfo(entry);
    if (has("UnlockText")) return AddUnlockText(entry);
    if (is("UnlockCriteria")) return label("UnlockCriteria", machine->unlockCriteria, true);
    if (is("unlockGlowBase")) return sprite("unlockGlowBase", false);
    if (has("LoadingIcon")) return sprite("LoadingIcon", state == kMachineStateNotDownloaded);
    if (has("LoadingAnimation")) {
        VLSDrawable* animation = sprite("LoadingAnimation", !iconImageLoaded);
        animation->SetAnimSpeed(0.4f);
        return animation;
    }
    if (has("IconPlayAnim")) {
        VLSDrawable* animation = sprite("IconPlayAnim", false);
        animation->SetAnimSpeed(0.25f);
        animation->SetAnimationLoopCount(0);
        animation->SetAnimated(false);
        return animation;
    }
    if (has("NewBadge")) {
        VLSDrawable* badge = sprite("NewBadge", machine->isNew && state != kMachineStateUnavailable);
        badge->SetAnimSpeed(0.3f);
        return badge;
    }
    if (has("TimerBG")) return sprite("TimerBG", machine->isTimedUnlock);
    if (has("TimerText")) {
        return label("TimerText", FormatTimeToHMS(machine->timedUnlockSecondsLeft), machine->isTimedUnlock);
    }
    if (has("PriceText")) return AddPriceText(entry);
    if (has("PlayBtn")) {
        const bool due = tree::Int(Catalogue().getShowPlayBtnForMachine(), machine->identifier) == 1;
        return sprite("PlayBtn", due && state == kMachineStateDownloaded);
    }
    // The comparison leans on the order of the states: those numbered before locked show the bet
    // at first.
    if (has("MinBetText")) return label("MinBetText", minBetString, state < kMachineStateLocked);
    if (has("MinBet")) return sprite("MinBet", state < kMachineStateLocked);
    if (has("Orientation")) return AddOrientation(entry);
    if (has("VIP")) {
        // The sprites are laid at the origin for now; OnInitcompleted moves the whole overlay onto
        // the icon holder. They belong to the overlay, hence the null.
        if (vipOverlay) vipOverlay->LoadObjects(entry, {}, PlayerVIPTier(), machine->VIPTier, IsUnlocked());
        return nullptr;
    }
    if (has("Jackpot")) return AddJackpot(entry);
    return nullptr;
}

VLSDrawable* TWGenericIconView::AddIconHolder(const LayoutEntry& entry) {
    iconHolderPosition = {entry.x, entry.y};
    return Keep("IconHolder", AddButton(entry, {this, &TWGenericIconView::IconTouched}), true);
}

// Makes the picture hidden and records the holder's size and place, which LoadIconImage needs on
// this and each later try. A failed load is no error here, as OnViewUpdate tries again.
VLSDrawable* TWGenericIconView::AddIconImage(const LayoutEntry& entry) {
    imageHolderSize = {entry.w, entry.h};
    imageHolderPosition = {entry.x, entry.y};
    iconImage = AddChild<VLSBasicObject>();
    iconImage->setName(entry.name);
    Keep("ImageHolder", iconImage, false);
    LoadIconImage();
    return iconImage;
}

// Puts the picture on the tile, or returns false when there is no sprite, path or usable texture.
// Success sets iconImageLoaded, which ends the retries in OnViewUpdate.
bool TWGenericIconView::LoadIconImage() {
    const TWGenericIconModelBase* model = GetIconModel();
    const std::string path = model ? model->GetIconImage() : "";
    if (!iconImage || path.empty()) return false;
    velisto::VLSTexture2D* texture = velisto::VLSTextureCache::LoadTexture(path);
    if (!texture || !texture->engineTexture) {
        // Lets go of the unusable texture, so that the next try does not get the same one back
        // from the cache.
        velisto::VLSTextureCache::UnloadTexture(path);
        return false;
    }

    const EngineSize size = texture->engineTexture->GetContentSize();
    iconImage->InitializeSimple(0, 0, size.width / 2, size.height / 2, texture);
    // Fits by width and lets the height follow: a holder 200 wide and a texture 400 wide give 0.5.
    // A texture of no width gives 1 instead of a division by zero.
    iconScale = size.width > 0 ? imageHolderSize.x / size.width : 1;
    iconImage->SetScalingFactor(iconScale);
    iconImage->SetCenter(imageHolderPosition.x, imageHolderPosition.y);
    iconImage->SetRotationCenter(imageHolderSize.x / 4, imageHolderSize.y / 4);
    iconImage->SetVisible(true);
    iconImageLoaded = true;
    ApplyPictureColour();
    return true;
}

// Darkens an unsupported machine and, where the model asks for it, a locked one; the model's VIP
// setting also needs a tier above 0 and a tile type that contains Big. Nothing here restores the
// colour: UpdateViewWithStatus does that once the machine is no longer locked.
void TWGenericIconView::ApplyPictureColour() {
    const TWGenericIconModelBase* model = GetIconModel();
    const TWMachineState state = State();
    const bool locked = state == kMachineStateLocked;
    const bool greyVIP = model && model->getGreyVIPIconsOnBigTile() && locked && Machine() && Machine()->VIPTier > 0 &&
                         Type().find("Big") != std::string::npos;
    const bool grey = (model && model->getGreyIconsOnLock() && locked) || greyVIP || state == kMachineStateUnsupported;
    if (grey) SetPictureColour(kGrey);
    // Comes after the grey, because SetPictureColour passes a full alpha and would undo the zero.
    if (hideIcon && iconImage) iconImage->SetAlpha(0);
}

// Each later test overrides the text chosen before it. The level is written first for every state,
// but the label starts visible for unavailable and restricted machines alone, so a locked machine
// of level 12 carries its text unseen. The machine needs no null test, as CreateMachineEntry has
// returned already when there is none.
VLSDrawable* TWGenericIconView::AddUnlockInfo(const LayoutEntry& entry) {
    const TWMachineVO& machine = *Machine();
    const TWMachineState state = State();
    std::string text = customUnlockInfoPrefix + std::to_string(machine.levelRequired);
    if (state == kMachineStateUnavailable) text = machine.updateToPlay ? "" : kComingSoon;
    if (state == kMachineStateRestricted) text = kNotAvailableIn + CountryCode();
    if (state == kMachineStateLocked && machine.VIPTier >= 1) text.clear();
    const bool shown = state == kMachineStateUnavailable || state == kMachineStateRestricted;
    return Keep("UnlockInfo", AddLabel(entry, text), shown);
}

VLSDrawable* TWGenericIconView::AddUnlockText(const LayoutEntry& entry) {
    const TWMachineVO& machine = *Machine();
    const TWMachineState state = State();
    if (const velisto::CustomFontVO* font = GetCustomFontVOFromConfig(entry.name)) unlockTextScale = font->fontSize;
    // An UnlockAt sprite replaces the prefix, so level 25 reads as 25 alone. The test sees what
    // has been made so far, so UnlockAt must precede UnlockText in the layout to count.
    const bool prefixed = !GetIconObject("UnlockAt");
    std::string text = (prefixed ? customUnlockPrefix : "") + std::to_string(machine.levelRequired);
    if (state == kMachineStateLocked && machine.VIPTier >= 1) text.clear();
    if (state == kMachineStateUnavailable) text = kComingSoon;
    // Written now though the label starts hidden: UpdateViewWithStatus shows it for a restricted
    // machine without setting the text again.
    if (state == kMachineStateRestricted) text = kNotAvailableIn + CountryCode();
    return Keep("UnlockText", AddLabel(entry, text), state == kMachineStateLocked && !noLevelGate);
}

// True when the room can be bought now: purchases are on, the machine names a pack, the room is
// not yet bought and the store knows the pack. That last lookup lets AddPriceText use the pack
// without a null test.
bool TWGenericIconView::CanSellRoom(TWMachineState state) const {
    const TWMachineVO* machine = Machine();
    const TWGenericIconModelBase* model = GetIconModel();
    return machine && model && state != kMachineStateUnderMaintenance && whitelabel::GameData().isPurchaseEnabled() &&
           !machine->purchasePackId.empty() &&
           !Catalogue().IsPurchasedRoomAvailable(machine->identifier, model->getCategory()) &&
           TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(machine->purchasePackId);
}

VLSDrawable* TWGenericIconView::AddPriceText(const LayoutEntry& entry) {
    // A room that cannot be sold at layout time gets no label, so a later Show of PriceText finds
    // nothing. The buy button is made in either case and can appear later.
    if (!CanSellRoom(State())) return nullptr;
    const TWCoinPackageVO* pack = TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(Machine()->purchasePackId);
    return Keep("PriceText", AddLabel(entry, pack->GetDisplayPrice()), true);
}

void TWGenericIconView::AddBuyButton(const LayoutEntry& entry) {
    Keep("BuyBtn", AddButton(entry, {this, &TWGenericIconView::BuyRoom}), CanSellRoom(State()));
}

VLSDrawable* TWGenericIconView::AddOrientation(const LayoutEntry& entry) {
    const TWMachineVO& machine = *Machine();
    // A portrait game shows the badge whether locked or not, at angle 0 and without rocking. A
    // dual-orientation game must be unlocked, and its badge starts at 90 and rocks. A game that is
    // both counts as portrait.
    const bool shown = machine.isPortraitGame || (machine.enableDualOrientation && IsUnlocked());
    if (hideIcon || State() == kMachineStateUnsupported || !shown) return nullptr;
    VLSDrawable* badge = Keep("Orientation", AddSprite(entry), true);
    orientationRocking = !machine.isPortraitGame;
    badge->SetRotation(machine.isPortraitGame ? 0 : kRestingAngle);
    return badge;
}

VLSDrawable* TWGenericIconView::AddJackpot(const LayoutEntry& entry) {
    const std::string& tab = Catalogue().getCurrentLobbyTab();
    if (!tab.empty() && tab != "AllSlots") return nullptr;
    // One overlay takes all the jackpot entries. It is made at the first of them and gets its
    // fonts before any object is loaded into it.
    if (!jackpotOverlay) {
        jackpotOverlay = AddChild<TWGenericIconJackpotOverlay>();
        jackpotOverlay->LoadFontConfig(GetFontConfigFileName(), GetFontConfigFileCustomPath());
    }
    jackpotOverlay->LoadObjects(entry);
    return nullptr;
}

// Finishes the tile once the layout's sizes and positions are known. The order counts: the VIP
// overlay is dropped or attached first, and the jackpot overlay is then raised above it.
void TWGenericIconView::OnInitcompleted() {
    const TWMachineVO* machine = Machine();
    if (!machine) return;
    const TWMachineState state = State();
    if (state == kMachineStateUnderMaintenance || (state == kMachineStateUnavailable && machine->updateToPlay)) {
        // A machine under maintenance or waiting for an update shows no VIP look. The second
        // pointer is cleared too, since later calls test it and not the owner.
        ownVIPOverlay.reset();
        vipOverlay = nullptr;
    }
    // Ownership passes to the display tree and leaves ownVIPOverlay empty, so a second call cannot
    // attach the overlay twice. For a machine without a tier it stays off the tree.
    if (machine->VIPTier >= 1 && ownVIPOverlay) {
        vipOverlay = addDisplayChild(std::move(ownVIPOverlay));
        vipOverlay->SetRotationCenter(imageHolderSize.x / 4, imageHolderSize.y / 4);
        vipOverlay->SetCenter(iconHolderPosition.x, iconHolderPosition.y);
    }
    if (jackpotOverlay) {
        jackpotOverlay->ChangeStatus(loungeName);
        setToTop(jackpotOverlay);
        if (jackpotOverlay->getIsVisible() && machine->VIPTier == 0 && state != kMachineStateUnsupported) {
            ApplyLoungeUnlockLevel();
            ShowLoungeGate(true);
        }
    }
    // After the lounge's gate, which has shown "UnlockAt" for every machine that it holds back below the lounge's
    // level: a machine open to every level keeps that caption, and the gate's later passes leave it as it stands.
    if (machine->levelRequired == 0 || machine->levelRequired == 1) {
        noLevelGate = true;
        ShowAll({"UnlockText", "MachineLock"}, false);
    }
    if (state == kMachineStateUnavailable && GetIconObject("UpdateToPlay")) {
        SetText("UnlockText", "");
        Show("UnlockAt", false);
    }
    if (std::exchange(highlightPending, false)) HighlightIcon();
    if (hideIcon && iconImage) iconImage->SetAlpha(0);
}

// Without lounge defaults the lounge counts as closed, so code that has passed this test may read
// loungeDefaults.
bool TWGenericIconView::LoungeIsOpen() const {
    return loungeDefaults && !loungeDefaults->maintenanceMode && !loungeDefaults->disableGoldParlor && !disableFbLogin;
}

void TWGenericIconView::ApplyLoungeUnlockLevel() {
    if (loungeName.empty() || !LoungeIsOpen()) return;
    const std::string prefix = GetIconObject("UnlockAt") ? "" : customUnlockPrefix;
    SetText("UnlockText", prefix + std::to_string(loungeDefaults->unlockLevel));
}

// Swaps the bet for the unlock captions or the reverse. With a lounge level of 20, a locked
// machine shows the captions at player level 12 and the bet at 20; a downloaded one shows the bet
// at both. keepUnavailableBet leaves an unavailable machine's bet labels as the layout set them.
void TWGenericIconView::ShowLoungeGate(bool keepUnavailableBet) {
    const TWMachineState state = State();
    const int unlockLevel = loungeDefaults ? loungeDefaults->unlockLevel : 0;
    // Gating every state but downloaded and ready, as the rule stood, took a machine whose files are only still to
    // come, or coming, for a locked one: a tile that the player's level opens read "UNLOCKS AT" the lounge's level
    // while a tap downloaded the machine and let the player in. Where its files are says nothing of its lock, so the
    // machines open to the player, downloaded or not, show their bet.
    const bool openToPlayer = state == kMachineStateNotDownloaded || state == kMachineStateDownloading ||
                              state == kMachineStateDownloaded || state == kMachineStateReady;
    if (whitelabel::Casino().GetCurrentLevel() < unlockLevel && !openToPlayer) {
        if (!noLevelGate) Show("UnlockAt", true);
        Show("UnlockText", true);
        ShowAll({"MinBet", "MinBetText"}, false);
        return;
    }
    ShowAll({"UnlockInfo", "UnlockAt", "UnlockText"}, false);
    if (!keepUnavailableBet || state != kMachineStateUnavailable) ShowAll({"MinBet", "MinBetText"}, true);
}

void TWGenericIconView::UpdateGoldParlorMachineStatus() {
    if (!loungeName.empty()) UpdateJackpotMachineStatus();
}

void TWGenericIconView::UpdateJackpotMachineStatus() {
    const TWMachineVO* machine = Machine();
    if (!machine || !source.empty() || loungeName.empty() || !LoungeIsOpen() || machine->VIPTier != 0 ||
        State() == kMachineStateUnsupported) {
        return;
    }
    ShowLoungeGate(false);
}

// Each case names what it turns on and off; an object it does not name keeps its visibility from
// the state before. A new object therefore needs a place in every state that should change it.
void TWGenericIconView::UpdateViewWithStatus(TWMachineState state) {
    const TWMachineVO* machine = Machine();
    if (!machine) return;
    const auto white = [this] { SetPictureColour(1); };
    switch (state) {
    case kMachineStateNotDownloaded:
        ShowAll({"LoadingIcon", "MinBet", "MinBetText"}, true);
        ShowAll({"MachineLock", "LoadingText", "DownloadingBo", "UnlockText", "PriceText", "BuyBtn"}, false);
        white();
        break;
    case kMachineStateDownloading:
        ShowAll({"DownloadingAnimation", "DownloadingBo", "DownloadingAnimationBg", "LoadingText"}, true);
        ShowAll({"MachineLock", "DownloadingMeterAnim", "LoadingIcon", "PriceText", "BuyBtn", "MinBet", "MinBetText"},
                false);
        break;
    case kMachineStateDownloaded:
        ShowAll({"MinBet", "MinBetText"}, true);
        ShowAll({"MachineLock", "DownloadingAnimation", "DownloadingMeterAnim", "DownloadingBo",
                 "DownloadingAnimationBg", "LoadingText", "LoadingIcon", "PriceText", "BuyBtn"},
                false);
        white();
        break;
    case kMachineStateReady:
        ShowAll({"MinBet", "MinBetText"}, true);
        ShowAll({"MachineLock", "LoadingIcon", "LoadingText", "UnlockAt", "UnlockText", "PriceText", "BuyBtn",
                 "DownloadingBo"},
                false);
        white();
        break;
    case kMachineStateLocked: {
        const bool forEveryone = machine->VIPTier == 0;
        // Only where a room can really be sold.
        ShowAll({"PriceText", "BuyBtn"}, CanSellRoom(state));
        if (forEveryone && !noLevelGate) Show("MachineLock", true);
        if (!noLevelGate) Show("UnlockText", true);
        if (forEveryone && !noLevelGate) Show("UnlockAt", true);
        ShowAll({"MinBet", "MinBetText"}, false);
        // With no level to reach, the lock goes, and the unlock text goes with it where the layout
        // has a lock.
        if (forEveryone && noLevelGate) {
            if (GetIconObject("MachineLock")) Show("UnlockText", false);
            Show("MachineLock", false);
        }
        break;
    }
    case kMachineStateRestricted: Show("UnlockText", true); break;
    default: break;
    }
    Show("TimerBG", machine->isTimedUnlock);
    ChangeVIPOverlayStatus();
    // Last, because the lounge's gate may overrule what the switch has just set: a locked machine
    // loses its bet above and gets it back here when the player has reached the lounge's level.
    UpdateJackpotMachineStatus();
}

void TWGenericIconView::ChangeVIPOverlayStatus() {
    if (vipOverlay && Machine()) vipOverlay->ChangeStatus(PlayerVIPTier(), Machine()->VIPTier, IsUnlocked());
}

void TWGenericIconView::OnViewUpdate() {
    RockOrientationBadge();
    CountDownTimedUnlock();
    TWGenericIconModelBase* model = GetIconModel();
    const TWMachineVO* machine = Machine();
    if (!model || !machine) return;

    if (tree::Int(Catalogue().getShowPlayBtnForMachine(), machine->identifier) == 1 &&
        State() == kMachineStateDownloaded) {
        Show("PlayBtn", true);
    }
    if (!iconImageLoaded && iconImage) ShowLatePicture();
    // Polls before the state is compared below, so a download that ends in this update is also
    // shown as ended in it.
    if (State() == kMachineStateDownloading) {
        model->UpdateMachineStatus();
        UpdateDownloadMeter();
    }
    // Runs on a change alone. At every update, the pass would start an open machine's VIP unlock
    // animation from its first frame again.
    if (State() != lastShownState) {
        UpdateViewWithStatus(State());
        lastShownState = State();
    }
    if (jackpotOverlay) jackpotOverlay->Update();
}

// Brings in a picture that was missing at layout. The VIP overlay is scaled and placed once,
// guarded by vipOverlayPlaced. The status pass is called directly, since the state may not have
// changed and OnViewUpdate would then skip it.
void TWGenericIconView::ShowLatePicture() {
    if (!LoadIconImage()) return;
    Show("LoadingAnimation", false);
    if (vipOverlay && !std::exchange(vipOverlayPlaced, true)) {
        vipOverlay->SetRotationCenter(imageHolderSize.x / 4, imageHolderSize.y / 4);
        vipOverlay->SetScaleFromCenter(iconScale);
        vipOverlay->SetCenter(iconHolderPosition.x, iconHolderPosition.y);
    }
    UpdateViewWithStatus(State());
}

// Progress is a percentage, held to 0 to 100. The meter takes a fraction, 0.5 for 50. The
// animation takes a frame: with 8 frames, 50 gives frame 4, and 100 gives 8, which is cut to 7,
// the last. With no frames reported it stays on 0. The caller has checked that the model exists.
void TWGenericIconView::UpdateDownloadMeter() {
    const float progress = std::clamp(GetIconModel()->getDownloadProgress(), 0.0f, 100.0f);
    if (auto* meter = dynamic_cast<TWMeterObject*>(GetIconObject("DownloadingAnimation"))) {
        meter->SetMeterTo(progress / 100);
    }
    if (VLSDrawable* meterAnim = GetIconObject("DownloadingMeterAnim")) {
        const int frames = std::max(1, meterAnim->GetMaxFrames());
        meterAnim->SetFrame(std::min(frames - 1, static_cast<int>(progress / 100 * static_cast<float>(frames))));
    }
}

void TWGenericIconView::OnViewUnload() {
    velisto::Tweener::RemoveTweensInAScreen(this);
    // With the defaults gone LoungeIsOpen is false, so later passes leave the lounge's gate alone.
    loungeDefaults = nullptr;
}

void TWGenericIconView::SetVisible(bool visible) {
    TWWidgetView::SetVisible(visible);
    // The overlay follows once the picture is there. Its SetVisible sets one flag for the whole
    // and leaves each sprite's own visibility as ChangeStatus left it.
    if (vipOverlay && iconImageLoaded) vipOverlay->SetVisible(visible);
}

} // namespace tarnwick
