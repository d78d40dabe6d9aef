// Text searches in a candidate: is a text already in one of its address
// lines, in its residue, or which of two words stands first among its
// element texts; and the cleaning of texts taken from lines.

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordInternals.h"
#include "processors/terms/TermBase.h"

namespace QV {

namespace {

// Whether `text` occurs in the joined text of line n - 1 (n >= 1, within
// `count` lines).
bool LineContains(const AddressLineEntryArray& lines, std::uint64_t count, std::uint64_t n,
                  const UniString& text) {
  if (n > count) return false;
  return lines[n - 1].List(0).JoinText().Find(text, 0) >= 0;
}

// The word patterns of one word: equal to W, starting with "W ", ending
// with " W" (or "W" when word endings match), containing " W " (or "W ").
struct WordPatterns {
  explicit WordPatterns(const UniString& word, bool matchWordEndings)
      : whole(word), start(word), end(word), inner(word) {
    start.AppendCodePoint(u' ');
    if (!matchWordEndings) {
      end.AssignUnits(u" ", 1);
      end.Append(word);
    }
    inner.Assign(end);
    inner.AppendCodePoint(u' ');
  }
  bool Matches(const UniString& text) const {
    return text.HasSameUnits(whole) || text.StartsWith(start) || text.EndsWith(end) ||
           text.Find(inner, 0) >= 0;
  }
  UniString whole;
  UniString start;
  UniString end;
  UniString inner;
};

// Walks the lists of every entry of `entries` (count getter `count`):
// 1 or 2 at the first list whose upper-cased text matches A or B.
template <typename Entries>
int FindInEntries(const Entries& entries, std::uint64_t count, const WordPatterns& a,
                  const WordPatterns& b) {
  using Entry = typename Entries::Entry;
  for (std::uint64_t i = 0; i < count; ++i) {
    for (int e = 0; e < Entry::kListCount; ++e) {
      UniString text = entries[i].List(e).JoinText();
      ToUpperIfLower(text);
      if (a.Matches(text)) return 1;
      if (b.Matches(text)) return 2;
    }
  }
  return 0;
}

}  // namespace

bool CandidateRecord::AddressLineContains(const UniString& text, std::uint64_t n) const {
  if (n == 0) return false;
  if (LineContains(deliveryAddressLineEntries, GetDeliveryAddressLineCount(), n, text)) {
    return true;
  }
  return LineContains(formattedAddressLineEntries, GetFormattedAddressLineCount(), n, text);
}

bool CandidateRecord::ResidueContains(const UniString& text) const {
  const std::uint64_t count = GetResidueCount();
  if (count == 0) return false;
  UniString wanted(GetAllocator(), text);
  ToUpperIfLower(wanted);
  for (std::uint64_t i = 0; i < count; ++i) {
    for (int e : {1, 0}) {
      UniString held = residueEntries[i].List(e).JoinText();
      ToUpperIfLower(held);
      if (held.HasSameUnits(wanted)) return true;
    }
  }
  return false;
}

void CandidateRecord::CleanLineText(UniString& text) {
  text.RemoveCodePoint(u'\n');
  text.RemoveCodePoint(u'\r');
  if ((text.GetClassFlags() & CC_NON_LATIN1) == 0) text.KeepAlphanumeric(true, true);
  if (!text.IsEmpty() && text.GetClassFlags() == CharClassOf(u' ')) text.AssignUnits(nullptr, 0);
}

int CandidateRecord::FindWhichWordOccurs(const UniString& wordA, const UniString& wordB,
                                         bool matchWordEndings) const {
  const WordPatterns a(wordA, matchWordEndings);
  const WordPatterns b(wordB, matchWordEndings);
  int found = 0;
  if ((found = FindInEntries(streetEntries, GetStreetCount(), a, b)) != 0 ||
      (found = FindInEntries(deliveryServiceEntries, GetDeliveryServiceCount(), a, b)) != 0 ||
      (found = FindInEntries(buildingEntries, GetBuildingCount(), a, b)) != 0 ||
      (found = FindInEntries(subBuildingEntries, GetSubBuildingCount(), a, b)) != 0 ||
      (found = FindInEntries(organizationEntries, GetOrganizationCount(), a, b)) != 0 ||
      (found = FindInEntries(localityEntries, GetLocalityCount(), a, b)) != 0 ||
      (found = FindInEntries(provinceEntries, GetProvinceCount(), a, b)) != 0 ||
      (found = FindInEntries(contactEntries, GetContactCount(), a, b)) != 0 ||
      (found = FindInEntries(formattedAddressLineEntries, GetFormattedAddressLineCount(), a,
                             b)) != 0 ||
      (found = FindInEntries(deliveryAddressLineEntries, GetDeliveryAddressLineCount(), a,
                             b)) != 0 ||
      (found = FindInEntries(countrySpecificLocalityLineEntries,
                             GetCountrySpecificLocalityLineCount(), a, b)) != 0) {
    return found;
  }
  return FindInEntries(addressCompleteEntries, GetAddressCompleteCount(), a, b);
}

int CandidateRecord::CompareStreetText(const CandidateRecord& other) const {
  UniString a(GetAllocator()), b(other.GetAllocator());
  if (GetStreetCount() != 0) AddressRecord::GetStreetText(0, a, true, false);
  if (other.GetStreetCount() != 0) other.AddressRecord::GetStreetText(0, b, true, false);
  const std::int32_t n = static_cast<std::int32_t>(a.GetCharLength());
  const std::int32_t m = static_cast<std::int32_t>(b.GetCharLength());
  for (std::int32_t i = 0; i < n && i < m; ++i) {
    const std::uint32_t x = a.CodePointAt(i), y = b.CodePointAt(i);
    if (x != y) return x < y ? -1 : 1;
  }
  return n < m ? -1 : n > m ? 1 : 0;
}

std::int32_t CompareCandidatesByStreetText(void* a, void* b) {
  const CandidateRecord* x = *static_cast<const CandidateRecord* const*>(a);
  const CandidateRecord* y = *static_cast<const CandidateRecord* const*>(b);
  return x->CompareStreetText(*y);
}

}  // namespace QV
