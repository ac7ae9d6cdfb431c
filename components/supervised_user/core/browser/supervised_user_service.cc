/*
 * Builds the URL filter on the caller's pref service, which the filter keeps by reference.
 */
#include "components/supervised_user/core/browser/supervised_user_service.h"

namespace supervised_user {

SupervisedUserService::SupervisedUserService(const PrefService& pref_service)
    : url_filter_(pref_service) {}

SupervisedUserService::~SupervisedUserService() = default;

}  // namespace supervised_user
