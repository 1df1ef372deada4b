#include "opener/link_interceptor.hpp"

namespace astrolume::opener {

// Listens on the window in the bubbling phase, so a handler nearer the link has had its
// chance to cancel the click. composedPath() reaches anchors inside shadow trees.
const std::string_view kLinkInterceptorScript = R"JS((function () {
  'use strict';
  var outward = ['http:', 'https:', 'mailto:', 'tel:'];

  function nearestAnchor(event) {
    var path = typeof event.composedPath === 'function' ? event.composedPath() : [];
    for (var i = 0; i < path.length; i++) {
      var node = path[i];
      if (node && node.nodeType === 1 && String(node.localName).toLowerCase() === 'a') return node;
    }
    return null;
  }

  function addressOf(anchor) {
    var href = anchor.href;
    if (href && typeof href === 'object') href = href.baseVal;  // an SVG link
    return typeof href === 'string' ? href : '';
  }

  window.addEventListener('click', function (event) {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    var anchor = nearestAnchor(event);
    if (!anchor) return;
    var address = addressOf(anchor);
    if (!address) return;
    var target = anchor.target && typeof anchor.target === 'object' ? anchor.target.baseVal : anchor.target;
    if (target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    var scheme;
    try { scheme = new URL(address, document.baseURI).protocol; } catch (ignored) { return; }
    if (outward.indexOf(scheme) < 0) return;
    event.preventDefault();
    var bridge = window.__QUILL__;
    if (bridge) bridge.invoke('plugin:opener|open_url', { url: address }).catch(function () {});
  });
})();
)JS";

}  // namespace astrolume::opener
