#pragma once

// What the sources of `TWUserDataManager` have in common. Nothing outside this folder needs it.

#include "engine/base/Log.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"

namespace tarnwick::requests {

/// The user default that holds the signed-in e-mail account.
inline constexpr const char* kSignedInEmailKey = "EMAIL_LOGGED_IN";
inline constexpr const char* kPlatformIdKey = "TW_ID_KEY";
inline constexpr const char* kRewardPointsOffsetKey = "TRC_OFFSET_POINTS";
inline constexpr const char* kGuestName = "Guest";

void Call(const std::string& methodKey, const std::vector<std::string>& parameters, Callback onSuccess = {},
          Callback onFailure = {});

// Parameters.
std::string Platform();
std::string GameVersion();
std::string OS();
/// A tree of raw texts as a JSON parameter.
std::string Json(const EngineObject* tree);
/// Makes a text arrive as a string and unchanged, whatever it looks like.
std::string Quoted(const std::string& text);
/// The profile of the social network's user, under the given first name.
EngineDictionary* SocialProfile(const std::string& firstName);

/// Whether the node's "status" is 200.
bool IsAccepted(const EngineObject* node);
void LogReply(const char* prefix, const EngineObject* reply);
void ReportFailure(const std::string& title, const EngineObject* failure);
void PostOutcome(const char* notification, bool success);
/// Tells the loading screen which method has just gone out or been answered.
void PostLoadingProgress(const char* method);

void ShowSpinner(const std::string& tag);
void HideSpinner(const std::string& tag);
bool IsLoadingComplete();

} // namespace tarnwick::requests
