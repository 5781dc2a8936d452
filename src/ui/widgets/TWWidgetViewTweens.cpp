/*
 * Animates a view's position, scale, rotation and alpha by handing the tweener a start, an end and
 * two callbacks bound to the view. The step callback writes each new value into the view, and the
 * completion callback lowers the flag that marks that kind of tween as running. Position and scale
 * start from values the caller gives, rotation and alpha from the view's present ones.
 */
#include "display/tween/Tweener.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

// Each flag goes up before its tween is added: a full pool completes the tween inside that call.

void TWWidgetView::TweenWidgetViewTo(std::string_view ease, int duration, EnginePoint from, EnginePoint to) {
    // Each axis gets a tween of its own, and an axis whose ends are equal gets none: from (0, 5)
    // to (100, 5) only x is tweened, and originY stays as it is even if it is not 5.
    const auto tweenAxis = [&](float start, float end, std::function<void(double)> move) {
        if (start == end) return;
        tweeningWidget = true;
        Tweener::AddTween(ease, start, end, duration, Callback(this, [this] { tweeningWidget = false; }),
                          {this, std::move(move)});
    };
    // Each step reads the other axis afresh, so two tweens running together do not undo each
    // other. The cast drops the fraction: 10.9 becomes 10.
    tweenAxis(from.x, to.x, [this](double x) {
        SetOrigin(static_cast<int>(x), originY);
        OnTweenUpdate(x, 0);
    });
    tweenAxis(from.y, to.y, [this](double y) {
        SetOrigin(originX, static_cast<int>(y));
        OnTweenUpdate(0, y);
    });
}

void TWWidgetView::TweenXScaleTo(int pivotX, int pivotY, std::string_view ease, int duration, float from, float to) {
    TweenScale({pivotX, pivotY}, ease, duration, from, to, true, false);
}

void TWWidgetView::TweenYScaleTo(int pivotX, int pivotY, std::string_view ease, int duration, float from, float to) {
    TweenScale({pivotX, pivotY}, ease, duration, from, to, false, true);
}

void TWWidgetView::TweenProportionalScaleTo(int pivotX, int pivotY, std::string_view ease, int duration, float from,
                                            float to) {
    TweenScale({pivotX, pivotY}, ease, duration, from, to, true, true);
}

void TWWidgetView::TweenScale(WholePoint pivot, std::string_view ease, int duration, float from, float to, bool alongX,
                              bool alongY) {
    scalePivot = pivot;
    tweeningWidgetScale = true;
    const auto finish = [this] {
        // The flag goes down before the hook runs, so that a scale tween started inside the hook
        // keeps its own flag up.
        tweeningWidgetScale = false;
        ScaleTweenCompleted();
    };
    const auto step = [this, alongX, alongY](double scale) {
        if (alongX) xScale = static_cast<float>(scale);
        if (alongY) yScale = static_cast<float>(scale);
    };
    Tweener::AddTween(ease, from, to, duration, Callback(this, finish), {this, step});
}

void TWWidgetView::TweenRotateBy(int pivotX, int pivotY, std::string_view ease, int duration, float angle,
                                 float easeParameter) {
    SetRotationPoint(pivotX, pivotY);
    tweeningWidgetRotation = true;
    const auto step = [this](double degrees) { rotation = static_cast<float>(degrees); };
    // The angle is relative to the rotation at the time of the call: a view at 30 turned by 90
    // ends at 120.
    Tweener::AddTween(ease, rotation, rotation + angle, duration,
                      Callback(this, [this] { tweeningWidgetRotation = false; }), {this, step}, easeParameter);
}

void TWWidgetView::TweenAlphaTo(float alpha, std::string_view ease, int duration, float easeParameter) {
    tweeningWidgetAlpha = true;
    const auto finish = [this] {
        tweeningWidgetAlpha = false;
        // Some eases end a rounding error away from their target.
        if (std::abs(colour.a) < 1e-6f) SetVisible(false);
    };
    Tweener::AddTween(ease, colour.a, alpha, duration, Callback(this, finish), {this, &TWWidgetView::SetAlpha},
                      easeParameter);
}

} // namespace velisto
