#include "bridge/request.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "bridge/command.hpp"

namespace astrolume::bridge {
namespace {

/** Compares without stopping at the first difference, so timing says nothing about the key. */
bool same_key(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return difference == 0;
}

}  // namespace

std::optional<Request> read_request(std::string_view text, std::string_view invoke_key) {
  const json::ParseResult parsed = json::parse(text);
  if (!parsed.ok) return std::nullopt;
  const json::Value* key = parsed.value.member("key");
  const std::string* key_text = key ? key->as<std::string>() : nullptr;
  if (!key_text || invoke_key.empty() || !same_key(*key_text, invoke_key)) return std::nullopt;

  const json::Value* command = parsed.value.member("command");
  const std::string* command_text = command ? command->as<std::string>() : nullptr;
  if (!command_text) return std::nullopt;
  const json::Value* args = parsed.value.member("args");
  return Request{*command_text, args ? *args : json::Value(json::Object{})};
}

std::string new_invoke_key() {
  std::array<unsigned char, 16> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("no random source for the invoke key: ") + std::strerror(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key;
  for (const unsigned char byte : bytes) {
    key.push_back(kHex[byte >> 4]);
    key.push_back(kHex[byte & 0xF]);
  }
  return key;
}

std::string reply_envelope(const Outcome& outcome) {
  return json::serialize(json::Object{{"ok", outcome.ok}, {outcome.ok ? "value" : "error", outcome.value}});
}

}  // namespace astrolume::bridge
