/*
 * Turns a JSON source into one PNG, in a form chosen by where a "size" stands. A source with a
 * size of its own is drawn as its first frame, one whose first object has a size is packed as a
 * sheet, and the rest is placed on a phone screen as a layout.
 */
#include "tools/pack/Preview.h"

#include "tools/pack/Layout.h"

#include <cmath>

namespace pack {
namespace {

constexpr Size kScreen{Layout::kPhoneScreen.w * kPixelsPerPoint, Layout::kPhoneScreen.h* kPixelsPerPoint};

// A widget laid out around its own origin is shown in the middle of the screen.
bool IsAroundOrigin(const Layout& layout) {
    const auto& entries = layout.Entries();
    return !entries.empty() && std::abs(entries.front().x) < 1 && std::abs(entries.front().y) < 1;
}

std::string PreviewLayout(const Layout& layout) {
    Image screen(kScreen);
    screen.Canvas().Rounded({0, 0, kScreen.w, kScreen.h}, 0).Fill(theme::kTeal.Darker(0.3));
    // Layout positions are centres in points with y growing upwards, so the usual origin is the
    // screen's bottom left and y is subtracted below. At 2 pixels a point, an entry at x = 50 that
    // is 40 pixels wide starts at 100 - 20 = 80.
    const theme::Point origin =
        IsAroundOrigin(layout) ? theme::Point{kScreen.w / 2.0, kScreen.h / 2.0} : theme::Point{0, kScreen.h};
    for (const Layout::Entry& entry : layout.Entries()) {
        double left = std::round(origin.x + entry.x * kPixelsPerPoint - entry.size.w / 2.0);
        // An alignment of -1 or 1 replaces the computed x and puts the entry flush with the left
        // or right edge.
        if (entry.source["hAlign"] == -1) left = 0;
        if (entry.source["hAlign"] == 1) left = kScreen.w - entry.size.w;
        const double top = std::round(origin.y - entry.y * kPixelsPerPoint - entry.size.h / 2.0);
        At(JsonText(entry.source["name"]), [&] {
            if (!entry.frames.empty()) screen.Paste(Render(entry.frames.front()), left, top);
            if (entry.source.isMember("font"))
                screen.Paste(Render({"", entry.size, Layout::SamplePicture(entry)}), left, top);
        });
    }
    return screen.Png();
}

std::string PreviewSheet(const Json::Value& entries, const Files& art) {
    std::vector<Frame> frames;
    for (const Json::Value& entry : entries) {
        for (const Frame& frame : FramesOf(entry, entry["name"].asString(), SizeOf(entry), art))
            frames.push_back(frame);
    }
    return MakeSheet("Preview", frames).at("Preview-hd.png");
}

} // namespace

std::string Preview(const Json::Value& source, const Files& art) {
    if (source.isMember("size")) return Render(FramesOf(source, "", SizeOf(source), art).at(0)).Png();
    if (source["objects"][0].isMember("size")) return PreviewSheet(source["objects"], art);
    return PreviewLayout(Layout(source, art));
}

} // namespace pack
