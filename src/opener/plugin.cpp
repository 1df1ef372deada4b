#include "opener/plugin.hpp"

#include <thread>

#include "opener/detached_start.hpp"
#include "opener/launchers.hpp"
#include "opener/link_interceptor.hpp"
#include "opener/reveal.hpp"

namespace astrolume::opener {
namespace {

using bridge::Arguments;
using bridge::Outcome;
using bridge::Settle;

/** Starts what `plan` names, first that starts wins; nothing on success, else the last error text. */
std::optional<std::string> start_plan(const std::vector<CommandLine>& plan) {
  const std::string search_path = process_search_path();
  return start_first(plan, [&](const CommandLine& command) { return start_detached(command, search_path); });
}

/** Runs `work` off the main thread: launchers and the bus may take their time. */
void on_worker(std::function<void()> work) { std::thread(std::move(work)).detach(); }

bridge::Command open_url(const UrlScope& scope) {
  return [&scope](const Arguments& args, Settle settle) {
    std::string url = args.text("url");
    std::optional<std::string> program = args.optional_text("with");
    if (auto refusal = scope_refusal(scope, url, program)) {
      settle(Outcome::failure(std::move(*refusal)));
      return;
    }
    on_worker([url = std::move(url), program = std::move(program), settle = std::move(settle)] {
      const auto error = start_plan(launch_plan(url, program, under_wsl(read_platform_facts())));
      settle(error ? Outcome::failure(*error) : Outcome::success(nullptr));
    });
  };
}

// The program grants no path scope, so every path is refused; the command exists so a
// call reaching it gets the opener's own answer rather than "not found".
bridge::Command open_path() {
  return [](const Arguments& args, Settle settle) {
    const std::string path = args.text("path");
    const std::optional<std::string> program = args.optional_text("with");
    std::string message = "Not allowed to open path " + path;
    if (program) message += " with " + *program;
    settle(Outcome::failure(std::move(message)));
  };
}

bridge::Command reveal_item_in_dir() {
  return [](const Arguments& args, Settle settle) {
    std::vector<std::string> paths = args.text_list("paths");
    on_worker([paths = std::move(paths), settle = std::move(settle)] {
      const auto error = reveal_items(paths);
      settle(error ? Outcome::failure(*error) : Outcome::success(nullptr));
    });
  };
}

}  // namespace

bridge::Plugin opener_plugin(const UrlScope& scope) {
  bridge::Plugin plugin{.name = "opener", .commands = {}, .page_scripts = {std::string(kLinkInterceptorScript)}};
  plugin.commands.emplace("open_url", open_url(scope));
  plugin.commands.emplace("open_path", open_path());
  plugin.commands.emplace("reveal_item_in_dir", reveal_item_in_dir());
  return plugin;
}

void open_in_default_handler(std::string address) {
  on_worker([address = std::move(address)] {
    // Nobody is waiting for the outcome: the page asked for a window it will never see.
    (void)start_plan(default_handler_launchers(address, under_wsl(read_platform_facts())));
  });
}

}  // namespace astrolume::opener
