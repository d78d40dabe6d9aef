// The copy of the chosen candidate into a result record: the base elements
// (contacts, residue, keys, country, flags), a single postal code, and the
// other elements; a provisional result keeps only the localities and
// provinces that an input term of their level supports, the others going
// into the residue.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Takes the entries and then, in a call of its own, the array's spare part, so that the target
// matches the source in both.
template <typename Array>
void CopyEntries(Array& target, const Array& source) {
  target.Assign(source);
  target.Spare().AssignFrom(source.Spare());
}

// Option bits of the level vetting: from level 2 (index 0) on, a set bit
// stops the check at that level and above.
constexpr std::uint32_t kLocalityStopBits[5] = {0x2000000, 0x4000000, 0x8000000, 0x10000000,
                                                0x20000000};
constexpr std::uint32_t kProvinceStopBits[3] = {0x200000, 0x400000, 0x800000};

// bits[k] belongs to level k + 2, and the loop tests every bit up to the asked level, so a stop
// carries on upwards. With only 0x4000000 set, locality level 2 tests index 0 and goes on, while
// level 3 also reaches index 1 and stops, as do the levels above it. Level 1 has no bit and is
// never stopped.
bool IsStopped(std::uint32_t options, const std::uint32_t* bits, std::uint32_t count,
               std::uint32_t level) {
  for (std::uint32_t k = 0; k < count && k + 2 <= level; ++k) {
    if ((options & bits[k]) != 0) return true;
  }
  return false;
}

}  // namespace

void CountryProcessor::CopyBaseElements(CandidateRecord& result, const CandidateRecord& candidate) {
  CopyEntries(result.contactEntries, candidate.contactEntries);
  // A contact whose text sits only in list 0 gets it joined into list 1, and list 0 is emptied
  // after the text was read. An entry that already has something in list 1 keeps both lists as
  // they are.
  for (std::uint64_t i = 0; i < result.contactEntries.Count(); ++i) {
    if (!result.GetContactElementList(i, 1).IsEmpty()) continue;
    const UniString whole = result.GetContactElementList(i, 0).JoinText();
    result.SetContactElementListText(i, 1, whole);
    result.GetContactElementList(i, 0).Clear();
  }
  CopyEntries(result.residueEntries, candidate.residueEntries);
  CopyEntries(result.keyEntries, candidate.keyEntries);
  result.elementPresence = candidate.elementPresence;
  result.candidateWritten = candidate.candidateWritten;
  result.secondWord = candidate.secondWord;
  CopyEntries(result.countryEntries, candidate.countryEntries);
  // The writes to entry 0 below need an entry to be there, so a candidate without a country gets
  // one first. They replace the code and index the candidate brought with those of this
  // processor's country.
  if (result.GetCountryCount() == 0) result.AddCountryEntry(1, 0);
  const std::string_view iso3 = CountryAlpha3Code(m_eCountry);
  UniString code(m_pAllocator);
  code.AssignLatin1(iso3.data(), static_cast<std::uint32_t>(iso3.size()));
  result.SetCountryElementListText(0, 3, code);
  result.SetCountryIndex(0, m_eCountry);
  result.processingWord = candidate.processingWord;
  result.processingFlag1 = candidate.processingFlag1;
  result.processingFlag2 = candidate.processingFlag2;
  result.processingValue1 = candidate.processingValue1;
  result.processingValue2 = candidate.processingValue2;
  result.processingWide1 = candidate.processingWide1;
  result.processingWide2 = candidate.processingWide2;
  for (int k = 0; k < 3; ++k) result.bitSets[k].Assign(candidate.bitSets[k]);
  result.statusCodes.Assign(candidate.statusCodes);
  result.m_ui32ElementPositionMarks = candidate.m_ui32ElementPositionMarks;
  result.m_ui32AdjustedPositionMarks = candidate.m_ui32AdjustedPositionMarks;
  result.m_aui32ChangeFlags[0] = candidate.m_aui32ChangeFlags[0];
  result.m_aui32ChangeFlags[1] = candidate.m_aui32ChangeFlags[1];
}

// Takes out the first locality of the level, either for good (erase) or into the residue; without
// such a locality nothing happens. The return right after the removal matters, as the loop index
// no longer fits the shortened list. A second entry of the same level would stay.
void CountryProcessor::DropLocalityAtLevel(CandidateRecord& result, MatchState& state,
                                           std::uint32_t level, bool erase) {
  for (std::uint64_t i = 0; i < result.localityEntries.Count(); ++i) {
    if (result.GetLocalityLevel(i) != level) continue;
    if (erase) {
      result.localityEntries.RemoveAt(i);
    } else {
      MoveEntryToResidue(result, i, state, kTermLocality, level, false);
    }
    return;
  }
}

// Works as DropLocalityAtLevel does, first entry only, but erases through EraseProvinceEntry and
// not by a plain RemoveAt.
void CountryProcessor::DropProvinceAtLevel(CandidateRecord& result, MatchState& state,
                                           std::uint32_t level, bool erase) {
  for (std::uint64_t i = 0; i < result.provinceEntries.Count(); ++i) {
    if (result.GetProvinceLevel(i) != level) continue;
    if (erase) {
      EraseProvinceEntry(result, i);
    } else {
      MoveEntryToResidue(result, i, state, kTermProvince, level, false);
    }
    return;
  }
}

void CountryProcessor::CopyCandidateToResult(CandidateRecord& result, const CandidateRecord& candidate,
                                             MatchState& state, bool provisional) {
  // A candidate of a record kind gives its address type to the run (not in
  // FASTCOMPLETION) and to the result.
  m_ui32AddressTypeValue = m_eProcessMode != kProcessFastCompletion && candidate.m_i32RecordKind != 0
                               ? candidate.m_ui32AddressType
                               : 0;
  // The result keeps the candidate's own type even where the run's value above was set to 0.
  result.m_ui32AddressType = candidate.m_ui32AddressType;
  CopyBaseElements(result, candidate);
  // Mirrors the residue texts into the match state, entry by entry, up to kMaxTexts. It runs
  // before postal codes, areas or organizations are moved to the residue, so it covers just what
  // the candidate brought. New slots start with m_i64Index3 at -1; slots already there keep theirs
  // and only have the text and the first two indexes replaced.
  for (std::uint64_t i = 0; i < result.GetResidueCount() && i < MatchState::kMaxTexts; ++i) {
    while (state.m_texts.Count() <= i) state.m_texts.AppendNew().m_i64Index3 = -1;
    IndexedText& origin = state.m_texts[i];
    origin.m_usText.Assign(result.GetResidueElementList(i, 1).JoinText());
    origin.m_i64Index1 = -1;
    origin.m_i64Index2 = -1;
  }

  CopyEntries(result.postalCodeEntries, candidate.postalCodeEntries);
  for (int k = 0; k < 3; ++k) result.postalCodeInputKinds[k] = candidate.postalCodeInputKinds[k];
  // Without a postal code the match kind is cleared, so the state does not speak of a code the
  // result lacks. Otherwise entry 0 is the one that stays: the loop below takes index 1 each time,
  // so three codes need two rounds.
  if (candidate.GetPostalCodeCount() == 0) {
    state.m_emPostalCode.m_i32Kind = 0;
  } else {
    result.SetPostalCodeLevelFlags(0, 1);
    // One postal code stays; the others go into the residue's name list.
    while (result.postalCodeEntries.Count() > 1) result.MovePostalCodeToResidue(1, false);
  }
  AdjustCandidateSelection(result, candidate, provisional);

  // A provisional result for France or India gets no localities and provinces from the candidate
  // at all. For Canada they are copied but not vetted, and a result that is not provisional takes
  // them unvetted in every country.
  const bool skipAreas = provisional && (m_eCountry == Country::kFRA || m_eCountry == Country::kIND);
  if (!skipAreas) {
    CopyEntries(result.localityEntries, candidate.localityEntries);
    CopyEntries(result.provinceEntries, candidate.provinceEntries);
    if (provisional && m_eCountry != Country::kCAN) VetAreaLevels(result, state);
  }

  CopyEntries(result.deliveryServiceEntries, candidate.deliveryServiceEntries);
  CopyEntries(result.streetEntries, candidate.streetEntries);
  CopyEntries(result.buildingEntries, candidate.buildingEntries);
  CopyEntries(result.subBuildingEntries, candidate.subBuildingEntries);
  CopyEntries(result.organizationEntries, candidate.organizationEntries);
  // The separators the input wrote between its numbered parts (1-2-3) go
  // with the streets and buildings they stand between; without them the
  // result line runs the block numbers together.
  for (std::uint32_t slot = 0; slot < AddressRecord::kSeparatorSlots; ++slot) {
    result.SetSeparatorCode(candidate.GetSeparatorCode(slot), slot);
  }

  if ((m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive) &&
      m_stSavedStatesInUse > 1) {
    // In these two modes, with more than one saved state in use, an organization match of quality
    // 8 sends all organizations to the residue. Index 0 is moved each time because the list
    // shrinks from the front.
    const ElementMatch* organization = state.MatchAt(0, kTermOrganization);
    if (organization != nullptr && organization->m_i32Quality == 8) {
      while (result.organizationEntries.Count() != 0) result.MoveOrganizationToResidue(0, false);
    }
  }
}

// Walks the levels from 1 up and removes area entries the match state does not support. The
// locality and province checks have their own stop bits, so one can go on where the other has
// ended. Level n is read from row n - 1.
void CountryProcessor::VetAreaLevels(CandidateRecord& result, MatchState& state) {
  const std::uint32_t options = m_ui32CountryOptions;
  // Counted once before the loop, because the loop itself takes provinces out. A lone unsupported
  // province is erased, while two unsupported ones both go to the residue; counting again inside
  // the loop could treat the last one left as a lone one.
  const bool singleProvince = result.provinceEntries.Count() == 1;
  for (std::uint32_t level = 1; level <= MatchState::kMaxRows; ++level) {
    if (!IsStopped(options, kLocalityStopBits, 5, level)) {
      const ElementMatch* row = state.MatchAt(level - 1, kTermLocality);
      // A row with its first trail mark set keeps its locality without further check. Otherwise a
      // level with no match in any row's slot sends the locality to the residue, and a level that
      // has one loses the locality only if its own row has quality 0, then by erasing it.
      if (row == nullptr || row->m_abTrail[0] == 0) {
        if (HasMatchInRowWithSlot(state, kTermLocality, level)) {
          if (row != nullptr && row->m_i32Quality == 0) DropLocalityAtLevel(result, state, level, true);
        } else {
          DropLocalityAtLevel(result, state, level, false);
        }
      }
    }
    if (!IsStopped(options, kProvinceStopBits, 3, level) &&
        !HasMatchInRowWithSlot(state, kTermProvince, level)) {
      DropProvinceAtLevel(result, state, level, singleProvince);
    }
  }
}

}  // namespace QV
