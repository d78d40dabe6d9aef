// ProcessorToken and ProcessorTokenList: the short normalised keys through
// which the country processors compare input words with reference data, and
// the owning, ordered lists that hold them.
//
// A token remembers where it came from (the source index and group that the
// tokenizer held when it was added) and the candidates it applies to. Lists
// own their tokens: every token record, its text and its bit set live on the
// list's allocator.
//
//     ProcessorTokenList keys(allocator);
//     tokenizer.AddToken(text, keys, false);     // words/ProcessorTokenizer.h
//     for (std::uint64_t i = 0; i < keys.Count(); ++i) Use(keys[i]->m_usText);
//     keys.Clear();                              // between addresses
//
// The tokenizer never lets a list grow past kMaxProcessorTokens; PushCopy,
// used directly by the processors to move tokens between lists, has no such
// limit.
//
// Thread-safety: not locked; a list belongs to one processor object.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "base/PointerList.h"
#include "text/UniString.h"

namespace QV {

// The largest count the tokenizer's adding operations ever produce.
inline constexpr std::uint64_t kMaxProcessorTokens = 100;

struct ProcessorToken {
  // A fresh record: empty text, both provenance fields all ones, both flags
  // 0, 128 cleared candidate bits (growth mode 1).
  explicit ProcessorToken(ZBRL::Allocator* allocator);
  // A deep copy on `allocator`.
  ProcessorToken(ZBRL::Allocator* allocator, const ProcessorToken& other);
  ProcessorToken(const ProcessorToken&) = delete;
  ProcessorToken& operator=(const ProcessorToken&) = delete;

  UniString m_usText;
  std::uint64_t m_ulSourceIndex;
  std::uint64_t m_ulGroup;
  std::uint8_t m_bWholeTextKey;
  std::uint8_t m_bMarked;
  ZBRL::BitSet m_bsCandidates;
};

class ProcessorTokenList {
 public:
  // An empty list on `allocator` (the default allocator when null), growth
  // mode 1, no array.
  explicit ProcessorTokenList(ZBRL::Allocator* allocator);
  ~ProcessorTokenList() { Destroy(); }
  ProcessorTokenList(const ProcessorTokenList&) = delete;
  ProcessorTokenList& operator=(const ProcessorTokenList&) = delete;

  // Appends a deep copy of `token` (text, provenance, flags and candidate
  // bits, all on this list's allocator); returns its index. Allocation
  // failures throw OutOfMemoryException and leave the list unchanged.
  std::uint64_t PushCopy(const ProcessorToken& token);
  // Appends a new token with these fields (candidate bits copied, the
  // marked flag 0); returns its index. Failures as PushCopy.
  std::uint64_t PushNew(const UniString& text, std::uint64_t sourceIndex, std::uint64_t group,
                        bool wholeTextKey, const ZBRL::BitSet& candidates);
  // Removes and frees the token at `index`; later tokens move down by one.
  // An index at or past the count does nothing.
  void RemoveAt(std::uint64_t index);
  // Room for at least `count` pointers by the growth rule.
  void Reserve(std::uint64_t count) { m_tokens.Reserve(count); }
  // Frees every token, last first; the array stays.
  void Clear();
  // Clear, then gives the array back.
  void Destroy();

  std::uint64_t Count() const { return m_tokens.Count(); }
  std::uint64_t Capacity() const { return m_tokens.Capacity(); }
  bool IsFull() const { return Count() >= kMaxProcessorTokens; }
  ZBRL::Allocator* GetAllocator() const { return m_tokens.GetAllocator(); }
  // Unchecked; the index must be below Count().
  ProcessorToken* operator[](std::uint64_t index) { return m_tokens[index]; }
  const ProcessorToken* operator[](std::uint64_t index) const { return m_tokens[index]; }

 private:
  void FreeToken(ProcessorToken* token);
  // Builds a token in a fresh record with `build` and appends it.
  template <typename Build>
  std::uint64_t Push(Build build);

  ZBRL::PointerList<ProcessorToken*> m_tokens;
};

}  // namespace QV
