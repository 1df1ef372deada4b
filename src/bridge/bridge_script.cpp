#include "bridge/bridge_script.hpp"

namespace astrolume::bridge {
namespace {

// Runs before any page script, so the functions it keeps (postMessage, JSON) are the
// engine's own: a page that replaces them later cannot read the key off a request.
// The host answers each request with a JSON envelope {"ok", "value" | "error"}; anything
// else (the engine's automatic empty answer to a request the host dropped) settles nothing.
constexpr std::string_view kTemplate = R"JS((function () {
  'use strict';
  var key = '@KEY@';
  var handlers = window.webkit && window.webkit.messageHandlers;
  var channel = handlers && handlers['@CHANNEL@'];
  var post = channel && channel.postMessage.bind(channel);
  var stringify = JSON.stringify;
  var parse = JSON.parse;

  function invoke(command, args, options) {
    return new Promise(function (resolve, reject) {
      if (!post) {
        reject('the command bridge is not available');
        return;
      }
      var request;
      try {
        request = stringify({
          key: key,
          command: String(command),
          args: args === undefined ? {} : args,
          headers: (options && options.headers) || {}
        });
      } catch (failure) {
        reject(String(failure && failure.message || failure));
        return;
      }
      post(request).then(function (answer) {
        if (typeof answer !== 'string') return;
        var reply;
        try { reply = parse(answer); } catch (ignored) { return; }
        if (reply && reply.ok === true) resolve(reply.value);
        else if (reply && reply.ok === false) reject(reply.error);
      }, function (failure) {
        reject(String(failure && failure.message || failure));
      });
    });
  }

  Object.defineProperty(window, '__QUILL__', {
    value: Object.freeze({ invoke: invoke }),
    writable: false,
    configurable: false,
    enumerable: false
  });
})();
)JS";

void replace(std::string& text, std::string_view placeholder, std::string_view value) {
  text.replace(text.find(placeholder), placeholder.size(), value);
}

}  // namespace

std::string bridge_script(std::string_view invoke_key) {
  std::string script(kTemplate);
  replace(script, "@KEY@", invoke_key);  // hexadecimal: nothing to escape
  replace(script, "@CHANNEL@", kMessageChannel);
  return script;
}

}  // namespace astrolume::bridge
