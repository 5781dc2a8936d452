/*
 * The delegate builds no widgets here: each id goes unchanged to the shared HUD widget factory.
 */
#include "casino/app/SCCGameDelegate.h"
#include "lobby/hud/HudWidgetFactory.h"
#include "ui/widgets/TWWidgetView.h"

namespace sunnyCove {

velisto::Owned<velisto::TWWidgetView> SCCGameDelegate::CreateWLWidgetView(Text id) {
    return tarnwick::CreateHudWidgetView(id);
}

} // namespace sunnyCove
