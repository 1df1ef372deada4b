#pragma once

namespace astrolume {

/** Exit status after a fatal start-up error. */
inline constexpr int kFatalExitStatus = 101;

/** Builds and runs the application; returns the process's exit status once the window has closed. */
int run();

}  // namespace astrolume
