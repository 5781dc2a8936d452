#pragma once

#include "display/sprites/VLSDrawable.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

class EngineDictionary;

namespace velisto {
class TWWidgetModel;
class TWWidgetView;
class VLSGameScreen;
} // namespace velisto

namespace tarnwick {
class TWPopupScreen;
enum class PopupSize;
} // namespace tarnwick

// The casino layer's own screens, popups and widgets by name, which the game delegate builds for the names that the
// app's hooks leave to it. Each gives null for a name that it does not know.
namespace whitelabel {

class WLGameDelegate;

Ref<velisto::VLSGameScreen> MakeCasinoScreen(WLGameDelegate& delegate, const std::string& name);
Ref<tarnwick::TWPopupScreen> MakeCasinoPopup(WLGameDelegate& delegate, const std::string& name,
                                             EngineDictionary* params);
velisto::Owned<velisto::TWWidgetView> MakeCasinoWidgetView(WLGameDelegate& delegate, const std::string& id);
std::unique_ptr<velisto::TWWidgetModel> MakeCasinoWidgetModel(WLGameDelegate& delegate, const std::string& id);

/// A framed popup that hosts the widgets of one layout.
struct HostedPopupRow {
    const char* name;
    tarnwick::PopupSize size;
    const char* layout;
    /// The widget that fills the popup, where the game may be unable to make it: the popup then opens nothing rather
    /// than an empty frame, some of which could not even be closed.
    const char* content = nullptr;
    const char* widgetPrefix = "";
    bool closable = true;
    /// The parameters, when given, wait for the popup's widgets under the popup's name.
    bool keepsParameters = false;
    bool genericFrame = true;
    /// Opens with the growing tween.
    bool grows = true;
};

/// The popup of the row; null when its content cannot be made.
Ref<tarnwick::TWPopupScreen> MakeHostedPopup(WLGameDelegate& delegate, const HostedPopupRow& row,
                                             EngineDictionary* params);

/// How a strip of machine icons in a lobby draws its icons.
struct IconStripLook {
    std::string iconLayout;
    /// Empty: the icons' own.
    std::string vipLayout;
    /// All icons are made with the strip, not as they scroll into view.
    bool loadAtOnce = false;
};

/// A strip of machine icons with its model by id and its controller; null when no model has that id.
velisto::Owned<velisto::TWWidgetView> MakeIconStrip(WLGameDelegate& delegate, const std::string& id,
                                                    const IconStripLook& look);

} // namespace whitelabel
