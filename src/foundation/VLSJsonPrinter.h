#pragma once

#include "foundation/VLSJson.h"

#include <iosfwd>

namespace VLSJson {

/// Writes the document that it traverses as JSON text, on one line or, when pretty, one value to a line.
class Printer : public Visitor {
public:
    explicit Printer(std::ostream& stream, bool pretty = false, std::string indent = "  ", std::string lineBreak = "\n")
        : stream(stream), pretty(pretty), indent(std::move(indent)), lineBreak(std::move(lineBreak)) {}

    using Visitor::visit;
    bool enter(const Value& container) override;
    bool visit(const String& value) override;
    bool visit(const Number& value) override;
    bool visit(const Boolean& value) override;
    bool visit(const Null& value) override;
    bool exit(const Value& container) override;

private:
    bool WriteItem(const Value& value, const std::string& text);
    void WriteLineBreak();
    void WriteIndent();

    std::ostream& stream;
    bool pretty;
    std::string indent;
    std::string lineBreak;
    int level = 0;
};

} // namespace VLSJson
