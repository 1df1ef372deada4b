#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "opener/launchers.hpp"

namespace astrolume::opener {

/**
 * The executable that `name` names on the search path `search_path` (":"-separated; empty
 * elements are skipped, never read as the current directory), or the errno saying why
 * there is none. A name with a "/" is taken as it is.
 */
struct FoundProgram {
  std::string path;
  int error = 0;
};
FoundProgram find_program(std::string_view name, std::string_view search_path);

/**
 * Starts `command` detached: in a session of its own, its standard streams on the
 * null device, never waited for. Returns 0 once it has started, or the errno of the
 * lookup or of the exec that failed. The program is looked up on `search_path`.
 */
int start_detached(const CommandLine& command, std::string_view search_path);

/** The process's own search path (PATH), empty when unset. */
std::string process_search_path();

}  // namespace astrolume::opener
