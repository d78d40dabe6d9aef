// Outcomes of named-rule parses: the states compared and reproduced.

#include "cjk/framework/MatchOutcome.h"

#include <cstring>
#include <memory>
#include <new>

#include "cjk/framework/CjkToken.h"
#include "cjk/framework/MatchContext.h"

namespace QV {

namespace {

// Captures what a parse changed in a MatchContext and reproduces it later without running the
// parse. A Start taken before the parse records the state, the token count and the last token;
// Make then compares it with the same context afterwards and returns null or an outcome holding
// the states before and after plus copies of the appended tokens. ApplyTo appends fresh tokens
// from those copies and writes the state after. State::Matches tells whether a context is in a
// recorded state, leaving its tokens out of the comparison.
bool SameInfo(const MatchInfo& a, const MatchInfo& b) {
  return a.MatchingWeight == b.MatchingWeight && a.weightAtLimit == b.weightAtLimit &&
         a.RightMatch == b.RightMatch && a.LeftMatch == b.LeftMatch &&
         a.MiddleMatch == b.MiddleMatch && a.CityFound == b.CityFound &&
         a.RuralAreaFound == b.RuralAreaFound && a.MachiFound == b.MachiFound &&
         a.start == b.start && a.length == b.length && a.tokenStart == b.tokenStart &&
         a.end == b.end && a.matchedLength == b.matchedLength && a.itemCount == b.itemCount &&
         a.itemLimit == b.itemLimit && a.group == b.group && a.spare1 == b.spare1 &&
         a.spare2 == b.spare2;
}

// The lengths are compared first, so memcmp stays inside both texts: 3 units each compare 6 bytes.
bool SameText(const UniString& a, const UniString& b) {
  return a.GetUnitLength() == b.GetUnitLength() &&
         std::memcmp(a.GetUnits(), b.GetUnits(), a.GetUnitLength() * sizeof(char16_t)) == 0;
}

// The pointer serves as an identity only. A count above zero must not exceed the entries held, as
// entry count - 1 is read.
const void* LastToken(const TokenEntryList& entries, std::uint64_t count) {
  return count == 0 ? nullptr : entries.At(count - 1).token.token;
}

}  // namespace

// Text, saved contexts and shared array are kept as bare pointers for comparison, with no use
// taken of the array; the matched text is copied, since the context goes on changing its own.
MatchOutcome::State::State(ZBRL::Allocator* allocator, const MatchContext& context)
    : text(context.m_text),
      savedContexts(context.m_state.savedContexts),
      sharedArray(context.m_sharedArray.array),
      matched(allocator, context.m_matched),
      tokenClass(context.m_state.tokenClass),
      position(context.m_state.position),
      mark(context.m_state.mark),
      storedLength(context.m_state.storedLength),
      failed(context.m_state.failed),
      stored(context.m_state.stored),
      spareValue1(context.m_state.spareValue1),
      spareValue2(context.m_state.spareValue2),
      spareFlag1(context.m_state.spareFlag1),
      spareFlag2(context.m_state.spareFlag2),
      info(context.m_info) {}

// Text, saved contexts and shared array match by address, the matched text by content. Cheap
// fields come first, the unit comparison last.
bool MatchOutcome::State::Matches(const MatchContext& context) const {
  return position == context.m_state.position && text == context.m_text &&
         tokenClass == context.m_state.tokenClass && mark == context.m_state.mark &&
         storedLength == context.m_state.storedLength && failed == context.m_state.failed && stored == context.m_state.stored &&
         spareValue1 == context.m_state.spareValue1 && spareValue2 == context.m_state.spareValue2 &&
         spareFlag1 == context.m_state.spareFlag1 && spareFlag2 == context.m_state.spareFlag2 &&
         savedContexts == context.m_state.savedContexts &&
         sharedArray == context.m_sharedArray.array && SameInfo(info, context.m_info) &&
         SameText(matched, context.m_matched);
}

MatchOutcome::Start::Start(ZBRL::Allocator* allocator, const MatchContext& context)
    : state(allocator, context),
      tokenCount(context.m_entries.Count()),
      lastToken(LastToken(context.m_entries, context.m_entries.Count())) {}

MatchOutcome::MatchOutcome(ZBRL::Allocator* allocator, const Start& start,
                           const MatchContext& context)
    : m_allocator(allocator), m_before(allocator), m_after(allocator, context) {
  m_before.text = start.state.text;
  m_before.savedContexts = start.state.savedContexts;
  m_before.sharedArray = start.state.sharedArray;
  m_before.matched = start.state.matched;
  m_before.tokenClass = start.state.tokenClass;
  m_before.position = start.state.position;
  m_before.mark = start.state.mark;
  m_before.storedLength = start.state.storedLength;
  m_before.failed = start.state.failed;
  m_before.stored = start.state.stored;
  m_before.spareValue1 = start.state.spareValue1;
  m_before.spareValue2 = start.state.spareValue2;
  m_before.spareFlag1 = start.state.spareFlag1;
  m_before.spareFlag2 = start.state.spareFlag2;
  m_before.info = start.state.info;
  // Unsigned, so it relies on Make having refused a context with fewer tokens than at the start.
  // With 2 tokens before and 5 after, added is 3 and entries 2, 3 and 4 are copied.
  const std::uint64_t added = context.m_entries.Count() - start.tokenCount;
  if (added == 0) return;
  m_tokens = static_cast<StoredToken*>(ZBRL::Allocate(allocator, added * sizeof(StoredToken)));
  try {
    for (; m_tokenCount < added; ++m_tokenCount) {
      const TokenEntry& entry = context.m_entries.At(start.tokenCount + m_tokenCount);
      new (&m_tokens[m_tokenCount]) StoredToken{entry.token.token->GetTokenClass(),
                                                entry.token.token->GetMatchInfo(),
                                                UniString(allocator, entry.text)};
    }
  } catch (...) {
    this->~MatchOutcome();
    throw;
  }
}

MatchOutcome::~MatchOutcome() {
  if (m_tokens == nullptr) return;
  for (std::uint64_t i = m_tokenCount; i > 0; --i) std::destroy_at(&m_tokens[i - 1]);
  m_allocator->Free(m_tokens, m_tokenCount * sizeof(StoredToken));
  m_tokens = nullptr;
  m_tokenCount = 0;
}

MatchOutcome* MatchOutcome::Make(ZBRL::Allocator* allocator, const Start& start,
                                 const MatchContext& context) {
  // A parse only appends tokens and keeps the context's shared array and
  // saved-context list; one that did otherwise is not reproduced.
  const TokenEntryList& entries = context.m_entries;
  // The count test must come first, because LastToken reads entry tokenCount - 1. The count alone
  // is not enough: from 4 tokens, dropping one and appending two gives 5, so the entry at index 3
  // is compared as well.
  if (entries.Count() < start.tokenCount ||
      LastToken(entries, start.tokenCount) != start.lastToken ||
      context.m_sharedArray.array != start.state.sharedArray ||
      context.m_state.savedContexts != start.state.savedContexts || context.m_text != start.state.text) {
    return nullptr;
  }
  // The constructor reads class and match attributes through each new token's pointer, so an entry
  // without a token yields no outcome.
  for (std::uint64_t i = start.tokenCount; i < entries.Count(); ++i) {
    if (entries.At(i).token.token == nullptr) return nullptr;
  }
  void* storage = ZBRL::Allocate(allocator, sizeof(MatchOutcome));
  try {
    return new (storage) MatchOutcome(allocator, start, context);
  } catch (...) {
    allocator->Free(storage, sizeof(MatchOutcome));
    throw;
  }
}

void MatchOutcome::Destroy(MatchOutcome* outcome) {
  if (outcome == nullptr) return;
  // Read before the destructor runs, as the member is gone afterwards.
  ZBRL::Allocator* allocator = outcome->m_allocator;
  outcome->~MatchOutcome();
  allocator->Free(outcome, sizeof(MatchOutcome));
}

// The values written are absolute, not differences: a stored length that went from 5 to 8 is set
// to 8, so the context has to be in the state before the parse. Tokens go first; if an append
// throws, the rest of the state is still untouched, though tokens already appended stay.
void MatchOutcome::ApplyTo(MatchContext& context) const {
  for (std::uint64_t i = 0; i < m_tokenCount; ++i) {
    const StoredToken& t = m_tokens[i];
    CjkTokenHandle token = CjkTokenHandle::Make(context.m_allocator, t.tokenClass, t.info);
    try {
      context.m_entries.Append(token, t.text);
    } catch (...) {
      token.Release();
      throw;
    }
    token.Release();  // the entry holds the only use
  }
  // The matched text is replaced, not appended to, so live Saved snapshots that only hold a length
  // must copy their units first. Shared array, saved contexts and text need no writing: Make
  // accepts only parses that left them as they were.
  context.KeepSavedTexts(0);
  context.m_matched = m_after.matched;
  context.m_state.tokenClass = m_after.tokenClass;
  context.m_state.position = m_after.position;
  context.m_state.mark = m_after.mark;
  context.m_state.storedLength = m_after.storedLength;
  context.m_state.failed = m_after.failed;
  context.m_state.stored = m_after.stored;
  context.m_state.spareValue1 = m_after.spareValue1;
  context.m_state.spareValue2 = m_after.spareValue2;
  context.m_state.spareFlag1 = m_after.spareFlag1;
  context.m_state.spareFlag2 = m_after.spareFlag2;
  context.m_info = m_after.info;
}

}  // namespace QV
