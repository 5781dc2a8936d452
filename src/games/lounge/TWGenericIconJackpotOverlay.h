#pragma once

#include "display/screens/DisplayContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace velisto {
struct LayoutEntry;
class PlatformFontAssetManager;
class TWBMFontLabel;
class VLSBasicObject;
} // namespace velisto

namespace goldparlor {
class GoldParlorDefaultsVO;
}

namespace tarnwick {

/// What a lobby icon of a lounge machine draws over itself: a base plate with the lounge's mega pot, animations around
/// it, and a note of the level that opens the lounge, which a tap on a locked icon shows for a moment.
class TWGenericIconJackpotOverlay : public velisto::DisplayContainer, public virtual velisto::VLSDrawable {
public:
    void LoadFontConfig(const std::string& file, const std::string& customPath);
    /// Makes the object of a "JackpotBase", "JackpotValue", "JackpotInfo" or "JackpotAnimation" entry; any other
    /// entry makes nothing.
    void LoadObjects(const velisto::LayoutEntry& entry);
    /// Shown for a lounge machine while the lounge is open; the note keeps its own state.
    void ChangeStatus(const std::string& loungeName);
    bool getIsVisible() const { return isVisible; }
    void IconTouched(const goldparlor::GoldParlorDefaultsVO* defaults);
    /// Shows the lounge's current pot.
    void Update();

    void Draw() override { DisplayContainer::Draw(); }
    void Destroy() override;
    TWGenericIconJackpotOverlay();
    ~TWGenericIconJackpotOverlay() override;

private:
    void HideInfo();
    velisto::Owned<velisto::VLSBasicObject> SpriteAt(const velisto::LayoutEntry& entry, bool animated) const;
    template <class T>
    T* AddObject(velisto::Owned<T> object);

    std::string fontConfigFile;
    std::string fontConfigPath;
    Weak<velisto::VLSBasicObject> base;
    Weak<velisto::VLSBasicObject> info;
    std::vector<Weak<velisto::VLSBasicObject>> animations;
    /// The mega pot, when the font configuration has a font for it.
    Weak<velisto::TWBMFontLabel> potLabel;
    std::unique_ptr<velisto::PlatformFontAssetManager> fonts;
    bool isVisible = false;
};

} // namespace tarnwick
