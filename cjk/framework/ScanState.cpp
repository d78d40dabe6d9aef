// The scan state stand-in: lines, memo and parse items of one machine.

#include "cjk/framework/ScanState.h"

#include <memory>
#include <new>

#include "cjk/framework/TokenClass.h"

namespace QV {

// Both allocators must outlive the state: the memo frees its storage through the first, and lines
// and items are given back through the second.
ScanState::ScanState(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator)
    : m_contextAllocator(contextAllocator),
      m_memo(ruleAllocator, 10),
      m_savedContexts(contextAllocator, 1),
      m_lines(contextAllocator, 1),
      m_items(contextAllocator, 1) {}

// Reset runs while the lists still exist; they hold bare pointers, and the objects behind them
// have to be destroyed by hand.
ScanState::~ScanState() { Reset(); }

void ScanState::BeginText() {
  // Memo keys hold a rule and a position but not the text, so a failure recorded at position 5 of
  // the last text would otherwise count for the new one. Lines, items and the position stay as
  // they are.
  m_memo.Empty();
  m_savedContexts.Clear();
}

void ScanState::ClearLines() {
  while (m_lines.Count() != 0) {
    // The pointer leaves the list before its object is destroyed, so the list never names a freed
    // block. The size given to Free must match what AppendNew allocated.
    ScanLine* line = m_lines[m_lines.Count() - 1];
    m_lines.RemoveLast();
    line->token.Release();
    line->words.Release();
    std::destroy_at(line);
    m_contextAllocator->Free(line, sizeof(ScanLine));
  }
}

void ScanState::ClearItems() {
  while (m_items.Count() != 0) {
    ParseItem* item = m_items[m_items.Count() - 1];
    m_items.RemoveLast();
    std::destroy_at(item);
    m_contextAllocator->Free(item, sizeof(ParseItem));
  }
}

void ScanState::Reset() {
  ClearLines();
  ClearItems();
  position = 0;
  lineIndex = 0;
}

// Makes a T in storage from `allocator` and appends it to `list`; frees
// what it took when something throws.
template <class T, class Build>
static void AppendNew(ZBRL::Allocator* allocator, ZBRL::PointerList<T*>& list, Build build) {
  // Done while nothing has been made yet: if this throws, there is nothing to give back. The
  // Append at the end, outside the try block, relies on this room.
  list.Reserve(list.Count() + 1);
  void* storage = ZBRL::Allocate(allocator, sizeof(T));
  T* made;
  try {
    made = build(storage);
  } catch (...) {
    allocator->Free(storage, sizeof(T));
    throw;
  }
  list.Append(&made);
}

void ScanState::StoreTokens(const TokenEntryList& tokens, std::int32_t tokenClass) {
  bool lineArrived = false;
  for (std::uint64_t i = 0; i < tokens.Count(); ++i) {
    const TokenEntry& entry = tokens.At(i);
    // An entry without a token counts as TOKEN_CLASS_NONE. With tokenClass TOKEN_CLASS_ZIP it
    // becomes a ZIP item marked classless, while a CITY token stays CITY and unmarked.
    const std::int32_t own =
        entry.token.token != nullptr ? entry.token.token->GetTokenClass() : TOKEN_CLASS_NONE;
    if (own == TOKEN_CLASS_LINE) {
      AppendNew(m_contextAllocator, m_lines, [&](void* at) {
        // The token is shared because the entry list keeps its own use. The bit array starts empty
        // and is filled by MarkCaseBoundaries after the loop.
        return new (at)
            ScanLine{entry.token.Share(), UniString(m_contextAllocator, entry.text), {}};
      });
      lineArrived = true;
      continue;
    }
    const MatchInfo info = entry.token.token != nullptr ? entry.token.token->GetMatchInfo()
                                                        : MatchInfo();
    AppendNew(m_contextAllocator, m_items, [&](void* at) {
      return new (at) ParseItem{own == TOKEN_CLASS_NONE ? tokenClass : own,
                                UniString(m_contextAllocator, entry.text), info,
                                own == TOKEN_CLASS_NONE};
    });
  }
  if (lineArrived) MarkCaseBoundaries();
}

static bool IsSmall(char16_t u) { return u >= u'a' && u <= u'z'; }
static bool IsCapital(char16_t u) { return u >= u'A' && u <= u'Z'; }

// Bits of the positions (in characters) where an ASCII capital follows an
// ASCII small letter, the small letter at 1 or later and the capital not
// last; none when the text lacks small or capital letters.
static void SetCaseTransitionBits(const UniString& text, SharedWordArrayHandle& words,
                                  ZBRL::Allocator* allocator) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  bool small = false, capital = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    small = small || IsSmall(units[i]);
    capital = capital || IsCapital(units[i]);
  }
  // A line in one case only keeps an empty handle, so no array is allocated for it.
  if (!small || !capital) return;
  if (words.array == nullptr) {
    auto* count = static_cast<std::int32_t*>(ZBRL::Allocate(allocator, sizeof(std::int32_t)));
    try {
      void* storage = ZBRL::Allocate(allocator, sizeof(ZBRL::IntArray));
      words.array = new (storage) ZBRL::IntArray(allocator, 1);
    } catch (...) {
      allocator->Free(count, sizeof(std::int32_t));
      throw;
    }
    *count = 1;
    words.allocator = allocator;
    words.arraySize = sizeof(ZBRL::IntArray);
    words.count = count;
  }
  // Walk by characters: a surrogate pair is one position.
  const std::uint32_t chars = text.GetCharLength();
  // Rounds up to whole 32-bit words: 32 characters need 1 word, 33 need 2. The sum is done in 64
  // bits so that it cannot wrap.
  const std::uint64_t wordCount = (static_cast<std::uint64_t>(chars) + 31) / 32;
  words.array->ReserveExactly(wordCount);
  const std::int32_t zero = 0;
  while (words.array->Count() < wordCount) words.array->Append(&zero);
  std::uint32_t position = 0;
  char16_t previous = 0;
  for (std::uint32_t i = 0; i < n; ++i, ++position) {
    const char16_t u = units[i];
    // In "abCd" the C is at position 2 of 4 characters, so bit 2 is set. "aBc" sets none, as its
    // small letter is at 0, and neither does "abC", whose capital is last.
    if (IsCapital(u) && IsSmall(previous) && position >= 2 && position + 1 < chars) {
      (*words.array)[position / 32] |= static_cast<std::int32_t>(1u << (position % 32));
    }
    previous = u;
    const bool pair = u >= 0xD800 && u <= 0xDBFF && i + 1 < n && units[i + 1] >= 0xDC00 &&
                      units[i + 1] <= 0xDFFF;
    // Skips the low surrogate, so that i moves by two units while position moves by one. A high
    // surrogate standing alone counts as one position.
    if (pair) {
      ++i;
      previous = 0;
    }
  }
}

// The line takes over the token's first use, so it is released here only on failure. The text is
// stored as given; the bits and upper-casing come only with a later MarkCaseBoundaries.
void ScanState::PushLine(const UniString& text) {
  CjkTokenHandle token = CjkTokenHandle::Make(m_contextAllocator, TOKEN_CLASS_LINE, MatchInfo());
  try {
    AppendNew(m_contextAllocator, m_lines, [&](void* at) {
      return new (at) ScanLine{token, UniString(m_contextAllocator, text), {}};
    });
  } catch (...) {
    token.Release();
    throw;
  }
}

void ScanState::MarkCaseBoundaries() {
  for (std::uint64_t i = 0; i < m_lines.Count(); ++i) {
    ScanLine& line = *m_lines[i];
    // The bits must be taken before ToUpper, which wipes out the case they are read from. Lines
    // from an earlier pass hold no small letters any more, so going over them again leaves their
    // bits alone.
    SetCaseTransitionBits(line.text, line.words, m_contextAllocator);
    bool small = false;
    for (std::uint32_t k = 0; k < line.text.GetUnitLength(); ++k) {
      small = small || IsSmall(line.text.GetUnits()[k]);
    }
    // Also reached by lines without capitals: "tokyo" is upper-cased but gets no bits.
    if (small) line.text.ToUpper();
  }
}

bool ScanState::HasLine(std::int32_t line) const {
  return line >= 0 && static_cast<std::uint64_t>(line) < m_lines.Count() &&
         m_lines[static_cast<std::uint64_t>(line)]->token.token != nullptr;
}

// The caller owns the returned use and has to release it. A line without case transitions recorded
// also gives an empty handle, so use HasLine to learn whether the line exists.
SharedWordArrayHandle ScanState::GetLineArray(std::int32_t line) const {
  if (line < 0 || static_cast<std::uint64_t>(line) >= m_lines.Count()) {
    SharedWordArrayHandle none;
    none.allocator = m_contextAllocator;
    return none;
  }
  return m_lines[static_cast<std::uint64_t>(line)]->words.Share();
}

}  // namespace QV
