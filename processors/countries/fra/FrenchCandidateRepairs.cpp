// French candidate repairs: the French line layout, a house number typed
// with a letter for a digit, a second street line that is a postal code, a
// building and a street on one line, a house number repeating the postal
// code.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {
namespace {


using FrenchRuleText::IsLetterDigitNumberEndingInDigit;

// Repairs one French candidate in place, in a fixed sequence driven by RepairCandidateElements.
// Line numbers are remapped first, because the two-street repair afterwards compares the line
// values of streets and buildings. The three later repairs work on the house number text: each
// tests narrow conditions and returns with the candidate unchanged when one fails. A street that
// turns out not to be a street goes through StreetToResidue, which either moves its text to the
// residue or erases the entry. Besides the candidate, the steps write processor members such as
// the line layout and the correction flags.
bool DigitsOnly(const UniString& x) { return (x.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigits(x); }

bool SameUnitsOf(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

}  // namespace

// Swaps at most one letter: the first lookalike in [from, to) is replaced and the loop ends. 'B2'
// becomes '82', but 'OI5' only becomes '0I5', so a caller that needs a pure number has to test the
// text again. The range is clamped to the text, and only capital letters match. False means that
// nothing was changed.
bool CountryProcessorFRA::RepairDigitLookalike(UniString& text, std::int32_t from, std::int32_t to) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  if (from < 0) from = 0;
  if (to > n) to = n;
  for (std::int32_t k = from; k < to; ++k) {
    std::uint32_t digit = 0;
    switch (text.CodePointAt(k)) {
      case 'O': digit = '0'; break;
      case 'I': digit = '1'; break;
      case 'Z': digit = '2'; break;
      case 'S': digit = '5'; break;
      case 'G': digit = '6'; break;
      case 'B': digit = '8'; break;
      // Inside the switch, continue belongs to the for loop, so a character without a lookalike
      // digit moves on to the next position and never reaches SetCodePointAt.
      default: continue;
    }
    text.SetCodePointAt(k, digit);
    return true;
  }
  return false;
}

// Records the correction twice: in a member of the processor and as bit 0x100 in the candidate's
// own first change word. The bit is OR-ed in, so other change bits survive.
void CountryProcessorFRA::MarkHouseNumberCorrected(CandidateRecord& candidate) {
  m_bHouseNumberFlag = 1;
  candidate.m_aui32ChangeFlags[0] |= 0x100;
}

void CountryProcessorFRA::StreetToResidue(CandidateRecord& candidate, std::uint64_t i) {
  // The residue takes the street text in list 1 with the street's origin
  // values; an empty text makes none.
  UniString text(m_pAllocator);
  // The text is fetched only to decide between erasing and moving; MoveStreetToResidue then works
  // from the entry itself. The entry must therefore still hold what is meant to reach the residue,
  // and a caller clears beforehand what is not.
  candidate.AddressRecord::GetStreetText(i, text, true, m_ucHouseNumberFirst != 0);
  if (text.IsEmpty()) {
    EraseStreetEntry(candidate, i);
    return;
  }
  candidate.MoveStreetToResidue(i, m_ucHouseNumberFirst != 0, false);
}

void CountryProcessorFRA::RepairCandidateElements(CandidateRecord& candidate) {
  // 1. The French line layout, in CERTIFIED runs of at most four lines.
  if (m_eProcessMode == kProcessCertified && !GetInputRecord().HasLineAfterFourth()) {
    RenumberFrenchLines(candidate, GetInputRecord());
  }
  RepairOneLetterHouseNumber(candidate);
  RepairTwoStreets(candidate);
  RepairHouseNumberRepeatingPostalCode(candidate);
}

// Acts on a candidate with exactly one street that has exactly one part. 'B' becomes '8' and 'S5'
// becomes '55'; 'A' has no lookalike digit and stays. The candidate is written only after the
// repaired text has proved to be all digits.
void CountryProcessorFRA::RepairOneLetterHouseNumber(CandidateRecord& candidate) {
  if (candidate.GetStreetCount() != 1 || candidate.GetStreetPartCount(0) != 1) return;
  UniString x(m_pAllocator);
  candidate.GetStreetText(0, x, true);
  const std::uint32_t n = x.GetCharLength();
  if (n == 0) return;
  if (n == 1) {
    if (!IsAsciiLetter(x.CodePointAt(0))) return;
  } else if (!IsLetterDigitNumberEndingInDigit(x)) {
    return;
  }
  // The result is ignored on purpose of the next test: DigitsOnly covers both a text without a
  // lookalike and one where a second letter remains after the single swap.
  RepairDigitLookalike(x, 0, static_cast<std::int32_t>(n));
  if (!DigitsOnly(x)) return;
  // With one character there is no other digit in the text to support the reading, and only this
  // case raises m_bReviewFlag as well.
  if (n == 1) m_bReviewFlag = 1;
  MarkHouseNumberCorrected(candidate);
  // The old part is dropped before the new one is added, so the street again has a single part,
  // whose list 0 holds the corrected number.
  candidate.ClearStreetParts(0);
  const std::uint64_t part = candidate.AddStreetPart(0, 0, 0);
  candidate.SetStreetPartElementListText(0, part, 0, x);
}

// Needs exactly two streets whose TokenInfo3 is the same and either 4 or 1, so that their
// TokenInfo1 values are of one kind and can be compared. The first street must have the smaller
// value. Case a leaves the method at once; otherwise case b is tried.
void CountryProcessorFRA::RepairTwoStreets(CandidateRecord& candidate) {
  if (candidate.GetStreetCount() != 2) return;
  const std::uint32_t flags1 = candidate.GetStreetTokenInfo3(1);
  if ((flags1 != 4 && flags1 != 1) || flags1 != candidate.GetStreetTokenInfo3(0) ||
      candidate.GetStreetTokenInfo1(0) >= candidate.GetStreetTokenInfo1(1)) {
    return;
  }
  // a. The second street is a postal code.
  if (candidate.GetStreetPartCount(0) == 1 && candidate.GetStreetPartCount(1) == 1 &&
      candidate.GetPostalCodeCount() == 0 && candidate.IsStreetElementListEmpty(1, 3) &&
      candidate.IsStreetElementListEmpty(1, 4)) {
    UniString x(m_pAllocator);
    candidate.GetStreetText(1, x, true);
    if (x.GetCharLength() == 5 && DigitsOnly(x)) {
      const std::uint64_t p = candidate.AddPostalCodeEntry(1);
      candidate.SetPostalCodeElementListText(p, 3, x);
      // The digits now live in the postal code entry. Clearing the parts first keeps
      // StreetToResidue from carrying the same digits into the residue.
      candidate.ClearStreetParts(1);
      StreetToResidue(candidate, 1);
      // Case b addresses street 1, which may have been erased or moved just above, so the method
      // must not fall through.
      return;
    }
  }
  // b. A building and a street on one line.
  if (candidate.GetBuildingCount() == 1 &&
      candidate.GetBuildingTokenInfo3(0) == candidate.GetStreetTokenInfo3(0) &&
      candidate.GetBuildingTokenInfo1(0) == candidate.GetStreetTokenInfo1(0) &&
      candidate.GetStreetPartCount(0) == 0 && candidate.IsStreetElementListEmpty(0, 3) &&
      candidate.IsStreetElementListEmpty(0, 4) && candidate.GetBuildingPartCount(0) == 0 &&
      candidate.GetBuildingTokenInfo2(0) < candidate.GetStreetTokenInfo2(0) &&
      candidate.IsBuildingElementListEmpty(0, 3)) {
    // Building and street share TokenInfo1 and the building has the smaller TokenInfo2, so
    // building first, street second keeps their order. A building 'RESIDENCE' and a street 'LES
    // PINS' give the building 'RESIDENCE LES PINS'.
    UniString name = candidate.GetBuildingElementList(0, 1).JoinText();
    UniString street(m_pAllocator);
    candidate.AddressRecord::GetStreetText(0, street, false, false);
    name.AppendAscii(" ");
    name.Append(street);
    candidate.SetBuildingElementListText(0, 1, name);
    // The remaining street is raised to level 1 while it still has index 1; erasing entry 0 first
    // would make that index wrong.
    candidate.SetStreetLevel(1, 1);
    EraseStreetEntry(candidate, 0);
  }
}

void CountryProcessorFRA::RepairHouseNumberRepeatingPostalCode(CandidateRecord& candidate) {
  if (candidate.GetStreetCount() == 0 || candidate.GetPostalCodeCount() != 1 ||
      candidate.GetStreetTokenInfo3(0) != 4 || candidate.GetPostalCodeTokenInfo3(0) != 64) {
    return;
  }
  // The first street is taken when it has exactly one part, otherwise the second under the same
  // condition. With neither, there is no number to compare.
  std::uint64_t i = 0;
  if (candidate.GetStreetPartCount(0) == 1) {
    i = 0;
  } else if (candidate.GetStreetCount() >= 2 && candidate.GetStreetPartCount(1) == 1) {
    i = 1;
  } else {
    return;
  }
  UniString x(m_pAllocator);
  candidate.GetStreetText(i, x, true);
  UniString code(m_pAllocator);
  candidate.GetPostalCodeText(0, code);
  // The comparison is exact, unit by unit, and needs five characters. On a match the whole street
  // entry is handed to StreetToResidue, not just the number.
  if (x.GetCharLength() == 5 && SameUnitsOf(x, code)) StreetToResidue(candidate, i);
}

void CountryProcessorFRA::RenumberFrenchLines(CandidateRecord& candidate,
                                              const AddressRecord& inputRecord) {
  const std::uint64_t lines = inputRecord.GetFormattedAddressLineCount();
  // map has nine places, indexed by line numbers from 1, so eight is the highest line it can take.
  if (lines > 8) return;
  // Zero means 'no line' here, as lines count from 1. TokenInfo1 is accepted as a line number only
  // when TokenInfo3 is 1.
  auto origin = [](std::uint64_t index, std::uint64_t count, std::uint32_t flags,
                   std::int64_t line) -> std::uint64_t {
    if (index == 255 || index >= count || flags != 1 || line < 0) return 0;
    return static_cast<std::uint64_t>(line);
  };
  const std::uint64_t si = candidate.FindStreetEntryByLevel(1, false);
  const std::uint64_t di = candidate.FindDeliveryServiceEntryByLevel(1, false);
  const std::uint64_t l1i = candidate.FindLocalityEntryByLevel(1, false);
  const std::uint64_t l2i = candidate.FindLocalityEntryByLevel(2, false);
  const std::uint64_t sc = candidate.GetStreetCount();
  const std::uint64_t dc = candidate.GetDeliveryServiceCount();
  const std::uint64_t lc = candidate.GetLocalityCount();
  // The bound is tested before the call because the getters are evaluated as arguments, before
  // origin could reject the index.
  const std::uint64_t s =
      si < sc ? origin(si, sc, candidate.GetStreetTokenInfo3(si), candidate.GetStreetTokenInfo1(si)) : 0;
  const std::uint64_t d =
      di < dc ? origin(di, dc, candidate.GetDeliveryServiceTokenInfo3(di),
                       candidate.GetDeliveryServiceTokenInfo1(di))
              : 0;
  const std::uint64_t l1 = l1i < lc ? origin(l1i, lc, candidate.GetLocalityTokenInfo3(l1i),
                                             candidate.GetLocalityTokenInfo1(l1i))
                                    : 0;
  const std::uint64_t l2 = l2i < lc ? origin(l2i, lc, candidate.GetLocalityTokenInfo3(l2i),
                                             candidate.GetLocalityTokenInfo1(l2i))
                                    : 0;
  std::uint64_t* slot = m_aui64LineLayout;
  slot[5] = l1;
  if (l1 == 0) return;
  slot[3] = s;
  slot[4] = d;
  // The second locality's line wins when it lies below the delivery service line. With l1 = 4, l2
  // = 3 and d = 2 the locality line is 3; without a second locality l2 is 0 and l1 stays.
  slot[5] = l2 > d ? l2 : l1;
  const std::uint64_t localityLine = slot[5];

  std::uint64_t map[9] = {};
  std::uint64_t c = 0;
  // A line after the locality line (or one with no number left) is a
  // trailing line; false when both trailing slots are taken.
  auto trailing = [&](std::uint64_t k) {
    if (slot[6] == 0) {
      slot[6] = k;
      return true;
    }
    if (slot[7] == 0) {
      slot[7] = k;
      return true;
    }
    return false;
  };
  // Runs from the last line upwards; c is the layout number given out most recently, and 0 when
  // none is available.
  for (std::uint64_t k = lines; k >= 1; --k) {
    // A blank line uses up no number and keeps 0 in map.
    if (inputRecord.GetFormattedAddressLineElementList(k - 1, 0).JoinText().IsEmpty()) continue;
    if (k == localityLine) {
      map[k] = 6;
      c = 6;
    } else if (k > localityLine) {
      if (!trailing(k)) return;
    } else if (k == slot[4] && c == 6) {
      map[k] = 5;
      c = 5;
    } else if (k == slot[3] && c > 4) {
      map[k] = 4;
      c = 4;
    } else if (k > 2 || c <= k) {
      if (c > 0) {
        c = c - 1;
        map[k] = c;
      } else if (!trailing(k)) {
        return;
      }
    } else {
      map[k] = k;
      slot[k - 1] = k;
      c = k;
    }
  }
  // One trailing line is enough to leave every element's line number as it was, although the slots
  // have been filled by then.
  if (slot[6] != 0 || slot[7] != 0) return;

  auto renumber = [&map](std::int64_t r) -> std::int64_t {
    return r >= 1 && r <= 7 ? static_cast<std::int64_t>(map[r]) : r;
  };
  for (std::uint64_t i = 0; i < candidate.GetContactCount(); ++i)
    candidate.SetContactTokenInfo1(i, renumber(candidate.GetContactTokenInfo1(i)));
  for (std::uint64_t i = 0; i < candidate.GetPostalCodeCount(); ++i)
    candidate.SetPostalCodeTokenInfo1(i, renumber(candidate.GetPostalCodeTokenInfo1(i)));
  for (std::uint64_t i = 0; i < candidate.GetLocalityCount(); ++i)
    candidate.SetLocalityTokenInfo1(i, renumber(candidate.GetLocalityTokenInfo1(i)));
  for (std::uint64_t i = 0; i < candidate.GetStreetCount(); ++i)
    candidate.SetStreetTokenInfo1(i, renumber(candidate.GetStreetTokenInfo1(i)));
  // Residues the delivery services add below keep their line 3.
  const std::uint64_t residues = candidate.GetResidueCount();
  for (std::uint64_t i = 0; i < candidate.GetDeliveryServiceCount(); ++i) {
    candidate.SetDeliveryServiceTokenInfo1(i, renumber(candidate.GetDeliveryServiceTokenInfo1(i)));
    const UniString extra = candidate.GetDeliveryServiceElementList(i, 7).JoinText();
    if (!extra.IsEmpty()) {
      // List 7 of the delivery service becomes a residue of its own and is then cleared, so the
      // text does not stand in both places.
      const std::uint64_t r = candidate.AddResidueEntry(0x80000000u, 0);
      candidate.SetResidueElementListText(r, 0, extra);
      candidate.SetResidueTokenInfo1(r, 3);
      candidate.GetDeliveryServiceElementList(i, 7).Clear();
    }
  }
  for (std::uint64_t i = 0; i < candidate.GetBuildingCount(); ++i)
    candidate.SetBuildingTokenInfo1(i, renumber(candidate.GetBuildingTokenInfo1(i)));
  for (std::uint64_t i = 0; i < candidate.GetSubBuildingCount(); ++i)
    candidate.SetSubBuildingTokenInfo1(i, renumber(candidate.GetSubBuildingTokenInfo1(i)));
  for (std::uint64_t i = 0; i < candidate.GetOrganizationCount(); ++i)
    candidate.SetOrganizationTokenInfo1(i, renumber(candidate.GetOrganizationTokenInfo1(i)));
  // Stops at the count taken before the additions. In the 1, 2, 4, 6 layout map[3] is 4, so
  // running over the new residues would shift their fixed 3 to 4.
  for (std::uint64_t i = 0; i < residues && i < candidate.GetResidueCount(); ++i)
    candidate.SetResidueTokenInfo1(i, renumber(candidate.GetResidueTokenInfo1(i)));
}

}  // namespace QV
