#include "bridge/bridge.hpp"

#include <atomic>
#include <iostream>
#include <memory>

#include "bridge/bridge_script.hpp"
#include "bridge/request.hpp"
#include "platform/webkit.hpp"

namespace astrolume::bridge {
namespace {

struct BridgeState {
  const Dispatcher& dispatcher;
  WebKitWebView* web_view;
  std::string invoke_key;
  std::string label;
};

/** One answer on its way to the main thread, which alone may touch the engine's objects. */
struct Answer {
  ScriptMessageReplyPtr reply;
  GObjectPtr<JSCContext> context;
  std::string envelope;
};

gboolean deliver(gpointer data) {
  const std::unique_ptr<Answer> answer(static_cast<Answer*>(data));
  const GObjectPtr<JSCValue> value(jsc_value_new_string(answer->context.get(), answer->envelope.c_str()));
  webkit_script_message_reply_return_value(answer->reply.get(), value.get());
  return G_SOURCE_REMOVE;
}

/**
 * The page's promise for one call. Settling may happen on any thread; only the first
 * outcome is sent, and it is always sent from the main thread.
 *
 * It holds the script context the message came in, and the engine retires that context
 * after about ten seconds without messages: an answer sent later is made in a context
 * the engine has let go of, and releasing it then brought the program down. So every
 * command settles well within ten seconds (the telescope's watch waits at most five).
 */
class PendingReply {
 public:
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context) : reply_(share(reply)), context_(share(context)) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;

  // A command that forgot its call must not leave the page waiting forever.
  ~PendingReply() {
    try {
      settle(Error{"the command ended without an answer"});
    } catch (...) {
      // Out of memory while answering: nothing more can be done for this call.
    }
  }

  void settle(const Outcome& outcome) {
    if (settled_.exchange(true)) return;
    g_main_context_invoke(nullptr, deliver, new Answer{std::move(reply_), std::move(context_), reply_envelope(outcome)});
  }

 private:
  std::atomic<bool> settled_{false};
  ScriptMessageReplyPtr reply_;
  GObjectPtr<JSCContext> context_;
};

void add_page_script(WebKitUserContentManager* content, const std::string& source) {
  // Top frame only: the origin check reads the view's address, which speaks for the top frame.
  const UserScriptPtr script(webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(content, script.get());
}

/** The request's text, or why there is none. */
Result<std::string> text_of(JSCValue* value) {
  if (!jsc_value_is_string(value)) return Error{"the request is not a text"};
  return std::string(GCharPtr(jsc_value_to_string(value)).get());
}

void answer_request(const BridgeState& state, JSCValue* value, WebKitScriptMessageReply* reply,
                    std::shared_ptr<PendingReply>& pending) {
  const Result<std::string> text = text_of(value);
  const Result<Request> request = text ? read_request(*text, state.invoke_key) : Result<Request>(text.error());
  if (!request && !(text && signed_with_key(*text, state.invoke_key))) {
    // Unanswered on purpose: the engine then sends an empty answer, which the bridge script ignores.
    std::cerr << "astrolume: dropped a bridge request that did not carry this process's invoke key\n";
    return;
  }
  pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
  // The bridge script wrote it, but it cannot be read (arguments nested too deeply, say):
  // its caller is waiting for the reason.
  if (!request) {
    pending->settle(Error{"the request cannot be read: " + request.error().message});
    return;
  }
  const char* page = webkit_web_view_get_uri(state.web_view);
  const Caller caller{state.label, state.label, origin_of_page(page ? page : "")};
  state.dispatcher.dispatch(request->command, request->args, caller,
                            [pending](Outcome outcome) { pending->settle(outcome); });
}

/** Answers `reply` with a failure, whoever holds it by now; never throws. */
void answer_failure(const std::shared_ptr<PendingReply>& pending, WebKitScriptMessageReply* reply,
                    const std::string& reason) noexcept {
  try {
    if (pending) {
      pending->settle(Error{"the host failed to answer: " + reason});
      return;
    }
  } catch (...) {
    // Settling failed before the answer left: the promise is told without an envelope.
  }
  webkit_script_message_reply_return_error_message(reply, "the host failed to answer");
}

gboolean on_request(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  const auto& state = *static_cast<const BridgeState*>(data);
  std::shared_ptr<PendingReply> pending;
  // Called by the engine, where an exception would end the program: any failure is the answer.
  try {
    answer_request(state, value, reply, pending);
  } catch (const std::exception& failure) {
    answer_failure(pending, reply, failure.what());
  } catch (...) {
    answer_failure(pending, reply, "unknown failure");
  }
  return TRUE;
}

}  // namespace

void install_bridge(WebKitUserContentManager* content, WebKitWebView* web_view, const Dispatcher& dispatcher,
                    std::string invoke_key, std::string_view label) {
  add_page_script(content, bridge_script(invoke_key));
  for (const Plugin& plugin : dispatcher.plugins()) {
    for (const std::string& script : plugin.page_scripts) add_page_script(content, script);
  }
  const std::string channel(kMessageChannel);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, channel.c_str(), nullptr);
  auto* state = new BridgeState{dispatcher, web_view, std::move(invoke_key), std::string(label)};
  g_signal_connect_data(content, ("script-message-with-reply-received::" + channel).c_str(), G_CALLBACK(on_request),
                        state, [](gpointer data, GClosure*) { delete static_cast<BridgeState*>(data); },
                        GConnectFlags{});
}

}  // namespace astrolume::bridge
