/*
 * Turns layout entries into display objects and serves the fonts and tap areas they need. A view
 * lists rows of patterns with makers, and `Build` runs the first that fits an entry. Labels take
 * their style from a font configuration that is either loaded and owned here or borrowed from
 * elsewhere; `fontAssetManager` points to the one in use.
 */
#include "ui/widgets/LayoutBuilder.h"

#include "display/text/VLSBMFontLabel.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "ui/widgets/TWInteractiveRectangle.h"

namespace velisto {

namespace {

// A lone star fits everything, and stars at both ends look for the text between them, so
// "*Button*" fits "ShareButton". Any other pattern must be equal, which makes the star in "Share*"
// an ordinary character.
bool MatchesPattern(std::string_view text, std::string_view pattern) {
    if (pattern == "*") return true;
    if (!pattern.starts_with('*') || !pattern.ends_with('*')) return text == pattern;
    return text.find(pattern.substr(1, pattern.size() - 2)) != std::string_view::npos;
}

} // namespace

bool EntryRow::Matches(const layoutData& entry) const {
    return MatchesPattern(entry.type, type) && MatchesPattern(entry.name, name);
}

LayoutBuilder::LayoutBuilder() = default;
LayoutBuilder::~LayoutBuilder() = default;

// Order matters: a specific row has to stand before a wider one that also fits. A matching row
// without a maker ends the search with null, which lets a view skip an entry.
VLSDrawable* LayoutBuilder::Build(const LayoutEntry& entry, std::initializer_list<EntryRow> rows) {
    for (const EntryRow& row : rows) {
        if (row.Matches(entry)) return row.make ? row.make(entry) : nullptr;
    }
    return nullptr;
}

void LayoutBuilder::LoadFontConfig(const std::string& file, const std::string& customPath) {
    auto manager = std::make_unique<PlatformFontAssetManager>();
    manager->LoadFontConfigFile(file, customPath);
    ownFontAssetManager = std::move(manager);
    fontAssetManager = ownFontAssetManager.get();
}

void LayoutBuilder::SetPlatformFontAssetManager(PlatformFontAssetManager* manager) {
    // Handing back the builder's own manager must not destroy it. Any other, null included,
    // releases the owned one, and after null the font lookups return null.
    if (manager != ownFontAssetManager.get()) ownFontAssetManager = nullptr;
    fontAssetManager = manager;
}

std::string LayoutBuilder::GetFontConfigFileName() const {
    return fontAssetManager ? fontAssetManager->getFontConfigFile() : "";
}

std::string LayoutBuilder::GetFontConfigFileCustomPath() const {
    return fontAssetManager ? fontAssetManager->getCustomPath() : "";
}

CustomFontVO* LayoutBuilder::GetCustomFontVOFromConfig(const std::string& labelName) const {
    return fontAssetManager && !labelName.empty() ? fontAssetManager->GetCustomFontVOFromConfig(labelName) : nullptr;
}

CustomFontVO* LayoutBuilder::FindCustomFontVO(const std::string& labelName) const {
    return fontAssetManager && !labelName.empty() ? fontAssetManager->FindCustomFontVO(labelName) : nullptr;
}

// Needs a font configuration. `LoadLabelFromConfig` ensures this by finding the label's font
// first.
void LayoutBuilder::StyleLabel(TWBMFontLabel* label, const std::string& text, const std::string& labelName) const {
    fontAssetManager->ConfigureLabelWithCustomization(label, text, labelName);
}

void LayoutBuilder::StyleLabel(VLSBMFontLabel* label, const std::string& text, const std::string& labelName) const {
    fontAssetManager->ConfigureLabelWithCustomization(label, text, labelName);
}

TWInteractiveRectangle* LayoutBuilder::AddTapArea(const EngineRect& area, Callback onTap, bool onTouchUpOnly) {
    TWInteractiveRectangle* rectangle =
        tapAreas.emplace_back(MakeRef<TWInteractiveRectangle>(std::move(onTap), onTouchUpOnly));
    rectangle->SetBounds(area);
    AddToInteractiveList(rectangle);
    return rectangle;
}

EntryMaker<VLSDrawable> LayoutBuilder::AsTapArea(Callback onTap) {
    // The callback is copied for each entry, so one row can serve several areas. The maker returns
    // null because an area has nothing to draw.
    return EntryMaker<VLSDrawable>([this, onTap = std::move(onTap)](const LayoutEntry& entry) {
        AddTapArea(entry.Box(), onTap);
        return nullptr;
    });
}

void LayoutBuilder::RemoveAllTapAreas() { tapAreas.clear(); }

// The two label classes are looked up separately, so callers need not know which one the layout
// made.
void LayoutBuilder::SetLabelText(const std::string& name, const std::string& text) {
    if (auto* label = GetLayoutObjectByName<TWBMFontLabel>(name)) label->SetText(text);
    if (auto* label = GetLayoutObjectByName<VLSBMFontLabel>(name)) label->SetText(text);
}

void LayoutBuilder::SetObjectVisible(const std::string& name, bool visible) {
    if (auto* object = GetLayoutObjectByName<VLSDrawable>(name)) object->SetVisible(visible);
}

void LayoutBuilder::SetButtonEnabled(const std::string& name, bool enabled) {
    if (auto* button = GetLayoutObjectByName<tarnwick::TWButton>(name)) {
        enabled ? button->EnableButton() : button->DisableButton();
    }
}

} // namespace velisto
