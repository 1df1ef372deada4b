#include "app/context.hpp"
#include "assets/store.hpp"

extern "C" {
extern const std::byte astrolume_store_begin[];
extern const std::byte astrolume_store_end[];
extern const std::byte astrolume_icon_begin[];
extern const std::byte astrolume_icon_end[];
}

namespace astrolume {

std::span<const std::byte> assets::embedded_store_image() { return {astrolume_store_begin, astrolume_store_end}; }

std::span<const std::byte> embedded_window_icon_png() { return {astrolume_icon_begin, astrolume_icon_end}; }

}  // namespace astrolume
