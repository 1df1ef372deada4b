#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app/context.hpp"

namespace astrolume {

/** The one window: its toolkit window and the web view that fills it. */
struct MainWindow {
  GtkWindow* window;       // owned by GTK's toplevel list until destroyed
  WebKitWebView* web_view;  // owned by the window
};

/**
 * Creates the main window of the configuration around a web view of `web_context`
 * whose page scripts come from `content`. Closing the window quits the event loop.
 */
MainWindow create_main_window(const AppContext& context, WebKitWebContext* web_context,
                              WebKitUserContentManager* content);

}  // namespace astrolume
