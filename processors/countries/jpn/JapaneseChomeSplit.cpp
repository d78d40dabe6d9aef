// The street entries of a Japanese candidate before it is matched: a
// level-1 street number text of chome, banchi and go cut into its levels,
// and the candidates whose chome stands in the residue closed.

#include "processors/countries/jpn/CountryProcessorJPN.h"

#include "processors/countries/jpn/JapaneseTexts.h"
#include "text/NumeralHelpers.h"

namespace QV {

using namespace JapaneseTexts;

namespace {

constexpr std::uint64_t kNone = AddressRecord::kNotFound;

bool IsSplitBlank(std::uint32_t c) {
  return c == 0x20 || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

// Takes the ASCII hyphen, the full-width one and U+2010 to U+2015; the minus sign U+2212 and the
// long vowel mark U+30FC do not count, so either one ends the scan for a cut below.
bool IsSplitHyphen(std::uint32_t c) { return c == u'-' || c == 0xFF0D || (c >= 0x2010 && c <= 0x2015); }

}  // namespace

// Works on the joined street text: 2丁目5-3 gives the name 2丁目 and the rest 5-3. Without a level-2
// entry, 5 becomes that level and 3 a part of level 1.
void CountryProcessorJPN::SplitBareStreets(CandidateRecord& candidate) {
  const std::uint64_t s = candidate.FindStreetEntryByLevel(0x1, false);
  if (s == kNone || candidate.GetStreetPartCount(s) == 0) return;
  UniString t(m_pAllocator);
  candidate.GetStreetText(s, t, true);
  const std::int32_t p = FindIn(t, u"丁目");
  // Zero is refused too: a text that begins with 丁目 has no number to keep in the name.
  if (p <= 0) return;
  const UniString name = Slice(t, 0, p + 2);
  UniString rest = Slice(t, p + 2, Length(t));

  // Text in list 0 without 丁目 is no chome name, so it moves to the first free place: block area,
  // then district, then building. With 丁目 in it, the candidate stays as it was.
  const UniString whole = candidate.GetStreetElementList(s, 0).JoinText();
  if (!whole.IsEmpty()) {
    if (Has(whole, u"丁目")) return;
    const std::uint64_t l3 = candidate.FindLocalityEntryByLevel(0x4, false);
    const std::uint64_t l2 = candidate.FindLocalityEntryByLevel(0x2, false);
    if (l3 == kNone) {
      candidate.SetLocalityElementListText(candidate.AddLocalityEntry(0x44), 1, whole);
      if (l2 == kNone) {
        candidate.AddLocalityEntry(0x42);
        candidate.SortLocalityEntriesByLevel();
      }
    } else if (l2 == kNone) {
      candidate.SetLocalityElementListText(candidate.AddLocalityEntry(0x42), 1, whole);
    } else {
      candidate.AddBuilding(whole, 0, 0);
    }
    candidate.ClearStreetEntry(s);
  }
  candidate.SetStreetElementListText(s, 2, name);
  candidate.ClearStreetParts(s);

  // A level-2 entry already there is not overwritten; the rest stays uncut, as one part.
  if (candidate.FindStreetEntryByLevel(0x2, false) != kNone) {
    candidate.SetStreetPartElementListText(s, candidate.AddStreetPart(s, 0, 0), 0, rest);
    return;
  }
  UniString banchi(m_pAllocator);
  const std::int32_t n = Length(rest);
  // Starts at 1 so that the piece before the hyphen is never empty. Any other character ends the
  // scan, so 5番3号 goes whole to level 2.
  for (std::int32_t i = 1; i < n; ++i) {
    const std::uint32_t c = rest.CodePointAt(i);
    if (IsNumeralDigit(c) || IsSplitBlank(c)) continue;
    if (IsSplitHyphen(c)) {
      banchi = Slice(rest, 0, i);
      rest = Slice(rest, i + 1, n);
      if (!rest.IsEmpty()) {
        candidate.SetStreetPartElementListText(s, candidate.AddStreetPart(s, 0, 0), 0, rest);
      }
    }
    break;
  }
  const std::uint64_t level2 = candidate.AddStreetEntry(0x2, 0, 0);
  candidate.SetStreetElementListText(level2, 2, banchi.IsEmpty() ? rest : banchi);
}

// Closes a candidate whose residue holds a text ending in 丁目, unless its first street entry
// already ends so. A lone candidate is never closed here.
void CountryProcessorJPN::PrepareCandidateForRules(CandidateRecord& candidate) {
  if (m_candidates.Count() < 2 || candidate.GetResidueCount() == 0 ||
      candidate.GetStreetCount() == 0) {
    return;
  }
  if (Ends(candidate.GetStreetElementList(0, 2).JoinText(), u"丁目")) return;
  for (std::uint64_t r = 0; r < candidate.GetResidueCount(); ++r) {
    UniString text = candidate.GetResidueElementList(r, 1).JoinText();
    // List 2 is read only where list 1 is empty.
    if (text.IsEmpty()) text = candidate.GetResidueElementList(r, 2).JoinText();
    if (Ends(text, u"丁目")) {
      candidate.m_bActive = 0;
      return;
    }
  }
}

}  // namespace QV
