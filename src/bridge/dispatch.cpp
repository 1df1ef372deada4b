#include "bridge/dispatch.hpp"

#include <string>

namespace astrolume::bridge {

PluginCommandName split_plugin_command(std::string_view full_name) {
  const std::string_view rest = full_name.substr(kPluginPrefix.size());
  const std::size_t bar = rest.find('|');
  if (bar == std::string_view::npos) return {rest, {}};
  return {rest.substr(0, bar), rest.substr(bar + 1)};
}

const Plugin* Dispatcher::plugin_named(std::string_view name) const {
  for (const Plugin& plugin : plugins_) {
    if (plugin.name == name) return &plugin;
  }
  return nullptr;
}

void Dispatcher::run(const Command& command, std::string_view name, const json::Value& args, Settle& settle) {
  try {
    command(Arguments(name, args), settle);
  } catch (const CommandFailure& failure) {
    settle(Outcome::failure(failure.what()));
  }
}

void Dispatcher::dispatch(std::string_view command, const json::Value& args, const Caller& caller,
                          Settle settle) const {
  if (!command.starts_with(kPluginPrefix)) {
    // Application commands skip the capability set: the application declares no permissions.
    const Command* handled = application_ ? application_(command) : nullptr;
    if (!handled) {
      settle(Outcome::failure("Command " + std::string(command) + " not found"));
      return;
    }
    run(*handled, command, args, settle);
    return;
  }
  // The refusal comes before any lookup, so an unknown plugin reads the same as a forbidden one.
  if (capabilities_.authorise(command, caller).empty()) {
    settle(Outcome::failure("Command " + std::string(command) + " not allowed by ACL"));
    return;
  }
  const auto [plugin_name, command_name] = split_plugin_command(command);
  const Plugin* plugin = plugin_named(plugin_name);
  if (!plugin) {
    settle(Outcome::failure("plugin " + std::string(plugin_name) + " not found"));
    return;
  }
  const auto found = plugin->commands.find(command_name);
  if (found == plugin->commands.end()) {
    settle(Outcome::failure("Command " + std::string(command_name) + " not found"));
    return;
  }
  run(found->second, command_name, args, settle);
}

}  // namespace astrolume::bridge
