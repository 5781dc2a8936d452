#pragma once

#include "engine/base/CallbackTarget.h"

#include <string>
#include <vector>

namespace velisto {

enum class TileScrollerType { Horizontal = 0, Vertical = 1 };

/// The slots of one column (or row) of tiles, handed out in turn.
class TWTileType {
public:
    /// The last slot declared decides the size of the type's tiles.
    void AddOffset(int offset, int tileWidth, int tileHeight);
    /// The next slot's offset across the scroll axis.
    int GenerateOffset();
    /// Whether the slot just handed out completed the column.
    bool AdvanceStatus() const { return wrapped; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

private:
    bool wrapped = false;
    std::size_t nextIndex = 0;
    std::vector<int> offsets;
    int width = 0;
    int height = 0;
};

/// Mixed into every widget view that is placed in a tile scroller.
class TWTile : public virtual CallbackTarget {
public:
    explicit TWTile(std::string tileTypeName) : typeName(std::move(tileTypeName)) {}

    /// In points; 0 means the size of the tile's type.
    virtual int GetWidth() const { return 0; }
    virtual int GetHeight() const { return 0; }
    virtual void RefreshChildUI() {}
    /// For a tracked tile: runs above the other tiles, in the scroller's own frame.
    virtual void OverDraw() {}

    const std::string& Type() const { return typeName; }
    int CalculateWidth(const TWTileType& tileType) const;
    int CalculateHeight(const TWTileType& tileType) const;

    /// Makes this a tracked tile, which parks at the edge of the band instead of scrolling out of it.
    void SetActualPosition(float x, float y, float upper, float lower, float extent);
    bool IsTracked() const { return actualPositionSet; }
    /// False while parked at an edge.
    bool IsInPlace() const { return inPlace; }

private:
    friend class TWTilePage;

    std::string typeName;
    bool actualPositionSet = false;
    bool inPlace = true;
    float naturalX = 0;
    float naturalY = 0;
    float upperBound = 0;
    float lowerBound = 0;
    float tileExtent = 0;
};

class TWTileScrollerPageDelegate : public virtual CallbackTarget {
public:
    virtual void AddedNewPageInScroller() = 0;
};

} // namespace velisto
