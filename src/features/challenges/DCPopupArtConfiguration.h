/*
 * Holds the resource names of the challenge popups and widgets as compile-time strings, so code
 * refers to a constant instead of repeating a name. The compiler cannot check them against the
 * package: a renamed file needs its string changed here too.
 */
#pragma once

namespace tarnwick {

/// The packaged files of the challenge popups and widgets.
struct DCPopupArtConfiguration {
    // The two configurations include their extension; the layout names below go without one.
    static constexpr const char* DailyChallengeFontConfig = "DailyChallengeFontConfig.json";
    static constexpr const char* DailyChallengeSoundConfig = "DailyChallengeSoundConfig.json";
    static constexpr const char* DailyChallengesListWidgetLayout = "DailyChallengeListWidget_layout_widget";
    static constexpr const char* DailyChallengeListElementWidgetLayout = "DailyChallengeWidget_layout_widget";
    static constexpr const char* DailyChallengePrizeWidgetLayout = "DailyChallengePrizeWidget_layout_widget";
    static constexpr const char* AllDailyChallengeCompletedWidgetLayout = "DailyChallengeCompleteWidget_layout_widget";
    static constexpr const char* DailyChallengeTimeUpWidgetLayout = "DailyChallengeTimesUpWidget_layout_widget";
    static constexpr const char* MegaChallengeCompletedWidgetLayout = "MegaChallengeCompletedWidget_layout_widget";
};

} // namespace tarnwick
