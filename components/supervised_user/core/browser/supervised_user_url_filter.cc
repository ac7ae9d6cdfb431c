/*
 * Decides between allow, block and invalid for an address by trying the manual host entry first
 * and the default behaviour second. Both are read from the pref service at each call, so a changed
 * preference applies to the next lookup.
 */
#include "components/supervised_user/core/browser/supervised_user_url_filter.h"

#include <optional>

#include "components/prefs/pref_service.h"
#include "components/supervised_user/core/common/pref_names.h"
#include "url/gurl.h"

namespace supervised_user {

SupervisedUserURLFilter::SupervisedUserURLFilter(
    const PrefService& pref_service)
    : pref_service_(pref_service) {}

FilteringBehavior SupervisedUserURLFilter::GetFilteringBehaviorForURL(
    const GURL& url) const {
  if (!url.is_valid())
    return FilteringBehavior::kInvalid;
  // A host with no entry, or with one that is not a boolean, gives nullopt and falls through to
  // the default.
  const std::optional<bool> allowed =
      pref_service_.GetDict(prefs::kSupervisedUserManualHosts)
          .FindBool(url.host());
  // Tests presence, not the value: a stored false must block here.
  if (allowed)
    return *allowed ? FilteringBehavior::kAllow : FilteringBehavior::kBlock;
  return pref_service_.GetInteger(
             prefs::kDefaultSupervisedUserFilteringBehavior) ==
                 static_cast<int>(FilteringBehavior::kAllow)
             ? FilteringBehavior::kAllow
             : FilteringBehavior::kBlock;
}

}  // namespace supervised_user
