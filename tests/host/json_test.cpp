#include <gtest/gtest.h>
#include <locale.h>
#include <sys/wait.h>

#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "bridge/json.hpp"
#include "printers.hpp"

namespace astrolume::json {
namespace {

TEST(JsonTest, ReadsWhatThePageSends) {
  const auto parsed = parse(R"( {"a":[1,-2.5e1,true,false,null],"s":"q\"\\\/\n\u00e9\ud83d\ude80"} )");
  ASSERT_TRUE(parsed);
  const Value expected = Object{
      {"a", Array{Number{1, true}, Number{-25, false}, true, false, nullptr}},
      {"s", "q\"\\/\n\xC3\xA9\xF0\x9F\x9A\x80"},
  };
  EXPECT_EQ(*parsed, expected);
  EXPECT_EQ(serialize(*parsed), "{\"a\":[1,-25,true,false,null],\"s\":\"q\\\"\\\\/\\n\xC3\xA9\xF0\x9F\x9A\x80\"}");
}

TEST(JsonTest, KeepsMembersInTheOrderWritten) {
  const auto parsed = parse(R"({"zeta":1,"alpha":2,"mid":{"b":1,"a":2}})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, Value(Object{{"zeta", 1}, {"alpha", 2}, {"mid", Object{{"b", 1}, {"a", 2}}}}));
  EXPECT_EQ(serialize(*parsed), R"({"zeta":1,"alpha":2,"mid":{"b":1,"a":2}})");
}

TEST(JsonTest, TellsIntegersFromFractions) {
  const struct {
    const char* text;
    Number number;
  } cases[] = {
      {"3", {3, true}},       {"-7", {-7, true}},          {"0", {0, true}},
      {"1.5", {1.5, false}},  {"1e2", {100, false}},       {"1E+2", {100, false}},
      {"-0.25", {-0.25, false}}, {"9223372036854775807", {9223372036854775807.0, true}},
      {"-9223372036854775808", {-9223372036854775808.0, true}},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(parse(text), Result<Value>(Value(number))) << text;
}

TEST(JsonTest, RefusesWhatIsNotJson) {
  using namespace std::string_literals;
  const std::string refused[] = {
      "", "  ", "{", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "1 2", "[1]x", "true false",
      // Numbers outside the grammar, which JSON-GLib alone would read.
      "01", "-01", "00", "1.", ".5", "-", "+1", "0x10", "1e", "1e+", "1.2.3", "NaN", "Infinity",
      // Words and quotes that are not JSON's.
      "tru", "truex", "nul", "{a:1}", "'a'", "/* c */ 1", "// c\n1",
      // Strings: raw control characters, unknown and cut-off escapes, an escaped NUL.
      "\"\x01\"", "\"a\tb\"", "\"\\x\"", "\"\\u12\"", "\"\\u12G4\"", "\"abc", "\"a\\u0000b\"",
      // Bytes that are not UTF-8, and NUL bytes.
      "\"\xFF\"", "\"\xC3\"", "[1,\0 2]"s, "1\0"s, "\"a\0b\""s,
  };
  for (const std::string& text : refused) EXPECT_FALSE(parse(text)) << text;
}

TEST(JsonTest, RefusesIntegersItCannotHoldAndReadsHugeFractionsAsInfinity) {
  EXPECT_FALSE(parse("9223372036854775808"));
  EXPECT_FALSE(parse("-9223372036854775809"));
  EXPECT_FALSE(parse("[123456789012345678901234567890]"));
  const auto huge = parse("1e999");
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->as<Number>()->value, HUGE_VAL);
  EXPECT_FALSE(huge->as<Number>()->integer);
}

TEST(JsonTest, RefusesNestingBeyondAHundredAndTwentyEightLevels) {
  const auto nested = [](std::size_t depth, const char* open, const char* inner, const char* close) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
  };
  EXPECT_TRUE(parse(nested(128, "[", "1", "]")));
  EXPECT_TRUE(parse(nested(128, "{\"a\":", "1", "}")));
  EXPECT_FALSE(parse(nested(129, "[", "", "]")));
  EXPECT_FALSE(parse(nested(129, "{\"a\":", "{}", "}")));
  // Deep enough to overflow the stack of a reader without a bound, and only brackets.
  EXPECT_FALSE(parse(std::string(200000, '[') + std::string(200000, ']')));
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(parse("\"" + std::string(1000, '[') + "\""));
}

TEST(JsonTest, ReadsLoneSurrogatesAsReplacementCharacters) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {R"("\ud800")", "\xEF\xBF\xBD"},
      {R"("\udc00x")", "\xEF\xBF\xBDx"},
      {R"("\ud800\u0041")", "\xEF\xBF\xBD" "A"},
      {R"("\ud83d\ude80")", "\xF0\x9F\x9A\x80"},
      {R"("\ud83d\ud83d\ude80")", "\xEF\xBF\xBD\xF0\x9F\x9A\x80"},
  };
  for (const auto& [text, read] : cases) EXPECT_EQ(parse(text), Result<Value>(Value(read))) << text;
}

TEST(JsonTest, WritesEveryControlCharacterInAStringEscaped) {
  for (char c = 1; c < 0x20; ++c) {
    const std::string text = std::string("a") + c;
    const std::string written = serialize(Value(text));
    for (const char w : written) EXPECT_GE(static_cast<unsigned char>(w), 0x20) << int(c) << ": " << written;
    EXPECT_EQ(parse(written), Result<Value>(Value(text))) << int(c) << ": " << written;
  }
}

TEST(JsonTest, WritesFractionsInExponentFormAsJsonThatReadsBack) {
  const struct {
    double number;
    const char* text;
  } cases[] = {
      {-2e-8, "-2e-08"},  // JSON-GLib alone writes "-2e-08.0"
      {1e-7, "9.9999999999999995e-08"},  // seventeen digits, as JSON-GLib writes fractions
      {-1.25e-7, "-1.2499999999999999e-07"},
  };
  for (const auto& [number, text] : cases) {
    // The texts look like numbers to a scanner that loses track of an escaped quote.
    const std::string written =
        serialize(Value(Array{Value(number), Value(std::string("e-08.0")), Value(std::string("a\"2e-08.0"))}));
    EXPECT_EQ(written, std::string("[") + text + R"(,"e-08.0","a\"2e-08.0"])") << number;
    const auto read = parse(written);
    ASSERT_TRUE(read) << written;
    EXPECT_EQ(read->as<Array>()->at(0).as<Number>()->value, number);
  }
}

TEST(JsonTest, EscapesControlCharactersOnTheWayOut) {
  EXPECT_EQ(serialize(Value(std::string("a\x01\tb"))), "\"a\\u0001\\tb\"");
  EXPECT_EQ(serialize(Value(std::string("line\nquote\"back\\slash"))), R"("line\nquote\"back\\slash")");
}

TEST(JsonTest, WritesWholeNumbersBareAndWhatJsonCannotHoldAsNull) {
  const struct {
    double number;
    const char* text;
  } cases[] = {
      {3, "3"},
      {-25, "-25"},
      {1280, "1280"},
      {1.5, "1.5"},
      {-0.25, "-0.25"},
      {1e18, "1000000000000000000"},
      {1e21, "null"},  // JSON-GLib would write "1e+21.0"
      {HUGE_VAL, "null"},
      {std::nan(""), "null"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(serialize(Value(number)), text) << number;
  // A fraction reads back as the same number, whatever digits it is written with.
  const auto tenth = parse(serialize(Value(0.1)));
  ASSERT_TRUE(tenth);
  EXPECT_EQ(tenth->as<Number>()->value, 0.1);
}

/** A locale whose decimal separator is a comma, made with localedef in a temporary folder. */
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("astrolume-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // localedef reports warnings with status 1 and still writes the locale.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
      GTEST_SKIP() << "localedef could not make de_DE.UTF-8 (package locales missing?), so no comma locale to test in";
    }
    setenv("LOCPATH", folder_.c_str(), 1);
    previous_ = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "the generated de_DE.UTF-8 locale did not load";
  }

  void TearDown() override {
    if (!previous_.empty()) std::setlocale(LC_NUMERIC, previous_.c_str());
    unsetenv("LOCPATH");
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::string previous_;
};

TEST_F(CommaLocale, ReadsAndWritesNumbersWithAPoint) {
  ASSERT_EQ(std::string(localeconv()->decimal_point), ",") << "the test locale is not a comma locale";
  EXPECT_EQ(parse("[1.5,2.25e1]"), Result<Value>(Value(Array{Number{1.5, false}, Number{22.5, false}})));
  EXPECT_EQ(serialize(Value(Array{1.5, -0.25})), "[1.5,-0.25]");
}

}  // namespace
}  // namespace astrolume::json
