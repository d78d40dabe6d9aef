// The Canadian steps of turning a match state into a result record: the
// street-level items skipped for a perfect match under DATABASE forms, the
// state flags of the element kinds the items lack, which building,
// sub-building and organisation items are written, a street's route text
// moved into its delivery service, and the tidying of the result's
// entries at the end.

#include <vector>

#include "processors/base/EntryErasers.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/results/ResultSettingCodes.h"
#include "processors/search/ValueParts.h"

namespace QV {
namespace {

constexpr std::int32_t kExact = 1000000;
constexpr std::int32_t kLanguageDatabase = ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));
constexpr std::uint32_t kFromReference = 0x40000000u;
constexpr std::uint32_t kCorrectableMark = 0x00200000u;
constexpr std::uint32_t kResidueFromStreet = 0x80000000u;
// List numbers of the same route text in two kinds of entry: the street keeps it in list 9, the
// delivery service in list 7, so a move has to change the number as well.
constexpr int kRouteText = 9;
constexpr int kDeliveryRoute = 7;

// Looks at the whole string and not only at the start of a piece, so "S1|B1" holds both S and B.
// An empty string holds no letter.
bool HasLetter(const UniString& codes, char16_t letter) {
  for (std::uint32_t i = 0; i < codes.GetUnitLength(); ++i) {
    if (codes.GetUnits()[i] == letter) return true;
  }
  return false;
}

}  // namespace

// Takes over the street-level items only when every condition holds: exact score, certified mode,
// DATABASE as preferred language, no delivery service of quality 7, and no street of quality 13
// that came from an input row other than the first. False is returned before any of the clearing
// below has run; true tells the caller that the items are dealt with.
bool CountryProcessorCAN::HandleStreetLevelItems(MatchState& state, const UniString& codes) {
  const std::int32_t language =
      m_pResultParameters != nullptr ? m_pResultParameters->PreferredLanguage : 0;
  const ElementMatch* delivery = state.MatchAt(0, kTermDeliveryService);
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (state.m_i32Score != kExact || m_eProcessMode != kProcessCertified ||
      language != kLanguageDatabase ||
      (delivery != nullptr && delivery->m_i32Quality == 7) ||
      (street != nullptr && street->m_i32Quality == 13 && street->m_i64InputTermRow != 0) ||
      IsOutcomeAllowed()) {
    return false;
  }
  // The clearing must come first. It sets the result level to 0, and in certified mode a level
  // above 1 would make the flag adjustment return without doing anything; the adjustment also
  // reads match qualities that the clearing may have reset.
  ClearUnmatchedElementMatches(state);
  FinishWordAssignment(codes, state);
  // The skipped street items still mark a street that has an alternative
  // language form.
  const std::vector<UniString> list = SplitPieces(m_pAllocator, codes, u'|', true);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The emptiness test guards the read of the first unit. The whole list goes along with the
    // position, so the callee can see the neighbouring pieces too.
    if (!list[i].IsEmpty() && list[i].GetUnits()[0] == u'S') {
      MarkAlternativeLanguageOrigin(state, list, i, kTermStreet);
    }
  }
  return true;
}

// Resets what has kind 0, in every row but only for the five element kinds listed, so locality and
// province matches stay as they are. Quality 9 protects a match even when its kind is 0.
void CountryProcessorCAN::ClearUnmatchedElementMatches(MatchState& state) {
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    for (std::int64_t g : {kTermStreet, kTermDeliveryService, kTermBuilding, kTermSubBuilding,
                           kTermOrganization}) {
      ElementMatch& m = state.m_rows[r].m_aMatches[g];
      if (m.m_i32Kind != 0 || m.m_i32Quality == 9) continue;
      // Both codes are read before the reset and written back after it, so the match is emptied
      // while its status and origin code survive.
      const std::int32_t input = m.m_i32Status;
      const std::int32_t result = m.m_i32OriginCode;
      m.Reset(true);
      m.m_i32Status = input;
      m.m_i32OriginCode = result;
    }
  }
  // Number slot 0 is spared for qualities 7, 8 and 9, the later slots only for 9. With kind 0 and
  // quality 7, slot 0 stays while slot 5 is reset.
  const std::int32_t first = state.m_aResults[0].m_i32Quality;
  if (state.m_aResults[0].m_i32Kind == 0 && first != 7 && first != 8 && first != 9) {
    state.m_aResults[0].Reset();
  }
  for (int k = 1; k < kNumberSlots; ++k) {
    if (state.m_aResults[k].m_i32Kind == 0 && state.m_aResults[k].m_i32Quality != 9) {
      state.m_aResults[k].Reset();
    }
  }
  SetResultLevel(0);
}

// Clears the status bits of element kinds that have no item in the codes. For "S1|D1" the street
// bits 0x0140 and delivery bits 0x0C00 stay, while 0x1000 (no B) and 0x30000 (no O) go. Empty
// codes change nothing. Besides the mask, the first row's street match may be altered.
void CountryProcessorCAN::AdjustStateFlagsForItems(const UniString& codes, MatchState& state) {
  if (codes.IsEmpty()) return;
  // A result level above 1 ends the adjustment here, except in the fast completion and interactive
  // modes, which go on at any level.
  if (ResultLevel() > 1 && m_eProcessMode != kProcessFastCompletion &&
      m_eProcessMode != kProcessInteractive) {
    return;
  }
  std::uint32_t& flags = m_ui32StatusCodeMask;
  if (!HasLetter(codes, u'S')) {
    flags &= ~0x0140u;
    if (ElementMatch* street = state.MatchAt(0, kTermStreet)) {
      // With no street item, a street of quality 1 without text cannot stay as it is: kind 2 is
      // turned into quality 4, any other kind is reset.
      if (street->m_usText.IsEmpty() && street->m_i32Quality == 1) {
        if (street->m_i32Kind == 2) {
          street->m_i32Quality = 4;
        } else {
          street->Reset(false);
        }
      }
    }
    // This test sits inside the branch without S, so a street item alone is enough to keep 0x4000
    // even when there is no U item.
    if (!HasLetter(codes, u'U')) flags &= ~0x4000u;
  }
  if (!HasLetter(codes, u'D')) flags &= ~0x0C00u;
  if (!HasLetter(codes, u'B')) flags &= ~0x1000u;
  // Bit 0x8000 depends on no letter at all, only on a second row whose sub-building match has a
  // quality other than 0.
  const ElementMatch* unit2 = state.MatchAt(1, kTermSubBuilding);
  if (state.m_rows.Count() < 2 || unit2 == nullptr || unit2->m_i32Quality == 0) flags &= ~0x8000u;
  const ElementMatch* organization = state.MatchAt(0, kTermOrganization);
  // The letter O is not enough here: the first row must also hold an organisation match with a
  // quality other than 0.
  if (!HasLetter(codes, u'O') || organization == nullptr || organization->m_i32Quality == 0) {
    flags &= ~0x30000u;
  }
  // Has to stay last, because it sets 0x4000 again after the missing S and U items may have
  // cleared it. The count test guards the access to the first saved attributes.
  if (m_savedAttributes.Count() != 0 &&
      (m_savedAttributes[0].m_abFlags[0] != 0 || m_savedAttributes[0].m_abFlags[1] != 0)) {
    flags |= 0x4000u;
  }
}

void CountryProcessorCAN::WriteBuildingItem(MatchState& state, const UniString& value,
                                            const UniString& code, std::uint64_t index) {
  const ElementMatch* building = state.MatchAt(0, kTermBuilding);
  // Only certified mode demands a matched building; the other modes store the value even when the
  // match is absent or of kind 0.
  if (m_eProcessMode == kProcessCertified && (building == nullptr || building->m_i32Kind == 0)) return;
  StoreReferenceBuilding(state, value, code, index);
}

// Chooses between storing the item, marking an entry that already exists, and leaving the item
// out. A unit of kind 6 or quality 4 with a level-one code first looks for an existing entry;
// otherwise the item is stored at once unless a rule text is set, in which case the sureness of
// the unit decides.
void CountryProcessorCAN::WriteSubBuildingItem(MatchState& state, const UniString& value,
                                               const UniString& code, std::uint64_t index) {
  const ElementMatch* unit = state.MatchAt(0, kTermSubBuilding);
  const bool taken = m_bRuleTextSet != 0;
  const bool levelOne = code.GetUnitLength() > 1 && code.GetUnits()[1] == u'1';
  std::uint64_t entry = 0;
  bool haveEntry = false;
  bool decided = false;  // true: the item is not written
  bool checkUnit = taken;
  if (unit != nullptr && (unit->m_i32Kind == 6 || unit->m_i32Quality == 4) && levelOne) {
    if (index < m_results.Count()) {
      entry = m_results[index].FindSubBuildingEntryByLevel(0x1, false);
      // A position at or past the count means that no entry was found. The item is then stored
      // like a new one, as it also is when the index lies outside the results.
      haveEntry = entry < m_results[index].GetSubBuildingCount();
    }
  } else if (!taken) {
    StoreReferenceSubBuilding(state, value, code, index);
    decided = true;
  }
  // A unit the rules took from the input, matched surely, whose reference
  // number adds nothing: the item is not written.
  if (!decided && checkUnit) {
    const ElementResult& sixth = state.m_aResults[5];
    // Quality 13 or a kind from 1 to 3 counts as sure. A sure unit with count 0 in slot 5 is left
    // out; with count 1 and no rule flag it is still written.
    const bool sure = unit != nullptr && (unit->m_i32Quality == 13 ||
                                          (unit->m_i32Kind >= 1 && unit->m_i32Kind <= 3));
    decided = (sixth.m_i64Count == 0 || sixth.m_bRuleFlag != 0) && sure;
  }
  if (!decided) {
    if (!haveEntry) {
      // An existing entry is never stored a second time: certified mode marks it as coming from
      // the reference, other modes leave it untouched.
      StoreReferenceSubBuilding(state, value, code, index);
    } else if (m_eProcessMode == kProcessCertified) {
      m_results[index].SetSubBuildingAttr3(entry, kFromReference);
    }
  }
  // Reached on every path, so both bits are set even when the item was not written.
  m_ui32StatusCodeMask |= 0xC000u;
}

void CountryProcessorCAN::WriteOrganizationItem(MatchState& state, const UniString& value,
                                                const UniString& code, std::uint64_t index) {
  const char16_t digit = code.GetUnitLength() > 1 ? code.GetUnits()[1] : u'1';
  // The digit after the letter picks the row: "O3" gives row 2. A missing digit counts as 1, and a
  // digit outside 1 to 6, as in "O7", falls back to row 0.
  const std::uint64_t row = digit >= u'1' && digit <= u'6' ? static_cast<std::uint64_t>(digit - u'1') : 0;
  ElementMatch* organization = state.MatchAt(row, kTermOrganization);
  // Outside fast completion, a match of quality 8 or one with neither quality nor kind is reset
  // and its item dropped. An absent match does not stop the item from being stored.
  if (m_eProcessMode != kProcessFastCompletion && organization != nullptr &&
      (organization->m_i32Quality == 8 ||
       (organization->m_i32Quality == 0 && organization->m_i32Kind == 0))) {
    organization->Reset(false);
    return;
  }
  StoreReferenceOrganization(state, value, code, index);
}

void CountryProcessorCAN::FinishResultStreetEntries(CandidateRecord& result, MatchState& state,
                                                    std::int32_t /*flag*/) {
  const ElementMatch* unit = state.MatchAt(0, kTermSubBuilding);
  // Uses the same test of sureness as the writing of sub-building items. The part count is checked
  // first because the first part is removed by position.
  if (m_bRuleTextSet != 0 && unit != nullptr &&
      (unit->m_i32Quality == 13 || (unit->m_i32Kind >= 1 && unit->m_i32Kind <= 3))) {
    const std::uint64_t u = result.FindSubBuildingEntryByLevel(0x1, false);
    if (u < result.GetSubBuildingCount() && result.GetSubBuildingPartCount(u) != 0) {
      result.subBuildingEntries.At(u).parts.RemoveAt(0);
    }
  }
  // A bare street that only carries a route text: the route belongs to
  // the delivery service.
  if (result.GetStreetCount() == 1 && result.GetDeliveryServiceCount() != 0 &&
      !result.GetStreetElementList(0, kRouteText).JoinText().IsEmpty() &&
      result.IsStreetEntryBare(0, true)) {
    // Prefers the level 0x2 entry, then level 0x1, and adds a new entry only when neither exists.
    std::uint64_t d = result.FindDeliveryServiceEntryByLevel(0x2, false);
    if (d >= result.GetDeliveryServiceCount()) d = result.FindDeliveryServiceEntryByLevel(0x1, false);
    if (d >= result.GetDeliveryServiceCount()) d = result.AddDeliveryServiceEntry(0x41);
    // A route the delivery service already has is not overwritten, and the street entry then stays
    // in the result with its own route text.
    if (result.GetDeliveryServiceElementList(d, kDeliveryRoute).JoinText().IsEmpty()) {
      // The copy must precede the erasing, since the route text is read from street entry 0.
      result.SetDeliveryServiceElementList(d, kDeliveryRoute, result.GetStreetElementList(0, kRouteText));
      EraseStreetEntry(result, 0);
      // The row follows from the number of delivery-service entries: a single one uses row 0, more
      // use row 1. Rows are appended up to two beforehand so that row 1 exists.
      const std::uint64_t row = result.GetDeliveryServiceCount() == 1 ? 0 : 1;
      while (state.m_rows.Count() < 2) state.m_rows.AppendNew();
      state.m_rows[row].m_aMatches[kTermDeliveryService].m_i32OriginCode = 6;
    }
  }
  // The match is looked up again because rows may have been appended since the first lookup.
  ElementMatch* unit1 = state.MatchAt(0, kTermSubBuilding);
  // Code 4 is written to the unit and to slot 5 together, and only while both are still 0, so an
  // earlier code is not overwritten.
  if ((result.m_ui32ElementPositionMarks & kCorrectableMark) != 0 && unit1 != nullptr &&
      unit1->m_i32OriginCode == 0 && state.m_aResults[5].m_i32Code2 == 0) {
    unit1->m_i32OriginCode = 4;
    state.m_aResults[5].m_i32Code2 = 4;
  }
}

void CountryProcessorCAN::FinishResultEntries(CandidateRecord& result, MatchState& state,
                                              CandidateAttributes& details) {
  // The call names the base class on purpose: an unqualified call would reach the override below,
  // which calls this method again without end.
  CountryProcessor::PrepareStreetLevels(result, state, details);
  const std::uint64_t province = result.FindProvinceEntryByLevel(0x2, false);
  const ElementMatch* province2 = state.MatchAt(1, kTermProvince);
  // A level 0x2 province with no province text in the state's second row is also written as a new
  // delivery-service entry. The province entry itself is not removed.
  if (province < result.GetProvinceCount() &&
      (state.m_rows.Count() < 2 || province2 == nullptr || province2->m_usText.IsEmpty())) {
    UniString text(m_pAllocator);
    result.GetProvinceText(province, text);
    const std::uint64_t d = result.AddDeliveryServiceEntry(0);
    result.SetDeliveryServiceElementListText(d, 1, text);
  }
  const std::uint64_t s = result.FindStreetEntryByLevel(0x1, false);
  if (s < result.GetStreetCount() && result.GetStreetPartCount(s) != 0) {
    const UniString t = result.GetStreetPartElementList(s, 0, 2).JoinText();
    if (!t.IsEmpty()) {
      // The text was copied into t before this line empties its list in the street part. It then
      // moves to a residue entry, unless some residue entry already holds the same units; the
      // street loses it in both cases.
      result.SetStreetPartElementListText(s, 0, 2, UniString(m_pAllocator));
      bool held = false;
      for (std::uint64_t r = 0; r < result.GetResidueCount() && !held; ++r) {
        held = result.GetResidueElementList(r, 1).JoinText().HasSameUnits(t);
      }
      if (!held) {
        const std::uint64_t r = result.AddResidueEntry(kResidueFromStreet, 0);
        result.SetResidueElementListText(r, 1, t);
      }
    }
  }
}

void CountryProcessorCAN::CopyAreaEntries(CandidateRecord& target, const CandidateRecord& source,
                                          bool flag) {
  // Assigning a record's lists to themselves is avoided, and without the flag the target keeps its
  // own localities and provinces.
  if (!flag || &target == &source) return;
  target.localityEntries.Assign(source.localityEntries);
  target.provinceEntries.Assign(source.provinceEntries);
}

// ---- Slot overrides ----------------------------------------------------------

bool CountryProcessorCAN::AssignCodedText(const UniString& codes, MatchState& state) {
  return HandleStreetLevelItems(state, codes);
}

// Also called directly by the street-level handling, so a change here affects both routes into the
// flag adjustment.
void CountryProcessorCAN::FinishWordAssignment(const UniString& codes, MatchState& state) {
  AdjustStateFlagsForItems(codes, state);
}

bool CountryProcessorCAN::IsResultPostBox(MatchState& state, CandidateReference& /*reference*/,
                                          CandidateAttributes& details, const UniString& value,
                                          const UniString& code, std::uint64_t result) {
  return WriteDeliveryServiceItem(state, details, value, code, result);
}

bool CountryProcessorCAN::IsResultRoute(MatchState& state, CandidateAttributes& details,
                                        const UniString& value, const UniString& code,
                                        std::uint64_t result) {
  return WriteStreetItem(state, details, value, code, result);
}

// Although named for the province, this slot writes the building item.
void CountryProcessorCAN::FormatResultProvince(MatchState& state, const UniString& value,
                                                  const UniString& code, std::uint64_t result) {
  WriteBuildingItem(state, value, code, result);
}

void CountryProcessorCAN::FormatResultSubBuilding(MatchState& state, const UniString& value,
                                                     const UniString& code, std::uint64_t result) {
  WriteSubBuildingItem(state, value, code, result);
}

// Although named for the locality, this slot writes the organisation item, with the row taken from
// the code's digit.
void CountryProcessorCAN::FormatResultLocality(MatchState& state, const UniString& value,
                                                      const UniString& code, std::uint64_t result) {
  WriteOrganizationItem(state, value, code, result);
}

void CountryProcessorCAN::ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state,
                                                 std::int32_t flag) {
  // The base step runs for either flag and comes first, so the street finishing works on the
  // entries it leaves behind.
  CountryProcessor::ApplyLaneAndAlleyWords(result, state, flag);
  // Flag 1 finishes a candidate before it is copied; flag 0 a result.
  if (flag == 0) FinishResultStreetEntries(result, state, flag);
}

void CountryProcessorCAN::PrepareStreetLevels(CandidateRecord& result, MatchState& state,
                                              CandidateAttributes& snapshot) {
  FinishResultEntries(result, state, snapshot);
}

void CountryProcessorCAN::AdjustCandidateSelection(CandidateRecord& result,
                                                   const CandidateRecord& candidate,
                                                   bool provisional) {
  // Only a provisional selection takes over the candidate's area entries; otherwise the result is
  // left alone.
  CopyAreaEntries(result, candidate, provisional);
}

}  // namespace QV
