/*
 * Checks the record that the Java layer keeps of the calls made to it.
 */
#include "host/java/JavaLayer.h"

#include <gtest/gtest.h>

namespace {

using engine::java::Value;

// The record holds 2000 calls across all methods. With 2005 ticks and one tock, 2006 in all, the
// six oldest ticks, 0 to 5, are dropped, which leaves 1999.
TEST(JavaLayerTest, RemembersTheLatestCallsOldestFirst) {
    host::JavaLayer java;
    java.Define("game/Clock", {{"tick", "(I)V"}, {"tock", "()V"}});
    const auto tick = [&](std::int32_t count) { java.CallStatic({"game/Clock", "tick", "(I)V"}, {Value(count)}); };

    for (std::int32_t count = 0; count < 2005; ++count) tick(count);
    java.CallStatic({"game/Clock", "tock", "()V"}, {});
    const std::vector<host::Arguments> ticks = java.CallsTo("tick");
    ASSERT_EQ(ticks.size(), 1999u);
    EXPECT_EQ(ticks.front().Int(0), 6);
    EXPECT_EQ(ticks.back().Int(0), 2004);
    EXPECT_EQ(java.CallsTo("tock").size(), 1u);

    java.ForgetCalls();
    tick(7);
    ASSERT_EQ(java.CallsTo("tick").size(), 1u);
    EXPECT_EQ(java.CallsTo("tick").front().Int(0), 7);
    EXPECT_TRUE(java.CallsTo("tock").empty());
}

} // namespace
