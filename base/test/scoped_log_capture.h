// Collects log messages while in scope, from any thread.
#ifndef BASE_TEST_SCOPED_LOG_CAPTURE_H_
#define BASE_TEST_SCOPED_LOG_CAPTURE_H_

#include <mutex>
#include <string>
#include <vector>

#include "base/logging.h"

namespace base::test {

class ScopedLogCapture {
 public:
  struct Entry {
    logging::LogSeverity severity;
    std::string file;  // Base name of the source file.
    int line;
    std::string message;  // Without prefix and trailing "\n".
  };

  // With |pass_through| the lines still reach stderr.
  explicit ScopedLogCapture(bool pass_through = false);
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  ~ScopedLogCapture();

  std::vector<Entry> entries() const;
  // Messages only, in order.
  std::vector<std::string> messages() const;
  // Messages at |severity| only, in order.
  std::vector<std::string> messages(logging::LogSeverity severity) const;
  bool Contains(const std::string& message) const;
  // Number of messages that begin with |prefix|.
  size_t CountStartingWith(const std::string& prefix) const;
  void Clear();

 private:
  static bool Handle(logging::LogSeverity severity,
                     const char* file,
                     int line,
                     size_t message_start,
                     const std::string& str);

  const bool pass_through_;
  logging::LogMessageHandlerFunction previous_;
  mutable std::mutex lock_;
  std::vector<Entry> entries_;
};

}  // namespace base::test

#endif  // BASE_TEST_SCOPED_LOG_CAPTURE_H_
