#pragma once

#include <string>

namespace velisto {
class CustomFontVO;
class LayoutBuilder;
class TWWidgetView;
struct layoutData;
} // namespace velisto

namespace tarnwick {

/// A point of the frame in device pixels, from its top left.
struct NativePoint {
    int x = 0;
    int y = 0;
};

/// A native element's place in device pixels, its top left measured from its parent view's.
struct NativeRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// Layout points to device pixels: the native resolution factor, doubled on an HD display.
float NativeScaleFactor();

/// Where the design screen's top left lies in the frame, in device pixels: past the black bars beside or above it, so
/// that a native view placed on the screen lands where the engine draws the same point.
NativePoint NativeScreenOffset();

/// An entry of a widget's own layout, inside the widget's view: y counts down from the layout's height.
NativeRect NativeRectInView(const velisto::layoutData& entry, int layoutHeight);

/// An entry placed on the screen through the view's world coordinates; y counts down from `screenHeight`, and the
/// rectangle is the frame's, past its bars.
NativeRect NativeRectOnScreen(const velisto::layoutData& entry, const velisto::TWWidgetView& view, int screenHeight);

/// How a native label takes its font entry.
struct NativeLabelStyle {
    /// Unset: the entry's own flag.
    int singleLine = -1;
    /// 0: the entry's own multiplier.
    float lineHeightMultiplier = 1.0F;
    /// A ":Small" entry makes the label single-line.
    bool smallMakesSingleLine = false;
};

/// Creates the label of the entry from the font configuration's entry of its name, and of its name followed by
/// ":Small" for the smaller size. False, and nothing created, when the configuration has no entry of the name.
bool CreateNativeLabel(const velisto::LayoutBuilder& fonts, const NativeRect& rect, const std::string& itemId,
                       const std::string& viewId, const NativeLabelStyle& style);

/// Every "_portrait" taken out, as the portrait layouts name their items.
std::string WithoutPortrait(std::string name);

} // namespace tarnwick
