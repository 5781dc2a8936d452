#pragma once

#include "engine/base/Ref.h"
#include "ui/widgets/TWGenericWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {
class VLSString;
}

namespace tarnwick {

class TWAnimationSequenceV2;

/// The loading screen's moving background: one layout picked at random from its model's names, whose animation file
/// (the name followed by "AnimConfig.json") plays "S1" once and then "S2" for as long as the view lives.
class LoadingBGView : public velisto::TWWidgetView {
public:
    static constexpr const char* kWidgetId = "LoadingBG";
    /// The candidate layouts.
    using Model = velisto::TWGenericWidgetModel<std::vector<std::string>>;

    LoadingBGView();
    ~LoadingBGView() override;

    void OnInitcompleted() override;
    void OnViewLoad() override;
    void OnViewUnload() override;
    void AnimComplete(velisto::VLSString* name);

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    const std::vector<std::string>& Names() const;

    Ref<TWAnimationSequenceV2> animationSequence;
    int backgroundIndex = 0;
};

/// The view for these layouts, loaded.
velisto::Owned<LoadingBGView> MakeLoadingBGView(std::vector<std::string> layoutNames);

} // namespace tarnwick
