/*
 * Sets up a navigation either from a window, whose profile it takes, or from a profile alone,
 * which leaves |browser| null for Navigate to fill.
 */
#include "chrome/browser/ui/browser_navigator_params.h"

#include "chrome/browser/ui/browser.h"

// A null |browser| is accepted but leaves no profile either, and Navigate then returns without
// opening anything.
NavigateParams::NavigateParams(Browser* browser,
                               const GURL& url,
                               ui::PageTransition transition)
    : url(url),
      transition(transition),
      browser(browser),
      initiating_profile(browser ? browser->profile() : nullptr) {}

NavigateParams::NavigateParams(Profile* profile,
                               const GURL& url,
                               ui::PageTransition transition)
    : url(url), transition(transition), initiating_profile(profile) {}

// Copies share the window, profile and tab pointers, none of which this struct owns.
NavigateParams::NavigateParams(const NavigateParams& other) = default;

NavigateParams& NavigateParams::operator=(const NavigateParams& other) =
    default;

NavigateParams::~NavigateParams() = default;
