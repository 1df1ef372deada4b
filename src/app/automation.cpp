#include "app/automation.hpp"

#ifdef ASTROLUME_AUTOMATION
#include <string>

#include "app/config.hpp"
#endif

namespace astrolume::automation {

#ifdef ASTROLUME_AUTOMATION
bool allowed() { return true; }

namespace {

WebKitWebView* hand_over_main_view(WebKitAutomationSession*, gpointer web_view) {
  return WEBKIT_WEB_VIEW(web_view);
}

struct Session {
  WebKitWebView* web_view;
  Version version;
};

void on_session_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  const auto* started = static_cast<const Session*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(kAppConfig.product_name).c_str());
  webkit_application_info_set_version(info, started->version.major, started->version.minor, started->version.patch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(hand_over_main_view), started->web_view);
}

}  // namespace

void allow_sessions(WebKitWebContext* web_context, WebKitWebView* web_view, const Version& version) {
  webkit_web_context_set_automation_allowed(web_context, TRUE);
  g_signal_connect_data(web_context, "automation-started", G_CALLBACK(on_session_started),
                        new Session{web_view, version},
                        [](gpointer data, GClosure*) { delete static_cast<Session*>(data); }, GConnectFlags{});
}
#else
bool allowed() { return false; }

void allow_sessions(WebKitWebContext*, WebKitWebView*, const Version&) {}
#endif

}  // namespace astrolume::automation
