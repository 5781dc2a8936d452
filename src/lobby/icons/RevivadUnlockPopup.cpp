/*
 * Announces the lounge with a looping ball animation and particle emitters, and reports to
 * analytics when it is created, accepted or closed. LoadContent picks a downloaded layout or the
 * built-in one, whose entries become sprites, buttons and emitters through CreateEntry. It then
 * starts the animation, which BallAnimCompleted restarts at each end, and records the announcement
 * on the player. Update moves the emitters on, and the two buttons either load the lounge's screen
 * or close the popup.
 */
#include "lobby/icons/RevivadUnlockPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "engine/base/Log.h"
#include "games/lounge/GPDummyScreen.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "net/assets/CustomAssetsManager.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/popups/TWPopupManager.h"

namespace tarnwick {
namespace {

constexpr const char* kLayout = "RevivadUnlockScreen";
constexpr const char* kAnimations = "RevivadUnlockScreenAnim.json";
constexpr const char* kLoop = "BallAnimLoop";
constexpr const char* kPack = "goldParlor";
// A fixed step for each Update call. The elapsed milliseconds are ignored, so the particles' speed
// follows the update rate.
constexpr float kEmitterStep = 0.02f;

// The label tells the three moments apart: "trigger", "click" and "close".
void ReportLoungeRelease(const std::string& label) {
    whitelabel::TrackGUIAction("gold_parlor", "gold_parlor_release", label);
}

} // namespace

// Creating the popup already counts as a trigger, before any content is loaded.
RevivadUnlockPopup::RevivadUnlockPopup(bool /*flag*/) : TWPopupScreen(true) { ReportLoungeRelease("trigger"); }

void RevivadUnlockPopup::LoadContent() {
    TWPopupScreen::LoadContent();
    const whitelabel::CustomAssetsManager& assets = *whitelabel::CustomAssetsManager::GetInstance();
    const std::string customLayout = assets.CheckAndReturnAssetPath(kPack, "CustomGoldParlorFeatureScreen");
    // Read before the layout is loaded, because AddEmitter uses the path while the entries are
    // being built.
    ballTexturePath = assets.CheckAndReturnTexturePath(kPack, "Ball");
    if (customLayout.empty()) {
        LoadLayout(kLayout, 2);
    } else {
        LoadLayout(customLayout, whitelabel::WLUtility::GetInstance()->GetTextureCountForLayout(customLayout));
    }
    animationSequencer = MakeRef<TWAnimationSequenceV2>(this);
    animationSequencer->PreLoadAnimations(kAnimations);
    // Set before playback starts, so that the end of the first run is already heard and the loop
    // carries on.
    animationSequencer->SetAnimationEndCallback({this, &RevivadUnlockPopup::BallAnimCompleted});
    animationSequencer->PlayAnimationAndInit(kLoop);
    NoteTheLoungeAnnounced();
}

// Called on loading, not on a tap, so a player who closes the popup is recorded as well. Nothing
// is recorded without the defaults sheet, with the custom lounge switched off, or without a player
// record.
void RevivadUnlockPopup::NoteTheLoungeAnnounced() const {
    const auto defaults =
        whitelabel::GameData().GetFirstVO<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet);
    whitelabel::WLUserData* player = whitelabel::PlayerRecordIfAny();
    if (defaults && defaults->enableCustomLounge && player)
        player->CustomLoungePopupTriggered(defaults->customLoungeName);
}

velisto::VLSDrawable* RevivadUnlockPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Balls" || entry.type == "Animation") return AddSprite(entry);
    if (entry.Is("Button", "TakeMeBtn")) return AddButton(entry, {this, &RevivadUnlockPopup::TakeMeBtnAction});
    if (entry.Is("Button", "CloseBtn")) {
        closeButton = AddButton(entry, {this, &RevivadUnlockPopup::CloseBtnAction});
        return closeButton;
    }
    // Emitters attach themselves in AddEmitter, so nothing is handed back for them.
    if (entry.type == "ParticleAnim") AddEmitter(entry);
    return nullptr;
}

velisto::VLSDrawable* RevivadUnlockPopup::AddEmitter(const velisto::LayoutEntry& entry) {
    // "Sparkle_2" is a second emitter of the file "Sparkle".
    const std::string file = entry.name.substr(0, entry.name.find('_'));
    auto emitter = velisto::MakeOwned<velisto::VLSParticleEmitter>(file);
    emitter->setName(entry.name);
    emitter->setActive(true);
    emitter->SetPosition(entry.x, entry.y);
    // Without a texture from the pack, the emitter keeps what its own file sets up.
    if (!ballTexturePath.empty()) emitter->LoadCustomTexture(ballTexturePath);
    velisto::VLSParticleEmitter* added = addDisplayChild(std::move(emitter));
    AddLayoutObject(added);
    // The display tree owns the emitter; this list holds it weakly, and Update skips those that
    // are gone.
    emitters.emplace_back(added);
    return nullptr;
}

void RevivadUnlockPopup::Update(std::int64_t /*milliseconds*/) {
    for (const Weak<velisto::VLSParticleEmitter>& emitter : emitters) {
        if (emitter) emitter->updateWithDelta(kEmitterStep);
    }
}

// Replays the same animation without the initialisation done by the first start in LoadContent.
void RevivadUnlockPopup::BallAnimCompleted() {
    if (animationSequencer) animationSequencer->PlayAnimationWithoutInit(kLoop);
}

void RevivadUnlockPopup::TakeMeBtnAction() {
    engine::Log("Button Action");
    // The queue is emptied before the new screen is loaded. Unlike the close button, this path
    // makes no ClosePopUp call.
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    ReportLoungeRelease("click");
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(MakeRef<goldparlor::GPDummyScreen>(false), false, nullptr);
}

void RevivadUnlockPopup::CloseBtnAction() {
    engine::Log("Close Button Action");
    ReportLoungeRelease("close");
    ClosePopUp();
}

} // namespace tarnwick
