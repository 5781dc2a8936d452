#pragma once

#include <string>
#include <vector>

namespace host {

class Player;

/// What a player would see as a row of tiles cut short, on every row of the topmost screen: at rest at its start, a
/// tile cut by the row's clip on the left, or on the right while the frame has room left before the side menu's tab
/// (or the frame's edge, where no tab shows); sent to the middle of its range and to its far end, a tile cut by the
/// clip on the left while the frame has room for more than a quarter of a tile before its left edge, or before the
/// tab column of the room that holds the row; at its far end, a last tile that is cut or that stops short of the
/// clip's right edge. Each as "ROW: what [x y w h]", in frame pixels. The rows are sent back to their start.
std::vector<std::string> FindCutRows(Player& player);

} // namespace host
