/*
 * Feeds fuzzer input to JSONReader under strict and fully extended options, and crashes if an
 * accepted value does not survive writing and reading back.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/logging.h"

// Reads arbitrary bytes; whatever parses must survive a write and re-read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (int options : {0, 100}) {
    std::optional<base::Value> value = base::JSONReader::Read(input, options);
    if (!value)
      continue;
    for (int write_options : {0, 1}) {
      std::string json;
      CHECK(base::JSONWriter::WriteWithOptions(*value, write_options, &json));
      // Uses the default strict options, so written text must be plain JSON even if the input used
      // extensions.
      std::optional<base::Value> again = base::JSONReader::Read(json);
      CHECK(again && *again == *value);
    }
  }
  return 0;
}
