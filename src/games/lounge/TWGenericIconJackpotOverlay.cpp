/*
 * Builds the sprites, pot label and note that lie over a lobby icon from layout entries, and
 * switches them with the state of the lounge. LoadFontConfig has to run before LoadObjects meets a
 * "JackpotValue" entry, or no label is made. ChangeStatus works out one visibility flag from the
 * lounge name and two configuration sheets, and sprites made later take that flag in SpriteAt.
 * Update rewrites the label from the pot manager, while IconTouched and HideInfo run the note
 * apart from the flag.
 */
#include "games/lounge/TWGenericIconJackpotOverlay.h"

#include "casino/TWCasinoManager.h"
#include "data/config/PlatformDataVO.h"
#include "data/config/TWGameDataManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/text/TWBMFontLabel.h"
#include "display/tween/Tweener.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "ui/widgets/LayoutEntry.h"

namespace tarnwick {
namespace {

constexpr int kInfoTicks = 150;
constexpr float kAnimationSpeed = 0.5f;

} // namespace

void TWGenericIconJackpotOverlay::LoadFontConfig(const std::string& file, const std::string& customPath) {
    fontConfigFile = file;
    fontConfigPath = customPath;
    fonts = std::make_unique<velisto::PlatformFontAssetManager>();
    fonts->LoadFontConfigFile(file, customPath);
}

void TWGenericIconJackpotOverlay::LoadObjects(const velisto::LayoutEntry& entry) {
    // The name only has to contain the key, so "JackpotAnimation2" makes an animation too.
    // Animations are the one kind kept in a list, so a layout may hold several.
    if (entry.NameContains("JackpotBase")) {
        base = AddObject(SpriteAt(entry, false));
    } else if (entry.NameContains("JackpotValue")) {
        // The pot is a label only where the font configuration gives its entry a font.
        if (fonts) potLabel = AddObject(fonts->CreateCustomLabel<velisto::TWBMFontLabel>("", entry.frameName, entry));
    } else if (entry.NameContains("JackpotInfo")) {
        info = AddObject(entry.Make<velisto::VLSBasicObject>());
        // Hidden until a tap: IconTouched takes a visible note as a sign that its tween is still
        // running.
        info->SetVisible(false);
    } else if (entry.NameContains("JackpotAnimation")) {
        velisto::VLSBasicObject* animation = addDisplayChild(SpriteAt(entry, true));
        animation->setType(entry.type);
        animations.emplace_back(animation);
    }
}

velisto::Owned<velisto::VLSBasicObject> TWGenericIconJackpotOverlay::SpriteAt(const velisto::LayoutEntry& entry,
                                                                              bool animated) const {
    auto sprite = velisto::MakeOwned<velisto::VLSBasicObject>();
    if (animated) {
        sprite->PlayAnimationWithName(entry.frameName, kAnimationSpeed, velisto::VLSBasicObject::kLoopForever);
    } else {
        sprite->LoadFrameWithName(entry.frameName);
    }
    sprite->SetTexture(velisto::VLSTextureCache::GetTextureWithName(sprite->GetTextureName()));
    sprite->SetCenter(entry.x, entry.y);
    sprite->setName(entry.name);
    // The flag is false until ChangeStatus first sets it, so sprites loaded before that start
    // hidden, and sprites loaded after it match the rest.
    sprite->SetVisible(isVisible);
    return sprite;
}

// The objects are drawn in the order of their entries, and the animations above them all.
template <class T>
T* TWGenericIconJackpotOverlay::AddObject(velisto::Owned<T> object) {
    T* added = addDisplayChild(std::move(object));
    // Raising every animation again, in list order, keeps them above the new object without
    // changing their order among themselves.
    for (const Weak<velisto::VLSBasicObject>& animation : animations) setToTop(animation.Get());
    return added;
}

void TWGenericIconJackpotOverlay::ChangeStatus(const std::string& loungeName) {
    const TWGameDataManager* gameData = TWGameDataManager::GetInstance();
    const auto defaults =
        gameData ? gameData->GetFirstVO<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet)
                 : nullptr;
    const auto platform = gameData ? gameData->GetFirstVO<PlatformDataVO>(PlatformDataVO::kSheet) : nullptr;
    // A missing defaults sheet counts as a closed lounge, whereas a missing platform sheet hides
    // nothing.
    const bool loungeOpen = defaults && !defaults->maintenanceMode && !defaults->disableGoldParlor;
    isVisible = !loungeName.empty() && loungeOpen && !(platform && platform->disableFbLogin);
    if (base) base->SetVisible(isVisible);
    if (potLabel) potLabel->SetVisible(isVisible);
    for (const Weak<velisto::VLSBasicObject>& animation : animations) {
        if (animation) animation->SetVisible(isVisible);
    }
}

void TWGenericIconJackpotOverlay::IconTouched(const goldparlor::GoldParlorDefaultsVO* defaults) {
    if (!defaults || !info || info->IsVisible()) return;
    // The note is for locked players only: with an unlock level of 20, a tap at level 19 shows it
    // and one at level 20 does not.
    if (TWCasinoManager::GetInstance()->GetCurrentLevel() >= defaults->unlockLevel) return;
    info->SetVisible(true);
    velisto::Tweener::AddTween(velisto::kTweenEaseInSine, 0, 1, kInfoTicks,
                               {this, &TWGenericIconJackpotOverlay::HideInfo});
}

void TWGenericIconJackpotOverlay::HideInfo() {
    if (info) info->SetVisible(false);
}

void TWGenericIconJackpotOverlay::Update() {
    if (!potLabel) return;
    potLabel->SetText(velisto::VLSUtils::FormatNumberWithComma(
        goldparlor::GoldParlorManager::sharedManager()->GetCurrentMegaPotAmount()));
}

TWGenericIconJackpotOverlay::TWGenericIconJackpotOverlay() = default;

TWGenericIconJackpotOverlay::~TWGenericIconJackpotOverlay() = default;

void TWGenericIconJackpotOverlay::Destroy() {
    // The note's tween holds a callback to this object, so it has to go before the delete, or it
    // could call HideInfo on freed memory.
    velisto::Tweener::RemoveTweensInAScreen(this);
    delete this;
}

} // namespace tarnwick
