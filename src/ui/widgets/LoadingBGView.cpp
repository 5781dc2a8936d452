/*
 * Shows one background out of the model's names and keeps its animation running. OnInitcompleted
 * draws an index and loads that layout, and OnViewLoad reads the same index to find the matching
 * animation file, so the draw has to come first. From then on AnimComplete is called at the end of
 * an animation and moves on to the loop.
 */
#include "ui/widgets/LoadingBGView.h"

#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "ui/animation/TWAnimationSequenceV2.h"

namespace tarnwick {

namespace {

constexpr const char* kAnimationSuffix = "AnimConfig.json";
constexpr const char* kOpening = "S1";
constexpr const char* kLoop = "S2";

} // namespace

LoadingBGView::LoadingBGView() : TWWidgetView(kWidgetId) {}

LoadingBGView::~LoadingBGView() = default;

const std::vector<std::string>& LoadingBGView::Names() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // model.
    static const std::vector<std::string> kNone;
    const auto* names = GetModel<Model>();
    return names ? names->value : kNone;
}

void LoadingBGView::OnInitcompleted() {
    const std::vector<std::string>& names = Names();
    // Without this check an empty list would give the range 0 to -1 and an index into nothing.
    if (names.empty()) return;
    backgroundIndex = velisto::VLSUtils::GetRandomInt(0, static_cast<int>(names.size()) - 1);
    LoadLayout(names[backgroundIndex], 1);
}

velisto::VLSDrawable* LoadingBGView::CreateEntry(const velisto::LayoutEntry& entry) {
    return entry.type == "Animation" ? AddSprite(entry) : nullptr;
}

void LoadingBGView::OnViewLoad() {
    const std::vector<std::string>& names = Names();
    if (names.empty()) return;
    animationSequence = MakeRef<TWAnimationSequenceV2>(this);
    animationSequence->PreLoadAnimations(names[backgroundIndex] + kAnimationSuffix);
    animationSequence->SetAnimationEndCallback({this, &LoadingBGView::AnimComplete});
    animationSequence->PlayAnimationAndInit(kOpening, 0);
}

void LoadingBGView::AnimComplete(velisto::VLSString*) {
    // A file without the loop would call back at once, and again, for ever.
    if (!animationSequence || !animationSequence->HasAnimation(kLoop)) return;
    animationSequence->PlayAnimationWithoutInit(kLoop, 0);
}

// AnimComplete checks for this null, so a late call does nothing.
void LoadingBGView::OnViewUnload() { animationSequence = nullptr; }

velisto::Owned<LoadingBGView> MakeLoadingBGView(std::vector<std::string> layoutNames) {
    return velisto::MakeWidget<LoadingBGView>(std::make_unique<LoadingBGView::Model>(std::move(layoutNames)));
}

} // namespace tarnwick
