/*
 * Checks the theme images from two sides: as a ThemeSource answers requests for them, and as the
 * resource bundle loads them directly. The request tests compare the two byte for byte, or expect
 * null for addresses that must not resolve. The remaining tests leave the source out and check the
 * bundle's images and pack listings against fixed sizes and the name table.
 */
#include "chrome/browser/ui/webui/theme_source.h"

#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/memory/ref_counted_memory.h"
#include "chrome/grit/theme_resources_map.h"
#include "gtest/gtest.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/gfx/codec/png_codec.h"
#include "url/gurl.h"

namespace {

scoped_refptr<base::RefCountedMemory> Request(const std::string& url) {
  ThemeSource source;
  // Starts out non-null so that a callback that never ran cannot pass for a null answer:
  // EXPECT_FALSE(Request(url)) would then fail.
  scoped_refptr<base::RefCountedMemory> answer =
      base::MakeRefCounted<base::RefCountedString>("unanswered");
  // The callback writes to a local through a raw pointer, so this works only while
  // StartDataRequest() runs it before returning.
  source.StartDataRequest(
      GURL(url),
      base::BindOnce(
          [](scoped_refptr<base::RefCountedMemory>* out,
             scoped_refptr<base::RefCountedMemory> data) { *out = data; },
          &answer));
  return answer;
}

scoped_refptr<base::RefCountedMemory> Resource(
    int id,
    ui::ResourceScaleFactor scale_factor) {
  return ui::ResourceBundle::GetSharedInstance().LoadDataResourceBytesForScale(
      id, scale_factor);
}

TEST(ThemeSourceTest, ServesEachRowByName) {
  for (size_t i = 0; i < kThemeResourcesSize; ++i) {
    const webui::ResourcePath& row = kThemeResources[i];
    SCOPED_TRACE(row.path);
    const std::string url = std::string("chrome://theme/") + row.path;
    const auto at_100 = Resource(row.id, ui::k100Percent);
    const auto at_200 = Resource(row.id, ui::k200Percent);
    ASSERT_TRUE(at_100);
    ASSERT_TRUE(at_200);
    // Were both scales the same bytes, the comparisons below could not tell which one was served.
    EXPECT_FALSE(at_100->Equals(at_200));
    EXPECT_TRUE(at_100->Equals(Request(url)));
    EXPECT_TRUE(at_100->Equals(Request(url + "@1x")));
    EXPECT_TRUE(at_200->Equals(Request(url + "@2x")));
  }
  // The loop takes name and id from the same row, so it would not notice a renumbered image. This
  // line ties one name to a fixed id.
  EXPECT_TRUE(Resource(16250, ui::k100Percent)
                  ->Equals(Request("chrome://theme/IDR_BAIDU_LOGO")));
}

TEST(ThemeSourceTest, UnknownNamesAndMalformedPathsGetNothing) {
  // The entries fail at different steps. "16250" consists of permitted characters and so gets past
  // the parser, but no row has that name; the last two entries differ from a good address only in
  // host or in scheme.
  const char* urls[] = {
      "chrome://theme/",
      "chrome://theme/IDR_NO_SUCH_IMAGE",
      "chrome://theme/idr_baidu_logo",
      "chrome://theme/IDR_BAIDU_LOGO@3x",
      "chrome://theme/IDR_BAIDU_LOGO@2x@2x",
      "chrome://theme/IDR_BAIDU_LOGO@",
      "chrome://theme/@2x",
      "chrome://theme/IDR_BAIDU_LOGO?",
      "chrome://theme/IDR_BAIDU_LOGO?x=1",
      "chrome://theme/IDR_BAIDU_LOGO#x",
      "chrome://theme/IDR_BAIDU_LOGO/",
      "chrome://theme/IDR_BAIDU_LOGO/x",
      "chrome://theme/%49DR_BAIDU_LOGO",
      "chrome://theme/IDR_BAIDU_LOGO%00",
      "chrome://theme/ IDR_BAIDU_LOGO",
      "chrome://theme/16250",
      "chrome://favicon/IDR_BAIDU_LOGO",
      "https://theme/IDR_BAIDU_LOGO",
  };
  for (const char* url : urls) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(Request(url));
  }
}

// The images shipped beside the binaries, as the resource bundle reads them.
TEST(ThemeSourceTest, ShippedImagesArePngsOfTheirSize) {
  struct {
    int id;
    int width;
    int height;
  } images[] = {
      {16250, 96, 32}, {16251, 16, 16}, {16252, 16, 16},
      {16253, 16, 16}, {16254, 16, 16}, {16255, 16, 16},
  };
  for (const auto& image : images) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE(testing::Message() << image.id << " @" << scale << "x");
      const auto data =
          Resource(image.id, scale == 1 ? ui::k100Percent : ui::k200Percent);
      ASSERT_TRUE(data);
      std::vector<unsigned char> pixels;
      int width = 0;
      int height = 0;
      ASSERT_TRUE(gfx::PNGCodec::Decode(data->front(), data->size(),
                                        gfx::PNGCodec::FORMAT_RGBA, &pixels,
                                        &width, &height));
      // The table gives sizes at 1x, so the 96 by 32 logo must decode to 192 by 64 at 2x.
      EXPECT_EQ(image.width * scale, width);
      EXPECT_EQ(image.height * scale, height);
    }
  }
}

// Every row has an image in each shipped pack, and each pack lists no more.
TEST(ThemeSourceTest, PacksListExactlyTheTableRows) {
  for (ui::ResourceScaleFactor scale_factor :
       ui::GetSupportedResourceScaleFactors()) {
    SCOPED_TRACE(scale_factor);
    std::string index;
    ASSERT_TRUE(
        base::ReadFileToString(ui::ResourceBundle::GetDataPackPath(scale_factor)
                                   .Append("resources.list"),
                               &index));
    size_t listed = 0;
    size_t start = 0;
    // Counts lines that are neither blank nor start with '#'; a last line without a newline counts
    // too. For example, "a\n\n#b\nc" gives 2.
    while (start < index.size()) {
      size_t end = index.find('\n', start);
      if (end == std::string::npos)
        end = index.size();
      if (end > start && index[start] != '#')
        ++listed;
      start = end + 1;
    }
    // The equal count catches an extra entry in the pack, and the loads below catch a row without
    // an image. Neither check would show both.
    EXPECT_EQ(kThemeResourcesSize, listed);
    for (size_t i = 0; i < kThemeResourcesSize; ++i)
      EXPECT_TRUE(Resource(kThemeResources[i].id, scale_factor));
  }
}

}  // namespace
