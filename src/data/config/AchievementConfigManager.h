#pragma once

#include "data/config/AchievementConfigVO.h"

namespace tarnwick {

/// The achievements of the game data, as they were when first asked for.
class AchievementConfigManager : public EngineObject {
public:
    static AchievementConfigManager* GetInstance();

    /// Null for an unknown id.
    AchievementConfigVO* GetAchievementConfig(const std::string& id) const;

    EngineDictionary* getConfigDict() const { return configs; }
    void setConfigDict(EngineDictionary* dictionary) { configs = dictionary; }

private:
    AchievementConfigManager();

    Ref<EngineDictionary> configs;
};

} // namespace tarnwick
