// Read-only bytes shared by reference, such as a resource handed to several
// readers.
#ifndef BASE_MEMORY_REF_COUNTED_MEMORY_H_
#define BASE_MEMORY_REF_COUNTED_MEMORY_H_

#include <stddef.h>

#include <string>
#include <string_view>

#include "base/memory/ref_counted.h"

namespace base {

class RefCountedMemory : public RefCountedThreadSafe<RefCountedMemory> {
 public:
  virtual const unsigned char* front() const = 0;
  virtual size_t size() const = 0;

  std::string_view as_string_view() const {
    return std::string_view(reinterpret_cast<const char*>(front()), size());
  }
  // Same bytes.
  bool Equals(const scoped_refptr<RefCountedMemory>& other) const;

 protected:
  friend class RefCountedThreadSafe<RefCountedMemory>;
  RefCountedMemory() = default;
  virtual ~RefCountedMemory() = default;
};

// Owns its bytes as a string.
class RefCountedString : public RefCountedMemory {
 public:
  explicit RefCountedString(std::string value) : data_(std::move(value)) {}

  const unsigned char* front() const override {
    return reinterpret_cast<const unsigned char*>(data_.data());
  }
  size_t size() const override { return data_.size(); }
  const std::string& as_string() const { return data_; }

 private:
  ~RefCountedString() override = default;

  const std::string data_;
};

}  // namespace base

#endif  // BASE_MEMORY_REF_COUNTED_MEMORY_H_
