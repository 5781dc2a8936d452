/*
 * Writes a JSON value as text without indentation or line breaks, for Reply().
 */
#include "tests/store/sales/SalesTest.h"

#include <json/writer.h>

namespace test {

std::string SalesTest::WriteJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

} // namespace test
