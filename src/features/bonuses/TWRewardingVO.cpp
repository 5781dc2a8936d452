/*
 * Binds a reward's fields to the names that the mapper reads, and derives its message text and
 * expiry from the values it holds.
 */
#include "features/bonuses/TWRewardingVO.h"

#include "casino/CasinoAccess.h"
#include "foundation/TreeReaders.h"

namespace tarnwick {

void TWRewardingVO::MapFields(VOFields& fields) {
    fields.Bind("expiryTime", expiryTime);
    fields.Bind("keyId", keyId);
    fields.Bind("type", type);
    fields.Bind("placement", placement);
    fields.Bind("content", content);
    fields.Bind("custom", custom);
    fields.Bind("analyticsId", analyticsId);
}

std::string TWRewardingVO::GetMessage() const {
    constexpr std::string_view kLineBreak = "<br>";
    std::string message = tree::Text(custom, "message");
    // Each search resumes where the last replacement was made, so "A<br>B<br>C" takes two passes,
    // without rereading the text before them.
    for (auto at = message.find(kLineBreak); at != std::string::npos; at = message.find(kLineBreak, at)) {
        message.replace(at, kLineBreak.size(), "\n");
    }
    return message;
}

std::int64_t TWRewardingVO::GetData(const std::string& key) const { return tree::Int64(custom, key); }

bool TWRewardingVO::GetExpiryStatus() const {
    // Expiry includes its own second: 1000 has expired at server time 1000, not at 999.
    return expiryTime != 0 && whitelabel::PlayerService().GetCurrentServerTime() >= expiryTime;
}

} // namespace tarnwick
