// A profile's parental controls.
#ifndef COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_SERVICE_H_
#define COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_SERVICE_H_

#include "components/keyed_service/core/keyed_service.h"
#include "components/supervised_user/core/browser/supervised_user_url_filter.h"

class PrefService;

namespace supervised_user {

class SupervisedUserService : public KeyedService {
 public:
  // |pref_service| must outlive this object, because the filter holds a reference to it and reads
  // it on lookups.
  explicit SupervisedUserService(const PrefService& pref_service);
  ~SupervisedUserService() override;

  // The service keeps ownership, so the pointer must not be used after the service is destroyed.
  SupervisedUserURLFilter* GetURLFilter() { return &url_filter_; }

 private:
  SupervisedUserURLFilter url_filter_;
};

}  // namespace supervised_user

#endif  // COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_SERVICE_H_
