#pragma once

#include "display/screens/VLSInteractionHandler.h"
#include "ui/widgets/LayoutBuilder.h"
#include "ui/widgets/TWWidgetModel.h"

#include <map>
#include <optional>

namespace tarnwick {
class PlatformSoundManager;
}

namespace velisto {

class TWWidgetController;

/// The base of every widget: a draw list that is filled from its model's layouts, with child widgets, a touch list and
/// a transform of its own. It owns its model and its children, and is itself owned like any drawable (`Owned<T>`,
/// then a draw list); never by a `Ref`. Origins, sizes and touches are in points, pivots in pixels.
class TWWidgetView : public virtual VLSDrawable, public LayoutBuilder, public VLSTouchable {
public:
    explicit TWWidgetView(std::string widgetId);
    ~TWWidgetView() override;
    void Destroy() override;

    // The hooks, in the order of a widget's life. `CreateEntry` runs before them all.
    virtual void OnInitcompleted() {}
    /// Added to a parent widget. A view that stands directly on a screen does not get this.
    virtual void OnViewLoad() {}
    virtual void OnViewUpdate() {}
    virtual void OnNotifyUIUpdate(const std::string& /*message*/) {}
    virtual void OnReloadingView() {}
    virtual void OnReloadView() {}
    virtual void OnViewUnload() {}
    virtual void OnSetCenterUpdate() {}
    virtual void OnPostDraw() {}
    /// A touch ended on the full-screen blocker.
    virtual void TouchedOnInvalidTouchArea() {}
    /// A step of a position tween, along one axis; the other argument is 0.
    virtual void OnTweenUpdate(double /*x*/, double /*y*/) {}
    virtual void ScaleTweenCompleted() {}
    /// Passes the entry to `CreateEntry`.
    VLSDrawable* CreateCustomObject(const std::string& frameName, const layoutData& entry, bool isAnimation) override;

    // Loading.
    void initWithModel(std::unique_ptr<TWWidgetModel> newModel);
    /// For a widget without data: a plain model of one layout.
    void InitWithLayout(const std::string& layoutName, const std::string& fontConfigFile = {});
    /// Loads nothing until one of the next two calls. The model may be null.
    void LazyInitWithModel(std::unique_ptr<TWWidgetModel> newModel);
    void LazyLoad();
    /// Loads the view and two more of its children (one without a model); true when none was left.
    bool LazyLoadInUpdate();
    bool GetinitLoadCompletedStatus() const { return initLoadCompleted; }
    /// Throws every object away and loads the model's layouts again.
    bool ReloadView();
    void LoadSoundConfig(const std::string& file, const std::string& customPath = {});

    const std::string& GetWidgetId() const { return widgetId; }
    void SetController(TWWidgetController* newController);

    template <class T = TWWidgetModel>
    T* GetModel() const {
        return dynamic_cast<T*>(model.get());
    }

    template <class T = TWWidgetController>
    T* GetController() const {
        return dynamic_cast<T*>(controller.Get());
    }

    // Children. They are visited in the byte order of their ids.
    /// Draws and updates the child; `AddTouchableWidget` also gives it touches. Null is ignored.
    template <class T>
    T* AddWidget(Owned<T> child) {
        T* added = child.get();
        if (added) AttachWidget(std::move(child));
        return added;
    }
    /// Destroys the child.
    void RemoveWidget(TWWidgetView* child);

    template <class T = TWWidgetView>
    T* GetWidget(const std::string& id) const {
        return dynamic_cast<T*>(FindWidget(id));
    }
    std::vector<Weak<TWWidgetView>> GetWidgets() const;

    /// Both passes reach the children first, and skip a view that has not loaded yet.
    virtual void UpdateWidgets();
    void NotifyUIUpdate(const std::string& message);

    // Geometry.
    /// Takes the entry's box and name.
    virtual void InitWithLayoutData(const layoutData& entry);
    void SetOrigin(int x, int y);
    EnginePoint GetOrigin() const { return {static_cast<float>(originX), static_cast<float>(originY)}; }
    /// Where the parent's origin is on the screen. For a child it holds until the parent next moves.
    void SetWorldOrigin(int x, int y);
    int GetWorldCoordinateX(int x) const { return GetWorldOrigin().x + originX + x; }
    int GetWorldCoordinateY(int y) const { return GetWorldOrigin().y + originY + y; }
    /// From this view's coordinates to the screen's, in whole points.
    EnginePoint ToWorld(EnginePoint point) const;
    EngineRect ToWorld(const EngineRect& rect) const { return {ToWorld(rect.origin), rect.size}; }
    float GetCenterX() const override;
    float GetCenterY() const override;
    void SetCenterX(float x) override;
    void SetCenterY(float y) override;

    /// About the centre.
    void SetRotation(float angle) override;
    void SetRotation(float angle, int pivotX, int pivotY);
    void SetRotationPoint(int pivotX, int pivotY) { rotationPivot = {pivotX, pivotY}; }
    float GetRotation() const override { return rotation; }
    int GetRotationCenterX() const { return rotationPivot.x; }
    int GetRotationCenterY() const { return rotationPivot.y; }

    void SetWidgetScale(int pivotX, int pivotY, float newXScale, float newYScale);
    void SetScaleFromCenter(float scale) override { ScaleAboutCenter(scale, scale); }
    void SetXScaleFromCenter(float scale) override { ScaleAboutCenter(scale, yScale); }
    void SetYScaleFromCenter(float scale) override { ScaleAboutCenter(xScale, scale); }
    float GetScaleFromCenter() const override { return (xScale + yScale) / 2; }
    float GetXScale() const override { return xScale; }
    float GetYScale() const override { return yScale; }
    EnginePoint GetScalePoint() const { return {static_cast<float>(scalePivot.x), static_cast<float>(scalePivot.y)}; }

    // Appearance.
    /// Also switches touch, which enables or disables every button of the view.
    void SetVisibility(bool visible);
    void SetVisible(bool visible) override { SetVisibility(visible); }
    bool GetVisibility() const { return visibility; }
    void SetColor(float red, float green, float blue, float alpha) override;
    void SetAlpha(float alpha) override;
    EngineColor4F GetColor() const override { return colour; }
    void Draw() override;
    /// Runs `OnPostDraw` under the view's transform.
    void PostDraw();
    EnginePoint GetChildrenOrigin() const override { return GetOrigin(); }
    bool AreChildrenShown() const override { return visibility; }

    // Touches, in the parent's coordinates.
    void EnableTouch() override;
    void DisableTouch() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    /// Lets go of every button in the view that is being held, without a tap.
    void CancelTouch();
    void AddToInteractiveList(VLSTouchable* touchable) override;
    void RemoveFromInteractiveList(VLSTouchable* touchable);
    void RemoveAllInteractives();
    /// Null until something is added.
    VLSInteractionHandler* GetVLSInteractionHandler() const { return interactionHandler.get(); }
    /// Confines the touch list to an area of the view. `onTouchUp` runs when a touch ends inside it; later calls only
    /// move the area.
    void SetValidTouchArea(const EngineRect& area, Callback onTouchUp = {});
    void SetValidTouchArea(float x, float y, float w, float h, Callback onTouchUp = {});

    // Tweens. `easeParameter` is the overshoot of "EaseInOutBack".
    void TweenWidgetViewTo(std::string_view ease, int duration, EnginePoint from, EnginePoint to);
    void TweenXScaleTo(int pivotX, int pivotY, std::string_view ease, int duration, float from, float to);
    void TweenYScaleTo(int pivotX, int pivotY, std::string_view ease, int duration, float from, float to);
    void TweenProportionalScaleTo(int pivotX, int pivotY, std::string_view ease, int duration, float from, float to);
    void TweenRotateBy(int pivotX, int pivotY, std::string_view ease, int duration, float angle,
                       float easeParameter = 0);
    /// A fade to 0 ends with the view hidden.
    void TweenAlphaTo(float alpha, std::string_view ease, int duration, float easeParameter = 0);
    bool getTweeningWidget() const { return tweeningWidget; }
    void setTweeningWidget(bool tweening) { tweeningWidget = tweening; }
    bool getTweeningWidgetScale() const { return tweeningWidgetScale; }
    void setTweeningWidgetScale(bool tweening) { tweeningWidgetScale = tweening; }
    bool getTweeningWidgetRotation() const { return tweeningWidgetRotation; }
    void setTweeningWidgetRotation(bool tweening) { tweeningWidgetRotation = tweening; }
    bool getTweeningWidgetAlpha() const { return tweeningWidgetAlpha; }
    void setTweeningWidgetAlpha(bool tweening) { tweeningWidgetAlpha = tweening; }

    int width = 0;
    int height = 0;

protected:
    void AttachWidget(Owned<TWWidgetView> child) override;
    /// Runs under the view's transform.
    virtual void DrawChildren() { DisplayContainer::Draw(); }

    int originX = 0;
    int originY = 0;
    bool touchEnabled = true;
    /// Whether the last touch event lay in the valid touch area; always true for a view without one.
    bool touchedOnValidTouchArea = true;
    Ref<TWInteractiveRectangle> validTouchArea;
    /// Null until `LoadSoundConfig`.
    std::unique_ptr<tarnwick::PlatformSoundManager> soundManager;

private:
    struct WholePoint {
        int x = 0;
        int y = 0;

        bool operator==(const WholePoint&) const = default;
    };

    void LoadModel();
    TWWidgetView* FindWidget(const std::string& id) const;
    /// Appends the children to `list`.
    void ListWidgets(std::vector<Weak<TWWidgetView>>& list) const;
    /// False when a child destroyed this view.
    bool VisitChildren(const std::function<void(TWWidgetView&)>& visit);

    WholePoint GetWorldOrigin() const;
    WholePoint GetParentWorldPosition() const;
    WholePoint GetPixelOrigin() const;
    void ScaleAboutCenter(float newXScale, float newYScale);
    void ApplyTransform() const;

    void CreateFullScreenBlocker();
    Ref<TWInteractiveRectangle> AddModalArea(Callback action, bool onTouchUpOnly);
    void TouchedOnValidTouchArea() { touchedOnValidTouchArea = true; }
    bool RouteTouch(bool (VLSInteractionHandler::*handle)(int, int), int x, int y);
    void TweenScale(WholePoint pivot, std::string_view ease, int duration, float from, float to, bool alongX,
                    bool alongY);

    std::string widgetId;
    std::unique_ptr<TWWidgetModel> model;
    Weak<TWWidgetController> controller;
    Weak<TWWidgetView> parentWidget;
    std::map<std::string, Weak<TWWidgetView>> widgets;
    bool initLoadCompleted = true;
    bool lazyInit = false;
    std::size_t lazyLoadIndex = 0;

    /// World positions are worked out from the parents when asked for, so that moving a long list costs nothing.
    /// `worldOrigin` stands in only while the parent is where it was when that was set.
    WholePoint worldOrigin;
    WholePoint parentPositionForWorldOrigin;
    WholePoint scalePivot;
    WholePoint rotationPivot;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;
    EngineColor4F colour{1, 1, 1, 1};
    bool visibility = true;

    std::unique_ptr<VLSInteractionHandler> interactionHandler;
    /// The blocker and the valid touch area, which see each touch before the touch list.
    std::unique_ptr<VLSInteractionHandler> modalInteractionHandler;
    Ref<TWInteractiveRectangle> fullScreenBlocker;

    bool tweeningWidget = false;
    bool tweeningWidgetScale = false;
    bool tweeningWidgetRotation = false;
    bool tweeningWidgetAlpha = false;
};

/// A widget that only holds what is added to it.
class TWWidgetHolder : public TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;
};

/// A `View(arguments...)`, loaded from its model: `MakeWidget<ClockView>(std::move(model), "Clock")`.
template <class View, class... Arguments>
Owned<View> MakeWidget(std::unique_ptr<TWWidgetModel> model, Arguments&&... arguments) {
    Owned<View> view = MakeOwned<View>(std::forward<Arguments>(arguments)...);
    view->initWithModel(std::move(model));
    return view;
}

/// A `Model(arguments...)` with one layout of one sheet: `MakeModel<ClockModel>("Clock_layout_widget", endTime)`.
template <class Model = TWWidgetModel, class... Arguments>
std::unique_ptr<Model> MakeModel(std::string layoutName, Arguments&&... arguments) {
    auto model = std::make_unique<Model>(std::forward<Arguments>(arguments)...);
    model->AddLayout(std::move(layoutName));
    return model;
}

} // namespace velisto
