// Exit codes of the browser process.
#ifndef CHROME_COMMON_CHROME_RESULT_CODES_H_
#define CHROME_COMMON_CHROME_RESULT_CODES_H_

namespace chrome {

enum ResultCode {
  RESULT_CODE_NORMAL_EXIT = 0,
  // Another browser process uses the user-data directory.
  RESULT_CODE_PROFILE_IN_USE = 21,
  // The mandatory cloud-management enrolment failed.
  RESULT_CODE_CLOUD_POLICY_ENROLLMENT_FAILED = 32,
  // The start-up profile could not be loaded.
  RESULT_CODE_PROFILE_LOAD_FAILED = 33,
};

}  // namespace chrome

#endif  // CHROME_COMMON_CHROME_RESULT_CODES_H_
