/*
 * Builds one leaderboard from borrowed rows: a podium, a countdown or status text, and a scrolling
 * list of tiles. The model writes prizes into the rows while it is constructed, so they are in
 * place before the view reads them. CreateEntry lays out the parts and sets the scroller and the
 * list's shadow aside in members; OnInitcompleted then fills the scroller and hands the shadow to
 * the player's own tile. Filling also compares the player's place with the one stored in the
 * leaderboard manager. That manager holds the tournament and rank-up flags too, which decide the
 * texts, reports and updates that run.
 */
#include "features/leaderboards/TWLeaderboardWidget.h"

#include "casino/CasinoAccess.h"
#include "data/config/LBDataInterface.h"
#include "data/config/TWLeaderboardRewardVO.h"
#include "data/player/TWUserData.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TWLeaderboardTile.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "net/assets/TWProfilePicLoader.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/scrollers/TWTileScroller.h"
#include "ui/widgets/PlaySoundEffect.h"

#include <cctype>
#include <cstdio>

using velisto::LayoutEntry;
using velisto::VLSBasicObject;
using velisto::VLSDrawable;
using velisto::VLSFileSaverAdapter;
using velisto::VLSUtils;
using namespace whitelabel;
namespace rows = tarnwick::leaderboard_rows;

namespace tarnwick {
namespace {

// Downloads are written only below "Assets/" of the documents folder.
constexpr char kPictureRoot[] = "Assets/LeaderboardPics/";
constexpr char kOldPictureFolder[] = "Assets/Leaderboard";
constexpr char kPictureFolderKey[] = "LEADERBOARD_PIC_FOLDER";
constexpr char kBadgeSheet[] = "LeaderboardBadgeAnim_00";
constexpr char kPodiumMask[] = "LeaderboardProfileMask";
constexpr char kWidgetTileLayout[] = "LeaderboardItem_layout_widget";
constexpr char kOwnTileLayout[] = "LeaderboardUserItem_layout_widget";
constexpr int kWidgetFramesPerRefresh = 60;
constexpr std::int64_t kSecondsPerDay = 86400;
/// The first rows each have a row of the prize table; the next one pays every place up to its "id".
constexpr std::size_t kOwnPrizeRows = 4;
constexpr int kWidgetPodiumPlaces = 3;

// A bucket other than 1 or 2, such as 0, is paid from the third column.
std::int64_t PrizeOf(const TWLeaderboardRewardVO& row, int bucket) {
    if (bucket == 1) return row.levelBucket1;
    if (bucket == 2) return row.levelBucket2;
    return row.levelBucket3;
}

// A player without any bucket data counts as bucket 1.
int Bucket(const std::string& key) {
    const TWUserData* record = TWGame::GetUserData();
    const EngineDictionary* buckets = record ? record->leaderboardLevelBucket.Get() : nullptr;
    if (!buckets || buckets->IsEmpty()) return 1;
    return tree::Int(buckets, key);
}

// Padding to five digits keeps the ids in list order when compared as text: position 7 ends in
// 00007, which sorts before 00010.
std::string TileId(int position) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", position);
    return std::string("LeaderboardTileWidgetView") + digits;
}

} // namespace

TWLeaderboardWidgetModel::TWLeaderboardWidgetModel(std::string leaderboardKey, std::vector<LBDataInterface*> rows)
    : leaderboardKey(std::move(leaderboardKey)), rows(std::move(rows)) {
    // AssignPrizes reads both members, so it runs once they are set. It writes into the borrowed
    // rows themselves, and other holders of the same rows see the prizes as well.
    AssignPrizes();
}

// Prizes are matched by index in the list, not by a rank that the row carries. After the first
// loop, row is both the next place to pay and the index of the prize row for the rest. With twenty
// rows, five prize rows and an id of 10 in the fifth, indices 0 to 3 take a prize row each, 4 to 9
// share the fifth, and 10 to 19 keep the reward they came with.
void TWLeaderboardWidgetModel::AssignPrizes() {
    // A name before :: is looked up among namespaces and types, so rows:: means the helper
    // namespace here although a member called rows is in scope.
    const auto prizes =
        GameData().GetVOVector<TWLeaderboardRewardVO>(rows::LowerWithout(leaderboardKey, "") + "LeaderboardRewards");
    const int bucket = Bucket(leaderboardKey);
    std::size_t row = 0;
    for (; row < kOwnPrizeRows && row < rows.size() && row < prizes.size(); ++row) {
        rows[row]->SetReward(PrizeOf(*prizes[row], bucket));
    }
    // A short table ends here: with three prize rows the loop stops at 3 at the latest, and there
    // is no shared row to read.
    if (row >= prizes.size()) return;
    const TWLeaderboardRewardVO& rest = *prizes[row];
    for (; row < rows.size() && static_cast<std::int64_t>(row) < rest.id; ++row) {
        rows[row]->SetReward(PrizeOf(rest, bucket));
    }
}

TWLeaderboardWidgetView::TWLeaderboardWidgetView(std::string widgetId) : TWWidgetView(std::move(widgetId)) {
    PreparePictureFolder();
    // Read before the layout is built, because the TournamentEnds label takes its first text from
    // this value.
    remainingTime = Leaderboards().getLeaderboardRemainingTime();
    // OnViewUnload is the counterpart that unloads this texture.
    velisto::VLSTextureCache::LoadTexture(kBadgeSheet);
    velisto::VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(kBadgeSheet);
    Leaderboards().setShowRankUpAnimation(false);
}

TWLeaderboardWidgetView::~TWLeaderboardWidgetView() = default;

// A week's pictures go in a folder of its own, and last week's folder goes when a new week is seen.
void TWLeaderboardWidgetView::PreparePictureFolder() {
    const std::string root = VLSFileSaverAdapter::GetFilePathInDocuments(kPictureRoot);
    if (!VLSFileSaverAdapter::FileExistAtPath(root)) {
        engine::Log("Creating %s folder!", root.c_str());
        VLSFileSaverAdapter::CreateFolderInPath(root);
    }
    if (VLSFileSaverAdapter::FileExistAtPath(VLSFileSaverAdapter::GetFilePathInDocuments(kOldPictureFolder))) {
        VLSFileSaverAdapter::RemoveFileInDocuments(kOldPictureFolder);
    }
    velisto::VLSUserDefaults& defaults = velisto::UserDefaults();
    // The week's end time names its folder, so a new end time gives a new folder. With nothing
    // stored yet, the default makes stored equal to endText and the removal below is skipped.
    const std::string endText = std::to_string(Leaderboards().getLeaderboardEndTime());
    const std::string stored = defaults.getString(kPictureFolderKey, endText);
    Leaderboards().setPicFolderName(stored);
    picFolder = stored;
    const std::string folder = root + "/" + endText;
    const std::string storedPath = VLSFileSaverAdapter::GetFilePathInDocuments(kPictureRoot + stored);
    // The stored name becomes part of a path whose files are removed, so it must first differ from
    // the current week's name and pass as a single path component.
    if (stored != endText && velisto::IsSafePathComponent(stored) && VLSFileSaverAdapter::FileExistAtPath(storedPath)) {
        VLSFileSaverAdapter::RemoveAllFiles(storedPath, true);
    }
    // On a second opening in the same week the folder is already there, and the stored name, which
    // is then the current one, stays in use.
    if (!VLSFileSaverAdapter::FileExistAtPath(folder)) {
        engine::Log("Creating %s folder!", folder.c_str());
        VLSFileSaverAdapter::CreateFolderInPath(folder);
        defaults.setString(endText, kPictureFolderKey);
        Leaderboards().setPicFolderName(endText);
        picFolder = endText;
    }
    defaults.synchronize();
}

std::vector<LBDataInterface*> TWLeaderboardWidgetView::Rows() const {
    const auto* model = GetModel<TWLeaderboardWidgetModel>();
    return model ? model->GetData() : std::vector<LBDataInterface*>();
}

VLSDrawable* TWLeaderboardWidgetView::CreateEntry(const LayoutEntry& entry) {
    // The scroller and the shadow are reached through members later, so no drawable is returned
    // for their entries.
    if (entry.Is("Rect", "ScrollHolder")) {
        AddScroller(entry);
        return nullptr;
    }
    if (entry.type == "ScrollShadow" && entry.NameContains("ScrollShadow")) {
        AddScrollShadow(entry);
        return nullptr;
    }
    return Build(entry, {
                            {"Player", "*", [this](const LayoutEntry& picture) { return AddPodiumPicture(picture); }},
                            {"Label", "*", [this](const LayoutEntry& label) { return AddPodiumLabel(label); }},
                            {"RankAnim", "*", [this](const LayoutEntry& badge) { return AddRankBadge(badge); }},
                            {"RankFrame", "*", [this](const LayoutEntry& frame) { return AddRankFrame(frame); }},
                            {"Animation", "*", AsSprite()},
                        });
}

VLSDrawable* TWLeaderboardWidgetView::AddPodiumPicture(const LayoutEntry& entry) {
    auto* loader = AddObject<TWProfilePicLoader>(entry);
    const std::vector<LBDataInterface*> rows = Rows();
    // Places count from 1 and rows from 0, so place 2 reads rows[1]. A place beyond the rows still
    // gets its loader, but no picture is started.
    const int place = rows::NumberAfter(entry.name, "ProfilePic");
    if (place >= 1 && place <= static_cast<int>(rows.size())) {
        rows::StartPicture(*loader, *rows[place - 1], rows::PictureCache::Podium, kPodiumMask);
    }
    return loader;
}

VLSDrawable* TWLeaderboardWidgetView::AddPodiumLabel(const LayoutEntry& entry) {
    const std::vector<LBDataInterface*> rows = Rows();
    std::string text;
    bool hasText = true;
    // The first matching name wins, so an entry holding both "Player" and "RewardAmount" is
    // treated as a player's name. Where hasText ends up false, the label is made from the layout
    // entry alone.
    if (entry.NameContains("Player")) {
        const int place = rows::NumberAfter(entry.name, "Player");
        hasText = place >= 1 && place <= static_cast<int>(rows.size());
        if (hasText) text = rows::DisplayName(*rows[place - 1]);
    } else if (entry.NameContains("RewardAmount")) {
        text = PodiumRewardText(entry);
        hasText = !text.empty();
    } else if (entry.NameContains("TournamentEnds")) {
        text = rows::TimeLeftText(remainingTime);
    } else if (entry.NameContains("DueloraEndText")) {
        const auto* model = GetModel<TWLeaderboardWidgetModel>();
        text = model ? model->getTournamentStatusMsg() : std::string();
    } else {
        hasText = false;
    }
    velisto::TWBMFontLabel* label = hasText ? AddLabel(entry, text) : AddLabel(entry);
    // OnViewUpdate rewrites this label as the time runs down.
    if (label && entry.NameContains("TournamentEnds")) timerLabel = label;
    return label;
}

// Empty keeps the layout's text.
std::string TWLeaderboardWidgetView::PodiumRewardText(const LayoutEntry& entry) const {
    const std::string key = rows::LowerWithout(rows::LowerWithout(entry.name, "RewardAmount"), "rankreward");
    // A tournament looks its prizes up in the manager's list, under "prize" and what remains of
    // the entry's name. A weekly board shows the win of the row at that place instead.
    if (Leaderboards().getIsTournamentLeaderboard()) {
        const EngineDictionary* prizes = Leaderboards().getPrizeList();
        return prizes ? VLSUtils::FormatNumberWithComma(tree::Int64(prizes, "prize" + key)) : std::string();
    }
    const std::vector<LBDataInterface*> rows = Rows();
    const int place = rows::NumberAfter(entry.name, "RewardAmount");
    if (place < 1 || place > static_cast<int>(rows.size())) return {};
    return VLSUtils::FormatNumberWithComma(rows[place - 1]->GetWin());
}

void TWLeaderboardWidgetView::AddScroller(const LayoutEntry& entry) {
    auto list =
        velisto::MakeOwned<velisto::TWTileScroller>(GetWidgetId() + "Scroller", velisto::TileScrollerType::Vertical);
    list->InitWithLayoutData(entry);
    list->LoadLayout("LeaderboardScroller_layout_widget", 1);
    // The list stays hidden until ConfigureScroller has put the tiles in.
    list->SetVisibility(false);
    scroller = AddTouchableWidget(std::move(list));
}

VLSDrawable* TWLeaderboardWidgetView::AddRankBadge(const LayoutEntry& entry) {
    // The entry is const, so a copy receives the animation's frame. Both sides use the left-hand
    // animation, and the right one is mirrored below.
    LayoutEntry badge = entry;
    badge.frameName = std::string(kBadgeSheet) + "/BadgeAnimLeft";
    badge.isAnimation = true;
    VLSBasicObject* object = AddSprite(badge);
    object->PlayAnimationWithName(badge.frameName, 0.5f, 0);
    // The animation is set up and halted at once; StartAnimation sets it going for the place that
    // the player holds.
    object->SetAnimated(false);
    object->SetFlipHorizontal(entry.NameContains("Right"));
    // A name with neither 1 nor 2 in it gets the smallest size, which is how third place is
    // handled.
    const float scale = entry.NameContains("1") ? 0.5f : entry.NameContains("2") ? 0.4f : 0.38f;
    object->SetScaleFromCenter(scale);
    return object;
}

VLSDrawable* TWLeaderboardWidgetView::AddRankFrame(const LayoutEntry& entry) {
    VLSBasicObject* frame = AddSprite(entry);
    // A first-place frame matches neither test and keeps the size from the layout.
    if (entry.NameContains("2")) {
        frame->SetScaleFromCenter(0.83f);
    } else if (entry.NameContains("3")) {
        frame->SetScaleFromCenter(0.76f);
    }
    return frame;
}

// The shadow lies inside the player's own tile, which draws it.
void TWLeaderboardWidgetView::AddScrollShadow(const LayoutEntry& entry) {
    // The view owns the shadow until ConfigureScroller moves it into the player's tile. For an
    // entry 400 wide and 80 high at y 100, the centre is (100, 90).
    scrollShadow = entry.Make<VLSBasicObject>();
    scrollShadow->SetCenter(entry.w / 4, entry.y - entry.h / 8);
}

void TWLeaderboardWidgetView::OnInitcompleted() {
    ConfigureScroller();
    if (auto* rays = GetLayoutObjectByName<VLSBasicObject>("Rays")) rays->SetAnimSpeed(0.1f);
}

void TWLeaderboardWidgetView::ConfigureScroller() {
    if (!scroller) return;
    // The tiles receive a plain pointer to this font manager, so the view keeps it as a member and
    // creates it before the first tile.
    tileFonts = std::make_unique<velisto::PlatformFontAssetManager>();
    tileFonts->LoadFontConfigFile(GetFontConfigFileName());
    int position = 1;
    for (LBDataInterface* row : Rows()) {
        const bool own = rows::IsOwnRow(*row);
        auto tile = velisto::MakeOwned<TWLeaderboardTileView>(TileId(position), "A");
        // The rank goes into the shared row before the tile is made from it. Other rows are ranked
        // by their position, while the player's row takes the rank text held by the manager: as
        // the eleventh row it may carry rank 250 while its tile id still ends in 00011. Text that
        // is not a number gives 0.
        row->SetRank(own ? static_cast<int>(std::strtol(Leaderboards().getUserRank().c_str(), nullptr, 10)) : position);
        ++position;
        if (row->GetRank() < 0 && !own) continue;
        tile->SetPlatformFontAssetManager(tileFonts.get());
        tile->LazyInitWithModel(
            velisto::MakeModel<TWLeaderboardTileModel>(own ? kOwnTileLayout : kWidgetTileLayout, row));
        if (!own) {
            scroller->AddTileToscroller(std::move(tile), false, nullptr);
            continue;
        }
        // The tile takes the shadow over as a child and then keeps a reference to it, so the
        // shadow lives as long as its new parent holds it.
        if (scrollShadow) tile->SetScrollShadow(tile->addDisplayChild(std::move(scrollShadow)));
        // The tile is given away here, but the row is only borrowed and can still be read for the
        // rank.
        scroller->AddTileToscroller(std::move(tile), true, nullptr);
        KeepOwnRank(*row);
    }
    scroller->SetVisibility(true);
    // Cleared after the loop, because KeepOwnRank reads the flag to decide whether to report a
    // rank-up.
    Leaderboards().setRankUpTriggered(false);
}

void TWLeaderboardWidgetView::KeepOwnRank(const LBDataInterface& row) {
    TWUserLeaderboardData& previous = Leaderboards().GetPrevLeaderboardData();
    // The reference above leads to the manager's own record, which is overwritten at the end. This
    // copy keeps the old values for the report and the comparison.
    const TWUserLeaderboardData stored = previous;
    const int ownRank = row.GetRank();
    const bool rankUp = Leaderboards().getRankUpTriggered();
    if (rankUp) {
        TWCasinoManager& casino = Casino();
        TarnwickAnalyticsManager::GetInstance()->TrackGUI(
            "leaderboard", "rankup_popup", "open_from_" + GameDelegate().getActiveScreenName(),
            std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()),
            std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::InHouse, std::to_string(ownRank),
            std::to_string(stored.userRank));
    }
    // The lower bound keeps out negative ranks and the 0 that an unreadable rank text turns into.
    if (ownRank >= 1 && ownRank <= kWidgetPodiumPlaces) {
        StartAnimation(false, ownRank);
        velisto::PlaySoundEffect("Top.mp3");
    }
    // An unchanged rank leaves the record alone, older coins included: stored 9 and now 9 returns
    // here, while stored 12 and now 9 goes on to write 9. A stored 0 or a rank-up forces the
    // write.
    if (stored.userRank == ownRank && stored.userRank != 0 && !rankUp) return;
    previous = {.coins = row.GetCoins(), .userRank = ownRank};
}

void TWLeaderboardWidgetView::StartAnimation(bool, std::int64_t rank) {
    // Rank 2 looks for "RankAnim2Left" and "RankAnim2Right", so the layout's names must follow
    // this pattern. A side that is not found is passed over.
    for (const char* side : {"Left", "Right"}) {
        auto* badge = GetLayoutObjectByName<VLSBasicObject>("RankAnim" + std::to_string(rank) + side);
        if (badge) badge->SetAnimated(true);
    }
}

void TWLeaderboardWidgetView::AnimCompleteHandle() {
    if (scroller) scroller->SetVisibility(true);
}

// A week with a day or more left keeps the text it opened with.
void TWLeaderboardWidgetView::OnViewUpdate() {
    if (Leaderboards().getIsTournamentLeaderboard()) return;
    // The counter starts at 60, so 59 updates return here and the sixtieth refreshes the text and
    // starts the count again. The interval is counted in updates, not in seconds.
    if (--countdownFrames > 0) return;
    countdownFrames = kWidgetFramesPerRefresh;
    if (remainingTime >= kSecondsPerDay) return;
    remainingTime = Leaderboards().getLeaderboardRemainingTime();
    if (timerLabel) timerLabel->SetText(rows::TimeLeftText(remainingTime));
}

void TWLeaderboardWidgetView::OnViewUnload() {
    // Tweens registered for this view are removed as it unloads, so that none goes on working on
    // it afterwards.
    velisto::Tweener::RemoveTweensInAScreen(this);
    velisto::VLSTextureCache::UnloadTexture(kBadgeSheet);
}

} // namespace tarnwick
