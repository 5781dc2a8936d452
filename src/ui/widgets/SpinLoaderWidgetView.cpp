/*
 * Builds the layout's animations, keeps the first as the spinner and draws a veil beneath them if
 * the model asks for it.
 */
#include "ui/widgets/SpinLoaderWidgetView.h"

#include "ui/widgets/ScreenArea.h"

namespace tarnwick {

namespace {

constexpr float kVeilAlpha = 0.8f;

} // namespace

velisto::VLSDrawable* SpinLoaderWidgetView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type != "Animation") return nullptr;
    velisto::VLSDrawable* animation = AddObjectFromLayout<velisto::VLSBasicObject>(entry.frameName, entry, true);
    if (!spinner) spinner = animation;
    return animation;
}

void SpinLoaderWidgetView::OnInitcompleted() {
    // Without a model of this type the default stays, and the veil is drawn.
    if (const auto* spinnerModel = GetModel<SpinLoaderWidgetModel>()) fadeBackground = spinnerModel->getFadeBg();
}

void SpinLoaderWidgetView::Draw() {
    // Drawn first, or it would darken the spinner too.
    if (fadeBackground) velisto::Darken(velisto::DesignArea(), kVeilAlpha);
    TWWidgetView::Draw();
}

} // namespace tarnwick
