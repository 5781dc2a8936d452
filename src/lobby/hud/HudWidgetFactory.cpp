/*
 * Turns a widget name into a widget by testing it from top to bottom against full names, parts of
 * names and prefixes. Each view gets a model that carries its layout and font file, and the lazily
 * built ones also a view id. The HUD and the holder go through MakeWidget, the others through
 * Lazy. The order of the tests matters, because some of them match on a part of the name.
 */
#include "lobby/hud/HudWidgetFactory.h"

#include "foundation/VLSString.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/hud/HudWidget.h"
#include "lobby/hud/NativeWidgetHolder.h"
#include "lobby/side_menu/SMButtonWidget.h"
#include "lobby/side_menu/SMMenuWidget.h"

namespace tarnwick {
namespace {

constexpr const char* kHudFonts = "HudWidgetFontConfig.json";
constexpr const char* kSideMenuFonts = "SMMenuWidgetFontConfig.json";
constexpr const char* kButtonPrefix = "SMMenuButton_";
constexpr const char* kFactoryBubblePrefix = "NativeMessageBubbleWidget:";

using velisto::Contains;

template <class Model>
std::unique_ptr<Model> ModelOf(const std::string& layout, const char* fonts) {
    auto model = std::make_unique<Model>();
    model->AddLayout(layout);
    model->fontConfigFile = fonts;
    return model;
}

template <class Model>
std::unique_ptr<Model> ModelOf(const std::string& layout, const char* fonts, const std::string& viewId) {
    auto model = ModelOf<Model>(layout, fonts);
    model->viewId = viewId;
    return model;
}

/// Built over the next updates.
template <class View, class Model, class... Arguments>
velisto::Owned<velisto::TWWidgetView> Lazy(std::unique_ptr<Model> model, Arguments&&... arguments) {
    // Held as the concrete type until it has taken the model; the return converts it to an owner
    // of the base type.
    velisto::Owned<View> view = velisto::MakeOwned<View>(std::forward<Arguments>(arguments)...);
    view->LazyInitWithModel(std::move(model));
    return view;
}

// What follows the prefix must match in full: SMMenuButton_2 leaves 2 and gives the tournament
// button, while SMMenuButton_20 gives null.
velisto::Owned<velisto::TWWidgetView> SideMenuButton(const std::string& name) {
    const std::string type = name.substr(std::char_traits<char>::length(kButtonPrefix));
    if (type == "0")
        return Lazy<SMQuestButtonWidget>(
            ModelOf<SMButtonModel>("SMQuestButtonWidget_layout_widget", kSideMenuFonts, name));
    if (type == "2")
        return Lazy<SMTournamentButtonWidget>(
            ModelOf<SMButtonModel>("SMTournamentButtonWidget_layout_widget", kSideMenuFonts, name));
    return nullptr;
}

} // namespace

velisto::Owned<velisto::TWWidgetView> CreateHudWidgetView(const std::string& name) {
    if (name == "HudWidget" || name == "PortraitHudWidget") {
        const bool portrait = name == "PortraitHudWidget";
        return velisto::MakeWidget<HudWidget>(
            ModelOf<HudWidgetModel>(portrait ? "PortraitHUD" : "HudWidget", kHudFonts), portrait);
    }
    // Must come before the SMMenuWidget test: SMMenuWidgetHolder contains that text and would be
    // built as the menu itself. The name doubles as the layout's name.
    if (name == "SMMenuWidgetHolder" || name == "SMMenuWidgetHolder_portrait") {
        return velisto::MakeWidget<NativeWidgetHolder>(ModelOf<NativeWidgetHolderModel>(name, kSideMenuFonts),
                                                       name != "SMMenuWidgetHolder");
    }
    // A match on a part of the name, so SMMenuWidget_portrait gets the same layout while the full
    // name is kept as its view id.
    if (Contains(name, "SMMenuWidget"))
        return Lazy<SMMenuWidget>(ModelOf<SMMenuModel>("SMMenuWidget_layout_widget", kSideMenuFonts, name));
    if (Contains(name, "SMProgressBarWidget"))
        return Lazy<HudMessageBubbleWidget>(
            ModelOf<HudMessageBubbleWidgetModel>("SMProgressBarWidget_layout_widget", kSideMenuFonts, name));
    if (name.rfind(kButtonPrefix, 0) == 0) return SideMenuButton(name);
    if (name.rfind(kFactoryBubblePrefix, 0) == 0) {
        if (name.substr(std::char_traits<char>::length(kFactoryBubblePrefix)) != "BoxBubbleType1") return nullptr;
        // The view id is fixed here, without the bubble type that the requested name carries after
        // its colon.
        return Lazy<HudMessageBubbleWidget>(ModelOf<HudMessageBubbleWidgetModel>(
            "LargeMessageBubbleWidget_layout_widget", kHudFonts, "NativeMessageBubbleWidget"));
    }
    return nullptr;
}

} // namespace tarnwick
