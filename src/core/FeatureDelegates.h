/*
 * Declares abstract interfaces through which bonus, store, settings and gifting features report
 * events to the app and ask it for services. A single delegate object can implement several of
 * them, and a feature finds the one it needs by a dynamic cast, so it has to cope with null when
 * the delegate lacks it. Nearly every method is pure virtual; the few with bodies are optional for
 * an implementer.
 */
#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

// The small interfaces through which features call back into the app's game delegate. Reach one from the installed
// delegate with `TWGame::GetCustomeGameDelegate<T>()`.

class EngineDictionary;

namespace velisto {

class TWPlacementDelegateHandler : public EngineObject {
public:
    virtual void LoadPopup(const std::string& name) = 0;
};

// The virtual base lets one class implement this together with its siblings and still convert to a
// single, unambiguous `CallbackTarget`.
class HourlyBonusControllerDelegate : public virtual CallbackTarget {
public:
    virtual void OnHBCollectButtonClick(EnginePoint position) = 0;
    virtual void OnHBTimerFinish() = 0;
    virtual void HBWatchAD() = 0;
    virtual void HBTakeSurvey() = 0;
};

} // namespace velisto

namespace tarnwick {

// Forward declarations are enough here, because the interfaces pass these types by pointer; an
// implementer that reads them includes the full definitions.
class TWGiftingDataVO;
class TWSalesVO;

class TWLevelUpPopUpDelegate : public virtual CallbackTarget {
public:
    virtual void OnLevelUpBonusCollect(std::int64_t coins, long level, EnginePoint position, std::int64_t amount) = 0;
};

class TWPurchaseCartLoader : public virtual CallbackTarget {
public:
    virtual bool LoadSaleCart(TWSalesVO* sale, const std::string& source, bool asScreen) = 0;
    virtual void LoadCartDisabledPopup(const std::string& name) = 0;
    virtual void OnSalePopupOpened(const std::string& /*name*/) {}
    virtual void OnSalePopupClosed(const std::string& name) = 0;
};

class DailyBonusDelegate : public virtual CallbackTarget {
public:
    virtual void DailyBonusCollected(std::int64_t amount, float x, float y) = 0;
    virtual void TrackDailyBonusPayoutAsPaid(std::int64_t amount) = 0;
    virtual void DailyBonusGameOver() = 0;
    virtual void ShowAd() = 0;
    // Answers no unless overridden, so a delegate without this feature need not mention it.
    virtual bool CheckDQSurfacingCanBeShown() { return false; }
    // By default the text comes back unchanged and the dictionary is ignored.
    virtual std::string GetTertiaryAnalyticsData(const std::string& text, EngineDictionary*) { return text; }
};

class TWSettingsPopupDelegate : public virtual CallbackTarget {
public:
    virtual void ShowPlayerSupport() = 0;
    virtual void RestorePurchase() = 0;
    virtual void LikeUsTapped() = 0;
    virtual void RateUsTapped() = 0;
    virtual void VolumeUpdated(bool music, bool effects) = 0;
    virtual void FeatureStateChanged(const std::string& feature, bool enabled) = 0;
    virtual void CloseButtonClicked() = 0;
};

class TWGiftingDataDelegate : public virtual CallbackTarget {
public:
    virtual void UpdateGiftObject(TWGiftingDataVO* gift) = 0;
    virtual void UpdateCurrencyInHudWith(const std::string& currency, int x, int y) = 0;
};

} // namespace tarnwick
