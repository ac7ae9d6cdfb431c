// Decodes PNG images.
#ifndef UI_GFX_CODEC_PNG_CODEC_H_
#define UI_GFX_CODEC_PNG_CODEC_H_

#include <stddef.h>

#include <vector>

namespace gfx {

class PNGCodec {
 public:
  enum ColorFormat {
    // Four bytes per pixel: red, green, blue, alpha.
    FORMAT_RGBA,
  };

  PNGCodec() = delete;

  // Decodes an 8-bit RGB or RGBA, non-interlaced PNG into |output|, rows top
  // down, and sets |width| and |height|. False for anything else: a bad
  // signature, chunk or checksum, another bit depth, colour type or
  // interlacing, image data of the wrong length, more than 2^24 pixels.
  static bool Decode(const unsigned char* input,
                     size_t input_size,
                     ColorFormat format,
                     std::vector<unsigned char>* output,
                     int* width,
                     int* height);
};

}  // namespace gfx

#endif  // UI_GFX_CODEC_PNG_CODEC_H_
