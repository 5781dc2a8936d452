#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

/// A text as a tree node. The numeric readers take the longest number that the text starts with ("12.000000" is 12),
/// give 0 when there is none, and clamp what does not fit.
class EngineString : public EngineObject {
public:
    explicit EngineString(std::string text = {}) : text(std::move(text)) {}
    /// Autoreleased.
    static EngineString* Create(std::string text);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    const char* GetCText() const { return text.c_str(); }
    std::size_t Length() const { return text.size(); }

    int ToInt() const;
    unsigned ToUnsigned() const;
    std::int64_t ToInt64() const;
    float ToFloat() const;
    double ToDouble() const;
    /// False only for "", "0" and "false".
    bool ToBool() const;

    EngineString* copyWithZone(void* zone) const override;
    bool IsEqual(const EngineObject* other) const override;
    void AcceptVisitor(EngineObjectVisitor& visitor) const override;

private:
    std::string text;
};
