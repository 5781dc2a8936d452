#pragma once

#include "display/screens/DisplayContainer.h"

#include <memory>
#include <string>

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

/// What a lobby icon of a lounge machine draws over itself: the lounge's pot, and a note of the level that opens the
/// lounge, which a tap on a locked icon shows for a moment.
class TWGenericIconJackpotOverlay : public velisto::DisplayContainer, public virtual velisto::VLSDrawable {
public:
    void LoadFontConfig(const std::string& file, const std::string& customPath);
    /// The entry's picture; the one named after "Info" is the note.
    void LoadObjects(const velisto::LayoutEntry& entry);
    /// Shown for a lounge machine while the lounge is open.
    void ChangeStatus(const std::string& loungeName);
    bool getIsVisible() const { return isVisible; }
    void IconTouched(const goldparlor::GoldParlorDefaultsVO* defaults);
    /// Shows the lounge's current pot.
    void Update();

    void Draw() override {
        if (isVisible) DisplayContainer::Draw();
    }
    void Destroy() override;
    TWGenericIconJackpotOverlay();
    ~TWGenericIconJackpotOverlay() override;

private:
    void HideInfo();

    std::string fontConfigFile;
    std::string fontConfigPath;
    Weak<velisto::VLSBasicObject> info;
    /// The mega pot, when the font configuration has a font for it.
    Weak<velisto::TWBMFontLabel> potLabel;
    std::unique_ptr<velisto::PlatformFontAssetManager> fonts;
    bool isVisible = false;
};

} // namespace tarnwick
