/*
 * Diverts log messages into a vector for as long as an object lives, so that a test can examine
 * them. The constructor publishes the object through a global pointer and installs a static
 * handler, which finds the object through that pointer and appends an entry under its mutex. The
 * filters work on a copy made under the same mutex, so other threads may go on logging meanwhile.
 */
#include "base/test/scoped_log_capture.h"

#include <atomic>
#include <cstring>

namespace base::test {
namespace {
std::atomic<ScopedLogCapture*> g_current{nullptr};
}  // namespace

ScopedLogCapture::ScopedLogCapture(bool pass_through)
    : pass_through_(pass_through), previous_(logging::GetLogMessageHandler()) {
  // Set before the handler is installed, so that the handler's first call already finds this
  // object.
  g_current.store(this);
  logging::SetLogMessageHandler(&ScopedLogCapture::Handle);
}

ScopedLogCapture::~ScopedLogCapture() {
  logging::SetLogMessageHandler(previous_);
  g_current.store(nullptr);
}

bool ScopedLogCapture::Handle(logging::LogSeverity severity,
                              const char* file,
                              int line,
                              size_t message_start,
                              const std::string& str) {
  ScopedLogCapture* self = g_current.load();
  if (!self)
    return false;
  // A name without '/' gives null here and is kept whole; "a/b.cc" becomes "b.cc".
  const char* slash = std::strrchr(file, '/');
  std::string message = str.substr(message_start);
  if (!message.empty() && message.back() == '\n')
    message.pop_back();
  {
    std::lock_guard<std::mutex> hold(self->lock_);
    self->entries_.push_back(
        {severity, slash ? slash + 1 : file, line, std::move(message)});
  }
  return !self->pass_through_;
}

std::vector<ScopedLogCapture::Entry> ScopedLogCapture::entries() const {
  std::lock_guard<std::mutex> hold(lock_);
  return entries_;
}

std::vector<std::string> ScopedLogCapture::messages() const {
  std::vector<std::string> out;
  for (const Entry& e : entries())
    out.push_back(e.message);
  return out;
}

std::vector<std::string> ScopedLogCapture::messages(
    logging::LogSeverity severity) const {
  std::vector<std::string> out;
  for (const Entry& e : entries()) {
    if (e.severity == severity)
      out.push_back(e.message);
  }
  return out;
}

bool ScopedLogCapture::Contains(const std::string& message) const {
  for (const Entry& e : entries()) {
    if (e.message == message)
      return true;
  }
  return false;
}

size_t ScopedLogCapture::CountStartingWith(const std::string& prefix) const {
  size_t n = 0;
  for (const Entry& e : entries()) {
    // compare() clips its range to the message, so one shorter than |prefix| does not match; an
    // empty |prefix| matches every message.
    if (e.message.compare(0, prefix.size(), prefix) == 0)
      ++n;
  }
  return n;
}

void ScopedLogCapture::Clear() {
  std::lock_guard<std::mutex> hold(lock_);
  entries_.clear();
}

}  // namespace base::test
