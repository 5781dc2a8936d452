#pragma once

#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSInteractionHandler.h"
#include "ui/widgets/LayoutBuilder.h"

namespace tarnwick {

/// A screen with a touch list, which offers each touch to the newest touchable first. Most screens derive from it.
class TWInteractiveScreen : public velisto::VLSGameScreen,
                            public velisto::VLSInteractionHandler,
                            public velisto::LayoutBuilder {
public:
    void AddToInteractiveList(velisto::VLSTouchable* touchable) override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

    virtual void DisableAllButtons() { DisableAllInteractions(); }
    virtual void EnableAllButtons() { EnableAllInteractions(); }
    /// The touchables in the array end in the opposite state. It may be null.
    virtual void DisableAllButtonsExcept(EngineArray* except);
    virtual void EnableAllButtonsExcept(EngineArray* except);

    TWButton* GetButtonByName(const std::string& name) const { return GetLayoutObjectByName<TWButton>(name); }
    /// Darkens everything that has been added so far.
    void AddScreenFaderWithAlpha(float alpha);

    using VLSGameScreen::CreateCustomObject;
    /// Passes the entry to `CreateEntry`.
    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;

protected:
    /// Passes the entry to the rectangle form of `CreateCustomObject`.
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
    void AttachWidget(velisto::Owned<velisto::TWWidgetView> widget) override;
};

} // namespace tarnwick
