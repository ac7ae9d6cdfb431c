// Profile::FromWebUI lives above the content layer's WebUI.
#include "chrome/browser/profiles/profile.h"
#include "content/public/browser/web_ui.h"

// static
Profile* Profile::FromWebUI(content::WebUI* web_ui) {
  return FromBrowserContext(web_ui->GetBrowserContext());
}
