package com.velisto.vlsjavalib;

/**
 * The app's side of GooglePlayGamesAdapter as the core calls it: every method does nothing and gives its type's
 * default.
 */
final class GooglePlayGamesAdapter {
    private GooglePlayGamesAdapter() {}

    static void LoginPlatformGameServices() {}
    static void ShowPlatformAchievements() {}
    static void ShowPlatformSpecificLeaderboard(String board) {}
    static void SyncWithGameServices() {}
    static void UpdateUserAchievement(String achievement, int value) {}
    static void UpdateUserLeaderboard(String board, long score) {}
}
