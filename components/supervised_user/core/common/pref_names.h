#ifndef COMPONENTS_SUPERVISED_USER_CORE_COMMON_PREF_NAMES_H_
#define COMPONENTS_SUPERVISED_USER_CORE_COMMON_PREF_NAMES_H_

namespace prefs {

// Not empty for a profile under parental controls.
inline constexpr char kSupervisedUserId[] = "profile.managed_user_id";
// Hosts the parent allowed (true) or blocked (false).
inline constexpr char kSupervisedUserManualHosts[] =
    "profile.managed.manual_hosts";
// The filtering behaviour of every other address.
inline constexpr char kDefaultSupervisedUserFilteringBehavior[] =
    "profile.managed.default_filtering_behavior";

}  // namespace prefs

#endif  // COMPONENTS_SUPERVISED_USER_CORE_COMMON_PREF_NAMES_H_
