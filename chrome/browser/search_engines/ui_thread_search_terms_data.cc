/*
 * Answers with the browser process's locale, or with the base class's while g_browser_process is
 * null.
 */
#include "chrome/browser/search_engines/ui_thread_search_terms_data.h"

#include "chrome/browser/browser_process.h"

std::string UIThreadSearchTermsData::GetApplicationLocale() const {
  return g_browser_process ? g_browser_process->GetApplicationLocale()
                           : SearchTermsData::GetApplicationLocale();
}
