#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// What is shared for one event of the sheet "actionSheetConfig", and the state of its latest share.
class ActionSheetConfigVO : public TWReadOnlyVO {
public:
    /// In pixels from the top left of the screen.
    int anchorX = 0;
    int anchorY = 0;
    std::string screenName;
    std::string actionLabel;
    long giftLinkId = 0;
    /// Empty until the server has made one; later shares reuse it.
    std::string generatedLink;

    std::string id;
    int eventID = 0;
    std::string shareText;
    std::string shareLink;
    std::string shareImage;
    std::string shareSubject;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("eventID", eventID);
        fields.Bind("shareText", shareText);
        fields.Bind("shareLink", shareLink);
        fields.Bind("shareImage", shareImage);
        fields.Bind("shareSubject", shareSubject);
    }
};

} // namespace tarnwick
