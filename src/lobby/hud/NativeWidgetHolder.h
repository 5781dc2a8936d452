#pragma once

#include "display/screens/LayoutData.h"
#include "lobby/hud/TWNativeUIBridge.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

#include <map>

namespace tarnwick {

class NativeWidgetHolderModel : public velisto::TWWidgetModel {};

/// A widget whose layout only marks out places, by "Rect" entries; it makes native child widgets there on request,
/// each in a top-level native view of its own whose delegate is the child.
class NativeWidgetHolder : public velisto::TWWidgetView, public TWNativeUIBridgeDelegate {
public:
    explicit NativeWidgetHolder(bool portrait);

    /// The factory's widget of the name, with "_portrait" appended when asked, at the place of the name; null when
    /// there is no such place or widget.
    velisto::TWWidgetView* CreateView(const std::string& name, bool portrait);

    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    void OnInitcompleted() override {}
    void OnViewLoad() override {}
    void OnViewUpdate() override {}
    void OnViewUnload() override;
    void SetViewVisiblity(const std::string&, bool) {}
    void SetViewItemVisiblity(const std::string&, const std::string&, bool) {}
    void AnimationDelegate(std::string) override {}
    void TriggerButtonClick(std::string) override {}

private:
    int screenHeight = 0;
    std::map<std::string, velisto::layoutData> rectangles;
};

} // namespace tarnwick
