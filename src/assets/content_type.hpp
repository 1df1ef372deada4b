#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace astrolume::assets {

/** The MIME type a body's leading signature reveals, if it has a known one. */
std::optional<std::string_view> sniff_content_type(std::string_view body);

/** The MIME type for the text after a name's last "." (the whole name without one); "text/html" when unknown. */
std::string_view content_type_for_extension(std::string_view name);

/**
 * The Content-Type of a response: the signature first (skipped for ".svg", and a
 * "text/plain" result falls through), the request name's extension second.
 */
std::string_view decide_content_type(std::string_view request_name, std::string_view body);

}  // namespace astrolume::assets
