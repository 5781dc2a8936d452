/*
 * Converts layout entries, centred and with y counted upwards, into device-pixel rectangles
 * measured from the top left, and creates native labels in them. One conversion stays inside a
 * widget's own view, the other goes through world coordinates and adds the screen offset. Both
 * share the scale factor and the same box arithmetic, so a change there moves native views and
 * labels alike.
 */
#include "lobby/hud/NativeLayout.h"

#include "display/EngineUtils.h"
#include "display/screens/LayoutData.h"
#include "lobby/hud/TWNativeUIBridge.h"
#include "net/assets/CustomFontVO.h"
#include "ui/widgets/LayoutBuilder.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {
namespace {

constexpr const char* kNativePortrait = "_portrait";

struct LayoutBox {
    int left = 0;
    int width = 0;
    int height = 0;
};

// An entry holds its centre and twice its drawn size: x 100, w 80 and h 40 give left 80, width 40
// and height 20. Fractions are cut off before scaling, so a w of 81 also gives 40.
LayoutBox LayoutBoxOf(const velisto::layoutData& entry) {
    return {static_cast<int>(entry.x - entry.w / 4), static_cast<int>(entry.w / 2), static_cast<int>(entry.h / 2)};
}

int Scaled(float value, float factor) { return static_cast<int>(value * factor); }

} // namespace

float NativeScaleFactor() {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    return engine.getNativeResolutionFactor() * (engine.getIsHDDisplay() ? 2.0F : 1.0F);
}

NativePoint NativeScreenOffset() {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    // Held upright, the native views have a screen of their own, laid from the frame's top left.
    if (engine.IsPortrait()) return {};
    return {engine.getscreenWidthOffset(), engine.getscreenHeightOffset()};
}

NativeRect NativeRectInView(const velisto::layoutData& entry, int layoutHeight) {
    const LayoutBox box = LayoutBoxOf(entry);
    // The upper edge is y plus a quarter of h, then flipped. With y 200 and h 40 in a layout 300
    // high, the top is 300 - 210 = 90, or 180 at a factor of 2.
    const auto top = static_cast<int>(static_cast<float>(layoutHeight) - (entry.y + entry.h / 4));
    const float factor = NativeScaleFactor();
    return {Scaled(static_cast<float>(box.left), factor), Scaled(static_cast<float>(top), factor),
            Scaled(static_cast<float>(box.width), factor), Scaled(static_cast<float>(box.height), factor)};
}

NativeRect NativeRectOnScreen(const velisto::layoutData& entry, const velisto::TWWidgetView& view, int screenHeight) {
    const LayoutBox box = LayoutBoxOf(entry);
    const auto top = static_cast<int>(entry.y + entry.h / 4);
    const int worldLeft = view.GetWorldCoordinateX(box.left);
    const int worldTop = screenHeight - view.GetWorldCoordinateY(top);
    const float factor = NativeScaleFactor();
    const NativePoint offset = NativeScreenOffset();
    // The offset is already in device pixels and is added after scaling. A world left of 80 at
    // factor 2 with an offset of 30 gives 190.
    return {offset.x + Scaled(static_cast<float>(worldLeft), factor),
            offset.y + Scaled(static_cast<float>(worldTop), factor), Scaled(static_cast<float>(box.width), factor),
            Scaled(static_cast<float>(box.height), factor)};
}

bool CreateNativeLabel(const velisto::LayoutBuilder& fonts, const NativeRect& rect, const std::string& itemId,
                       const std::string& viewId, const NativeLabelStyle& style) {
    const velisto::CustomFontVO* font = fonts.GetCustomFontVOFromConfig(itemId);
    if (!font) return false;
    const velisto::CustomFontVO* small = fonts.FindCustomFontVO(itemId + ":Small");
    const float factor = NativeScaleFactor();
    // A negative style value defers to the font entry, 0 means several lines and any other value
    // one line. The small entry is weighed last and can override even an explicit 0.
    bool singleLine = style.singleLine < 0 ? font->singleLine : style.singleLine != 0;
    if (small && style.smallMakesSingleLine) singleLine = true;
    const float lineHeight = style.lineHeightMultiplier > 0 ? style.lineHeightMultiplier : font->lineHeightMultiplier;
    TWNativeUIBridge::getInstance()->CreateLabel(rect.x, rect.y, rect.w, rect.h, itemId, viewId, font->fontName,
                                                 (small ? small->fontSize : font->fontSize) * factor,
                                                 font->fontSize * factor, font->fontColor, font->fontAlign, singleLine,
                                                 lineHeight, nullptr, nullptr);
    return true;
}

// The search starts over after each cut, so a suffix formed by joining the remains is removed too:
// a_portra_portraitit becomes a_portrait and then a. Each turn shortens the name by nine
// characters, so the loop ends.
std::string WithoutPortrait(std::string name) {
    for (std::size_t at = name.find(kNativePortrait); at != std::string::npos; at = name.find(kNativePortrait))
        name.erase(at, std::char_traits<char>::length(kNativePortrait));
    return name;
}

} // namespace tarnwick
