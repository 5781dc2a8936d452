#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// One store product offered in a sale or a purchase cart, as the sale screens read it. A cart's packs and a sale's
/// packs carry different keys; each kind answers these questions from its own.
class SalePackVO : public TWBasicVO {
public:
    std::string GetPackID() const { return packId; }
    std::string GetInAppPack() const { return inAppPack; }
    std::string GetPriceValue() const { return price; }
    std::string GetOfferID() const { return offerId; }
    std::string GetCoinValue() const { return coin; }
    virtual std::string GetEnergyValue() const = 0;
    virtual std::string GetDaubAlertValue() const = 0;
    virtual std::string GetPowerupValue() const = 0;
    /// The power-up that the sales manager names as the instant bingo; empty when the pack has none.
    std::string GetInstantBingoValue() const;
    EngineDictionary* GetPowerupCount() const { return powerup; }
    virtual std::string GetMultiplier() const = 0;
    virtual EngineDictionary* GetStrikeoutData() const = 0;
    virtual std::string GetStrikeOutPrice() const = 0;
    std::string GetStrikeOutCoin() const { return strikeOutCoin; }

protected:
    /// The keys that both kinds share, in the order they travel, up to "powerup".
    void MapCommonFields(VOFields& fields) {
        fields.Bind("price", price);
        fields.Bind("inAppPack", inAppPack);
        fields.Bind("packId", packId);
        fields.Bind("offerId", offerId);
        fields.Bind("coin", coin);
        fields.Bind("energy", energy);
        fields.Bind("daubAlert", daubAlert);
        fields.Bind("powerup", powerup);
    }

    std::string price;
    std::string inAppPack;
    std::string packId;
    std::string offerId;
    std::string coin;
    std::int64_t energy = 0;
    std::int64_t daubAlert = 0;
    Ref<EngineDictionary> powerup;
    std::string value;
    std::string strikeOutCoin;
};

/// A pack of a purchase cart. Its single "value" stands for whichever extra the cart grants.
class CartSalePackVO : public SalePackVO {
public:
    std::string GetEnergyValue() const override { return value; }
    std::string GetDaubAlertValue() const override { return value; }
    std::string GetPowerupValue() const override { return value; }
    std::string GetMultiplier() const override { return {}; }
    EngineDictionary* GetStrikeoutData() const override { return nullptr; }
    std::string GetStrikeOutPrice() const override { return strikeOutPrice; }
    const std::string& GetValue() const { return value; }

protected:
    void MapFields(VOFields& fields) override {
        MapCommonFields(fields);
        fields.Bind("value", value);
        fields.Bind("strikeOutPrice", strikeOutPrice);
        fields.Bind("strikeOutCoin", strikeOutCoin);
    }

private:
    std::string strikeOutPrice;
};

/// A pack of a tagged sale, which multiplies its coins and shows the values it replaces.
class SaleMultiplierPackVO : public SalePackVO {
public:
    std::string GetEnergyValue() const override { return std::to_string(energy); }
    std::string GetDaubAlertValue() const override { return std::to_string(daubAlert); }
    // This kind reads no "value".
    std::string GetPowerupValue() const override { return value; }
    std::string GetMultiplier() const override { return multiplier; }
    EngineDictionary* GetStrikeoutData() const override { return strikeOutData; }
    std::string GetStrikeOutPrice() const override { return {}; }

protected:
    void MapFields(VOFields& fields) override {
        MapCommonFields(fields);
        fields.Bind("multiplier", multiplier);
        fields.Bind("strikeOutData", strikeOutData);
        fields.Bind("strikeOutCoin", strikeOutCoin);
    }

private:
    Ref<EngineDictionary> strikeOutData;
    std::string multiplier;
};

} // namespace tarnwick
