#include "app/automation.hpp"

#ifdef ASTROLUME_AUTOMATION
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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

/** `text` as a JSON string literal, which a script reads back unchanged. */
std::string json_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

/** `"name": "value"` for a set environment variable, nothing for an unset one. */
std::string member_from_environment(std::string_view name, const char* variable) {
  const char* value = std::getenv(variable);
  return value ? json_string(name) + ": " + json_string(value) : std::string();
}

}  // namespace

void inject_test_settings(WebKitUserContentManager* content) {
  std::string members;
  for (const auto& member : {member_from_environment("apodBase", "ASTROLUME_APOD_BASE"),
                             member_from_environment("newsBase", "ASTROLUME_NEWS_BASE")}) {
    if (member.empty()) continue;
    members += (members.empty() ? "" : ", ") + member;
  }
  if (members.empty()) return;
  const std::string source = "window.__ASTROLUME_TEST_SETTINGS__ = {" + members + "};";
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

void allow_sessions(WebKitWebContext* web_context, WebKitWebView* web_view, const Version& version) {
  webkit_web_context_set_automation_allowed(web_context, TRUE);
  g_signal_connect_data(web_context, "automation-started", G_CALLBACK(on_session_started),
                        new Session{web_view, version},
                        [](gpointer data, GClosure*) { delete static_cast<Session*>(data); }, GConnectFlags{});
}
#else
bool allowed() { return false; }

void allow_sessions(WebKitWebContext*, WebKitWebView*, const Version&) {}

void inject_test_settings(WebKitUserContentManager*) {}
#endif

}  // namespace astrolume::automation
