/*
 * Runs the PNG decoder twice per input: on the bytes unchanged, and on an image built from them,
 * with the first 13 bytes as header and the rest compressed as image data. A refusal is a normal
 * outcome; for an accepted image, Decode checks that the dimensions are positive and match the
 * pixel buffer.
 */
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/logging.h"
#include "ui/gfx/codec/png_codec.h"

namespace {

using Bytes = std::vector<unsigned char>;

void AppendChunk(Bytes* png,
                 const char* type,
                 const unsigned char* data,
                 size_t size) {
  const uint32_t length = static_cast<uint32_t>(size);
  for (int shift = 24; shift >= 0; shift -= 8)
    png->push_back(static_cast<unsigned char>(length >> shift));
  // Taken after the length is written, because the checksum starts at the type.
  const size_t start = png->size();
  png->insert(png->end(), type, type + 4);
  png->insert(png->end(), data, data + size);
  const uint32_t crc = crc32(crc32(0, nullptr, 0), png->data() + start,
                             static_cast<uInt>(size + 4));
  for (int shift = 24; shift >= 0; shift -= 8)
    png->push_back(static_cast<unsigned char>(crc >> shift));
}

void Decode(const Bytes& png) {
  Bytes pixels;
  int width = 0;
  int height = 0;
  if (!gfx::PNGCodec::Decode(png.data(), png.size(), gfx::PNGCodec::FORMAT_RGBA,
                             &pixels, &width, &height)) {
    return;
  }
  CHECK(width > 0 && height > 0);
  CHECK(pixels.size() == static_cast<size_t>(width) * height * 4);
}

}  // namespace

// Decodes the bytes as they come, and as a header and compressed image data
// in chunks with correct checksums, so the fuzzer reaches the decompression
// and the row filters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Decode(Bytes(data, data + size));
  // The header chunk needs exactly 13 bytes. With no byte beyond them, the image data is a valid
  // stream of nothing.
  if (size < 13)
    return 0;
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(&png, "IHDR", data, 13);
  const std::string raw(reinterpret_cast<const char*>(data) + 13, size - 13);
  uLongf compressed_size = compressBound(static_cast<uLong>(raw.size()));
  Bytes compressed(compressed_size);
  // compressed_size goes in as the capacity and comes back as the length written. The vector keeps
  // its larger size, so the chunk must use this count.
  CHECK(compress(compressed.data(), &compressed_size,
                 reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size())) == Z_OK);
  AppendChunk(&png, "IDAT", compressed.data(), compressed_size);
  AppendChunk(&png, "IEND", nullptr, 0);
  Decode(png);
  return 0;
}
