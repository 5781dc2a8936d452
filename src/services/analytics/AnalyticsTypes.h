#pragma once

#include <string>

namespace tarnwick {

/// Where an event goes. `External` alone records nothing, as no outside tracker takes these events.
enum class TrackingTarget { InHouse = 1, External = 2, All = 3 };

enum class PlatForm { IOS = 0, Android = 1, Amazon = 2, Windows = 3 };
enum class GenreType { Slots = 0, Poker = 1, Bingo = 2, Blackjack = 3, Trivia = 4, Keno = 5 };
enum class SourceType { Free = 0, Paid = 1, Other = 2 };
enum class SinkType { Free = 0, Paid = 1, Other = 2 };
enum class ScreenShotType { Manual = 0, OpenGraph = 1 };

/// Passed to the attribution SDK as a number. `Unchanged` keeps the mode that it already has.
enum class AdjustSDKMode { Unchanged = 0, Production = 1, Sandbox = 2 };
using AnalyticsSDKMode = AdjustSDKMode;

enum class AdjustAttributeParameters { Network = 1, Campaign = 2, AdGroup = 3, Creative = 4, Tracker = 5 };

/// The caller's half of an in-house event. The tracker adds the ids, counters and times.
struct AnalyticsRecord {
    std::string category = {};
    std::string action = {};
    std::string label = {};
    std::string value1 = {};
    std::string value2 = {};
    std::string value3 = {};
    std::string coins = {};
    std::string xp = {};
    std::string other = {};
    std::string level = {};
    std::string vipTier = {};
    std::string vipStatusPoints = {};
    std::string vipRewardPoints = {};
};

} // namespace tarnwick
