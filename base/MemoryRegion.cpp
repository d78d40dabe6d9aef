// MemoryRegion: blocks carved out of one buffer, each followed by an 8-byte
// trailer holding its payload size (bit 0: free). Offsets from base are used
// for all checks so that no pointer is formed outside the buffer.

#include "base/MemoryRegion.h"

#include "base/MoveOnAppend.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>

namespace QV::ZBRL {

static constexpr std::uint64_t kMaxBytes = std::numeric_limits<std::uint64_t>::max();
static constexpr std::uint64_t kTrailer = 8;
static constexpr std::uint64_t kFreeBit = 1;
static constexpr std::uint64_t kNextFreeBit = 2;
static constexpr std::uint64_t kSizeMask = ~std::uint64_t{7};
// Largest request whose rounded size plus trailer still fits in 64 bits.
static constexpr std::uint64_t kMaxRequest = kMaxBytes - 15;

static std::uint64_t RoundUp(std::uint64_t size) { return (size + 7) & kSizeMask; }

// Under the move-on-append switch in an AddressSanitizer build, a payload
// given back is poisoned until it is handed out again, so that a reference
// kept into a block that was freed (an array moved on an append) is
// reported at its first use, as it is for blocks of the C heap. Trailers
// stay readable.
#if defined(__SANITIZE_ADDRESS__)
#define QV_REGION_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_REGION_POISONS 1
#endif
#endif
#ifdef QV_REGION_POISONS
}  // namespace QV::ZBRL
#include <sanitizer/asan_interface.h>
namespace QV::ZBRL {
static void Poison(const unsigned char* at, std::uint64_t bytes) {
  if (kMoveOnAppend && bytes != 0) ASAN_POISON_MEMORY_REGION(at, bytes);
}
static void Unpoison(const unsigned char* at, std::uint64_t bytes) {
  if (kMoveOnAppend && bytes != 0) ASAN_UNPOISON_MEMORY_REGION(at, bytes);
}
#else
static void Poison(const unsigned char*, std::uint64_t) {}
static void Unpoison(const unsigned char*, std::uint64_t) {}
#endif

static std::uint64_t ReadTrailer(const unsigned char* at) {
  Unpoison(at, 8);
  std::uint64_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

static void WriteTrailer(unsigned char* at, std::uint64_t value) {
  Unpoison(at, 8);
  std::memcpy(at, &value, sizeof value);
}

MemoryRegion::MemoryRegion(Allocator* parent, bool ownsBuffer, bool fallBackToParent,
                           unsigned char* buffer, std::uint64_t capacity, const char* name)
    : Allocator(capacity, name),
      m_parent(parent),
      m_ownsBuffer(ownsBuffer),
      m_fallBackToParent(fallBackToParent),
      m_base(buffer),
      m_top(buffer),
      m_liveBlocks(0),
      m_liveBytes(0),
      m_bufferSize(capacity) {
  // A buffer used before (a region rebuilt on the same buffer) may hold
  // poisoned payloads of the earlier region.
  if (buffer != nullptr) Unpoison(buffer, capacity & kSizeMask);
}

MemoryRegion MemoryRegion::ConstructFromParent(Allocator* parent, bool fallBackToParent,
                                               std::uint64_t capacity, const char* name) {
  if (parent == nullptr) throw Exception::AssertException("parent != nullptr");
  void* buffer = parent->Allocate(capacity);
  if (buffer == nullptr) throw Exception::OutOfMemoryException(parent->GetName(), capacity);
  return MemoryRegion(parent, true, fallBackToParent, static_cast<unsigned char*>(buffer),
                      capacity, name);
}

MemoryRegion MemoryRegion::ConstructFromHeap(std::uint64_t capacity, const char* name) {
  void* buffer = std::malloc(capacity);
  if (buffer == nullptr) throw Exception::OutOfMemoryException(name, capacity);
  return MemoryRegion(nullptr, true, false, static_cast<unsigned char*>(buffer), capacity,
                      name);
}

MemoryRegion MemoryRegion::ConstructOnBuffer(void* buffer, std::uint64_t capacity,
                                             const char* name) {
  if (buffer == nullptr && capacity != 0) {
    throw Exception::AssertException("buffer != nullptr || capacity == 0");
  }
  return MemoryRegion(nullptr, false, false, static_cast<unsigned char*>(buffer), capacity,
                      name);
}

MemoryRegion::~MemoryRegion() {
  if (m_base != nullptr) Unpoison(m_base, m_bufferSize & kSizeMask);
  if (!m_ownsBuffer) return;
  // The buffer goes back with the size it was obtained with; the capacity
  // may have moved since through ReserveBudget/IncreaseBudget.
  if (m_parent != nullptr) {
    m_parent->Free(m_base, m_bufferSize);
  } else {
    std::free(m_base);
  }
}

bool MemoryRegion::Contains(const void* pointer) const {
  if (m_base == nullptr) return false;
  const unsigned char* p = static_cast<const unsigned char*>(pointer);
  std::less<const unsigned char*> before;
  return !before(p, m_base) && before(p, m_base + m_bufferSize);
}

void* MemoryRegion::FallBack(std::uint64_t size) {
  if (m_fallBackToParent && m_parent != nullptr) return m_parent->Allocate(size);
  return nullptr;
}

void* MemoryRegion::Allocate(std::uint64_t size) {
  // A request above the capacity can never be placed; refusing it before
  // rounding also keeps size + 7 from wrapping.
  if (size > m_budget || size > kMaxRequest) return FallBack(size);
  const std::uint64_t r = RoundUp(size);
  const std::uint64_t used = static_cast<std::uint64_t>(m_top - m_base);
  if (used <= m_budget && r + kTrailer <= m_budget - used) {
    unsigned char* block = m_top;
    Unpoison(block, r);
    WriteTrailer(block + r, r);
    m_top = block + r + kTrailer;
    ++m_liveBlocks;
    m_liveBytes += r;
    return block;
  }
  if (unsigned char* block = AllocateFromFreed(r)) return block;
  return FallBack(size);
}

unsigned char* MemoryRegion::AllocateFromFreed(std::uint64_t r) {
  // First fit from the top down; adjacent freed blocks are merged on the way.
  unsigned char* end = m_top;
  while (end > m_base) {
    const std::uint64_t trailer = ReadTrailer(end - kTrailer);
    std::uint64_t s = trailer & kSizeMask;
    if ((trailer & kFreeBit) == 0) {
      end -= s + kTrailer;
      continue;
    }
    unsigned char* start = end - kTrailer - s;
    while (start > m_base) {
      const std::uint64_t below = ReadTrailer(start - kTrailer);
      if ((below & kFreeBit) == 0) break;
      const std::uint64_t span = (below & kSizeMask) + kTrailer;
      s += span;
      start -= span;
    }
    WriteTrailer(end - kTrailer, s | kFreeBit);
    if (s >= r) {
      if (s > r) {
        // The lower rest stays free; a rest of 8 bytes is a free block with
        // payload 0.
        WriteTrailer(end - kTrailer - r - kTrailer, (s - r - kTrailer) | kFreeBit);
      }
      WriteTrailer(end - kTrailer, r);
      ++m_liveBlocks;
      m_liveBytes += r;
      Unpoison(end - kTrailer - r, r);
      return end - kTrailer - r;
    }
    end = start;
  }
  return nullptr;
}

void MemoryRegion::Free(void* pointer, std::uint64_t size) {
  if (!Contains(pointer)) {
    if (m_fallBackToParent && m_parent != nullptr) m_parent->Free(pointer, size);
    return;
  }
  if (m_liveBlocks == 0 || size > m_bufferSize) return;
  const std::uint64_t r = RoundUp(size);
  const std::uint64_t offset =
      static_cast<std::uint64_t>(static_cast<unsigned char*>(pointer) - m_base);
  const std::uint64_t used = static_cast<std::uint64_t>(m_top - m_base);
  // Only a live block of exactly this rounded size is released; anything
  // else (wrong size, freed twice, not a block start) is ignored rather than
  // allowed to corrupt the block chain.
  if ((offset & 7) != 0 || offset + r + kTrailer > used ||
      ReadTrailer(m_base + offset + r) != r) {
    return;
  }
  unsigned char* block = m_base + offset;
  Poison(block, r);
  m_liveBytes -= r;
  if (block + r + kTrailer == m_top) {
    unsigned char* end = block;
    while (end > m_base) {
      const std::uint64_t below = ReadTrailer(end - kTrailer);
      if ((below & kFreeBit) == 0) break;
      end -= (below & kSizeMask) + kTrailer;
    }
    m_top = end;
  } else {
    WriteTrailer(block + r, r | kFreeBit);
  }
  if (--m_liveBlocks == 0) {
    // Every freed block is forgotten at once.
    m_top = m_base;
    m_liveBytes = 0;
  }
}

bool MemoryRegion::TryResize(void* pointer, std::uint64_t oldSize, std::uint64_t newSize) {
  if (!Contains(pointer) || oldSize > m_bufferSize || newSize > m_budget) return false;
  const std::uint64_t ro = RoundUp(oldSize);
  const std::uint64_t nr = RoundUp(newSize);
  const std::uint64_t offset =
      static_cast<std::uint64_t>(static_cast<unsigned char*>(pointer) - m_base);
  const std::uint64_t used = static_cast<std::uint64_t>(m_top - m_base);
  if ((offset & 7) != 0 || offset + ro + kTrailer != used ||
      ReadTrailer(m_base + offset + ro) != ro) {
    return false;
  }
  const std::uint64_t below = used - ro;  // bytes of the buffer without this payload
  if (below > m_budget || nr > m_budget - below) return false;
  unsigned char* block = m_base + offset;
  Unpoison(block, nr);
  m_liveBytes = m_liveBytes - ro + nr;
  WriteTrailer(block + nr, nr);
  m_top = block + nr + kTrailer;
  return true;
}

void MemoryRegion::IncreaseBudget(std::uint64_t bytes) {
  m_budget = RaisedBudget(m_budget, bytes);
}

void MemoryRegion::ReserveBudget(std::uint64_t bytes) {
  const std::uint64_t used = static_cast<std::uint64_t>(m_top - m_base);
  if (WouldPassBudget(used, bytes, m_budget)) {
    throw Exception::OutOfMemoryException(GetName(), bytes);
  }
  m_budget -= bytes;
}

std::uint64_t MemoryRegion::GetAvailable() const {
  const std::uint64_t used = static_cast<std::uint64_t>(m_top - m_base);
  return LeftOfBudget(m_budget, used);
}

std::uint64_t MemoryRegion::GetFreeBytes() const {
  const std::uint64_t live = m_liveBytes + kTrailer * m_liveBlocks;
  return LeftOfBudget(m_budget, live);
}

std::uint64_t MemoryRegion::GetUsed() const {
  return static_cast<std::uint64_t>(m_top - m_base);
}

bool MemoryRegion::IsInUse() const { return m_top != m_base; }

void MemoryRegion::DumpHeap(DumpSink sink, void* context) const {
  if (sink == nullptr) return;
  char line[128];
  const unsigned char* end = m_top;
  while (end > m_base) {
    const std::uint64_t trailer = ReadTrailer(end - kTrailer);
    const std::uint64_t s = trailer & kSizeMask;
    if (s > static_cast<std::uint64_t>(end - m_base) - kTrailer) break;  // damaged chain
    const unsigned char* start = end - kTrailer - s;
    std::snprintf(line, sizeof line, "Mem block %p: Size = %" PRIu64 ": %s: %s\n",
                  static_cast<const void*>(start), s,
                  (trailer & kFreeBit) != 0 ? "Free" : "Allocated",
                  (trailer & kNextFreeBit) != 0 ? "Next Free" : "Next Allocated");
    sink(context, line);
    if ((trailer & kFreeBit) == 0) {
      const std::uint64_t shown = s < 32 ? s : 32;
      char* out = line;
      for (std::uint64_t i = 0; i < shown; ++i) {
        std::snprintf(out, 4, "%02X ", start[i]);
        out += 3;
      }
      out[0] = '\n';
      out[1] = '\0';
      sink(context, line);
    }
    end = start;
  }
}

}  // namespace QV::ZBRL
