/*
 * Finds a theme resource id by binary search in a sorted copy of the generated table. The copy is
 * made once, on the first lookup, and its string views point at the table's own names, so no text
 * is duplicated.
 */
#include "chrome/browser/resources_util.h"

#include <stddef.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "chrome/grit/theme_resources_map.h"

namespace {

using ResourceEntry = std::pair<std::string_view, int>;

// Every resource table, sorted by name; built on first use.
const std::vector<ResourceEntry>& ThemeResourceMap() {
  static const std::vector<ResourceEntry> map = [] {
    struct Table {
      const webui::ResourcePath* rows;
      size_t size;
    };
    const Table tables[] = {{kThemeResources, kThemeResourcesSize}};
    std::vector<ResourceEntry> entries;
    for (const Table& table : tables) {
      for (size_t i = 0; i < table.size; ++i)
        entries.emplace_back(table.rows[i].path, table.rows[i].id);
    }
    // The binary search depends on this order. A stable sort keeps equal names in table order, so
    // the earliest row would win.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ResourceEntry& a, const ResourceEntry& b) {
                       return a.first < b.first;
                     });
    return entries;
  }();
  return map;
}

}  // namespace

// static
int ResourcesUtil::GetThemeResourceId(std::string_view resource_name) {
  const std::vector<ResourceEntry>& map = ThemeResourceMap();
  auto it =
      std::lower_bound(map.begin(), map.end(), resource_name,
                       [](const ResourceEntry& entry, std::string_view name) {
                         return entry.first < name;
                       });
  // lower_bound only gives the first name not less than the one asked for. "IDR_BAIDU_LOG" lands
  // on a longer name, so equality must be checked.
  if (it == map.end() || it->first != resource_name)
    return -1;
  return it->second;
}
