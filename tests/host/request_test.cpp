#include <gtest/gtest.h>

#include <set>

#include "bridge/bridge_script.hpp"
#include "bridge/command.hpp"
#include "bridge/json.hpp"
#include "bridge/request.hpp"

namespace astrolume::bridge {
namespace {

constexpr std::string_view kKey = "00112233445566778899aabbccddeeff";

TEST(ReadRequestTest, AcceptsOnlyRequestsSignedWithTheProcessKey) {
  const auto request = read_request(
      R"({"key":"00112233445566778899aabbccddeeff","command":"greet","args":{"name":"Io"},"headers":{}})", kKey);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->command, "greet");
  EXPECT_EQ(request->args, json::Value(json::Object{{"name", "Io"}}));

  const char* dropped[] = {
      R"({"key":"00112233445566778899aabbccddeefe","command":"greet","args":{}})",  // one digit off
      R"({"key":"00112233445566778899aabbccddeeff0","command":"greet","args":{}})",  // longer
      R"({"key":"","command":"greet","args":{}})",
      R"({"command":"greet","args":{}})",
      R"({"key":12,"command":"greet","args":{}})",
      R"({"key":"00112233445566778899aabbccddeeff","args":{}})",  // no command
      R"(["00112233445566778899aabbccddeeff","greet"])",
      "not json",
  };
  for (const char* text : dropped) EXPECT_FALSE(read_request(text, kKey)) << text;
  // A process without a key trusts nobody, not even an empty key.
  EXPECT_FALSE(read_request(R"({"key":"","command":"greet"})", ""));
}

TEST(ReadRequestTest, MissingArgumentsReadAsAnEmptyObject) {
  const auto request = read_request(R"({"key":"00112233445566778899aabbccddeeff","command":"greet"})", kKey);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->args, json::Value(json::Object{}));
}

TEST(InvokeKeyTest, IsFreshHexadecimalEachTime) {
  std::set<std::string> keys;
  for (int i = 0; i < 8; ++i) {
    const std::string key = new_invoke_key();
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 8u);
}

TEST(BridgeScriptTest, CarriesTheKeyAndTheChannel) {
  const std::string script = bridge_script(kKey);
  EXPECT_NE(script.find("var key = '00112233445566778899aabbccddeeff';"), std::string::npos);
  EXPECT_NE(script.find("handlers['quill']"), std::string::npos);
  EXPECT_EQ(script.find('@'), std::string::npos) << "a placeholder was left in";
}

TEST(ReplyEnvelopeTest, TellsResultsFromErrors) {
  EXPECT_EQ(reply_envelope(Outcome::success("Hello")), R"({"ok":true,"value":"Hello"})");
  EXPECT_EQ(reply_envelope(Outcome::success(nullptr)), R"({"ok":true,"value":null})");
  EXPECT_EQ(reply_envelope(Outcome::failure("Command x not found")), R"({"ok":false,"error":"Command x not found"})");
}

TEST(JsonTest, ReadsWhatThePageSends) {
  const auto parsed = json::parse(R"( {"a":[1,-2.5e1,true,false,null],"s":"q\"\\\/\n\u00e9\ud83d\ude80"} )");
  ASSERT_TRUE(parsed.ok);
  const json::Value expected = json::Object{
      {"a", json::Array{json::Number{1, true}, json::Number{-25, false}, true, false, nullptr}},
      {"s", "q\"\\/\n\xC3\xA9\xF0\x9F\x9A\x80"},
  };
  EXPECT_EQ(parsed.value, expected);
  EXPECT_EQ(json::serialize(parsed.value), "{\"a\":[1,-25,true,false,null],\"s\":\"q\\\"\\\\/\\n\xC3\xA9\xF0\x9F\x9A\x80\"}");
}

TEST(JsonTest, RefusesWhatIsNotJson) {
  for (const char* text : {"", "{", "[1,]", "{\"a\":1,}", "01", "1.", "-", "tru", "\"\x01\"", "\"\\x\"", "{a:1}",
                           "1 2", "\"\\u12\""}) {
    EXPECT_FALSE(json::parse(text).ok) << text;
  }
  EXPECT_FALSE(json::parse(std::string(200, '[') + std::string(200, ']')).ok) << "nesting without bound";
}

TEST(JsonTest, EscapesControlCharactersOnTheWayOut) {
  EXPECT_EQ(json::serialize(json::Value(std::string("a\x01\tb"))), "\"a\\u0001\\tb\"");
}

}  // namespace
}  // namespace astrolume::bridge
