// The floor every program on this platform pays: one GTK 3 window holding one
// WebKitGTK 4.1 web view that shows a one-line page served from a custom scheme.
// Nothing else: no store, no bridge, no scripts. The benchmarks start it beside
// Astrolume and compare first frame and memory.
//
// Environment, read for the hardware-acceleration measurements:
//   FLOOR_ACCELERATION=never|on-demand|always   (default: the engine's own)
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>

namespace {

constexpr char kPage[] =
    "<!doctype html><html><head><meta charset=utf-8><title>Observatory</title></head>"
    "<body style=\"margin:0;background:#0a0c0f;color:#e6ebf1;font:48px sans-serif;"
    "display:grid;place-items:center;height:100vh\">Observatory</body></html>";

void answer(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* body = g_memory_input_stream_new_from_data(kPage, sizeof kPage - 1, nullptr);
  webkit_uri_scheme_request_finish(request, body, sizeof kPage - 1, "text/html");
  g_object_unref(body);
}

void apply_acceleration(WebKitWebView* view) {
  const char* wanted = g_getenv("FLOOR_ACCELERATION");
  if (!wanted) return;
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  if (!std::strcmp(wanted, "never")) webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  if (!std::strcmp(wanted, "on-demand")) webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_ON_DEMAND);
  if (!std::strcmp(wanted, "always")) webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "floor", answer, nullptr, nullptr);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Observatory");
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 840);
  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  apply_acceleration(view);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(view, "floor://localhost/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
