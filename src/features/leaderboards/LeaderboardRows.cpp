/*
 * Settles what a leaderboard row is called, where its picture comes from and under which file name
 * it is cached. StartPicture splits the rows by GetIsDirectURL: a direct row's source is a graph
 * address, a bot's name or empty, while a weekly row's source is a social id. Each branch ends in
 * Start, which hands the loader the address and the cache path, and ids and bot names go through
 * IsSafePathComponent before they join a path. The name helpers at the end let widgets read places
 * and keys out of layout names.
 */
#include "features/leaderboards/LeaderboardRows.h"

#include "casino/CasinoAccess.h"
#include "data/config/LBDataInterface.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/Settings.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUtils.h"
#include "net/assets/TWProfilePicLoader.h"

#include <cctype>
#include <cstdlib>

using velisto::VLSFileSaverAdapter;
using velisto::VLSUtils;
using namespace whitelabel;

namespace tarnwick::leaderboard_rows {
namespace {

constexpr std::size_t kNameLength = 10;
constexpr int kPictureSize = 150;
constexpr char kPictureType[] = "square";
constexpr char kGraphPictureSuffix[] = "/picture?type=square";
constexpr char kBotFolder[] = "assets/BotImages/";
constexpr char kBotSheet[] = "BotImages_00";

// Searches from the start again after each cut, so matches that a cut creates go as well: "aabb"
// without "ab" becomes "ab", then nothing. The part must not be empty, since find would then match
// at 0 without end.
std::string WithoutAll(std::string text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
    return text;
}

bool LoggedIn() {
    TWFacebookAdapter* social = TWFacebookAdapter::GetInstance();
    return social && social->IsLoggedIn();
}

/// A tournament row's picture (a direct address) is kept under the same name by the podium and the list, which share
/// the file; the crown keeps its own, and the podium's weekly pictures are kept apart from the list's.
const char* CachePrefix(PictureCache cache, bool directUrl) {
    switch (cache) {
    case PictureCache::Podium: return directUrl ? "LB_" : "LBT_";
    case PictureCache::Crown: return directUrl ? "LBC_" : "LB_";
    case PictureCache::Tile: return "LB_";
    }
    return "LB_";
}

std::string WeekFolder() {
    const TWLeaderboardManager* board = TWGame::GetLeaderboardManager();
    return "Assets/LeaderboardPics/" + (board ? board->getPicFolderName() : std::string()) + "/";
}

// An empty result tells the callers that the source is no graph address. The test for an empty
// base must come first, because WithoutAll would not end on it.
std::string GraphId(const std::string& source) {
    const std::string base = velisto::GetSettings().socialGraphBaseUrl;
    if (base.empty() || source.find(base) == std::string::npos) return {};
    // After the base is cut, "/123/picture?type=square" remains; cutting the suffix leaves "/123",
    // and dropping the slash gives "123".
    std::string id = WithoutAll(WithoutAll(source, base), kGraphPictureSuffix);
    // The base is kept without the slash that parts it from the id.
    if (id.starts_with('/')) id.erase(0, 1);
    return id;
}

std::string SocialPicture(const std::string& id) {
    return VLSUtils::GetFacebookProfilePicURL(id, kPictureType, kPictureSize, kPictureSize);
}

/// The social id of a weekly row: on the player's own row, the player's, while logged in.
std::string WeeklySocialId(const LBDataInterface& row) {
    // For another player's weekly row, GetImageUrl holds a social id and not an address.
    if (!IsOwnRow(row)) return row.GetImageUrl();
    return LoggedIn() ? PlayerService().GetUserId() : std::string();
}

void Start(TWProfilePicLoader& loader, const std::string& url, const std::string& cacheName,
           const std::string& maskName) {
    loader.Init(url, VLSFileSaverAdapter::GetFilePathInDocuments(cacheName), true, maskName);
}

} // namespace

bool IsOwnRow(const LBDataInterface& row) { return row.GetId() == PlayerService().GetUserIdWithPrefix(); }

std::string DisplayName(const LBDataInterface& row) {
    if (IsOwnRow(row)) return "You";
    std::string name = row.GetName();
    // A nameless row shows its key; the signed-in player's name would be another player's here.
    if (name.empty()) {
        name = row.GetId();
    } else {
        // The first letter may take several bytes, so the rest of the name starts after
        // first.size() bytes and not after one.
        const std::string_view first = velisto::FirstLetter(name);
        name = velisto::ToUpperLetters(first) + name.substr(first.size());
    }
    // The step above has turned "blob_ann" into "Blob_ann", which WithoutAll would not match.
    // Lowering the first letter restores "blob_ann", and the cut leaves "ann". The match also
    // proves that the name is not empty, so name[0] exists.
    if (name.find("blob_") != std::string::npos || name.find("Blob_") != std::string::npos) {
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        name = WithoutAll(name, "blob_");
    }
    // Counted in characters, not bytes. Ten characters stay whole; eleven become the first ten and
    // "...".
    if (velisto::CountCharacters(name) > kNameLength)
        name = std::string(velisto::FirstCharacters(name, kNameLength)) + "...";
    return name;
}

void StartPicture(TWProfilePicLoader& loader, const LBDataInterface& row, PictureCache cache,
                  const std::string& maskName) {
    const std::string source = row.GetImageUrl();
    const std::string prefix = CachePrefix(cache, row.GetIsDirectURL());
    if (row.GetIsDirectURL()) {
        if (const std::string id = GraphId(source); !id.empty()) {
            // An id that fails the check ends the method here, with the default picture, and does
            // not fall through to be taken for a bot's name.
            if (velisto::IsSafePathComponent(id)) {
                Start(loader, SocialPicture(id), WeekFolder() + prefix + id + "-hd.jpeg", maskName);
            }
            return;
        }
        if (source.empty()) {
            // Of the widgets, only the tiles fill in the player's own picture for an empty source.
            // The file lies directly under "Assets/", where the weekly branch below also keeps the
            // player's own picture.
            if (cache == PictureCache::Tile && IsOwnRow(row) && LoggedIn()) {
                const std::string own = PlayerService().GetUserId();
                if (velisto::IsSafePathComponent(own)) {
                    Start(loader, SocialPicture(own), "Assets/" + own + "-hd.jpeg", maskName);
                }
            }
            return;
        }
        if (!velisto::IsSafePathComponent(source)) return;
        const std::string cdn = GameData().GetConfig().cdnURL;
        // What is left is a bot's name. No separator is put between cdnURL and the folder, so
        // cdnURL has to bring its own.
        Start(loader, cdn + kBotFolder + source + ".png", WeekFolder() + prefix + source + "-hd.png", maskName);
        return;
    }
    const std::string id = WeeklySocialId(row);
    if (!velisto::IsSafePathComponent(id)) return;
    // The player's own picture is shared across weeks, except on the crown. With the own id "77",
    // the podium uses "Assets/77-hd.jpeg" and the crown uses "LB_77-hd.jpeg" in the week's folder.
    const bool ownPicture = cache != PictureCache::Crown && id == PlayerService().GetUserId();
    Start(loader, SocialPicture(id), ownPicture ? "Assets/" + id + "-hd.jpeg" : WeekFolder() + prefix + id + "-hd.jpeg",
          maskName);
}

// Follows the same order of tests as the direct branch of StartPicture, so a row counts as a bot
// in both or in neither. A change to one has to be made in the other.
std::string BotPictureFrame(const LBDataInterface& row) {
    const std::string source = row.GetImageUrl();
    if (!row.GetIsDirectURL() || source.empty() || !GraphId(source).empty()) return {};
    if (!velisto::IsSafePathComponent(source)) return {};
    return std::string(kBotSheet) + "/" + source;
}

std::string LowerWithout(const std::string& name, const std::string& part) {
    std::string rest = name;
    if (const auto at = rest.find(part); at != std::string::npos) rest.erase(at, part.size());
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return rest;
}

int NumberAfter(const std::string& name, const std::string& part) {
    // strtol reads only leading digits, so the part has to open the name: "PlayerName12" gives 12,
    // but "TopPlayerName3" becomes "top3" and gives 0.
    return static_cast<int>(std::strtol(LowerWithout(name, part).c_str(), nullptr, 10));
}

std::string TimeLeftText(long long seconds) {
    return seconds <= 0 ? "00:00:00" : TWTimeUtils::FormatTimeToHMS(seconds);
}

} // namespace tarnwick::leaderboard_rows
