#pragma once
#include <string_view>

namespace astrolume::opener {

/**
 * The page script that sends a click on an outward link (a new-tab link, or a link
 * clicked with Ctrl or Shift) to the opener instead of letting the view follow it.
 */
extern const std::string_view kLinkInterceptorScript;

}  // namespace astrolume::opener
