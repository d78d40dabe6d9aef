// LZRW1 block encoder and decoder; see LzBlockCodec.h.
#include "base/LzBlockCodec.h"

#include <cstddef>
#include <cstring>

#include "base/LzBlockCommon.h"

namespace QV::ZBRL {

static constexpr uintptr_t kMaxDistance = 4095;
static constexpr uint32_t kItemsPerGroup = 16;
static constexpr uint32_t kMaxMatch = 16;
static constexpr uint32_t kControlWordSize = 2;

// Addresses of the source positions last seen per hash of three bytes. It
// lives for the whole process and is not cleared between calls: an entry is
// used only when it lies inside the current source, less than 4096 bytes back,
// and starts with the same three bytes, so an entry left by an earlier call
// never yields a wrong block. Addresses are kept as integers so that an entry
// of another buffer can be compared without undefined pointer comparisons;
// 0 means no position.
static uintptr_t g_recentPositions[kLzHashSlots];

namespace {

// The output side of one encoder call.
struct EncoderState {
  const uint8_t* source;
  const uint8_t* p;  // next source byte
  uint8_t* dst;
  uint32_t out;         // next output offset
  uint32_t controlPos;  // offset of the reserved control word
  uint32_t control;     // control bits of the current group, first item lowest
  uint32_t count;       // items in the current group
};

}  // namespace

// Emits one item at s.p: a copy when the remembered position for its three
// bytes is a usable match, a literal otherwise. The caller guarantees that at
// least 16 source bytes remain.
static void EmitItem(EncoderState& s) {
  const uint8_t* p = s.p;
  const uint32_t h = LzHashThreeBytes(p);
  const uintptr_t candidate = g_recentPositions[h];
  const uintptr_t here = reinterpret_cast<uintptr_t>(p);
  const uintptr_t start = reinterpret_cast<uintptr_t>(s.source);
  g_recentPositions[h] = here;

  if (candidate >= start && candidate < here && here - candidate <= kMaxDistance) {
    const uint8_t* q = s.source + (candidate - start);
    if (q[0] == p[0] && q[1] == p[1] && q[2] == p[2]) {
      uint32_t length = 3;
      while (length < kMaxMatch && p[length] == q[length]) ++length;
      const uint32_t distance = static_cast<uint32_t>(here - candidate);
      s.dst[s.out++] = static_cast<uint8_t>(((distance & 0xF00u) >> 4) + (length - 1));
      s.dst[s.out++] = static_cast<uint8_t>(distance & 0xFFu);
      s.control = (s.control >> 1) | 0x8000u;
      s.p += length;
      return;
    }
  }
  s.dst[s.out++] = *p;
  s.control >>= 1;
  s.p += 1;
}

static void EmitLiteral(EncoderState& s) {
  s.dst[s.out++] = *s.p++;
  s.control >>= 1;
}

// Stores the control word of a full group and reserves the next one.
static void CloseGroup(EncoderState& s) {
  s.dst[s.controlPos] = static_cast<uint8_t>(s.control & 0xFFu);
  s.dst[s.controlPos + 1] = static_cast<uint8_t>((s.control >> 8) & 0xFFu);
  s.controlPos = s.out;
  s.out += kControlWordSize;
  s.control = 0;
  s.count = 0;
}

static void CountItem(EncoderState& s) {
  if (++s.count == kItemsPerGroup) CloseGroup(s);
}

bool LzBlockEncode(const uint8_t* source, uint16_t length, uint8_t* destination,
                   uint16_t* outSize) {
  const uint32_t n = length;
  const uint8_t* end = source + n;
  EncoderState s{
      source, source, destination, kLzBlockHeaderSize + kControlWordSize, kLzBlockHeaderSize, 0, 0};
  destination[0] = kLzBlockCompressed;

  bool stored = s.out > n;
  while (!stored && s.p < end) {
    const size_t remaining = static_cast<size_t>(end - s.p);
    if (remaining >= kItemsPerGroup * kMaxMatch) {
      // Far from the end: a whole group without per-item checks. The
      // group starts empty, since this branch precedes any other.
      for (uint32_t i = 0; i < kItemsPerGroup; ++i) EmitItem(s);
      CloseGroup(s);
    } else if (remaining >= kMaxMatch) {
      EmitItem(s);
      CountItem(s);
    } else {
      EmitLiteral(s);
      CountItem(s);
    }
    stored = s.out > n;
  }

  if (!stored) {
    const uint32_t control = s.count == 0 ? 0 : s.control >> (kItemsPerGroup - s.count);
    destination[s.controlPos] = static_cast<uint8_t>(control & 0xFFu);
    destination[s.controlPos + 1] = static_cast<uint8_t>((control >> 8) & 0xFFu);
    // A control word with no item after it is not part of the block.
    const uint32_t size = s.count == 0 ? s.controlPos : s.out;
    *outSize = static_cast<uint16_t>(size);
    return true;
  }

  if (n > kLzBlockMaxStoredSource) {
    *outSize = 0;
    return false;
  }
  destination[0] = kLzBlockStored;
  if (n > 0) std::memcpy(destination + kLzBlockHeaderSize, source, n);
  *outSize = static_cast<uint16_t>(n + kLzBlockHeaderSize);
  return true;
}

LzDecodeStatus LzBlockDecode(const uint8_t* block, uint32_t blockSize, uint8_t* destination,
                             uint32_t capacity, uint32_t* outSize) {
  *outSize = 0;
  if (blockSize < kLzBlockHeaderSize) return LzDecodeStatus::kTruncatedBlock;

  if (block[0] == kLzBlockStored) {
    const uint32_t size = blockSize - kLzBlockHeaderSize;
    if (size > capacity) return LzDecodeStatus::kOutputOverflow;
    if (size > 0) std::memcpy(destination, block + kLzBlockHeaderSize, size);
    *outSize = size;
    return LzDecodeStatus::kOk;
  }

  uint32_t in = kLzBlockHeaderSize;
  uint32_t out = 0;
  uint32_t control = 0;
  uint32_t bitsLeft = 0;
  while (in < blockSize) {
    if (bitsLeft == 0) {
      // A control word must be whole and have an item after it.
      if (blockSize - in <= kControlWordSize) return LzDecodeStatus::kTruncatedBlock;
      control = block[in] | (static_cast<uint32_t>(block[in + 1]) << 8);
      in += kControlWordSize;
      bitsLeft = kItemsPerGroup;
    }
    if (control & 1u) {
      if (blockSize - in < 2) return LzDecodeStatus::kTruncatedBlock;
      const uint32_t b0 = block[in];
      const uint32_t b1 = block[in + 1];
      in += 2;
      const uint32_t distance = (b0 >> 4) * 256 + b1;
      const uint32_t length = (b0 & 15u) + 1;
      if (distance == 0 || distance > out) return LzDecodeStatus::kBadDistance;
      if (length > capacity - out) return LzDecodeStatus::kOutputOverflow;
      LzCopyBack(destination, &out, distance, length);
    } else {
      if (out == capacity) return LzDecodeStatus::kOutputOverflow;
      destination[out++] = block[in++];
    }
    control >>= 1;
    --bitsLeft;
  }
  *outSize = out;
  return LzDecodeStatus::kOk;
}

}  // namespace QV::ZBRL
