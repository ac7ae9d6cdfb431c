/*
 * Compares two ways of loading a small config file with Google Benchmark: reading its bytes, and
 * reading and parsing it into a Value. Each benchmark prepares its own ConfigFile before the timed
 * loop, so the gap between the two results approximates the cost of parsing.
 */
#include <memory>
#include <string>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_file_value_serializer.h"
#include "base/logging.h"
#include "benchmark/benchmark.h"

namespace base {
namespace {

// A config.ini as the browser keeps it, with a few extra keys.
constexpr char kConfig[] =
    "{\n"
    "   \"channel\": \"stable\",\n"
    "   \"guid\": \"0123456789ABCDEF0123456789ABCDEF\",\n"
    "   \"lastCheck\": 1718000000.5,\n"
    "   \"needUploadInstallInfo\": true,\n"
    "   \"note\": \"first run\\u003C\",\n"
    "   \"options\": {\n"
    "      \"count\": 3,\n"
    "      \"tags\": [\n"
    "         \"a\",\n"
    "         \"b\"\n"
    "      ]\n"
    "   }\n"
    "}\n";

class ConfigFile {
 public:
  ConfigFile() {
    CHECK(dir_.CreateUniqueTempDir());
    path_ = dir_.GetPath().Append("config.ini");
    CHECK(WriteFile(path_, kConfig));
  }
  const FilePath& path() const { return path_; }

 private:
  // Deletes the directory when the ConfigFile dies, so path() is usable only while that object
  // lives.
  ScopedTempDir dir_;
  FilePath path_;
};

void BM_ReadConfigBytes(benchmark::State& state) {
  ConfigFile file;
  for (auto _ : state) {
    std::string contents;
    CHECK(ReadFileToString(file.path(), &contents));
    benchmark::DoNotOptimize(contents);
  }
}
BENCHMARK(BM_ReadConfigBytes);

void BM_ReadAndParseConfig(benchmark::State& state) {
  ConfigFile file;
  for (auto _ : state) {
    // 100 is 4 + 32 + 64, the sum of the three JSON_ALLOW_ bits.
    JSONFileValueDeserializer deserializer(file.path(), 100);
    std::unique_ptr<Value> value = deserializer.Deserialize(nullptr, nullptr);
    CHECK(value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ReadAndParseConfig);

}  // namespace
}  // namespace base
