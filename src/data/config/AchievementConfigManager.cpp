/*
 * Serves achievement rows by id from a dictionary fetched when the single instance is first
 * requested.
 */
#include "data/config/AchievementConfigManager.h"

#include "data/config/TWGameDataManager.h"
#include "foundation/TreeReaders.h"

namespace tarnwick {

AchievementConfigManager::AchievementConfigManager()
    : configs(TWGameDataManager::GetInstance()->GetVODictionary<AchievementConfigVO>("achievementConfig", "id")) {}

AchievementConfigManager* AchievementConfigManager::GetInstance() {
    // Allocated once and never deleted, so it stays usable while other static objects are being
    // destroyed.
    static auto* instance = new AchievementConfigManager;
    return instance;
}

AchievementConfigVO* AchievementConfigManager::GetAchievementConfig(const std::string& id) const {
    return tree::Object<AchievementConfigVO>(configs, id);
}

} // namespace tarnwick
