/*
 * Scores one action of the player: finds the rule with that action's name, weighs it and adds the
 * result to the player's record. The three update methods differ in the amounts they pass and in
 * the counter they raise, and they all end in one helper that changes the record and saves it. The
 * rules are those last stored by Initialize or the setter, so they have to be loaded before the
 * first update.
 */
#include "data/player/UserSegmentation.h"

#include "data/config/TWGameDataManager.h"
#include "data/player/SunnyUserData.h"
#include "data/player/UserSegmentationVO.h"
#include "foundation/TreeReaders.h"

namespace sunnyCove {
namespace {

// The counter type is a template parameter because monetizationCount is an int while the other two
// counts are 64-bit. With a monetizationFactor of 0.5 in the rule, spending 4 adds 2 to that
// factor, while virality and activity each gain their rule's weight once.
template <class Counter>
void ApplyRule(const UserSegmentationVO* rule, float spent, float shared, Counter whitelabel::WLUserData::*counter) {
    SunnyUserData* record = SunnyUserData::GetInstance();
    if (!rule || !record) return;
    record->monetizationFactor += spent * rule->monetizationFactor;
    record->viralityFactor += shared * rule->viralityFactor;
    record->activityFactor += rule->activityFactor;
    ++(record->*counter);
    record->SaveUserDataToServer();
}

} // namespace

UserSegmentation* UserSegmentation::GetInstance() {
    static auto* instance = new UserSegmentation;
    return instance;
}

void UserSegmentation::Initialize() {
    auto* gameData = tarnwick::TWGameDataManager::GetInstance();
    setUserSegmentationArray(gameData->GetVOArray<UserSegmentationVO>(UserSegmentationVO::kSheet));
}

UserSegmentationVO* UserSegmentation::GetUserSegmentationVO(const std::string& action) const {
    // The name has to match exactly, and of two rules for one action the first is used.
    for (UserSegmentationVO* rule : tree::Each<UserSegmentationVO>(rules)) {
        if (rule->userAction == action) return rule;
    }
    return nullptr;
}

void UserSegmentation::UpdateUserSegmentation(const std::string& action) {
    ApplyRule(GetUserSegmentationVO(action), 1, 1, &SunnyUserData::activityCount);
}

void UserSegmentation::UpdateUserSegmentationMonetization(const std::string& action, float amount) {
    ApplyRule(GetUserSegmentationVO(action), amount, 1, &SunnyUserData::monetizationCount);
}

void UserSegmentation::UpdateUserSegmentationVirality(const std::string& action, int count) {
    ApplyRule(GetUserSegmentationVO(action), 1, static_cast<float>(count), &SunnyUserData::viralityCount);
}

} // namespace sunnyCove
