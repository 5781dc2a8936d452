/*
 * Completes the challenge records as they are read: the day ends with the latest of its quests, or
 * at 0 without any, and the week's displayed points start again from 0.
 */
#include "features/challenges/TWDailyChallengeRecords.h"

#include "foundation/TreeReaders.h"

#include <algorithm>

namespace tarnwick {

void TWDailyChallengeData::SetVOVariables() {
    SetVOVariable(activeQuests, "activeQuests");
    endTime = 0;
    for (EngineObject* quest : tree::Children(activeQuests)) endTime = std::max(endTime, tree::Int64(quest, "endTime"));
}

void TWDailyChallengeData::SetVODictionary() {
    SetVODict(activeQuests.Get(), "activeQuests");
    SetVODict(static_cast<long long>(endTime), "endTime");
}

void TWMegaChallengeData::SetVOVariables() {
    TWBasicVO::SetVOVariables();
    displayedPoints = 0;
}

} // namespace tarnwick
