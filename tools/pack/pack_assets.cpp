// Packs a built page folder into the asset store that the host links in.
//
//   pack_assets <dist folder> <store file>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "packer.hpp"

namespace fs = std::filesystem;
using namespace astrolume::packer;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_assets <dist folder> <store file>\n";
    return 2;
  }
  try {
    const Packed packed = pack(argv[1]);
    const std::string image = serialise(packed);
    const fs::path target = argv[2];
    const fs::path partial = target.string() + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(image.data(), static_cast<std::streamsize>(image.size()));
      if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, target);  // a failed build never leaves a half-written store behind
    std::cout << "packed " << packed.keys.size() << " keys in " << packed.blocks.size() << " blocks, "
              << image.size() << " bytes\n";
  } catch (const std::exception& error) {
    std::cerr << "pack_assets: " << error.what() << "\n";
    return 1;
  }
}
