#include "app/run.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/automation.hpp"
#include "app/context.hpp"
#include "app/gobject_ptr.hpp"
#include "app/main_window.hpp"
#include "assets/scheme.hpp"
#include "assets/serve.hpp"

namespace astrolume {
namespace {

[[noreturn]] void fatal(const std::string& message) {
  std::cerr << message << "\n";
  std::exit(kFatalExitStatus);
}

/** The toolkit needs a display; without one there is nothing to show. */
void start_toolkit() {
  GError* raw_error = nullptr;
  if (!gtk_init_with_args(nullptr, nullptr, nullptr, nullptr, nullptr, &raw_error)) {
    GErrorPtr error(raw_error);
    fatal(std::string("Failed to initialize gtk backend!: ") + (error ? error->message : "cannot open display"));
  }
}

/** Creates the window and web view, serves the page and runs the event loop. */
int run_application(const AppContext& context) {
  start_toolkit();
  WebKitWebContext* web_context = webkit_web_context_get_default();
  assets::attach_app_scheme(web_context, context.store);
  GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  automation::inject_test_settings(content.get());

  const MainWindow main = create_main_window(context, web_context, content.get());
  automation::allow_sessions(web_context, main.web_view, context.version);
  webkit_web_view_load_uri(main.web_view, (std::string(assets::kAppOrigin) + "/").c_str());
  gtk_widget_show_all(GTK_WIDGET(main.window));
  gtk_main();
  return 0;
}

}  // namespace

int run() {
  g_set_prgname(std::string(kAppConfig.package_name).c_str());
  g_set_application_name(std::string(kAppConfig.product_name).c_str());

  // The context is built on a start-up thread of its own whose 8 MiB stack does not
  // depend on the main thread's limits; the main thread waits for it.
  std::unique_ptr<AppContext> context;
  std::string failure;
  const bool started = run_on_large_stack([&] {
    try {
      context = build_context();
    } catch (const std::exception& error) {
      failure = error.what();
    }
  });
  if (!started) fatal("unable to create thread with 8MiB stack");
  if (!context) {
    std::cerr << "Failed to create the generated application context: " << failure << "\n";
    return kFatalExitStatus;
  }

  try {
    return run_application(*context);
  } catch (const std::exception& error) {
    fatal(std::string("Failed to run the application: ") + error.what());
  }
}

}  // namespace astrolume
