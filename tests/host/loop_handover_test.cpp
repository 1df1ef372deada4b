#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "bridge/loop_handover.hpp"

namespace astrolume::bridge {
namespace {

/** A loop of the test's own, run by the test's thread: the stand-in for the main loop. */
class OwnLoop {
 public:
  OwnLoop() : context_(g_main_context_new()) { g_main_context_push_thread_default(context_); }
  ~OwnLoop() {
    while (g_main_context_iteration(context_, FALSE)) {
    }
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
  }
  OwnLoop(const OwnLoop&) = delete;
  OwnLoop& operator=(const OwnLoop&) = delete;

  GMainContext* context() const { return context_; }

  /** Runs `body` from a dispatch of the loop, as the engine's handlers run, and returns once it has. */
  void inside_a_dispatch(const std::function<void()>& body) {
    bool ran = false;
    std::function<void()> dispatched = [&] {
      body();
      ran = true;
    };
    GSource* source = g_idle_source_new();
    g_source_set_callback(
        source,
        [](gpointer data) -> gboolean {
          (*static_cast<std::function<void()>*>(data))();
          return G_SOURCE_REMOVE;
        },
        &dispatched, nullptr);
    g_source_attach(source, context_);
    g_source_unref(source);
    while (!ran) g_main_context_iteration(context_, TRUE);
  }

  /** Iterates until `done` or five seconds have passed; whether `done` holds. */
  bool iterate_until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(context_, FALSE);
    return done();
  }

 private:
  GMainContext* context_;
};

/** Records, when it goes, the thread it went on: stands for the engine references an answer holds. */
class Held {
 public:
  explicit Held(std::optional<std::thread::id>& released_on) : released_on_(released_on) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() { released_on_ = std::this_thread::get_id(); }

 private:
  std::optional<std::thread::id>& released_on_;
};

TEST(HandToLoop, NeverRunsInsideTheCallerOnTheLoopsOwnThread) {
  // Called from inside a dispatch (an answer settled in the engine's handler for a message)
  // and from the loop's thread between dispatches: either way the work waits for the loop.
  for (const bool from_dispatch : {true, false}) {
    SCOPED_TRACE(from_dispatch ? "inside a dispatch" : "between dispatches");
    OwnLoop loop;
    std::vector<const char*> order;
    std::optional<std::thread::id> released_on;
    const auto hand_over = [&] {
      auto held = std::make_shared<Held>(released_on);
      hand_to_loop(loop.context(), [&order, held] { order.push_back("work"); });
      held.reset();
      order.push_back("caller returns");
      EXPECT_FALSE(released_on) << "the work's captures were let go of inside the caller";
    };
    if (from_dispatch) {
      loop.inside_a_dispatch(hand_over);
    } else {
      hand_over();
    }
    ASSERT_TRUE(loop.iterate_until([&] { return released_on.has_value(); }));
    EXPECT_EQ(order, (std::vector<const char*>{"caller returns", "work"}));
    EXPECT_EQ(released_on, std::this_thread::get_id());
  }
}

TEST(HandToLoop, WorkFromAnotherThreadRunsAndIsReleasedOnTheLoopsThread) {
  OwnLoop loop;
  std::optional<std::thread::id> ran_on;
  std::optional<std::thread::id> released_on;
  std::thread worker([&] {
    auto held = std::make_shared<Held>(released_on);
    hand_to_loop(loop.context(), [&ran_on, held] { ran_on = std::this_thread::get_id(); });
  });
  worker.join();  // the worker is gone before the loop runs: nothing of the work may need it
  EXPECT_FALSE(ran_on);
  ASSERT_TRUE(loop.iterate_until([&] { return released_on.has_value(); }));
  EXPECT_EQ(ran_on, std::this_thread::get_id());
  EXPECT_EQ(released_on, std::this_thread::get_id());
}

}  // namespace
}  // namespace astrolume::bridge
