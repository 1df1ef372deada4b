#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/store.hpp"

namespace astrolume::assets {

/** The app scheme's origin; every page asset is served from it. */
inline constexpr std::string_view kAppOrigin = "quill://localhost";
inline constexpr std::string_view kAppScheme = "quill";

struct Response {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /** Debug notes on the fallback steps taken, for the host's debug log. */
  std::vector<std::string> notes;

  /** The value of the first header named `name`, or empty. */
  std::string_view header(std::string_view name) const;
};

/** Answers one app-scheme request: URL → status, headers and body. */
Response serve(const Store& store, std::string_view url);

/** "%XX" sequences decoded to bytes, read as UTF-8 with U+FFFD for invalid sequences. */
std::string percent_decode(std::string_view text);

/** The text with every invalid UTF-8 sequence replaced by U+FFFD. */
std::string valid_utf8(std::string_view text);

}  // namespace astrolume::assets
