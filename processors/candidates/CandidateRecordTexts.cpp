// Entry texts of a candidate: the number of a street, delivery-service,
// building or sub-building entry; a street's full text; a residue text; the
// order of two house numbers; the one-letter designators around a house
// number. None of them changes the candidate.

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordInternals.h"

namespace QV {

using candidate_detail::AppendListText;
using candidate_detail::HasText;
using candidate_detail::IsLowSurrogate;
using candidate_detail::TrimWhiteSpace;

namespace {

// The number text of an entry: from its first part sub-entry when it has
// one, else its number list untrimmed.
template <typename Entry>
void NumberText(const Entry& entry, std::uint64_t partCount, int numberList, bool withAffixes,
                UniString& out) {
  // `partCount` must agree with entry.parts, since any other value than 0 leads to a read of
  // parts[0].
  if (partCount == 0) {
    out.Assign(entry.List(numberList).JoinText());
    return;
  }
  // Only the first part sub-entry counts. The order is leading affix (list 2), number (list 0),
  // then list 3. Without a leading affix the number is appended to what `out` already holds, so
  // callers must empty `out` first.
  const PartEntry& part = entry.parts[0];
  if (withAffixes && HasText(part.List(2))) out.Assign(part.List(2).JoinText());
  AppendListText(out, part.List(0));
  if (withAffixes && HasText(part.List(3))) AppendListText(out, part.List(3));
  TrimWhiteSpace(out);
}

void EmptyOut(UniString& out) { out.AssignUnits(nullptr, 0); }

// The value of the first run of ASCII or full-width digits, modulo 2^32;
// false when the text holds no digit.
bool FirstDigitRun(const UniString& text, std::uint32_t& value) {
  const char16_t* u = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  bool found = false;
  value = 0;
  for (std::uint32_t k = 0; k < n; ++k) {
    std::uint32_t digit;
    if (IsAsciiDigit(u[k])) {
      digit = u[k] - u'0';
    } else if (u[k] >= 0xFF10 && u[k] <= 0xFF19) {
      digit = u[k] - 0xFF10;
    } else if (found) {
      // The first other character after a digit ends the run: "12-14" gives 12. ASCII and
      // full-width digits may mix within one run.
      break;
    } else {
      continue;
    }
    found = true;
    // Unsigned arithmetic wraps, so 4294967297 gives 1.
    value = value * 10u + digit;
  }
  return found;
}

// The last two code points of a text (0 where the text is shorter); a
// surrogate pair is one character.
void LastTwoCodePoints(const UniString& text, std::uint32_t& beforeLast, std::uint32_t& last) {
  const char16_t* u = text.GetUnits();
  std::uint32_t k = text.GetUnitLength();
  // Each call steps `k` back by one character, so the second call goes on where the first stopped.
  // The units D83D DE00 give 0x1F600; a surrogate without its partner is returned as it is.
  auto previous = [&]() -> std::uint32_t {
    if (k == 0) return 0;
    --k;
    if (IsLowSurrogate(u[k]) && k > 0 && u[k - 1] >= 0xD800 && u[k - 1] <= 0xDBFF) {
      --k;
      return 0x10000u + ((std::uint32_t{u[k]} - 0xD800u) << 10) + (u[k + 1] - 0xDC00u);
    }
    return u[k];
  };
  last = previous();
  beforeLast = previous();
}

}  // namespace

// Gives the number only. It hides the AddressRecord function of the same name, which callers reach
// by writing AddressRecord::GetStreetText; the building and sub-building getters below do the
// same. An index past the end leaves `out` empty.
void CandidateRecord::GetStreetText(std::uint64_t i, UniString& out, bool withAffixes) const {
  EmptyOut(out);
  if (i >= GetStreetCount()) return;
  NumberText(streetEntries[i], GetStreetPartCount(i), 7, withAffixes, out);
}

void CandidateRecord::GetDeliveryServiceNumberText(std::uint64_t i, UniString& out,
                                                   bool withAffixes) const {
  EmptyOut(out);
  if (i >= GetDeliveryServiceCount()) return;
  NumberText(deliveryServiceEntries[i], GetDeliveryServicePartCount(i), 5, withAffixes, out);
}

void CandidateRecord::GetBuildingText(std::uint64_t i, UniString& out, bool withAffixes) const {
  EmptyOut(out);
  if (i >= GetBuildingCount()) return;
  NumberText(buildingEntries[i], GetBuildingPartCount(i), 6, withAffixes, out);
}

void CandidateRecord::GetSubBuildingText(std::uint64_t i, UniString& out,
                                         bool withAffixes) const {
  EmptyOut(out);
  if (i >= GetSubBuildingCount()) return;
  NumberText(subBuildingEntries[i], GetSubBuildingPartCount(i), 4, withAffixes, out);
}

void CandidateRecord::GetFullStreetText(std::uint64_t i, UniString& out) const {
  EmptyOut(out);
  if (i >= GetStreetCount()) return;
  const StreetEntry& entry = streetEntries[i];
  // Text in list 0 stands for the whole street and is returned untrimmed; the other lists are then
  // ignored.
  if (HasText(entry.List(0))) {
    out.Assign(entry.List(0).JoinText());
    return;
  }
  out.Assign(entry.List(5).JoinText());
  // The sequence of the lists is the word order of the result, beginning with list 5 above. The
  // number list 7 is not part of it.
  for (int e : {3, 2, 6, 4, 9}) AppendListText(out, entry.List(e));
  TrimWhiteSpace(out);
  out.CollapseRuns(u' ');
}

void CandidateRecord::GetResidueText(std::uint64_t i, UniString& out) const {
  EmptyOut(out);
  if (i >= GetResidueCount()) return;
  const ResidueEntry& entry = residueEntries[i];
  // List 0 comes last, so a text that a residue move put there with `toFirstList` follows the
  // texts of lists 1 and 2.
  out.Assign(entry.List(1).JoinText());
  AppendListText(out, entry.List(2));
  AppendListText(out, entry.List(0));
  TrimWhiteSpace(out);
  out.CollapseRuns(u' ');
}

// Compares the numbers of street 0 of both candidates, by value first and by text second: "9"
// comes before "10", while "12A" and "12B" have equal values and are ordered as texts. A candidate
// without streets takes part with an empty text.
int CandidateRecord::CompareHouseNumbers(const CandidateRecord& other) const {
  UniString a(GetAllocator());
  UniString b(GetAllocator());
  GetStreetText(0, a, true);
  other.GetStreetText(0, b, true);
  if (a.HasSameUnits(b)) return 0;
  std::uint32_t va = 0;
  std::uint32_t vb = 0;
  // The result can be ignored, because a text without digits leaves `va` at 0.
  FirstDigitRun(a, va);
  if (FirstDigitRun(b, vb)) {
    if (va > vb) return 1;
    if (va < vb) return -1;
  } else if (va != 0) {
    return 1;
  }
  if (a.IsGreater(b)) return 1;
  if (a.IsLess(b)) return -1;
  return 0;
}

// The result is 0 to 2: at most one from the first part sub-entry and at most one from the
// street's lists 3 and 2.
std::uint32_t CandidateRecord::CountSingleLetterDesignators(std::uint64_t i) const {
  if (i >= GetStreetCount()) return 0;
  const StreetEntry& entry = streetEntries[i];
  std::uint32_t r = 0;
  if (GetStreetPartCount(i) != 0) {
    const PartEntry& part = entry.parts[0];
    if (part.List(3).GetTextLength() == 1) {
      r = 1;
    } else if (!HasText(part.List(3)) && part.List(0).GetTextLength() >= 3) {
      std::uint32_t beforeLast = 0;
      std::uint32_t last = 0;
      LastTwoCodePoints(part.List(0).JoinText(), beforeLast, last);
      if ((IsAsciiDigit(beforeLast) || beforeLast == u' ') && !IsAsciiDigit(last)) r = 1;
    }
  }
  // With this bit set, the street's own lists are not looked at.
  if ((entry.fields.attr1 & 0x40) != 0) return r;
  if (entry.List(3).GetTextLength() == 1) return r + 1;
  // A longer text in list 3 settles the matter; list 2 is examined only when list 3 is empty.
  if (HasText(entry.List(3))) return r;
  if (entry.List(2).GetTextLength() > 2) {
    const UniString street = entry.List(2).JoinText();
    // Index 1 is the second character, so "E Main" counts. The length test above ensures that
    // something follows the space.
    if (street.CodePointAt(1) == u' ') return r + 1;
  }
  return r;
}

}  // namespace QV
