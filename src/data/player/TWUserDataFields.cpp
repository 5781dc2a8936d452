// How each type of member is read from a tree, written to one and compared with the baseline.

#include "data/player/Saturating.h"
#include "data/player/TWUserData.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"

namespace tarnwick {
namespace {

// Moves the player's record between its C++ members and trees of engine objects. A format lists
// fields, each with a key, use bits and a pointer to a member, and std::visit picks the overload
// that fits the member's type. Loading reads members from a tree; saving compares them with the
// baseline in `parameters` and gathers what differs in `modified` or `offsets`. A confirmed delta
// then moves the baseline on, so that the next comparison finds just what is still unsent.
void SetUserDataVariable(bool& member, EngineObject* node) { member = tree::Bool(node); }

void SetUserDataVariable(int& member, EngineObject* node) { member = tree::Int(node); }

void SetUserDataVariable(std::int64_t& member, EngineObject* node) { member = tree::Int64(node); }

void SetUserDataVariable(float& member, EngineObject* node) { member = tree::Float(node); }

void SetUserDataVariable(double& member, EngineObject* node) { member = tree::Real(node); }

void SetUserDataVariable(std::string& member, EngineObject* node) { member = tree::Text(node); }

// An existing container is updated in place, not replaced, so whoever shares it sees the new
// contents.
void SetUserDataVariable(Ref<EngineDictionary>& member, EngineObject* node) {
    if (!member) member = EngineDictionary::Create();
    TWUserData::UpdateDictionary(tree::Dictionary(node), member);
}

void SetUserDataVariable(Ref<EngineArray>& member, EngineObject* node) {
    if (!member) member = EngineArray::Create();
    TWUserData::UpdateArray(tree::Array(node), member);
}

template <class Scalar>
tree::Value Stored(const Scalar& member) {
    return member;
}

template <class Container>
tree::Value Stored(const Ref<Container>& member) {
    // The deep copy keeps later changes to the member out of the stored tree.
    return member ? member->DeepCopy() : nullptr;
}

// Goes through the same setter as loading, so both sides of a comparison are converted alike.
template <class Scalar>
Scalar ReadAs(EngineObject* node) {
    Scalar value{};
    SetUserDataVariable(value, node);
    return value;
}

/// A real is stored with six decimals. What that drops is no change, or it would be sent with every save.
template <class Scalar>
bool Differs(const Scalar& member, EngineObject* baseline) {
    const auto agreed = ReadAs<Scalar>(baseline);
    // With a member of 0.1234567 and a baseline of 0.123457 the plain test differs, but the stored
    // form reads back as 0.123457, so the field counts as unchanged.
    return member != agreed && ReadAs<Scalar>(Stored(member).Get()) != agreed;
}

template <class Container>
bool Differs(const Ref<Container>& member, EngineObject* baseline) {
    using velisto::VLSJSONParser;
    // A null container counts as unchanged. Others are compared as JSON text, by content and not
    // by address.
    return member && VLSJSONParser::GetJsonString(member) != VLSJSONParser::GetJsonString(baseline);
}

void SetUserDataDict(const RecordField& field, EngineDictionary* target) {
    std::visit([&](auto* member) { tree::Set(target, field.key, Stored(*member)); }, field.member);
}

bool HasChanged(const RecordField& field, const EngineDictionary* baseline) {
    return std::visit([&](auto* member) { return Differs(*member, baseline->Get(field.key)); }, field.member);
}

} // namespace

void TWUserData::ReadFields(const RecordFormat& format, const EngineDictionary* source) {
    for (const RecordField& field : format) {
        if (!(field.uses & RecordField::kRead)) continue;
        std::visit([&](auto* member) { SetUserDataVariable(*member, tree::Child(source, field.key)); }, field.member);
    }
}

void TWUserData::WriteFields(const RecordFormat& format, EngineDictionary* target) {
    for (const RecordField& field : format) {
        if (field.uses & RecordField::kWhole) SetUserDataDict(field, target);
    }
}

void TWUserData::CollectModifiedFields(const RecordFormat& format) {
    for (const RecordField& field : format) {
        // The use bits are tested first, which spares other fields the comparison.
        if ((field.uses & RecordField::kFull) && HasChanged(field, parameters)) SetUserDataDict(field, modified);
    }
}

void TWUserData::CollectOffsets(const RecordFormat& format) {
    for (const RecordField& field : format) {
        if (!(field.uses & (RecordField::kDifference | RecordField::kAbsolute))) continue;
        if (!HasChanged(field, parameters)) continue;
        // An absolute field sends its value, and this wins if both bits are set. A difference
        // field must be a 64-bit integer, or std::get throws.
        if (field.uses & RecordField::kAbsolute) {
            SetUserDataDict(field, offsets);
        } else {
            const std::int64_t balance = *std::get<std::int64_t*>(field.member);
            // A baseline of 1000 and a balance of 900 give -100.
            tree::Set(offsets, field.key, SaturatingSubtract(balance, tree::Int64(parameters, field.key)));
        }
    }
}

void TWUserData::ConfirmOffsets(const RecordFormat& format, const EngineDictionary* confirmed) {
    for (const RecordField& field : format) {
        auto* value = tree::Object<EngineString>(confirmed, field.key);
        // A key that the confirmation leaves out keeps its baseline. Set to 0, a level key's baseline would match a
        // piggy bank that drops to 0 later, which would then never be sent.
        if (!value) continue;
        // Adds the confirmed amount instead of copying the balance, which may have moved since the
        // save. From a baseline of 1000, +250 is sent at 1250; if the balance is 1300 when the
        // reply comes, the baseline becomes 1250 and 50 stays unsent.
        if (field.uses & RecordField::kDifference) MoveBaseline(field.key, value->ToInt64());
        if (field.uses & RecordField::kAbsolute) parameters->Set(field.key, CopyOrShare(value));
    }
}

void TWUserData::MoveBaseline(const char* key, std::int64_t amount) {
    tree::Set(parameters, key, SaturatingAdd(tree::Int64(parameters, key), amount));
}

void TWUserData::MoveBalanceBaselines(const RecordFormat& format, const EngineDictionary* amounts) {
    for (const RecordField& field : format) {
        if ((field.uses & RecordField::kDifference) && tree::Has(amounts, field.key)) {
            MoveBaseline(field.key, tree::Int64(amounts, field.key));
        }
    }
}

// Carries a baseline change over to the balances and keeps what is unsent. `before` must be a copy
// from before the change: with 1000 there, 1400 now and a balance of 1250, the balance becomes
// 1650, still 250 ahead.
void TWUserData::MoveBalancesWithBaseline(const RecordFormat& format, const EngineDictionary* before) {
    for (const RecordField& field : format) {
        auto* const* balance = std::get_if<std::int64_t*>(&field.member);
        if (!(field.uses & RecordField::kDifference) || !balance) continue;
        const std::int64_t moved =
            SaturatingSubtract(tree::Int64(parameters, field.key), tree::Int64(before, field.key));
        **balance = SaturatingAdd(**balance, moved);
    }
}

} // namespace tarnwick
