#include "data/config/TWFBAppRequestVO.h"

#include "foundation/TreeBuilders.h"

namespace tarnwick {

void TWFBAppRequestVO::SetVOVariables() {
    SetVOVariable(request_time, "request_time");
    SetVOVariable(action_type, "action_type");
    SetVOVariable(gift_type, "gift_type");
    gift = MakeRef<TWGiftingDataVO>();
    if (!gift->InitWithDictionaryString(gift_type)) request_time = 0;
}

void TWFBAppRequestVO::SetVODictionary() {
    SetVODict(request_time, "request_time");
    SetVODict(action_type, "action_type");
    gift_type = gift->GetAsString();
    // A JSON text inside JSON: the tree's writer would not escape its quotes.
    tree::Set(getParameters(), "gift_type", tree::Escaped(gift_type));
}

} // namespace tarnwick
