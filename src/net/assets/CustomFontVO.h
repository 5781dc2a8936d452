#pragma once

#include "data/config/TWBasicVO.h"

namespace velisto {

/// One font of a font configuration. The bitmap labels use the name, size, alignment, rotation and colour; the rest is
/// for labels that the platform draws.
class CustomFontVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    std::string fontName;
    /// Ships with the app, as opposed to lying in the configuration's custom folder.
    bool isLocal = false;
    /// A scale.
    float fontSize = 0;
    /// Below 0 left, above 0 right.
    int fontAlign = 0;
    int rotation = 0;
    bool singleLine = false;
    float shadowRadius = 0;
    float innerShadowRadius = 0;
    float lineHeightMultiplier = 0;
    /// Each has the members "r", "g", "b" and "a", or is empty.
    Ref<EngineDictionary> fontColor;
    Ref<EngineDictionary> fontShadowColor;
    Ref<EngineDictionary> fontInnerShadowColor;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Read("id", id);
        fields.Read("fontName", fontName);
        fields.Read("isLocal", isLocal);
        fields.Read("fontSize", fontSize);
        fields.Read("fontAlign", fontAlign);
        fields.Read("fontColor", fontColor);
        fields.Read("rotation", rotation);
        fields.Read("singleLine", singleLine);
        fields.Read("lineHeightMultiplier", lineHeightMultiplier);
        fields.Read("fontShadowColor", fontShadowColor);
        fields.Read("shadowRadius", shadowRadius);
        fields.Read("fontInnerShadowColor", fontInnerShadowColor);
        fields.Read("innerShadowRadius", innerShadowRadius);
    }
};

} // namespace velisto
