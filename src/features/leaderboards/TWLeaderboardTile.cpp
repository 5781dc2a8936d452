/*
 * Draws one row of a leaderboard, weekly or tournament, from the row data in its model.
 * CreateEntry turns the layout entries into sprites, labels and a picture, and remembers the rank,
 * the cup, the tag and the counting labels. ArrangeLayoutObjects then picks the podium frames from
 * the remembered rank, so it has to run after the entries are built. The counting labels are held
 * weakly and advanced in OnViewUpdate. A second, plain tile view draws only a background.
 */
#include "features/leaderboards/TWLeaderboardTile.h"

#include "casino/CasinoAccess.h"
#include "data/config/LBDataInterface.h"
#include "display/sprites/VLSMaskedObject.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "foundation/VLSUtils.h"
#include "net/assets/TWProfilePicLoader.h"
#include "ui/widgets/TWIncrementerLabel.h"

using velisto::LayoutEntry;
using velisto::VLSBasicObject;
using velisto::VLSDrawable;
using velisto::VLSUtils;
namespace rows = tarnwick::leaderboard_rows;

namespace tarnwick {
namespace {

constexpr char kBotSheet[] = "BotImages_00";
constexpr char kTileMask[] = "ProfileMask";
constexpr int kTilePodiumPlaces = 3;
/// The tag's frame of the places below the podium.
constexpr int kPlainTagFrame = 3;
constexpr float kRollupSpeed = 60;

// Without a leaderboard manager the tile behaves as on the weekly board.
bool OnTournamentBoard() {
    return whitelabel::LeaderboardsIfAny() && whitelabel::LeaderboardsIfAny()->getIsTournamentLeaderboard();
}

} // namespace

TWLeaderboardTileView::TWLeaderboardTileView(std::string widgetId, std::string tileType)
    : TWWidgetView(std::move(widgetId)), TWTile(std::move(tileType)),
      picFolder(whitelabel::LeaderboardsIfAny() ? whitelabel::LeaderboardsIfAny()->getPicFolderName() : std::string()) {
}

// Dereferences the model and its data unchecked, so the tile needs a model with row data before an
// entry is built.
LBDataInterface& TWLeaderboardTileView::Row() const { return *GetModel<TWLeaderboardTileModel>()->GetTileData(); }

bool TWLeaderboardTileView::IsOwn() const { return rows::IsOwnRow(Row()); }

void TWLeaderboardTileView::OnViewLoad() {
    velisto::VLSTextureCache::LoadTexture(kBotSheet);
    velisto::VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(kBotSheet);
}

void TWLeaderboardTileView::OnViewUnload() { velisto::VLSTextureCache::UnloadTexture(kBotSheet); }

void TWLeaderboardTileView::OnViewUpdate() {
    // The list holds weak pointers, so a label that has been destroyed is skipped.
    for (const Weak<TWDigitIncrementerLabel>& label : countingLabels) {
        if (label) label->UpdateLabelWithCommas();
    }
}

// Draw and OverDraw split the work by IsInPlace, so a tile is painted by just one of them: here
// when it rests in its slot, in OverDraw when it is away from it.
void TWLeaderboardTileView::Draw() {
    if (!IsInPlace()) return;
    TWWidgetView::Draw();
    if (scrollShadow) scrollShadow->SetVisible(false);
}

void TWLeaderboardTileView::OverDraw() {
    if (IsInPlace()) return;
    if (scrollShadow) scrollShadow->SetVisible(true);
    // Calls the base class directly, because this class's own Draw returns at once for a tile that
    // is out of place.
    TWWidgetView::Draw();
}

VLSDrawable* TWLeaderboardTileView::CreateEntry(const LayoutEntry& entry) {
    const LBDataInterface& row = Row();
    const bool own = IsOwn();
    const bool tournament = OnTournamentBoard();
    const std::int64_t rank = row.GetRank();
    // Specific patterns stand before wider ones, and the order matters: "PlayerItemGlowRight" fits
    // "*PlayerItemGlow*", "*ItemGlow*" and the closing "*". The glow callback borrows the entry by
    // reference, so it must not outlive this call.
    return Build(
        entry, {
                   {"Player", "*", [this](const LayoutEntry& picture) { return AddPicture(picture); }},
                   {"*", "LeaderboardItemBg", AsSprite().Then([own](VLSBasicObject* background) {
                        background->SetAnimated(false);
                        background->SetFrame(own ? 1 : 0);
                    })},
                   {"*", "RankUp", AsSprite().Then([&row, tournament](VLSBasicObject* hint) {
                        hint->SetVisible(row.GetWin() <= 0 && !tournament);
                    })},
                   {"Label", "Rank", [this](const LayoutEntry& label) { return AddRank(label); }},
                   {"Label", "PlayerName", AsLabel(rows::DisplayName(row))},
                   {"Label", "*RewardText*", [this](const LayoutEntry& label) { return AddReward(label); }},
                   {"Label", "*WinAmountText*", AsLabel(FormatCurrency(row.GetCoins()))},
                   {"Animation", "*PlayerItemGlow*", AsSprite().Then([&entry](VLSBasicObject* glow) {
                        glow->SetFlipHorizontal(entry.NameContains("Right"));
                        glow->SetAnimationLoopCount(0);
                        glow->SetVisible(false);
                    })},
                   {"Animation", "RankUpAnim", AsSprite().Then([&row, own, tournament](VLSBasicObject* hint) {
                        // Narrower than the RankUp sprite above, which appears on any weekly row
                        // without a win; this animation plays only on the player's own row.
                        const bool climbing = own && !tournament && row.GetWin() <= 0;
                        hint->SetAnimated(climbing);
                        hint->SetVisible(climbing);
                    })},
                   {"Animation", "*ItemGlow*", AsSprite().Then([own](VLSBasicObject* glow) {
                        glow->SetAnimationLoopCount(1);
                        glow->SetAnimated(own);
                    })},
                   {"Animation", "*Trophy*", AsSprite().Into(topRankCup).Then([rank](VLSBasicObject* cup) {
                        cup->SetAnimated(false);
                        cup->SetVisible(rank >= 1 && rank <= kTilePodiumPlaces);
                    })},
                   {"Animation", "*Tag*", AsSprite().Into(prizeTag).Then([&row, rank, tournament](VLSBasicObject* tag) {
                        const int flagged = tournament && whitelabel::LeaderboardsIfAny()
                                                ? whitelabel::LeaderboardsIfAny()->getTournamentFlagCount()
                                                : 0;
                        tag->SetAnimated(false);
                        // Weekly rows need a win of at least 1. In a tournament with a flag count
                        // of 10, rank 4 shows the tag even with a win of 0, while rank 11 without
                        // a win does not.
                        tag->SetVisible(row.GetWin() >= 1 || (tournament && rank >= 1 && rank <= flagged));
                    })},
                   {"Animation", "*", AsSprite()},
               });
}

VLSDrawable* TWLeaderboardTileView::AddPicture(const LayoutEntry& entry) {
    const LBDataInterface& row = Row();
    if (const std::string frame = rows::BotPictureFrame(row); !frame.empty()) {
        // The entry is const, so a copy carries the bot's frame name; the picture is still scaled
        // by the original entry.
        LayoutEntry bot = entry;
        bot.frameName = frame;
        auto* picture = AddObject<velisto::VLSMaskedObject>(bot);
        picture->LoadMask(kTileMask, nullptr);
        picture->AutoScale(entry);
        return picture;
    }
    auto* loader = AddObject<TWProfilePicLoader>(entry);
    rows::StartPicture(*loader, row, rows::PictureCache::Tile, "");
    return loader;
}

VLSDrawable* TWLeaderboardTileView::AddRank(const LayoutEntry& entry) {
    // Remembered for ArrangeLayoutObjects. A rank of 0 or less shows "--" and stays out of
    // countingLabels, so a roll-up never replaces the dashes.
    shownRank = Row().GetRank();
    auto* label = AddLabel<TWDigitIncrementerLabel>(entry, shownRank <= 0 ? "--" : "");
    if (!label) return nullptr;
    if (shownRank > 0) {
        label->GetIncrementer()->CurrentValue(shownRank);
        label->StartUpdate();
        label->SetText(VLSUtils::FormatNumberWithComma(shownRank));
        countingLabels.emplace_back(label);
    }
    return label;
}

VLSDrawable* TWLeaderboardTileView::AddReward(const LayoutEntry& entry) {
    const std::int64_t win = Row().GetWin();
    auto* label = AddLabel<TWDigitIncrementerLabel>(entry, VLSUtils::FormatNumberWithComma(win));
    if (!label) return nullptr;
    label->SetVisible(win > 0);
    if (win > 0) {
        // Start and end are equal, so the label stays at the win until InitTweenValues gives it a
        // real range.
        label->GetIncrementer()->InitValues(win, win, 1);
        countingLabels.emplace_back(label);
    }
    return label;
}

void TWLeaderboardTileView::ArrangeLayoutObjects() {
    const bool podium = shownRank >= 1 && shownRank <= kTilePodiumPlaces;
    // Ranks 1, 2 and 3 take frames 0, 1 and 2; the others, no rank included, take the plain frame
    // 3. The cup has no plain frame set, as it is hidden outside the podium.
    if (prizeTag) prizeTag->SetFrame(podium ? static_cast<int>(shownRank) - 1 : kPlainTagFrame);
    if (topRankCup && podium) topRankCup->SetFrame(static_cast<int>(shownRank) - 1);
}

// The index counts labels in the order they joined countingLabels, not layout entries. With rank
// 12, a win of 500 and the rank built first, 0 is the rank and 1 the reward; an unranked row with
// a win has its reward at 0. An index beyond the list is ignored.
void TWLeaderboardTileView::InitTweenValues(std::size_t index, long long from, long long to) {
    if (index < countingLabels.size() && countingLabels[index]) {
        countingLabels[index]->GetIncrementer()->InitValues(from, to, kRollupSpeed);
    }
}

void TWLeaderboardTileView::StartRollupAnim() {
    for (const Weak<TWDigitIncrementerLabel>& label : countingLabels) {
        if (label) label->StartUpdate();
    }
}

// Shortens by length and cuts without rounding. Up to 11 characters are shown in full;
// 123456789012 has 12, loses its last 6 and becomes "123,456M"; 123456789012345 has 15, loses 9
// and becomes "123,456B". A minus sign counts as a character.
std::string TWLeaderboardTileView::FormatCurrency(long long amount) {
    const std::string digits = std::to_string(amount);
    if (digits.size() <= 11) return VLSUtils::FormatWithCommas(digits);
    if (digits.size() <= 14) return VLSUtils::FormatWithCommas(digits.substr(0, digits.size() - 6)) + "M";
    return VLSUtils::FormatWithCommas(digits.substr(0, digits.size() - 9)) + "B";
}

// Builds nothing but the background, in frame 2, which the real tiles don't use: they take 1 for
// the player's own row and 0 for the others.
VLSDrawable* TWLeaderboardDummyTileView::CreateEntry(const LayoutEntry& entry) {
    if (entry.name != "LeaderboardItemBg") return nullptr;
    VLSBasicObject* background = AddSprite(entry);
    background->SetAnimated(false);
    background->SetFrame(2);
    return background;
}

} // namespace tarnwick
