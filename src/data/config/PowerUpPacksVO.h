#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace sunnyCove {

/// A pack of power-ups for sale, a row of the sheet "powerUpPacks". A "credit" pack is a store product, a "coins" pack
/// costs `value` coins.
class PowerUpPacksVO : public tarnwick::TWReadOnlyVO {
public:
    /// The count of the pack's item n; 0 when it has none.
    int GetPowerItem(int n) const;

    std::string id;
    std::string name;
    std::string type;
    std::int64_t value = 0;
    std::string symbol;
    int quantity = 0;
    std::string feedImageURL;
    /// "powerItem" and a number, to the count as text.
    Ref<EngineDictionary> powerups;
    std::string infoMessage1;
    std::string infoMessage2;
    std::string infoMessage3;
    /// The store product without the package prefix.
    std::string inAppID;
    std::string analyticsID;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("name", name);
        fields.Bind("type", type);
        fields.Bind("value", value);
        fields.Bind("symbol", symbol);
        fields.Bind("quantity", quantity);
        fields.Bind("feedImageURL", feedImageURL);
        fields.Bind("powerups", powerups);
        fields.Bind("infoMessage1", infoMessage1);
        fields.Bind("infoMessage2", infoMessage2);
        fields.Bind("infoMessage3", infoMessage3);
        fields.Bind("inAppID", inAppID);
        fields.Bind("analyticsID", analyticsID);
    }
};

/// The configuration of one slot of a cart: which pack it offers and its marks, with the alternatives for new players
/// (the fields ending in NM).
class CartConfigVO : public tarnwick::TWReadOnlyVO {
public:
    bool mostPopular = false;
    bool bestValue = false;
    bool mostPopularNM = false;
    bool bestValueNM = false;
    std::string id;
    std::string packName;
    std::string packNM;
    std::string alternatePack;
    std::string alternatePackNM;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("packName", packName);
        fields.Bind("mostPopular", mostPopular);
        fields.Bind("bestValue", bestValue);
        fields.Bind("packNM", packNM);
        fields.Bind("bestValueNM", bestValueNM);
        fields.Bind("mostPopularNM", mostPopularNM);
        fields.Bind("alternatePack", alternatePack);
        fields.Bind("alternatePackNM", alternatePackNM);
    }
};

/// One power-up as the power-up store's data defines it.
class PowerUpsVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    std::string name;
    int probability = 0;
    std::string linkage;
    int packProbability = 0;
    std::string feedImageURL;
    std::string description;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("name", name);
        fields.Bind("probability", probability);
        fields.Bind("linkage", linkage);
        fields.Bind("packProbability", packProbability);
        fields.Bind("feedImageURL", feedImageURL);
        fields.Bind("description", description);
    }
};

} // namespace sunnyCove
