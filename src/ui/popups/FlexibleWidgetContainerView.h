#pragma once

#include "engine/base/Ref.h"
#include "net/assets/RemoteImageWidget.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

class EngineArray;

namespace velisto {
class ScrollerWidget;
}

namespace tarnwick {

class TWButton;

/// The rows of the sheet "flexibleWidget", as `FlexibleWidgetVO`s. The social-network row is left out for a player
/// who is logged in already.
class FlexibleWidgetModel : public velisto::TWWidgetModel {
public:
    FlexibleWidgetModel();
    ~FlexibleWidgetModel() override;

    void OnModelLoad() override;

    virtual EngineArray* getFlexibleWidgetData() const { return flexibleWidgetData.Get(); }
    virtual void setFlexibleWidgetData(EngineArray* data) { flexibleWidgetData = data; }
    EngineArray* GetFlexibleWidgetData() const { return flexibleWidgetData.Get(); }

private:
    Ref<EngineArray> flexibleWidgetData;
};

/// A carousel configured by the server: large pictures in one pager and their titles in another, paged together by
/// two arrows. A tap on a picture acts on its row's tag: a social-network login, a sale, or the coin cart.
class FlexibleWidgetContainerView : public velisto::TWWidgetView, public RemoteImageWidgetDelegate {
public:
    static constexpr const char* kFB_CONNECT = "FB_CONNECT";
    static constexpr const char* kSALE = "SALE";

    explicit FlexibleWidgetContainerView(std::string widgetId);

    void OnViewLoad() override;
    void OnViewUpdate() override;
    void OnImageTapped(const std::string& name) override;
    /// The pagers' clipping rectangles follow.
    void SetCenterX(float x) override;
    void SetCenterY(float y) override;

    void PerformAction(const std::string& tag);
    void LeftArrowButtonPressed();
    void RightArrowButtonPressed();
    void PostDraw() {}

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    struct Pager {
        Weak<velisto::ScrollerWidget> scroller;
        EnginePoint origin;
        EngineRect clipRect;
        Weak<RemoteImageWidget> lastPage;
    };

    void AddPager(const velisto::LayoutEntry& entry, const std::string& id, Pager& pager);
    void AddPage(Pager& pager, const std::string& id, const std::string& imageName, const std::string& path,
                 std::size_t index);
    TWButton* AddArrow(const velisto::LayoutEntry& entry, void (FlexibleWidgetContainerView::*onTap)(),
                       Weak<TWButton>& arrow);
    EngineArray* Rows() const;

    Pager image;
    Pager title;
    Weak<TWButton> leftButton;
    Weak<TWButton> rightButton;
};

class FlexibleWidgetController : public velisto::TWWidgetController {
public:
    FlexibleWidgetController(FlexibleWidgetModel* model, FlexibleWidgetContainerView* view, std::string name)
        : TWWidgetController(model, view, std::move(name)) {}

    void OnControllerRemoved() override;
};

} // namespace tarnwick
