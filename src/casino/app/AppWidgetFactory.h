#pragma once

#include "display/sprites/VLSDrawable.h"

#include <memory>
#include <string>

namespace velisto {
class TWWidgetModel;
class TWWidgetView;
} // namespace velisto

// This app's own widgets and widget models by id, which its hooks give before the HUD's, the lobbies' and the
// casino's. Each gives null for an id that it does not know.
namespace sunnyCove {

class SCCGameDelegate;

velisto::Owned<velisto::TWWidgetView> CreateAppWidgetView(SCCGameDelegate& delegate, const std::string& id);
std::unique_ptr<velisto::TWWidgetModel> CreateAppWidgetModel(const std::string& id);

} // namespace sunnyCove
