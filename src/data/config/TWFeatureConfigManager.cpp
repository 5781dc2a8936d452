/*
 * Reads the platform feature rows once, when the singleton is first asked for, into a dictionary
 * keyed by "configFlag" and a list of the enabled flags. Queries then work on that snapshot, so
 * sheets loaded later count only after another InitManager.
 */
#include "data/config/TWFeatureConfigManager.h"

#include "data/config/PlatformConfigVO.h"
#include "data/config/TWGameDataManager.h"
#include "foundation/TreeReaders.h"

#include <array>

namespace velisto {

namespace {

/// In the order of `TWPlatformFeatures`.
constexpr std::array kFeatureKeys = {"LOCPlacement",    "NPSPlacement", "RateUsPlacement",
                                     "LikeUsPlacement", "SlotPreview",  "Gifting"};

} // namespace

TWFeatureConfigManager* TWFeatureConfigManager::GetInstance() {
    // Never deleted, so the instance lasts until the process ends.
    static auto* instance = new TWFeatureConfigManager;
    return instance;
}

void TWFeatureConfigManager::InitManager() {
    configs =
        tarnwick::TWGameDataManager::GetInstance()->GetVODictionary<PlatformConfigVO>("platformConfig", "configFlag");
    // The list is null only when there are no rows, and then the loop below never reaches it.
    enabledFeatures = configs->IsEmpty() ? nullptr : EngineArray::Create();
    for (const PlatformConfigVO* feature : tree::Each<PlatformConfigVO>(configs)) {
        if (feature->isEnabled) enabledFeatures->Add(EngineString::Create(feature->configFlag));
    }
}

bool TWFeatureConfigManager::IsFeatureEnabled(TWPlatformFeatures feature) const {
    const auto index = static_cast<std::size_t>(feature);
    // The range check must come first, as it guards the array access. The enum and the key table
    // have to keep the same order.
    return index < kFeatureKeys.size() && configs->Contains(kFeatureKeys[index]);
}

} // namespace velisto
