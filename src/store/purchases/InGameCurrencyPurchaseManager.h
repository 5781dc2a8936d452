#pragma once

#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Weak.h"

#include <map>
#include <string>

template <class T>
class NumberBox;

namespace tarnwick {
class CoinPurchaseConfirmation;
}

namespace velisto {

class InGameCurrencyCartControllerDelegate;
class InGameItemsVO;

/// Spends coins on power-ups, daubers and machine unlocks. The server takes the price and gives the items; the app
/// only shows the new balance, so the coins are never booked twice. One purchase at a time; main loop only.
class InGameCurrencyPurchaseManager : public EngineObject {
public:
    static constexpr const char* kItemsSheet = "inGameItems";
    static constexpr const char* kOutOfCoins = "outofcredits";
    /// The failure that a purchase whose answer was lost is told with: it may have been paid, and the delegate hears
    /// of it again, as a success or a failure, once the player's record has told.
    static constexpr const char* kBeingConfirmed = "being_confirmed";

    static InGameCurrencyPurchaseManager* GetInstance();
    /// A new purchase's id: 128 random bits in hexadecimal. The server books each id once, so a repeated request is
    /// answered as the first one was and never paid twice.
    static std::string NewRequestId();

    /// Reads the items of the game data, and forgets the reward records read before.
    void Init();
    /// Null for an unknown id.
    InGameItemsVO* GetInGameItem(const std::string& id);
    /// A reward record of the sheet, which the game delegate reads once; null when it has none of that id.
    EngineObject* GetRewardRecord(const std::string& sheet, const std::string& id);

    /// Buys one item for its price in coins and tells the delegate, which may be null, how it ended. A player who
    /// cannot pay is told so at once; without a delegate, the game hears that the player is low on coins.
    void PurchaseItem(const std::string& itemId, InGameCurrencyCartControllerDelegate* delegate);
    /// Until its outcome is known: the answer, or the record after a lost one.
    bool IsPurchaseInFlight() const;

private:
    void SendPurchase();
    void OnDeltaSaved();
    void PurchaseAnswered(EngineDictionary* reply);
    void PurchaseNotAnswered();
    void Settled(NumberBox<int>* added);
    void Fail(const std::string& error);

    Ref<EngineDictionary> items = MakeRef<EngineDictionary>();
    std::map<std::string, Ref<EngineDictionary>> rewardSheets;
    Weak<InGameCurrencyCartControllerDelegate> delegate;
    Ref<InGameItemsVO> itemInFlight;
    std::string requestId;
    bool inFlight = false;
    int powerUpsBefore = 0;
    Ref<tarnwick::CoinPurchaseConfirmation> confirmation;
};

} // namespace velisto
