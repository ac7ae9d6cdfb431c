/*
 * Exercises the logging macros end to end, through a capture object or a handler of its own. The
 * handler and the minimum level are global, so tests that change them directly put them back
 * before they end. Otherwise later tests in the same process would be affected.
 */
#include "base/logging.h"

#include "base/test/scoped_log_capture.h"
#include "gtest/gtest.h"

namespace {

TEST(LoggingTest, CapturesMessageWithSeverityFileAndLine) {
  base::test::ScopedLogCapture capture;
  // The LOG statement must stay on the line right after this one.
  const int line = __LINE__ + 1;
  LOG(ERROR) << "DownloadConfigFromServer res:" << 42;
  LOG(INFO) << "begin";
  const auto entries = capture.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].severity, logging::LOGGING_ERROR);
  EXPECT_EQ(entries[0].file, "logging_unittest.cc");
  EXPECT_EQ(entries[0].line, line);
  EXPECT_EQ(entries[0].message, "DownloadConfigFromServer res:42");
  EXPECT_EQ(entries[1].severity, logging::LOGGING_INFO);
}

// A global, because the handler is a plain function pointer and cannot carry state.
bool g_saw_prefix = false;
bool PrefixHandler(logging::LogSeverity,
                   const char*,
                   int,
                   size_t start,
                   const std::string& str) {
  // "[pid:tid:MMDD/HHMMSS.uuuuuu:ERROR:logging_unittest.cc(NN)] text\n"
  g_saw_prefix = str.front() == '[' &&
                 str.find(":ERROR:logging_unittest.cc(") != std::string::npos &&
                 str.compare(start, std::string::npos, "text\n") == 0;
  // Swallows the line, keeping it off stderr.
  return true;
}

TEST(LoggingTest, LineFormatCarriesSeverityAndSource) {
  auto* previous = logging::GetLogMessageHandler();
  logging::SetLogMessageHandler(&PrefixHandler);
  LOG(ERROR) << "text";
  logging::SetLogMessageHandler(previous);
  EXPECT_TRUE(g_saw_prefix);
}

TEST(LoggingTest, MinLevelDropsLowerSeverities) {
  base::test::ScopedLogCapture capture;
  logging::SetMinLogLevel(logging::LOGGING_ERROR);
  LOG(INFO) << "dropped";
  LOG(ERROR) << "kept";
  // Restores the default level.
  logging::SetMinLogLevel(logging::LOGGING_INFO);
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"kept"});
}

}  // namespace
