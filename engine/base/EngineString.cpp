#include "engine/base/EngineString.h"

#include "engine/base/EngineObjectVisitor.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

EngineString* EngineString::Create(std::string text) { return MakeAutoreleased<EngineString>(std::move(text)); }

// "3000000000" gives 2147483647; without the clamp the cast would wrap to a negative number.
int EngineString::ToInt() const { return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), INT_MIN, INT_MAX)); }

// A negative text keeps its bit pattern: flag words are stored signed as well as unsigned.
unsigned EngineString::ToUnsigned() const {
    // "-1" gives 4294967295, and so does "5000000000", which the clamp cuts to the maximum.
    return static_cast<unsigned>(std::clamp<std::int64_t>(ToInt64(), INT_MIN, UINT_MAX));
}

std::int64_t EngineString::ToInt64() const { return std::strtoll(text.c_str(), nullptr, 10); }

float EngineString::ToFloat() const { return static_cast<float>(ToDouble()); }

double EngineString::ToDouble() const { return std::strtod(text.c_str(), nullptr); }

// The text is compared as it stands, so "00", "0.0" and "False" are true.
bool EngineString::ToBool() const { return !text.empty() && text != "0" && text != "false"; }

EngineString* EngineString::copyWithZone(void*) const { return new EngineString(text); }

bool EngineString::IsEqual(const EngineObject* other) const {
    // The cast gives null for a null or for an object of another class, and either compares
    // unequal.
    const auto* string = dynamic_cast<const EngineString*>(other);
    return string && string->text == text;
}

void EngineString::AcceptVisitor(EngineObjectVisitor& visitor) const { visitor.Visit(*this); }
