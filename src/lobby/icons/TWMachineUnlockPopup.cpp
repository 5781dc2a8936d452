/*
 * Fills the unlock popup in two passes: a frame layout first, then a panel layout whose name
 * carries the number of machines chosen in between. The chosen machines wait in two queues, which
 * AddTile empties as CreateEntry meets the panel's places. Loading hides the HTML views and lowers
 * the music, and unloading undoes both, so the two calls must stay paired.
 */
#include "lobby/icons/TWMachineUnlockPopup.h"

#include "casino/CasinoAccess.h"
#include "display/EngineUtils.h"
#include "display/tween/Tweener.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineString.h"
#include "foundation/VLSJSONParser.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/MachineIcon.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/TWButton.h"

#include <cstdlib>

namespace tarnwick {
namespace {

constexpr std::size_t kMostUnlocked = 3;
constexpr int kZoomTicks = 20;
/// Picked at random for the decorative animations.
constexpr float kAnimationSpeeds[] = {0.5f, 0.65f, 0.4f, 0.7f, 0.45f, 0.55f, 0.6f, 0.75f, 0.48f, 0.64f};

} // namespace

TWMachineUnlockPopup::TWMachineUnlockPopup(std::int64_t levelFrom, std::int64_t levelTo, std::string fontConfigFile)
    : TWPopupScreen(true), levelFrom(levelFrom), levelTo(levelTo), fontConfigFile(std::move(fontConfigFile)) {
    // Seeds the process-wide C generator that CreateEntry draws speeds from. The seed has
    // one-second steps, so popups built within the same second get the same sequence.
    std::srand(static_cast<unsigned>(engine::Clock::Seconds()));
}

void TWMachineUnlockPopup::LoadContent() {
    whitelabel::Casino().SetVisibleHTMLViews(false);
    TWPopupScreen::LoadContent();
    LoadLayout("MachineUnlockPopup", 1);
    ChooseMachines();
    // Counted before the panel loads, because AddTile takes machines off both queues. Three
    // unlocked machines and one upcoming make 4, hence "MachineUnlockPanel_4"; the next queue adds
    // at most one.
    const std::size_t count = unlockedMachines.size() + nextMachines.size();
    if (count > 2) {
        if (velisto::VLSBasicObject* title = GetLayoutObjectByName("Title")) title->SetFrame(1);
    }
    LoadLayout("MachineUnlockPanel_" + std::to_string(count), 1);
    EngineAudio& audio = EngineAudio::Shared();
    audio.SetMusicVolume(audio.GetMusicVolume() / 2);
    velisto::PlaySoundEffect("MU_Popup_in.mp3");
    AnimationStage1();
}

// Walks the unlocked set from its end and pushes to the front, so the last three survive in their
// original order. For A, B, C, D the queue becomes B, C, D, while the tracked ids read D, C, B.
void TWMachineUnlockPopup::ChooseMachines() {
    TWMachineManager& catalogue = *TWMachineManager::GetInstance();
    const std::vector<TWMachineVO*> unlocked = catalogue.GetUnlockingMachineSetForLevelJump(levelFrom, levelTo);
    const auto ids = MakeRef<EngineArray>();
    for (auto machine = unlocked.rbegin(); machine != unlocked.rend() && unlockedMachines.size() < kMostUnlocked;
         ++machine) {
        unlockedMachines.emplace_front(*machine);
        ids->Add(MakeRef<EngineString>((*machine)->identifier));
    }
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        "machine_unlock", "trigger", "", balances.coins, balances.xp, balances.other, TrackingTarget::All,
        TWGame::GetInstance()->getCurrentScreen(), velisto::VLSJSONParser::GetJsonString(ids));
    const std::vector<TWMachineVO*> next = catalogue.GetNextSetMachineUnlockAtLevel(levelTo);
    // Only the last machine of the next set is kept, and the queue stays empty when there is none.
    if (!next.empty()) nextMachines.emplace_back(next.back());
}

velisto::VLSDrawable* TWMachineUnlockPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Panel") return AddTile(entry);
    if (entry.type == "Button") {
        auto* button = AddButton(entry, {this, &TWMachineUnlockPopup::OnDismissClicked});
        // Buttons other than KeepSpinning get extra touch offsets of their own width and height.
        if (entry.name != "KeepSpinning") {
            button->SetTouchExtraOffsetX(button->GetWidth());
            button->SetTouchExtraOffsetY(button->GetHeight());
        }
        return button;
    }
    if (entry.type == "Animation") {
        auto* animation = AddSprite(entry);
        if (entry.name == "Title") {
            // The title is held still, so the frame that LoadContent may select stays in view.
            animation->SetAnimated(false);
        } else {
            animation->SetAnimSpeed(kAnimationSpeeds[std::rand() % std::size(kAnimationSpeeds)]);
        }
        return animation;
    }
    return nullptr;
}

velisto::VLSDrawable* TWMachineUnlockPopup::AddTile(const velisto::LayoutEntry& entry) {
    // Read before the pop, since this one flag picks the queue, the tap callback and the tile's
    // look. Unlocked machines go first: with two unlocked and one upcoming, the third place gets
    // the upcoming one.
    const bool unlocked = !unlockedMachines.empty();
    std::deque<Ref<TWMachineVO>>& source = unlocked ? unlockedMachines : nextMachines;
    // A panel with more places than machines leaves the rest empty.
    if (source.empty()) return nullptr;
    // Takes its own reference, because pop_front destroys the one in the queue.
    const Ref<TWMachineVO> machine = source.front();
    source.pop_front();
    // Tapping an unlocked machine just closes the popup here; tapping an upcoming one counts as a
    // dismissal, with its sound and tracking.
    Callback onPlay = unlocked ? Callback(this, &TWMachineUnlockPopup::OnMachineClicked)
                               : Callback(this, &TWMachineUnlockPopup::OnDismissClicked);
    auto* tile = addDisplayChild(velisto::MakeOwned<MachineIcon>(machine, std::move(onPlay), unlocked, fontConfigFile));
    tile->SetCenter(entry.x, entry.y);
    tile->setIconCentre({entry.x, entry.y});
    AddToInteractiveList(tile);
    icons.emplace_back(tile);
    return tile;
}

// Gathers the tiles on the screen's vertical centre line, each at its own height, before the zoom
// starts. Their layout positions were already passed to setIconCentre in AddTile.
void TWMachineUnlockPopup::AnimationStage1() {
    const auto middle = static_cast<float>(velisto::EngineUtils::GetInstance()->screenWidth) / 2;
    for (MachineIcon* tile : Tiles()) {
        tile->SetCenter(middle, tile->GetCenterY());
        tile->ZoomInFromCenterInTime(kZoomTicks);
    }
}

// Skips tiles that are gone, so the result can be shorter than icons. The pointers are not owning.
std::vector<MachineIcon*> TWMachineUnlockPopup::Tiles() const {
    std::vector<MachineIcon*> tiles;
    for (const Weak<MachineIcon>& tile : icons) {
        if (tile) tiles.push_back(tile);
    }
    return tiles;
}

void TWMachineUnlockPopup::OnDismissClicked() {
    velisto::PlaySoundEffect("MU_Popup_out.mp3");
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "machine_unlock", "resume_play", TWGame::GetInstance()->getCurrentScreen(), "", balances.coins, balances.xp, "",
        TrackingTarget::All, "");
    ClosePopUp();
}

void TWMachineUnlockPopup::UnloadContent() {
    for (MachineIcon* tile : Tiles()) tile->UnloadContents();
    EngineAudio& audio = EngineAudio::Shared();
    // Doubles the current volume to reverse the halving in LoadContent, rather than restoring a
    // saved value.
    audio.SetMusicVolume(audio.GetMusicVolume() * 2);
    whitelabel::Casino().SetVisibleHTMLViews(true);
    TWPopupScreen::UnloadContent();
    velisto::Tweener::RemoveTweensInAScreen(this);
}

} // namespace tarnwick
