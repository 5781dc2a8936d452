/*
 * Reads back the analytics events that the game has written to its queue file, so that a test can
 * compare them as records or as lines of text. QueueAnalyticsEvents sets up the tracker and so
 * comes before the events to be checked.
 */
#include "tests/support/QueuedEvents.h"

#include "foundation/Settings.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <sstream>

namespace test {

void QueueAnalyticsEvents() {
    tarnwick::TarnwickAnalyticsManager::GetInstance()->InitializeInHouseAnalytics(
        "app", tarnwick::PlatForm::Android, velisto::GetSettings().analyticsTrackerUrl);
}

std::vector<Json::Value> QueuedEventRecords() {
    using Files = velisto::VLSFileSaverAdapter;
    const std::string file =
        Files::GetFileFileContent(Files::GetFilePathInDocuments("TWInHouseAnalyticsDataQueue.json"));
    std::vector<Json::Value> events;
    // Empty content stands for an empty list, as empty text would fail the test in ParseJson.
    for (const Json::Value& entry : ParseJson(file.empty() ? "[]" : file)) {
        // An entry is a string of objects without brackets: {"a":1},{"b":2} is parsed as
        // [{"a":1},{"b":2}] and gives two events.
        for (const Json::Value& event : ParseJson('[' + entry.asString() + ']')) events.push_back(event);
    }
    return events;
}

std::vector<std::string> QueuedEvents() {
    std::vector<std::string> lines;
    for (const Json::Value& event : QueuedEventRecords()) {
        std::string line = event["category"].asString();
        for (const char* key :
             {"action", "opt_label", "opt_value1", "opt_value2", "opt_value3", "coins", "xp", "other"}) {
            // A missing key adds an empty field, so the places hold: category a with only coins 5
            // gives a//////5//.
            line += '/' + event[key].asString();
        }
        lines.push_back(line);
    }
    return lines;
}

Json::Value ParseJson(const std::string& text) {
    std::istringstream stream(text);
    Json::Value value;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, &errors)) << errors << text;
    return value;
}

} // namespace test
