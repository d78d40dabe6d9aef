/*
 * Builds, copies and frees the heap records behind a token list, which itself stores only raw
 * pointers. Both ways of adding share one routine that makes room in the array, allocates a block
 * and hands it to a callback that constructs the token there. Removal runs the destructor by hand
 * and returns the block to the list's allocator, so dropping a pointer without that step would
 * leak its token.
 */
#include "words/ProcessorToken.h"

#include <new>

namespace QV {

namespace {
constexpr std::uint64_t kCandidateBits = 128;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
}  // namespace

ProcessorToken::ProcessorToken(ZBRL::Allocator* allocator)
    : m_usText(allocator),
      m_ulSourceIndex(kAllOnes),
      m_ulGroup(kAllOnes),
      m_bWholeTextKey(0),
      m_bMarked(0),
      m_bsCandidates(allocator, kCandidateBits, kCandidateBits, 1) {}

ProcessorToken::ProcessorToken(ZBRL::Allocator* allocator, const ProcessorToken& other)
    : m_usText(allocator, other.m_usText),
      m_ulSourceIndex(other.m_ulSourceIndex),
      m_ulGroup(other.m_ulGroup),
      m_bWholeTextKey(other.m_bWholeTextKey),
      m_bMarked(other.m_bMarked),
      m_bsCandidates(allocator, other.m_bsCandidates) {}

ProcessorTokenList::ProcessorTokenList(ZBRL::Allocator* allocator)
    : m_tokens(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator(), 1) {}

template <typename Build>
std::uint64_t ProcessorTokenList::Push(Build build) {
  ZBRL::Allocator* allocator = GetAllocator();
  // Room first, so that a refused array leaves no token behind.
  m_tokens.Reserve(m_tokens.Count() + 1);
  void* block = ZBRL::Allocate(allocator, sizeof(ProcessorToken));
  ProcessorToken* token = nullptr;
  try {
    // If the callback throws, it must leave no constructed token in the block: the handler below
    // returns raw memory only and runs no destructor.
    token = build(block, allocator);
  } catch (...) {
    allocator->Free(block, sizeof(ProcessorToken));
    throw;
  }
  m_tokens.Append(&token);
  return m_tokens.Count() - 1;
}

std::uint64_t ProcessorTokenList::PushCopy(const ProcessorToken& token) {
  return Push([&](void* block, ZBRL::Allocator* allocator) {
    return new (block) ProcessorToken(allocator, token);
  });
}

std::uint64_t ProcessorTokenList::PushNew(const UniString& text, std::uint64_t sourceIndex,
                                          std::uint64_t group, bool wholeTextKey,
                                          const ZBRL::BitSet& candidates) {
  return Push([&](void* block, ZBRL::Allocator* allocator) {
    ProcessorToken* token = new (block) ProcessorToken(allocator);
    // From here the token is fully constructed and may own text and bit storage, so it is
    // destroyed before the exception reaches Push, which then frees the block.
    try {
      token->m_usText.Assign(text);
      token->m_bsCandidates.Assign(candidates);
    } catch (...) {
      token->~ProcessorToken();
      throw;
    }
    token->m_ulSourceIndex = sourceIndex;
    token->m_ulGroup = group;
    token->m_bWholeTextKey = wholeTextKey ? 1 : 0;
    return token;
  });
}

void ProcessorTokenList::FreeToken(ProcessorToken* token) {
  token->~ProcessorToken();
  GetAllocator()->Free(token, sizeof(ProcessorToken));
}

void ProcessorTokenList::RemoveAt(std::uint64_t index) {
  const std::uint64_t n = m_tokens.Count();
  if (index >= n) return;
  ProcessorToken* token = m_tokens[index];
  // Removing index 1 of 4 moves slots 2 and 3 down to 1 and 2; the last pointer then stands twice,
  // and RemoveLast drops the spare.
  for (std::uint64_t i = index + 1; i < n; ++i) m_tokens[i - 1] = m_tokens[i];
  m_tokens.RemoveLast();
  FreeToken(token);
}

void ProcessorTokenList::Clear() {
  // The count runs from n down to 1 and the slot is i - 1, so the unsigned index cannot wrap below
  // zero.
  for (std::uint64_t i = m_tokens.Count(); i > 0; --i) {
    FreeToken(m_tokens[i - 1]);
    m_tokens.RemoveLast();
  }
}

void ProcessorTokenList::Destroy() {
  Clear();
  m_tokens.ReleaseStorage();
}

}  // namespace QV
