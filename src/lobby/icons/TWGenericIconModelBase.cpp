/*
 * Works out what a machine icon can do for the player and acts on a tap accordingly.
 * UpdateMachineStatus first applies the rules that need only the record and the catalogue; if none
 * settles the state, the download manager reports back through Status. The outcome is kept in
 * machineState, which OnIconTapped reads to start a download, open the machine or do nothing.
 * Subclasses fix the category, and MakeIconModel picks the one that matches both the category and
 * the record's real type.
 */
#include "lobby/icons/TWGenericIconModelBase.h"

#include "casino/CasinoAccess.h"
#include "core/TWMachineLoaderDelegate.h"
#include "display/EngineUtils.h"
#include "engine/base/EngineString.h"
#include "lobby/catalogue/BingoMachineVO.h"
#include "lobby/catalogue/BlackjackMachineVO.h"
#include "lobby/catalogue/CatalogueAccess.h"
#include "lobby/catalogue/KenoMachineVO.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "lobby/catalogue/RouletteMachineVO.h"
#include "lobby/catalogue/ScratcherMachineVO.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "net/assets/DownloadAccess.h"

namespace tarnwick {
namespace {

// Without a player record the restriction rule is given an empty country.
std::string PlayerCountry() {
    const TWUserData* player = TWUserDataManager::GetInstance()->getTWUserObject();
    return player ? player->countryCode : "";
}

/// Whether the game that the player is about to open shows in portrait.
bool OpensInPortrait() {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    // With auto-rotation on, the current layout decides. Otherwise the delegate's active machine
    // does, and having none counts as landscape.
    if (engine.getAutoRotateMode()) return engine.getIsCurrentAutoRotateLayoutPortrait();
    const TWMachineVO* active = whitelabel::GameDelegate().getActiveMachine();
    return active && active->isPortraitGame;
}

} // namespace

// Evaluates the state at once, so a new model is usable without a further call. Reports that
// arrive while this constructor runs reach this class's own methods, not a subclass's override,
// because the subclass part does not exist yet.
TWGenericIconModelBase::TWGenericIconModelBase(TWMachineCategory category, TWMachineVO* machine, TWIconType iconType,
                                               bool greyIconsOnLock, bool greyVIPIconsOnBigTile)
    : category(category), iconType(iconType), machineVO(machine), greyIconsOnLock(greyIconsOnLock),
      greyVIPIconsOnBigTile(greyVIPIconsOnBigTile) {
    UpdateMachineStatus();
}

// Turns download statuses into icon states. A package that is downloaded but not installed still
// counts as downloading, so a tap cannot open the machine too early. An unknown status leaves the
// state as it was.
void TWGenericIconModelBase::Status(const std::string& /*queueId*/, int status) {
    switch (status) {
    case AssetStatus::kNotDownloaded:
    case AssetStatus::kAutomatic: machineState = kMachineStateNotDownloaded; break;
    case AssetStatus::kDownloading:
    case AssetStatus::kDownloaded: machineState = kMachineStateDownloading; break;
    case AssetStatus::kInstalled: machineState = kMachineStateDownloaded; break;
    default: break;
    }
}

// Marks the machine in the catalogue and sets the progress to its finished value. It leaves
// machineState alone, which changes through Status or a new evaluation.
void TWGenericIconModelBase::DownloadCompleted(const std::string& /*queueId*/) {
    if (machineVO) Catalogue().getShowPlayBtnForMachine()->Set(machineVO->identifier, MakeRef<EngineString>("1"));
    downloadProgress = -1;
}

// Needs a non-null record. The order of the rules is their priority: a machine that is both
// disabled and locked shows as under maintenance. True means the state is settled; false leaves it
// untouched for the download manager to decide.
bool TWGenericIconModelBase::ApplyRecordRules() {
    const TWMachineVO& machine = *machineVO;
    // Returns true so that each rule can set the state and leave in one statement.
    const auto settle = [this](TWMachineState state) {
        machineState = state;
        return true;
    };
    if (machine.IsRestrictedIn(PlayerCountry())) return settle(kMachineStateRestricted);
    if (machine.disableMachine) return settle(kMachineStateUnderMaintenance);
    if (machine.IsRestrictedOnThisPlatform()) return settle(kMachineStateUnsupported);
    if (machine.NeedsNewerApp() || !machine.crossPromoUrl.empty()) return settle(kMachineStateUnavailable);
    if (!Catalogue().IsMachineUnlocked(machine.identifier, category)) return settle(kMachineStateLocked);
    // A second lock, for machines that passed the unlock test but belong to a purchase pack. It
    // applies only while purchases are enabled; with them off, the pack does not hold the machine
    // back.
    const bool roomForSale = !machine.purchasePackId.empty() && whitelabel::GameData().isPurchaseEnabled();
    if (roomForSale && !Catalogue().IsPurchasedRoomAvailable(machine.identifier, category)) {
        return settle(kMachineStateLocked);
    }
    // Nothing to fetch, so the machine can open straight away. All others go on to the download
    // check.
    if (!machine.NeedsDownload()) return settle(kMachineStateReady);
    return false;
}

TWMachineState TWGenericIconModelBase::UpdateMachineStatus() {
    // Without a record the last state stands, which for a new model is kMachineStateUnavailable.
    if (!machineVO || ApplyRecordRules()) return machineState;
    // Answers at once, through this model's reports; an empty asset list gets none.
    Downloads().NotifyStatus(machineVO->identifier, machineVO->machineAssets, this);
    return machineState;
}

// Trusts the stored state and does not apply the rules again, so the state has to be kept up to
// date by UpdateMachineStatus or the download reports. Locked, restricted and downloading machines
// ignore the tap.
void TWGenericIconModelBase::OnIconTapped(const std::string& source) {
    if (!machineVO) return;
    const TWMachineVO& machine = *machineVO;
    switch (machineState) {
    case kMachineStateNotDownloaded:
        Downloads().Extract(machine.identifier, machine.machineAssets);
        // Asks for the status right after the request, so the state can follow it without waiting
        // for a later report.
        Downloads().NotifyStatus(machine.identifier, machine.machineAssets, this);
        break;
    case kMachineStateDownloaded:
    case kMachineStateReady:
        Catalogue().LoadMachineViaDummyScreen(machine.identifier, category, true, OpensInPortrait(), source);
        break;
    default: break;
    }
}

std::string TWGenericIconModelBase::GetIconImage() const {
    if (!machineVO) return "";
    switch (iconType) {
    case TWIconType::Big: return machineVO->FindIconPicture(machineVO->largeIcon);
    case TWIconType::Small: return machineVO->FindIconPicture(machineVO->smallIcon);
    }
    // Reached only by a value outside the two icon types.
    return "";
}

int TWGenericIconModelBase::GetIconFrameType() const { return machineVO ? machineVO->iconType : 0; }

// Defined here because turning a Record pointer into its base needs the complete record class, and
// the header only declares those classes.
template <TWMachineCategory Category, class Record>
TWMachineVO* TWCategoryIconModel<Category, Record>::ToBase(Record* machine) {
    return machine;
}

// ToBase is not visible to other source files, so each category built on the template needs its
// instantiation here; a new one without it would fail to link.
template class TWCategoryIconModel<TWMachineCategory::Poker, PokerMachineVO>;
template class TWCategoryIconModel<TWMachineCategory::Blackjack, BlackjackMachineVO>;
template class TWCategoryIconModel<TWMachineCategory::Keno, KenoMachineVO>;
template class TWCategoryIconModel<TWMachineCategory::Roulette, RouletteMachineVO>;
template class TWCategoryIconModel<TWMachineCategory::Scratchers, ScratcherMachineVO>;

// Takes the grey VIP choice from its caller; the other models leave it at the default, false.
SlotIconModel::SlotIconModel(SlotMachineVO* machine, TWIconType iconType, bool greyIconsOnLock,
                             bool greyVIPIconsOnBigTile)
    : TWGenericIconModelBase(TWMachineCategory::Slots, machine, iconType, greyIconsOnLock, greyVIPIconsOnBigTile) {}

BingoIconModel::BingoIconModel(BingoMachineVO* machine, TWIconType iconType, bool greyIconsOnLock)
    : TWGenericIconModelBase(TWMachineCategory::Bingo, machine, iconType, greyIconsOnLock) {}

void BingoIconModel::DownloadCompleted(const std::string& queueId) {
    // The base runs first, so the catalogue already carries the machine's mark when the casino is
    // told.
    TWGenericIconModelBase::DownloadCompleted(queueId);
    if (TWMachineLoaderDelegate* casino = Catalogue().getCasinoMachineDelegate()) {
        casino->NotifyBingoDownloadCompleteToCasino(queueId);
    }
}

std::unique_ptr<TWGenericIconModelBase> MakeIconModel(TWMachineCategory category, TWMachineVO* machine,
                                                      TWIconType iconType, bool greyIconsOnLock) {
    using enum TWMachineCategory;
    // The type_identity arguments carry no data; they let the lambda deduce which model and record
    // types to use.
    const auto make =
        [&]<class Model, class Record>(std::type_identity<Model>,
                                       std::type_identity<Record>) -> std::unique_ptr<TWGenericIconModelBase> {
        // Checks the record's real type, so a mismatch gives null instead of a model over the
        // wrong record. A null machine also ends up as null.
        auto* record = dynamic_cast<Record*>(machine);
        return record ? std::make_unique<Model>(record, iconType, greyIconsOnLock) : nullptr;
    };
    switch (category) {
    // Handled apart from the lambda because SlotIconModel's constructor requires a fourth
    // argument.
    case Slots: {
        auto* slot = dynamic_cast<SlotMachineVO*>(machine);
        return slot ? std::make_unique<SlotIconModel>(slot, iconType, greyIconsOnLock, false) : nullptr;
    }
    case Poker: return make(std::type_identity<PokerIconModel>{}, std::type_identity<PokerMachineVO>{});
    case Bingo: return make(std::type_identity<BingoIconModel>{}, std::type_identity<BingoMachineVO>{});
    case Blackjack: return make(std::type_identity<BlackjackIconModel>{}, std::type_identity<BlackjackMachineVO>{});
    case Keno: return make(std::type_identity<KenoIconModel>{}, std::type_identity<KenoMachineVO>{});
    case Roulette: return make(std::type_identity<RouletteIconModel>{}, std::type_identity<RouletteMachineVO>{});
    case Scratchers: return make(std::type_identity<ScratchersIconModel>{}, std::type_identity<ScratcherMachineVO>{});
    default: return nullptr;
    }
}

} // namespace tarnwick
