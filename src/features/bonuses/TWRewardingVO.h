#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One reward that the server holds for the player.
class TWRewardingVO : public TWReadOnlyVO {
public:
    /// The custom "message", with line feeds for "<br>".
    std::string GetMessage() const;
    /// A number of the custom data; 0 when absent.
    std::int64_t GetData(const std::string& key) const;
    /// Whether it has expired.
    bool GetExpiryStatus() const;

    /// In server seconds; 0 is never.
    std::int64_t expiryTime = 0;
    std::string keyId;
    /// How it is shown: "Popup", "Sale" or "Cart".
    std::string type;
    std::string placement;
    /// The popup's name, the sale's tag or the cart's name.
    std::string content;
    Ref<EngineDictionary> custom;
    std::string analyticsId;
    /// The server has confirmed the claim.
    bool claimed = false;
    /// The server refused its claim: it holds the reward no more, claimed on another device or withdrawn.
    bool refused = false;

protected:
    void MapFields(VOFields& fields) override;
};

/// A row of the sheet "TWRewardingConfig". Callers read its other columns from the parameters.
class TWRewardingConfigVO : public TWReadOnlyVO {
public:
    std::string id;

protected:
    void MapFields(VOFields& fields) override { fields.Bind("id", id); }
};

} // namespace tarnwick
