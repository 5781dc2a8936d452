/*
 * Turns sprite sheet descriptions into animations, one for each folder named in a sheet, and keeps
 * them by folder path. Loading picks the file for the display, parses it and adds its frames one
 * by one. A second map records which animations each sheet file created, which prevents a second
 * load and tells removal what to drop. The two maps have to change together.
 */
#include "display/sprites/VLSSpriteFrameCache.h"

#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "foundation/VLSJson.h"
#include "foundation/VLSString.h"

namespace velisto {
namespace {

bool IsHD(bool noHalfSizeCopy) { return EngineUtils::GetInstance()->UsesHDFiles(noHalfSizeCopy); }

std::string SheetFileName(const std::string& sheetName, bool noHalfSizeCopy) {
    // For "menu" this gives "menu-hd.json" or "menu.json". The result is also the key in sheets,
    // so removal needs the same flag as loading.
    return sheetName + (IsHD(noHalfSizeCopy) ? "-hd.json" : ".json");
}

Ref<VLSSpriteFrame> ReadFrame(const VLSJson::Object& description, float scale) {
    const auto read = [&](const char* group, const char* key) {
        // Dividing by the scale turns file pixels into points: 128 in an HD sheet becomes 64.
        return static_cast<float>(description.getObject(group)->getNumber(key)->getValue()) / scale;
    };
    const EngineRect rect{{read("frame", "x"), read("frame", "y")}, {read("frame", "w"), read("frame", "h")}};
    // The offset below needs this height: an untrimmed height of 100, a trimmed height of 60 and a
    // trim of 10 from the top leave 30 at the bottom.
    const EngineSize untrimmed{read("sourceSize", "w"), read("sourceSize", "h")};
    // The file measures the trim from the top; the frame keeps it from the bottom.
    const EnginePoint offset{read("spriteSourceSize", "x"),
                             untrimmed.height - (rect.size.height + read("spriteSourceSize", "y"))};
    auto frame = MakeRef<VLSSpriteFrame>();
    frame->InitializeSpriteFrameWithRect(rect, untrimmed, offset, description.getBoolean("rotated")->getValue());
    return frame;
}

} // namespace

VLSSpriteFrameCache* VLSSpriteFrameCache::GetInstance() {
    static auto* instance = new VLSSpriteFrameCache;
    return instance;
}

void VLSSpriteFrameCache::LoadSpriteFramesFromFile(const std::string& sheetName, bool noHalfSizeCopy) {
    const std::string fileName = SheetFileName(sheetName, noHalfSizeCopy);
    // A second pass would append the same frames to their animations again.
    if (sheets.contains(fileName)) {
        engine::Log("%s was already loaded", fileName.c_str());
        return;
    }
    const std::string path = engine::files::FullPath(fileName);
    const std::optional<std::string> text = engine::files::Read(path);
    // A missing file is not recorded, so a later call tries again.
    if (!text) {
        engine::Log("Missing sprite sheet: %s", path.c_str());
        return;
    }
    if (std::optional<Names> created = AddFramesFromDict(*text, noHalfSizeCopy)) sheets[fileName] = std::move(*created);
}

std::optional<VLSSpriteFrameCache::Names> VLSSpriteFrameCache::AddFramesFromDict(const std::string& sheetText,
                                                                                 bool noHalfSizeCopy) {
    const float scale = IsHD(noHalfSizeCopy) ? 2 : 1;
    std::optional<Names> created;
    try {
        const VLSJson::Root document(sheetText.c_str());
        const VLSJson::Array& frames = *document.getObject()->getArray("frames");
        const std::string& image = document.getObject()->getObject("meta")->getString("image")->getValueStr();
        // An image "menu-hd.png" gives "menu", so both sizes of a sheet share one texture key.
        const std::string textureName =
            VLSString::replaceString(VLSString::getStringByDeletingPathExtension(image), "-hd", "");
        // An error before this point returns nothing, and the sheet stays unrecorded. An error
        // after it keeps the frames read so far and returns their folders, so removal can still
        // find them.
        created.emplace();
        for (int index = 0; index < frames.childCount(); ++index) {
            AddFrame(*frames.getObject(index), scale, textureName, *created);
        }
    } catch (const VLSJson::JsonError& error) {
        engine::Log("[VLSSpriteFrameCache] : Damaged sheet : %s", error.what());
    }
    return created;
}

void VLSSpriteFrameCache::AddFrame(const VLSJson::Object& description, float scale, const std::string& textureName,
                                   Names& created) {
    // The name "menu/button/up.png" gives the folder "menu/button" and the picture "up".
    const auto [folder, picture] =
        SplitFramePath(VLSString::getStringByDeletingPathExtension(description.getString("filename")->getValueStr()));
    // Read before the map is touched: the lookup below inserts an empty entry for a new folder,
    // and an exception in between would leave a null animation there.
    Ref<VLSSpriteFrame> frame = ReadFrame(description, scale);
    frame->name = picture;

    Ref<VLSSpriteAnimation>& animation = animations[folder];
    // Only the first frame of a new folder gets here; it sets the source size, and the folder is
    // listed once however many frames follow.
    if (!animation) {
        animation = MakeRef<VLSSpriteAnimation>();
        animation->name = folder;
        animation->textureName = textureName;
        animation->setSourceWidth(frame->sourceSize.width);
        animation->setSourceHeight(frame->sourceSize.height);
        created.push_back(folder);
    }
    animation->AddFramesToAnimation(std::move(frame));
}

VLSSpriteAnimation* VLSSpriteFrameCache::SpriteAnimationByName(const std::string& name) const {
    // A find, unlike the index operator, adds no empty entry for an unknown name.
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : found->second.Get();
}

std::pair<std::string, std::string> VLSSpriteFrameCache::SplitFramePath(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) return {kRootFolder, path};
    // A separator at the very start leaves no folder text, so "/up" belongs to the root folder
    // just as "up" does.
    return {separator == 0 ? kRootFolder : path.substr(0, separator), path.substr(separator + 1)};
}

bool VLSSpriteFrameCache::ContainsSpriteFramesWithName(const std::string& path) const {
    // Frames are stored without extension, so the path must come without one too.
    const auto [folder, picture] = SplitFramePath(path);
    const VLSSpriteAnimation* animation = SpriteAnimationByName(folder);
    return animation && animation->FrameIndexWithName(picture) >= 0;
}

void VLSSpriteFrameCache::RemoveSpriteAnimationByName(const std::string& sheetName, bool noHalfSizeCopy) {
    // Taking the record out along with its animations lets the same sheet be loaded again later.
    const auto sheet = sheets.extract(SheetFileName(sheetName, noHalfSizeCopy));
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) animations.erase(name);
}

void VLSSpriteFrameCache::PurgeCachedData() {
    animations.clear();
    // If the records stayed, the next load would stop at "already loaded" and the animations would
    // not come back.
    sheets.clear();
}

} // namespace velisto
