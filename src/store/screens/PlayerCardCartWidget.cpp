#include "store/screens/PlayerCardCartWidget.h"

#include "casino/CasinoAccess.h"
#include "display/text/TWBMFontLabel.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUtils.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "store/sales/TWSalesVO.h"
#include "ui/widgets/TWGenericWidgetModel.h"

#include <cstdlib>

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> PlayerCardCartWidget::Create(EngineDictionary* popupParams) {
    auto* sale = tree::Object<TWSalesVO>(tree::Dictionary(popupParams, "CartPopup"), "salevo");
    if (!sale) return nullptr;
    auto model = std::make_unique<velisto::TWGenericWidgetReferenceModel<TWSalesVO>>(sale);
    model->fontConfigFile = "SaleCartWidgetFontConfig.json";
    const std::string own = sale->GetResourcePathForFileGroup(kLayout);
    model->AddLayout(own.empty() ? kLayout : own, 1);
    auto view = velisto::MakeWidget<PlayerCardCartWidget>(std::move(model));
    popupParams->Remove("CartPopup");
    return view;
}

std::int64_t PlayerCardCartWidget::PointsOfPack(const std::string& packId) {
    const whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
    const bool firstPurchase = !record || record->monetizationCount <= 0;
    return TWVIPManager::GetInstance()->GetPurchaseRewardsForPack(packId, firstPurchase).second;
}

velisto::VLSDrawable* PlayerCardCartWidget::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type != "Label" || !GetPlatformFontAssetManager()) return nullptr;
    const auto* model = GetModel<velisto::TWGenericWidgetReferenceModel<TWSalesVO>>();
    const TWSalesVO* sale = model ? model->value.Get() : nullptr;
    const int number = entry.name.rfind("PointsLabel", 0) == 0 ? std::atoi(entry.name.c_str() + 11) : 0;
    // The points of the very pack that the row's button buys.
    const EngineDictionary* pack = sale && number >= 1 ? sale->GetPackData(number - 1) : nullptr;
    if (!pack) return nullptr;
    // The price's whole dollars, rounded up, times "rewardpointsOnPurchasePerDollar" would promise every purchase a
    // first purchase's points, more than a later one is paid (its row's recurring points, half as many for these
    // packs): the card shows the points that the purchase is paid.
    const std::int64_t points = PointsOfPack(tree::Text(pack, "inAppPack"));
    velisto::Owned<velisto::TWBMFontLabel> label =
        GetPlatformFontAssetManager()->CreateCustomLabel<velisto::TWBMFontLabel>(
            velisto::VLSUtils::FormatNumberWithComma(points), entry.frameName, entry);
    if (!label) return nullptr;
    label->SetOrigin({static_cast<float>(entry.x), static_cast<float>(entry.y)});
    return addDisplayChild(std::move(label));
}

} // namespace tarnwick
