// DatabaseFile: a file opened read-only once and read by position from any
// thread, through which all reference-database files are read.
//
// Reads use pread with explicit offsets, so they never share a file position.
// Threads read through up to kReadDescriptors descriptors of the file, each
// an own opening of it (opened on a thread's first read), so that many
// threads reading at once do not all count their reads on one open file of
// the kernel; the data read is the same through any of them.
// Optionally the file is prefetched block by block the first time each block
// is touched (first-touch tracking): the first read in a block has the whole
// block read ahead into the operating system's cache (readahead; a copying
// read into a scratch area when the file no longer holds the block or
// readahead fails), so that later small reads find it there. Tracking
// switches itself off for good once seven eighths of the blocks have been
// touched.
//
//     DatabaseFileRef ref(allocator);
//     DatabaseFile::Open(ref, allocator, "/data/AUS5C1.MD", true, true, 16, 0);
//     if (ref.Get() == nullptr) ...                      // missing file
//     std::uint64_t offset = 0;
//     std::uint32_t magic = ref.Get()->ReadU32BE(&offset);
//     ref.Close();                                       // or let ref go
//
// Every failed read throws Exception::FileException whose file name is the
// file's stored name; the destination is then undefined for the failed range
// and the file stays usable.
//
// Thread-safety: after Open, the read operations, TouchBlock, MapRange and
// MapRangeOnDemand may be called from any number of threads at once; the
// first-touch state (bitmap bits, countdown, tracking flag) is updated
// atomically, and each block is prefetched at most once. CloseDescriptor,
// Close and destruction must not race with anything else on the file.

#ifndef QV_ZBRL_BASE_DATABASEFILE_H
#define QV_ZBRL_BASE_DATABASEFILE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"

namespace QV::ZBRL {

class DatabaseFile;

// The opener's handle of a DatabaseFile: the allocator the record comes from
// and the record, null while no file is open. Closing (Close or destruction)
// closes the file and gives the record back to the allocator.
class DatabaseFileRef {
 public:
  explicit DatabaseFileRef(Allocator* allocator) : m_allocator(allocator) {}
  ~DatabaseFileRef() { Close(); }

  DatabaseFileRef(const DatabaseFileRef&) = delete;
  DatabaseFileRef& operator=(const DatabaseFileRef&) = delete;

  Allocator* GetAllocator() const { return m_allocator; }
  DatabaseFile* Get() const { return m_file; }

  // Closes the file (DatabaseFile::Close) and frees its record; the ref is
  // then empty. Does nothing when it is empty already.
  void Close();

 private:
  friend class DatabaseFile;

  Allocator* m_allocator;
  DatabaseFile* m_file = nullptr;
};

class DatabaseFile {
 public:
  // Capacity of the stored name, in characters.
  static constexpr int kMaxNameLength = 255;

  // Largest block shift: a prefetched block must fit in the 2 MiB scratch
  // area.
  static constexpr std::uint64_t kMaxBlockShift = 21;

  // Opens `path` read-only and sets ref's record, allocated from ref's
  // allocator; the bitmap of first-touch tracking comes from `allocator`.
  //
  // When the path does not open and `retryCaseVariants` is set, the file
  // name (after the last '/' or '\\'; the directory part is never changed)
  // is tried with its base name and extension (after the last '.' of the
  // file name) in these cases: both lower; base name lower with its first
  // character upper, extension lower; base name upper, extension lower; base
  // name lower, extension upper.
  //
  // `trackFirstTouches` starts first-touch tracking with blocks of
  // 2^blockShift bytes; `accessSetting` is kept for the file's users.
  //
  // Never throws. On any failure (no such file in any variant, file status
  // unreadable, block shift above kMaxBlockShift, record or bitmap refused
  // by the allocator, null path or allocator) the ref stays empty and no
  // descriptor stays open. A ref that already holds a file is closed first.
  static void Open(DatabaseFileRef& ref, Allocator* allocator, const char* path,
                   bool retryCaseVariants, bool trackFirstTouches, std::uint64_t blockShift,
                   std::int32_t accessSetting);

  DatabaseFile(const DatabaseFile&) = delete;
  DatabaseFile& operator=(const DatabaseFile&) = delete;
  ~DatabaseFile();

  // Reads `size` bytes at `offset` into `destination` and returns the number
  // of bytes read. With `clampAtEnd`, a range that runs past the end of the
  // file is cut at the end, and an offset at or beyond the end reads nothing
  // (0). Without it, a range that does not lie wholly inside the file throws
  // FileException. Runs the first-touch step for the block of `offset` first
  // (only that block) when tracking is on.
  std::uint64_t ReadAt(std::uint64_t offset, void* destination, std::uint64_t size,
                       bool clampAtEnd);

  // As ReadAt, without first-touch tracking.
  std::uint64_t ReadUntracked(std::uint64_t offset, void* destination, std::uint64_t size,
                              bool clampAtEnd);

  // Read 1, 2 or 4 bytes at *offset (the 16- and 32-bit values big-endian),
  // advance *offset by as many bytes and return the value. No clamping: a
  // value that does not lie wholly inside the file throws FileException and
  // leaves *offset unchanged.
  std::uint8_t ReadU8(std::uint64_t* offset);
  std::uint16_t ReadU16BE(std::uint64_t* offset);
  std::uint32_t ReadU32BE(std::uint64_t* offset);

  // Reads `size` bytes at *offset without clamping, advances *offset by
  // `size` and returns `size`.
  std::uint64_t ReadAdvance(std::uint64_t* offset, void* destination, std::uint64_t size);

  // Reads `size` bytes at `offset` into a block of size + 263 bytes from
  // `allocator` and returns the first 256-byte boundary of the block that
  // leaves 8 bytes below it, where the block's own address is stored. Sets
  // *heldSize (when not null) to size + 263, or to 0 on failure. Runs the
  // first-touch step for `offset` (TouchBlock). On failure the block is given
  // back before the exception (OutOfMemoryException or FileException) leaves.
  std::uint8_t* ReadAligned(Allocator* allocator, std::uint64_t offset, std::uint64_t size,
                            std::uint64_t* heldSize);

  // Gives back a block returned by ReadAligned for `size` bytes on
  // `allocator`. A null `data` does nothing.
  static void FreeAligned(Allocator* allocator, const void* data, std::uint64_t size);

  // The first-touch step alone for the block of `offset`; nothing when
  // tracking is off. Throws FileException (operation "Read") when the block
  // lies beyond the bitmap, or when the prefetch read comes up short.
  void TouchBlock(std::uint64_t offset);

  // Maps `length` bytes at `offset` read-only and private, touches one byte
  // in every 1024 so that the pages are brought in at once, and returns the
  // address of the byte at `offset`. *heldSize (when not null) receives the
  // length of the mapping in whole pages. Null (and *heldSize untouched) when
  // the length is 0, the range does not lie wholly inside the file (a page
  // beyond the end would fault on access), or mapping fails.
  const std::uint8_t* MapRange(std::uint64_t offset, std::uint64_t length,
                               std::uint64_t* heldSize);

  // As MapRange, without touching: a page comes in when it is first read,
  // and only the pages read are ever resident.
  const std::uint8_t* MapRangeOnDemand(std::uint64_t offset, std::uint64_t length,
                                       std::uint64_t* heldSize);

  // Unmaps `length` bytes at `address`, as returned by MapRange for that
  // length. Returns the result of munmap.
  static int UnmapRange(const void* address, std::uint64_t length);

  // Closes the descriptor when it is open (it becomes -1 on success) and
  // returns the result of close; -1 when it was closed already. The further
  // read descriptors are closed with it.
  int CloseDescriptor();

  // Openings of the file the reads are spread over (the first is the
  // descriptor of Open).
  static constexpr int kReadDescriptors = 8;

  // Closes the descriptor as CloseDescriptor does, then gives the bitmap back
  // to its allocator. The record itself is freed by its owner
  // (DatabaseFileRef::Close).
  void Close();

  std::uint64_t GetSize() const { return m_size; }
  // The path as opened; a path of 256 characters or more is stored as "..."
  // followed by its last 252 characters.
  const char* GetName() const { return m_name; }
  std::int32_t GetAccessSetting() const { return m_accessSetting; }
  bool IsTracking() const;
  std::uint64_t GetBlocksBeforeTrackingStops() const;
  std::uint64_t GetBlockShift() const { return m_blockShift; }
  // One bit per block, set once the block has been prefetched.
  const GrowableBuffer<std::uint8_t>& GetBitmap() const { return m_bitmap; }
  int GetDescriptor() const { return m_descriptor; }

 private:
  explicit DatabaseFile(Allocator* allocator);

  // Fills the record; throws OutOfMemoryException when the bitmap is refused.
  void Init(const char* path, int descriptor, std::uint64_t size, bool tracking,
            std::uint64_t blockShift, std::int32_t accessSetting);

  std::uint64_t Read(std::uint64_t offset, void* destination, std::uint64_t size,
                     bool clampAtEnd, bool track);

  const std::uint8_t* Map(std::uint64_t offset, std::uint64_t length, std::uint64_t* heldSize,
                          bool touch);

  [[noreturn]] void ThrowReadFailure(std::uint64_t size, std::uint64_t offset,
                                     int errorNumber) const;
  // The descriptor the calling thread reads through: one of the further
  // openings by the thread's number, opened on first use, or the descriptor
  // of Open when that is the thread's or no further opening could be made.
  int ReadDescriptor();

  std::uint64_t m_size = 0;
  char m_name[kMaxNameLength + 1] = {};
  std::int32_t m_accessSetting = 0;
  bool m_trackingOn = false;                      // atomic access only
  std::uint64_t m_blocksBeforeTrackingStops = 0;  // atomic access only
  std::uint64_t m_blockShift = 0;
  GrowableBuffer<std::uint8_t> m_bitmap;  // bytes read and set atomically
  int m_descriptor = -1;
  // The further openings: kNotOpened, kNoOpening (read through
  // m_descriptor) or a descriptor; atomic access only.
  static constexpr int kNotOpened = -1;
  static constexpr int kNoOpening = -2;
  int m_readDescriptors[kReadDescriptors - 1] = {kNotOpened, kNotOpened, kNotOpened, kNotOpened,
                                                 kNotOpened, kNotOpened, kNotOpened};
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_DATABASEFILE_H
