#pragma once

#include "engine/base/EngineArray.h"

#include <string>

namespace sunnyCove {

class UserSegmentationVO;

/// Scores the player's activity, spending and sharing. Each update applies the action's rule to all three factors of
/// the record, counts the action and saves; an action without a rule does nothing.
class UserSegmentation : public EngineObject {
public:
    static UserSegmentation* GetInstance();

    /// Reads the rules from the game data.
    void Initialize();
    EngineArray* getUserSegmentationArray() const { return rules; }
    void setUserSegmentationArray(EngineArray* newRules) { rules = newRules; }
    UserSegmentationVO* GetUserSegmentationVO(const std::string& action) const;

    void UpdateUserSegmentation(const std::string& action);
    void UpdateUserSegmentationMonetization(const std::string& action, float amount);
    void UpdateUserSegmentationVirality(const std::string& action, int count);

private:
    Ref<EngineArray> rules;
};

} // namespace sunnyCove
