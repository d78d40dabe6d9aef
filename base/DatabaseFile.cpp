#include "base/DatabaseFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "base/Exceptions.h"

namespace QV::ZBRL {

namespace {

// Receives the prefetch reads of first-touch tracking; its content is never
// used, and concurrent prefetches may write it at once. Blocks are at most
// 2^kMaxBlockShift bytes, which is why larger block shifts are refused. Page
// alignment is all a read needs (a larger one splits the library's data
// segment in a way that valgrind cannot map).
constexpr std::uint64_t kScratchSize = std::uint64_t{1} << DatabaseFile::kMaxBlockShift;
alignas(4096) unsigned char g_prefetchScratch[kScratchSize];

// The aligned copies of ReadAligned: the block is this much larger than the
// data, which leaves room for the 256-byte alignment and the block address.
constexpr std::uint64_t kAlignedExtra = 263;
constexpr std::uintptr_t kAlignedBoundary = 256;

// Growth mode of the first-touch bitmap.
constexpr std::int32_t kBitmapGrowthMode = 1;

// Mapped ranges are touched at this interval so that the pages come in at
// once.
constexpr std::uint64_t kTouchInterval = 1024;

constexpr std::uint64_t kMaxFileOffset = static_cast<std::uint64_t>(INT64_MAX);

static std::uint64_t PageSize() {
  const long size = sysconf(_SC_PAGESIZE);
  return size > 0 ? static_cast<std::uint64_t>(size) : 4096;
}

static int OpenReadOnly(const char* path) { return open(path, O_RDONLY | O_CLOEXEC); }

// The further openings of all files together stay below this, so that they
// never take the descriptors the engine needs for its files.
constexpr int kMaxFurtherOpenings = 256;
std::atomic<int> g_furtherOpenings{0};

// The calling thread's number, counted from 0 in the order of first reads.
int ReadingThreadNumber() {
  static std::atomic<int> next{0};
  thread_local const int number = next.fetch_add(1, std::memory_order_relaxed);
  return number;
}

static char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
static char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

static void SetCase(char* begin, char* end, bool upper) {
  for (char* p = begin; p < end; ++p) *p = upper ? AsciiUpper(*p) : AsciiLower(*p);
}

// Tries the case variants of the file name of `path` (the directory part is
// kept as it is). On success `variant` holds the path that opened and the
// descriptor is returned; otherwise -1.
static int OpenCaseVariant(const char* path, char (&variant)[PATH_MAX]) {
  const std::size_t length = std::strlen(path);
  // A path that does not fit cannot be opened in any spelling.
  if (length >= sizeof variant) return -1;
  std::memcpy(variant, path, length + 1);

  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (path[i] == '/' || path[i] == '\\') nameStart = i + 1;
  }
  std::size_t baseEnd = length;  // the last '.' of the file name, if any
  for (std::size_t i = nameStart; i < length; ++i) {
    if (path[i] == '.') baseEnd = i;
  }
  char* base = variant + nameStart;
  char* baseStop = variant + baseEnd;
  char* extension = baseEnd < length ? baseStop + 1 : variant + length;
  char* extensionStop = variant + length;

  for (int attempt = 0; attempt < 4; ++attempt) {
    SetCase(base, baseStop, attempt == 2);
    if (attempt == 1 && base < baseStop) *base = AsciiUpper(*base);
    SetCase(extension, extensionStop, attempt == 3);
    const int descriptor = OpenReadOnly(variant);
    if (descriptor >= 0) return descriptor;
  }
  return -1;
}

// Reads n bytes at offset, continuing after partial reads and interruptions.
// Returns the bytes read; *errorNumber receives errno when a read failed and
// 0 when the file ended first. The caller keeps offset + n within off_t.
static std::uint64_t ReadFully(int descriptor, void* destination, std::uint64_t n,
                               std::uint64_t offset, int* errorNumber) {
  auto* out = static_cast<unsigned char*>(destination);
  std::uint64_t done = 0;
  *errorNumber = 0;
  while (done < n) {
    const std::uint64_t chunk = std::min<std::uint64_t>(n - done, SSIZE_MAX);
    const ssize_t got = pread(descriptor, out + done, static_cast<std::size_t>(chunk),
                              static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      *errorNumber = errno;
      break;
    }
    if (got == 0) break;
    done += static_cast<std::uint64_t>(got);
  }
  return done;
}

// The prefetch of a block only has to bring its pages into the operating
// system's cache: readahead does that without copying them out. It is taken
// only while the file still holds the whole block (a file that shrank after
// opening takes the copying read, which reports the short block); when the
// status or readahead fails, the copying read runs too.
static bool AskKernelToReadAhead(int descriptor, std::uint64_t start, std::uint64_t length) {
  struct stat status;
  if (fstat(descriptor, &status) != 0 || status.st_size < 0 ||
      static_cast<std::uint64_t>(status.st_size) < start + length) {
    return false;
  }
  return readahead(descriptor, static_cast<off_t>(start), static_cast<std::size_t>(length)) == 0;
}

// "Read %lu bytes at offset %lu", the operation and message text of read
// failures.
struct ReadText {
  char text[96];
  ReadText(std::uint64_t size, std::uint64_t offset) {
    std::snprintf(text, sizeof text, "Read %lu bytes at offset %lu",
                  static_cast<unsigned long>(size), static_cast<unsigned long>(offset));
  }
};

struct ErrnoText {
  char text[32];
  explicit ErrnoText(int errorNumber) {
    std::snprintf(text, sizeof text, "errno code: %u", static_cast<unsigned>(errorNumber));
  }
};

}  // namespace

void DatabaseFileRef::Close() {
  if (m_file == nullptr) return;
  m_file->Close();
  std::destroy_at(m_file);
  m_allocator->Free(m_file, sizeof(DatabaseFile));
  m_file = nullptr;
}

DatabaseFile::DatabaseFile(Allocator* allocator) : m_bitmap(allocator, kBitmapGrowthMode) {}

DatabaseFile::~DatabaseFile() { CloseDescriptor(); }

void DatabaseFile::Open(DatabaseFileRef& ref, Allocator* allocator, const char* path,
                        bool retryCaseVariants, bool trackFirstTouches, std::uint64_t blockShift,
                        std::int32_t accessSetting) {
  ref.Close();
  if (path == nullptr || allocator == nullptr || ref.m_allocator == nullptr) return;
  // A block must fit in the prefetch scratch area.
  if (blockShift > kMaxBlockShift) return;

  char variant[PATH_MAX];
  const char* openedPath = path;
  int descriptor = OpenReadOnly(path);
  if (descriptor < 0 && retryCaseVariants) {
    descriptor = OpenCaseVariant(path, variant);
    openedPath = variant;
  }
  if (descriptor < 0) return;

  struct stat status;
  if (fstat(descriptor, &status) != 0 || status.st_size < 0) {
    close(descriptor);
    return;
  }

  void* memory = nullptr;
  try {
    memory = Allocate(ref.m_allocator, sizeof(DatabaseFile));
    DatabaseFile* file = new (memory) DatabaseFile(allocator);
    try {
      file->Init(openedPath, descriptor, static_cast<std::uint64_t>(status.st_size),
                 trackFirstTouches, blockShift, accessSetting);
    } catch (...) {
      std::destroy_at(file);  // the descriptor is not yet the file's
      throw;
    }
    ref.m_file = file;
  } catch (const Exception::BaseException&) {
    if (memory != nullptr) ref.m_allocator->Free(memory, sizeof(DatabaseFile));
    ref.m_file = nullptr;
    close(descriptor);
  }
}

void DatabaseFile::Init(const char* path, int descriptor, std::uint64_t size, bool tracking,
                        std::uint64_t blockShift, std::int32_t accessSetting) {
  m_size = size;
  m_trackingOn = tracking;
  m_blockShift = blockShift;
  m_accessSetting = accessSetting;

  // Tracking stops once seven eighths of the whole blocks have been touched:
  // floor(q * 7 / 8), computed so that q * 7 cannot wrap.
  const std::uint64_t wholeBlocks = size >> blockShift;
  m_blocksBeforeTrackingStops = wholeBlocks / 8 * 7 + wholeBlocks % 8 * 7 / 8;

  if (tracking) {
    const std::uint64_t blockMask = (std::uint64_t{1} << blockShift) - 1;
    const std::uint64_t blocks = wholeBlocks + ((size & blockMask) != 0 ? 1 : 0);
    const std::uint64_t bytes = blocks / 8 + (blocks % 8 != 0 ? 1 : 0);
    if (bytes != 0) {
      m_bitmap.Reserve(bytes);
      std::memset(m_bitmap.Items(), 0, bytes);
      m_bitmap.SetCount(bytes);
    }
  }

  const std::size_t length = std::strlen(path);
  if (length > static_cast<std::size_t>(kMaxNameLength)) {
    // "..." and the last 252 characters: the end of a path tells most.
    constexpr std::size_t kTail = kMaxNameLength - 3;
    std::memcpy(m_name, "...", 3);
    std::memcpy(m_name + 3, path + length - kTail, kTail + 1);
  } else {
    std::memcpy(m_name, path, length + 1);
  }

  // Last, once nothing can fail: from here on the record owns the descriptor.
  m_descriptor = descriptor;
}

bool DatabaseFile::IsTracking() const {
  return std::atomic_ref<bool>(const_cast<bool&>(m_trackingOn)).load(std::memory_order_acquire);
}

std::uint64_t DatabaseFile::GetBlocksBeforeTrackingStops() const {
  return std::atomic_ref<std::uint64_t>(const_cast<std::uint64_t&>(m_blocksBeforeTrackingStops))
      .load(std::memory_order_relaxed);
}

void DatabaseFile::ThrowReadFailure(std::uint64_t size, std::uint64_t offset,
                                    int errorNumber) const {
  throw Exception::FileException(m_name, ReadText(size, offset).text,
                                 ErrnoText(errorNumber).text);
}

void DatabaseFile::TouchBlock(std::uint64_t offset) {
  if (!IsTracking()) return;
  const std::uint64_t blockSize = std::uint64_t{1} << m_blockShift;
  const std::uint64_t block = offset >> m_blockShift;
  const std::uint64_t byteIndex = block / 8;
  if (byteIndex >= m_bitmap.Count()) {
    throw Exception::FileException(m_name, "Read", ReadText(blockSize, offset).text);
  }
  // The last bitmap byte may have bits beyond the last block: such a block
  // holds no data to prefetch.
  const std::uint64_t start = block << m_blockShift;
  if (start >= m_size) return;

  const auto mask = static_cast<std::uint8_t>(1u << (block % 8));
  std::atomic_ref<std::uint8_t> bits(m_bitmap[byteIndex]);
  if ((bits.fetch_or(mask, std::memory_order_acq_rel) & mask) != 0) return;

  const std::uint64_t length = std::min(blockSize, m_size - start);
  int errorNumber = 0;
  if (!AskKernelToReadAhead(m_descriptor, start, length) &&
      ReadFully(m_descriptor, g_prefetchScratch, length, start, &errorNumber) != length) {
    throw Exception::FileException(m_name, ReadText(blockSize, start).text,
                                   ErrnoText(errorNumber).text);
  }

  // Count the block down; the reader that reaches 0 switches tracking off for
  // good. A countdown that starts at 0 never does.
  std::atomic_ref<std::uint64_t> countdown(m_blocksBeforeTrackingStops);
  std::uint64_t left = countdown.load(std::memory_order_relaxed);
  while (left != 0) {
    if (countdown.compare_exchange_weak(left, left - 1, std::memory_order_acq_rel,
                                        std::memory_order_relaxed)) {
      if (left == 1) std::atomic_ref<bool>(m_trackingOn).store(false, std::memory_order_release);
      break;
    }
  }
}

std::uint64_t DatabaseFile::Read(std::uint64_t offset, void* destination, std::uint64_t size,
                                 bool clampAtEnd, bool track) {
  if (track) TouchBlock(offset);
  std::uint64_t n = size;
  if (clampAtEnd) n = offset >= m_size ? 0 : std::min(size, m_size - offset);
  if (n == 0) return 0;
  // pread takes a signed offset: a range beyond it cannot be read.
  if (offset > kMaxFileOffset || n > kMaxFileOffset - offset) {
    ThrowReadFailure(size, offset, EINVAL);
  }
  int errorNumber = 0;
  if (ReadFully(ReadDescriptor(), destination, n, offset, &errorNumber) != n) {
    ThrowReadFailure(size, offset, errorNumber);
  }
  return n;
}

std::uint64_t DatabaseFile::ReadAt(std::uint64_t offset, void* destination, std::uint64_t size,
                                   bool clampAtEnd) {
  return Read(offset, destination, size, clampAtEnd, true);
}

std::uint64_t DatabaseFile::ReadUntracked(std::uint64_t offset, void* destination,
                                          std::uint64_t size, bool clampAtEnd) {
  return Read(offset, destination, size, clampAtEnd, false);
}

std::uint8_t DatabaseFile::ReadU8(std::uint64_t* offset) {
  std::uint8_t value = 0;
  Read(*offset, &value, 1, false, true);
  *offset += 1;
  return value;
}

std::uint16_t DatabaseFile::ReadU16BE(std::uint64_t* offset) {
  unsigned char bytes[2] = {};
  Read(*offset, bytes, 2, false, true);
  *offset += 2;
  return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

std::uint32_t DatabaseFile::ReadU32BE(std::uint64_t* offset) {
  unsigned char bytes[4] = {};
  Read(*offset, bytes, 4, false, true);
  *offset += 4;
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

std::uint64_t DatabaseFile::ReadAdvance(std::uint64_t* offset, void* destination,
                                        std::uint64_t size) {
  Read(*offset, destination, size, false, true);
  *offset += size;
  return size;
}

std::uint8_t* DatabaseFile::ReadAligned(Allocator* allocator, std::uint64_t offset,
                                        std::uint64_t size, std::uint64_t* heldSize) {
  if (heldSize != nullptr) *heldSize = 0;
  if (size > UINT64_MAX - kAlignedExtra) {
    throw Exception::OutOfMemoryException(allocator->GetName(), size);
  }
  const std::uint64_t total = size + kAlignedExtra;
  void* block = Allocate(allocator, total);
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t aligned =
      (address + sizeof(void*) + kAlignedBoundary - 1) & ~(kAlignedBoundary - 1);
  auto* data = reinterpret_cast<std::uint8_t*>(aligned);
  std::memcpy(data - sizeof(void*), &block, sizeof(void*));
  try {
    TouchBlock(offset);
    Read(offset, data, size, false, false);
  } catch (...) {
    allocator->Free(block, total);
    throw;
  }
  if (heldSize != nullptr) *heldSize = total;
  return data;
}

void DatabaseFile::FreeAligned(Allocator* allocator, const void* data, std::uint64_t size) {
  if (data == nullptr) return;
  void* block = nullptr;
  std::memcpy(&block, static_cast<const unsigned char*>(data) - sizeof(void*), sizeof(void*));
  allocator->Free(block, size + kAlignedExtra);
}

const std::uint8_t* DatabaseFile::Map(std::uint64_t offset, std::uint64_t length,
                                      std::uint64_t* heldSize, bool touch) {
  // Touching a mapped page that lies wholly beyond the end of the file
  // raises SIGBUS, so only ranges inside the file are mapped.
  if (length == 0 || offset > m_size || length > m_size - offset) return nullptr;
  const std::uint64_t page = PageSize();
  const std::uint64_t within = offset % page;
  const std::uint64_t mapLength = length + within;
  void* base = mmap(nullptr, static_cast<std::size_t>(mapLength), PROT_READ, MAP_PRIVATE,
                    m_descriptor, static_cast<off_t>(offset - within));
  if (base == MAP_FAILED) return nullptr;

  const auto* data = static_cast<const std::uint8_t*>(base) + within;
  if (touch) {
    const volatile std::uint8_t* at = data;
    for (std::uint64_t i = 0; i < length; i += kTouchInterval) static_cast<void>(at[i]);
  }

  if (heldSize != nullptr) *heldSize = (mapLength + page - 1) / page * page;
  return data;
}

const std::uint8_t* DatabaseFile::MapRange(std::uint64_t offset, std::uint64_t length,
                                           std::uint64_t* heldSize) {
  return Map(offset, length, heldSize, true);
}

const std::uint8_t* DatabaseFile::MapRangeOnDemand(std::uint64_t offset, std::uint64_t length,
                                                   std::uint64_t* heldSize) {
  return Map(offset, length, heldSize, false);
}

int DatabaseFile::UnmapRange(const void* address, std::uint64_t length) {
  if (address == nullptr) return -1;
  const std::uint64_t page = PageSize();
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  const std::uintptr_t start = at - at % page;
  return munmap(reinterpret_cast<void*>(start), static_cast<std::size_t>(length + (at - start)));
}

int DatabaseFile::ReadDescriptor() {
  const int slot = ReadingThreadNumber() % kReadDescriptors;
  if (slot == 0) return m_descriptor;
  std::atomic_ref<int> further(m_readDescriptors[slot - 1]);
  int descriptor = further.load(std::memory_order_acquire);
  if (descriptor >= 0) return descriptor;
  if (descriptor == kNoOpening || m_descriptor < 0) return m_descriptor;
  // A new opening of the same file (not a duplicate, which would share the
  // kernel's open file), through the process's view of the descriptor.
  int opened = -1;
  if (g_furtherOpenings.fetch_add(1, std::memory_order_relaxed) < kMaxFurtherOpenings) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", m_descriptor);
    opened = OpenReadOnly(path);
  }
  if (opened < 0) g_furtherOpenings.fetch_sub(1, std::memory_order_relaxed);
  int expected = kNotOpened;
  if (!further.compare_exchange_strong(expected, opened >= 0 ? opened : kNoOpening,
                                       std::memory_order_acq_rel)) {
    // Another thread of the same number came first.
    if (opened >= 0) {
      close(opened);
      g_furtherOpenings.fetch_sub(1, std::memory_order_relaxed);
    }
    return expected >= 0 ? expected : m_descriptor;
  }
  return opened >= 0 ? opened : m_descriptor;
}

int DatabaseFile::CloseDescriptor() {
  for (int& further : m_readDescriptors) {
    if (further >= 0) {
      close(further);
      g_furtherOpenings.fetch_sub(1, std::memory_order_relaxed);
    }
    further = kNoOpening;
  }
  if (m_descriptor < 0) return -1;
  const int result = close(m_descriptor);
  // Linux releases the descriptor even when close reports an error, and the
  // number may already belong to another file: never close it a second time.
  m_descriptor = -1;
  return result;
}

void DatabaseFile::Close() {
  CloseDescriptor();
  Allocator* allocator = m_bitmap.GetAllocator();
  std::destroy_at(&m_bitmap);
  std::construct_at(&m_bitmap, allocator, kBitmapGrowthMode);
}

}  // namespace QV::ZBRL
