// How a caller means to use a profile's service, for the factories that give
// off-the-record profiles a different answer.
#ifndef COMPONENTS_KEYED_SERVICE_CORE_SERVICE_ACCESS_TYPE_H_
#define COMPONENTS_KEYED_SERVICE_CORE_SERVICE_ACCESS_TYPE_H_

enum class ServiceAccessType {
  // The user asked for it (e.g. opened the history page): allowed off the
  // record too.
  EXPLICIT_ACCESS,
  // A side effect of browsing (e.g. recording a visit): not off the record.
  IMPLICIT_ACCESS,
};

#endif  // COMPONENTS_KEYED_SERVICE_CORE_SERVICE_ACCESS_TYPE_H_
