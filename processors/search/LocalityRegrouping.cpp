// Locality regrouping by origin (the British and Brazilian processors): the
// locality entries of a candidate are rebuilt from the input position each
// text came from (position L of the level-1 locality, L - 1, L - 2), a lone
// house number takes back its street name, and a street word among the
// texts can turn the third group into the street name.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "processors/base/PatternText.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// A regrouped copy is appended only while the first list holds fewer than 20 candidates and the
// count of all candidates is at most 30.
constexpr std::uint64_t kMaxFirstList = 20;
constexpr std::uint64_t kMaxCandidates = 30;

// Candidate street entry 0 holds nothing but its house number.
bool IsLoneHouseNumber(const CandidateRecord& c) {
  return c.GetStreetCount() == 1 && c.GetStreetPartCount(0) == 1 && c.IsStreetEntryBare(0, false);
}

// A single word is looked up as a keyword of the country; a text with a space is judged by its
// last word alone, against four English words whatever the country. So "MILL ROAD" counts, "ROAD
// MILL" does not.
bool IsStreetWord(const UniString& text, std::int32_t country) {
  if (text.FindChar(' ', 0) < 0) {
    UniString word(text);
    return IsElementKeyword(word, country, 1, false);
  }
  UniString copy(text);
  UniString last = UniString::TakeTailAt(' ', copy);
  UpperCaseIfNeeded(last);
  return last.EqualsAscii("ROAD") || last.EqualsAscii("STREET") || last.EqualsAscii("RD") ||
         last.EqualsAscii("ST");
}

// The entry keeps its input position, so a rebuilt locality can still be traced to where its text
// came from.
void AddLocality(CandidateRecord& c, std::uint32_t flags, std::int64_t position, const UniString& text) {
  const std::uint64_t i = c.AddLocalityEntry(flags);
  c.SetLocalityTokenInfo1(i, position);
  c.SetLocalityElementListText(i, 1, text);
}

}  // namespace

// Formatted lines come before delivery lines, and the first line the visitor accepts ends the
// walk, so the order decides which of several fitting lines wins.
template <typename Visit>
static bool VisitInputLines(const AddressRecord& input, Visit visit) {
  for (std::uint64_t i = 0; i < input.GetFormattedAddressLineCount(); ++i) {
    if (visit(input.GetFormattedAddressLineElementList(i, 0).JoinText())) return true;
  }
  for (std::uint64_t i = 0; i < input.GetDeliveryAddressLineCount(); ++i) {
    if (visit(input.GetDeliveryAddressLineElementList(i, 0).JoinText())) return true;
  }
  return false;
}

bool CountryProcessor::FindInputLineWithWord(UniString& line, const UniString& word) {
  if (word.IsEmpty()) return false;
  return VisitInputLines(GetInputRecord(), [&](const UniString& text) {
    if (!text.HasSameUnits(word) && !text.StartsOrEndsWithWord(word)) return false;
    line.Assign(text);
    return true;
  });
}

// Joins in the order an input line uses. With "BARR" in the text and "GREAT" as the word, a line
// "GREAT BARR" gives that order; without a matching line the text stays "BARR GREAT" and the
// result is false.
bool CountryProcessor::JoinWithInputForm(UniString& text, const UniString& word) {
  if (text.IsEmpty()) {
    text.Assign(word);
    return true;
  }
  UniString other(word);
  other.AppendWithSeparator(text, u' ');
  text.AppendWithSeparator(word, u' ');
  return VisitInputLines(GetInputRecord(), [&](const UniString& line) {
    if (line.HasSameUnits(text)) return true;
    if (!line.HasSameUnits(other)) return false;
    text.Assign(other);
    return true;
  });
}

void CountryProcessor::RegroupLocalitiesByOrigin(CandidateRecord& c) {
  UniString text(m_pAllocator);
  if (IsLoneHouseNumber(c)) {
    const std::int64_t h = c.GetStreetPartTokenInfo1(0, 0);
    const std::uint32_t k = c.GetStreetPartTokenInfo3(0, 0);
    // The third locality stems from the same token as the house number and lies before the second
    // one, so it becomes the street name and leaves the locality list.
    if (c.GetLocalityCount() == 3 && c.GetLocalityTokenInfo1(2) == h && c.GetLocalityTokenInfo3(2) == k &&
        c.GetLocalityTokenInfo1(2) < c.GetLocalityTokenInfo1(1)) {
      c.GetLocalityText(2, text, true);
      c.SetStreetElementListText(0, 2, text);
      c.localityEntries.RemoveAt(2);
      return;
    }
    if (c.GetResidueCount() != 0 && c.GetResidueTokenInfo1(0) == h && c.GetResidueTokenInfo3(0) == k) {
      c.GetResidueText(0, text);
      c.SetStreetElementListText(0, 2, text);
      EraseResidueEntry(c, 0);
      return;
    }
  }
  const std::uint64_t count = c.localityEntries.Count();
  // A position of at least 3 keeps L - 2 at 1 or above.
  if (count < 3 || c.GetLocalityLevel(0) != 1 || c.GetLocalityTokenInfo1(0) < 3) return;
  const std::int64_t l = c.GetLocalityTokenInfo1(0);
  UniString t0(m_pAllocator), t1(m_pAllocator), t2(m_pAllocator);
  c.GetLocalityText(0, t0, true);
  int c1 = 0, c2 = 0;
  bool merged = false, street = false;
  // Runs from the last entry down to 1, since entry 0 already seeds the level-1 group. The
  // candidate is not changed here, so a text from any other position can still abandon the
  // regrouping.
  for (std::uint64_t u = count - 1; u >= 1; --u) {
    c.GetLocalityText(u, text, true);
    if (text.IsEmpty()) continue;
    street = street || IsStreetWord(text, m_eCountry);
    const std::int64_t p = c.GetLocalityTokenInfo1(u);
    UniString* group = p == l ? &t0 : p == l - 1 ? &t1 : p == l - 2 ? &t2 : nullptr;
    if (group == nullptr) return;
    merged = merged || !group->IsEmpty();
    JoinWithInputForm(*group, text);
    if (p == l - 1) ++c1;
    if (p == l - 2) ++c2;
  }
  auto lineOf = [&](UniString& target, std::int64_t position) {
    for (std::uint64_t u = 0; u < count; ++u) {
      if (c.GetLocalityTokenInfo1(u) != position) continue;
      c.GetLocalityText(u, text, true);
      if (FindInputLineWithWord(target, text)) return;
    }
  };
  // More than two texts from one position are replaced by the whole input line that holds one of
  // them. This must precede the rebuild, which clears the entries searched here.
  if (!t1.IsEmpty() && !t2.IsEmpty()) {
    if (c1 > 2) lineOf(t1, l - 1);
    if (c2 > 2) lineOf(t2, l - 2);
  }
  auto rebuild = [&](CandidateRecord& target) {
    target.localityEntries.Clear();
    AddLocality(target, 0x41, l, t0);
    if (!t1.IsEmpty()) AddLocality(target, 0x42, l - 1, t1);
  };
  if (!street) {
    if (!merged && (t1.IsEmpty() || t2.IsEmpty())) return;
    const bool lexicon = IsCountryLexiconWord(m_pAllocator, t0, m_eCountry, 1) &&
                         IsCountryLexiconWord(m_pAllocator, t1, m_eCountry, 2) &&
                         IsCountryLexiconWord(m_pAllocator, t2, m_eCountry, 3);
    // Past this test there are exactly three entries and no street word. With positions 5, 4, 4
    // the two texts at 4 are merged in an appended copy, and the candidate itself stays as it was.
    if (!(count >= 4 || c1 > 2 || c2 > 2 || lexicon)) {
      const bool lastOneStreet = m_candidates.Count() != 0 && m_candidates[m_candidates.Count() - 1].GetStreetCount() == 1;
      if (t2.IsEmpty() || !t1.IsEmpty() || c.GetLocalityTokenInfo3(0) != 0x20 || c.GetLocalityTokenInfo3(1) != 4 ||
          !lastOneStreet) {
        if (merged && m_candidates.Count() < kMaxFirstList && CandidateCount() <= kMaxCandidates) {
          CandidateRecord& copy = m_candidates.AppendNew(c);
          rebuild(copy);
          if (!t2.IsEmpty()) AddLocality(copy, 0x44, l - 2, t2);
        }
      } else {
        // Both lower texts came from L - 2, and the last candidate has one street, so they become
        // a street entry instead of a locality.
        c.localityEntries.Clear();
        AddLocality(c, 0x41, l, t0);
        const std::uint64_t s = c.AddStreetEntry(0x42, 0, 0);
        c.SetStreetElementListText(s, 2, t2);
      }
      return;
    }
  }
  rebuild(c);
  if (t2.IsEmpty()) return;
  // The third group becomes the street name only if the lone house number came from the same
  // position; otherwise it stays a locality.
  if (IsLoneHouseNumber(c) && c.GetStreetPartTokenInfo1(0, 0) == l - 2) {
    c.SetStreetElementListText(0, 2, t2);
  } else {
    AddLocality(c, 0x44, l - 2, t2);
  }
}

}  // namespace QV
