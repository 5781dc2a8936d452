/*
 * Hands page events and hash requests on to the screen's message handler.
 */
#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineString.h"
#include "games/web/SpinGameBaseScreen.h"

namespace dorodavir {

void SpinGameBaseScreen::HandleGameEvents(EngineDictionary* object) { m_pageMessages.HandleGameEvents(object); }

// A null text is passed on as empty text.
std::string SpinGameBaseScreen::RecreateNewHash(EngineString* rawText) {
    return m_pageMessages.RecreateNewHash(rawText ? rawText->GetText() : "");
}

} // namespace dorodavir
