#include "data/config/TWGiftUserBlob.h"

#include "data/player/TWUserDataManager.h"
#include "foundation/VLSString.h"

namespace tarnwick {

namespace {

std::int64_t Now() { return TWUserDataManager::GetInstance()->GetCurrentServerTime(); }

} // namespace

TWGiftUserBlob::TWGiftUserBlob() : time(Now()) {}

void TWGiftUserBlob::MapFields(VOFields& fields) {
    fields.Bind("time", time);
    fields.Bind("count", count);
    // Read as a dictionary, made when absent; written only when there is one.
    fields.Read("users", users);
    if (users) fields.Bind("users", users);
}

void TWGiftUserBlob::UpdateData(bool restart) {
    ++count;
    if (restart) time = Now();
}

void TWGiftUserBlob::UpdateData(const std::string& user, bool restart) {
    if (!users) users = MakeRef<EngineDictionary>();
    users->Set(user, velisto::VLSString::createWithLongLong(Now()));
    UpdateData(restart);
}

} // namespace tarnwick
