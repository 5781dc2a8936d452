#include "host/script/RowCheck.h"

#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/Player.h"
#include "host/views/NativeViews.h"

#include <cmath>
#include <optional>

namespace host {
namespace {

/// The side menu's tab, which hangs on the frame's right edge while the menu is closed.
constexpr const char* kSideMenuTab = "OpenBtn";
/// A row that ends nearer than this share of the frame's width to the side menu leaves no room worth a tile.
constexpr float kRoomShare = 0.02F;
/// On the left, a row whose clip begins nearer than this share of a tile's width to the frame's edge, or to its
/// room's tab column, leaves no room worth more of a tile: the rooms' layouts set their rows a fifth of a tile in
/// from the edge of the frame that they are drawn for.
constexpr float kLeftRoomShare = 0.25F;
/// The soft edge of a tile's picture.
constexpr float kEdge = 1;
/// Long enough for a room's opening pan, and for a fling across a whole row.
constexpr int kSettlingFrames = 300;
constexpr int kLookFrames = 5;

std::string BoxText(const EngineRect& box) {
    const auto whole = [](float value) { return std::to_string(std::lround(value)); };
    return "[" + whole(box.MinX()) + " " + whole(box.MinY()) + " " + whole(box.size.width) + " " +
           whole(box.size.height) + "]";
}

bool IsCutAt(const EngineRect& tile, float edge) { return tile.MinX() < edge - kEdge && tile.MaxX() > edge + kEdge; }

class RowLooker {
public:
    explicit RowLooker(Player& player) : player(player) {
        const FrameSize frame = player.GetHost().GetFrameSize();
        const NativeViews* views = player.GetHost().Find<NativeViews>();
        const std::optional<EngineRect> tab = views ? views->FindItemBox(kSideMenuTab) : std::nullopt;
        reach = tab ? tab->MinX() : static_cast<float>(frame.width);
        room = kRoomShare * static_cast<float>(frame.width);
    }

    void LookAtRest(const probe::ShownRow& row) {
        if (row.scrolled > 0) return;
        const float right = row.clip.MaxX();
        for (const EngineRect& tile : row.tiles) {
            if (IsCutAt(tile, row.clip.MinX())) Fault(row, "a tile cut on the left, at its start", tile);
            if (IsCutAt(tile, right) && reach - right > room) {
                Fault(row, "a tile cut " + std::to_string(std::lround(reach - right)) + " pixels before the side menu",
                      tile);
            }
        }
    }

    /// Sends the row to the middle of its range and to its far end, looks at it there, and back to its start.
    void LookScrolled(std::size_t index, const probe::ShownRow& start) {
        if (start.scrolled < 0) return;
        for (const float progression : {0.5F, 1.0F}) {
            if (!probe::ScrollRow(index, progression)) return;
            const std::vector<probe::ShownRow> rows = Settled();
            if (index < rows.size()) LookOnTheLeft(rows[index]);
            if (progression == 1 && index < rows.size()) LookAtFarEnd(rows[index]);
        }
        probe::ScrollRow(index, 0);
        Settled();
    }

    /// At its far end, the last tile whole at the clip's right edge.
    void LookAtFarEnd(const probe::ShownRow& end) {
        if (end.tiles.empty()) return;
        const EngineRect& last = end.tiles.back();
        if (last.MaxX() > end.clip.MaxX() + kEdge) Fault(end, "its last tile cut at its far end", last);
        if (end.clip.MaxX() - last.MaxX() > room) Fault(end, "its last tile short of its clip at its far end", last);
    }

    /// Scrolled on, no tile cut by the clip on the left while the frame has room for more than a sliver of a tile
    /// before its left edge, or before the tab column of the room that holds the row.
    void LookOnTheLeft(const probe::ShownRow& row) {
        if (row.tiles.empty()) return;
        const float left = row.clip.MinX();
        const float roomLeft = left - row.start;
        if (roomLeft <= kLeftRoomShare * row.tiles.front().size.width) return;
        const std::string before = row.start > 0 ? "its tab column" : "the frame's left edge";
        for (const EngineRect& tile : row.tiles) {
            if (IsCutAt(tile, left))
                Fault(row, "a tile cut " + std::to_string(std::lround(roomLeft)) + " pixels after " + before, tile);
        }
    }

    /// The rows once they stand still, or as they are when they never do.
    std::vector<probe::ShownRow> Settled() {
        std::vector<probe::ShownRow> rows = probe::ShownRows();
        for (int frame = 0; frame < kSettlingFrames; frame += kLookFrames) {
            player.WaitFrames(kLookFrames);
            std::vector<probe::ShownRow> next = probe::ShownRows();
            const bool still = next == rows;
            rows = std::move(next);
            if (still) break;
        }
        return rows;
    }

    std::vector<std::string> faults;

private:
    void Fault(const probe::ShownRow& row, const std::string& what, const EngineRect& tile) {
        faults.push_back(row.name + ": " + what + " " + BoxText(tile) + ", clip " + BoxText(row.clip));
    }

    Player& player;
    float reach = 0;
    float room = 0;
};

} // namespace

std::vector<std::string> FindCutRows(Player& player) {
    RowLooker looker(player);
    const std::vector<probe::ShownRow> rows = looker.Settled();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        looker.LookAtRest(rows[index]);
        looker.LookScrolled(index, rows[index]);
    }
    return looker.faults;
}

} // namespace host
