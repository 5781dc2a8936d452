#pragma once

#include "engine/base/Callback.h"

class EngineDictionary;

namespace tarnwick {

/// The spin of the daily wheel that a rewarded video watched on WATCH AD earns: the server owes it once it hears of
/// the video, once a day, and names its wedge.
namespace daily_bonus_ad_spin {

/// Tells the server that the player watched the video; `answered` gets the reply, `notReached` is told when none came.
void Claim(Callback answered, Callback notReached);
/// Reads an answer into the player service: the spins that the server owes now and the wedge of the next one. False
/// for an answer without them. An answer read uses the day's ad spin, whatever it owes.
bool ReadAnswer(const EngineDictionary* reply);
/// Whether the player's ad spin of the server's day has been claimed and answered on this device.
bool UsedToday();

} // namespace daily_bonus_ad_spin
} // namespace tarnwick
