/*
 * Reads a whole XML document into memory and runs Expat over it, turning its events into calls on
 * one `EngineSaxDelegate`. `Init` and `SetDelegate` only store what `Parse` uses later, and a new
 * Expat parser is made for each `Parse`, so one object can read several files in turn.
 */
#include "engine/files/EngineSaxParser.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <expat.h>

#include <memory>

namespace {

void Connect(XML_Parser parser, EngineSaxDelegate* delegate) {
    XML_SetUserData(parser, delegate);
    XML_SetStartElementHandler(parser, [](void* receiver, const char* name, const char** attributes) {
        static_cast<EngineSaxDelegate*>(receiver)->StartElement(name, attributes);
    });
    XML_SetEndElementHandler(
        parser, [](void* receiver, const char* name) { static_cast<EngineSaxDelegate*>(receiver)->EndElement(name); });
    // Expat's text has no closing null, so its length must travel with it.
    XML_SetCharacterDataHandler(parser, [](void* receiver, const char* text, int length) {
        static_cast<EngineSaxDelegate*>(receiver)->Text({text, static_cast<std::size_t>(length)});
    });
}

} // namespace

bool EngineSaxParser::Init(const std::string& documentEncoding) {
    encoding = documentEncoding;
    return true;
}

bool EngineSaxParser::Parse(const std::string& path) {
    const auto document = engine::files::Read(path);
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(encoding.c_str()),
                                                                         XML_ParserFree);
    if (!document || !parser) {
        engine::Log("Cannot read the XML file %s", path.c_str());
        return false;
    }
    if (delegate) Connect(parser.get(), delegate);
    // `XML_TRUE` marks this buffer as the end of the document, so a truncated file fails here
    // instead of waiting for more. The delegate is called from inside this call.
    if (XML_Parse(parser.get(), document->data(), static_cast<int>(document->size()), XML_TRUE) == XML_STATUS_OK) {
        return true;
    }
    engine::Log("Damaged XML file %s: %s", path.c_str(), XML_ErrorString(XML_GetErrorCode(parser.get())));
    return false;
}
