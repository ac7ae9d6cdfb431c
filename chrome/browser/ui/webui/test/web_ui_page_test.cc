/*
 * Switches the process-wide language and installation identity that pages are built with, and
 * looks up single strings in the result.
 */
#include "chrome/browser/ui/webui/test/web_ui_page_test.h"

#include <utility>

#include "base/util_vorq/tool_service.h"
#include "ui/base/resource/resource_bundle.h"

WebUIPageTest::WebUIPageTest() {
  SetLocale("en-US");
  SetIdentity("0123456789ABCDEF0123456789ABCDEF");
}

WebUIPageTest::~WebUIPageTest() {
  // The resource bundle is shared by the process, so later tests must get en-US back.
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
}

void WebUIPageTest::SetLocale(const std::string& locale) {
  // A fallback to another locale returns a different name and fails here.
  ASSERT_EQ(locale, ui::ResourceBundle::InitSharedInstanceWithLocale(locale));
  browser_process_.SetApplicationLocale(locale);
}

void WebUIPageTest::SetIdentity(std::string guid) {
  ToolService::GetInstance()->SetGuidForTesting(std::move(guid));
}

// static
std::string WebUIPageTest::Get(const base::Value::Dict& strings,
                               const char* key) {
  const std::string* value = strings.FindString(key);
  return value ? *value : "<missing " + std::string(key) + ">";
}
