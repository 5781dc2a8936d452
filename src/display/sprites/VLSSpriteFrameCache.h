#pragma once

#include "display/sprites/VLSSpriteAnimation.h"

#include <optional>
#include <unordered_map>

namespace VLSJson {
class Object;
}

namespace velisto {

/// The frames of every loaded sprite sheet, grouped by folder into animations. The sheet's texture is loaded apart,
/// through `VLSTextureCache`.
class VLSSpriteFrameCache : public EngineObject {
public:
    using Names = std::vector<std::string>;

    /// The animation that holds the pictures that are in no folder.
    static constexpr const char* kRootFolder = "VLSDefaultRootFolder";

    static VLSSpriteFrameCache* GetInstance();

    /// The name has no "-hd" and no extension. A sheet is read once.
    void LoadSpriteFramesFromFile(const std::string& sheetName, bool noHalfSizeCopy = false);
    /// The animations that the sheet text created before its first error; nothing when it has no frame list.
    std::optional<Names> AddFramesFromDict(const std::string& sheetText, bool noHalfSizeCopy);

    /// Null when there is none.
    VLSSpriteAnimation* SpriteAnimationByName(const std::string& name) const;
    /// The animation and the frame that "folder/picture" names.
    static std::pair<std::string, std::string> SplitFramePath(const std::string& path);
    /// Whether "folder/picture" names a single frame.
    bool ContainsSpriteFramesWithName(const std::string& path) const;

    /// Takes the name of a *sheet*, and forgets it with the animations that it created.
    void RemoveSpriteAnimationByName(const std::string& sheetName, bool noHalfSizeCopy = false);
    void PurgeCachedData();
    void Dealloc() { animations.clear(); }

private:
    void AddFrame(const VLSJson::Object& description, float scale, const std::string& textureName, Names& created);

    std::unordered_map<std::string, Ref<VLSSpriteAnimation>> animations;
    std::unordered_map<std::string, Names> sheets;
};

} // namespace velisto
