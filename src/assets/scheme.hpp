#pragma once
#include <webkit2/webkit2.h>

#include "assets/store.hpp"

namespace astrolume::assets {

/**
 * Serves the app scheme from `store` for every web view of `context`, as a secure
 * scheme so the page is a secure context. `store` must outlive the context.
 */
void attach_app_scheme(WebKitWebContext* context, const Store& store);

}  // namespace astrolume::assets
