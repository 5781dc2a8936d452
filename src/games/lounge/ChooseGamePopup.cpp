/*
 * Builds the popup that offers lounge play or solo play for one machine, and starts the one
 * chosen. CreateEntry makes the labels and buttons while the layout loads, then
 * ArrangeLayoutObjects hides what the machine's lock and the lounge's lock rule out. The jackpot
 * button closes the popup and goes on to a one-time introduction, the bet popup or the lounge
 * itself; the solo button hands the machine to the machine manager. HTML views are hidden from
 * load to unload.
 */
#include "games/lounge/ChooseGamePopup.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "display/text/TWBMFontLabel.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeAccess.h"
#include "games/lounge/LoungeMachines.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "ui/popups/PopupFrame.h"
#include "ui/widgets/TWButton.h"

namespace goldparlor {
namespace {

/// Without its tuning the lounge stays locked.
int LoungeUnlockLevel() {
    const Ref<GoldParlorDefaultsVO> defaults =
        whitelabel::GameData().GetFirstVO<GoldParlorDefaultsVO>(GoldParlorDefaultsVO::kSheet);
    return defaults ? defaults->unlockLevel : std::numeric_limits<int>::max();
}

void Hide(velisto::VLSDrawable* object) {
    if (object) object->SetVisible(false);
}

} // namespace

// The category and the record are both derived from this->machineId, which is declared before them
// and so is already filled when they are initialised.
ChooseGamePopup::ChooseGamePopup(std::string machineId, std::string fontConfigFile, bool machineUnlocked)
    : TWPopupScreen(true), machineId(std::move(machineId)), fontConfigFile(std::move(fontConfigFile)),
      machineCategory(CategoryOfId(this->machineId)), machine(FindMachine(this->machineId)),
      machineUnlocked(machineUnlocked) {}

Ref<tarnwick::TWPopupScreen> ChooseGamePopup::Create(const std::string& machineId, const std::string& fontConfigFile,
                                                     bool machineUnlocked) {
    return MakeRef<ChooseGamePopup>(machineId, fontConfigFile, machineUnlocked);
}

// An unknown machine shows no level: its requirement is not known.
int ChooseGamePopup::MachineLevel() const { return machine ? machine->levelRequired : 0; }

void ChooseGamePopup::LoadContent() {
    TWPopupScreen::LoadContent();
    LoadFontConfig(fontConfigFile);
    LoadLayout(kLayout, 1);
    // Must follow LoadLayout, because it hides objects that the layout has just created.
    ArrangeLayoutObjects();
    whitelabel::Casino().SetVisibleHTMLViews(false);
    Report("open");
}

// Entries are matched by name first and by type last. The three named buttons must stay above the
// general Button case, which would otherwise give them an empty callback.
velisto::VLSDrawable* ChooseGamePopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.name == "MachineIconJackpot" || entry.name == "MachineIconSolo") {
        return AddMachineIcon(*this, entry, machine);
    }
    if (entry.name == "MegaValue") return megaValueLabel = AddLabel(entry);
    if (entry.name == "UnlockText") {
        // A required level of 25 reads "UNLOCK AT LVL 25" here and plain "25" on the lock below;
        // both stay empty for an unknown machine.
        unlockTextLabel = AddLabel(entry, machine ? "UNLOCK AT LVL " + std::to_string(MachineLevel()) : "");
        if (machineUnlocked) Hide(unlockTextLabel);
        return unlockTextLabel;
    }
    if (entry.name == "MachineLockText") {
        machineLockTextLabel = AddLabel(entry, machine ? std::to_string(MachineLevel()) : "");
        if (machineUnlocked) Hide(machineLockTextLabel);
        return machineLockTextLabel;
    }
    // Written even for a player who has reached the level; ArrangeLayoutObjects hides it
    // afterwards.
    if (entry.name == "GPLockText") return loungeLockTextLabel = AddLabel(entry, std::to_string(LoungeUnlockLevel()));
    if (entry.Is("Button", "CloseBtn")) {
        tarnwick::TWButton* close = AddButton(entry, {this, &ChooseGamePopup::ClosePopUp});
        tarnwick::MakeEasyToHit(close);
        return close;
    }
    if (entry.Is("Button", "PlayJackpotBtn")) return AddButton(entry, {this, &ChooseGamePopup::JackpotBtnHit});
    if (entry.Is("Button", "PlaySoloBtn")) return AddButton(entry, {this, &ChooseGamePopup::SoloBtnHit});
    if (entry.type == "Button") return addDisplayChild(entry.Make<tarnwick::TWButton>(Callback()));
    if (entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

// Treats the two locks separately: the machine's lock decides over the solo button, the lounge's
// lock over the jackpot button. A player can therefore see both buttons, one or none.
void ChooseGamePopup::ArrangeLayoutObjects() {
    if (machineUnlocked) {
        Hide(unlockTextLabel);
        Hide(GetLayoutObjectByName<velisto::VLSBasicObject>("MachineLock"));
    } else {
        Hide(GetButtonByName("PlaySoloBtn"));
    }
    // With an unlock level of 20, a player at 19 loses the jackpot button and keeps the lock,
    // while one at 20 keeps the button and the lock is hidden.
    if (whitelabel::Casino().GetCurrentLevel() < LoungeUnlockLevel()) {
        if (tarnwick::TWButton* play = GetButtonByName("PlayJackpotBtn")) {
            play->SetVisible(false);
            play->DisableButton();
        }
        return;
    }
    Hide(GetLayoutObjectByName<velisto::VLSBasicObject>("Lock"));
    Hide(loungeLockTextLabel);
}

void ChooseGamePopup::Update(std::int64_t) {
    Lounge().UpdateJackpotData();
    if (megaValueLabel)
        megaValueLabel->SetText(velisto::VLSUtils::FormatNumberWithComma(Lounge().GetCurrentMegaPotAmount()));
}

// Closing comes first, so the close is reported before the lounge play and the popup is already
// leaving when the next screen is asked for.
void ChooseGamePopup::JackpotBtnHit() {
    ClosePopUp();
    whitelabel::WLUtility* utility = whitelabel::WLUtility::GetInstance();
    // While the introduction is still due it takes the place of the lounge: the method returns
    // without opening a machine or reporting a lounge play.
    if (!whitelabel::PlayerRecord().isGpSurfacingShown && utility->CheckGpSurfacingCanBeShown()) {
        utility->CreateCurtainRaiser("GPSurfacing", 1);
        utility->SetBlobVariablesForGpSurfacing();
        return;
    }
    // An id that the catalogue does not know names no machine to open.
    GoldParlorLoaderDelegate* loader = Lounge().GetJackpotLoaderDelegate();
    // The order of the tests matters. An unknown machine never reaches the bet popup, and when
    // that popup reports that it was shown, the direct load is skipped because the popup opens the
    // lounge itself with the chosen bet. The direct load passes a bet of 0.
    if (machine && !Lounge().ShowChooseBetPopup(machineId, OpenLoungeWithMachine) && loader) {
        loader->LoadGoldParlorFromCasino(machine->name, machineId, machine->loungeName, IsSpinGame(machine), 0, "");
    }
    Report("lounge_play");
}

// Works from the id and the category derived from it, so it does not need the catalogue's record.
void ChooseGamePopup::SoloBtnHit() {
    tarnwick::TWMachineManager::GetInstance()->LoadMachineViaDummyScreen(machineId, machineCategory, true, false, "");
    Report("solo_play");
}

void ChooseGamePopup::ClosePopUp() {
    // JackpotBtnHit and the close button both end here; a call during the exit does nothing, so
    // the close is reported once.
    if (getExitingPopUp()) return;
    TWPopupScreen::ClosePopUp();
    Report("close");
}

void ChooseGamePopup::UnloadContent() {
    TWPopupScreen::UnloadContent();
    whitelabel::Casino().SetVisibleHTMLViews(true);
}

void ChooseGamePopup::Report(const std::string& value) const {
    whitelabel::TrackGUIAction("gold_parlor", "jackpot_popup", value);
}

} // namespace goldparlor
