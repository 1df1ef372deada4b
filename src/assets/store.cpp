#include "assets/store.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "assets/store_format.hpp"

namespace astrolume::assets {
namespace {

/** Reads the little-endian fields of a store image, refusing to run past its end. */
class Reader {
 public:
  explicit Reader(std::span<const std::byte> image) : image_(image) {}

  std::span<const std::byte> take(std::size_t count) {
    if (count > image_.size() - offset_) throw std::runtime_error("asset store is truncated");
    auto bytes = image_.subspan(offset_, count);
    offset_ += count;
    return bytes;
  }

  template <typename Int>
  Int integer() {
    auto bytes = take(sizeof(Int));
    Int value = 0;
    for (std::size_t i = 0; i < sizeof(Int); ++i) value |= Int(std::to_integer<unsigned>(bytes[i])) << (8 * i);
    return value;
  }

  std::span<const std::byte> rest() { return take(image_.size() - offset_); }

 private:
  std::span<const std::byte> image_;
  std::size_t offset_ = 0;
};

std::string_view as_text(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Store::Store(std::span<const std::byte> image) {
  Reader reader(image);
  if (as_text(reader.take(format::kMagic.size())) != format::kMagic) {
    throw std::runtime_error("asset store has an unknown format");
  }
  const auto key_count = reader.integer<std::uint32_t>();
  const auto block_count = reader.integer<std::uint32_t>();

  std::vector<std::pair<std::string, std::uint32_t>> keys;
  keys.reserve(key_count);
  for (std::uint32_t i = 0; i < key_count; ++i) {
    std::string key(as_text(reader.take(reader.integer<std::uint32_t>())));
    keys.emplace_back(std::move(key), reader.integer<std::uint32_t>());
  }
  std::vector<std::pair<std::uint64_t, std::uint64_t>> blocks(block_count);
  for (auto& [offset, size] : blocks) {
    offset = reader.integer<std::uint64_t>();
    size = reader.integer<std::uint64_t>();
  }
  const auto data = reader.rest();
  for (auto& [key, block] : keys) {
    if (block >= blocks.size()) throw std::runtime_error("asset store names a missing block");
    const auto [offset, size] = blocks[block];
    if (offset > data.size() || size > data.size() - offset) throw std::runtime_error("asset store block out of range");
    index_.emplace(std::move(key), data.subspan(offset, size));
  }
}

std::optional<std::string> Store::lookup(std::string_view key) const {
  const auto found = index_.find(key);
  if (found == index_.end()) return std::nullopt;
  return brotli_decompress(found->second);
}

std::span<const std::byte> Store::compressed(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? std::span<const std::byte>{} : found->second;
}

std::string brotli_decompress(std::span<const std::byte> compressed) {
  using Decoder = std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)>;
  Decoder decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) throw std::runtime_error("cannot create a Brotli decoder");

  std::string output;
  std::size_t available_in = compressed.size();
  auto next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
  // Grow geometrically; pictures are mostly incompressible, so start near the input size.
  output.resize(std::max<std::size_t>(compressed.size() + compressed.size() / 4, 4096));
  std::size_t produced = 0;
  for (;;) {
    std::size_t available_out = output.size() - produced;
    auto next_out = reinterpret_cast<std::uint8_t*>(output.data() + produced);
    const auto result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    produced = output.size() - available_out;
    if (result == BROTLI_DECODER_RESULT_SUCCESS) break;
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      output.resize(output.size() * 2);
      continue;
    }
    throw std::runtime_error(result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT
                                 ? "Brotli stream is truncated"
                                 : BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
  }
  output.resize(produced);
  return output;
}

}  // namespace astrolume::assets
