#pragma once
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/json.hpp"

namespace astrolume::bridge {

/** How one call ended: a result, or an error whose value is the message text. */
struct Outcome {
  bool ok = true;
  json::Value value;

  static Outcome success(json::Value result) { return {true, std::move(result)}; }
  static Outcome failure(std::string message) { return {false, json::Value(std::move(message))}; }
  bool operator==(const Outcome&) const = default;
};

/** Settles one call. The bridge's settle may be called from any thread, and only the first call counts. */
using Settle = std::function<void(Outcome)>;

/** A command's failure, thrown while it runs on the main thread; its message goes to the page. */
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/**
 * Reads a command's arguments by name. Every fault is thrown as a CommandFailure
 * worded for the page: a missing key, or a value of the wrong type with the reason.
 */
class Arguments {
 public:
  Arguments(std::string_view command, const json::Value& args) : command_(command), args_(args) {}

  std::string_view command() const { return command_; }
  std::string text(std::string_view name) const;
  std::optional<std::string> optional_text(std::string_view name) const;
  std::vector<std::string> text_list(std::string_view name) const;
  double number(std::string_view name) const;

 private:
  /** The member, or nullptr when it is absent; null counts as absent for optional arguments. */
  const json::Value* find(std::string_view name) const;
  const json::Value& required(std::string_view name) const;
  [[noreturn]] void invalid(std::string_view name, const std::string& reason) const;

  std::string command_;
  const json::Value& args_;
};

/** The parse error's text for `value` where something of kind `expected` was wanted ("a string"). */
std::string type_mismatch(const json::Value& value, std::string_view expected);

/** A command runs on the main thread; it settles now, or later from a worker. */
using Command = std::function<void(const Arguments&, Settle)>;

/** A command that answers at once with a value, or fails by throwing CommandFailure. */
Command answer_now(std::function<json::Value(const Arguments&)> answer);

/** A named family of commands, with the scripts it gives every page of the main view. */
struct Plugin {
  std::string name;
  std::map<std::string, Command, std::less<>> commands;
  std::vector<std::string> page_scripts;
};

}  // namespace astrolume::bridge
