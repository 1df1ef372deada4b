#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace astrolume::telescope {

/**
 * The page's waiting "watch" calls, answered when the status moves past the version each
 * has seen, or after a longest wait with the status unchanged. A change of the mount's
 * position alone (it streams several times a second) answers no sooner than `position_pace`
 * after the previous answer; any other change answers at once. So a page that keeps one
 * watch waiting sees every change of state as it happens and calls at most twice a second
 * while a mount moves, and not at all while nothing changes. Pure: the caller gives the
 * time and wakes it when `next_wake` says.
 */
class StatusWatchers {
 public:
  using Clock = std::chrono::steady_clock;
  using Answer = std::function<void()>;  // answers one watch with the current status

  struct Pace {
    std::chrono::milliseconds position_pace{500};
    // The engine retires the script context a page's message came in after about ten quiet
    // seconds; a watch answered later than that is answered in a context the engine has
    // let go of, and releasing it then can bring the program down. Five seconds keeps every
    // watch well inside, and a quiet page still sends no more than one call in five seconds.
    std::chrono::milliseconds longest_wait{5000};
    std::size_t most_waiting = 8;  // beyond this the oldest watch is answered at once
  };

  explicit StatusWatchers(Pace pace) : pace_(pace) {}

  /** A watch from a page that has seen `seen`; answered now when it may be. */
  void add(std::uint64_t seen, Answer answer, Clock::time_point now);

  /** The status moved to `version`; `significant` when more than the position changed. */
  void changed(std::uint64_t version, bool significant, Clock::time_point now);

  /** Answers every watch that is due at `now`. */
  void wake(Clock::time_point now);

  /** When the next watch falls due without a change, if any waits. */
  std::optional<Clock::time_point> next_wake() const;

  std::size_t waiting() const { return waiting_.size(); }

 private:
  struct Waiting {
    std::uint64_t seen;
    Answer answer;
    Clock::time_point deadline;
  };

  bool may_answer(const Waiting& watch, Clock::time_point now) const;
  void answer(Waiting watch, Clock::time_point now);

  Pace pace_;
  std::vector<Waiting> waiting_;
  std::uint64_t version_ = 0;
  std::uint64_t significant_version_ = 0;
  std::optional<Clock::time_point> last_answer_;
};

}  // namespace astrolume::telescope
