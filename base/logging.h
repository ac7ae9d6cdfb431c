// Logging with the severity, source file and line of each message.
#ifndef BASE_LOGGING_H_
#define BASE_LOGGING_H_

#include <cstddef>
#include <sstream>
#include <string>

namespace logging {

using LogSeverity = int;
inline constexpr LogSeverity LOGGING_INFO = 0;
inline constexpr LogSeverity LOGGING_WARNING = 1;
inline constexpr LogSeverity LOGGING_ERROR = 2;
inline constexpr LogSeverity LOGGING_FATAL = 3;

// Called with each formatted line (prefix, message and "\n"); |message_start|
// is the offset of the message text. Returning true swallows the line.
using LogMessageHandlerFunction = bool (*)(LogSeverity severity,
                                           const char* file,
                                           int line,
                                           size_t message_start,
                                           const std::string& str);

void SetLogMessageHandler(LogMessageHandlerFunction handler);
LogMessageHandlerFunction GetLogMessageHandler();

// Messages below this severity are dropped. Defaults to LOGGING_INFO.
void SetMinLogLevel(LogSeverity level);
LogSeverity GetMinLogLevel();

class LogMessage {
 public:
  LogMessage(const char* file, int line, LogSeverity severity);
  LogMessage(const LogMessage&) = delete;
  LogMessage& operator=(const LogMessage&) = delete;
  ~LogMessage();

  std::ostream& stream() { return stream_; }

 private:
  const char* file_;
  int line_;
  LogSeverity severity_;
  size_t message_start_ = 0;
  std::ostringstream stream_;
};

// Swallows the stream of a disabled log statement.
class LogMessageVoidify {
 public:
  void operator&(std::ostream&) {}
};

}  // namespace logging

#define LOG_IS_ON(severity) \
  (::logging::LOGGING_##severity >= ::logging::GetMinLogLevel())

#define LOG(severity)                                            \
  !LOG_IS_ON(severity)                                           \
      ? (void)0                                                  \
      : ::logging::LogMessageVoidify() &                         \
            ::logging::LogMessage(__FILE__, __LINE__,            \
                                  ::logging::LOGGING_##severity) \
                .stream()

#define CHECK(condition)                                            \
  (condition) ? (void)0                                             \
              : ::logging::LogMessageVoidify() &                    \
                    ::logging::LogMessage(__FILE__, __LINE__,       \
                                          ::logging::LOGGING_FATAL) \
                            .stream()                               \
                        << "Check failed: " #condition ". "

#define CHECK_EQ(a, b) CHECK((a) == (b))
#define CHECK_NE(a, b) CHECK((a) != (b))

#ifdef NDEBUG
#define DCHECK(condition) \
  while (false)           \
  CHECK(condition)
#else
#define DCHECK(condition) CHECK(condition)
#endif

#define NOTREACHED() CHECK(false)

#endif  // BASE_LOGGING_H_
