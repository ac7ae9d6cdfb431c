// Drops every log line while in scope, e.g. to keep logging out of a
// benchmark's measurement.
#ifndef BASE_TEST_SCOPED_DROP_LOG_LINES_H_
#define BASE_TEST_SCOPED_DROP_LOG_LINES_H_

#include <string>

#include "base/logging.h"

namespace base::test {

class ScopedDropLogLines {
 public:
  ScopedDropLogLines() : previous_(logging::GetLogMessageHandler()) {
    logging::SetLogMessageHandler([](logging::LogSeverity, const char*, int,
                                     size_t,
                                     const std::string&) { return true; });
  }
  ScopedDropLogLines(const ScopedDropLogLines&) = delete;
  ScopedDropLogLines& operator=(const ScopedDropLogLines&) = delete;
  ~ScopedDropLogLines() { logging::SetLogMessageHandler(previous_); }

 private:
  const logging::LogMessageHandlerFunction previous_;
};

}  // namespace base::test

#endif  // BASE_TEST_SCOPED_DROP_LOG_LINES_H_
