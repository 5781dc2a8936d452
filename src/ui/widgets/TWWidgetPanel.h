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
    EngineRect GetClipRectOnScreen() const { return clipRelative ? ToWorld(clipRect) : clipRect; }

    void InitWithLayoutData(const layoutData& entry) override;
    void Draw() override;
    void PostDraw();

protected:
    EngineRect clipRect;
    bool clipRelative = true;
};

} // namespace velisto
