#pragma once
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "bridge/dispatch.hpp"

namespace astrolume::bridge {

/**
 * Gives every page of `web_view` the bridge script and each plugin's page scripts, and
 * answers the page's calls through `dispatcher` as calls from the window `label`.
 * `content` must be the view's user content manager; `dispatcher` must outlive the view.
 */
void install_bridge(WebKitUserContentManager* content, WebKitWebView* web_view, const Dispatcher& dispatcher,
                    std::string invoke_key, std::string_view label);

}  // namespace astrolume::bridge
