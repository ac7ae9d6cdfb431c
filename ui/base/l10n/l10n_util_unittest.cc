/*
 * Tests the choice of a locale, the lookup of strings and the filling of placeholders. Tests that
 * need certain strings load a locale into the shared ResourceBundle first; ScopedLocale and the
 * fallback fixture both load en-US when they end, so that their strings do not leak into later
 * tests. The label tests use the shipped locale files, while the fixture points DIR_LOCALES at a
 * directory of its own and writes tiny files there.
 */
#include "ui/base/l10n/l10n_util.h"

#include <optional>
#include <set>
#include <string>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_path_override.h"
#include "chrome/grit/generated_resources.h"
#include "gtest/gtest.h"
#include "ui/base/resource/locale_strings.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/ui_base_paths.h"

namespace {

// Loads |locale| into the shared bundle for a test; en-US again afterwards.
class ScopedLocale {
 public:
  // Keeps the locale that the bundle reports as loaded, which can differ from the one asked for:
  // "de" gives "en-US".
  explicit ScopedLocale(const std::string& locale) {
    loaded_ = ui::ResourceBundle::InitSharedInstanceWithLocale(locale);
  }
  // Loads en-US whatever was loaded before, so a nested ScopedLocale would not bring back the
  // locale of the outer one.
  ~ScopedLocale() { ui::ResourceBundle::InitSharedInstanceWithLocale("en-US"); }
  const std::string& loaded() const { return loaded_; }

 private:
  std::string loaded_;
};

// A name has to match as a whole: a bare language, a trailing space or a path around "zh-CN" gives
// the default. This matters because locale names become part of file paths. In the last check the
// explicit length of 7 keeps the NUL and the "x" in the string.
TEST(L10nUtilTest, ApplicationLocaleIsAlwaysAShippedOne) {
  struct Case {
    const char* asked;
    const char* locale;
  } cases[] = {
      {"en-US", "en-US"},
      {"zh-CN", "zh-CN"},
      {"zh_CN", "zh-CN"},
      {"ZH-cn", "zh-CN"},
      {"", "en-US"},
      {"fr", "en-US"},
      {"zh", "en-US"},
      {"zh-CN ", "en-US"},
      {"../x", "en-US"},
      {"../zh-CN", "en-US"},
      {"zh-CN/../../etc/passwd", "en-US"},
      {"/tmp/zh-CN", "en-US"},
      {"zh-CN.txt", "en-US"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(c.locale, l10n_util::GetApplicationLocale(c.asked));
  }
  // A NUL in the text does not cut it short.
  EXPECT_EQ("en-US",
            l10n_util::GetApplicationLocale(std::string("zh-CN\0x", 7)));
}

TEST(L10nUtilTest, LabelsInEachLocale) {
  struct Case {
    const char* asked;
    const char* locale;
    int id;
    const char* text;
  } cases[] = {
      {"en-US", "en-US", IDS_SETTINGS, "Settings"},
      {"en-US", "en-US", IDS_ABOUT, "About Vexo"},
      {"en-US", "en-US", 1992, "Feedback"},
      {"en-US", "en-US", 1993, "Vexo website"},
      {"zh-CN", "zh-CN", IDS_SETTINGS, "设置"},
      {"zh-CN", "zh-CN", IDS_ABOUT, "关于 Vexo"},
      {"zh-CN", "zh-CN", 1992, "问题反馈"},
      {"zh-CN", "zh-CN", 1993, "Vexo 官网"},
      {"../zh-CN", "en-US", 1992, "Feedback"},
      {"de", "en-US", 1993, "Vexo website"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    // Lives for one case, so en-US is loaded again before the next locale is tried.
    ScopedLocale locale(c.asked);
    EXPECT_EQ(c.locale, locale.loaded());
    EXPECT_EQ(c.text, l10n_util::GetStringUTF8(c.id));
    EXPECT_EQ(base::UTF8ToUTF16(c.text), l10n_util::GetStringUTF16(c.id));
  }
}

TEST(L10nUtilTest, UnknownIdGivesAnEmptyString) {
  EXPECT_EQ(u"", l10n_util::GetStringUTF16(999999));
}

TEST(L10nUtilTest, ShippedFilesMatchTheAvailableLocales) {
  std::set<std::string> files;
  for (const std::string& locale : l10n_util::GetAvailableLocales()) {
    SCOPED_TRACE(locale);
    std::string text;
    // Stops the test on failure, since there would be no text to parse.
    ASSERT_TRUE(base::ReadFileToString(
        ui::ResourceBundle::GetLocaleFilePath(locale), &text));
    ui::LocaleStrings strings;
    std::string error;
    EXPECT_TRUE(ui::ParseLocaleStrings(text, &strings, &error)) << error;
  }
  // GetApplicationLocale() returns kDefaultLocale without looking it up, so its promise to return
  // a shipped locale rests on this.
  EXPECT_TRUE(std::find(l10n_util::GetAvailableLocales().begin(),
                        l10n_util::GetAvailableLocales().end(),
                        l10n_util::kDefaultLocale) !=
              l10n_util::GetAvailableLocales().end());
}

// Writes the locale files of a test directory of locales.
class ResourceBundleFallbackTest : public testing::Test {
 protected:
  // A failed assertion here leaves only this helper; the test that called it runs on.
  void Write(const std::string& locale, const std::string& text) {
    ASSERT_TRUE(
        base::WriteFile(locales_->path().Append(locale + ".txt"), text));
  }
  ~ResourceBundleFallbackTest() override {
    // The shipped strings again, for the tests that follow in this process.
    locales_.reset();
    // This has to follow the reset. With the override still in place, DIR_LOCALES would lead to
    // the test's own files.
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  }

  // Optional so that the destructor can end the override before its last step; a plain member
  // would live until after the destructor's body.
  std::optional<base::ScopedPathOverride> locales_{std::in_place,
                                                   ui::DIR_LOCALES};
};

TEST_F(ResourceBundleFallbackTest, MissingOrBrokenLocaleFallsBackToEnUs) {
  Write("en-US", "1 one\n");
  // The empty string stands for no zh-CN file at all and has to come first, because the other case
  // writes one. That one is broken by giving id 1 twice.
  for (const char* zh : {"", "1 a\n1 b\n"}) {
    SCOPED_TRACE(zh);
    if (*zh)
      Write("zh-CN", zh);
    EXPECT_EQ("en-US",
              ui::ResourceBundle::InitSharedInstanceWithLocale("zh-CN"));
    EXPECT_EQ(u"one", l10n_util::GetStringUTF16(1));
  }
  // A good file must load even after the failed attempts.
  Write("zh-CN", "1 yi\n");
  EXPECT_EQ("zh-CN", ui::ResourceBundle::InitSharedInstanceWithLocale("zh-CN"));
  EXPECT_EQ(u"yi", l10n_util::GetStringUTF16(1));
}

TEST_F(ResourceBundleFallbackTest, Placeholders) {
  // String 2 uses "$2" twice and out of order, "$$5" must become "$5", and "$3" finds no
  // replacement. String 3 ends in a lone "$" with no character after it.
  Write("en-US",
        "1 $1 and $2\n"
        "2 $2-$1-$2 costs $$5, $3 stays\n"
        "3 end$\n");
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  struct Case {
    int id;
    std::vector<std::u16string> args;
    std::u16string result;
  } cases[] = {
      {1, {u"A", u"B"}, u"A and B"},
      // A replacement's own placeholder is not replaced again.
      {1, {u"$2", u"B"}, u"$2 and B"},
      {2, {u"x", u"y"}, u"y-x-y costs $5, $3 stays"},
      {1, {u"A"}, u"A and $2"},
      {3, {u"A"}, u"end$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.result, l10n_util::GetStringFUTF16(c.id, c.args));
  }
  EXPECT_EQ(u"A and B", l10n_util::GetStringFUTF16(1, u"A", u"B"));
  EXPECT_EQ("A and $2", l10n_util::GetStringFUTF8(1, u"A"));
}

}  // namespace
