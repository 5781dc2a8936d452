#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "engine/base/Callback.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <string>

namespace tarnwick {

class CallsGetThrough;

/// Settles a purchase of power-ups paid in coins whose answer never came: the server may have taken the price and
/// given the power-ups, or done nothing. The player's record, fetched again until calls get through, tells which, by
/// the power-ups that it holds against those held before the purchase; the HUD then shows the record's balance.
/// Main loop only.
class CoinPurchaseConfirmation : public EngineObject, public TWUserDataUIRefreshDelegate {
public:
    /// `settled` is called once with a `NumberBox<int>`: the power-ups that the purchase added, 0 when it booked
    /// nothing. `unknown` is called before, once, when the first fetch of the record fails, as the player then waits
    /// for calls to get through. `tag` names the record's refresh, one for each kind of purchase.
    CoinPurchaseConfirmation(std::string tag, Callback settled, Callback unknown);
    ~CoinPurchaseConfirmation() override;

    /// Asks for the record; the power-ups held before the purchase are the player's now, as the purchase changes
    /// nothing of them before its answer.
    void Start(int powerUpsBefore);
    bool IsUnderWay() const { return underWay; }
    /// Whether the first fetch of the record is on its way, which the player waits for as for the purchase's answer.
    bool IsFirstFetchUnderWay() const { return underWay && !toldUnknown; }
    /// Whether `unknown` was called for the purchase under way or the last one.
    bool IsToldUnknown() const { return toldUnknown; }

    void UpdateUIAfterFetchingData(const std::string& tag, bool fetched, EngineDictionary* reply) override;

private:
    void AskForRecord();

    std::string tag;
    Callback settled;
    Callback unknown;
    Ref<CallsGetThrough> retry;
    int powerUpsBefore = 0;
    bool underWay = false;
    bool toldUnknown = false;
};

} // namespace tarnwick
