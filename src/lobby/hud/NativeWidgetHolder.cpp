/*
 * Collects the named rectangles of its layout and later builds a widget in one of them on request.
 * CreateView joins the two halves of such a child: the native view on the bridge and the engine
 * widget that acts as its delegate. The layout must be loaded first, since a name without a
 * recorded rectangle gives null.
 */
#include "lobby/hud/NativeWidgetHolder.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "display/EngineUtils.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/hud/NativeLayout.h"

namespace tarnwick {

NativeWidgetHolder::NativeWidgetHolder(bool portrait) : TWWidgetView("NativeWidgetHolder") {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    // Held upright, the engine's screen width serves as the height from which y is counted down.
    screenHeight = portrait ? engine.screenWidth : engine.screenHeight;
}

velisto::VLSDrawable* NativeWidgetHolder::CreateCustomObject(const std::string&, const velisto::layoutData& entry,
                                                             bool) {
    // Nothing is drawn for a place; of two entries with one name, the later replaces the earlier.
    if (entry.type == "Rect") rectangles[entry.name] = entry;
    return nullptr;
}

velisto::TWWidgetView* NativeWidgetHolder::CreateView(const std::string& name, bool portrait) {
    const auto found = rectangles.find(name);
    TWGameDelegate* game = TWGame::GetTWGameDelegate();
    if (found == rectangles.end() || !game) return nullptr;
    const NativeRect rect = NativeRectOnScreen(found->second, *this, screenHeight);
    const std::string childName = portrait ? name + "_portrait" : name;
    velisto::Owned<velisto::TWWidgetView> child = game->CreateWidgetView(childName);
    if (!child) return nullptr;
    child->InitWithLayoutData(found->second);
    TWNativeUIBridge::getInstance()->CreateView(rect.x, rect.y, rect.w, rect.h, childName, "",
                                                dynamic_cast<TWNativeUIBridgeDelegate*>(child.get()), 0);
    // Done before the move below, which leaves child empty; from there on the widget is reached
    // through added.
    if (auto* bubble = dynamic_cast<HudMessageBubbleWidget*>(child.get())) bubble->SetHolder(this);
    velisto::TWWidgetView* added = AddWidget(std::move(child));
    added->LazyLoadInUpdate();
    added->SetWorldOrigin(0, 0);
    return added;
}

void NativeWidgetHolder::OnViewUnload() {
    for (const auto& [name, rectangle] : rectangles) TWNativeUIBridge::getInstance()->UnloadView(name);
}

} // namespace tarnwick
