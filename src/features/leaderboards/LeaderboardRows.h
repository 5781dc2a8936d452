#pragma once

#include <string>

namespace velisto {
class VLSBasicObject;
}

namespace tarnwick {

class LBDataInterface;
class TWProfilePicLoader;

/// How the lists, tiles and podiums of the leaderboards name and picture a row.
namespace leaderboard_rows {

/// Whether the row is the player's own.
bool IsOwnRow(const LBDataInterface& row);
/// "You" on the player's own row; else the name with a capital, or the player key without its "blob_", cut to ten
/// characters and "..." when longer.
std::string DisplayName(const LBDataInterface& row);

/// Where a row's picture is cached, by widget: the list's podium, the crown and the tiles each keep their own files.
enum class PictureCache { Podium, Crown, Tile };
/// Starts the row's picture on the loader, or leaves its default picture: without a picture source, and for a source
/// that would not stay inside the picture folder. A bot's picture downloads from the content server; the tiles draw
/// bots from the packaged sheet instead (see `BotPictureFrame`).
void StartPicture(TWProfilePicLoader& loader, const LBDataInterface& row, PictureCache cache,
                  const std::string& maskName);
/// The frame of the packaged bot sheet for a tournament row whose picture is a bot's; empty for any other row.
std::string BotPictureFrame(const LBDataInterface& row);

/// A layout entry's name without the first `part`, in lower case: "WeeklyHolder" without "Holder" names "weekly".
std::string LowerWithout(const std::string& name, const std::string& part);
/// The number that follows `part` in the name, "PlayerName3" giving 3; 0 without one.
int NumberAfter(const std::string& name, const std::string& part);

/// "00:00:00" for no time left, else hours, minutes and seconds, or days.
std::string TimeLeftText(long long seconds);

} // namespace leaderboard_rows
} // namespace tarnwick
