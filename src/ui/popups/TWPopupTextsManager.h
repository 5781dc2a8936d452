#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace tarnwick {

class TWPopupTextVO;

/// The texts of popups and widgets, by key, from the sheet "popupTexts".
class TWPopupTextsManager : public EngineObject {
public:
    /// Empty for an unknown key. The sheet is read at the first call that finds it.
    std::string GetPopupText(const std::string& key);

private:
    std::map<std::string, Ref<TWPopupTextVO>> texts;
};

/// `GetPopupText` of the game's manager; empty while the game has none.
std::string PopupText(const std::string& key);
/// The same, or `fallback` where that is empty.
std::string PopupTextOr(const std::string& key, const std::string& fallback);

} // namespace tarnwick
