/*
 * Fills five definition dictionaries from sheets, hands each game result to one current quest set
 * and writes objective progress into the player's record. The record has to be set first and the
 * sheets read next, because results are ignored until a current set has been picked. When a set
 * reports that it is complete, the next unfinished one in the record's order takes over.
 */
#include "features/challenges/TWQuestManager.h"

#include "core/TWGame.h"
#include "data/config/TWCondition.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWObjective.h"
#include "data/config/TWObjectiveList.h"
#include "data/config/TWQuest.h"
#include "data/config/TWQuestSet.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"

namespace tarnwick {
namespace {

constexpr const char* kActiveQuests = "activeQuests";
constexpr const char* kObjectiveDetails = "objectiveDetails";
constexpr const char* kLastSavedTime = "lastSavedTime";

// Handed out by reference so that `DistroyDataAfterFBSync` can move the manager out and leave this
// empty.
std::unique_ptr<TWQuestManager>& QuestManagerInstance() {
    static std::unique_ptr<TWQuestManager> instance;
    return instance;
}

/// The manager that `DistroyDataAfterFBSync` forgot, kept until the next one is forgotten, since that call may come
/// from inside one of its own operations.
std::unique_ptr<TWQuestManager>& Retired() {
    static std::unique_ptr<TWQuestManager> retired;
    return retired;
}

template <class T>
T* Lookup(const EngineDictionary* definitions, const std::string& id) {
    // Null before the sheets are read, and also when the id belongs to an object of another type.
    return definitions ? dynamic_cast<T*>(definitions->Get(id)) : nullptr;
}

template <class T>
Ref<EngineDictionary> ReadSheet(const std::string& sheet) {
    return TWGame::GetGameDataManager()->GetVODictionary<T>(sheet, "id");
}

void Empty(Ref<EngineDictionary>& definitions) {
    // Cleared before it is released, so anyone else still holding the dictionary finds it empty.
    if (definitions) definitions->Clear();
    definitions = nullptr;
}

} // namespace

TWQuestManager* TWQuestManager::GetInstance() {
    if (!QuestManagerInstance()) QuestManagerInstance() = std::make_unique<TWQuestManager>();
    return QuestManagerInstance().get();
}

void TWQuestManager::SetUserQuestData(EngineDictionary* details) { userQuestData = details; }

EngineDictionary* TWQuestManager::getUserObjectiveDetails() const {
    return tree::Dictionary(userQuestData, kObjectiveDetails);
}

EngineArray* TWQuestManager::getActiveQuestIds() const { return tree::Array(userQuestData, kActiveQuests); }

void TWQuestManager::InitWithSheetNames(const std::string& questSetSheet, const std::string& questSheet,
                                        const std::string& objectiveListSheet, const std::string& objectiveSheet,
                                        const std::string& conditionSheet) {
    // Each level resolves its ids through these lookups while it is read, so the order is fixed.
    currentQuestSet = nullptr;
    conditions = ReadSheet<TWCondition>(conditionSheet);
    objectives = ReadSheet<TWObjective>(objectiveSheet);
    objectiveLists = ReadSheet<TWObjectiveList>(objectiveListSheet);
    quests = ReadSheet<TWQuest>(questSheet);
    questSets = ReadSheet<TWQuestSet>(questSetSheet);
    // Comes last, since it looks the player's sets up in `questSets`; the reset also drops the
    // sets registered by an earlier load.
    SetActiveQuest(true);
}

// Walks the record's entries in order. With statuses true, false, false the second set becomes
// current; the loop still goes on, since a reset has to register the third.
void TWQuestManager::SetActiveQuest(bool reset) {
    if (reset) activeQuestSets->Clear();
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(getActiveQuestIds())) {
        const std::string id = tree::Text(entry, "id");
        TWQuestSet* set = GetQuestSet(id);
        if (!set) continue;
        if (reset) {
            activeQuestSets->Set(id, set);
            set->setUserQuestSetData(entry);
            // Must come before the check below, which reads the status back from the set. Without
            // a reset the set's own status counts, not the record's.
            set->SetStatus(tree::Bool(entry, "st"));
        }
        // A set already current is kept, so a caller that wants the next one clears
        // `currentQuestSet` first.
        if (!set->GetStatus() && !currentQuestSet) {
            currentQuestSet = set;
            set->UpdateActiveStatus();
        }
    }
}

void TWQuestManager::TriggerAction(TWQuestAction* action) {
    if (!currentQuestSet || !action) return;
    // True means the set is complete. The result that completed it is not offered to the next set.
    if (!currentQuestSet->TriggerAction(action)) return;
    // Needed because `SetActiveQuest` picks a set just when there is none. The finished set must
    // report a true status by now, or it would be picked again. With none left, later results are
    // ignored.
    currentQuestSet = nullptr;
    SetActiveQuest(false);
}

std::string TWQuestManager::GetActiveQuestSetId() const { return currentQuestSet ? currentQuestSet->GetId() : ""; }

TWCondition* TWQuestManager::GetCondition(const std::string& id) const { return Lookup<TWCondition>(conditions, id); }

TWObjective* TWQuestManager::GetObjective(const std::string& id) const { return Lookup<TWObjective>(objectives, id); }

TWObjectiveList* TWQuestManager::GetObjectiveList(const std::string& id) const {
    return Lookup<TWObjectiveList>(objectiveLists, id);
}

TWQuest* TWQuestManager::GetQuest(const std::string& id) const { return Lookup<TWQuest>(quests, id); }

TWQuestSet* TWQuestManager::GetQuestSet(const std::string& id) const { return Lookup<TWQuestSet>(questSets, id); }

EngineDictionary* TWQuestManager::FindActiveQuestEntry(const std::string& setId) const {
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(getActiveQuestIds())) {
        if (tree::Text(entry, "id") == setId) return entry;
    }
    return nullptr;
}

std::int64_t TWQuestManager::GetUserObjectiveCount(const std::string& id) const {
    return tree::Int64(tree::Dictionary(getUserObjectiveDetails(), id), "ct");
}

std::int64_t TWQuestManager::GetUserObjectiveSink(const std::string& id) const {
    return tree::Int64(tree::Dictionary(getUserObjectiveDetails(), id), "sink");
}

int TWQuestManager::GetUserObjectiveStatus(const std::string& id) const {
    return tree::Int(tree::Dictionary(getUserObjectiveDetails(), id), "status");
}

void TWQuestManager::SetUserObjectiveCount(const std::string& id, std::int64_t count) {
    WriteProgress(id, "ct", velisto::VLSString::createWithLongLong(count));
}

void TWQuestManager::SetUserObjectiveSink(const std::string& id, std::int64_t sink) {
    WriteProgress(id, "sink", velisto::VLSString::createWithLongLong(sink));
}

void TWQuestManager::SetUserObjectiveStatus(const std::string& id, int status) {
    WriteProgress(id, "status", velisto::VLSString::createWithInt(status));
}

void TWQuestManager::WriteProgress(const std::string& id, const char* key, EngineObject* value) {
    EngineDictionary* details = getUserObjectiveDetails();
    if (!details) return;
    EngineDictionary* entry = tree::Dictionary(details, id);
    // The first write for an objective creates its entry; later ones replace one key and leave the
    // others as they were.
    if (!entry) {
        entry = EngineDictionary::Create();
        details->Set(id, entry);
    }
    entry->Set(key, value);
    StampLastSavedTime();
}

void TWQuestManager::StampLastSavedTime() {
    // A record without the key is left without it: the time is replaced, never added.
    if (!tree::Has(userQuestData, kLastSavedTime)) return;
    const std::int64_t now = TWGame::GetUserDataManager()->GetCurrentServerTimeInMilliSeconds();
    userQuestData->Set(kLastSavedTime, velisto::VLSString::createWithString(std::to_string(now)));
}

void TWQuestManager::DistroyDataAfterFBSync() {
    // Has to run while `userQuestData` is still set, since the details are looked up through it.
    if (EngineDictionary* details = getUserObjectiveDetails()) details->Clear();
    userQuestData = nullptr;
    Empty(conditions);
    Empty(objectives);
    Empty(objectiveLists);
    Empty(quests);
    Empty(questSets);
    activeQuestSets->Clear();
    // A plain pointer to one of the sets just dropped, so it must not outlive them.
    currentQuestSet = nullptr;
    // Stays last: the move destroys the manager retired earlier, if there was one, and `this`
    // lives on in `Retired`. A manager that is not the singleton is left where it is.
    if (QuestManagerInstance().get() == this) Retired() = std::move(QuestManagerInstance());
}

} // namespace tarnwick
