// Equality of a search term and an input term in the written forms of
// addresses: keys, dots, blanks, qualifier words, building numbers.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Decides whether an input term says the same as a search term and whether it is still free to
// use. IsExactInputTerm tries direct equality first, then one rewritten form, then the dot-blank
// forms, and finally checks that no other match holds the input term. FindMatchOfInputTerm finds
// that holder, which for kJPN may be released, so the test can change the match state.
// IsSameBuildingText is a separate, looser comparison that edits only copies.
constexpr std::uint32_t kIdeographs = CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B | CC_HAN_GROUP_C;

UniString WithoutWhiteSpace(const UniString& text) {
  UniString out(text.GetAllocator(), text);
  out.RemoveWhiteSpace();
  return out;
}

// `text` with a blank inserted after the character at `at`.
UniString WithBlankAfter(const UniString& text, std::int32_t at) {
  UniString out(text.GetAllocator(), text);
  out.InsertAsciiN(" ", at + 1, 1);
  return out;
}

// The first '.' of `text` when it is neither the last character nor
// followed by a blank; -1 otherwise.
std::int32_t SplittableDot(const UniString& text) {
  const std::int32_t p = text.FindChar(u'.', 0);
  // "ST.JOHN" gives 2, while "ST." and "ST. JOHN" give -1.
  if (p < 0 || p + 1 >= static_cast<std::int32_t>(text.GetCharLength())) return -1;
  if (text.CodePointAt(p + 1) == u' ') return -1;
  return p;
}

// The word of a qualifier-word record: its first field.
UniString RecordWord(const UniString& record) {
  return UniString::ConstructBeforeFirst(record, u'_');
}

}  // namespace

bool CountryProcessor::IsSameTermText(const SearchTerm& term, const InputTerm& input) const {
  // Input with ideographs or Hangul is decided here alone: blanks are ignored and the key forms
  // below are not consulted.
  if ((m_eCountry == Country::kCHN || m_eCountry == Country::kJPN ||
       m_eCountry == Country::kKOR) &&
      (FullText(input).GetClassFlags() & (kIdeographs | CC_HANGUL)) != 0) {
    return SameUnits(WithoutWhiteSpace(FullText(input)), WithoutWhiteSpace(term.m_usKeyText));
  }
  // The keys are tested for content first, so that two terms without a key do not count as equal.
  // The last pair is crossed on purpose of the key roles: the term's second variant against the
  // input's first.
  return (!NormalizedKey(term).IsEmpty() && SameUnits(NormalizedKey(term), NormalizedKey(input))) ||
         SameUnits(FullText(input), term.m_usKeyText) ||
         (!SecondKeyVariant(term).IsEmpty() &&
          SameUnits(SecondKeyVariant(term), FirstKeyVariant(input)));
}

bool CountryProcessor::IsExactInputTerm(SearchTerm& term, std::int64_t row, std::int64_t column) {
  if (row < 0 || row >= kInputTermRowCount || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  const InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  const bool ownRow = row == term.m_i64Kind && term.m_i64Kind > 1;
  // This is a reference into the term, so the values written below remain even when the method
  // returns false.
  std::int32_t& matchType = term.m_mfMatch.m_ai32Counters[2];
  // 0: go to the dot-blank forms; 1: the locality note, then exclusive use
  // when equal; 2: exclusive use.
  int next = 0;
  bool eq = false;
  if (IsSameTermText(term, input)) {
    if (ownRow) matchType = 15;
    eq = true;
    next = 1;
  } else {
    // A provisional value: this method does not raise it again when one of the rewritten forms
    // matches.
    if (ownRow) matchType = 2;
    if (ChooseTermRow(term, row, column)) {
      eq = true;
      next = 1;
    } else if (NormalizedKey(term).EndsWithAscii(".")) {
      // The first branch that applies decides alone. A key ending in a dot, such as "ST.", is
      // compared as "ST", and on failure the later branches are not tried.
      UniString key(m_pAllocator, NormalizedKey(term));
      key.Truncate(static_cast<std::int32_t>(key.GetCharLength()) - 1);
      eq = SameUnits(key, NormalizedKey(input));
      // The search starts at 1, so a leading dot alone does not qualify. "U.S. 1" then equals "US
      // 1" because the dots are dropped on both sides.
      next = 1;
    } else if (m_eCountry == Country::kUSA && NormalizedKey(input).FindChar(u'.', 1) > 0) {
      UniString a(m_pAllocator, NormalizedKey(input));
      UniString b(m_pAllocator, NormalizedKey(term));
      a.RemoveCodePoint(u'.');
      b.RemoveCodePoint(u'.');
      eq = SameUnits(a, b);
      next = 1;
    } else if (!QualifierText(term).IsEmpty()) {
      next = 1;
      // With no qualifier words loaded there is nothing to check the qualifier against, so the
      // text and the qualifier are joined with a blank and compared as a whole.
      if (m_eCountry == Country::kFRA && m_qualifierWords.GetCount() == 0) {
        UniString joined(m_pAllocator, NormalizedText(term));
        joined.AppendAscii(" ");
        joined.Append(QualifierText(term));
        eq = SameUnits(joined, NormalizedKey(input));
      } else {
        for (StringList::Node* n = m_qualifierWords.GetHead(); n != nullptr; n = n->next) {
          // The word list acts as a gate: a qualifier that is not listed leaves eq false. The
          // first listed match settles the result, equal or not.
          if (!SameUnits(RecordWord(n->text), QualifierText(term))) continue;
          eq = SameUnits(NormalizedKey(input), NormalizedText(term)) ||
               SameUnits(FullText(input), TermText(term)) ||
               SameUnits(NormalizedText(input), NormalizedText(term)) ||
               SameUnits(TermText(input), TermText(term));
          break;
        }
      }
    }
  }
  if (next == 1) {
    if (row == kTermLocality && !QualifierText(term).IsEmpty()) {
      // Called for failures as well as successes, with eq telling which.
      NoteQualifierMatch(term, column, eq);
    }
    // A failed comparison still gets its chance with the dot-blank forms.
    next = eq ? 2 : 0;
  }
  if (next == 0) {
    // Dot-blank forms: "ST.JOHN" against "ST. JOHN".
    const std::int32_t p = SplittableDot(NormalizedKey(term));
    if (p < 0) return false;
    // The inserted blank adds exactly one character, 7 against 8 in "ST.JOHN" and "ST. JOHN", so
    // the length test avoids building copies that cannot match.
    if (NormalizedKey(term).GetCharLength() + 1 == NormalizedKey(input).GetCharLength() &&
        SameUnits(WithBlankAfter(NormalizedKey(term), p), NormalizedKey(input))) {
      next = 2;
    } else {
      // The full texts are a second chance, reached only if the normalised key has a splittable
      // dot too.
      const std::int32_t q = SplittableDot(term.m_usKeyText);
      if (q < 0 || term.m_usKeyText.GetCharLength() + 1 != FullText(input).GetCharLength()) {
        return false;
      }
      if (!SameUnits(WithBlankAfter(term.m_usKeyText, q), FullText(input))) return false;
    }
  }
  // Exclusive use: the input term must not be held by another element.
  if (!IsInputTermMatched(m_matchState, row, column, true)) return true;
  if (m_eCountry != Country::kJPN) return false;
  std::int64_t kind = -1;
  std::int64_t level = -1;
  ElementMatch* holder = FindMatchOfInputTerm(row, column, kind, level);
  // The holder gives way only if it belongs to another kind and the asking term is in its own row.
  if (holder == nullptr || kind == row || row != term.m_i64Kind) return false;
  holder->Reset(true);
  // Set after Reset, so these marks stand whatever it clears.
  holder->m_bReleased = 1;
  holder->m_i32Kind = 2;
  holder->m_i32Quality = 4;
  return true;
}

// Both texts are taken by value, so normalising them leaves the terms untouched.
bool CountryProcessor::AreTextsEqualLoosely(UniString a, UniString b) {
  a.NormalizeForCompare(false);
  b.NormalizeForCompare(false);
  a.RemoveWhiteSpace();
  b.RemoveWhiteSpace();
  return SameUnits(a, b);
}

bool CountryProcessor::IsSameBuildingText(const SearchTerm& term, const InputTerm& input) const {
  if (AreTextsEqualLoosely(NormalizedKey(term), NormalizedKey(input))) return true;
  if (AreTextsEqualLoosely(term.m_usKeyText, FullText(input))) return true;
  if (AttachedText(input).IsEmpty()) return false;
  UniString joined(m_pAllocator, NormalizedKey(input));
  // The attached text is tried on both sides of the key: "12" with "A" gives "12 A" and then "A
  // 12". Blanks do not matter, since the loose comparison removes them.
  joined.AppendWithSeparator(AttachedText(input), u' ');
  if (AreTextsEqualLoosely(NormalizedKey(term), joined) ||
      AreTextsEqualLoosely(term.m_usKeyText, joined)) {
    return true;
  }
  joined.AssignOrClear(AttachedText(input));
  joined.AppendWithSeparator(NormalizedKey(input), u' ');
  return AreTextsEqualLoosely(NormalizedKey(term), joined) ||
         AreTextsEqualLoosely(term.m_usKeyText, joined);
}

ElementMatch* CountryProcessor::FindMatchOfInputTerm(std::int64_t row, std::int64_t column,
                                                     std::int64_t& kind,
                                                     std::int64_t& levelIndex) {
  const bool japan = m_eCountry == Country::kJPN;
  for (std::uint64_t r = 0; r < m_matchState.m_rows.Count(); ++r) {
    for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
      ElementMatch& match = m_matchState.m_rows[r].m_aMatches[k];
      if (match.m_pInputTerm == nullptr || match.m_i64InputTermRow != row ||
          match.m_i64InputTermColumn != column) {
        continue;
      }
      // For kJPN a holder must also have text. A match that is not accepted does not end the
      // search, as a later row or group may hold the same input term.
      const bool accepted = japan ? match.m_i32Score > kAcceptedScore && !match.m_usText.IsEmpty()
                                  : match.m_i32Score > kAcceptedScore;
      if (!accepted) continue;
      // The outputs are written only on a hit, so callers must set them beforehand if they read
      // them after a null result.
      kind = k;
      levelIndex = static_cast<std::int64_t>(r);
      return &match;
    }
  }
  return nullptr;
}

}  // namespace QV
