#include "data/config/ReplyCache.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/http/TWHTTPResponse.h"
#include "net/rpc/JSONRPCClient.h"

namespace tarnwick {

using namespace velisto;

bool ReplyCache::HasStamp(const std::string& stamp) const { return UserDefaults().getString(stampKey) == stamp; }

void ReplyCache::Save(const EngineObject* response, const std::string& stamp) const {
    const auto* reply = dynamic_cast<const TWHTTPResponse*>(response);
    if (!reply || reply->GetStatus().find("result") == std::string::npos) return;
    VLSFileSaverAdapter::SaveFileContentToDocuments(fileName, reply->GetStatus());
    UserDefaults().setString(stamp, stampKey);
    UserDefaults().synchronize();
}

EngineDictionary* ReplyCache::Load() const {
    return VerifiedResult(
        VLSFileSaverAdapter::GetFileFileContent(VLSFileSaverAdapter::GetFilePathInDocuments(fileName)));
}

EngineDictionary* ReplyCache::VerifiedResult(const std::string& replyText) {
    const EngineObject* reply = VLSJSONParser::ParseData(replyText);
    const std::string result = tree::Text(reply, "result");
    if (VLSUtils::digestString(result + "|" + JSONRPCClient::GenHKey()) != tree::Text(reply, "hashKey")) return nullptr;
    return tree::Dictionary(VLSJSONParser::ParseData(result));
}

} // namespace tarnwick
