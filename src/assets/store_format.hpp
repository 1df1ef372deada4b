#pragma once
// Layout of the packed asset store, shared by the build-time packer and the host.
//
//   magic "ALSTORE1"
//   u32 key count, u32 block count
//   per key:   u32 key length, key bytes (UTF-8), u32 block index
//   per block: u64 offset (from the start of the data area), u64 compressed size
//   data area: the Brotli streams, back to back
//
// All integers are little-endian. Byte-identical files share one block.
#include <cstdint>
#include <string_view>

namespace astrolume::assets::format {

inline constexpr std::string_view kMagic = "ALSTORE1";

}  // namespace astrolume::assets::format
