#pragma once

#include "tools/pack/Files.h"
#include "tools/pack/Image.h"
#include "tools/pack/theme/Color.h"
#include "tools/pack/theme/Theme.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace pack {

inline constexpr int kPixelsPerPoint = 2;

/// One picture, described completely: its art is inlined, so the description is also its cache key.
struct Frame {
    std::string path; // inside the sheet, without extension
    Size size;
    Json::Value picture; // null for an invisible area
};

/// Throws for a key that is neither a picture's nor one of the others.
void CheckKeys(const Json::Value& entry, std::initializer_list<std::string_view> otherKeys);
/// An array of so many numbers.
std::vector<double> Numbers(const Json::Value& entry, const char* key, unsigned count);
Size SizeInPixels(double widthInPoints, double heightInPoints);
/// From the entry's "size".
Size SizeOf(const Json::Value& entry);
theme::Color ColorOf(const std::string& name);

/// The frames that an entry shows: one at the path, or several in a folder of that path. `art` is SVG by name.
std::vector<Frame> FramesOf(const Json::Value& entry, const std::string& path, Size size, const Files& art);
Image Render(const Frame& frame);
/// Where the letters of the frame's own text lie in its picture, and the inner edge of a panel's rim, in pixels from
/// its top left. Nothing of a turned picture.
theme::Marks MarksOf(const Frame& frame);

/// The sheet's texture and its frame list.
Files MakeSheet(const std::string& name, const std::vector<Frame>& frames);

} // namespace pack
