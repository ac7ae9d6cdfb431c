/*
 * Turns the bytes of a PNG into RGBA pixels, first walking the chunks and then working on the
 * image data as a whole. Decode checks each chunk's length and checksum, takes the dimensions from
 * the header and gathers the compressed bytes. Inflate expands them into a buffer sized from that
 * header, Unfilter restores the rows inside it, and a last loop copies them out at four bytes per
 * pixel. The caller's outputs are written after all checks have passed, so a refused image leaves
 * them untouched.
 */
#include "ui/gfx/codec/png_codec.h"

#include <stdint.h>
#include <string.h>
#include <zlib.h>

#include <cstdlib>
#include <string_view>

namespace gfx {

namespace {

constexpr unsigned char kSignature[] = {0x89, 'P',  'N',  'G',
                                        '\r', '\n', 0x1A, '\n'};
// Bounds memory: at four bytes a pixel the output stays within 64 MiB, and the raw size, filter
// bytes included, fits zlib's 32-bit count.
constexpr uint64_t kMaxPixels = uint64_t{1} << 24;
constexpr int kColorTypeRGB = 2;
constexpr int kColorTypeRGBA = 6;

uint32_t ReadBigEndian32(const unsigned char* data) {
  return (uint32_t{data[0]} << 24) | (uint32_t{data[1]} << 16) |
         (uint32_t{data[2]} << 8) | uint32_t{data[3]};
}

bool Inflate(const std::vector<unsigned char>& compressed,
             std::vector<unsigned char>* raw) {
  z_stream stream = {};
  if (inflateInit(&stream) != Z_OK)
    return false;
  stream.next_in = const_cast<unsigned char*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = raw->data();
  // The space is fixed, so data that would expand further stops without reaching Z_STREAM_END and
  // is refused.
  stream.avail_out = static_cast<uInt>(raw->size());
  int result = inflate(&stream, Z_FINISH);
  // The stream must end exactly when the image data is complete.
  bool complete = result == Z_STREAM_END && stream.avail_out == 0;
  inflateEnd(&stream);
  return complete;
}

int Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a);
  int pb = std::abs(p - b);
  int pc = std::abs(p - c);
  // Ties go to a, then b, then c, as the format requires. With a = 10, b = 20 and c = 15, p is 15
  // and c wins at distance 0.
  if (pa <= pb && pa <= pc)
    return a;
  return pb <= pc ? b : c;
}

// Undoes the per-row filters in place; |raw| holds a filter byte per row.
bool Unfilter(std::vector<unsigned char>* raw,
              size_t row_bytes,
              size_t rows,
              size_t bpp) {
  const size_t stride = row_bytes + 1;
  for (size_t y = 0; y < rows; ++y) {
    unsigned char* row = raw->data() + y * stride + 1;
    const unsigned char* prior = y ? row - stride : nullptr;
    const unsigned char filter = row[-1];
    for (size_t x = 0; x < row_bytes; ++x) {
      // Neighbours outside the image count as 0. Those inside are already restored, because rows
      // run top down and bytes left to right.
      int a = x >= bpp ? row[x - bpp] : 0;
      int b = prior ? prior[x] : 0;
      int c = prior && x >= bpp ? prior[x - bpp] : 0;
      int predictor;
      switch (filter) {
        case 0:
          predictor = 0;
          break;
        case 1:
          predictor = a;
          break;
        case 2:
          predictor = b;
          break;
        case 3:
          predictor = (a + b) / 2;
          break;
        case 4:
          predictor = Paeth(a, b, c);
          break;
        default:
          return false;
      }
      // The sum wraps modulo 256: a stored 250 with predictor 10 gives 4.
      row[x] = static_cast<unsigned char>(row[x] + predictor);
    }
  }
  return true;
}

}  // namespace

// static
bool PNGCodec::Decode(const unsigned char* input,
                      size_t input_size,
                      ColorFormat format,
                      std::vector<unsigned char>* output,
                      int* width,
                      int* height) {
  if (input_size < sizeof(kSignature) ||
      memcmp(input, kSignature, sizeof(kSignature)) != 0) {
    return false;
  }
  size_t pos = sizeof(kSignature);
  uint32_t w = 0;
  uint32_t h = 0;
  int color_type = 0;
  bool seen_header = false;
  bool seen_end = false;
  std::vector<unsigned char> compressed;
  while (!seen_end) {
    // Length, type and checksum take 12 bytes besides the data. Since pos never passes input_size,
    // neither this subtraction nor the one below can wrap.
    if (input_size - pos < 12)
      return false;
    const uint32_t length = ReadBigEndian32(input + pos);
    if (length > 0x7FFFFFFF || input_size - pos - 12 < length)
      return false;
    const unsigned char* type = input + pos + 4;
    const unsigned char* data = type + 4;
    const uint32_t crc = ReadBigEndian32(data + length);
    // The checksum covers the type and the data, but not the length.
    if (crc32(crc32(0, nullptr, 0), type, length + 4) != crc)
      return false;
    const std::string_view name(reinterpret_cast<const char*>(type), 4);
    pos += 12 + length;

    if (!seen_header) {
      if (name != "IHDR" || length != 13)
        return false;
      seen_header = true;
      w = ReadBigEndian32(data);
      h = ReadBigEndian32(data + 4);
      color_type = data[9];
      const bool supported =
          data[8] == 8 &&
          (color_type == kColorTypeRGB || color_type == kColorTypeRGBA) &&
          data[10] == 0 && data[11] == 0 && data[12] == 0;
      // The product needs 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
      if (!supported || w == 0 || h == 0 || uint64_t{w} * h > kMaxPixels)
        return false;
    } else if (name == "IDAT") {
      // All IDAT chunks form one zlib stream that may be split at any byte, so they are joined
      // before inflating.
      compressed.insert(compressed.end(), data, data + length);
    } else if (name == "IEND") {
      seen_end = true;
    } else if ((name == "IHDR" || !(name[0] & 0x20)) && name != "PLTE") {
      // A second header, or a critical chunk this decoder does not know; a
      // suggested palette is ignored.
      return false;
    }
  }

  const size_t bpp = color_type == kColorTypeRGBA ? 4 : 3;
  const size_t row_bytes = size_t{w} * bpp;
  std::vector<unsigned char> raw((row_bytes + 1) * h);
  if (compressed.empty() || !Inflate(compressed, &raw) ||
      !Unfilter(&raw, row_bytes, h, bpp)) {
    return false;
  }

  output->resize(size_t{w} * h * 4);
  unsigned char* out = output->data();
  for (size_t y = 0; y < h; ++y) {
    const unsigned char* row = raw.data() + y * (row_bytes + 1) + 1;
    for (size_t x = 0; x < w; ++x, out += 4, row += bpp) {
      out[0] = row[0];
      out[1] = row[1];
      out[2] = row[2];
      out[3] = bpp == 4 ? row[3] : 0xFF;
    }
  }
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

}  // namespace gfx
