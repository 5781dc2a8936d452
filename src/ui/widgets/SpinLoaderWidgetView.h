#pragma once

#include "display/screens/VLSUpdatable.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

class SpinLoaderWidgetModel : public velisto::TWWidgetModel {
public:
    /// Whether a dark veil is drawn behind the spinner.
    bool getFadeBg() const { return fadeBackground; }
    void setFadeBg(bool fade) { fadeBackground = fade; }

private:
    bool fadeBackground = true;
};

/// The wait indicator: the "Animation" entries of its layout over a veil. It can stand on the overlay.
class SpinLoaderWidgetView : public velisto::TWWidgetView, public velisto::VLSUpdatable {
public:
    using TWWidgetView::TWWidgetView;

    void OnInitcompleted() override;
    void Draw() override;
    void Load() override {}
    void Update() override {}
    void UnLoad() override {}

    /// The first of the layout's animations; null before the view is loaded or when it has none.
    velisto::VLSDrawable* GetSpinner() const { return spinner; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    bool fadeBackground = true;
    velisto::VLSDrawable* spinner = nullptr;
};

} // namespace tarnwick
