/*
 * Holds the reward that a promotion link brought, delivers it, and runs the XP blast that it may
 * start. Each server reply becomes a state and a reward in `load`; `CheckAndAddPromoRewardPopup`
 * then stores the gift once and, when the lobby's entrance is complete, shows any popup and sets
 * the state back to `None`. A blast, whether new or saved, fills the same fields of `load` and is
 * watched by a single timer, whose checks set the casino's XP factor and stop the timer when the
 * time is up.
 */
#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/FeatureRemoteEnabledVO.h"
#include "data/player/UDUnlockedGiftsManager.h"
#include "engine/base/Log.h"
#include "features/bonuses/PromoRewardVO.h"
#include "features/bonuses/popups/AdjustRewardPopup.h"
#include "features/bonuses/popups/DoubleXpGiftingPopup.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSTimer.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "store/sales/TWSalesManager.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;
using namespace velisto;
using namespace whitelabel;

namespace sunnyCove {
namespace {

using Gifts = UDUnlockedGiftsManager;

constexpr char kXpBlastKey[] = "xp_blast";
constexpr char kPromotionSource[] = "url";
// The factor is put back by a check, so it can outlast the blast's end by about this long.
constexpr double kXpBlastCheckSeconds = 1;

// Without the settings sheet, blasts count as switched off.
bool AreXpBlastsEnabled() {
    const auto features = GameData().GetFirstVO<FeatureRemoteEnabledVO>(FeatureRemoteEnabledVO::kSheet);
    return features && features->xpMultiplierEvents;
}

// The entry is written under the names that `ActivateXpBlast` reads, so the promotion's
// "xp_multiplier" becomes "multiplier" here. The server time in the key keeps blasts saved at
// different times apart.
void SaveXpBlast(const EngineDictionary* xpBlast) {
    const std::string key = "xp_blast_" + std::to_string(PlayerService().GetCurrentServerTime());
    EngineDictionary* entry = tree::MakeDictionary(
        {{"multiplier", tree::Child(xpBlast, "xp_multiplier")}, {"endTime", tree::Child(xpBlast, "endTime")}});
    Gifts::GetInstance()->SaveToLocalUnlockedGift(Gifts::kXpBlastsKey, tree::MakeDictionary({{key, entry}}),
                                                  UDDataType::Dictionary);
}

void SaveGiftedSlots(EngineDictionary* gift) {
    const std::vector<std::string> names = tree::Texts(gift, "machine_name");
    // A gift is stored only if it is of slots, has an event id and names at least one machine.
    if (tree::Text(gift, "type") != "slots" || !tree::Has(gift, "event_id") || names.empty()) return;

    EngineDictionary* entry = tree::MakeDictionary({{"event_id", tree::Child(gift, "event_id")},
                                                    {"unlock_time", tree::Int64(gift, "unlock_time")},
                                                    {"free_spin", tree::Int(gift, "free_spin")},
                                                    {"meta_data", gift}});
    EngineDictionary* machines = tree::MakeDictionary();
    // Each machine gets the same details: a gift naming two machines makes two keys with one event
    // id.
    for (const std::string& name : names) machines->Set(name, entry);

    Gifts* store = Gifts::GetInstance();
    store->SaveToLocalUnlockedGift(Gifts::kGiftedMachinesKey, machines, UDDataType::Dictionary);
    // The manager is handed what the store now returns, not just the machines of this gift.
    TWMachineManager::GetInstance()->setGiftedMachines(
        store->GetFromLocalUnlockedGift(Gifts::kGiftedMachinesKey, UDDataType::Dictionary));
}

} // namespace

// Replaces the reward alone; unlike `HoldPromoReward`, it leaves the state and the stored mark as
// they were.
void SunnyCoveUtils::setPromoRewardVO(PromoRewardVO* reward) { load.promoReward = reward; }

// A new reply replaces a reward still waiting for the lobby. Clearing `promoGiftStored` is what
// lets the new gift be saved after an earlier one was.
void SunnyCoveUtils::HoldPromoReward(AdjustRewardState state, EngineDictionary* reply) {
    load.promoState = state;
    load.promoGiftStored = false;
    load.promoReward = TWBasicVO::Build<PromoRewardVO>(reply);
}

void SunnyCoveUtils::PromoRewardsAvailable(EngineDictionary* reply) {
    HoldPromoReward(AdjustRewardState::Available, reply);
    const EngineDictionary* data = load.promoReward->data;
    engine::Log("Event Data %s", VLSJSONParser::GetJsonString(data).c_str());
    // This must come before the popup check: it fills in the multiplier, end time and message that
    // the popup shows, and for a refused blast it sets the state to `None`, so that the check
    // neither saves nor shows anything.
    if (const EngineDictionary* xpBlast = tree::Dictionary(data, kXpBlastKey)) SetEventDetailsForXPMultiplier(xpBlast);
    CheckAndAddPromoRewardPopup();
}

void SunnyCoveUtils::PromoRewardsClaimed(EngineDictionary* reply) {
    HoldPromoReward(AdjustRewardState::Claimed, reply);
    CheckAndAddPromoRewardPopup();
}

void SunnyCoveUtils::PromoRewardsExpired(EngineDictionary* reply) {
    HoldPromoReward(AdjustRewardState::Expired, reply);
    CheckAndAddPromoRewardPopup();
}

void SunnyCoveUtils::PromoRewardsUnavailable(EngineDictionary* reply) {
    HoldPromoReward(AdjustRewardState::Unavailable, reply);
    CheckAndAddPromoRewardPopup();
}

void SunnyCoveUtils::PromoRewardsFriendsNFamily(EngineDictionary* reply) {
    TWSalesManager::GetInstance()->InitManager();
    // No popup check follows, and a later one returns early for this state.
    HoldPromoReward(AdjustRewardState::FriendsAndFamily, reply);
}

void SunnyCoveUtils::CheckAndAddPromoRewardPopup() {
    const AdjustRewardState state = load.promoState;
    if (state == AdjustRewardState::None || state == AdjustRewardState::FriendsAndFamily || !load.promoReward) return;

    const EngineDictionary* data = load.promoReward->data;
    const bool available = state == AdjustRewardState::Available;
    // Only an available reward carries a gift to store, and a blast takes precedence over gifted
    // machines.
    const EngineDictionary* xpBlast = available ? tree::Dictionary(data, kXpBlastKey) : nullptr;
    EngineDictionary* giftedMachines = available && !xpBlast ? tree::Dictionary(data, "metatype") : nullptr;

    // The lobby asks on every frame of its entrance; storing a gift once is enough.
    if (!std::exchange(load.promoGiftStored, true)) {
        if (xpBlast) SaveXpBlast(xpBlast);
        if (giftedMachines) SaveGiftedSlots(giftedMachines);
    }
    // The state is kept on this return, so a later call can still show the popup; the gift is
    // saved by then.
    if (!GameDelegate().getIsMainLobbyAnimationComplete()) return;

    if (xpBlast) {
        tarnwick::TWPopupManager::GetInstance()->AddPopup(MakeRef<DoubleXpGiftingPopup>(
            getXpMultiplierValue(), getXpMultiplierEventEndTime(), getxpMultiplierMessage()));
    } else if (!giftedMachines) {
        tarnwick::TWPopupManager::GetInstance()->AddPopup(
            MakeRef<AdjustRewardPopup>(state, load.promoReward, tree::Text(data, "urlType")));
    }
    // Later calls now return at the top, which keeps the popup from being added twice.
    load.promoState = AdjustRewardState::None;
}

void SunnyCoveUtils::SetEventDetailsForXPMultiplier(const EngineDictionary* xpBlast) {
    const std::int64_t endTime = tree::Int64(xpBlast, "endTime");
    const std::int64_t duration = endTime - PlayerService().GetCurrentServerTime();
    // With an end time of 1000 and a server time of 1001 the duration is -1, and the blast is
    // dropped before any of its fields are set.
    if (duration < 0 || !AreXpBlastsEnabled()) {
        load.promoState = AdjustRewardState::None;
        return;
    }

    load.xpBlastEndTime = endTime;
    load.xpMultiplier = tree::Int(xpBlast, "xp_multiplier");
    load.xpBlastMessage = tree::Text(xpBlast, "xp_description");
    // The division drops the remainder: a duration of 5459 is reported as "90".
    TrackPlayerAction("xp_blast", "start", kPromotionSource, std::to_string(duration / 60),
                      std::to_string(load.xpMultiplier));
    WatchXpBlast();
}

// An end time already past is not refused here: the first check finds the blast over, sets the
// factor to 1 and stops the timer.
void SunnyCoveUtils::ActivateXpBlast(const EngineDictionary* saved) {
    load.xpMultiplier = tree::Int(saved, "multiplier");
    load.xpBlastEndTime = tree::Int64(saved, "endTime");
    WatchXpBlast();
}

SunnyCoveUtils::XPMultiplierStatus SunnyCoveUtils::CheckStatusOfXPMultiplierEvent() {
    // With an end time of 1000, a server time of 940 leaves 60 and the blast is active; at 1000
    // nothing is left and it is over.
    const std::int64_t remaining = load.xpBlastEndTime - PlayerService().GetCurrentServerTime();
    const bool active = remaining > 0;
    // The watch stops once the event is over, so the factor left here is what every later spin earns.
    Casino().SetXPMultiplierFactor(active ? load.xpMultiplier : 1);
    if (!active) StopWatchingXpBlast();
    // Callers must go by `active`, because the multiplier text still names the last blast's value
    // after its end.
    return {active, TWTimeUtils::FormatTimeToDaysOrHMS(remaining), "x" + std::to_string(load.xpMultiplier)};
}

void SunnyCoveUtils::WatchXpBlast() {
    // A blast that starts while another is watched needs no second timer: the next check reads the
    // new values from `load`.
    if (xpBlastTimer) return;
    const Callback check(this, &SunnyCoveUtils::CheckStatusOfXPMultiplierEvent);
    xpBlastTimer = VLSTimer::setTimerWithDuration(kXpBlastCheckSeconds, check, true);
}

// May be called with no timer running, as when the status is asked after a blast's end. Dropping
// the reference lets `WatchXpBlast` start a new timer.
void SunnyCoveUtils::StopWatchingXpBlast() {
    if (xpBlastTimer) xpBlastTimer->invalidate();
    xpBlastTimer = nullptr;
}

} // namespace sunnyCove
