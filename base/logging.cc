/*
 * Builds one log line per LogMessage object and delivers it when the object is destroyed. The
 * constructor writes the prefix, the caller streams its text after it, and the destructor offers
 * the finished line to the installed handler before falling back to stderr. The handler and the
 * minimum level are process-wide atomics.
 */
#include "base/logging.h"

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iomanip>

namespace logging {
namespace {

std::atomic<LogMessageHandlerFunction> g_handler{nullptr};
std::atomic<LogSeverity> g_min_level{LOGGING_INFO};

const char* SeverityName(LogSeverity severity) {
  switch (severity) {
    case LOGGING_INFO:
      return "INFO";
    case LOGGING_WARNING:
      return "WARNING";
    case LOGGING_ERROR:
      return "ERROR";
    case LOGGING_FATAL:
      return "FATAL";
  }
  return "VERBOSE";
}

const char* BaseName(const char* file) {
  const char* slash = std::strrchr(file, '/');
  return slash ? slash + 1 : file;
}

}  // namespace

void SetLogMessageHandler(LogMessageHandlerFunction handler) {
  g_handler.store(handler);
}

LogMessageHandlerFunction GetLogMessageHandler() {
  return g_handler.load();
}

void SetMinLogLevel(LogSeverity level) {
  // Capped at LOGGING_FATAL so that fatal messages stay enabled: a level of 5 is stored as 3.
  g_min_level.store(level < LOGGING_FATAL ? level : LOGGING_FATAL);
}

LogSeverity GetMinLogLevel() {
  return g_min_level.load();
}

// Prefix as "[pid:tid:MMDD/HHMMSS.uuuuuu:SEVERITY:file.cc(line)] ".
LogMessage::LogMessage(const char* file, int line, LogSeverity severity)
    : file_(file), line_(line), severity_(severity) {
  timeval tv;
  gettimeofday(&tv, nullptr);
  tm local;
  localtime_r(&tv.tv_sec, &local);
  // setw applies only to the next item and is repeated for each field, while setfill stays until
  // changed. tm_mon counts from 0, hence the + 1.
  stream_ << '[' << getpid() << ':' << static_cast<long>(syscall(SYS_gettid))
          << ':' << std::setfill('0') << std::setw(2) << local.tm_mon + 1
          << std::setw(2) << local.tm_mday << '/' << std::setw(2)
          << local.tm_hour << std::setw(2) << local.tm_min << std::setw(2)
          << local.tm_sec << '.' << std::setw(6) << tv.tv_usec
          << std::setfill(' ') << ':' << SeverityName(severity) << ':'
          << BaseName(file) << '(' << line << ")] ";
  message_start_ = stream_.str().size();
}

LogMessage::~LogMessage() {
  stream_ << '\n';
  const std::string str = stream_.str();
  // Loaded once, so the null test and the call see the same pointer even if another thread swaps
  // the handler.
  LogMessageHandlerFunction handler = g_handler.load();
  if (!handler || !handler(severity_, file_, line_, message_start_, str)) {
    std::fwrite(str.data(), 1, str.size(), stderr);
    std::fflush(stderr);
  }
  // Comes after delivery so the message gets out first; a handler that swallows the line does not
  // prevent the abort.
  if (severity_ == LOGGING_FATAL)
    std::abort();
}

}  // namespace logging
