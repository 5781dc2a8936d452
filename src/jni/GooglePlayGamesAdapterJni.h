/*
 * Declares the game services calls in plain C++ types, so callers need no JNI headers; scores are
 * 64-bit, achievement values plain ints.
 */
#pragma once

#include <cstdint>
#include <string>

/// The Java class behind `TWSocialGameEventAdapter`.
namespace tarnwick {

void SignInJni();
void ShowAchievementsJni();
void SyncWithGameServicesJni();
void ReportScoreJni(const std::string& board, std::int64_t score);
void ReportAchievementJni(const std::string& achievement, int value);
void ShowLeaderBoardJni(const std::string& board);

} // namespace tarnwick
