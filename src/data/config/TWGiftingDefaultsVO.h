/*
 * Holds the gift centre's settings as plain public members and ties each one to a key of the same
 * spelling. MapFields is the only logic: nothing is derived, clamped or checked after reading, so
 * users of these values get zero, negative or empty settings just as they were read. A new setting
 * needs both a member and a line in MapFields.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace velisto {

/// Cool-downs, limits, texts and list sizes of the gift centre.
class TWGiftingDefaultsVO : public tarnwick::TWReadOnlyVO {
public:
    int collectiblesLimit = 0;
    // The flag is negative: false, its initial value, leaves gifting on.
    bool disableGifting = false;
    // This cool-down and the next are 64-bit while giftingCooldown is an int, which holds at most
    // 2147483647. Keep that in mind when moving a value between them.
    std::int64_t sentGiftingCooldown = 0;
    std::int64_t requestGiftingCooldown = 0;
    int giftingCooldown = 0;
    // The four limits start at 0, and nothing here treats 0 as "no limit"; what it means is up to
    // the code that compares against it.
    int giftSendLimit = 0;
    int giftRequestLimit = 0;
    int giftInviteLimit = 0;
    int giftCollectLimit = 0;
    // The texts are kept as read. Any placeholder in them is still there and has to be filled in
    // by the code that shows them.
    std::string collectCoinsReplaceText;
    std::string inviteTitle;
    std::string inviteMessage;
    std::string sendTitle;
    std::string sendMessage;
    std::string requestTitle;
    std::string requestMessage;
    std::int64_t botGiftCoins = 0;
    std::string botGiftName;
    std::string botGiftMessage;
    std::string botImageURL;
    // Send, request and collect have a title and subtitle under NonFB only, while invite has a
    // pair for NonFB and another for FB. The plain titles above are separate settings, and this
    // class does not fall back from one to another.
    std::string sendTitleNonFB;
    std::string sendSubTitleNonFB;
    std::string requestTitleNonFB;
    std::string requestSubTitleNonFB;
    std::string collectTitleNonFB;
    std::string collectSubTitleNonFB;
    std::string inviteTitleNonFB;
    std::string inviteSubTitleNonFB;
    std::string inviteTitleFB;
    std::string inviteSubTitleFB;
    std::string mobileInviteTitle;
    std::string mobileInviteImgUrl;
    std::string mobileInviteSubject;
    std::string giftCollectLimitExceededMsg;
    std::string giftCollectEmptyMsg;
    std::string giftCollectLeftMsg;
    std::string giftSendEmptyMsg;
    std::string giftInviteEmptyMsg;
    std::string giftRequestEmptyMsg;
    // These counts are signed, so check for zero or less before using one as a size or a divisor.
    int inboxCollectListCount = 0;
    int inboxHelpListCount = 0;
    int inboxInviteListCount = 0;
    int sendTabListCount = 0;
    int requestTabListCount = 0;
    int inviteTabListCount = 0;

protected:
    // The strings are the keys of the configuration data. Renaming a member is harmless as long as
    // its string stays, but changing a string cuts the member off from its value.
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("collectiblesLimit", collectiblesLimit);
        fields.Bind("disableGifting", disableGifting);
        fields.Bind("sentGiftingCooldown", sentGiftingCooldown);
        fields.Bind("requestGiftingCooldown", requestGiftingCooldown);
        fields.Bind("giftingCooldown", giftingCooldown);
        fields.Bind("giftSendLimit", giftSendLimit);
        fields.Bind("giftRequestLimit", giftRequestLimit);
        fields.Bind("giftInviteLimit", giftInviteLimit);
        fields.Bind("giftCollectLimit", giftCollectLimit);
        fields.Bind("collectCoinsReplaceText", collectCoinsReplaceText);
        fields.Bind("inviteTitle", inviteTitle);
        fields.Bind("inviteMessage", inviteMessage);
        fields.Bind("sendTitle", sendTitle);
        fields.Bind("sendMessage", sendMessage);
        fields.Bind("requestTitle", requestTitle);
        fields.Bind("requestMessage", requestMessage);
        fields.Bind("botGiftCoins", botGiftCoins);
        fields.Bind("botGiftName", botGiftName);
        fields.Bind("botGiftMessage", botGiftMessage);
        fields.Bind("botImageURL", botImageURL);
        fields.Bind("sendTitleNonFB", sendTitleNonFB);
        fields.Bind("sendSubTitleNonFB", sendSubTitleNonFB);
        fields.Bind("requestTitleNonFB", requestTitleNonFB);
        fields.Bind("requestSubTitleNonFB", requestSubTitleNonFB);
        fields.Bind("collectTitleNonFB", collectTitleNonFB);
        fields.Bind("collectSubTitleNonFB", collectSubTitleNonFB);
        fields.Bind("inviteTitleNonFB", inviteTitleNonFB);
        fields.Bind("inviteSubTitleNonFB", inviteSubTitleNonFB);
        fields.Bind("inviteTitleFB", inviteTitleFB);
        fields.Bind("inviteSubTitleFB", inviteSubTitleFB);
        fields.Bind("mobileInviteTitle", mobileInviteTitle);
        fields.Bind("mobileInviteImgUrl", mobileInviteImgUrl);
        fields.Bind("mobileInviteSubject", mobileInviteSubject);
        fields.Bind("giftCollectLimitExceededMsg", giftCollectLimitExceededMsg);
        fields.Bind("giftCollectEmptyMsg", giftCollectEmptyMsg);
        fields.Bind("giftCollectLeftMsg", giftCollectLeftMsg);
        fields.Bind("giftSendEmptyMsg", giftSendEmptyMsg);
        fields.Bind("giftInviteEmptyMsg", giftInviteEmptyMsg);
        fields.Bind("giftRequestEmptyMsg", giftRequestEmptyMsg);
        fields.Bind("inboxCollectListCount", inboxCollectListCount);
        fields.Bind("inboxHelpListCount", inboxHelpListCount);
        fields.Bind("inboxInviteListCount", inboxInviteListCount);
        fields.Bind("sendTabListCount", sendTabListCount);
        fields.Bind("requestTabListCount", requestTabListCount);
        fields.Bind("inviteTabListCount", inviteTabListCount);
    }
};

} // namespace velisto
