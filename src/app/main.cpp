#include <iostream>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/config.hpp"
#include "app/run.hpp"

// Options are answered before the toolkit starts: --help and --version need no display.
int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const astrolume::ProgramIdentity program{.command = astrolume::kAppConfig.package_name,
                                           .version = astrolume::kAppConfig.version,
                                           .application_id = astrolume::kAppConfig.application_id};
  if (const auto answer = astrolume::answer_command_line(arguments, program)) {
    std::cerr << answer->error << std::flush;
    // Help sent into a closed pipe or a full disk is no success.
    if (!(std::cout << answer->output << std::flush)) return 1;
    return answer->exit_status;
  }
  return astrolume::run();
}
