/*
 * Keeps a server reply on disk and gives back its result only after checking its digest. Save
 * writes the raw text and then its stamp, HasStamp compares that stamp with the one the server
 * names, and Load reads the text back through VerifiedResult. Load does not look at the stamp, so
 * callers must compare it first.
 */
#include "data/config/ReplyCache.h"

#include "foundation/SavedDocuments.h"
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
    // A plain text search, not a parse; the digest is checked only on loading.
    if (!reply || reply->GetStatus().find("result") == std::string::npos) return;
    // The file goes first: if the program stops before the stamp is stored, the old stamp remains
    // and the new one will not match.
    VLSFileSaverAdapter::SaveFileContentToDocuments(fileName, reply->GetStatus());
    UserDefaults().setString(stamp, stampKey);
    UserDefaults().synchronize();
}

// A damaged copy is fetched afresh, and the fresh reply written over it.
EngineDictionary* ReplyCache::Load() const {
    const std::optional<std::string> text = velisto::saved_documents::ReadText(fileName);
    EngineDictionary* result = text ? VerifiedResult(*text) : nullptr;
    // Reported only when text was read but rejected; a missing file stays silent.
    if (text && !result) velisto::saved_documents::ReportDamaged(fileName, "fails its check");
    return result;
}

EngineDictionary* ReplyCache::VerifiedResult(const std::string& replyText) {
    const EngineObject* reply = VLSJSONParser::ParseData(replyText);
    // The result is itself JSON held as a string, so it is digested as text first and parsed in a
    // second step.
    const std::string result = tree::Text(reply, "result");
    // The digest covers the result text, a "|" and the client's key, so a change to any of them
    // makes the copy fail.
    if (VLSUtils::digestString(result + "|" + JSONRPCClient::GenHKey()) != tree::Text(reply, "hashKey")) return nullptr;
    return tree::Dictionary(VLSJSONParser::ParseData(result));
}

} // namespace tarnwick
