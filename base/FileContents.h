// ReadWholeFile: reads a small file (a configuration or parameter document)
// into a byte buffer.
//
// Thread-safety: the buffer belongs to the caller; concurrent calls with
// distinct buffers are safe.

#ifndef QV_ZBRL_BASE_FILECONTENTS_H
#define QV_ZBRL_BASE_FILECONTENTS_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"

namespace QV::ZBRL {

// Reads the whole file at `path` into `buffer` followed by one zero byte, so
// that the content can be used as a C string: the buffer's count becomes the
// file size + 1. The file is opened on `allocator` without case variants and
// without first-touch tracking. Returns true when the whole file was read;
// false when it could not be opened, the buffer could not grow, or the read
// failed (the buffer's content is then undefined). Never throws.
bool ReadWholeFile(GrowableBuffer<std::uint8_t>& buffer, Allocator* allocator, const char* path);

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_FILECONTENTS_H
