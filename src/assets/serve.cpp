#include "assets/serve.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "assets/content_type.hpp"

namespace astrolume::assets {
namespace {

/** The URL's text up to its first "?" or "#", less the origin; empty for another origin. */
std::string_view request_path(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  if (!url.starts_with(kAppOrigin)) return {};
  return url.substr(kAppOrigin.size());
}

std::string request_name(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string name = percent_decode(path);
  if (name.empty()) return "index.html";
  if (name.front() == '/') name.erase(0, 1);
  return name;
}

struct Found {
  std::string key;
  std::string body;
};

/** The first key of the fallback chain that the store holds; the page document as the last resort. */
std::optional<Found> find_with_fallback(const Store& store, const std::string& name, std::vector<std::string>& notes) {
  const std::array<std::string, 4> chain{
      name.starts_with('/') ? name : "/" + name,
      "/" + name + ".html",
      "/" + name + "/index.html",
      "/index.html",
  };
  for (std::size_t step = 0; step < chain.size(); ++step) {
    // Each later step is noted by the key it falls back to, without its leading "/".
    if (step > 0) notes.push_back("Asset `" + name + "` not found; fallback to " + chain[step].substr(1));
    if (auto body = store.lookup(chain[step])) return Found{chain[step], std::move(*body)};
  }
  return std::nullopt;
}

/** The byte ranges a well-formed sequence allows for its second byte, by lead byte. */
struct Utf8Lead {
  std::size_t length;
  unsigned char second_min, second_max;
};

std::optional<Utf8Lead> utf8_lead(unsigned char lead) {
  if (lead < 0x80) return Utf8Lead{1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return Utf8Lead{2, 0x80, 0xBF};
  if (lead == 0xE0) return Utf8Lead{3, 0xA0, 0xBF};
  if (lead == 0xED) return Utf8Lead{3, 0x80, 0x9F};  // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return Utf8Lead{3, 0x80, 0xBF};
  if (lead == 0xF0) return Utf8Lead{4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return Utf8Lead{4, 0x80, 0xBF};
  if (lead == 0xF4) return Utf8Lead{4, 0x80, 0x8F};  // nothing above U+10FFFF
  return std::nullopt;
}

/** How many leading bytes of `text` form one well-formed sequence, counting the valid prefix of a broken one. */
std::size_t utf8_valid_prefix(std::string_view text, std::size_t& needed) {
  const auto lead = utf8_lead(static_cast<unsigned char>(text[0]));
  if (!lead) {
    needed = 1;
    return 0;
  }
  needed = lead->length;
  for (std::size_t k = 1; k < lead->length; ++k) {
    if (k >= text.size()) return k;
    const auto byte = static_cast<unsigned char>(text[k]);
    const auto min = k == 1 ? lead->second_min : 0x80;
    const auto max = k == 1 ? lead->second_max : 0xBF;
    if (byte < min || byte > max) return k;
  }
  return lead->length;
}

/** The length of the well-formed sequence that starts `text`, or 0 if none does. */
std::size_t utf8_sequence_length(std::string_view text) {
  std::size_t needed = 0;
  const auto prefix = utf8_valid_prefix(text, needed);
  return prefix == needed ? needed : 0;
}

std::size_t invalid_subpart_length(std::string_view text) {
  std::size_t needed = 0;
  return std::max<std::size_t>(utf8_valid_prefix(text, needed), 1);
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string_view Response::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return {};
}

std::string valid_utf8(std::string_view text) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string valid;
  valid.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = utf8_sequence_length(text.substr(i));
    if (length > 0) {
      valid.append(text.substr(i, length));
      i += length;
    } else {
      // Each maximal invalid subpart becomes one replacement character.
      valid.append(kReplacement);
      i += invalid_subpart_length(text.substr(i));
    }
  }
  return valid;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_value(text[i + 1]);
      const int low = hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  return valid_utf8(bytes);
}

Response serve(const Store& store, std::string_view url) {
  Response response;
  response.headers.emplace_back("Access-Control-Allow-Origin", std::string(kAppOrigin));
  const std::string name = request_name(request_path(url));

  auto found = find_with_fallback(store, name, response.notes);
  if (!found) {
    response.status = 500;
    response.headers.emplace_back("Content-Type", "text/plain");
    response.body = "asset not found: " + name;
    return response;
  }
  response.body = found->key.ends_with(".html") ? valid_utf8(found->body) : std::move(found->body);
  // The type follows the name that was asked for, never the key the fallback found.
  response.headers.emplace_back("Content-Type", std::string(decide_content_type(name, response.body)));
  return response;
}

}  // namespace astrolume::assets
