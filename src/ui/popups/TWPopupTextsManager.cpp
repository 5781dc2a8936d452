/*
 * Looks up popup texts by key in a map that is filled on demand from the game data, with free
 * functions for callers that may run before the game has a manager.
 */
#include "ui/popups/TWPopupTextsManager.h"

#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "engine/base/Log.h"
#include "foundation/VLSString.h"
#include "ui/popups/TWPopupTextVO.h"

namespace tarnwick {

std::string TWPopupTextsManager::GetPopupText(const std::string& key) {
    const TWGameDataManager* gameData = TWGame::GetGameDataManager();
    // An empty map is asked for again at the next call, so calls made before the game data exists
    // do no lasting harm.
    if (texts.empty() && gameData) texts = gameData->GetVOMap<TWPopupTextVO>("popupTexts", "textKey");

    const auto found = texts.find(key);
    if (found != texts.end()) return velisto::VLSString::replaceString(found->second->textValue, "\\n", "\n");
    engine::Log("TWPopupTextsManager: No text found for key - %s", key.c_str());
    return {};
}

std::string PopupText(const std::string& key) {
    TWPopupTextsManager* manager = TWGame::GetPopupTextsManager();
    return manager ? manager->GetPopupText(key) : "";
}

std::string PopupTextOr(const std::string& key, const std::string& fallback) {
    std::string text = PopupText(key);
    // A known key with an empty text also gets the fallback.
    return text.empty() ? fallback : text;
}

} // namespace tarnwick
