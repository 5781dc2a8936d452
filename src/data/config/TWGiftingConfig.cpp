/*
 * Reads the rules of one gift type from its row and builds the texts shown for it. The base class
 * reads the fields through MapFields first, and SetVOVariables then derives what depends on them:
 * the claim text and the default gift type. GetMessage picks a text by kind and passes it to
 * Replacing.
 */
#include "data/config/TWGiftingConfig.h"

#include "core/TWGame.h"
#include "features/gifting/TWGiftingSystem.h"
#include "foundation/VLSString.h"

namespace tarnwick {

using velisto::VLSString;

void TWGiftingConfig::MapFields(VOFields& fields) {
    // Keys that a row may leave out keep their defaults.
    constexpr bool keep = true;
    fields.Read("type", type);
    fields.Read("name", name, keep);
    fields.Read("rTitle", rTitle);
    fields.Read("rMessage", rMessage);
    fields.Read("sTitle", sTitle);
    fields.Read("sMessage", sMessage);
    fields.Read("rLimit", rLimit);
    fields.Read("sLimit", sLimit);
    fields.Read("cLimit", cLimit);
    fields.Read("isDefault", isDefault);
    fields.Read("value", value);
    fields.Read("collectAction", collectAction);
    // A row without this key keeps one day, 86400 seconds, as do the three times below.
    fields.Read("sCoolDownTime", sCoolDownTime, keep);
    fields.Read("cCoolDownTime", cCoolDownTime, keep);
    fields.Read("rCoolDownTime", rCoolDownTime, keep);
    fields.Read("cExpiryTime", cExpiryTime, keep);
    fields.Read("iconAsset", iconAsset);
    fields.Read("cMessage", cMessage, keep);
}

void TWGiftingConfig::SetVOVariables() {
    TWReadOnlyVO::SetVOVariables();
    if (cMessage.empty()) cMessage = rMessage;
    // Runs while the row is being read, so the gifting system must exist before a default row is
    // loaded.
    if (isDefault) TWGame::GetGiftingSystem()->setDefaultGiftType(type);
}

// Kind 1 on a row without a claim text gives the request text, because SetVOVariables has already
// copied it.
std::string TWGiftingConfig::GetMessage(int kind, const std::string& friendName) const {
    switch (kind) {
    case kRequestMessage: return Replacing(rMessage, friendName);
    case kSendMessage: return Replacing(sMessage, friendName);
    case kClaimMessage: return Replacing(cMessage, friendName);
    default: return {};
    }
}

std::string TWGiftingConfig::Replacing(const std::string& message, const std::string& friendName) const {
    // A friend's name is outside text: it must not be able to make a placeholder of its own.
    return VLSString::ReplaceInOnePass(VLSString::ReplaceInOnePass(message, "{name}", friendName), "{value}", value);
}

} // namespace tarnwick
