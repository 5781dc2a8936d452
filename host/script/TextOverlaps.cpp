/*
 * Compares the boxes of drawn texts with one another and with their frame, and describes each
 * fault in a line of text. Geometry decides first; the list of meant pairs is searched only for a
 * fault that was found, and an empty result means none remain.
 */
#include "host/script/TextOverlaps.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

/// Letters' pictures carry a pixel or so of soft edge: boxes that share less than this have no letter over another.
constexpr float kTouching = 1.5F;

std::string BoxText(const EngineRect& box) {
    const auto whole = [](float value) { return std::to_string(std::lround(value)); };
    return "[" + whole(box.MinX()) + " " + whole(box.MinY()) + " " + whole(box.size.width) + " " +
           whole(box.size.height) + "]";
}

std::string Describe(const probe::DrawnText& text) {
    return text.name + (text.text.empty() ? " " : " \"" + text.text + "\" ") + BoxText(text.box);
}

bool Overlap(const EngineRect& a, const EngineRect& b) {
    // The shared width and height turn negative when the boxes lie apart. Spans 0 to 100 and 98 to
    // 200 share 2, which counts; from 99 they share 1, which does not. Both directions must exceed
    // the limit.
    const float across = std::min(a.MaxX(), b.MaxX()) - std::max(a.MinX(), b.MinX());
    const float down = std::min(a.MaxY(), b.MaxY()) - std::max(a.MinY(), b.MinY());
    return across > kTouching && down > kTouching;
}

bool Leaves(const EngineRect& box, const EngineRect& frame) {
    // The same slack applies on each side: with a right edge at 800, a box that reaches 801 stays
    // inside and one that reaches 802 leaves.
    return box.MinX() < frame.MinX() - kTouching || box.MaxX() > frame.MaxX() + kTouching ||
           box.MinY() < frame.MinY() - kTouching || box.MaxY() > frame.MaxY() + kTouching;
}

bool IsMeant(const std::vector<std::string>& meant, const std::string& one, const std::string& other) {
    return std::find(meant.begin(), meant.end(), one + "+" + other) != meant.end() ||
           std::find(meant.begin(), meant.end(), other + "+" + one) != meant.end();
}

} // namespace

std::vector<std::string> FindTextOverlaps(const probe::DrawnTexts& shown, const std::vector<std::string>& meant) {
    std::vector<std::string> faults;
    for (const probe::DrawnText& well : shown.wells) {
        if (Leaves(well.box, shown.frame) && !IsMeant(meant, well.name, "frame"))
            faults.push_back(Describe(well) + " leaves the frame " + BoxText(shown.frame));
    }
    const std::vector<probe::DrawnText>& texts = shown.texts;
    for (std::size_t one = 0; one < texts.size(); ++one) {
        if (texts[one].framed && Leaves(texts[one].box, shown.frame) && !IsMeant(meant, texts[one].name, "frame"))
            faults.push_back(Describe(texts[one]) + " leaves the frame " + BoxText(shown.frame));
        // Starting after `one` reports a pair once and never compares a text with itself.
        for (std::size_t other = one + 1; other < texts.size(); ++other) {
            if (Overlap(texts[one].box, texts[other].box) && !IsMeant(meant, texts[one].name, texts[other].name))
                faults.push_back(Describe(texts[one]) + " over " + Describe(texts[other]));
        }
    }
    return faults;
}

} // namespace host
