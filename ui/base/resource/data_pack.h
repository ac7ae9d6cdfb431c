// Data resources of one scale factor, found by id.
//
// A data pack is a directory with an index file "resources.list": one
// resource per line, its id (decimal, 1 to 65535), one space and its file,
// relative to the directory (no "." or ".." component, no leading "/").
// Empty lines and lines that begin with "#" are skipped.
//
//   # Theme images.
//   16251 vexo/baidu_icon_16.png
#ifndef UI_BASE_RESOURCE_DATA_PACK_H_
#define UI_BASE_RESOURCE_DATA_PACK_H_

#include <map>

#include "base/files/file_path.h"
#include "base/memory/ref_counted_memory.h"
#include "base/memory/scoped_refptr.h"
#include "ui/base/resource/resource_scale_factor.h"

namespace ui {

class DataPack {
 public:
  // The index file's name in a pack's directory.
  static constexpr char kIndexFileName[] = "resources.list";

  explicit DataPack(ResourceScaleFactor scale_factor);
  DataPack(const DataPack&) = delete;
  DataPack& operator=(const DataPack&) = delete;
  ~DataPack();

  // Reads the index in |directory| and every file it names. False (logged),
  // holding nothing, when the index or a file cannot be read, a line is
  // malformed or an id is listed twice.
  bool LoadFromPath(const base::FilePath& directory);

  bool HasResource(int resource_id) const;
  // The bytes of |resource_id|; null when the pack has none.
  scoped_refptr<base::RefCountedMemory> GetStaticMemory(int resource_id) const;

  ResourceScaleFactor GetResourceScaleFactor() const { return scale_factor_; }

 private:
  const ResourceScaleFactor scale_factor_;
  std::map<int, scoped_refptr<base::RefCountedMemory>> resources_;
};

}  // namespace ui

#endif  // UI_BASE_RESOURCE_DATA_PACK_H_
