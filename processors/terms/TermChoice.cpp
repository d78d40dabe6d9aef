// Search-term choice for input terms and leftovers, and the word tests of
// the input-term assignment.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"

namespace QV {
namespace {

// Picks search terms for input terms and tests or trims the words involved. FindBestSearchTerm
// scores each unlinked candidate through ScoreTermAgainstReference and leaves the winning score in
// that term's m_i32Score, while NextOpenSearchTerm goes by m_bUsed and length alone. Neither marks
// its result as taken, so NextOpenSearchTerm returns the same term until its used mark changes.
constexpr std::int32_t kLinkScore = 900000;

bool IsPlaceholder(const SearchTerm& term) { return term.m_usWorkingText.EqualsAscii("____"); }

// A used term counts as length 0, which lets NextOpenSearchTerm treat "all used" and "all empty"
// alike.
std::uint32_t OpenLength(const SearchTerm& term) {
  return term.m_bUsed != 0 ? 0 : term.m_usWorkingText.GetCharLength();
}

bool IsDigit(std::uint32_t cp) {
  const std::uint32_t low = cp & 0xFF;
  return low >= '0' && low <= '9';
}

bool IsLetter(std::uint32_t cp) {
  const std::uint32_t low = (cp & 0xFF) & ~0x20u;
  return low >= 'A' && low <= 'Z';
}

}  // namespace

std::int32_t MatchWorkspace::ScoreTermAgainstReference(SearchTerm& term, InputTerm& input,
                                                       std::int64_t, TermScoreRecord&) {
  // Without this test a term that has no normalized text could score as exact against an equally
  // empty input.
  if (term.m_usNormalizedText.IsEmpty()) return 0;
  return SameUnits(term.m_usNormalizedText, input.m_usNormalizedText) ? kExactScore : 0;
}

std::int64_t MatchWorkspace::FindBestSearchTerm(InputTerm& input, std::int64_t kind,
                                                std::int64_t subKind) {
  TermScoreRecord record;
  std::int64_t best = -1;
  std::int32_t bestScore = 0;
  std::int32_t last = 0;
  const std::int64_t primary = FindSearchTerm(kind, subKind);
  if (primary >= 0 && !m_searchTerms[primary].IsLinked()) {
    SearchTerm& term = m_searchTerms[primary];
    last = ScoreTermAgainstReference(term, input, kind, record);
    // A primary term below the threshold leaves best at -1, so any term that reaches the threshold
    // can still win.
    if (last >= kLinkScore) {
      term.m_i32Score = last;
      best = primary;
      bestScore = last;
    }
    if (last > 999999) return primary;
  }
  // The pass over terms of the wanted kind runs first. Because a later term must score strictly
  // higher, a same-kind term wins a tie against one of another kind, and the earlier one wins
  // within a kind.
  auto tryTerms = [&](bool sameKind) {
    for (std::uint64_t j = 0; j < m_searchTerms.Count(); ++j) {
      SearchTerm& term = m_searchTerms[j];
      if (static_cast<std::int64_t>(j) == primary || (term.m_i64Kind == kind) != sameKind) {
        continue;
      }
      if (term.IsLinked() || IsPlaceholder(term)) continue;
      last = ScoreTermAgainstReference(term, input, kind, record);
      if (last > bestScore && last >= kLinkScore) {
        term.m_i32Score = last;
        best = static_cast<std::int64_t>(j);
        bestScore = last;
      }
    }
  };
  tryTerms(true);
  if (last <= 999999) tryTerms(false);
  return best;
}

SearchTerm* MatchWorkspace::NextOpenSearchTerm(bool singleWord) {
  if (m_searchTerms.Count() == 0) return nullptr;
  SearchTerm* best = &m_searchTerms[0];
  std::uint32_t bestLength = OpenLength(*best);
  for (std::uint64_t i = 1; i < m_searchTerms.Count(); ++i) {
    SearchTerm& c = m_searchTerms[i];
    if (c.m_bUsed != 0) continue;
    const std::uint32_t length = OpenLength(c);
    bool take;
    if (best->m_bUsed != 0) {
      take = true;
    } else if (c.m_i64Kind == kTermLocality) {
      // A locality displaces a non-locality of sub kind 0 whatever their lengths; against other
      // holders it must be longer.
      take = (best->m_i64SubKind == 0 && best->m_i64Kind != kTermLocality) || length > bestLength;
    } else if (best->m_i64Kind == kTermLocality && best->m_i64SubKind == 0) {
      const std::uint32_t flags = best->m_usEntryText.GetClassFlags();
      // A held locality of sub kind 0 gives way to a longer term only if its entry text is free of
      // blanks and dashes and singleWord is false.
      const bool stays = (flags & (CC_SPACE | CC_DASH)) != 0 || singleWord;
      take = !stays && length > bestLength;
    } else {
      take = length > bestLength;
    }
    if (take) {
      best = &c;
      bestLength = length;
    }
  }
  return bestLength == 0 ? nullptr : best;
}

bool MatchWorkspace::IsNumberLikeWord(const UniString& text, std::int64_t kind) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  const bool numbered = n > 1 && IsDigit(text.CodePointAt(n - 1));
  if (kind == kTermSubBuilding && numbered) {
    // Up to two letters are allowed: "AB12" passes, "ABC12" fails at once without reaching the
    // general rule below.
    int letters = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      if (IsLetter(text.CodePointAt(i)) && ++letters > 2) return false;
    }
    return true;
  }
  if (kind == kTermBuilding && numbered) {
    int count = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      const std::uint32_t cp = text.CodePointAt(i);
      if (IsLetter(cp)) ++count;
      // A dash cancels one letter before it, so "A-B1" ends with a count of 1 and passes. "AB1"
      // counts 2 and falls through to the general rule, which rejects it for its first character.
      if (cp == u'-' && count > 0) --count;
    }
    if (count < 2) return true;
  }
  if (n == 0 || text.FindChar(u' ', 0) >= 0) return false;
  return IsDigit(text.CodePointAt(0));
}

void MatchWorkspace::TrimTrailingSeparators(UniString& text) {
  while (!text.IsEmpty()) {
    const std::int32_t last = static_cast<std::int32_t>(text.GetCharLength()) - 1;
    const std::uint32_t cp = text.CodePointAt(last);
    if (cp != ',' && cp != '/' && cp != ':' && cp != ';' && cp != '|') return;
    text.Truncate(last);
    // Trimming inside the loop exposes the next separator: "MAIN ST, /" loses the slash, then the
    // blank, then the comma.
    text.TrimIfSpaced();
  }
}

bool MatchWorkspace::StripPhraseIgnoringBlanks(UniString& text, const UniString& phrase) {
  const std::int32_t a = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t b = static_cast<std::int32_t>(phrase.GetCharLength());
  std::int32_t i = 0, j = 0;
  // Matches the phrase at the front, skipping blanks on both sides. For "NEW YORK CITY" and
  // "NEWYORK" the loop ends with i = 8 and j = 7, so " CITY" is kept and then trimmed.
  while (i < a && j < b) {
    if (text.CodePointAt(i) == ' ') {
      ++i;
    } else if (phrase.CodePointAt(j) == ' ') {
      ++j;
    } else if (text.CodePointAt(i) == phrase.CodePointAt(j)) {
      ++i;
      ++j;
    } else {
      break;
    }
  }
  if (j == b) {
    text.KeepRange(i, -1);
    if (i >= a) text.AssignUnits(nullptr, 0);
    text.TrimIfSpaced();
    return true;
  }
  // The same walk from the back: "CITY OF NEW YORK" with "NEWYORK" ends with i = 8 of 16
  // characters, so the first 8 stay.
  i = 0;
  j = 0;
  while (i < a && j < b) {
    const std::uint32_t x = text.CodePointAt(a - 1 - i);
    const std::uint32_t y = phrase.CodePointAt(b - 1 - j);
    if (x == ' ') {
      ++i;
    } else if (y == ' ') {
      ++j;
    } else if (x == y) {
      ++i;
      ++j;
    } else {
      return false;
    }
  }
  if (j == b) {
    text.Truncate(a - i);
    text.TrimIfSpaced();
  }
  return true;
}

}  // namespace QV
