#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace astrolume {

/** What the command line needs to know of the program to answer. */
struct ProgramIdentity {
  std::string_view command;  // as the user types it, for usage and messages
  std::string_view version;
  std::string_view application_id;  // names the folders the web view keeps its data in
};

/** An answer given instead of opening the window: what to print, and the exit status. */
struct CommandLineAnswer {
  std::string output;  // for standard output
  std::string error;   // for standard error
  int exit_status = 0;
  bool operator==(const CommandLineAnswer&) const = default;
};

/** Exit status for a command line the program does not understand. */
inline constexpr int kUsageExitStatus = 2;

/**
 * Reads the arguments after the program's name, in order; the first that decides wins.
 * Nothing when the window is to open as it does without arguments; otherwise the help,
 * the version, or a one-line error naming the first argument not understood. Needs no
 * display, so it runs before the toolkit starts.
 */
std::optional<CommandLineAnswer> answer_command_line(std::span<const std::string_view> arguments,
                                                     const ProgramIdentity& program);

}  // namespace astrolume
