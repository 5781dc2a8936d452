/*
 * Switches the HUD's buttons on and off and supplies the default for custom layout objects. The
 * two methods for all buttons go through the interaction handler and then post a notification,
 * while the Except forms switch without posting. Showing or hiding the HUD uses the first pair.
 */
#include "casino/TWCasinoHUD.h"

#include "display/screens/VLSTouchable.h"
#include "display/sprites/VLSBasicObject.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"

namespace tarnwick {

namespace {

velisto::VLSInteractionHandler::Touchables TouchablesOf(const EngineArray* objects) {
    velisto::VLSInteractionHandler::Touchables touchables;
    for (EngineObject* object : tree::Children(objects)) {
        // Objects that are not touchable are left out, so a mixed list may be passed in.
        if (auto* touchable = dynamic_cast<velisto::VLSTouchable*>(object)) touchables.push_back(touchable);
    }
    return touchables;
}

} // namespace

void TWCasinoHUD::DisableAllButtons() {
    DisableAllInteractions();
    velisto::Post(DisabledAllButtons);
}

void TWCasinoHUD::EnableAllButtons() {
    EnableAllInteractions();
    velisto::Post(EnabledAllButtons);
}

void TWCasinoHUD::DisableAllButtonsExcept(EngineArray* buttons) { DisableAllInteractionsExcept(TouchablesOf(buttons)); }

void TWCasinoHUD::EnableAllButtonsExcept(EngineArray* buttons) { EnableAllInteractionsExcept(TouchablesOf(buttons)); }

void TWCasinoHUD::setIsHudVisible(bool visible) {
    isHudVisible = visible;
    // These calls are virtual, so a HUD's own overrides take part, and they run even when the
    // value is unchanged.
    visible ? EnableAllButtons() : DisableAllButtons();
}

velisto::VLSDrawable* TWCasinoHUD::CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                                      bool) {
    return CreateCustomObject(frameName, entry.type, static_cast<int>(entry.x), static_cast<int>(entry.y),
                              static_cast<int>(entry.w), static_cast<int>(entry.h));
}

velisto::VLSBasicObject* TWCasinoHUD::CreateCustomObject(const std::string&, const std::string&, int, int, int, int) {
    // The base builds no object. A HUD with custom layout entries overrides this form, which the
    // layout entry form calls with whole-number positions and sizes.
    return nullptr;
}

} // namespace tarnwick
