/*
 * Turns social actions such as shares, invites, gifts and account syncs into analytics records.
 * Each method fills the same nine places and hands them to RecordWithStanding, with coins, xp and
 * other in the last three. Unused places are filled with empty strings so that later fields do not
 * shift. Nothing is stored between calls.
 */
#include "engine/base/Log.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

namespace {

constexpr const char* kVirality = "virality";

} // namespace

// The one method here that lets the caller choose the tracking target; the others leave it at its
// default.
void TarnwickAnalyticsManager::TrackFbSyncEvent(Text value1, Text value2, Text coins, Text xp, Text other,
                                                TrackingTarget target) {
    RecordWithStanding({"player_action", user_sync, "facebook", value1, value2, "", coins, xp, other}, target);
}

void TarnwickAnalyticsManager::TrackMultipleChannelShare(Text link, Text channel, Text coins, Text xp, Text other) {
    RecordWithStanding({kVirality, "multi_sharing", click, link, channel, "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackMultipleChannelSuccess(Text link, Text channel, Text coins, Text xp, Text other) {
    RecordWithStanding({kVirality, "multi_sharing", "success", link, channel, "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackFacebookShare(Text label, Text value, Text coins, Text xp, Text other) {
    RecordWithStanding({kVirality, "fb_feed", label, value, "", "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackFacebookOGPost(Text label, Text value, Text coins, Text xp, Text other) {
    RecordWithStanding({kVirality, "fb_og", label, value, "", "", coins, xp, other});
}

// Label and first value stay empty so that the count lands in the fifth field, where the gift
// events also put theirs.
void TarnwickAnalyticsManager::TrackFacebookInvite(int count, Text coins, Text xp, Text other) {
    RecordWithStanding({kVirality, fb_invite, "", "", std::to_string(count), "", coins, xp, other});
}

// The type gets a prefix and the count becomes text: type "life" with count 3 is recorded as
// "gift_life" and "3".
void TarnwickAnalyticsManager::TrackFacebookGiftSent(Text giftType, int count, Text coins, Text xp, Text other) {
    RecordWithStanding(
        {kVirality, "gift", "gift_sent", "gift_" + giftType, std::to_string(count), "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackFacebookGiftRequest(Text giftType, int count, Text coins, Text xp, Text other) {
    RecordWithStanding(
        {kVirality, "gift", "gift_request", "gift_" + giftType, std::to_string(count), "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackScreenShotShare(ScreenShotType type, Text stream, Text coins, Text xp, Text other) {
    // Only the OpenGraph type requires a stream name; without one the event is dropped after a log
    // line. Other types are recorded even if the stream is empty.
    if (type == ScreenShotType::OpenGraph && stream.empty()) {
        engine::Log(
            "ERROR : The stream name must not be an empty string in OG screenshot type,Analytics will not triggered..");
        return;
    }
    // A type that is neither Manual nor OpenGraph is still recorded, with an empty label.
    const char* label = type == ScreenShotType::Manual ? "manual" : type == ScreenShotType::OpenGraph ? "og" : "";
    RecordWithStanding({kVirality, screenshot, label, stream, "1", "", coins, xp, other});
}

void TarnwickAnalyticsManager::TrackVirality(Text action, Text /*ignored*/, Text coins, Text xp, Text other) {
    RecordWithStanding({kVirality, action, "", "", "", "", coins, xp, other});
}

} // namespace tarnwick
