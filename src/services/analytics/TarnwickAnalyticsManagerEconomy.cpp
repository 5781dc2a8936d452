/*
 * Reports currency gained (sources) and spent (sinks) as "economy" records. The action text is
 * composed from the kind, the direction and the currency name, and the record then goes through
 * `RecordWithStanding`. Calls for the primary and secondary currency also notify `advanced` if it
 * exists, while the general calls take any currency and a target. Primary and general sinks end in
 * `CountEarlySink`, which numbers a new player's first sinks in user defaults and sends each
 * number to Adjust.
 */
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/TWAdvanceAnalyticsManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

namespace {

constexpr const char* kEconomy = "economy";
// The running count is stored under this key, so a changed key would start the numbering again.
constexpr const char* kEarlySinkCountKey = "SINK_COUNT_TILL_DAY_4";
// Inclusive: days 0, 1, 2 and 3 count, day 4 does not.
constexpr std::int64_t kLastDayOfEarlySinks = 3;

/// Such as "free_source_coins" or "sink_coins". A kind that is neither free nor paid gets no prefix.
template <class Kind>
std::string FlowAction(Kind kind, const std::string& currency) {
    // A paid source of "coins" becomes "paid_source_coins"; kind `Other` gives plain
    // "source_coins".
    const std::string prefix = kind == Kind::Free ? "free_" : kind == Kind::Paid ? "paid_" : "";
    return prefix + (std::is_same_v<Kind, SourceType> ? "source_" : "sink_") + currency;
}

/// Empty for a kind that is out of range.
template <class Kind>
std::string CheckedFlowAction(Kind kind, const std::string& currency) {
    // A range test, so it relies on `Free` being the lowest enumerator and `Other` the highest. A
    // new kind must be placed between them or its action comes out empty.
    return kind >= Kind::Free && kind <= Kind::Other ? FlowAction(kind, currency) : "";
}

} // namespace

// Uses the unchecked `FlowAction`, so a kind out of range still yields an action, just without a
// prefix.
void TarnwickAnalyticsManager::TrackPrimarySource(Text label, std::int64_t amount, SourceType kind, Text value2,
                                                  Text coins, Text xp, Text other) {
    RecordWithStanding(
        {kEconomy, FlowAction(kind, primaryCurrencyName), label, std::to_string(amount), value2, "", coins, xp, other});
    if (advanced) advanced->TrackCoinSource(static_cast<int>(amount));
}

void TarnwickAnalyticsManager::TrackSecondarySource(Text label, std::int64_t amount, SourceType kind, Text value2,
                                                    Text coins, Text xp, Text other) {
    RecordWithStanding({kEconomy, FlowAction(kind, secondaryCurrencyName), label, std::to_string(amount), value2, "",
                        coins, xp, other});
    if (advanced) advanced->TrackSecondarySource(static_cast<int>(amount));
}

void TarnwickAnalyticsManager::TrackPrimarySink(Text label, std::int64_t amount, Text value2, Text coins, Text xp,
                                                Text other, SinkType kind, Text value3) {
    RecordWithStanding({kEconomy, FlowAction(kind, primaryCurrencyName), label, std::to_string(amount), value2, value3,
                        coins, xp, other});
    if (advanced) advanced->TrackCoinSink(static_cast<int>(amount));
    // Runs whether or not `advanced` exists, because the count goes to Adjust.
    CountEarlySink();
}

void TarnwickAnalyticsManager::TrackSecondarySink(Text label, std::int64_t amount, Text value2, Text coins, Text xp,
                                                  Text other, SinkType kind) {
    RecordWithStanding({kEconomy, FlowAction(kind, secondaryCurrencyName), label, std::to_string(amount), value2, "",
                        coins, xp, other});
    if (advanced) advanced->TrackSecondarySink(static_cast<int>(amount));
}

void TarnwickAnalyticsManager::TrackEconomySource(SourceType kind, Text currency, Text label, Text value2, Text value3,
                                                  Text amount, Text coins, Text xp, Text other, TrackingTarget target) {
    // The checked form is used here: a bad kind leaves the action empty, but the record is still
    // sent.
    RecordWithStanding({kEconomy, CheckedFlowAction(kind, currency), label, amount, value2, value3, coins, xp, other},
                       target);
}

void TarnwickAnalyticsManager::TrackLoyaltyMallEconomySource(SourceType kind, Text currency, Text label, Text value2,
                                                             Text value3, Text amount, Text coins, Text xp, Text other,
                                                             TrackingTarget target) {
    TrackEconomySource(kind, currency, label, value2, value3, amount, coins, xp, other, target);
}

void TarnwickAnalyticsManager::TrackEconomySink(SinkType kind, Text currency, Text label, Text value2, Text amount,
                                                Text coins, Text xp, Text other, Text value3, TrackingTarget target) {
    RecordWithStanding({kEconomy, CheckedFlowAction(kind, currency), label, amount, value2, value3, coins, xp, other},
                       target);
    CountEarlySink();
}

void TarnwickAnalyticsManager::TrackEconomySinkWithPaid(Text currency, Text label, Text value2, std::int64_t total,
                                                        std::int64_t paid, Text coins, Text xp, Text other, Text value3,
                                                        TrackingTarget target) {
    // Both shares go through `TrackEconomySink` with the same label and balances, so a split spend
    // also raises the early-sink count by two.
    const auto sink = [&](SinkType kind, std::int64_t amount) {
        TrackEconomySink(kind, currency, label, value2, std::to_string(amount), coins, xp, other, value3, target);
    };
    // No paid share, or a negative one, means a single free sink of the full total, even when that
    // is 0.
    if (paid <= 0) return sink(SinkType::Free, total);
    // Capped so that the paid sink never exceeds the total: paid 150 of 100 reports 100 paid and
    // nothing free.
    sink(SinkType::Paid, std::min(paid, total));
    // Total 100 with 30 paid gives a paid sink of 30 and a free one of 70. With nothing left over,
    // no free sink is sent.
    if (paid < total) sink(SinkType::Free, total - paid);
}

void TarnwickAnalyticsManager::CountEarlySink() {
    if (daysFromJoining > kLastDayOfEarlySinks) return;
    // The count continues from the stored value: with 4 stored, this sink saves 5 and sends the
    // event name ending in "_5".
    const int count = velisto::UserDefaults().getInt(kEarlySinkCountKey) + 1;
    velisto::UserDefaults().setInt(count, kEarlySinkCountKey);
    // The inner brackets build a string first. Adding '_' straight to a constant that is a
    // character pointer would move the pointer instead of joining text.
    TrackAdjustEvent(kAdjustEvent4 + ('_' + std::to_string(count)));
}

} // namespace tarnwick
