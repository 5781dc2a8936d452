#pragma once

#include "display/screens/DisplayContainer.h"
#include "display/screens/LayoutData.h"

class EngineDictionary;

namespace velisto {

class VLSBasicObject;

/// How far the layouts drawn for the design screen move right to stand centred on a wider phone's screen, in whole
/// points; 0 on the screens that they are drawn for.
int WidePhoneCentringShift();
/// How wide the letterbox band is beside the screen, in points, on a frame whose shape the screen does not fill.
float LetterboxBand();

/// A new `T` set up from a layout entry: `return addDisplayChild(CreateObjectFromLayout<T>(frame, entry, animated));`
template <class T>
Owned<T> CreateObjectFromLayout(const std::string& frameName, const layoutData& entry, bool isAnimation) {
    Owned<T> object = MakeOwned<T>();
    object->InitFromLayout(frameName, entry, isAnimation);
    return object;
}

/// A draw list that fills itself from layout files, and holds their sheet textures for as long as it lives.
/// Derive from it *virtually*.
class VLSLayouter : public DisplayContainer {
public:
    ~VLSLayouter() override;

    /// Reads this device's variant of the layout and `sheetCount` sprite sheets. Repeated calls accumulate.
    void LoadLayout(const std::string& layoutName, int sheetCount);
    /// Fills `record` from one entry of a layout file and makes its object, if it has one.
    VLSDrawable* CreateObject(const EngineDictionary* entry, const std::string& screenName, int sheetCount,
                              layoutData& record, float xShift, float yShift);

    /// Called for each entry that is not a plain picture ("bo"), or whose picture is in no sheet. The hook gives what
    /// it makes an owner, usually this list, and returns it to be found by name later; null means no object.
    virtual VLSDrawable* CreateCustomObject(const std::string& frameName, const layoutData& entry,
                                            bool isAnimation) = 0;

    /// `CreateObjectFromLayout`, then `addDisplayChild`.
    template <class T>
    T* AddObjectFromLayout(const std::string& frameName, const layoutData& entry, bool isAnimation) {
        return addDisplayChild(CreateObjectFromLayout<T>(frameName, entry, isAnimation));
    }

    /// The first layout object of that name; null when there is none or when that one is not a `T`.
    template <class T>
    T* GetLayoutObjectByName(const std::string& name) const {
        return dynamic_cast<T*>(FindLayoutObject(name));
    }
    VLSBasicObject* GetLayoutObjectByName(const std::string& name) const;

    /// The list of layout objects owns nothing, and an object that dies leaves it by itself.
    void AddLayoutObject(VLSDrawable* object);
    void RemoveLayoutObject(const VLSDrawable* object);
    void RemoveAllLayoutObjects();
    std::vector<VLSDrawable*> GetLayoutObjects() const;
    int GetLayoutObjectCount() const;
    void LogLayoutObjects() const;

    /// The first loaded entry of that name, whether or not it became an object; null when there is none.
    const layoutData* FindLayoutEntry(const std::string& name) const;
    const std::vector<layoutData>& GetLayoutEntries() const { return layoutEntries; }
    const std::vector<std::string>& GetSheetNames() const { return sheetNames; }

private:
    VLSDrawable* FindLayoutObject(const std::string& name) const;
    void LoadSheets(const std::string& folder, const std::string& screenName, int sheetCount);

    std::vector<std::string> sheetNames;
    std::vector<Weak<VLSDrawable>> layoutObjects;
    std::vector<layoutData> layoutEntries;
};

} // namespace velisto
