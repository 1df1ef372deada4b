#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace astrolume {
namespace {

constexpr ProgramIdentity kProgram{.command = "astrolume", .version = "4.5.6", .application_id = "org.example.Sky"};

std::optional<CommandLineAnswer> answer(std::vector<std::string_view> arguments) {
  return answer_command_line(arguments, kProgram);
}

TEST(CommandLine, OpensTheWindowWithoutOptions) {
  EXPECT_EQ(answer({}), std::nullopt);
  EXPECT_EQ(answer({"--"}), std::nullopt);
}

TEST(CommandLine, AnswersHelpAndVersionOnStandardOutput) {
  const CommandLineAnswer version{.output = "astrolume 4.5.6\n", .error = "", .exit_status = 0};
  struct Case {
    std::vector<std::string_view> arguments;
    bool help;  // else the version
  };
  for (const auto& [arguments, help] : std::vector<Case>{
           {{"--version"}, false},
           {{"--help"}, true},
           {{"-h"}, true},
           {{"--version", "--help"}, false},
           {{"--help", "--version"}, true},
           {{"--version", "--no-such-option"}, false},
       }) {
    std::string shown;
    for (auto argument : arguments) shown += std::string(argument) + " ";
    const auto answered = answer(arguments);
    ASSERT_TRUE(answered) << shown;
    EXPECT_EQ(answered->exit_status, 0) << shown;
    EXPECT_EQ(answered->error, "") << shown;
    if (help) {
      EXPECT_TRUE(answered->output.starts_with("Usage: astrolume [OPTION]\n")) << shown;
    } else {
      EXPECT_EQ(*answered, version) << shown;
    }
  }
}

TEST(CommandLine, HelpNamesTheOptionsEnvironmentAndFolders) {
  const std::string help = answer({"--help"})->output;
  for (const char* expected : {"--help", "--version", "DISPLAY", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TZ",
                               "$XDG_DATA_HOME/org.example.Sky/", "$XDG_CACHE_HOME/org.example.Sky/",
                               "$XDG_DATA_HOME/astrolume/"}) {
    EXPECT_NE(help.find(expected), std::string::npos) << expected;
  }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowInOneLineWithStatusTwo) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string error;
  };
  for (const auto& [arguments, error] : std::vector<Case>{
           {{"--verbose"}, "astrolume: unknown option '--verbose'; see astrolume --help\n"},
           {{"-V"}, "astrolume: unknown option '-V'; see astrolume --help\n"},
           {{"--help=all"}, "astrolume: unknown option '--help=all'; see astrolume --help\n"},
           {{"--versions"}, "astrolume: unknown option '--versions'; see astrolume --help\n"},
           {{"Sirius"}, "astrolume: unexpected argument 'Sirius'; see astrolume --help\n"},
           {{"-"}, "astrolume: unexpected argument '-'; see astrolume --help\n"},
           {{"--", "--help"}, "astrolume: unexpected argument '--help'; see astrolume --help\n"},
           {{""}, "astrolume: unexpected argument ''; see astrolume --help\n"},
           // The first argument not understood decides, before a later --help.
           {{"--bogus", "--help"}, "astrolume: unknown option '--bogus'; see astrolume --help\n"},
           // Control characters cannot break the line or reach the terminal.
           {{"--a\nb\x1b[2J"}, "astrolume: unknown option '--a?b?[2J'; see astrolume --help\n"},
       }) {
    const auto answered = answer(arguments);
    ASSERT_TRUE(answered) << error;
    EXPECT_EQ(*answered, (CommandLineAnswer{.output = "", .error = error, .exit_status = kUsageExitStatus}));
  }
}

}  // namespace
}  // namespace astrolume
