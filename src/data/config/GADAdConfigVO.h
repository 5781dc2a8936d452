/*
 * Carries per-store identifiers for two ad networks as public strings that start out empty. Both
 * classes are value objects whose MapFields override pairs a text key with the member that belongs
 * to it. The first class walks a table of key and pointer pairs built by Fields, while the second
 * makes its Bind calls one by one. In both, the key is spelled exactly like the member.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <utility>
#include <vector>

namespace tarnwick {

/// The ad network's application and ad unit ids for each store: iOS, Android and Amazon.
class GADAdConfigVO : public TWReadOnlyVO {
public:
    // A string added to this class also needs a row in Fields, because MapFields binds only what
    // that table lists.
    std::string GADiOSApplicationId, GADAndroidApplicationId, GADAmazonApplicationId;
    std::string GADiOSRewardedAdUnitId, GADAndroidRewardedAdUnitId, GADAmazonRewardedAdUnitId;
    std::string GADiOSInterstitialAdUnitId, GADAndroidInterstitialAdUnitId, GADAmazonInterstitialAdUnitId;
    std::string GADiOSStaticInterstitialAdUnitId, GADAndroidStaticInterstitialAdUnitId,
        GADAmazonStaticInterstitialAdUnitId;
    std::string GADiOSHouseAdsAdUnitId, GADAndroidHouseAdsAdUnitId, GADAmazonHouseAdsAdUnitId;
    std::string GADiOSPollfishSurveyAdUnitId, GADAndroidPollfishSurveyAdUnitId, GADAmazonPollfishSurveyAdUnitId;
    std::string GADiOSPollfishSurveyAPIKey, GADAndroidPollfishSurveyAPIKey, GADAmazonPollfishSurveyAPIKey;

protected:
    // Binds in table order, so the order of the rows in Fields is the order of the Bind calls.
    void MapFields(VOFields& fields) override {
        // The vector returned by Fields lives until the loop ends. The pointer is dereferenced so
        // that Bind receives the member string itself and not a copy held by the table.
        for (auto& [key, field] : Fields()) fields.Bind(key, *field);
    }

private:
    // Builds a new table on each call. Its pointers lead into this very object, so they must not
    // outlive it or be used for a copy of it. It is not const because it hands out writable
    // pointers to the members.
    std::vector<std::pair<const char*, std::string*>> Fields() {
        return {
            {"GADiOSApplicationId", &GADiOSApplicationId},
            {"GADAndroidApplicationId", &GADAndroidApplicationId},
            {"GADAmazonApplicationId", &GADAmazonApplicationId},
            {"GADiOSRewardedAdUnitId", &GADiOSRewardedAdUnitId},
            {"GADAndroidRewardedAdUnitId", &GADAndroidRewardedAdUnitId},
            {"GADAmazonRewardedAdUnitId", &GADAmazonRewardedAdUnitId},
            {"GADiOSInterstitialAdUnitId", &GADiOSInterstitialAdUnitId},
            {"GADAndroidInterstitialAdUnitId", &GADAndroidInterstitialAdUnitId},
            {"GADAmazonInterstitialAdUnitId", &GADAmazonInterstitialAdUnitId},
            {"GADiOSStaticInterstitialAdUnitId", &GADiOSStaticInterstitialAdUnitId},
            {"GADAndroidStaticInterstitialAdUnitId", &GADAndroidStaticInterstitialAdUnitId},
            {"GADAmazonStaticInterstitialAdUnitId", &GADAmazonStaticInterstitialAdUnitId},
            {"GADiOSHouseAdsAdUnitId", &GADiOSHouseAdsAdUnitId},
            {"GADAndroidHouseAdsAdUnitId", &GADAndroidHouseAdsAdUnitId},
            {"GADAmazonHouseAdsAdUnitId", &GADAmazonHouseAdsAdUnitId},
            {"GADiOSPollfishSurveyAdUnitId", &GADiOSPollfishSurveyAdUnitId},
            {"GADAndroidPollfishSurveyAdUnitId", &GADAndroidPollfishSurveyAdUnitId},
            {"GADAmazonPollfishSurveyAdUnitId", &GADAmazonPollfishSurveyAdUnitId},
            {"GADiOSPollfishSurveyAPIKey", &GADiOSPollfishSurveyAPIKey},
            {"GADAndroidPollfishSurveyAPIKey", &GADAndroidPollfishSurveyAPIKey},
            {"GADAmazonPollfishSurveyAPIKey", &GADAmazonPollfishSurveyAPIKey},
        };
    }
};

/// The second ad network's application ids and client keys for each store.
class TapDaqAdConfigVO : public TWReadOnlyVO {
public:
    // These have no table behind them: a new id or key needs its own Bind call in MapFields below.
    std::string TapDaqiOSAppId, TapDaqAndroidAppId, TapDaqAmazonAppId;
    std::string TapDaqiOSClientKey, TapDaqAndroidClientKey, TapDaqAmazonClientKey;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("TapDaqiOSAppId", TapDaqiOSAppId);
        fields.Bind("TapDaqAndroidAppId", TapDaqAndroidAppId);
        fields.Bind("TapDaqAmazonAppId", TapDaqAmazonAppId);
        fields.Bind("TapDaqiOSClientKey", TapDaqiOSClientKey);
        fields.Bind("TapDaqAndroidClientKey", TapDaqAndroidClientKey);
        fields.Bind("TapDaqAmazonClientKey", TapDaqAmazonClientKey);
    }
};

} // namespace tarnwick
