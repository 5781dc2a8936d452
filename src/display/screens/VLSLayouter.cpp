/*
 * Turns a layout file into display objects. A load picks the file variant that suits the device,
 * loads the sprite sheets, then takes the entries in file order: each complete one is shifted,
 * recorded, matched to a picture in the sheets and made into an object, here or by the subclass
 * hook. Sheets have to be loaded before the first entry, because the picture search only looks in
 * the frame cache. Objects are held weakly while records are copies, so a record can outlast its
 * object.
 */
#include "display/screens/VLSLayouter.h"

#include "display/EngineUtils.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace velisto {
namespace {

constexpr const char* kWidgetMark = "_layout_widget";
/// The screen, in points, that the "iPhone5" layouts are made for.
constexpr int kWidePhoneWidth = 568;
constexpr int kWidePhoneHeight = 320;
/// Layouts may be downloaded; nothing sound lies this far out, and users of an entry turn its numbers into ints.
constexpr float kMaxCoordinate = 1e7f;

struct LayoutFile {
    std::string name;
    float xShift = 0;
    /// How far entries that keep their distance from the top ("vAlign" 1) move up on a taller screen.
    float topLift = 0;
};

std::string WithoutAll(const std::string& text, const std::string& part) {
    return VLSString::replaceString(text, part, "");
}

// The widget mark is tested first and so wins on every device: "Sale/Shop_layout_widget" becomes
// "Sale/Shop" and then "Sale/Shop_layout_widget.json". The device flags narrow step by step, the
// iPhoneX one being asked only once the iPhone5 one holds.
LayoutFile ChooseFile(const std::string& layoutName) {
    const auto variant = [name = WithoutAll(layoutName, kWidgetMark)](const char* device) {
        return engine::Format("%s_layout_%s.json", name.c_str(), device);
    };
    const EngineUtils& settings = *EngineUtils::GetInstance();
    if (VLSString::containsString(layoutName, kWidgetMark)) return {variant("widget")};
    if (settings.getIsIPad()) return {variant("iPad")};
    if (!settings.getIsIPhone5()) return {variant("iPhone4")};
    if (!settings.getIsIPhoneX()) return {variant("iPhone5")};
    if (VLSFileSaverAdapter::FileExistAtPath(variant("iPhoneX"))) return {variant("iPhoneX")};
    // Only this fallback moves entries. On a screen of 692 by 340 points the iPhone5 layout goes
    // right by (692 - 568) / 2 = 62, and its top-aligned entries go up by 340 - 320 = 20. A screen
    // lower than 320 gives no lift.
    return {variant("iPhone5"), static_cast<float>(WidePhoneCentringShift()),
            static_cast<float>(std::max(settings.screenHeight - kWidePhoneHeight, 0))};
}

// Every occurrence of the last component goes, not just the last: "Assets/Sale/Sale" gives "Assets//".
std::string FolderOf(const std::string& layoutName) {
    std::string folder = WithoutAll(layoutName, VLSString::getLastPathComponent(layoutName));
    // `LoadSheets` joins folder and sheet name directly, so the slash must be there. An empty
    // folder stays empty, which `LoadSheets` reads as "no folder to try".
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

bool IsComplete(const EngineDictionary* entry) {
    const auto isScalar = [entry](const char* key) { return tree::Object<EngineString>(entry, key) != nullptr; };
    const auto isCoordinate = [&](const char* key) {
        // A NaN fails this comparison too, so it is refused along with numbers that are too large.
        return isScalar(key) && std::abs(tree::Real(entry, key)) < kMaxCoordinate;
    };
    return isScalar("name") && isScalar("type") && isCoordinate("x") && isCoordinate("y") && isCoordinate("w") &&
           isCoordinate("h");
}

// Replaces x outright, so an entry stuck to an edge loses both its own x and the centring shift.
// With w 80, a band of 10 and a screen 480 wide, -1 gives 20 - 10 = 10 and 1 gives 480 + 10 - 20 =
// 470. Other values leave x alone.
void StickToEdge(layoutData& record, int edge) {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    const float band = LetterboxBand();
    if (edge == -1) record.x = record.w / 4 - band;
    if (edge == 1) record.x = settings.screenWidth + band - record.w / 4;
}

struct Picture {
    std::string frameName;
    bool isAnimation = false;
    bool found = false;
};

// The lowest sheet holding the name wins, and within one sheet a still frame goes before an
// animation. Frame names look like "Shop_00/button", without the folder that the sheet may have
// come from.
Picture FindPicture(const std::string& screenName, const std::string& name, int sheetCount) {
    const VLSSpriteFrameCache& cache = *VLSSpriteFrameCache::GetInstance();
    const auto inSheet = [&](int index) {
        return engine::Format("%s_%02d/%s", screenName.c_str(), index, name.c_str());
    };
    // A layout without sheets of its own relies on one that is loaded already.
    if (sheetCount <= 0) return {inSheet(0), cache.SpriteAnimationByName(inSheet(0)) != nullptr, true};

    for (int index = 0; index < sheetCount; ++index) {
        const std::string frameName = inSheet(index);
        if (cache.ContainsSpriteFramesWithName(frameName)) return {frameName, false, true};
        if (cache.SpriteAnimationByName(frameName)) return {frameName, true, true};
    }
    // The name in the last sheet still serves the log line and the custom hook.
    return {inSheet(sheetCount - 1), false, false};
}

} // namespace

int WidePhoneCentringShift() {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    if (settings.getIsIPad() || !settings.getIsIPhone5() || !settings.getIsIPhoneX()) return 0;
    // Integer division drops the odd half: 693 gives 125 / 2 = 62.
    return (settings.screenWidth - kWidePhoneWidth) / 2;
}

float LetterboxBand() {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    return settings.getscreenWidthOffset() / (settings.getResolutionHandler() * settings.GetDisplayFactor());
}

VLSLayouter::~VLSLayouter() {
    // The list has one name for each load, repeats included, so every `LoadTexture` call made here
    // is matched by one unload.
    for (const std::string& sheetName : sheetNames) {
        engine::Log("[VLSLayouter] : Texture removed : %s", sheetName.c_str());
        VLSTextureCache::UnloadTexture(sheetName);
    }
    VLSTextureCache::CleanUpTextures();
}

void VLSLayouter::LoadLayout(const std::string& layoutName, int sheetCount) {
    const LayoutFile file = ChooseFile(layoutName);
    const std::optional<std::string> text = engine::files::Read(file.name);
    // Both early returns come before any sheet or entry is touched, so a layout that cannot be
    // read leaves the lists as they were.
    if (!text) {
        engine::Log("Missing layout: %s", file.name.c_str());
        ReportErrorFromMainThread("File Unavailable", engine::Format("File %s unavailable", file.name.c_str()));
        return;
    }
    // This reference has to last until the loop ends, since `entries` and each `entry` are plain
    // pointers into the parsed tree.
    const Ref<EngineObject> layout = VLSJSONParser::ParseDataWithoutAutorelease(*text);
    const EngineArray* entries = tree::Array(layout, "objects");
    if (!entries) {
        engine::Log("[VLSLayouter] : %s is not a layout", file.name.c_str());
        return;
    }

    const std::string screenName = tree::Text(layout, "screenName");
    LoadSheets(FolderOf(WithoutAll(layoutName, kWidgetMark)), screenName, sheetCount);
    for (const EngineDictionary* entry : tree::Each<EngineDictionary>(entries)) {
        layoutData record;
        const float yShift = tree::Int(entry, "vAlign") == 1 ? file.topLift : 0;
        AddLayoutObject(CreateObject(entry, screenName, sheetCount, record, file.xShift, yShift));
    }
}

void VLSLayouter::LoadSheets(const std::string& folder, const std::string& screenName, int sheetCount) {
    for (int index = 0; index < sheetCount; ++index) {
        std::string sheetName = engine::Format("%s_%02d", screenName.c_str(), index);
        // The "-hd.json" file stands for the whole sheet: if the layout's folder has it, the sheet
        // is taken from there, otherwise by its bare name. The name is stored with the folder, so
        // that the destructor unloads exactly what was loaded.
        if (!folder.empty() && VLSFileSaverAdapter::FileExistAtPath(folder + sheetName + "-hd.json")) {
            sheetName.insert(0, folder);
        }
        sheetNames.push_back(sheetName);
        VLSTextureCache::LoadTexture(sheetName);
        VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(sheetName);
    }
}

VLSDrawable* VLSLayouter::CreateObject(const EngineDictionary* entry, const std::string& screenName, int sheetCount,
                                       layoutData& record, float xShift, float yShift) {
    // An incomplete entry leaves no record, so `FindLayoutEntry` does not know it either.
    if (!IsComplete(entry)) return nullptr;
    record = {tree::Text(entry, "type"),        tree::Text(entry, "name"), tree::Float(entry, "x") + xShift,
              tree::Float(entry, "y") + yShift, tree::Float(entry, "w"),   tree::Float(entry, "h")};
    StickToEdge(record, tree::Int(entry, "hAlign"));
    // Stored after the shifts and the edge rule, so lookups see final positions. The calls below
    // get the caller's `record` and not the stored copy, which would move if a hook loaded another
    // layout and the vector grew.
    layoutEntries.push_back(record);

    const Picture picture = FindPicture(screenName, record.name, sheetCount);
    // A plain picture that is missing is logged but not dropped: it goes on to the hook below,
    // like every entry of another type.
    if (!picture.found && record.type == "bo") engine::Log("Missing picture: %s", picture.frameName.c_str());
    if (picture.found && record.type == "bo") {
        return AddObjectFromLayout<VLSBasicObject>(picture.frameName, record, picture.isAnimation);
    }
    return CreateCustomObject(picture.frameName, record, picture.isAnimation);
}

// Pure virtual in the class yet defined, so an override can call it by its qualified name for
// types it does not handle and get null.
VLSDrawable* VLSLayouter::CreateCustomObject(const std::string&, const layoutData&, bool) { return nullptr; }

VLSDrawable* VLSLayouter::FindLayoutObject(const std::string& name) const {
    // Insertion order decides between equal names. An entry whose object has died reads as null
    // and is passed over.
    for (VLSDrawable* object : layoutObjects) {
        if (object && object->HasName(name)) return object;
    }
    return nullptr;
}

VLSBasicObject* VLSLayouter::GetLayoutObjectByName(const std::string& name) const {
    // The explicit template argument picks the template overload; without it this function would
    // call itself.
    return GetLayoutObjectByName<VLSBasicObject>(name);
}

// The pointer goes into the vector, so a later load or `RemoveAllLayoutObjects` can leave it
// dangling. Copy the record to keep it.
const layoutData* VLSLayouter::FindLayoutEntry(const std::string& name) const {
    const auto found = std::find_if(layoutEntries.begin(), layoutEntries.end(),
                                    [&](const layoutData& entry) { return entry.name == name; });
    return found == layoutEntries.end() ? nullptr : &*found;
}

void VLSLayouter::AddLayoutObject(VLSDrawable* object) {
    // Null is what `CreateObject` returns for an entry without an object, so `LoadLayout` can pass
    // its result on unchecked.
    if (object) layoutObjects.emplace_back(object);
}

void VLSLayouter::RemoveLayoutObject(const VLSDrawable* object) {
    // Sweeps out dead entries along the way.
    std::erase_if(layoutObjects, [object](const VLSDrawable* listed) { return !listed || listed == object; });
}

// Forgets objects and records but destroys no object, and the sheets stay loaded until the
// destructor.
void VLSLayouter::RemoveAllLayoutObjects() {
    layoutObjects.clear();
    layoutEntries.clear();
}

// A snapshot, so the caller may add or remove layout objects while walking it.
std::vector<VLSDrawable*> VLSLayouter::GetLayoutObjects() const {
    std::vector<VLSDrawable*> living(layoutObjects.begin(), layoutObjects.end());
    std::erase(living, nullptr);
    return living;
}

int VLSLayouter::GetLayoutObjectCount() const { return static_cast<int>(GetLayoutObjects().size()); }

void VLSLayouter::LogLayoutObjects() const {
    std::cout << "\n[VLSLayouter] : ====== LayOut Objects =======";
    for (const VLSDrawable* object : GetLayoutObjects()) std::cout << "\n[DisplayContainer] : " << object->getName();
    std::cout << "\n[VLSLayouter] : Layout object count : " << GetLayoutObjectCount();
}

} // namespace velisto
