// Placing what the input-term assignment left: number-like leftovers of an
// accepted entry, the leftovers of a rejected entry, and the input terms no
// search term took.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Finds a place in the reference candidate for input words the matching left over, and keeps what
// fits nowhere as coded residue. The passes share one AssignmentWork, whose bit set tells which
// number slots are open and whose part text holds the reference's numbers by section. Numbers
// mostly take a slot by clearing its bit, so the order of the terms decides which number gets
// which slot. The accepted pass removes placed terms from the leftovers list, the rejected pass
// keeps the list but shortens texts, and the last pass reads the input-term rows themselves.
constexpr std::uint32_t kResidueFlags = 0x80000000u;
constexpr std::uint32_t kProvinceFlags = 0x41;

bool TestBit(const ZBRL::BitSet& bits, int bit) { return (bits.Words()[0] & (1u << bit)) != 0; }
// LowestBit can hand over -1, and a shift by a negative count is undefined, so a slot outside 0 to
// 31 clears nothing.
void ClearBit(ZBRL::BitSet& bits, std::int64_t bit) {
  if (bit >= 0 && bit < 32) bits.Words()[0] &= ~(1u << bit);
}
// Looks at slots 0 to 7 only; a set without any of them gives -1. With slots 0 and 5 open (0x21)
// the result is 0.
std::int64_t LowestBit(const ZBRL::BitSet& bits) {
  const std::uint32_t w = bits.Words()[0] & 0xFF;
  for (int b = 0; b < 8; ++b) {
    if ((w & (1u << b)) != 0) return b;
  }
  return -1;
}

std::uint32_t ResidueCode(std::int64_t kind) {
  static constexpr std::uint32_t kCodes[8] = {0x100, 0x1000, 0x400, 0x800, 0x2000, 0x20, 0x80, 0x40};
  return kind >= 0 && kind < 8 ? kCodes[kind] : 0;
}

void AddResidue(AddressRecord& record, const UniString& text, std::uint32_t code) {
  const std::uint64_t i = record.AddResidueEntry(kResidueFlags, 0);
  record.SetResidueElementListText(i, 0, text);
  record.SetResidueTokenInfo3(i, code);
}

// The element of the parse candidate whole: its entries and its spare entry.
template <typename Entries>
void CopyElement(Entries& target, const Entries& source) {
  target.Assign(source);
  target.Spare().AssignFrom(source.Spare());
}

UniString LastWord(const UniString& text) { return UniString::ConstructAfterLast(text, u' '); }
UniString FirstWord(const UniString& text) { return UniString::ConstructBeforeFirst(text, u' '); }

// The first parse candidate is a plain one-street address, and the entry
// candidate one street without parts.
bool IsPlainOneStreetAddress(const AddressRecord* parse, const AddressRecord& entry) {
  if (parse == nullptr || parse->GetBuildingCount() != 0 || parse->GetStreetCount() != 1 ||
      parse->GetDeliveryServiceCount() != 0 || parse->GetSubBuildingCount() != 0 ||
      parse->GetStreetPartCount(0) != 1) {
    return false;
  }
  if (parse->GetStreetTokenInfo3(0) != parse->GetStreetPartTokenInfo3(0, 0) ||
      parse->GetStreetTokenInfo1(0) != parse->GetStreetPartTokenInfo1(0, 0)) {
    return false;
  }
  return entry.GetStreetCount() == 1 && entry.GetStreetPartCount(0) == 0;
}

}  // namespace

bool MatchWorkspace::NumberFitsSection(const UniString& number, const UniString& partText,
                                       std::int64_t code) {
  // The section of the slot: sections are separated by U+00A4 and belong to
  // the slots of the number-slot map.
  UniString rest(partText);
  // Section and map position advance together. With the text "12¤¤5" and code 5 in map entry 2,
  // the sections are "12", an empty one and "5", so only the number "5" fits. The first map entry
  // equal to the code decides, even when the texts differ.
  for (int position = 0; position < kNumberSlots; ++position) {
    UniString section = UniString::TakeHeadAt(u'\u00A4', rest);
    if (m_ai64NumberSlotMap[position] == code) return SameUnits(section, number);
    if (rest.IsEmpty()) break;
  }
  return false;
}

// Leaves the mode unused, so the country modes chosen in PlaceRejectedLeftovers do not change the
// result here.
std::int32_t MatchWorkspace::CompareNumberTexts(const UniString& a, const UniString& b,
                                                std::int32_t) {
  return SameUnits(a, b) ? kExactScore : 0;
}

// Removing term k moves the next term to k, so k grows only when a term stays. Words that are not
// number-like and numbers without a slot remain in the list.
void MatchWorkspace::PlaceAcceptedLeftovers(AssignmentWork& work) {
  CandidateRecord& entry = GetReferenceCandidate();
  InputTermRow& list = work.leftovers;
  const bool british = GetCountry() == Country::kGBR;
  for (std::uint64_t k = 0; k < list.Count();) {
    InputTerm& u = list[k];
    const std::int64_t kind = u.m_i64SourceRow;
    if (!IsNumberLikeWord(u.m_usEntryText, kind)) {
      ++k;
      continue;
    }
    // The removal comes last because u refers to the list element, whose text is needed until
    // then.
    auto place = [&](std::int64_t code) {
      SetCandidatePartText(entry, u.m_usEntryText, code);
      if (code == 4 && kind == kTermStreet) {
        entry.statusCodes.SetDigit2(8, 8);
        entry.statusCodes.SetDigit2(12, 8);
      }
      ClearBit(work.partBits, code);
      list.RemoveAt(k);
    };
    if (work.partBits.Any()) {
      bool unit = false;
      // Slot 5, the sub-building number, goes before lower slots in three cases. In the British
      // one, with slots 0 and 5 open and the street leftovers "2" and "14", "2" is meant for slot
      // 5, as far as the section test below allows it, and "14" then gets street slot 0.
      if (TestBit(work.partBits, 5)) {
        unit = kind == kTermSubBuilding || (kind == kTermBuilding && !TestBit(work.partBits, 4));
        if (!unit && british && kind == kTermStreet && k + 1 < list.Count() &&
            list[k + 1].m_i64SourceRow == kTermStreet &&
            IsNumberLikeWord(list[k + 1].m_usEntryText, kTermStreet)) {
          unit = true;
        }
      }
      const std::int64_t code = unit ? 5 : LowestBit(work.partBits);
      // Street slots 0 and 1 take the number as it comes. For a higher slot of a plain one-street
      // address it must equal that slot's reference section; otherwise it becomes the street
      // number, and the refused slot is closed too.
      if (code <= 1 || !IsPlainOneStreetAddress(GetFirstParseCandidate(), entry) ||
          NumberFitsSection(u.m_usEntryText, work.partText, code)) {
        place(code);
      } else {
        SetCandidatePartText(entry, u.m_usEntryText, 0);
        ClearBit(work.partBits, code);
        list.RemoveAt(k);
      }
      continue;
    }
    // With no slot open, the number can still fill a single street without parts, or the second of
    // two. The Irish building is tried only after these.
    std::int64_t slot = -1;
    if (entry.GetStreetCount() == 1 && entry.GetStreetPartCount(0) == 0) {
      slot = 0;
    } else if (entry.GetStreetCount() == 2 && entry.GetStreetPartCount(1) == 0) {
      slot = 1;
    } else if (GetCountry() == Country::kIRL && entry.GetBuildingCount() != 0 &&
               entry.GetBuildingPartCount(0) == 0) {
      slot = 4;
    }
    if (slot < 0) {
      ++k;
      continue;
    }
    SetCandidatePartText(entry, u.m_usEntryText, slot);
    list.RemoveAt(k);
  }
}

// The list keeps its length, because k is stored in organization and province entries as the
// term's position. The variable text refers to the term's own text, so words taken off by one step
// are gone for the later ones, while the prefix tests below read the normalized text, which is not
// changed here.
void MatchWorkspace::PlaceRejectedLeftovers(AssignmentWork& work) {
  CandidateRecord& entry = GetReferenceCandidate();
  const AddressRecord* parse = GetFirstParseCandidate();
  const std::int32_t country = GetCountry();
  const bool irish = country == Country::kIRL;
  for (std::uint64_t k = 0; k < work.leftovers.Count(); ++k) {
    InputTerm& u = work.leftovers[k];
    const std::int64_t kind = u.m_i64SourceRow;
    UniString& text = u.m_usEntryText;

    // An Irish leftover equal to the parse's only delivery service or street brings over the
    // parsed element whole, with its parts, instead of being rebuilt from text.
    if (irish && !work.partBits.Any() && parse != nullptr) {
      UniString element(m_pWorkAllocator);
      if (parse->GetDeliveryServiceCount() == 1 && entry.GetDeliveryServiceCount() == 0) {
        parse->GetDeliveryServiceText(0, element, true, true);
        if (SameUnits(element, text)) {
          CopyElement(entry.deliveryServiceEntries, parse->deliveryServiceEntries);
          continue;
        }
      } else if (parse->GetStreetCount() == 1 && entry.GetStreetCount() == 0) {
        parse->GetStreetText(0, element, true, true);
        if (SameUnits(element, text)) {
          CopyElement(entry.streetEntries, parse->streetEntries);
          continue;
        }
      }
    }

    const UniString last = LastWord(text);
    if (IsNumberLikeWord(last, kind)) {
      // For "FLAT 3" the last word is "3" and both first and rest are "FLAT". A longer rest, as in
      // "GARDEN FLAT 3", passes the keyword cases only if the parse has a sub-building with a
      // part.
      UniString first = FirstWord(text);
      UniString rest(text);
      UniString::TakeTailAt(u' ', rest);
      const bool shortRest = rest.FindChar(u' ', 0) < 0;
      const bool unitTest = parse != nullptr && parse->GetSubBuildingCount() != 0 &&
                            parse->GetSubBuildingPartCount(0) != 0;
      // Writes to sub-building 0 and its part 0, so the entry must have no sub-building yet; both
      // callers test this.
      auto addUnit = [&]() {
        entry.AddSubBuilding(rest, 0);
        entry.AddSubBuildingPart(0);
        entry.SetSubBuildingPartElementListText(0, 0, 0, last);
      };
      bool done = false;
      bool dropLast = false;
      if (entry.GetSubBuildingCount() == 0 && (unitTest || shortRest) &&
          IsElementKeyword(first, country, 4, false)) {
        addUnit();
        // Without a keyword, the number itself can prove the unit. For "LINDEN 7" and a slot 5
        // section "7", the entry gets sub-building "LINDEN" with part "7"; for a section "9" only
        // "LINDEN" goes on to the later steps.
        done = true;
      } else if (TestBit(work.partBits, 5) && !TestBit(work.partBits, 4) && shortRest &&
                 entry.GetSubBuildingCount() == 0) {
        UniString sections(work.partText);
        bool matched = false;
        for (int position = 0; position < kNumberSlots; ++position) {
          const UniString section = UniString::TakeHeadAt(u'\u00A4', sections);
          if (m_ai64NumberSlotMap[position] == 5) {
            std::int32_t mode = 0;
            if (GetElementOptionByte() == 1) {
              mode = 4;
            } else if (country == Country::kCAN) {
              mode = 1;
            } else if (country == Country::kGBR || country == Country::kMEX) {
              mode = 2;
            } else if (country == Country::kIND || country == Country::kFRA ||
                       country == Country::kUSA) {
              mode = 3;
            }
            matched = CompareNumberTexts(section, last, mode) >= 900000;
            break;
          }
          if (sections.IsEmpty()) break;
        }
        if (matched) {
          addUnit();
          done = true;
        } else {
          dropLast = true;
        }
      } else if (entry.GetBuildingCount() == 0 && (unitTest || shortRest) &&
                 IsElementKeyword(first, country, 3, false)) {
        entry.AddBuilding(rest, 0, 0);
        entry.AddBuildingPart(0);
        entry.SetBuildingPartElementListText(0, 0, 0, last);
        done = true;
      } else if (TestBit(work.partBits, 0) && entry.GetStreetCount() != 0 &&
                 entry.GetStreetPartCount(0) == 0) {
        entry.AddStreetPart(0, 0, 0);
        entry.SetStreetPartElementListText(0, 0, 0, last);
        dropLast = true;
      }
      if (done) continue;
      // A number that found no place is joined to its words again, so that the later steps see the
      // full text.
      text = rest;
      if (!dropLast) text.AppendWithSeparator(last, u' ');
    } else {
      const UniString first = FirstWord(text);
      if (IsNumberLikeWord(first, kind) && work.partBits.Any()) {
        const std::int64_t code = LowestBit(work.partBits);
        UniString rest(text);
        UniString::TakeHeadAt(u' ', rest);
        SetCandidatePartText(entry, first, code);
        ClearBit(work.partBits, code);
        text = rest;
      }
    }

    const std::int64_t organization = FindSearchTerm(kTermOrganization, 0);
    // The index is tested before its use, as it is negative when there is no organization term. An
    // empty search text is ruled out because its empty first word would be a prefix of any
    // leftover.
    if (entry.GetOrganizationCount() == 0 && organization >= 0 &&
        u.m_usNormalizedText.StartsWith(
            FirstWord(m_searchTerms[organization].m_usNormalizedText), -1) &&
        !m_searchTerms[organization].m_usNormalizedText.IsEmpty()) {
      entry.AddOrganization(text, static_cast<std::int64_t>(k));
      continue;
    }
    const std::int64_t province = FindSearchTerm(kTermProvince, 0);
    if (irish && entry.GetProvinceCount() == 0 && u.m_usNormalizedText.StartsWithAscii("CO. ", -1) &&
        province >= 0 && !m_searchTerms[province].IsLinked()) {
      const std::uint64_t i = entry.AddProvinceEntry(kProvinceFlags);
      entry.SetProvinceElementListText(i, 0, text);
      entry.SetProvinceTokenInfo1(i, static_cast<std::int64_t>(k));
      continue;
    }
    AddResidue(entry, text, ResidueCode(kind));
  }
}

void MatchWorkspace::PlaceUnmatchedInputTerms(AssignmentWork& work) {
  CandidateRecord& entry = GetReferenceCandidate();
  const AddressRecord* parse = GetFirstParseCandidate();
  for (int row = 0; row <= kTermProvince; ++row) {
    InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      InputTerm& t = terms[i];
      if (t.m_abFlags[1] != 0) continue;
      const UniString& full = t.m_usWorkingText.IsEmpty() ? t.m_usEntryText : t.m_usWorkingText;
      if (row == kTermProvince) {
        // While a province is open, the term does not fill the entry but raises flag 0x10 and
        // becomes residue. A term that meets an existing province becomes residue without the
        // flag.
        if (entry.GetProvinceCount() == 0 && !work.openProvince) {
          const std::uint64_t p = entry.AddProvinceEntry(kProvinceFlags);
          entry.SetProvinceElementListText(p, 3, full);
          continue;
        }
        if (work.openProvince) m_ui32ProcessorFlagWord |= 0x10;
      } else if (row == kTermOrganization && entry.GetOrganizationCount() == 0 &&
                 parse != nullptr && parse->GetOrganizationCount() > i) {
        UniString organization(m_pWorkAllocator);
        parse->GetOrganizationText(i, organization);
        ToUpperIfLower(organization);
        if (SameUnits(organization, t.m_usEntryText)) {
          // With equal counts, the match of the first organization stands for the whole row: all
          // are copied at once, and the break skips the remaining terms so that they do not become
          // residue as well.
          if (i == 0 && parse->GetOrganizationCount() == terms.Count()) {
            CopyElement(entry.organizationEntries, parse->organizationEntries);
            break;
          }
          const std::uint64_t o = entry.AddOrganizationEntry(8, 0);
          entry.SetOrganizationElementListText(o, 1, organization);
          // The level bit follows the term's position: 0 gives 1, 1 gives 2, and 2 or more give 4.
          entry.SetOrganizationLevelFlags(o, 1u << (i < 2 ? i : 2));
          continue;
        }
      }
      AddResidue(entry, full, 0x20);
    }
  }
}

}  // namespace QV
