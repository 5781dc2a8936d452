/*
 * Covers the strict document model: Root parses text, Printer writes a value back through
 * traverse, and typed lookups and edits work on the tree in between. Errors are exceptions whose
 * exact messages are compared, JsonError for bad text and JsonNull for most lookups that find
 * nothing suitable. Edits are checked by printing both the changed document and the one it was
 * copied from.
 */
#include "foundation/VLSJson.h"

#include "foundation/VLSJsonPrinter.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace VLSJson;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

std::string Print(const Value& value, bool pretty = false) {
    std::ostringstream stream;
    Printer printer(stream, pretty);
    value.traverse(printer);
    return stream.str();
}

} // namespace

TEST(VLSJson, ReadsAndPrintsDocuments) {
    // Reading stops after the first value, so trailing text is ignored. An unknown escape such as
    // \q keeps its letter, a surrogate pair becomes one character, and equal keys are both kept. A
    // string cut off by the end of the text is accepted without its dangling backslash.
    const std::pair<const char*, const char*> kRows[] = {
        {" {\t}\r\n trailing", "{}"},
        {"[0.5e1, 1.25, -0, 12E-1, null]", "[5,1.25,-0,1.2,null]"},
        {R"(["\u00e9\u20ac\ud83d\ude00\q\n\u0001"])", R"(["é€😀q\n\u0001"])"},
        {R"({"a":1,"a":false})", R"({"a":1,"a":false})"},
        {"\"cut\\", "\"cut\""},
    };
    for (const auto& [text, printed] : kRows) EXPECT_EQ(Print(Root(text)), printed);

    EXPECT_EQ(Print(Root(R"({"a":1,"b":[true,null]})"), true),
              "{\n  \"a\" : 1,\n  \"b\" : [\n    true,\n    null\n  ]\n}");
}

TEST(VLSJson, NamesEachParseError) {
    // An object that ends where a key is due reports the missing ':' and not the missing key. The
    // last row must end in an error before the nesting exhausts the stack.
    const std::pair<std::string, const char*> kRows[] = {
        {"", "unexpected character"},
        {"[1,]", "unexpected character"},
        {"[1 2]", "expected ']' or ',' after array element"},
        {R"({"a" 1})", "expected ':' before object value"},
        {"{", "expected ':' before object value"},
        {R"({"a":1,)", "expected ':' before object value"},
        {R"({"a":1])", "expected '}' or ',' after object element"},
        {"012", "leading zeros are not allowed"},
        {"1.", "expected digit after '.'"},
        {"1e", "expected digit after 'e' or 'E'"},
        {R"("\u12)", "bad escaped character"},
        {R"("\u0000")", "bad unicode character"},
        {R"("\ude00")", "bad unicode character"},
        {R"("\ud83dx")", "expected second unicode surrogate part"},
        {std::string(100'000, '['), "nesting is too deep"},
    };
    for (const auto& row : kRows) {
        // The constructor itself parses and throws, so it has to run inside the callable.
        EXPECT_THAT([&] { Root root(row.first.c_str()); }, ThrowsMessage<JsonError>(StrEq(row.second)));
    }
}

TEST(VLSJson, LookupsThrowWhenTheShapeDiffers) {
    const Root root(R"({"a":1,"a":2,"list":[10,20,30]})");
    const Object* object = root.getObject();
    const Array* list = object->getArray("list");

    // Of two equal keys, the lookup finds the first.
    EXPECT_EQ(object->getNumber("a")->getValue(), 1);
    // An index before the start is no error: -4 on a list of three gives its first value, while 3,
    // just past the end, throws.
    EXPECT_EQ(list->getValue(-4)->toNumber()->getValue(), 10);
    EXPECT_THAT([&] { list->getValue(3); }, ThrowsMessage<JsonNull>(StrEq("index out of range")));
    EXPECT_THAT([&] { object->getValue("b"); }, ThrowsMessage<JsonNull>(StrEq("value not found: b")));
    EXPECT_THAT([&] { object->getString("a"); }, ThrowsMessage<JsonNull>(StrEq("value is not a string")));
    // A root made from null can be constructed; only asking it for an object throws.
    EXPECT_THAT([] { Root(nullptr).getObject(); }, ThrowsMessage<JsonError>(StrEq("value is not an object")));
}

TEST(VLSJson, EditsNeverTouchAnotherDocument) {
    const Root original(R"({"a":1,"b":[1,2],"c":3})");
    Root copy;
    // The object is copied into the new document, and the edits below go through the pointer to
    // that copy.
    Object* object = copy.setValue(*original.getObject())->toObject();
    Array* list = object->getArray("b");

    object->setValue("a", String("x"));
    object->removeValue("c");
    object->createObject("d");
    // The list goes from [1,2] to [1,null,2], then [1,null,true], then [null,true]: each index
    // refers to the list as the step before left it.
    list->linkValueSafe(new Null, 1, Array::kInsertBefore);
    list->linkValueSafe(new Boolean(true), 2, Array::kReplace);
    list->removeValue(0);
    EXPECT_THROW(list->linkValueSafe(new Null, 9, Array::kReplace), JsonNull);
    // A value that already belongs to another document cannot be linked in. Neither this failed
    // call nor the one above leaves a trace in the printed copy.
    EXPECT_THROW(object->linkValueSafe("e", original.getObject()->getValue("b")), JsonError);

    EXPECT_EQ(Print(copy), R"({"a":"x","b":[null,true],"d":{}})");
    EXPECT_EQ(Print(original), R"({"a":1,"b":[1,2],"c":3})");
}
