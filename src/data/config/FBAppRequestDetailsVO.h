#pragma once

#include "data/config/TWFBAppRequestVO.h"

namespace tarnwick {

/// An app request that the player received on the social network, found by its "request_id". Its "data" is the JSON
/// text of the request's own record.
class FBAppRequestDetailsVO : public TWBasicVO {
public:
    /// Reading also checks whether the gift has expired.
    void SetVOVariables() override;
    /// Leaves "data" escaped for the JSON writer, so the parameters are then only fit to be written out.
    void SetVODictionary() override;

    /// Whether the gift can no longer be claimed; an expired request joins the gifting system's expired list.
    bool GetExpireStatus();

    /// The sender's social-network id.
    std::string id;
    std::string message;
    std::string request_id;
    std::string name;
    std::string data;
    Ref<TWFBAppRequestVO> requestData = MakeRef<TWFBAppRequestVO>();
    bool expired = false;
};

} // namespace tarnwick
