// The engine's own results: the status digits every result of the run
// carries, and one result record written from a candidate's element blocks
// (its texts, the input's keys, countries and contacts, the match marks).

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"
#include "model/LevelMatching.h"

namespace QV {

namespace {

// The value an entry's attribute gets when its text came out of a match.
constexpr std::uint32_t kChangedMark = 0x40000000;
// The state of a record the engine wrote.
constexpr std::uint32_t kWrittenState = 4;

// Decides whether most output entries get the changed mark.
bool HasMatchFlag(const FreeformMatch& m) {
  return m.m_bExact != 0 || m.m_bSimilar != 0 || m.m_bEquivalent != 0 || m.m_bContained != 0;
}
// Also true for a mismatch or an empty element. Localities and provinces are marked by this wider
// test.
bool HasSixFlags(const FreeformMatch& m) {
  return HasMatchFlag(m) || m.m_bNoMatch != 0 || m.m_bElementEmpty != 0;
}

// The limit itself passes: a score of 4999 is low, 5000 is not.
bool LowOrNoMatch(const FreeformMatch& m) { return m.m_bNoMatch != 0 || m.m_i32Score < 5000; }

}  // namespace

// Sets the status digits shared by the run's results. They are worked out when i is 0, from the
// input and the first candidate: 2 for an element the input lacks, 5 for a missing or weak match,
// 6 for a conflict between postal code and locality.
void FreeformPreparation::SelectOutputCandidate(std::uint64_t i, std::uint64_t c) {
  FreeformCandidateList& work = *m_pCandidates;
  ElementStatusCodes& codes = work.m_StatusCodes;
  const FreeformElementSet& in = work.m_Input;
  if (i == 0) {
    if (in.m_Province.Count() == 0) codes.SetDigit1(4, 2);
    if (in.m_Street.Count() == 0 && in.m_Building.Count() == 0 &&
        in.m_DeliveryService.Count() == 0 && in.m_Organization.Count() == 0) {
      codes.SetDigit1(10, 2);
      codes.SetDigit1(6, 2);
    }
    if (in.m_PostalCode.Count() == 0) codes.SetDigit1(0, 2);
    if (in.m_Locality.Count() == 0) codes.SetDigit1(2, 2);
    // The digits for absent input elements are set before this return, so they hold even when no
    // candidate was found.
    if (work.m_ulCount == 0 || work.CandidateCount() == 0) return;
    const FreeformElementSet& e = work.Candidate(0).m_Elements;
    const FreeformMatch& p1 = e.m_PostalCode.Match(1, 1);
    const FreeformMatch& l1 = e.m_Locality.Match(1, 1);
    // One of the two fits exactly while the other does not match at all. Both positions then get
    // 6, since it is open which one is wrong, and the single tests are skipped.
    if ((p1.m_bNoMatch != 0 && l1.m_bExact != 0) || (p1.m_bExact != 0 && l1.m_bNoMatch != 0)) {
      codes.SetDigit1(0, 6);
      codes.SetDigit1(2, 6);
    } else {
      // The count test keeps the 2 of an absent element from being replaced by 5.
      if (in.m_PostalCode.Count() != 0 && LowOrNoMatch(p1)) codes.SetDigit1(0, 5);
      if (in.m_Locality.Count() != 0 && LowOrNoMatch(l1)) {
        codes.SetDigit1(2, 5);
        // The second locality is judged only after the first was found weak, so its digit stays
        // untouched when the first one fits.
        if (in.m_Locality.Count() >= 2 && LowOrNoMatch(e.m_Locality.Match(2, 1))) {
          codes.SetDigit1(3, 5);
        }
      }
    }
    if (in.m_Province.Count() != 0 && e.m_Province.Match(1, 1).m_bNoMatch != 0) {
      codes.SetDigit1(4, 5);
    }
    if (in.m_Street.Count() != 0 && e.m_Street.Match(1, 1).m_bNoMatch != 0) codes.SetDigit1(6, 5);
    if (in.m_Building.Count() != 0 && e.m_Building.Match(1, 1).m_bNoMatch != 0) {
      codes.SetDigit1(12, 5);
    }
  }
  // Clears the whole first digit set, including what was set above in the same call, when c is 1
  // and this candidate was not chosen.
  if (c == 1 && i < work.CandidateCount() && work.Candidate(i).m_bChosen == 0) {
    codes.ResetDigits1();
  }
}

// Appends one result record and fills it element by element from candidate i, taking keys,
// countries and contacts from the input. Empty slots produce no entry. The index is not tested
// here, so the caller must pass one that has a candidate.
void FreeformPreparation::WriteResult(std::uint64_t i) {
  FreeformCandidateList& work = *m_pCandidates;
  const FreeformCandidate& candidate = work.Candidate(i);
  const FreeformElementSet& c = candidate.m_Elements;
  const FreeformElementSet& w = work.m_Input;
  const AddressRecord& input = *m_pInputAddress;
  if (m_pAuxRecords->Count() == 0) m_pAuxRecords->AppendNew();
  AddressRecord& r = m_pResults->AppendNew();
  r.secondWord = kWrittenState;
  const UniString noSeparators(m_pAllocator);
  const auto list = [&](const UniString& text) {
    return ElementItemList(m_pAllocator, text, 0, 0, noSeparators);
  };
  const auto has = [](const FreeformElementBlock& b, std::uint64_t k, std::int32_t s) {
    return !b.Text(k, s).IsEmpty();
  };
  const auto flag = [](const FreeformElementBlock& b, std::uint64_t k, std::int32_t s) {
    return HasMatchFlag(b.Match(k, s));
  };
  // For most elements n counts the entries written so far rather than the slot, so empty slots
  // leave no gap in the levels.
  const auto level = [](std::uint64_t n, int levels) { return LevelFlagOfIndex(n, levels); };

  // Address type.
  {
    const FreeformMatch& o = c.m_Organization.Match(1, 1);
    const bool delivery = has(c.m_DeliveryService, 1, 1) || has(c.m_DeliveryService, 1, 3) ||
                          has(c.m_DeliveryService, 1, 4);
    const char* letter = "U";
    // The code stays 3 for F and U. A street alone gives S with 2, a street plus delivery service
    // S with 3, and a delivery service alone P with 1.
    std::uint32_t code = 3;
    // An organisation decides the type only if its text matched and the match was not vetoed;
    // otherwise the street and delivery tests follow.
    if (has(c.m_Organization, 1, 1) && HasMatchFlag(o) && o.m_bVetoed == 0) {
      letter = "F";
    } else if (has(c.m_Street, 1, 1) || has(c.m_Street, 1, 4) || has(c.m_HouseNumber, 1, 1)) {
      letter = "S";
      code = delivery ? 3 : 2;
    } else if (delivery) {
      letter = "P";
      code = 1;
    }
    r.elementPresence = code;
    r.resultTexts[kAddressType].AssignLatin1(letter, 1);
  }

  for (std::uint64_t u = 0; u < input.keyEntries.Count(); ++u) {
    const std::uint64_t k = r.AddKeyEntry(0);
    r.SetKeyElementList(k, 0, input.GetKeyElementList(u, 0));
    r.SetKeyElementList(k, 1, input.GetKeyElementList(u, 1));
  }
  for (std::uint64_t u = 0; u < input.countryEntries.Count(); ++u) {
    if (r.countryEntries.Count() == 0 || r.GetCountryIndex(u) == m_i32CountryIndex) {
      r.countryEntries.Assign(input.countryEntries);
    }
  }
  if (has(w.m_Country, 1, 0)) {
    const UniString& country = w.m_Country.Text(1, 0);
    r.AddCountryEntry(1, 0);
    // The length picks an extra list: a text such as "IN" goes to list 2 and "IND" to list 3, and
    // either one also to list 0. Longer texts go to list 0 alone.
    if (country.GetCharLength() == 2) r.SetCountryElementList(0, 2, list(country));
    if (country.GetCharLength() == 3) r.SetCountryElementList(0, 3, list(country));
    r.SetCountryElementList(0, 0, list(country));
    r.SetCountryIndex(0, 100);
  }

  // Contacts: the input's, else the candidate's and the work record's.
  if (input.contactEntries.Count() != 0) {
    r.contactEntries.Assign(input.contactEntries);
    for (std::uint64_t u = 0; u < r.contactEntries.Count(); ++u) {
      // A contact whose text stands in list 0, with the other tested lists empty, has it repeated
      // in list 1.
      bool only = !r.IsContactElementListEmpty(u, 0);
      for (int e : {1, 2, 3, 4, 7, 9}) only = only && r.IsContactElementListEmpty(u, e);
      if (only) r.SetContactElementList(u, 1, r.GetContactElementList(u, 0));
    }
  } else {
    // The count runs on across both blocks: after one contact from the candidate, the first from
    // the work record gets the second level.
    std::uint64_t n = 0;
    for (const FreeformElementBlock* block : {&c.m_Contact, &w.m_Contact}) {
      for (std::uint64_t k = 1; k <= block->Count(); ++k) {
        if (!has(*block, k, 1) && !has(*block, k, 6)) continue;
        const std::uint64_t e = r.AddContactEntry(level(n, 3) | 8, 0);
        if (has(*block, k, 1)) {
          r.SetContactElementList(e, 0, list(block->Text(k, 1)));
          r.SetContactElementList(e, 1, list(block->Text(k, 1)));
        }
        if (has(*block, k, 6)) r.SetContactElementList(e, 8, list(block->Text(k, 6)));
        ++n;
      }
    }
  }

  // Organisations.
  {
    std::uint64_t n = 0;
    const FreeformElementBlock& b = c.m_Organization;
    for (std::uint64_t k = 1; k <= 3; ++k) {
      if (!has(b, k, 1) && !has(b, k, 2) && !has(b, k, 6)) continue;
      const std::uint64_t e = r.AddOrganizationEntry(level(n, 3) | 8, 0);
      // The mark belongs to the entry as a whole, so a match on one of the three forms is enough.
      if (flag(b, k, 1) || flag(b, k, 2) || flag(b, k, 6)) r.SetOrganizationAttr2(e, kChangedMark);
      if (has(b, k, 6)) r.SetOrganizationElementList(e, 4, list(b.Text(k, 6)));
      if (has(b, k, 1)) {
        // List 1 prefers form 2 and falls back to form 1, while list 0 holds form 1 in either
        // case.
        r.SetOrganizationElementList(e, 1, list(b.Text(k, has(b, k, 2) ? 2 : 1)));
        r.SetOrganizationElementList(e, 0, list(b.Text(k, 1)));
        if (has(b, k, 4)) r.SetOrganizationElementList(e, 3, list(b.Text(k, 4)));
      }
      ++n;
    }
  }
  // Buildings.
  {
    std::uint64_t n = 0;
    const FreeformElementBlock& b = c.m_Building;
    for (std::uint64_t k = 1; k <= 6; ++k) {
      // Forms 2 and 3 take the place of form 1. Its text is then not written, but its match still
      // counts for the changed mark.
      const bool detail = has(b, k, 2) || has(b, k, 3);
      if (!detail && !has(b, k, 1)) continue;
      const std::uint64_t e = r.AddBuildingEntry(level(n, 6), 0, 0);
      if (detail) {
        if (has(b, k, 2)) r.SetBuildingElementList(e, 1, list(b.Text(k, 2)));
        if (has(b, k, 3)) {
          // Form 3 is stored in a part of the building entry, not in the entry itself, so the part
          // has to be added first.
          const std::uint64_t part = r.AddBuildingPart(e);
          r.SetBuildingPartElementList(e, part, 0, list(b.Text(k, 3)));
        }
        if (flag(b, k, 2) || flag(b, k, 3) || flag(b, k, 1)) r.SetBuildingAttr3(e, kChangedMark);
      } else {
        r.SetBuildingElementList(e, 1, list(b.Text(k, 1)));
        if (flag(b, k, 1)) r.SetBuildingAttr3(e, kChangedMark);
      }
      ++n;
    }
  }
  // Sub-buildings.
  {
    std::uint64_t n = 0;
    const FreeformElementBlock& b = c.m_SubBuilding;
    for (std::uint64_t k = 1; k <= 6; ++k) {
      if (!has(b, k, 1)) continue;
      const UniString& whole = b.Text(k, 1);
      const std::uint64_t e = r.AddSubBuildingEntry(level(n, 6), 0, 0);
      // The split is used only if both pieces occur in the whole text. "FLAT 4" with "FLAT" and
      // "4" is written in two pieces; with "FLAT" and "5" the whole text is written, so no wrong
      // piece gets out.
      const bool parts = has(b, k, 2) && has(b, k, 3) && whole.Find(b.Text(k, 2), 0) >= 0 &&
                         whole.Find(b.Text(k, 3), 0) >= 0;
      if (parts) {
        r.SetSubBuildingElementList(e, 2, list(b.Text(k, 2)));
        const std::uint64_t part = r.AddSubBuildingPart(e);
        r.SetSubBuildingPartElementList(e, part, 0, list(b.Text(k, 3)));
      } else {
        r.SetSubBuildingElementList(e, 2, list(whole));
      }
      if (flag(b, k, 1)) r.SetSubBuildingAttr3(e, kChangedMark);
      ++n;
    }
  }
  // Delivery services, the last first; the first two are followed or
  // preceded by an empty entry of their own level.
  {
    std::uint64_t n = 0;
    const FreeformElementBlock& b = c.m_DeliveryService;
    // k is unsigned, so the loop has to stop on reaching 0; a test for k >= 0 would hold forever.
    for (std::uint64_t k = 6; k >= 1; --k) {
      // The number serves directly as a level flag. That works for the slots using it, as 1 and 2
      // equal 1 << (k - 1), but 3 would not.
      const std::uint32_t padding = static_cast<std::uint32_t>(k);
      // Form 3 or 4 outweighs form 1, which is written only if both are empty.
      if (has(b, k, 3) || has(b, k, 4)) {
        r.AddDeliveryServiceEntry(level(n, 6));
        if (has(b, k, 4)) r.SetDeliveryServiceElementList(n, 1, list(b.Text(k, 4)));
        if (has(b, k, 3)) r.SetDeliveryServiceElementList(n, 5, list(b.Text(k, 3)));
        if (has(b, k, 5)) r.SetDeliveryServiceElementList(n, 7, list(b.Text(k, 5)));
        r.AddLastDeliveryServicePart();
        // Form 3 is written twice, in list 5 of the entry and in its last part, so the part must
        // have been added just before.
        if (has(b, k, 3)) r.SetLastDeliveryServiceLastPartElementList(0, list(b.Text(k, 3)));
        if (flag(b, k, 3) || flag(b, k, 4)) r.SetDeliveryServiceAttr3(n, kChangedMark);
        if (k <= 2) r.AddDeliveryServiceEntry(padding);
        ++n;
      } else if (has(b, k, 1)) {
        if (k <= 2) r.AddDeliveryServiceEntry(padding);
        r.AddDeliveryServiceEntry(level(k - 1, 6));
        r.SetDeliveryServiceElementList(n, 1, list(b.Text(k, 1)));
        if (flag(b, k, 1)) r.SetDeliveryServiceAttr3(n, kChangedMark);
        ++n;
      }
    }
  }
  // Streets with their house numbers as parts.
  {
    std::uint64_t n = 0;
    // Holds a house number whose slot has no street until a street can take it. A later number
    // without a street replaces it.
    UniString pending(m_pAllocator);
    const FreeformElementBlock& b = c.m_Street;
    const FreeformElementBlock& numbers = c.m_HouseNumber;
    // Writes the waiting number as the part of a street entry without a name, as house numbers are
    // output only inside street entries.
    const auto addPendingStreet = [&] {
      const std::uint64_t e = r.AddStreetEntry(1, 0, 0);
      r.SetStreetAttr2(e, 1);
      const std::uint64_t part = r.AddStreetPart(e, 0, 0);
      r.SetStreetPartElementList(e, part, 0, list(pending));
    };
    for (std::uint64_t k = 1; k <= 6; ++k) {
      if (has(b, k, 1) || has(b, k, 4)) {
        const std::uint64_t e = r.AddStreetEntry(level(n, 6), 0, 0);
        const UniString& s1 = b.Text(k, 1);
        const UniString& s2 = b.Text(k, 2);
        const UniString& s4 = b.Text(k, 4);
        const UniString* name = nullptr;
        // Form 4 has its own list 9, so a name equal to it is left out of list 2. If forms 1 and 4
        // are both "MAIN ROAD" and form 2 is empty, name points to an empty text and list 9 alone
        // is written.
        if (b.Origin(k) != 0 && !s2.IsEmpty()) {
          if (!HaveSameUnits(s2, s4)) name = &s2;
        } else if (!HaveSameUnits(s1, s4)) {
          name = &s1;
        } else if (!HaveSameUnits(s2, s4)) {
          name = &s2;
        }
        if (name != nullptr && !name->IsEmpty()) r.SetStreetElementList(e, 2, list(*name));
        if (!s4.IsEmpty()) r.SetStreetElementList(e, 9, list(s4));
        if (!pending.IsEmpty() || has(numbers, k, 1)) {
          r.SetStreetAttr2(e, 1);
          const std::uint64_t part = r.AddStreetPart(e, 0, 0);
          // A waiting number goes before the slot's own one: with 12 in slot 1 and the first
          // street in slot 2, that street gets 12. It is cleared afterwards so that the next
          // street does not get it too.
          r.SetStreetPartElementList(e, part, 0,
                                     list(pending.IsEmpty() ? numbers.Text(k, 1) : pending));
          pending.TruncateTo(0);
        }
        if (flag(b, k, 1) || flag(b, k, 4)) r.SetStreetAttr3(e, kChangedMark);
        ++n;
      } else if (has(numbers, k, 1)) {
        pending.Assign(numbers.Text(k, 1));
        // With one street and two numbers, the number beside no street gets its own entry at once,
        // as no second street will come to take it.
        if (numbers.Count() == 2 && b.Count() == 1) addPendingStreet();
      }
    }
    // Without any street entry the number would be lost here.
    if (n == 0 && !pending.IsEmpty()) addPendingStreet();
  }
  // Postal code, localities, provinces.
  if (has(c.m_PostalCode, 1, 2)) {
    r.AddPostalCodeEntry(1);
    r.SetPostalCodeElementList(0, 3, list(c.m_PostalCode.Text(1, 2)));
    // The text comes from form 2 but the match from form 1, the same one SelectOutputCandidate
    // judges.
    if (flag(c.m_PostalCode, 1, 1)) r.SetPostalCodeAttr2(0, kChangedMark);
  }
  {
    std::uint64_t n = 0;
    for (std::uint64_t k = 1; k <= 6; ++k) {
      if (!has(c.m_Locality, k, 1)) continue;
      // The level follows the slot, not the count: localities in slots 1 and 3 get 1 and 4, so the
      // gap stays visible.
      const std::uint64_t e = r.AddLocalityEntry(1u << (k - 1));
      r.SetLocalityElementList(e, 1, list(c.m_Locality.Text(k, 1)));
      // List 2 repeats the name only for a candidate that counts as valid.
      if (candidate.m_bValid != 0) r.SetLocalityElementList(e, 2, list(c.m_Locality.Text(k, 1)));
      if (HasSixFlags(c.m_Locality.Match(k, 1))) r.SetLocalityAttr2(e, kChangedMark);
      ++n;
    }
    n = 0;
    for (std::uint64_t k = 1; k <= 3; ++k) {
      if (!has(c.m_Province, k, 1)) continue;
      const std::uint64_t e = r.AddProvinceEntry(1u << (k - 1));
      r.SetProvinceElementList(e, 3, list(c.m_Province.Text(k, 1)));
      // Form 2 exists as output for the first province alone; AddCandidateFromReference fills it
      // from the last reference field.
      if (k == 1 && has(c.m_Province, 1, 2)) {
        r.SetProvinceElementList(e, 4, list(c.m_Province.Text(1, 2)));
      }
      if (HasSixFlags(c.m_Province.Match(k, 1))) r.SetProvinceAttr2(e, kChangedMark);
      ++n;
    }
  }
  // Residues: the candidate's, then the work record's; the input's when it
  // holds more.
  {
    std::uint64_t m = 0;
    for (const FreeformElementBlock* block : {&c.m_Residue, &w.m_Residue}) {
      for (std::uint64_t k = 1; k <= block->Count(); ++k) {
        if (!has(*block, k, 1) && !has(*block, k, 2) && !has(*block, k, 3)) continue;
        const std::uint64_t e = r.AddResidueEntry(0x80000000u, 0);
        for (int s = 1; s <= 3; ++s) {
          if (has(*block, k, s)) r.SetResidueElementList(e, s - 1, list(block->Text(k, s)));
        }
        ++m;
      }
    }
    // The input's residues replace the written ones as a whole, never mixed with them: 2 written
    // against 3 in the input gives the input's 3, and equal numbers keep the written ones.
    if (input.residueEntries.Count() > m) r.residueEntries.Assign(input.residueEntries);
  }
  // SelectOutputCandidate must have set the digits before this point for them to appear in the
  // record.
  r.statusCodes.Assign(work.m_StatusCodes);
  // Entry 0 has to exist before its index is set in the next step.
  if (r.countryEntries.Count() == 0) r.AddCountryEntry(0, 0);
  r.SetCountryIndex(0, 100);
}

}  // namespace QV
