/*
 * Runs a tree of widgets: it builds views from their models, passes updates and messages down, and
 * places and draws them. A model loads at once through `initWithModel`, or later and in steps
 * after `LazyInitWithModel`; until that is done, updates and messages skip the view and everything
 * below it. Hooks may remove widgets in the middle of a pass, so children are held by weak
 * pointers and a pass stops when its own view is gone. Positions are whole points, turned into
 * pixels only for drawing.
 */
#include "ui/widgets/TWWidgetView.h"

#include "display/EngineUtils.h"
#include "display/tween/Tweener.h"
#include "engine/graphics/MatrixStack.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/widgets/TWWidgetController.h"

#include <algorithm>
#include <deque>

namespace velisto {

namespace {

/// Far beyond any screen, yet small enough that sums of nested origins cannot overflow.
constexpr float kFarthestPoint = 1e7f;

// NaN fails the comparison and becomes 0, as does anything beyond the limit; casting NaN or a
// value too large for an int would be undefined. The rest is cut towards zero: 12.9 gives 12 and
// -12.9 gives -12.
int WholePoints(float value) { return std::abs(value) <= kFarthestPoint ? static_cast<int>(value) : 0; }

/// The children that a visit goes through, listed before it starts, as a visit may add or remove some. Each depth of
/// visits inside visits has a list of its own, kept for the next frame's visits, so that once the lists are long enough
/// the frame's visits allocate nothing. Widgets live on the main loop, and so do these.
class VisitedChildren {
public:
    VisitedChildren() : list(Take()) {}
    VisitedChildren(const VisitedChildren&) = delete;
    VisitedChildren& operator=(const VisitedChildren&) = delete;
    ~VisitedChildren() {
        // Clearing keeps the vector's capacity for the next visit at this depth. Visits must end
        // in the reverse order of their start, so this class is only fit for local variables.
        list.clear();
        --Depth();
    }

    std::vector<Weak<TWWidgetView>>& list;

private:
    // Never destroyed: a widget may be visited as the process ends.
    static std::deque<std::vector<Weak<TWWidgetView>>>& Lists() {
        static auto* const lists = new std::deque<std::vector<Weak<TWWidgetView>>>;
        return *lists;
    }
    static std::size_t& Depth() {
        static std::size_t depth = 0;
        return depth;
    }
    // A deque keeps the lists of the outer visits where they are as it grows.
    static std::vector<Weak<TWWidgetView>>& Take() {
        std::deque<std::vector<Weak<TWWidgetView>>>& lists = Lists();
        // With two visits running, lists 0 and 1 are taken and the depth is 2. A third visit takes
        // list 2, which is added if no visit has gone that deep before.
        if (Depth() == lists.size()) lists.emplace_back();
        return lists[Depth()++];
    }
};

} // namespace

TWWidgetView::TWWidgetView(std::string id) : widgetId(std::move(id)) { VLSDrawable::setName(widgetId); }

TWWidgetView::~TWWidgetView() {
    Tweener::RemoveTweensInAScreen(this);
    if (model) model->OnModelUnload();
    // The children go later, with the draw list, and must not reach what is left of this view.
    RevokeCallbacks();
}

// The view must have been made with `new`, and callers must not touch it afterwards. The
// controller may delete itself in `AuotRemove`, so it is not used again here.
void TWWidgetView::Destroy() {
    OnViewUnload();
    if (controller) controller->AuotRemove();
    delete this;
}

void TWWidgetView::SetController(TWWidgetController* newController) { controller = newController; }

VLSDrawable* TWWidgetView::CreateCustomObject(const std::string& frameName, const layoutData& entry, bool isAnimation) {
    return CreateEntry({entry, frameName, isAnimation});
}

void TWWidgetView::initWithModel(std::unique_ptr<TWWidgetModel> newModel) {
    model = std::move(newModel);
    LoadModel();
}

void TWWidgetView::InitWithLayout(const std::string& layoutName, const std::string& fontConfigFile) {
    initWithModel(std::make_unique<TWWidgetModel>(layoutName, fontConfigFile));
}

// The model's hook comes first, so that it can still add layouts or change the settings read
// below. The flag is set last, which keeps update passes away until `OnInitcompleted` has run. A
// view without a model completes too.
void TWWidgetView::LoadModel() {
    if (model) {
        model->OnModelLoad();
        if (model->fullScreenBlocker) CreateFullScreenBlocker();
        if (!model->fontConfigFile.empty()) LoadFontConfig(model->fontConfigFile, model->fontConfigCustomPath);
        model->LoadLayout(this);
    }
    OnInitcompleted();
    initLoadCompleted = true;
}

void TWWidgetView::LazyInitWithModel(std::unique_ptr<TWWidgetModel> newModel) {
    model = std::move(newModel);
    lazyInit = true;
    initLoadCompleted = false;
}

// Loads the whole subtree in one call. When a visit has destroyed this view, `VisitChildren`
// returns false and the flag must not be written.
void TWWidgetView::LazyLoad() {
    if (!lazyInit) return;
    if (model && !initLoadCompleted) LoadModel();
    if (VisitChildren(&TWWidgetView::LazyLoad)) initLoadCompleted = true;
}

// Returns true once nothing is left to load. A view with a model loads two children per call, and
// one without loads a single child. With a model and three children, the first call loads two and
// returns false, and the second loads the third and returns true; a fourth child would take a
// third call just to report the end.
bool TWWidgetView::LazyLoadInUpdate() {
    if (!lazyInit) return true;
    if (model && !initLoadCompleted) LoadModel();
    while (lazyLoadIndex < widgets.size()) {
        TWWidgetView* child = std::next(widgets.begin(), static_cast<std::ptrdiff_t>(lazyLoadIndex++))->second;
        if (child) child->LazyLoad();
        if (!model || lazyLoadIndex % 2 == 0) return false;
    }
    initLoadCompleted = true;
    return true;
}

// Empties the view before it builds anything, so that no list keeps an object of the old layout.
// Only the layouts load again: the model's `OnModelLoad` and the font configuration do not run a
// second time. The index goes back to 0 so that lazy loading starts over with the new children.
bool TWWidgetView::ReloadView() {
    lazyLoadIndex = 0;
    widgets.clear();
    RemoveAllInteractives();
    RemoveAllTapAreas();
    removeAllDisplayChildren();
    RemoveAllLayoutObjects();
    OnReloadingView();
    if (model) model->LoadLayout(this);
    OnReloadView();
    return true;
}

void TWWidgetView::LoadSoundConfig(const std::string& file, const std::string& customPath) {
    soundManager = std::make_unique<tarnwick::PlatformSoundManager>();
    soundManager->LoadSoundConfigFile(file, customPath);
}

void TWWidgetView::AttachWidget(Owned<TWWidgetView> child) {
    // A second child with the same id takes over this entry. The first stays in the draw list but
    // is no longer found, updated or notified.
    widgets[child->widgetId] = child.get();
    child->parentWidget = this;
    child->SetWorldOrigin(GetWorldCoordinateX(0), GetWorldCoordinateY(0));
    // The hook can rely on the parent and the world origin, but the child is not in the draw list
    // yet. The move below gives up ownership, so it has to come after the last use of `child`.
    child->OnViewLoad();
    addDisplayChild(std::move(child));
}

void TWWidgetView::RemoveWidget(TWWidgetView* child) {
    if (!child) return;
    // The id may belong to a later child by now, whose entry must stay.
    if (FindWidget(child->widgetId) == child) widgets.erase(child->widgetId);
    RemoveFromInteractiveList(child);
    RemoveLayoutObject(child);
    removeAndDestroyDisplayChild(child);
}

TWWidgetView* TWWidgetView::FindWidget(const std::string& id) const {
    const auto entry = widgets.find(id);
    return entry == widgets.end() ? nullptr : entry->second.Get();
}

std::vector<Weak<TWWidgetView>> TWWidgetView::GetWidgets() const {
    std::vector<Weak<TWWidgetView>> list;
    ListWidgets(list);
    return list;
}

void TWWidgetView::ListWidgets(std::vector<Weak<TWWidgetView>>& list) const {
    list.reserve(list.size() + widgets.size());
    for (const auto& [id, child] : widgets) {
        if (child) list.push_back(child);
    }
}

// Returns false when a visit has destroyed this view. Callers must then leave without touching a
// member.
bool TWWidgetView::VisitChildren(const std::function<void(TWWidgetView&)>& visit) {
    if (widgets.empty()) return true;
    const Weak<TWWidgetView> self = this;
    const VisitedChildren children;
    ListWidgets(children.list);
    for (const Weak<TWWidgetView>& child : children.list) {
        // One that was removed during a touch lives on until the touch ends.
        if (child && FindWidget(child->widgetId) == child) visit(*child);
        // Checked after each visit, since the next round reads this view's map again.
        if (!self) return false;
    }
    return true;
}

// Children update before their parent, whose own hook is skipped if one of them destroyed it.
void TWWidgetView::UpdateWidgets() {
    if (initLoadCompleted && VisitChildren(&TWWidgetView::UpdateWidgets)) OnViewUpdate();
}

void TWWidgetView::NotifyUIUpdate(const std::string& message) {
    if (initLoadCompleted && VisitChildren([&message](TWWidgetView& child) { child.NotifyUIUpdate(message); })) {
        OnNotifyUIUpdate(message);
    }
}

void TWWidgetView::InitWithLayoutData(const layoutData& entry) {
    const EngineRect box = BoxOf(entry);
    SetOrigin(WholePoints(box.MinX()), WholePoints(box.MinY()));
    width = WholePoints(box.size.width);
    height = WholePoints(box.size.height);
    setName(entry.name);
}

void TWWidgetView::SetOrigin(int x, int y) {
    originX = x;
    originY = y;
    OnSetCenterUpdate();
}

// Remembers where the parent stood, so that `GetWorldOrigin` can tell whether it has moved since.
void TWWidgetView::SetWorldOrigin(int x, int y) {
    worldOrigin = {x, y};
    parentPositionForWorldOrigin = GetParentWorldPosition();
}

TWWidgetView::WholePoint TWWidgetView::GetParentWorldPosition() const {
    const TWWidgetView* parent = parentWidget;
    // Without a parent the remembered position is returned, so no move is seen and the origin that
    // was set stays in force.
    if (!parent) return parentPositionForWorldOrigin;
    const WholePoint base = parent->GetWorldOrigin();
    return {base.x + parent->originX, base.y + parent->originY};
}

// An origin that was set holds only while the parent stays put. Set to (10, 0) under a parent at
// (100, 50), it is (10, 0); when the parent moves to (120, 50), the result is (120, 50).
TWWidgetView::WholePoint TWWidgetView::GetWorldOrigin() const {
    const WholePoint parentPosition = GetParentWorldPosition();
    return parentPosition == parentPositionForWorldOrigin ? worldOrigin : parentPosition;
}

TWWidgetView::WholePoint TWWidgetView::GetPixelOrigin() const {
    const int factor = EngineUtils::GetInstance()->GetDisplayFactor();
    return {originX * factor, originY * factor};
}

EnginePoint TWWidgetView::ToWorld(EnginePoint point) const {
    return {static_cast<float>(GetWorldCoordinateX(WholePoints(point.x))),
            static_cast<float>(GetWorldCoordinateY(WholePoints(point.y)))};
}

float TWWidgetView::GetCenterX() const {
    const int center = originX + width / 2;
    return static_cast<float>(center);
}

float TWWidgetView::GetCenterY() const {
    const int center = originY + height / 2;
    return static_cast<float>(center);
}

// Takes off the same halved width that `GetCenterX` adds, so a whole number reads back unchanged:
// for a width of 5 and x = 50, the origin becomes 48 and the centre 48 + 2 = 50.
void TWWidgetView::SetCenterX(float x) { SetOrigin(WholePoints(x - (GetCenterX() - GetOrigin().x)), originY); }

void TWWidgetView::SetCenterY(float y) { SetOrigin(originX, WholePoints(y - (GetCenterY() - GetOrigin().y))); }

// A pixel is half a point, so a size in points is the distance to the centre in pixels.
void TWWidgetView::SetRotation(float angle) {
    SetRotation(angle, GetPixelOrigin().x + width, GetPixelOrigin().y + height);
}

void TWWidgetView::ScaleAboutCenter(float newXScale, float newYScale) {
    SetWidgetScale(GetPixelOrigin().x + width, GetPixelOrigin().y + height, newXScale, newYScale);
}

// The pivot is in pixels and in the parent's space, as `ApplyTransform` rotates outside the shift
// to the widget's origin. It does not follow when the widget moves later.
void TWWidgetView::SetRotation(float angle, int pivotX, int pivotY) {
    rotation = angle;
    SetRotationPoint(pivotX, pivotY);
}

void TWWidgetView::SetWidgetScale(int pivotX, int pivotY, float newXScale, float newYScale) {
    scalePivot = {pivotX, pivotY};
    xScale = newXScale;
    yScale = newYScale;
}

// A hidden widget takes no touches. Showing it enables touch even if that had been disabled
// separately.
void TWWidgetView::SetVisibility(bool visible) {
    visibility = visible;
    visible ? EnableTouch() : DisableTouch();
}

// Child widgets stand in the draw list too.
void TWWidgetView::SetColor(float red, float green, float blue, float alpha) {
    DisplayContainer::SetColor(red, green, blue, alpha);
    colour = {red, green, blue, alpha};
}

void TWWidgetView::SetAlpha(float alpha) {
    UpdateAlpha(alpha);
    colour.a = alpha;
}

// The last call acts on a point first: it is shifted to the origin, then rotated, then scaled,
// each about its own pivot. Another order would move the pivots.
void TWWidgetView::ApplyTransform() const {
    const auto translate = [](WholePoint by, int sign = 1) {
        engine::matrix::Translate(static_cast<float>(sign * by.x), static_cast<float>(sign * by.y), 0);
    };
    if (xScale != 1 || yScale != 1) {
        translate(scalePivot);
        engine::matrix::Scale(xScale, yScale, 1);
        translate(scalePivot, -1);
    }
    if (rotation != 0) {
        translate(rotationPivot);
        engine::matrix::Rotate(rotation, 0, 0, 1);
        translate(rotationPivot, -1);
    }
    translate(GetPixelOrigin());
    // Layer 0 ignores the camera, and leaving here also avoids a division by zero below.
    if (objectLayer == 0) return;

    const EngineUtils* settings = EngineUtils::GetInstance();
    // Higher layers move less. A camera at 15.25 with a display factor of 2 gives 30.5, cut to 30;
    // on layer 4 that is 7.5, cut to a shift of 7 pixels against the camera.
    const auto parallax = [&](float camera) {
        return WholePoints(std::trunc(camera * static_cast<float>(settings->GetDisplayFactor())) / objectLayer);
    };
    translate({parallax(settings->getCameraX()), parallax(settings->getCameraY())}, -1);
}

void TWWidgetView::Draw() {
    if (!visibility) return;
    const engine::matrix::Scope scope;
    ApplyTransform();
    DrawChildren();
}

// A separate pass that repeats the transform of `Draw`, so that the hook draws in the same
// coordinates. The scope opens before the transform to keep it from reaching other widgets.
void TWWidgetView::PostDraw() {
    if (!visibility) return;
    const engine::matrix::Scope scope;
    ApplyTransform();
    OnPostDraw();
}

} // namespace velisto
