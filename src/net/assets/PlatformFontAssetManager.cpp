#include "net/assets/PlatformFontAssetManager.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/text/TextAlignment.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"

namespace velisto {

void PlatformFontAssetManager::LoadFontConfigFile(const std::string& file, const std::string& path) {
    fontConfigFile = file;
    customPath = path;
    if (file.empty()) return;

    PurgeData();
    const std::optional<std::string> text = engine::files::Read(file);
    if (!text) engine::Log("Missing font configuration: %s", file.c_str());
    const Ref<EngineObject> root = VLSJSONParser::ParseData(text.value_or(""));
    fontIdsByLabel = tree::Dictionary(root, "labels");
    if (const EngineArray* fonts = tree::Array(root, "fonts")) {
        fontsById = tarnwick::TWBasicVO::GetVODictionary<CustomFontVO>(fonts, "id");
    }
    if (!ValidateLoadedData()) PurgeData();
}

bool PlatformFontAssetManager::ValidateLoadedData() const {
    if (!fontIdsByLabel) engine::Log("Please check font config file.... Cannot find label definition!");
    if (!fontsById) engine::Log("Please check font config file.... Cannot find fonts array definition!");
    return fontIdsByLabel && fontsById;
}

void PlatformFontAssetManager::PurgeData() {
    fontIdsByLabel = nullptr;
    fontsById = nullptr;
}

CustomFontVO* PlatformFontAssetManager::FindCustomFontVO(const std::string& labelName) const {
    const std::string fontId = tree::Text(fontIdsByLabel, labelName);
    return fontId.empty() ? nullptr : tree::Object<CustomFontVO>(fontsById, fontId);
}

CustomFontVO* PlatformFontAssetManager::GetCustomFontVOFromConfig(const std::string& labelName) const {
    if (!tree::Text(fontIdsByLabel, labelName).empty()) return FindCustomFontVO(labelName);

    const std::string border(59, '*');
    engine::Log("%s", border.c_str());
    engine::Log("* ERROR :  No matching font name found in font config!!!! *");
    engine::Log("%s", border.c_str());
    return nullptr;
}

std::string PlatformFontAssetManager::GetFontNameForLabelName(const std::string& labelName) const {
    const CustomFontVO* font = GetCustomFontVOFromConfig(labelName);
    return font ? FontPathOf(*font) : "";
}

std::string PlatformFontAssetManager::FontPathOf(const CustomFontVO& font) const {
    if (font.isLocal) return font.fontName;
    if (customPath.empty()) {
        engine::Log("Stated as downloaded! Custom path not specified!");
        return font.fontName;
    }
    std::string path = customPath + "/" + font.fontName;
    engine::Log("fontName :  %s", path.c_str());
    return path;
}

int PlatformFontAssetManager::AlignmentOf(const CustomFontVO& font) {
    if (font.fontAlign == 0) return engine::kAlignCenter;
    return font.fontAlign < 0 ? engine::kAlignLeft : engine::kAlignRight;
}

void PlatformFontAssetManager::ApplyStyle(VLSDrawable& label, const CustomFontVO& font) {
    label.SetScaleFromCenter(font.fontSize);
    label.SetRotation(static_cast<float>(font.rotation));
    if (tree::Count(font.fontColor) == 0) return;

    const auto component = [&font](const char* key) { return tree::Float(font.fontColor, key); };
    label.SetColor(component("r"), component("g"), component("b"), component("a"));
    label.SetVisible(component("a") != 0);
}

} // namespace velisto
