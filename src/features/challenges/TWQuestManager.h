#pragma once

#include "engine/base/EngineDictionary.h"

#include <cstdint>
#include <memory>
#include <string>

class EngineArray;

namespace tarnwick {

class TWCondition;
class TWObjective;
class TWObjectiveList;
class TWQuest;
class TWQuestAction;
class TWQuestSet;

/// Told after every saved change of an objective's progress.
class TWQuestManagerNotificationDelegate {
public:
    virtual ~TWQuestManagerNotificationDelegate() = default;
    virtual void TWQuestObjectiveCountUpdate(TWObjective* objective) = 0;
};

/// The quest engine's owner and single entry: it reads the five definition sheets, holds the player's progress and
/// offers every game result to the player's current quest set. The progress is the player record's own
/// "dailyChallengeDetails", changed in place; the callers save it. It never talks to the server.
///
/// Order of use: `SetUserQuestData` (the objectives take their counts from it while they are read), then
/// `InitWithSheetNames`, then `TriggerAction` for each result. `DistroyDataAfterFBSync` drops everything.
class TWQuestManager {
public:
    static constexpr const char* TWQUEST_OBJECTIVE_COMPLETED = "TWQUEST_OBJECTIVE_COMPLETED";
    static constexpr const char* TWQUEST_COMPLETED = "TWQUEST_COMPLETED";
    static constexpr const char* TWQUEST_SET_COMPLETED = "TWQUEST_SET_COMPLETED";

    static TWQuestManager* GetInstance();

    /// The record's "dailyChallengeDetails" itself. Its "activeQuests", "objectiveDetails" and "lastSavedTime" are
    /// looked up whenever they are used, since a refresh of the record replaces them with copies.
    void SetUserQuestData(EngineDictionary* details);
    /// Reads the definitions bottom-up, each level resolving the ids of the one below, and picks the current set.
    void InitWithSheetNames(const std::string& questSets, const std::string& quests, const std::string& objectiveLists,
                            const std::string& objectives, const std::string& conditions);
    /// With `reset`, registers the player's sets again; either way the first set not complete becomes current.
    void SetActiveQuest(bool reset);
    /// Offers one result to the current set, and moves on to the next set when it completes. Does not keep the action.
    void TriggerAction(TWQuestAction* action);
    bool IsActiveQuestAvailable() const { return currentQuestSet != nullptr; }
    /// The id of the set that receives the results; empty when there is none.
    std::string GetActiveQuestSetId() const;
    TWQuestSet* GetCurrentQuestSet() const { return currentQuestSet; }

    TWCondition* GetCondition(const std::string& id) const;
    TWObjective* GetObjective(const std::string& id) const;
    TWObjectiveList* GetObjectiveList(const std::string& id) const;
    TWQuest* GetQuest(const std::string& id) const;
    TWQuestSet* GetQuestSet(const std::string& id) const;
    /// The player's entry of that set in "activeQuests", or null.
    EngineDictionary* FindActiveQuestEntry(const std::string& setId) const;

    std::int64_t GetUserObjectiveCount(const std::string& id) const;
    std::int64_t GetUserObjectiveSink(const std::string& id) const;
    int GetUserObjectiveStatus(const std::string& id) const;
    // Each write also stamps "lastSavedTime". Without objective details nothing is written.
    void SetUserObjectiveCount(const std::string& id, std::int64_t count);
    void SetUserObjectiveSink(const std::string& id, std::int64_t sink);
    void SetUserObjectiveStatus(const std::string& id, int status);

    /// Empties the record's objective details, drops the definitions and forgets the singleton: the next
    /// `GetInstance` makes a new, empty manager.
    void DistroyDataAfterFBSync();

    EngineDictionary* getUserQuestData() const { return userQuestData; }
    /// The record's "objectiveDetails": objective id to its "ct", "sink" and "status".
    EngineDictionary* getUserObjectiveDetails() const;
    /// The record's "activeQuests": the player's sets in the order they are to be played.
    EngineArray* getActiveQuestIds() const;
    /// The sets named in "activeQuests", by id.
    EngineDictionary* getActiveQuestSets() const { return activeQuestSets; }
    EngineDictionary* getConditions() const { return conditions; }
    EngineDictionary* getObjectives() const { return objectives; }
    EngineDictionary* getObjectiveLists() const { return objectiveLists; }
    EngineDictionary* getQuests() const { return quests; }
    EngineDictionary* getQuestSets() const { return questSets; }
    TWQuestManagerNotificationDelegate* getNotificationDelegate() const { return notificationDelegate; }
    /// Not kept alive: the delegate clears it before it goes.
    void setNotificationDelegate(TWQuestManagerNotificationDelegate* delegate) { notificationDelegate = delegate; }

private:
    void WriteProgress(const std::string& id, const char* key, EngineObject* value);
    void StampLastSavedTime();

    Ref<EngineDictionary> userQuestData;
    Ref<EngineDictionary> conditions;
    Ref<EngineDictionary> objectives;
    Ref<EngineDictionary> objectiveLists;
    Ref<EngineDictionary> quests;
    Ref<EngineDictionary> questSets;
    Ref<EngineDictionary> activeQuestSets = MakeRef<EngineDictionary>();
    TWQuestManagerNotificationDelegate* notificationDelegate = nullptr;
    TWQuestSet* currentQuestSet = nullptr;
};

} // namespace tarnwick
