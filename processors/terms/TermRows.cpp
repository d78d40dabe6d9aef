// The candidate term rows: registering the terms of the candidates, plain
// text keys, representative terms, Russian word kinds and the restriction
// of the rows to the selected candidates.

#include <cstring>

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Collects the terms of all candidates in one list per row, where each entry carries a bit set of
// the candidates it stands for. RegisterCandidateTerm cleans a term, derives its missing texts and
// keys, and then either adds the candidate's bit to an equal entry or appends a copy. A new entry
// is tied by LinkRepresentativeTerm to the first entry with the same clean text.
// RestrictTermRowsToSelection later cuts the bit sets to the selected candidates and drops entries
// left without one, which can change the column of those that remain.
void SetOnlyBit(ZBRL::BitSet& bits, std::uint64_t bit) {
  if (bits.WordCount() != 0) std::memset(bits.Words(), 0, bits.WordCount() * 4);
  if (bit / 32 < bits.WordCount()) bits.Words()[bit / 32] |= 1u << (bit % 32);
}

// Keeps the bits already set, unlike SetOnlyBit. Both ignore a bit beyond the words the set has.
void SetBit(ZBRL::BitSet& bits, std::uint64_t bit) {
  if (bit / 32 < bits.WordCount()) bits.Words()[bit / 32] |= 1u << (bit % 32);
}

// An empty text also gives true. Only the plain blank counts, not a no-break space.
bool OnlyBlanks(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

// The text without its bracketed part: the text before an opening
// parenthesis after the first character and the text after the first
// closing one; empty when there is no such parenthesis.
void SetBracketFreeText(UniString& out, const UniString& text) {
  // Cleared first, so that the early return leaves an empty result. The two arguments must
  // therefore be different objects.
  out.AssignUnits(nullptr, 0);
  const std::int32_t open = text.FindChar(u'(', 1);
  if (open <= 0) return;
  out.AssignSubstring(text, 0, open);
  const std::int32_t close = text.FindChar(u')', 0);
  // "Main(Old)Road" has its parentheses at 4 and 8 and becomes "MainRoad". If the first closing
  // one comes before the opening one, as in "A)B(C", only the head "A)B" is kept.
  if (close > open) {
    UniString rest(text);
    rest.KeepRange(close + 1, -1);
    if (close + 1 < static_cast<std::int32_t>(text.GetCharLength())) out.Append(rest);
  }
  out.TrimIfSpaced();
}

}  // namespace

// Returns the column of the entry that now stands for the term, or -1 for a row out of range or a
// term with neither text nor number. The passed term is edited along the way, even when an equal
// entry already exists and nothing is appended.
std::int64_t MatchWorkspace::RegisterCandidateTerm(InputTerm& term, std::int64_t row,
                                                   std::uint64_t candidate) {
  if (row < 0 || row >= kInputTermRowCount) return -1;
  const std::int32_t country = GetCountry();

  UniString& working = term.m_usWorkingText;
  working.TrimIfSpaced();
  // No-break spaces have to become blanks before the collapse below, or a mixed run of both would
  // not shrink to one blank.
  if (!working.IsEmpty() && (working.GetClassFlags() & CC_NON_LATIN1) == 0 &&
      working.FindChar(u'\u00A0', 0) >= 0) {
    working.ReplaceCodePoint(u'\u00A0', u' ');
  }
  CollapseBlanks(working);
  term.m_usEntryText.TrimIfSpaced();

  if (country == Country::kAUS) term.m_i64SourceRow = row;
  if (country == Country::kRUS) {
    // Streets keep a word kind of their own, while rows 1 to 5 share the other one.
    if (row == kTermStreet) FoldRussianWordKind(m_i32RussianStreetKind, term, row);
    if (row >= 1 && row <= 5) FoldRussianWordKind(m_i32RussianOtherKind, term, row);
  }

  const std::int32_t field = static_cast<std::int32_t>(row);
  // Only empty fields are derived here and below, so texts and keys set beforehand, as by
  // SetTermTextAndKey, are kept.
  if (term.m_usNormalizedText.IsEmpty()) {
    GetElementNormalizer().NormalizeField(term.m_usNormalizedText, working, field);
  }
  if (term.m_usCleanText.IsEmpty()) {
    GetElementNormalizer().NormalizeField(term.m_usCleanText, term.m_usEntryText, field);
  }

  // Terms of the lookup row get no key here; without one, the search for an equal entry falls back
  // to the working text.
  if (row != kLookupTermRow) {
    if (term.m_usNamePart.IsEmpty()) {
      BuildNamePatterns(term.m_usNamePart, term.m_usNameVariant2, term.m_usNamePartAlt,
                        term.m_usNameVariant, term.m_usEntryText, row, term.m_i64Level, false);
    }
    if (term.m_usKey.IsEmpty()) term.ComposeKeys(row, country);
  }

  if (country == Country::kJPN && row == kTermStreet &&
      (term.m_usCleanText.GetClassFlags() & CC_DIGIT) != 0) {
    term.m_ai32PartKinds[2] = 7;
  }

  // A French street without any descriptor or qualifier gets a secondary key in which its first
  // word takes the descriptor's place. "RUE VICTOR HUGO" gives "_RUE^^_", then the name pattern
  // built from "VICTOR HUGO", then "__".
  if (country == Country::kFRA && row == kTermStreet && term.m_usLeadingDescriptor.IsEmpty() &&
      term.m_usTrailingDescriptor.IsEmpty() && term.m_usLeadingQualifier.IsEmpty() &&
      term.m_usTrailingQualifier.IsEmpty() && term.m_usCleanText.FindChar(u' ', 0) >= 0) {
    UniString& key = term.m_usSecondaryKey;
    key.AssignUnits(nullptr, 0);
    UniString rest(term.m_usCleanText);
    UniString first = UniString::TakeHeadAt(u' ', rest);
    // Folds this spelling to the other, so that both give the same secondary key.
    if (first.EqualsAscii("BOLEVART")) first.AssignLatin1("BOULEVART", 9);
    UniString name(m_pWorkAllocator), altKey(m_pWorkAllocator), plainKey(m_pWorkAllocator),
        variant(m_pWorkAllocator);
    BuildNamePatterns(name, altKey, plainKey, variant, rest, kTermStreet, term.m_i64Level,
                      false);
    key.AppendAscii("_");
    key.Append(first);
    key.AppendAscii("^^_");
    key.Append(name);
    key.AppendAscii("__");
  }

  BlankForComparison(term.m_usNormalizedText);
  term.m_usNormalizedText.TrimIfSpaced();

  if (term.m_usNormalizedText.IsEmpty() || OnlyBlanks(term.m_usNormalizedText)) {
    // A term without text is still worth an entry if it has a number.
    if (term.m_usNumberText.IsEmpty()) return -1;
    CollapseBlanks(term.m_usCleanText);
    if (term.m_usNormalizedText.IsEmpty() && !term.m_usCleanText.IsEmpty()) {
      working.AssignOrClear(term.m_usEntryText);
      term.m_usNormalizedText = term.m_usCleanText;
    }
  } else {
    CollapseBlanks(term.m_usCleanText);
  }

  InputTermRow& terms = m_inputTermRows[row];
  for (std::uint64_t c = 0; c < terms.Count(); ++c) {
    InputTerm& e = terms[c];
    if (e.m_i64Level != term.m_i64Level) continue;
    const bool keysEqual = !e.m_usKey.IsEmpty() && SameUnits(e.m_usKey, term.m_usKey);
    // Working texts decide when the stored entry has no key. In Great Britain they also get a say
    // when the keys differ.
    const bool byText = e.m_usKey.IsEmpty() || (!keysEqual && country == Country::kGBR);
    if (!keysEqual && !(byText && SameUnits(e.m_usWorkingText, working))) continue;
    // The same name with the numbers "5" and "7" stays two entries.
    if (!SameUnits(e.m_usNumberText, term.m_usNumberText)) continue;
    SetBit(e.m_bsCandidates, candidate);
    return static_cast<std::int64_t>(c);
  }

  SetBracketFreeText(term.m_usBracketFreeText, term.m_usNormalizedText);
  // Most of the time a name has no brackets and the text is empty here; organizations then use
  // their whole clean text instead.
  if (row == kTermOrganization &&
      (term.m_usBracketFreeText.IsEmpty() || OnlyBlanks(term.m_usBracketFreeText))) {
    term.m_usBracketFreeText = term.m_usCleanText;
    term.m_usBracketFreeText.NormalizeForCompare(false);
    term.m_usBracketFreeText.TrimIfSpaced();
  }
  // Any bits the term brought along are discarded. This must precede the copy into the row,
  // because LinkRepresentativeTerm compares candidate sets.
  SetOnlyBit(term.m_bsCandidates, candidate);
  if (row == kTermStreet || row == kTermBuilding) {
    // The flag is 1 when the normalised text differs from the clean text.
    term.m_abFlags[0] = SameUnits(term.m_usNormalizedText, term.m_usCleanText) ? 0 : 1;
  }
  InputTermVariantPatterns(term, row);
  if (!term.m_usNumberText.IsEmpty()) {
    if (row != kTermBuilding || NormalisesBuildingNumbers()) {
      bool strip = true;
      if (country == Country::kCAN) strip = row != kTermSubBuilding;
      if (country == Country::kBRA) strip = false;
      // A British number with a slash after its first character, such as "12/3", is formatted with
      // strip off.
      if (country == Country::kGBR) strip = term.m_usNumberText.FindChar(u'/', 1) < 0;
      FormatElementText(term.m_usNumberText, strip);
    }
    term.m_recNumber.Reset();
  }
  InputTerm& stored = terms.AppendNew();
  stored.Assign(term);
  const std::uint64_t column = terms.Count() - 1;
  // Has to follow the append: the new entry is looked up by its column, and the scan leaves out
  // the last entry, which is the term itself.
  LinkRepresentativeTerm(term, row, column);
  return static_cast<std::int64_t>(column);
}

void MatchWorkspace::SetTermTextAndKey(InputTerm& term, const UniString& text) {
  term.m_usWorkingText.AssignOrClear(text);
  // The caller may pass the entry text itself, which then must not be assigned to itself.
  if (&text != &term.m_usEntryText) term.m_usEntryText.AssignOrClear(text);
  // For such texts only the working and entry texts are set; the remaining texts and the key are
  // not touched.
  if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) return;
  term.m_usCleanText.AssignOrClear(text);
  term.m_usCleanText.KeepAlphanumeric(true, true);
  if (term.m_usCleanText.IsEmpty()) return;
  term.m_usNormalizedText = term.m_usCleanText;
  // A clean text of "MAIN" gives the key "__MAIN^^__".
  term.m_usKey.AssignUnits(nullptr, 0);
  term.m_usKey.AppendAscii("__");
  term.m_usKey.Append(term.m_usCleanText);
  term.m_usKey.AppendAscii("^^__");
}

void MatchWorkspace::LinkRepresentativeTerm(const InputTerm& term, std::int64_t row,
                                            std::uint64_t column) {
  if (row < 0 || row >= kInputTermRowCount) return;
  InputTermRow& terms = m_inputTermRows[row];
  InputTerm* target = terms.At(column);
  if (target == nullptr) return;
  // The entry represents itself unless an earlier one fits. If columns 0 and 2 hold the same clean
  // text at the same level and share a candidate, column 2 gets index 0.
  target->m_i64RepresentativeIndex = static_cast<std::int64_t>(column);
  for (std::uint64_t j = 0; j + 1 < terms.Count(); ++j) {
    const InputTerm& e = terms[j];
    if (e.m_i64Level == term.m_i64Level && e.m_bsCandidates.Intersects(term.m_bsCandidates) &&
        !e.m_usCleanText.IsEmpty() && SameUnits(e.m_usCleanText, term.m_usCleanText)) {
      target->m_i64RepresentativeIndex = static_cast<std::int64_t>(j);
      return;
    }
  }
}

// Folds the word kinds of several terms into one value: 0 means none found yet, and 3 means mixed
// kinds or an empty text. Kinds 1 and 1 stay 1, and a following 2 makes it 3.
void MatchWorkspace::FoldRussianWordKind(std::int32_t& kind, InputTerm& term, std::int64_t row) {
  const UniString& source =
      !term.m_usEntryText.IsEmpty() ? term.m_usEntryText : term.m_usWorkingText;
  if (source.IsEmpty()) {
    kind = 3;
    return;
  }
  UniString word(m_pWorkAllocator, source);
  // The underscore and caret delimit the parts of the key built below, so they must not occur
  // inside the word.
  for (char16_t unit : {u'_', u')', u'(', u'|', u'^', u'$', u']', u'[', u'{', u'}'}) {
    if (word.FindChar(unit, 0) >= 0) word.ReplaceCodePoint(unit, u' ');
  }
  CollapseBlanks(word);
  word.TrimIfSpaced();
  UniString key(m_pWorkAllocator);
  key.AppendAscii("__");
  key.Append(word);
  key.AppendAscii("^^__");
  std::int32_t found = 0;
  if (!StandardizedWordKind(key, row, term, found)) return;  // read before
  // The first kind found is adopted before the comparison, which would otherwise report it as
  // mixed.
  if (kind == 0) kind = found;
  if (kind != found) kind = 3;
}

void MatchWorkspace::RestrictTermRowsToSelection() {
  const ZBRL::BitSet& selected = SelectedCandidates();
  for (int row = 0; row <= kTermProvince; ++row) {
    InputTermRow& terms = m_inputTermRows[row];
    // All sets of the row are cut first, because the removal below looks ahead at entries from the
    // end of the row.
    for (std::uint64_t c = 0; c < terms.Count(); ++c) terms[c].m_bsCandidates.Intersect(selected);
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      if (terms[i].m_bsCandidates.Any()) continue;
      while (terms.Count() > i && !terms[terms.Count() - 1].m_bsCandidates.Any()) terms.PopLast();
      // The tail was cleared of empty entries just before, so the one moved into the gap has a
      // candidate and needs no second look. With the second of A, B, C, D empty, the row becomes
      // A, D, C: the order is not kept.
      if (terms.Count() > i + 1) {
        terms[i].Assign(terms[terms.Count() - 1]);
        terms.PopLast();
      }
    }
  }
}

}  // namespace QV
