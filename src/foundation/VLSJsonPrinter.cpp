/*
 * Builds JSON text from the calls of a traversal. Opening brackets and plain values go through
 * WriteItem, which adds the comma, indent and member name; exit writes the closing bracket itself.
 * Each enter needs its exit, as the two keep the shared level in balance.
 */
#include "foundation/VLSJsonPrinter.h"

#include "foundation/TextSafety.h"

#include <iomanip>
#include <sstream>

namespace VLSJson {

bool Printer::enter(const Value& container) {
    WriteItem(container, container.getType() == Value::kArray ? "[" : "{");
    WriteLineBreak();
    ++level;
    return true;
}

bool Printer::visit(const String& value) { return WriteItem(value, velisto::QuoteJsonText(value.getValueStr())); }

bool Printer::visit(const Number& value) {
    std::ostringstream number;
    // Sixteen digits print 0.1 as 0.1; seventeen would give 0.10000000000000001.
    number << std::setprecision(16) << value.getValue();
    return WriteItem(value, number.str());
}

bool Printer::visit(const Boolean& value) { return WriteItem(value, value.getValue() ? "true" : "false"); }

bool Printer::visit(const Null& value) { return WriteItem(value, "null"); }

bool Printer::exit(const Value& container) {
    // Lowered first, so that the closing bracket lines up with the line that opened the container.
    --level;
    WriteLineBreak();
    WriteIndent();
    stream << (container.getType() == Value::kArray ? ']' : '}');
    return true;
}

bool Printer::WriteItem(const Value& value, const std::string& text) {
    // The comma comes before an item, so none trails the last one.
    if (value.previousSibling()) {
        stream << ',';
        WriteLineBreak();
    }
    WriteIndent();
    if (value.parent() && value.parent()->getType() == Value::kObject) {
        stream << velisto::QuoteJsonText(value.getNameStr()) << (pretty ? " : " : ":");
    }
    stream << text;
    return true;
}

void Printer::WriteLineBreak() {
    if (pretty) stream << lineBreak;
}

void Printer::WriteIndent() {
    for (int step = 0; pretty && step < level; ++step) stream << indent;
}

} // namespace VLSJson
