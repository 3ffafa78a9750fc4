/*
 * Checks that a repeated key is found at any nesting depth, but not across different objects.
 */
#include <gtest/gtest.h>

#include "platform/core/json_keys.h"

namespace {

TEST(JsonKeys, ARepeatedKeyCountsOnlyWithinOneObject) {
  struct Case {
    const char* text;
    bool repeated;
  };
  for (const Case& c : {
           Case{R"({"a": 1, "a": 2})", true},
           Case{R"({"a": {"b": 1, "b": 1}})", true},
           Case{R"({"a\u0062": 1, "ab": 2})", true},
           Case{R"({"a": {"b": 1}, "b": 2})", false},
           Case{R"([{"a": 1}, {"a": 1}])", false},
           Case{R"({"a": 1, "A": 2})", false},
           Case{R"({"a": 1, "a": 2)", false},
           Case{"", false},
       }) {
    EXPECT_EQ(engine::json::hasRepeatedKey(c.text), c.repeated) << c.text;
  }
}

}  // namespace
