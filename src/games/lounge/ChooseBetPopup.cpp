/*
 * Builds the bet selection popup from its layout and turns a tap into a started machine. The
 * layout's entries become option cards, a machine icon and pot labels, and Update refreshes the
 * pots that move. A tap on a card or on the pill under it reaches Choose, which stores the bet and
 * passes to DoCallback; that reports the choice, hands machine and bet to the lounge's loader or
 * to the casino, and closes the popup. The casino's HTML views are hidden on load and shown again
 * on unload, so the two steps must stay paired.
 */
#include "games/lounge/ChooseBetPopup.h"

#include "casino/CasinoAccess.h"
#include "display/text/TWBMFontLabel.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/LoungeAccess.h"
#include "games/lounge/LoungeMachines.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "ui/popups/PopupFrame.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWInteractiveRectangle.h"

#include <cstdlib>

namespace goldparlor {
namespace {

constexpr const char* kPressSound = "GP_Machine_Button_CLick.mp3";

/// Each option's card, the pill under it that names its bet, and what a tap on either chooses.
struct Option {
    const char* card;
    const char* pill;
    void (ChooseBetPopup::*choose)();
};

// The names must match the layout's entries exactly. A card that is not listed here still appears,
// but its tap has an empty callback; a pill that the layout lacks gets no tap area.
constexpr Option kOptions[] = {
    {"StandardRect", "StandardBet", &ChooseBetPopup::StandardClicked},
    {"MinorRect", "MinorBet", &ChooseBetPopup::MinorClicked},
    {"MajorRect", "MajorBet", &ChooseBetPopup::MajorClicked},
    {"MegaRect", "MegaBet", &ChooseBetPopup::MegaClicked},
};

void SetAmount(velisto::TWBMFontLabel* label, std::int64_t amount) {
    if (label) label->SetText(velisto::VLSUtils::FormatNumberWithComma(amount));
}

/// The standard pot as the sheet writes it; a text that is no number shows 0.
std::int64_t StandardJackpot() {
    const Ref<GoldParlorDefaultsVO> defaults =
        whitelabel::GameData().GetFirstVO<GoldParlorDefaultsVO>(GoldParlorDefaultsVO::kSheet);
    // Reading stops at the first character that is not a digit, so "250000" gives 250000 but
    // "250,000" gives 250.
    return defaults ? std::atoll(defaults->standardJackpotText.c_str()) : 0;
}

} // namespace

// The lookup reads this->machineId because the parameter of the same name has already been moved
// from. It relies on machineId being declared before machine, since members are initialised in
// that order.
ChooseBetPopup::ChooseBetPopup(std::string machineId, std::string fontConfigFile, DataCallBackType callbackType)
    : TWPopupScreen(true), machineId(std::move(machineId)), fontConfigFile(std::move(fontConfigFile)),
      callbackType(callbackType), machine(FindMachine(this->machineId)) {}

// Takes a pointer to the wanted text field, so callers need no null check of their own: without a
// record each field reads as empty.
std::string ChooseBetPopup::MachineText(std::string tarnwick::TWMachineVO::*field) const {
    return machine ? machine.Get()->*field : "";
}

void ChooseBetPopup::LoadContent() {
    TWPopupScreen::LoadContent();
    LoadFontConfig(fontConfigFile);
    LoadLayout(kLayout, 2);
    // Finds its objects by name, so it has to run after LoadLayout has built them.
    ArrangeLayoutObjects();
    whitelabel::Casino().SetVisibleHTMLViews(false);
    Report("open", MachineText(&tarnwick::TWMachineVO::identifier),
           MachineText(&tarnwick::TWMachineVO::loungeAnalyticsName));
}

void ChooseBetPopup::ArrangeLayoutObjects() {
    if (auto* close = GetButtonByName("Close")) {
        close->SetCallback({this, &ChooseBetPopup::ClosePopUp});
        tarnwick::MakeEasyToHit(close);
        AddToInteractiveList(close);
    }
    // The pill under a card reads as that card's button, so a tap on it chooses the card's bet.
    for (const Option& option : kOptions) {
        const velisto::layoutData* pill = FindLayoutEntry(option.pill);
        if (!pill || !GetLayoutObjectByName(option.pill)) continue;
        AddTapArea(velisto::BoxOf(*pill), {this, option.choose})->setButtonSound(kPressSound);
    }
}

velisto::VLSDrawable* ChooseBetPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    // Plain buttons start without an action; the close button gets its own later, in
    // ArrangeLayoutObjects.
    if (entry.type == "Button") return addDisplayChild(entry.Make<tarnwick::TWButton>(Callback()));
    if (entry.type == "Machine") {
        // Kept as a pattern and not drawn itself; AddOption stamps one button from it for each
        // Rect.
        machineTemplate = entry;
        return nullptr;
    }
    if (entry.type == "Rect") return AddOption(entry);
    if (entry.type == "Holder") return AddMachineIcon(*this, entry, machine);
    if (entry.type == "Label") return AddAmount(entry);
    return nullptr;
}

velisto::VLSDrawable* ChooseBetPopup::AddOption(const velisto::LayoutEntry& rect) {
    // Options drawn before their artwork is known have nothing to show.
    if (!machineTemplate) return nullptr;
    Callback onTap;
    for (const Option& option : kOptions) {
        if (rect.name == option.card) onTap = {this, option.choose};
    }
    auto option = machineTemplate->Make<tarnwick::TWButton>(std::move(onTap));
    option->setName(rect.name);
    // One factor taken from the heights keeps the artwork's proportions: a rect 200 high over
    // artwork 100 high scales by 2. Artwork without a height keeps its own size, which avoids a
    // division by zero.
    if (machineTemplate->h > 0) option->SetScaleFromCenter(rect.h / machineTemplate->h);
    option->SetCenter(rect.x, rect.y);
    option->setButtonSound(kPressSound);
    // The popup takes ownership here, so the code below works with the returned pointer and not
    // with the emptied one.
    tarnwick::TWButton* added = addDisplayChild(std::move(option));
    AddLayoutObject(added);
    AddToInteractiveList(added);
    return added;
}

velisto::VLSDrawable* ChooseBetPopup::AddAmount(const velisto::LayoutEntry& entry) {
    if (entry.name == "MinorValue") return minorValueLabel = AddLabel(entry);
    if (entry.name == "MajorValue") return majorValueLabel = AddLabel(entry);
    if (entry.name == "MegaValue") return megaValueLabel = AddLabel(entry);
    if (entry.name != "StandardValue") return nullptr;
    // The standard amount is written once, here, because Update refreshes only the other three
    // labels.
    standardValueLabel = AddLabel(entry, velisto::VLSUtils::FormatNumberWithComma(StandardJackpot()));
    return standardValueLabel;
}

// The minor and major pots are looked up by the machine's lounge, while the mega pot needs no
// lounge name. A label missing from the layout is skipped.
void ChooseBetPopup::Update(std::int64_t) {
    GoldParlorManager& lounge = Lounge();
    lounge.UpdateJackpotData();
    const std::string loungeName = MachineText(&tarnwick::TWMachineVO::loungeName);
    SetAmount(minorValueLabel, lounge.GetMinorPotAmountForLounge(loungeName));
    SetAmount(majorValueLabel, lounge.GetMajorPotAmountForLounge(loungeName));
    SetAmount(megaValueLabel, lounge.GetCurrentMegaPotAmount());
}

// Both fields must be set before DoCallback, which reads the name for its report and the bet for
// the load.
void ChooseBetPopup::Choose(const char* name, std::int64_t bet) {
    chosenBetName = name;
    chosenBet = bet;
    DoCallback();
}

// The choice is reported before the machine is checked, so an unknown id is still counted, with an
// empty identifier.
void ChooseBetPopup::DoCallback() {
    const std::string identifier = MachineText(&tarnwick::TWMachineVO::identifier);
    Report("opt_in", chosenBetName, identifier);
    // An id that the catalogue does not know names no machine to open.
    if (!machine) {
        ClosePopUp();
        return;
    }
    // Without a loader nothing opens, yet the popup still closes below.
    if (callbackType == OpenLoungeWithMachine) {
        if (GoldParlorLoaderDelegate* loader = Lounge().GetJackpotLoaderDelegate()) {
            loader->LoadGoldParlorFromCasino(MachineText(&tarnwick::TWMachineVO::name), machineId,
                                             MachineText(&tarnwick::TWMachineVO::loungeName), IsSpinGame(machine),
                                             chosenBet, "");
        }
    } else if (callbackType == LoadMachineInLounge) {
        tarnwick::TWMachineManager::GetInstance()->HandleMachineEntryRefresh();
        whitelabel::Casino().LoadMachineForGoldParlor(machineId, chosenBet);
    }
    ClosePopUp();
}

void ChooseBetPopup::ClosePopUp() {
    // Both the close button and DoCallback come here; the check keeps a second call during the
    // exit from reporting the close twice.
    if (getExitingPopUp()) return;
    TWPopupScreen::ClosePopUp();
    Report("close", MachineText(&tarnwick::TWMachineVO::identifier),
           MachineText(&tarnwick::TWMachineVO::loungeAnalyticsName));
}

void ChooseBetPopup::UnloadContent() {
    TWPopupScreen::UnloadContent();
    whitelabel::Casino().SetVisibleHTMLViews(true);
}

void ChooseBetPopup::Report(const std::string& value, const std::string& value2, const std::string& value3) const {
    whitelabel::TrackGUIAction("gold_parlor", "bet_selection", value, value2, value3);
}

} // namespace goldparlor
