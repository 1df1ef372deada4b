#include "app/command_line.hpp"

namespace astrolume {
namespace {

std::string help_text(const ProgramIdentity& program) {
  const std::string command(program.command);
  const std::string id(program.application_id);
  return "Usage: " + command + " [OPTION]\n" +
         "Opens the catalogue of astronomical objects on its observatory console, in a window\n"
         "of the graphical session.\n"
         "\n"
         "Options:\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "Environment:\n"
         "  DISPLAY, WAYLAND_DISPLAY  the graphical session the window opens in\n"
         "  XDG_DATA_HOME   where the web view keeps its data (default: ~/.local/share)\n"
         "  XDG_CACHE_HOME  where the web view keeps its cache (default: ~/.cache)\n"
         "  TZ              the time zone the observer's place is first guessed from\n"
         "\n"
         "Files:\n"
         "  $XDG_DATA_HOME/" + id + "/\n"
         "      the saved and recently viewed records, the observer's place and the\n"
         "      console's settings (the web view's local storage)\n"
         "  $XDG_CACHE_HOME/" + id + "/\n"
         "      the web view's cache\n"
         "  $XDG_DATA_HOME/" + command + "/, $XDG_CACHE_HOME/" + command + "/\n"
         "      where earlier versions kept the same; moved to the folders above on the\n"
         "      first start, when those do not exist yet\n";
}

/** The argument as the one line of the error shows it: control characters would break the line or the terminal. */
std::string shown(std::string_view argument) {
  std::string text(argument);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

CommandLineAnswer refusal(const ProgramIdentity& program, std::string_view what, std::string_view argument) {
  const std::string command(program.command);
  return {.output = "",
          .error = command + ": " + std::string(what) + " '" + shown(argument) + "'; see " + command + " --help\n",
          .exit_status = kUsageExitStatus};
}

}  // namespace

std::optional<CommandLineAnswer> answer_command_line(std::span<const std::string_view> arguments,
                                                     const ProgramIdentity& program) {
  bool options_ended = false;
  for (const std::string_view argument : arguments) {
    if (!options_ended && argument == "--") {
      options_ended = true;
      continue;
    }
    if (options_ended || argument == "-" || !argument.starts_with('-')) {
      return refusal(program, "unexpected argument", argument);
    }
    if (argument == "--help" || argument == "-h") {
      return CommandLineAnswer{.output = help_text(program), .error = "", .exit_status = 0};
    }
    if (argument == "--version") {
      const std::string version = std::string(program.command) + " " + std::string(program.version) + "\n";
      return CommandLineAnswer{.output = version, .error = "", .exit_status = 0};
    }
    return refusal(program, "unknown option", argument);
  }
  return std::nullopt;
}

}  // namespace astrolume
