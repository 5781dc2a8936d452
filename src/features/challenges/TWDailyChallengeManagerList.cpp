// The rows of the challenge list, the popup that stands for the list today, and the rows' buttons.

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWMachineCategory.h"
#include "data/config/TWCondition.h"
#include "data/config/TWObjective.h"
#include "data/config/TWObjectiveList.h"
#include "data/config/TWQuest.h"
#include "data/config/TWQuestReward.h"
#include "data/config/TWQuestSet.h"
#include "data/player/Saturating.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "features/challenges/DCAnalytics.h"
#include "features/challenges/DailyChallengePopup.h"
#include "features/challenges/TWDailyChallengeListWidgetData.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWDailyChallengeRecords.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick {
namespace {

using Row = TWDailyChallengeListWidgetData;

// These are the action types the row buttons act on. The type reaches the button handler as a
// plain number, and one outside this set does nothing there.
enum RowAction { kClose = -1, kCollect = 0, kOpenScreen = 1, kOpenPopup = 2, kOpenMachine = 3 };

/// The condition keys that name a machine.
constexpr const char* kMachineKeys[] = {"SM", "BM", "PM", "KM", "BJM"};

using whitelabel::SideMenuIfAny;

// SideMenuIfAny may give null, and then the change of the badge is dropped, not kept for later.
void RaiseBadge(int amount) {
    if (TWSideMenuManager* sideMenu = SideMenuIfAny())
        sideMenu->IncrementSideMenuBadgeCount(amount, velisto::SideMenuDailyChallenge);
}

void LowerBadge(int amount) {
    if (TWSideMenuManager* sideMenu = SideMenuIfAny())
        sideMenu->DecrementSideMenuBadgeCount(amount, velisto::SideMenuDailyChallenge);
}

/// Count over target, at most 1; a target of 0 counts as met rather than as no number.
float ProgressOf(const TWObjective& objective) {
    // This also keeps the division below away from zero. With a target of 4, a count of 3 gives
    // 0.75 and a count of 9 gives 1.
    if (objective.GetCount() <= 0) return 1;
    return std::min(1.0f, static_cast<float>(objective.GetCurrentCount()) / static_cast<float>(objective.GetCount()));
}

// A completed challenge still counts as open because its reward has not been taken yet; only
// collecting it closes it.
bool IsOpen(int status) { return status == Row::kInProgress || status == Row::kCompleted; }

// Rows are looked up by quest id, not objective id, which is what makes the objectives of one
// quest share a row. Null means that UpdateRow has to add a new one.
Row* FindRow(EngineArray* rows, const std::string& questId) {
    for (Row* row : tree::Each<Row>(rows)) {
        if (row->questId == questId) return row;
    }
    return nullptr;
}

EngineDictionary* ListPlayerDetails() {
    TWUserData* record = TWGame::GetUserData();
    return record ? record->dailyChallengeDetails.Get() : nullptr;
}

std::string NowInMilliseconds() {
    return std::to_string(TWGame::GetUserDataManager()->GetCurrentServerTimeInMilliSeconds());
}

/// The machine of the last condition that names one.
std::string MachineOf(const TWObjective& objective) {
    std::string machine;
    for (const TWCondition* condition : objective.GetConditions()) {
        const std::string& type = condition->GetType();
        // Conditions with other keys are passed over, so they can't wipe out a machine found
        // earlier. If no condition names a machine the result stays empty, which OpenMachine tests
        // for.
        if (std::ranges::find(kMachineKeys, type) == std::end(kMachineKeys)) continue;
        machine = tree::Text(tree::At(condition->GetValues(), 0));
    }
    return machine;
}

} // namespace

// Refreshes the manager's own list in place and returns it, so rows keep their previous values
// between calls. The call has side effects: it recounts openChallenges, and may raise the side
// menu's badge for new rows.
EngineArray* TWDailyChallengeManager::GetDailyChallengeListData() {
    // UpdateRow adds to this count, so without the reset each refresh would pile onto the last
    // one.
    openChallenges = 0;
    TWQuestManager* quests = TWQuestManager::GetInstance();
    for (TWQuestSet* set : tree::Each<TWQuestSet>(quests->getActiveQuestSets())) {
        for (TWQuest* quest : set->GetQuests()) {
            for (TWObjectiveList* list : quest->GetObjectiveLists()) {
                for (TWObjective* objective : list->GetObjectives()) UpdateRow(listData, *set, *quest, *objective);
            }
        }
    }
    return listData;
}

// Several objectives of one quest share its row: the first gives the text, the last the progress and status.
void TWDailyChallengeManager::UpdateRow(EngineArray* rows, TWQuestSet& set, TWQuest& quest, TWObjective& objective) {
    const int status = TWQuestManager::GetInstance()->GetUserObjectiveStatus(objective.GetID());
    const float progress = ProgressOf(objective);
    if (Row* row = FindRow(rows, quest.GetQuestId())) {
        // The previous value moves only when the progress changes. Going from 0.25 to 0.5 leaves
        // 0.25 as the previous value, and a further refresh at 0.5 keeps it.
        if (progress != row->progress) row->previousProgress = std::exchange(row->progress, progress);
        if (status != row->status) {
            // The button's text and its callback data are renewed together with the status, so
            // that what the button says and what it does stay in step.
            row->previousStatus = std::exchange(row->status, status);
            row->previousButtonText = std::exchange(row->buttonText, GetDCListButtonText(&quest));
            row->callbackData->questAction = quest.GetQuestAction();
            row->callbackData->actionType = quest.GetQuestActionType();
            row->callbackData->questSetId = set.GetId();
        }
        // This counts objectives, not rows: a quest with two open objectives adds 2. The checks in
        // this file only ask whether the count is above zero.
        if (IsOpen(row->status)) ++openChallenges;
        return;
    }
    const Ref<Row> row = MakeRef<Row>();
    row->questId = quest.GetQuestId();
    row->description = objective.GetDescription();
    row->progress = progress;
    row->buttonAction = Callback(this, &TWDailyChallengeManager::DailyChallengeListButtonAction);
    // Previous and current start out equal for the text here and the status below, so a new row
    // shows no change in either.
    row->buttonText = row->previousButtonText = GetDCListButtonText(&quest);
    row->callbackData->actionType = quest.GetQuestActionType();
    row->callbackData->questAction = quest.GetQuestAction();
    row->callbackData->objective = &objective;
    row->status = row->previousStatus = status;
    if (IsOpen(status)) ++openChallenges;
    // Raised only when the row is created, so refreshing the list again does not count the same
    // challenge twice. CollectReward takes it back down by one.
    if (status == Row::kCompleted) RaiseBadge(1);
    rows->Add(row);
}

std::string TWDailyChallengeManager::GetDCListButtonText(const TWQuest* quest) const {
    if (!quest) return "PLAY";
    const int type = quest->GetQuestActionType();
    // Tested before the range below, so that a collect action reads "COLLECT" whatever text the
    // quest carries.
    if (type == TWQuest::kCollectAction) return "COLLECT";
    if (type >= -1 && type <= 4) return quest->GetButtonText();
    return "PLAY";
}

bool TWDailyChallengeManager::HaveChallengeToComplete() {
    // The order matters: fetching the list is what brings openChallenges up to date, and the right
    // side is read only after that.
    return tree::Count(GetDailyChallengeListData()) > 0 && openChallenges > 0;
}

// Chooses by the mega challenge's status, the time left and the open rows. With a status above 0,
// expired time gives the reward popup, open rows give the list, and otherwise the reward popup is
// shown by its own method. With a status of 0 or less, expired time leads to a refresh, and
// otherwise the list or the all-completed popup appears.
void TWDailyChallengeManager::ShowDailyChallengeListPopup() {
    // The code below reads currentMegaChallenge without further checks, so it must be present from
    // here on.
    if (popupActive || !currentMegaChallenge) return;
    // Cleared first because two of the branches below return without setting a new popup.
    setDCPopup(nullptr);
    const bool haveOpenRows = tree::Count(GetDailyChallengeListData()) > 0 && openChallenges >= 1;
    const EngineDictionary* mega = tree::Dictionary(ListPlayerDetails(), "megaChallenge");
    // A missing entry is reported, but the popup is still chosen.
    if (!mega) {
        velisto::ReportErrorFromMainThread(
            "megaChallenge is null", "status : " + std::to_string(currentMegaChallenge->status) +
                                         ", details : " + velisto::VLSJSONParser::GetJsonString(ListPlayerDetails()));
    }
    // Without the player's entry the server's record of the week decides.
    const int megaStatus = mega ? tree::Int(mega, "status") : currentMegaChallenge->status;
    // Either clock running out is enough: a finished day counts as time up even while the week
    // goes on.
    const bool timeUp = GetDailyChallengeRemainingTime() < 1 || GetMegaChallengeRemainingTime() < 1;
    Ref<DailyChallengePopup> popup;
    if (megaStatus > 0) {
        if (timeUp) {
            popup = MakeRef<DailyChallengePopup>(currentMegaChallenge->rewardType);
        } else if (haveOpenRows) {
            popup = MakeRef<DailyChallengePopup>(DCPopupType::kList);
        } else {
            return ShowMegaChallengeRewardPopup();
        }
    } else if (timeUp) {
        // No popup is loaded on this path.
        return RefreshQuestData(nullptr);
    } else {
        popup = MakeRef<DailyChallengePopup>(haveOpenRows ? DCPopupType::kList : DCPopupType::kAllCompleted);
    }
    setDCPopup(popup);
    TWGame::GetInstance()->LoadPopup(popup, false, true);
}

void TWDailyChallengeManager::DailyChallengeListButtonAction(EngineObject* object) {
    auto* data = dynamic_cast<TWDCListButtonCallbackData*>(object);
    if (!data) return;
    // The meaning of questAction depends on the type: a key into questRewards for collecting, a
    // screen's name, a popup's name, or a machine category written as a number.
    switch (data->actionType) {
    case kClose: return CloseChallengePopup();
    case kCollect: return CollectReward(*data);
    case kOpenScreen: return OpenScreen(*data);
    case kOpenPopup: TWGame::GetInstance()->LoadPopup(data->questAction, false, false); return;
    case kOpenMachine: return OpenMachine(*data);
    default: return;
    }
}

// Everything is checked before anything is credited, so that a bad row pays nothing rather than half.
void TWDailyChallengeManager::CollectReward(TWDCListButtonCallbackData& data) {
    if (!data.objective) return;
    TWQuestManager* quests = TWQuestManager::GetInstance();
    const std::string objectiveId = data.objective->GetID();
    // A second tap on a row already paid ends here. The status set further down is what this check
    // reads.
    if (quests->GetUserObjectiveStatus(objectiveId) == Row::kCollected) return;
    const auto* reward = tree::Object<TWQuestReward>(questRewards, data.questAction);
    EngineDictionary* details = ListPlayerDetails();
    EngineDictionary* mega = tree::Dictionary(details, "megaChallenge");
    // Both are needed: the reward says what to pay, and the mega entry is where the points go. If
    // either is missing, the objective stays uncollected and nothing is credited.
    if (!reward || !mega) {
        velisto::ReportError("Daily challenge reward not collected",
                             "reward : " + data.questAction + ", objective : " + objectiveId);
        return;
    }
    TWCasinoManager::GetInstance()->AddPrimaryCurrency(reward->coins);
    // The points are kept as text, so they are read as a number, added to without overflow and
    // written back: "120" with a reward of 30 becomes "150".
    const std::int64_t points = SaturatingAdd(tree::Int64(mega, "currentPoints"), reward->points);
    mega->Set("currentPoints", EngineString::Create(std::to_string(points)));
    // The week's record holds its own copy of the points, which has to move by the same amount as
    // the player's entry.
    if (currentMegaChallenge)
        currentMegaChallenge->currentPoints = SaturatingAdd(currentMegaChallenge->currentPoints, reward->points);
    details->Set("lastSavedTime", EngineString::Create(NowInMilliseconds()));
    quests->SetUserObjectiveStatus(objectiveId, Row::kCollected);
    TWUserDataManager& player = *TWGame::GetUserDataManager();
    // Both saves come after the coins, points, time and status have been changed; a change made
    // below them would miss these saves.
    player.SaveOffsetUserData();
    player.SaveModifiedUserData();
    LowerBadge(1);
    // The list closes before the prize popup is queued.
    CloseChallengePopup();
    const Ref<DailyChallengePopup> prize = MakeRef<DailyChallengePopup>(reward->coins, reward->points, objectiveId);
    TWPopupManager::GetInstance()->AddPopup(prize, true);
    ReportRowButton(data, "collect");
}

void TWDailyChallengeManager::OpenScreen(TWDCListButtonCallbackData& data) {
    velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    // The layout has to be read here, before auto-rotate is switched off just below.
    if (engine.getAutoRotateMode() && engine.getIsCurrentAutoRotateLayoutPortrait())
        velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
    engine.setAutoRotateMode(false);
    dorodavir::SpinGameManager::DisableAutoRotate();
    TWGame& game = *TWGame::GetInstance();
    // If the player is already on the wanted screen, nothing is loaded and closing the popup is
    // enough. Either way the tap is reported as "play".
    if (game.getCurrentScreen() != data.questAction) {
        if (TWSideMenuManager* sideMenu = SideMenuIfAny()) sideMenu->RemoveSideMenu();
        game.setCurrentMachineSubType("");
        game.LoadScreen(data.questAction, true);
    } else {
        CloseChallengePopup();
    }
    ReportRowButton(data, "play");
}

void TWDailyChallengeManager::OpenMachine(TWDCListButtonCallbackData& data) {
    const std::string machineId = data.objective ? MachineOf(*data.objective) : "";
    // Text that does not start with a number gives category 0.
    const auto category = static_cast<TWMachineCategory>(std::atoi(data.questAction.c_str()));
    TWGame& game = *TWGame::GetInstance();
    TWMachineVO* machine =
        machineId.empty() ? nullptr : TWMachineManager::GetInstance()->GetMachineData(machineId, category);
    // With no machine to open, or when it is already on screen, the tap only closes the popup, but
    // it still counts as "play" in the report.
    if (!machine || game.getCurrentScreen() == machineId) {
        CloseChallengePopup();
        return ReportRowButton(data, "play");
    }
    // This leaves before the close and the report below, so neither happens for a blocked machine.
    if (machine->IsRestrictedOnThisPlatform()) return game.LoadPopup("PlatformBlockedPopup", true, false);
    CloseChallengePopup();
    velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    bool portrait = false;
    // The flag describes the layout being left, not the machine being opened. Under auto-rotate
    // the engine knows it; otherwise the active machine tells, and with no active machine it stays
    // false.
    if (engine.getAutoRotateMode()) {
        portrait = engine.getIsCurrentAutoRotateLayoutPortrait();
    } else if (const TWMachineVO* active = TWGame::GetTWGameDelegate()->getActiveMachine()) {
        portrait = active->isPortraitGame;
    }
    TWMachineManager::GetInstance()->LoadMachineViaDummyScreen(machineId, category, false, portrait, "");
    ReportRowButton(data, "play");
}

void TWDailyChallengeManager::ReportRowButton(const TWDCListButtonCallbackData& data, const std::string& value) const {
    dc::ReportGUI("quest_popup", value, data.objective ? data.objective->GetID() : "", dc::DayText());
}

} // namespace tarnwick
