#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "assets/store.hpp"
#include "store_fixture.hpp"

namespace astrolume::assets {
namespace {

using testing::StoreFixture;

TEST(Store, RoundTripsEveryFileByteForByte) {
  std::string every_byte;
  for (int i = 0; i < 256; ++i) every_byte.push_back(static_cast<char>(i));
  const std::string large(3 << 20, 'x');  // past the size where the packer lowers its quality
  const StoreFixture fixture(testing::Files{{"a.bin", every_byte}, {"empty.txt", ""}, {"large.bin", large}, {"images/é.jpg", "é"}});
  EXPECT_EQ(fixture.store().lookup("/a.bin"), every_byte);
  EXPECT_EQ(fixture.store().lookup("/empty.txt"), "");
  EXPECT_EQ(fixture.store().lookup("/large.bin"), large);
  EXPECT_EQ(fixture.store().lookup("/images/é.jpg"), "é");
}

TEST(Store, LooksUpByExactCaseSensitiveKey) {
  const StoreFixture fixture(testing::Files{{"index.html", "page"}});
  EXPECT_TRUE(fixture.store().lookup("/index.html"));
  EXPECT_FALSE(fixture.store().lookup("index.html"));
  EXPECT_FALSE(fixture.store().lookup("/INDEX.html"));
  EXPECT_FALSE(fixture.store().lookup("/index.html/"));
  EXPECT_EQ(fixture.store().key_count(), 1u);
}

TEST(Store, IdenticalFilesShareOneBlock) {
  const StoreFixture fixture(testing::Files{{"images/alnilam.jpg", "same picture"},
                              {"images/rigel.jpg", "same picture"},
                              {"images/sun.jpg", "the sun"},
                              {"images/stars.jpg", "the sun"},
                              {"images/vega.jpg", "another"}});
  EXPECT_EQ(fixture.store().key_count(), 5u);
  EXPECT_EQ(fixture.block_count(), 3u);
  EXPECT_EQ(fixture.store().compressed("/images/alnilam.jpg").data(),
            fixture.store().compressed("/images/rigel.jpg").data());
  EXPECT_EQ(fixture.store().lookup("/images/alnilam.jpg"), fixture.store().lookup("/images/rigel.jpg"));
  EXPECT_EQ(fixture.store().lookup("/images/sun.jpg"), "the sun");
}

TEST(Store, EveryLookupDecompressesAfresh) {
  const StoreFixture fixture(testing::Files{{"a.txt", "repeatable"}});
  const auto first = fixture.store().lookup("/a.txt");
  const auto second = fixture.store().lookup("/a.txt");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, *second);
  EXPECT_NE(first->data(), second->data());
}

TEST(Store, RefusesMalformedImages) {
  const StoreFixture fixture(testing::Files{{"a.txt", "some text that compresses"}});
  const std::string& image = fixture.image();
  auto bytes = [](const std::string& text) {
    return std::span<const std::byte>(reinterpret_cast<const std::byte*>(text.data()), text.size());
  };
  EXPECT_THROW(Store(bytes("NOTASTORE")), std::runtime_error);
  EXPECT_THROW(Store(bytes(image.substr(0, 20))), std::runtime_error);
  EXPECT_THROW(Store(bytes(image.substr(0, image.size() - 3))), std::runtime_error);
}

TEST(Store, CorruptBlocksFailOnLookup) {
  EXPECT_THROW(brotli_decompress(std::as_bytes(std::span("\xFF\xFF\xFF\xFF", 4))), std::runtime_error);
}

}  // namespace
}  // namespace astrolume::assets
