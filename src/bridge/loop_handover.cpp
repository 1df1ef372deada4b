#include "bridge/loop_handover.hpp"

#include <memory>
#include <utility>

namespace astrolume::bridge {

void hand_to_loop(GMainContext* context, std::function<void()> work) {
  // Not g_main_context_invoke: on the loop's own thread it runs the work at once, inside
  // whatever the caller is in the middle of.
  GSource* source = g_idle_source_new();
  // Default priority, not idle: answers must not wait behind the page's drawing.
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(work)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  g_source_attach(source, context);
  g_source_unref(source);
}

}  // namespace astrolume::bridge
