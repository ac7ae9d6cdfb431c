// Whether a supervised profile may open an address: the parent's allowed
// and blocked hosts, else the default behaviour, both from the profile's
// preferences.
#ifndef COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_URL_FILTER_H_
#define COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_URL_FILTER_H_

class GURL;
class PrefService;

namespace supervised_user {

enum class FilteringBehavior {
  kAllow = 0,
  kBlock = 2,
  kInvalid = 3,
};

class SupervisedUserURLFilter {
 public:
  explicit SupervisedUserURLFilter(const PrefService& pref_service);
  SupervisedUserURLFilter(const SupervisedUserURLFilter&) = delete;
  SupervisedUserURLFilter& operator=(const SupervisedUserURLFilter&) = delete;

  // kInvalid for an invalid address; a stored default other than allow or
  // block counts as block.
  FilteringBehavior GetFilteringBehaviorForURL(const GURL& url) const;

 private:
  const PrefService& pref_service_;
};

}  // namespace supervised_user

#endif  // COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_URL_FILTER_H_
