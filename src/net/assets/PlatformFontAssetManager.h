#pragma once

#include "display/screens/VLSLayouter.h"
#include "net/assets/CustomFontVO.h"

#include <string>

namespace velisto {

/// One font configuration file: which font each label name of a layout has. Every owner loads its own.
class PlatformFontAssetManager : public virtual CallbackTarget {
public:
    /// `path` is the folder of downloaded fonts. An empty file name keeps the fonts that are loaded; a missing or
    /// malformed file leaves none.
    void LoadFontConfigFile(const std::string& file, const std::string& path = {});
    bool ValidateLoadedData() const;
    void PurgeData();

    /// Null when the label name has no font, which is reported.
    CustomFontVO* GetCustomFontVOFromConfig(const std::string& labelName) const;
    /// The same for a font that the configuration may leave out, which is not reported.
    CustomFontVO* FindCustomFontVO(const std::string& labelName) const;
    /// Empty when the label name has no font.
    std::string GetFontNameForLabelName(const std::string& labelName) const;

    /// A bitmap-font label for an entry, in no list yet; null when the entry's name has no font.
    template <class T>
    Owned<T> CreateCustomLabel(const std::string& text, const std::string& frameName, const layoutData& entry) const {
        if (!GetCustomFontVOFromConfig(entry.name)) return nullptr;
        Owned<T> label = CreateObjectFromLayout<T>(frameName, entry, false);
        ConfigureLabelWithCustomization(label.get(), text, entry.name);
        return label;
    }

    template <class T>
    void ConfigureLabelWithCustomization(T* label, const std::string& text, const std::string& labelName) const {
        const CustomFontVO* font = label ? GetCustomFontVOFromConfig(labelName) : nullptr;
        if (!font) return;
        label->InitWithString(text, FontPathOf(*font), AlignmentOf(*font));
        ApplyStyle(*label, *font);
    }

    const std::string& getCustomPath() const { return customPath; }
    void setCustomPath(const std::string& path) { customPath = path; }
    const std::string& getFontConfigFile() const { return fontConfigFile; }
    void setFontConfigFile(const std::string& file) { fontConfigFile = file; }

private:
    std::string FontPathOf(const CustomFontVO& font) const;
    static int AlignmentOf(const CustomFontVO& font);
    static void ApplyStyle(VLSDrawable& label, const CustomFontVO& font);

    Ref<EngineDictionary> fontIdsByLabel;
    Ref<EngineDictionary> fontsById;
    std::string customPath;
    std::string fontConfigFile;
};

} // namespace velisto
