/*
 * Finds out what became of a purchase by fetching the player's record. Start notes the earlier
 * count and asks; a failed fetch arms the retry, whose callback asks again, and the first one that
 * succeeds settles the matter.
 */
#include "store/purchases/CoinPurchaseConfirmation.h"

#include "casino/CasinoAccess.h"
#include "data/player/TWUserData.h"
#include "data/player/WLUserData.h"
#include "foundation/NumberBox.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/hud/TWGenericHud.h"
#include "store/purchases/CallsGetThrough.h"
#include "store/purchases/TWInAppEvents.h"

#include <utility>

namespace tarnwick {

CoinPurchaseConfirmation::CoinPurchaseConfirmation(std::string tag, Callback settled, Callback unknown)
    : tag(std::move(tag)), settled(std::move(settled)), unknown(std::move(unknown)),
      retry(MakeRef<CallsGetThrough>(Callback(this, &CoinPurchaseConfirmation::AskForRecord))) {}

// The retry's callback points at this object, so its timer and observers must stop first.
CoinPurchaseConfirmation::~CoinPurchaseConfirmation() { retry->Disarm(); }

void CoinPurchaseConfirmation::Start(int before) {
    powerUpsBefore = before;
    underWay = true;
    toldUnknown = false;
    AskForRecord();
}

void CoinPurchaseConfirmation::AskForRecord() { whitelabel::PlayerService().UserDataRefreshServer(tag, this); }

void CoinPurchaseConfirmation::UpdateUIAfterFetchingData(const std::string& refreshed, bool fetched,
                                                         EngineDictionary*) {
    // Drops refreshes under another tag, and replies that arrive once the purchase is settled.
    if (refreshed != tag || !underWay) return;
    if (!fetched) {
        retry->Arm();
        if (!std::exchange(toldUnknown, true)) unknown();
        return;
    }
    // Cleared before the calls below, so that whoever they reach no longer finds the purchase
    // under way.
    underWay = false;
    // The HUD would show the balance from before the purchase while the record holds the server's.
    whitelabel::Casino().AddPrimaryCurrency(0);
    if (TWGenericHud* hud = whitelabel::GenericHud()) hud->RefreshHUD(true);
    velisto::Post(TWInAppEvents::PurchaseConfirmationEnded);
    const int added = whitelabel::PlayerRecord().GetUserPowerUpCount() - powerUpsBefore;
    // From 3 to 5 reports 2; from 5 to 3 reports 0, not -2.
    settled(NumberBox<int>::numberWithValue(added > 0 ? added : 0));
}

} // namespace tarnwick
