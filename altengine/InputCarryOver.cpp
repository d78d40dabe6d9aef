// The carry-over pass: every input value that found no match in a kept
// candidate is carried into the element of the candidate where it belongs,
// marked in the candidate's slot record and counted as unmatched, so that
// the candidate handed to the caller keeps the whole address. A locality
// that fits nowhere is parked in the residue and costs a point.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

bool Open(const FreeformMatch& m) { return !m.IsMatched(); }
// Neither exact, equivalent nor contained, and scored at most 8999.
bool Unconfirmed(const FreeformMatch& m) {
  return m.m_bExact == 0 && m.m_bEquivalent == 0 && m.m_bContained == 0 && m.m_i32Score <= 8999;
}

void CarryMark(FreeformMatch& m) {
  m.Clear();
  m.m_bElementEmpty = 1;
  m.m_bVetoed = 1;
}
void ShortCarryMark(FreeformMatch& m) {
  m.m_bElementEmpty = 1;
  m.m_bVetoed = 1;
  m.m_i32Score = 0;
}
void PlacementMark(FreeformMatch& m) {
  m.Clear();
  m.m_bElementEmpty = 1;
}
void VetoMark(FreeformMatch& m) {
  m.Clear();
  m.m_bVetoed = 1;
}

// The state on slot s of the block's last alternative (none past the
// maximum).
void MarkLast(FreeformElementBlock& block, std::int32_t s, void (*state)(FreeformMatch&)) {
  if (block.Count() <= block.Max() && block.Count() != 0) {
    state(block.MutableMatch(block.Count(), s));
  }
}

// Slot s of alternative n receives the text (emptied for an empty one), with
// slot code s and origin byte 0; nothing past the maximum.
void PutCarried(FreeformElementBlock& block, std::uint64_t n, std::int32_t s,
                const UniString& text) {
  if (n == 0 || n > block.Max()) return;
  block.StoreSlot(n, text, 0, s, true);
  block.SetCount(n > block.Count() ? n : block.Count());
}

}  // namespace

void FreeformPreparation::CarryInputIntoCandidate(std::uint64_t i) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformCandidate& candidate = work.Candidate(i);
  FreeformElementSet& c = candidate.m_Elements;
  FreeformElementSet& w = work.m_Input;

  ClearUnmatchedOrganizations(i);
  ReconcileOrganizations(i);

  for (std::uint64_t n = 1; n <= w.m_Locality.Count(); ++n) {
    if (Open(w.m_Locality.Match(n, 1))) {
      PlaceUnmatchedLocality(i, UniString(m_pAllocator, w.m_Locality.Text(n, 1)));
    }
  }
  for (std::uint64_t n = 1; n <= w.m_Street.Count(); ++n) {
    const UniString text(m_pAllocator, w.m_Street.Text(n, 1));
    if (text.IsEmpty() || !Open(w.m_Street.Match(n, 1)) || CandidateHasStreetMatching(i, text)) {
      continue;
    }
    if (c.m_Street.Match(n, 1).m_bElementEmpty == 0) {
      c.m_Street.FillOrAdd(text, 0, false, 1, false);
      MarkLast(c.m_Street, 1, CarryMark);
    } else if (n <= c.m_Street.Max()) {
      PutCarried(c.m_Street, n, 1, text);
      CarryMark(c.m_Street.MutableMatch(n, 1));
    }
    candidate.m_ui32Unmatched += 1;
  }
  for (std::uint64_t n = 1; n <= w.m_Street.Count(); ++n) {
    const UniString& text = w.m_Street.Text(n, 4);
    if (text.IsEmpty() || !Open(w.m_Street.Match(n, 4))) continue;
    if (n <= c.m_Street.Max()) {
      PutCarried(c.m_Street, n, 4, text);
      CarryMark(c.m_Street.MutableMatch(n, 4));
    }
    work.m_StatusCodes.SetDigit2(6, 6);
    candidate.m_ui32Unmatched += 1;
  }
  for (std::uint64_t n = 1; n <= w.m_Building.Count(); ++n) {
    if (!Open(w.m_Building.Match(n, 1))) continue;
    const UniString& text = w.m_Building.Text(n, 1);
    if (HaveSameUnits(c.m_Building.Text(n, 1), text)) continue;
    c.m_Building.FillOrAdd(text, 0, false, 1, false);
    MarkLast(c.m_Building, 1, CarryMark);
    candidate.m_ui32Unmatched += 1;
  }
  for (std::uint64_t n = 1; n <= w.m_Organization.Count(); ++n) {
    if (!Open(w.m_Organization.Match(n, 1))) continue;
    const UniString t1(m_pAllocator, w.m_Organization.Text(n, 1));
    const UniString t6(m_pAllocator, w.m_Organization.Text(n, 6));
    const auto carryMain = [&] {
      if (n <= c.m_Organization.Max()) {
        PutCarried(c.m_Organization, n, 1, t1);
        CarryMark(c.m_Organization.MutableMatch(n, 1));
      }
    };
    if (!c.m_Organization.Match(n, 1).IsFirm()) {
      carryMain();
    } else if (!t6.IsEmpty()) {
      carryMain();
      c.m_Organization.FillOrAddPlain(t6, 6);
      MarkLast(c.m_Organization, 6, CarryMark);
    } else if (t1.CountWords() == 2) {
      c.m_Contact.FillOrAddPlain(t1, 1);
      MarkLast(c.m_Contact, 1, CarryMark);
    } else if (!t1.IsEmpty()) {
      c.m_Organization.FillOrAddPlain(t1, 6);
      MarkLast(c.m_Organization, 6, CarryMark);
    } else {
      continue;
    }
    candidate.m_ui32Unmatched += 1;
  }
  // Delivery services and sub-buildings with their detail slots.
  const auto carryWithDetails = [&](FreeformElementBlock& from, FreeformElementBlock& to,
                                    bool firmOnly) {
    for (std::uint64_t n = 1; n <= from.Count(); ++n) {
      const FreeformMatch& r = from.Match(n, 1);
      if (firmOnly ? r.IsFirm() : !Open(r)) continue;
      to.FillOrAdd(from.Text(n, 1), 0, false, 1, false);
      const std::uint64_t m = to.Count();
      if (m != 0 && m <= to.Max()) {
        ShortCarryMark(to.MutableMatch(m, 1));
        to.StoreSlot(m, from.Text(n, 4), 1, 4, true);
        to.StoreSlot(m, from.Text(n, 3), 1, 3, true);
      }
      candidate.m_ui32Unmatched += 1;
    }
  };
  carryWithDetails(w.m_DeliveryService, c.m_DeliveryService, true);
  carryWithDetails(w.m_SubBuilding, c.m_SubBuilding, false);
  for (std::uint64_t n = 1; n <= w.m_PostalCode.Count(); ++n) {
    if (Open(w.m_PostalCode.Match(n, 1))) c.m_Residue.FillOrAddSlot2(w.m_PostalCode.Text(n, 1));
  }
  for (std::uint64_t n = 1; n <= w.m_HouseNumber.Count(); ++n) {
    if (!Open(w.m_HouseNumber.Match(n, 1)) || c.m_HouseNumber.Match(n, 1).m_bElementEmpty != 0) {
      continue;
    }
    c.m_HouseNumber.FillOrAdd(w.m_HouseNumber.Text(n, 1), 0, false, 1, false);
    MarkLast(c.m_HouseNumber, 1, ShortCarryMark);
    candidate.m_ui32Unmatched += 1;
  }
  for (std::uint64_t n = 1; n <= w.m_Province.Count(); ++n) {
    if (Open(w.m_Province.Match(n, 1))) c.m_Residue.FillOrAddSlot2(w.m_Province.Text(n, 1));
  }
}

void FreeformPreparation::ClearUnmatchedOrganizations(std::uint64_t i) {
  FreeformElementBlock& organizations = m_pCandidates->Candidate(i).m_Elements.m_Organization;
  bool any = false;
  const UniString empty(m_pAllocator);
  for (std::uint64_t n = 1; n <= organizations.Count(); ++n) {
    if (!Unconfirmed(organizations.Match(n, 1))) continue;
    any = true;
    if (n <= organizations.Max()) {
      organizations.PutMainText(n, empty);
      organizations.MutableMatch(n, 1).Clear();
    }
  }
  if (any) PackOrganizations(i);
}

void FreeformPreparation::ReconcileOrganizations(std::uint64_t i) {
  FreeformElementSet& c = m_pCandidates->Candidate(i).m_Elements;
  FreeformElementSet& w = m_pCandidates->m_Input;
  FreeformElementBlock& org = c.m_Organization;
  // The loop reads the count anew: an input organisation that turns out to
  // be a building leaves, and the next one takes its number.
  for (std::uint64_t n = 1; n <= w.m_Organization.Count();) {
    if (n <= org.Count() && org.Match(n, 1).IsFirm()) {
      ++n;
      continue;
    }
    const UniString t(m_pAllocator, w.m_Organization.Text(n, 1));
    const std::uint8_t origin = w.m_Organization.Origin(n);
    if (!t.IsEmpty() && Unconfirmed(w.m_Organization.Match(n, 1))) {
      if (n == 1 && c.m_Building.Count() == 0 &&
          !Holds(&FreeformKeywordTests::IsOrganizationLine, t) &&
          Holds(&FreeformKeywordTests::IsBuildingLine, t)) {
        c.m_Building.StoreSlotChecked(1, t, origin, 1);
        VetoMark(c.m_Building.MutableMatch(1, 1));
        w.m_Building.StoreSlot(1, t, origin, 1, true);
        VetoMark(w.m_Building.MutableMatch(1, 1));
        // The moved value itself leaves the organisations; the later ones
        // move down a number and this number is handled again.
        w.m_Organization.RemoveAlternative(1);
        continue;
      }
      if (n == 1) {
        org.StoreSlotChecked(1, t, origin, 1);
        VetoMark(org.MutableMatch(1, 1));
      } else if (IsSameText(t, org.Text(n - 1, 1))) {
        const UniString& earlier = w.m_Organization.Text(n - 1, 1);
        if (!w.m_Organization.Match(n - 1, 1).IsFirm() &&
            !IsSameText(earlier, org.Text(n - 1, 1))) {
          w.m_Contact.AddAlternative(earlier, 1, false, 1, false);
        }
      } else {
        org.StoreSlotChecked(n, t, origin, 1);
        if (n <= org.Max()) VetoMark(org.MutableMatch(n, 1));
      }
    }
    const UniString& t6 = w.m_Organization.Text(n, 6);
    if (!t6.IsEmpty() && org.Match(n, 6).m_bProbeEmpty != 0 && Open(w.m_Organization.Match(n, 6)) &&
        n <= org.Max()) {
      if (IsStorableText(t6)) org.StoreSlot(n, t6, org.Origin(n), 6, true);
      VetoMark(org.MutableMatch(n, 6));
    }
    ++n;
  }
}

void FreeformPreparation::PlaceUnmatchedLocality(std::uint64_t i, const UniString& text) {
  FreeformCandidate& candidate = m_pCandidates->Candidate(i);
  FreeformElementSet& c = candidate.m_Elements;
  const auto holds = [&](bool (FreeformKeywordTests::*rule)(UniString&) const) {
    return Holds(rule, text);
  };
  const auto park = [&] { c.m_Residue.FillOrAddSlot2(text); };
  const auto add = [&](FreeformElementBlock& block, std::int32_t s, bool unique) {
    const bool stored = block.FillOrAdd(text, 1, unique, s, false);
    if (unique && !stored) return false;
    MarkLast(block, s, PlacementMark);
    candidate.m_ui32Unmatched += 1;
    return true;
  };
  using T = FreeformKeywordTests;
  if (holds(&T::IsCityName)) {
    park();
  } else if (holds(&T::IsAreaLine)) {
    if (!add(c.m_Building, 1, true)) park();
  } else if (holds(&T::IsOfficialLine)) {
    if (!add(c.m_Organization, 6, true)) park();
  } else if (holds(&T::IsStreetLine)) {
    add(c.m_Street, 1, false);
  } else if (holds(&T::IsBuildingLine)) {
    add(c.m_Building, 1, false);
  } else if (holds(&T::HasBlockWord) && c.m_Building.Count() == 0) {
    add(c.m_Building, 1, false);
  } else if (holds(&T::IsSubBuildingLine)) {
    add(c.m_SubBuilding, 1, false);
  } else if (holds(&T::HasBlockWord) && c.m_SubBuilding.Count() == 0) {
    add(c.m_SubBuilding, 1, false);
  } else if (holds(&T::HasBlockWord)) {
    add(c.m_Building, 1, false);
  } else if (holds(&T::IsNewNumberLine)) {
    add(c.m_HouseNumber, 1, false);
  } else if (c.m_Street.Count() == 0) {
    add(c.m_Street, 1, false);
  } else if (c.m_Building.Count() == 0 && text.FindChar(' ', 0) >= 1) {
    add(c.m_Building, 1, false);
  } else {
    park();
    candidate.m_i32Points -= 1;
  }
}

}  // namespace QV
