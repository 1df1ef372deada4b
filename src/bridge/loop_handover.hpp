#pragma once
#include <glib.h>

#include <functional>

namespace astrolume::bridge {

/**
 * Runs `work` on the thread that runs `context`, from a dispatch of the loop's own, and
 * destroys it there: never inside the caller, not even when the caller is that thread.
 * Answers to the page go this way because a caller on the main thread may itself be
 * inside the engine's handler for another message, and the engine's objects an answer
 * releases must not be let go of in the middle of that.
 */
void hand_to_loop(GMainContext* context, std::function<void()> work);

}  // namespace astrolume::bridge
