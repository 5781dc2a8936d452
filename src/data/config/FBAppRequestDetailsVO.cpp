/*
 * Reads and writes a received gift request whose payload is JSON text inside one field. Reading
 * parses that text into a record and then works out expiry from it.
 */
#include "data/config/FBAppRequestDetailsVO.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "features/gifting/TWGiftingSystem.h"
#include "foundation/TreeBuilders.h"

namespace tarnwick {

void FBAppRequestDetailsVO::SetVOVariables() {
    SetVOVariable(id, "id");
    SetVOVariable(message, "message");
    SetVOVariable(request_id, "request_id");
    SetVOVariable(name, "name");
    SetVOVariable(data, "data");
    requestData = MakeRef<TWFBAppRequestVO>();
    requestData->InitWithDictionaryString(data);
    GetExpireStatus();
}

void FBAppRequestDetailsVO::SetVODictionary() {
    SetVODict(id, "id");
    SetVODict(message, "message");
    SetVODict(request_id, "request_id");
    SetVODict(name, "name");
    // The text is rebuilt from the record, so changes made to the record replace the string that
    // was read.
    data = requestData->GetAsString();
    tree::Set(getParameters(), "data", tree::Escaped(data));
}

bool FBAppRequestDetailsVO::GetExpireStatus() {
    TWGiftingSystem* gifting = TWGame::GetGiftingSystem();
    const std::int64_t lifetime = gifting->ClaimExpiryTime(requestData->gift->type);
    constexpr std::int64_t kNever = -1;
    // A request made at 1000 with a lifetime of 500 is still valid at 1500 and expired at 1501.
    expired = lifetime != kNever &&
              requestData->request_time + lifetime < TWUserDataManager::GetInstance()->GetCurrentServerTime();
    if (expired) gifting->getExpiredRequests()->Set(request_id, this);
    return expired;
}

} // namespace tarnwick
