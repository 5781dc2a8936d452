#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

/// A widget view that clips what it draws: to its layout entry's box if it has one, otherwise to the window.
class TWWidgetPanel : public TWWidgetView {
public:
    explicit TWWidgetPanel(std::string id);

    /// In screen points: the rectangle stays where it is when the panel moves.
    void SetClipRect(const EngineRect& rect);
    /// In the panel's own coordinates.
    void UpdateDefaultClipRect(const EngineRect& rect);
    EngineRect GetClipRectOnScreen() const;
    /// Lets what is drawn reach the window's right or left edge past the clip rectangle, as a list that runs on off
    /// the screen does; where the list scrolls to and where it centres stay the panel's own.
    void OpenClipToTheRight() { clipOpenToTheRight = true; }
    void OpenClipToTheLeft() { clipOpenToTheLeft = true; }

    void InitWithLayoutData(const layoutData& entry) override;
    void Draw() override;
    void PostDraw();

protected:
    EngineRect clipRect;
    bool clipRelative = true;
    bool clipOpenToTheRight = false;
    bool clipOpenToTheLeft = false;
};

} // namespace velisto
