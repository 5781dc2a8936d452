#pragma once

#include "engine/base/Ref.h"

class EngineArray;
class EngineDictionary;

namespace velisto {

enum class TWPlatformFeatures { LOCPlacement, NPSPlacement, RateUsPlacement, LikeUsPlacement, SlotPreview, Gifting };

/// The feature switches of the sheet "platformConfig", as they were when first asked for.
class TWFeatureConfigManager {
public:
    static TWFeatureConfigManager* GetInstance();

    void InitManager();
    /// True when the feature has a row, even one that is not enabled.
    bool IsFeatureEnabled(TWPlatformFeatures feature) const;
    /// The keys of the enabled rows; null when the sheet has no rows.
    EngineArray* GetEnabledFeatureList() const { return enabledFeatures; }

private:
    TWFeatureConfigManager() { InitManager(); }

    Ref<EngineDictionary> configs;
    Ref<EngineArray> enabledFeatures;
};

} // namespace velisto
