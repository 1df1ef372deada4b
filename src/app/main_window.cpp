#include "app/main_window.hpp"

#include <string>

#include "app/automation.hpp"
#include "platform/glib.hpp"

namespace astrolume {
namespace {

GObjectPtr<GdkPixbuf> icon_pixbuf(const WindowIcon& icon) {
  const GBytesPtr pixels(g_bytes_new_static(icon.rgba.data(), icon.rgba.size()));  // the context outlives the window
  return GObjectPtr<GdkPixbuf>(gdk_pixbuf_new_from_bytes(pixels.get(), GDK_COLORSPACE_RGB, TRUE, 8, WindowIcon::kSize,
                                                         WindowIcon::kSize, WindowIcon::kSize * 4));
}

WebKitWebView* create_web_view(WebKitWebContext* web_context, WebKitUserContentManager* content) {
  auto* web_view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,
                                                "user-content-manager", content, "is-controlled-by-automation",
                                                automation::allowed() ? TRUE : FALSE, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(web_view);
  webkit_settings_set_enable_javascript(settings, TRUE);
  webkit_settings_set_zoom_text_only(settings, FALSE);
  // The console is flat 2-D paint; compositing buys it nothing visible. Without a GPU the
  // engine composites on a software rasteriser, and its layers then held more than twice
  // the web process's memory after browsing and slowed the first frame and every view
  // change (README, "Performance"). Drawing straight into the window avoids all of that.
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  return web_view;
}

void apply_size(GtkWindow* window, const WindowConfig& config) {
  gtk_window_set_default_size(window, config.width, config.height);
  GdkGeometry limits{};
  limits.min_width = config.min_width;
  limits.min_height = config.min_height;
  gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window, config.resizable);
}

}  // namespace

MainWindow create_main_window(const AppContext& context, WebKitWebContext* web_context,
                              WebKitUserContentManager* content) {
  const WindowConfig& config = context.config.main_window;
  auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window, std::string(config.title).c_str());
  gtk_window_set_role(window, std::string(config.label).c_str());
  apply_size(window, config);
  gtk_window_set_decorated(window, config.decorations);
  gtk_window_set_keep_above(window, config.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, config.skip_taskbar);
  gtk_window_set_accept_focus(window, TRUE);
  gtk_window_set_icon(window, icon_pixbuf(context.icon).get());

  WebKitWebView* web_view = create_web_view(web_context, content);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(web_view));

  // The web view's "close" is left unanswered: the page raises it with window.close(), and
  // the page may not end the program. Only the user closing the window does (and, in the
  // test flavour, the end of an automation session).
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  return {window, web_view};
}

}  // namespace astrolume
