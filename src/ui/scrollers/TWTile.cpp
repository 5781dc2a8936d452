/*
 * Hands out a tile type's slots in rotation, and falls back to the type's size for a tile that
 * reports none.
 */
#include "ui/scrollers/TWTile.h"

namespace velisto {

void TWTileType::AddOffset(int offset, int tileWidth, int tileHeight) {
    width = tileWidth;
    height = tileHeight;
    offsets.push_back(offset);
}

int TWTileType::GenerateOffset() {
    const int offset = offsets.empty() ? 0 : offsets[nextIndex];
    // True on the call that returns the last slot: with slots 0 and 160 the calls give 0 (false),
    // 160 (true), 0 (false). With no slots, each call returns 0 and counts as a completed column.
    wrapped = ++nextIndex >= offsets.size();
    if (wrapped) nextIndex = 0;
    return offset;
}

int TWTile::CalculateWidth(const TWTileType& tileType) const {
    const int ownWidth = GetWidth();
    return ownWidth != 0 ? ownWidth : tileType.GetWidth();
}

int TWTile::CalculateHeight(const TWTileType& tileType) const {
    const int ownHeight = GetHeight();
    return ownHeight != 0 ? ownHeight : tileType.GetHeight();
}

void TWTile::SetActualPosition(float x, float y, float upper, float lower, float extent) {
    naturalX = x;
    naturalY = y;
    upperBound = upper;
    lowerBound = lower;
    tileExtent = extent;
    actualPositionSet = true;
}

} // namespace velisto
