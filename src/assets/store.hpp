#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace astrolume::assets {

/**
 * The read-only map from store key ("/" + path below dist/) to a file's bytes.
 * Values stay Brotli-compressed in memory and are decompressed on every lookup.
 */
class Store {
 public:
  /** Indexes a packed store image; throws std::runtime_error if it is malformed. */
  explicit Store(std::span<const std::byte> image);

  /** The decompressed bytes stored under `key`, or nothing for an unknown key. */
  std::optional<std::string> lookup(std::string_view key) const;

  std::size_t key_count() const { return index_.size(); }

  /** The compressed bytes under `key` (empty for an unknown key); for benchmarks and tests. */
  std::span<const std::byte> compressed(std::string_view key) const;

 private:
  struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::span<const std::byte>, TransparentHash, std::equal_to<>> index_;
};

/** Decompresses one Brotli stream; throws std::runtime_error on corrupt input. */
std::string brotli_decompress(std::span<const std::byte> compressed);

/** The store image linked into this executable. */
std::span<const std::byte> embedded_store_image();

}  // namespace astrolume::assets
