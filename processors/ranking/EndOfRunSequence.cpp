// The end of a run: the saved candidate states are cleaned up and ranked,
// the outcome level (0 exact, 1 good, 2 and 3 to be confirmed, 4 rejected)
// is decided, result records are allotted to the live states, and the
// result records of the accepted states are built.
//
// The live states are those with a positive score after the clean-up; with
// none, state 0 is judged. A run without any saved state builds nothing
// here (the caller's fallback result stands).

#include "processors/base/CountryProcessor.h"
#include "processors/base/ProcessorUtilities.h"
#include "processors/candidates/PlaceOnlyCandidates.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kPerfect = 1000000;

// Late-penalty limits by mode row (delivery service, organization,
// province, postal code) and the postal-code limit of the confirmation.
constexpr std::int32_t kLatePenaltyLimits[2][4] = {{700000, 700000, 610000, 410000},
                                                   {350000, 350000, 0, 350000}};
constexpr std::int32_t kConfirmPostalLimit[2] = {700000, 900000};

// Two digit texts that differ at most in their leading zeros ("6400" and
// "06400"); a text with anything but digits is never such a pair.
bool SameWithoutLeadingZeros(const UniString& a, const UniString& b) {
  const auto digits = [](const UniString& t, std::uint32_t& from) {
    const std::uint32_t n = t.GetUnitLength();
    from = 0;
    while (from < n && t.GetUnits()[from] == u'0') ++from;
    for (std::uint32_t i = 0; i < n; ++i) {
      if (t.GetUnits()[i] < u'0' || t.GetUnits()[i] > u'9') return false;
    }
    return n != 0;
  };
  std::uint32_t fa = 0, fb = 0;
  if (!digits(a, fa) || !digits(b, fb)) return false;
  const std::uint32_t la = a.GetUnitLength() - fa, lb = b.GetUnitLength() - fb;
  if (la != lb) return false;
  for (std::uint32_t i = 0; i < la; ++i) {
    if (a.GetUnits()[fa + i] != b.GetUnits()[fb + i]) return false;
  }
  return true;
}

// The words of a place name, cut at blanks, hyphens, apostrophes, full
// stops, slashes and brackets.
std::vector<std::u16string> NameWords(const UniString& text) {
  std::vector<std::u16string> words(1);
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    const bool separator = u == u' ' || u == u'-' || u == u'\'' || u == u'.' || u == u'/' ||
                           u == u'(' || u == u')';
    if (!separator) {
      words.back().push_back(u);
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// A word with each run of one letter written once (PPAS and PASS: PAS).
std::u16string WithoutDoubledLetters(const std::u16string& word) {
  std::u16string once;
  for (const char16_t u : word) {
    if (once.empty() || once.back() != u) once.push_back(u);
  }
  return once;
}

// A word of letters of the Latin script alone (no digit, no other script).
bool IsLatinLetterWord(const std::u16string& word) {
  if (word.empty()) return false;
  for (const char16_t u : word) {
    const bool ascii = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    const bool latin = u >= 0xC0 && u < 0x250 && u != 0xD7 && u != 0xF7;
    if (!ascii && !latin) return false;
  }
  return true;
}

// `shorter` abbreviates `word`: it is shorter, begins with the same letter
// and its letters stand in `word` in their order (ST and STE of SAINTE, M
// of MAIN).
bool IsAbbreviationOf(const std::u16string& shorter, const std::u16string& word) {
  if (shorter.empty() || shorter.size() >= word.size() || shorter[0] != word[0]) return false;
  std::size_t at = 0;
  for (const char16_t u : word) {
    if (at < shorter.size() && shorter[at] == u) ++at;
  }
  return at == shorter.size();
}

const ElementMatch& Row0(const MatchState& s, std::int64_t kind, const ElementMatch& none) {
  const ElementMatch* m = s.MatchAt(0, kind);
  return m != nullptr ? *m : none;
}

// Two states that name one address: the same street, locality and postal
// code (two entries of one street under one code, which differ only in the
// house numbers they hold).
bool NameOneAddress(const MatchState& a, const MatchState& b, const ElementMatch& none) {
  for (const std::int64_t kind : {std::int64_t{kTermStreet}, std::int64_t{kTermDeliveryService},
                                  std::int64_t{kTermLocality}}) {
    if (!SameUnits(Row0(a, kind, none).m_usText, Row0(b, kind, none).m_usText)) return false;
  }
  return SameUnits(a.m_emPostalCode.m_usText, b.m_emPostalCode.m_usText);
}

}  // namespace

// A British state whose candidate a rule copied (bit 3 of the candidate's
// first flag byte) and whose sub-building match holds no text over an
// unscored number loses that match, and the copy takes back the address of
// the candidate it was made from: the nearest earlier one without the bit.
void CountryProcessor::DropBritishSubBuildingCopy(MatchState& s) {
  constexpr std::uint8_t kRuleCopy = 0x8;
  CandidateRecord* marked = GetCandidate(s.m_stCurrentCandidate);
  ElementMatch* building = s.MatchAt(0, kTermBuilding);
  ElementMatch* subBuilding = s.MatchAt(0, kTermSubBuilding);
  if (marked == nullptr || building == nullptr || subBuilding == nullptr) return;
  if (building->m_i32Quality != 7 || subBuilding->m_i32Kind != 2 || !subBuilding->m_usText.IsEmpty() ||
      s.m_aResults[5].m_i32Quality != 0 || (marked->m_abState[0] & kRuleCopy) == 0) {
    return;
  }
  subBuilding->Reset(false);
  const CandidateRecord* addressed = marked;
  while (addressed != nullptr && (addressed->m_abState[0] & kRuleCopy) != 0 && s.m_stCurrentCandidate > 0) {
    --s.m_stCurrentCandidate;
    addressed = GetCandidate(s.m_stCurrentCandidate);
    if (addressed != nullptr && addressed != marked) {
      static_cast<AddressRecord&>(*marked) = static_cast<const AddressRecord&>(*addressed);
    }
  }
}

std::uint64_t CountryProcessor::StatesInUse() const {
  return std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
}

void CountryProcessor::ResetAllCandidateStates() {
  const std::uint64_t n = StatesInUse();
  for (std::uint64_t i = 0; i < n; ++i) m_matchStates[i].Reset();
  m_stSavedStatesInUse = 0;
}

// Exact enough: the options make every best state so, its total is above
// 900,000, or one of its main scores (street, house number, locality,
// postal code) is 1,000,000, or above 950,000 unless the options' value is 2.
bool CountryProcessor::IsExactEnough(const MatchState& state) const {
  if (ResultLevel() > 1) return false;
  if (m_i32ExactEnoughOption == 1 || state.m_i32Score > 900000) return true;
  const ElementMatch none(m_pAllocator);
  auto high = [this](std::int32_t score) {
    return m_i32ExactEnoughOption == 2 ? score == kPerfect : score > 950000;
  };
  return high(Row0(state, kTermStreet, none).m_i32Score) || high(state.m_aResults[0].m_i32Score) ||
         high(Row0(state, kTermLocality, none).m_i32Score) || high(state.m_emPostalCode.m_i32Score);
}

void CountryProcessor::SettleRejectedOutcome(const MatchState& state) {
  if (ResultLevel() == 2) return;
  const ElementMatch none(m_pAllocator);
  const ElementMatch& locality = Row0(state, kTermLocality, none);
  const std::int32_t street = Row0(state, kTermStreet, none).m_i32Quality;
  const bool areaExact = locality.m_i32Kind == 6 || state.m_emPostalCode.m_i32Kind == 6;
  const bool streetMatched = street == 7 || street > 9;
  SetResultLevel(areaExact && streetMatched ? 3 : 4);
}

void CountryProcessor::WriteStatusDigits(const MatchState& state) {
  const std::int32_t level = ResultLevel();
  if (m_eProcessMode == kProcessFastCompletion && level != 8) {
    m_elementStatusCodes.ResetDigits1();
    return;
  }
  if (level < 2) return;
  auto put = [this](std::uint32_t position, std::int32_t digit) {
    if (digit != 0 && m_elementStatusCodes.GetDigit1(position) == 0) {
      m_elementStatusCodes.SetDigit1(position, static_cast<std::uint16_t>(digit));
    }
  };
  const ElementMatch none(m_pAllocator);
  put(0, state.m_emPostalCode.m_i32ResolutionCode);
  put(2, Row0(state, kTermLocality, none).m_i32ResolutionCode);
  put(4, Row0(state, kTermProvince, none).m_i32ResolutionCode);
  put(6, Row0(state, kTermStreet, none).m_i32ResolutionCode);
  put(8, state.m_aResults[0].m_i32StatusDigit);
  put(10, Row0(state, kTermDeliveryService, none).m_i32ResolutionCode);
  put(12, Row0(state, kTermBuilding, none).m_i32ResolutionCode);
  put(14, Row0(state, kTermSubBuilding, none).m_i32ResolutionCode);
  put(16, Row0(state, kTermOrganization, none).m_i32ResolutionCode);
}

void CountryProcessor::SettleStreetStatusDigit(const ElementMatch& street) {
  if (m_elementStatusCodes.GetDigit1(6) != 3 || street.m_i32Kind <= 3) return;
  if (m_eCountry == Country::kSGP && street.m_pInputTerm != nullptr && street.m_i64InputTermRow == 0 &&
      !street.m_pInputTerm->m_usEntryText.IsEmpty()) {
    UniString pattern(m_pAllocator);
    m_wordContext.BuildWordPattern(pattern, street.m_usText, 0, 0);
    if (!pattern.IsEmpty() && !SameUnits(pattern, street.m_pInputTerm->m_usEntryText)) {
      SetResultLevel(2);
      return;
    }
  }
  m_elementStatusCodes.SetDigit1(6, 0);
}

void CountryProcessor::FinishRun() {
  m_stDistinctMatchCount = 0;
  const std::uint64_t inUse = StatesInUse();
  if (inUse == 0) return;
  const int row = m_eProcessMode == kProcessFastCompletion ? 1 : 0;
  const std::int32_t mode = m_eProcessMode;
  const std::int32_t country = m_eCountry;
  const ElementMatch none(m_pAllocator);
  const std::int32_t maximum = MaxResultCount();
  const std::uint64_t wanted = static_cast<std::uint64_t>(std::max(maximum, 2));
  auto moreResults = [this](bool value) {
    if (m_pYesNoResult != nullptr) *m_pYesNoResult = value;
  };
  auto moreResultsSet = [this] { return m_pYesNoResult != nullptr && *m_pYesNoResult; };

  // 1-5: clean-up, country finishing, the level repair, the expansion.
  if (m_matchStates[0].m_rows.Count() != 0) SettleStreetStatusDigit(m_matchStates[0].m_rows[0].m_aMatches[kTermStreet]);
  if (country != Country::kFRA && country != Country::kCAN) DropOutscoredByLocality();
  DropStatesOfOtherPlaces();
  DropDuplicateStreetStates();
  AdjustResultCount();
  OnResultsBuilt();
  std::int32_t lead = 0;
  for (std::uint64_t i = 0; i < inUse; ++i) lead = std::max(lead, m_matchStates[i].m_i32Score);
  if (m_i32BestScore == lead && (m_ui16RunOptions & 0x1) == 0) MergeDependentLocalityStates();
  if (mode == kProcessFastCompletion || mode == kProcessInteractive) ExpandCandidateStates();

  // 6-7: the live set.
  const std::uint64_t states = StatesInUse();
  while (m_savedReferences.Count() < states) m_savedReferences.AppendNew();
  while (m_savedAttributes.Count() < states) m_savedAttributes.AppendNew();
  ZBRL::BitSet live(m_pAllocator, 128, 128, 1);
  m_ui64LiveStates = 0;
  std::int64_t best = -1;
  const std::uint64_t candidates = m_candidates.Count() + m_addedCandidates.Count();
  for (std::uint64_t i = 0; i < states && i < 128; ++i) {
    MatchState& s = m_matchStates[i];
    if (s.m_i32Score < 0) s.m_i32Score = 0;
    if (s.m_i32Score == 0) continue;
    if (i < m_savedReferences.Count() && i < m_savedAttributes.Count()) {
      OnResultRoute(s, m_savedReferences[i], m_savedAttributes[i]);
    }
    if (s.m_stCurrentCandidate >= candidates) s.m_stCurrentCandidate = 0;
    if (s.m_i32Score < 1) continue;
    const ElementMatch& locality = Row0(s, kTermLocality, none);
    const ElementMatch& postal = s.m_emPostalCode;
    if (s.m_i32Score >= 650000 && postal.m_i32Kind != 0 && postal.m_i32Score <= kLatePenaltyLimits[row][3] &&
        (locality.m_i32Score <= 350000 ||
         (locality.m_i32Quality == 7 && Row0(s, kTermProvince, none).m_i32Kind != 0)) &&
        Row0(s, kTermProvince, none).m_i32Score <= kLatePenaltyLimits[row][2] &&
        Row0(s, kTermOrganization, none).m_i32Score <= kLatePenaltyLimits[row][1] &&
        Row0(s, kTermDeliveryService, none).m_i32Score <= kLatePenaltyLimits[row][0]) {
      s.m_i32Score -= 80000;
    }
    // A delivery service the conflict step marked, whose number is present
    // but unmatched, is held to its level.
    if ((s.m_i32OutcomeFlags & MatchState::kDeliveryServiceInPlay) != 0 && s.m_aResults[2].m_i32Quality == 4) {
      if (ElementMatch* delivery = s.MatchAt(0, kTermDeliveryService)) delivery->m_i32ExtendedCode = 1;
    }
    if (s.m_i32Mark == 3) s.m_i32Score = 400000;
    if (country == Country::kGBR) DropBritishSubBuildingCopy(s);
    SetBit(live, i);
    ++m_ui64LiveStates;
    // Of a complete text read several ways, of equal states the earlier
    // reading's is the best.
    if (best < 0 || (SingleLineInput() && s.m_i32Score == m_matchStates[best].m_i32Score &&
                     s.m_stCurrentCandidate < m_matchStates[best].m_stCurrentCandidate)) {
      best = static_cast<std::int64_t>(i);
    }
  }

  // The status writers tell one candidate from several by this count: the
  // live states that name different addresses.
  for (std::uint64_t i = 0; i < states && i < 128; ++i) {
    if (!TestBit(live, i)) continue;
    bool repeated = false;
    for (std::uint64_t j = 0; j < i && !repeated; ++j) {
      repeated = TestBit(live, j) && NameOneAddress(m_matchStates[i], m_matchStates[j], none);
    }
    if (!repeated) ++m_stDistinctMatchCount;
  }

  // 8: country adjustments.
  if (country == Country::kHKG && states == 1 && m_matchStates[0].m_aResults[0].m_i32Kind == 3 &&
      m_matchStates[0].m_aResults[0].m_i32Quality == 3 &&
      Row0(m_matchStates[0], kTermBuilding, none).m_i32Quality == 13 &&
      m_matchStates[0].m_aResults[0].m_i64Count != 0) {
    m_matchStates[0].m_aResults[0].m_bRuleFlag = 0;
    m_matchStates[0].m_aResults[0].m_i32Quality = 7;
  }
  if (country == Country::kTWN) {
    bool dependent = false;
    for (std::uint64_t i = 0; i < states && i < 128 && !dependent; ++i) {
      const ElementMatch* m = m_matchStates[i].MatchAt(1, kTermLocality);
      dependent = TestBit(live, i) && m != nullptr && m->m_i32Kind == 3;
    }
    if (dependent) {
      for (std::uint64_t i = 0; i < states; ++i) {
        if (m_matchStates[i].m_i32Score > 0) m_matchStates[i].m_i32Score = std::max(0, m_matchStates[i].m_i32Score - 50000);
      }
    }
  }
  // 9-10.
  if (best < 0) best = 0;
  const auto b = static_cast<std::uint64_t>(best);
  MatchState& B = m_matchStates[b];
  if (m_ui64LiveStates < wanted && !(maximum < 2 && IsOutcomeAllowed())) moreResults(false);

  // 11: a best state with an exact level-2 sub-building number and no
  // level-1 one may stand alone (Australia).
  if (m_ui64LiveStates > 1 && B.m_aResults[6].m_i32Quality == 13 &&
      B.m_aResults[5].m_i32Quality == 8 && Row0(B, kTermSubBuilding, none).m_i32Kind == 0) {
    KeepSoleBestCandidate(b);
  }
  // 12-13: allotment.
  m_ui64BestCandidate = B.m_stCurrentCandidate;
  AllotResults(live);
  if (m_ui64LiveStates == 1 && B.m_bWork != 0 && mode != kProcessFastCompletion && SkipsResult(B)) {
    B.m_bWork = 0;
    AllotResults(live);
  }

  // 14: a dependent locality of 700,000 in India and Hong Kong.
  if ((country == Country::kIND || country == Country::kHKG) && B.m_rows.Count() >= 2 &&
      B.m_rows[1].m_aMatches[kTermLocality].m_i32Score == 700000) {
    B.m_rows[1].m_aMatches[kTermLocality].m_i32Score = kPerfect;
    if (ComputeCandidateScore(B, true, m_ui32CandidateOptions) == kPerfect) {
      SetResultLevel(std::max(B.m_i32Mark, 0));
      FinishWithState(b);
      return;
    }
  }

  DecideLocalityFromPostalCode(B);
  // 15.
  if (B.m_i32Score > 999996) B.m_i32Score = kPerfect;
  if (m_ui64LiveStates > 1 && mode != kProcessFastCompletion) MarkAmbiguousElements();
  const std::int32_t score = B.m_i32Score;
  const std::int32_t code = B.m_i32Mark;
  const std::int32_t streetKind = Row0(B, kTermStreet, none).m_i32Kind;

  enum class Next { kSettle, kConfirm, kBuild, kRejectWithDigits, kResetAndReject, kDone };
  Next next = Next::kSettle;
  // The run ends unverified at level 4, no candidate state kept.
  const auto resetAndReject = [&] {
    ResetAllCandidateStates();
    SetResultLevel(4);
    SettleRejectedOutcome(B);
  };
  // B's results are built and hold no postal code.
  const auto finishWithoutPostalCode = [&] {
    const std::uint64_t before = m_results.Count();
    FinishWithState(b);
    for (std::uint64_t r = before; r < m_results.Count(); ++r) {
      CandidateRecord* result = m_results.At(r);
      if (result == nullptr) continue;
      while (result->postalCodeEntries.Count() != 0) ErasePostalCodeEntry(*result, 0);
      // Nor does its status report one.
      result->elementResultStatus[0] = '0';
    }
  };
  // A best state below the acceptance only for want of its street-side
  // elements, whose locality and postal code the reference confirms, is
  // an address verified at the locality level: its result is built from
  // the reference's area values (the input's street stays as written).
  // Completion keeps its own selection of states.
  // A sole state whose street is the reference's alone, in place of the
  // street the input names, verifies that other street, not the input's:
  // when its locality and postal code stand, it is judged as one whose
  // street the file lacks, without that street.
  const bool replacedStreet = m_ui64LiveStates < 2 && B.m_stWork < 2 && ReplacesInputStreet(B);
  // An input of a locality or a postal code alone names an area and
  // nothing below it: a state that matched it well is judged at the
  // locality level too, whatever its score.
  bool areaOnly = true;
  for (const std::int64_t kind : {std::int64_t{kTermStreet}, std::int64_t{kTermDeliveryService},
                                  std::int64_t{kTermBuilding}, std::int64_t{kTermSubBuilding},
                                  std::int64_t{kTermOrganization}}) {
    areaOnly = areaOnly && m_inputTermRows[kind].Count() == 0;
  }
  // Of a complete text read several ways, the best state's own reading
  // decides: the street another reading makes of a word is not this one's.
  if (!areaOnly && SingleLineInput()) {
    areaOnly = IsPlaceOnlyCandidate(m_inputTermRows, B.m_stCurrentCandidate);
  }
  // The locality named as written stands against another place's code,
  // with no code of its own chosen among several: the locality is verified
  // on its own, the other place's code dropped (a correction), and the
  // result holds no code.
  if (score < m_i32AcceptScore && mode != kProcessFastCompletion && IsNamedAreaOfSeveralCodes(B)) {
    SetResultLevel(std::max(code, 1));
    finishWithoutPostalCode();
    return;
  }
  // The street put in place of the input's takes with it the postal code
  // its house-number range moved the state to: the state is judged with
  // the input's own code.
  MatchState restored(m_pAllocator);
  bool codeRestored = replacedStreet && mode != kProcessFastCompletion &&
                      (restored.Assign(B), RestoreInputPostalCode(restored));
  // Without a postal code in the input, the code is the one that street's
  // record brought: it goes with the street, and the locality is judged
  // on its own (a locality of several codes holds none of them).
  bool codeDropped = false;
  if (replacedStreet && !codeRestored && mode != kProcessFastCompletion &&
      m_inputTermRows[kLookupTermRow].Count() == 0 && B.m_emPostalCode.m_i32Index >= 0 &&
      !IsLocalityLevelState(B)) {
    restored.Assign(B);
    restored.m_emPostalCode.Reset(false);
    codeDropped = IsLocalityLevelState(restored);
    codeRestored = codeDropped;
  }
  if ((score < m_i32AcceptScore || replacedStreet || areaOnly) && mode != kProcessFastCompletion &&
      IsLocalityLevelState(codeRestored ? restored : B)) {
    // A locality typed with more words than the place found names another
    // place, of which the found one is a part only (SAINT-MARTIN-LYON and
    // SAINT MARTIN): no place is verified.
    if (HasWordsBeyondLocality(B)) {
      resetAndReject();
      return;
    }
    if (codeRestored) B.Assign(restored);
    if (replacedStreet) DropReferenceStreet(B, m_savedReferences[b]);
    // A locality name that several places of the file hold, with nothing
    // else of the input to tell them apart, verifies none of them: in
    // INTERACTIVE each is a candidate at the locality level; elsewhere no
    // place is picked, and the address stays as written.
    std::vector<std::uint64_t> namesakes;
    if (!replacedStreet && m_ui64LiveStates > 1) {
      const std::int32_t place = Row0(B, kTermLocality, none).m_i32Index;
      for (std::uint64_t i = 0; i < states && i < 128; ++i) {
        if (i == b || !TestBit(live, i)) continue;
        const MatchState& other = m_matchStates[i];
        const std::int32_t otherPlace = Row0(other, kTermLocality, none).m_i32Index;
        bool seen = otherPlace == place;
        for (const std::uint64_t k : namesakes) {
          seen = seen || Row0(m_matchStates[k], kTermLocality, none).m_i32Index == otherPlace;
        }
        // Of a complete text read several ways, a state of another reading
        // is no namesake: it is that reading, which ranks after.
        const bool otherReading =
            SingleLineInput() && other.m_stCurrentCandidate != B.m_stCurrentCandidate;
        if (!seen && !otherReading && other.m_i32Score == score && otherPlace >= 0 &&
            IsLocalityLevelState(other)) {
          namesakes.push_back(i);
        }
      }
    }
    // Records of one place (a municipality and one of its own areas)
    // write the same locality and province: they are no namesakes. Places
    // of one name and no lower level told apart by their postal codes
    // alone (two French communes, two New Zealand places) are, also when
    // one of them holds several codes and so writes none (AUBIN 64230 and
    // the AUBIN of 12110 and 12300).
    const auto singleLevel = [](const MatchState& s) {
      for (std::uint64_t row = 1; row < s.m_rows.Count(); ++row) {
        if (!s.m_rows[row].m_aMatches[kTermLocality].m_usText.IsEmpty()) return false;
      }
      return true;
    };
    const auto samePlaceTexts = [&](const MatchState& other) {
      const UniString& code = other.m_emPostalCode.m_usText;
      const UniString& own = B.m_emPostalCode.m_usText;
      // Two French communes that both hold several codes write none: the
      // file keys them apart all the same (CAMON of 09500 and 09600 and a
      // CAMON of two other codes).
      const bool bothOfSeveralCodes = m_eCountry == Country::kFRA && code.IsEmpty() && own.IsEmpty();
      const bool codesApart = singleLevel(other) && singleLevel(B) &&
                              (bothOfSeveralCodes || ((!code.IsEmpty() || !own.IsEmpty()) && !SameUnits(code, own)));
      return SameUnits(Row0(other, kTermLocality, none).m_usText, Row0(B, kTermLocality, none).m_usText) &&
             SameUnits(Row0(other, kTermProvince, none).m_usText, Row0(B, kTermProvince, none).m_usText) &&
             !codesApart;
    };
    bool otherPlace = false;
    for (const std::uint64_t i : namesakes) otherPlace = otherPlace || !samePlaceTexts(m_matchStates[i]);
    // Outside INTERACTIVE the answer is the address as written, one of
    // several distinct candidates (I3).
    if (otherPlace && mode != kProcessInteractive) {
      ResetAllCandidateStates();
      m_bUnresolvedNamesakes = 1;
      // Namesakes that write the same texts (two communes of several
      // codes each) are distinct places all the same.
      m_stDistinctMatchCount = std::max<std::uint64_t>(m_stDistinctMatchCount, 2);
      BuildResults();
      return;
    }
    if (!namesakes.empty() && mode == kProcessInteractive) {
      SetResultLevel(std::max(code, 2));
      // A French commune of several postal codes is listed under each of
      // them: a user who picks it has a mailable address.
      const auto finish = [this](std::uint64_t s) {
        if (m_eCountry == Country::kFRA) {
          FinishWithEachPostalCode(s);
        } else {
          FinishWithState(s);
        }
      };
      finish(b);
      for (const std::uint64_t s : namesakes) finish(s);
      return;
    }
    // A perfect area alone stands as the reference gives it, as a
    // perfect state does below.
    const bool perfectArea = areaOnly && !replacedStreet && score == kPerfect && !HasCorrectedProvince(B);
    SetResultLevel(std::max(code, perfectArea || IsAreaAsWritten(B) ? 0 : 1));
    if (codeDropped) {
      finishWithoutPostalCode();
    } else {
      FinishWithState(b);
    }
    return;
  }
  // A street typed without a house number or postal code whose parts lie
  // under several postal codes answers under none of them: where a single
  // answer is given, the locality is verified with the street as the file
  // spells it and no code chosen (INTERACTIVE lists every part).
  if ((mode == kProcessBatch || mode == kProcessCertified) && m_ui64LiveStates > 1 &&
      IsStreetOfSeveralPostalCodes(B)) {
    // The street's number ranges are no alternatives of this answer.
    for (ElementResult& result : B.m_aResults) result.Reset();
    m_savedReferences[b].m_ausTexts[3].AssignUnits(nullptr, 0);
    B.m_bWork = 0;
    // The answer is B's one result, whatever share of MaxResultCount the
    // allotment handed the street's parts: with one result asked it may
    // have gone to another part, and the verdict must not change with it.
    B.m_stWork = std::max<std::uint64_t>(B.m_stWork, 1);
    // The locality judged as the area typed alone is.
    const bool perfectArea = score == kPerfect && !HasCorrectedProvince(B);
    SetResultLevel(std::max(code, perfectArea || IsAreaAsWritten(B) ? 0 : 1));
    finishWithoutPostalCode();
    return;
  }
  // 16-17: the outcome.
  if (score < m_i32AcceptScore) {
    if (score >= 650000) {
      SetResultLevel(std::max(code, 2));
    } else if (score < 400000) {
      MatchState& saved = m_savedMatchState;
      const ElementMatch* savedLocality = saved.MatchAt(0, kTermLocality);
      if (saved.m_i32Score < 1 || savedLocality == nullptr || savedLocality->m_usText.IsEmpty() ||
          country == Country::kCAN) {
        SetResultLevel(std::max(code, 4));
      } else {
        bool retry = false;
        ElementMatch& savedStreet = saved.m_rows[0].m_aMatches[kTermStreet];
        if (savedStreet.m_i32Kind != 0 && savedStreet.m_i32Quality < 6) {
          savedStreet.m_i32Kind = 3;
          savedStreet.m_i32Quality = 3;
          retry = true;
        }
        for (std::int64_t kind : {std::int64_t{kTermDeliveryService}, std::int64_t{kTermBuilding},
                                  std::int64_t{kTermSubBuilding}, std::int64_t{kTermOrganization}}) {
          ElementMatch& m = saved.m_rows[0].m_aMatches[kind];
          if (m.m_i32Kind != 0 && m.m_i32Quality < 6) {
            m.m_i32Kind = 2;
            m.m_i32Quality = 4;
          }
        }
        if (retry) {
          // The earlier pass keeps no context of its own: B's stays.
          B.Assign(saved);
          SetResultLevel(saved.m_i32Mark);
          B.m_stWork = 1;
        } else {
          next = Next::kRejectWithDigits;
        }
      }
    } else if (code > 2) {
      SetResultLevel(code);
      if (streetKind != 3 && mode != kProcessCertified) next = Next::kResetAndReject;
    } else {
      SetResultLevel(3);
      next = streetKind == 3 || mode == kProcessCertified ? Next::kConfirm : Next::kResetAndReject;
    }
  } else if (B.m_bWork != 0) {
    SetResultLevel(std::max(code, 2));
    MarkAlternativeResults(B);
  } else if (m_ui64LiveStates < 2 && B.m_stWork < 2) {
    CandidateReference& context = m_savedReferences[b];
    CandidateAttributes& extra = m_savedAttributes[b];
    if (ResultLevel() > 1 || (maximum == 1 && moreResultsSet()) || ReplacesInputStreet(B)) {
      SetResultLevel(std::max(code, 2));
    } else if (ConfirmQualityCodes(B, context, extra, 1)) {
      SetResultLevel(std::max(code, 2));
    } else if (score == kPerfect && !HasCorrectedProvince(B)) {
      SetResultLevel(std::max(code, 0));
    } else if (B.m_aResults[0].m_i32Score >= kPerfect || !HasCleanResultScores(B) ||
               HasCorrectedPostalCode(B) || HasCorrectedProvince(B)) {
      // A postal code or province the reference corrected makes the
      // outcome a correction, also where no house number was checked
      // (a province weighs too little to lower a perfect score).
      SetResultLevel(std::max(code, 1));
    } else if (code >= 0) {
      SetResultLevel(code);
      if (B.m_aResults[5].m_i32Quality != 9) B.m_i32Score = kPerfect;
    } else {
      SetResultLevel(0);
      if (B.m_aResults[5].m_i32Quality != 9) {
        B.m_i32Score = kPerfect;
      } else {
        next = Next::kBuild;
      }
    }
  } else if (code > 1) {
    SetResultLevel(code);
  } else {
    SetResultLevel(2);
    next = Next::kConfirm;
  }

  // 18: settle.
  if (next == Next::kSettle) {
    const std::int32_t level = ResultLevel();
    if (level == 4) {
      SettleRejectedOutcome(B);
      next = Next::kDone;
    } else {
      next = level == 2 || level == 3 ? Next::kConfirm : Next::kBuild;
    }
  }
  // 20: confirm.
  bool finalStep = false;
  if (next == Next::kConfirm) {
    bool countryCheck = false;
    if (ResultLevel() == 2) {
      countryCheck = IsStateWeak(B) || KeepsUnmatchedResult();
      finalStep = !countryCheck;
    } else {
      const ElementMatch& locality = Row0(B, kTermLocality, none);
      if (B.m_emPostalCode.m_i32Score <= kConfirmPostalLimit[row] && locality.m_i32Score < 860000 &&
          !ConfirmCandidate(B, 0)) {
        SetResultLevel(4);
        SettleRejectedOutcome(B);
        next = Next::kDone;
      } else {
        countryCheck = true;
      }
    }
    if (countryCheck) {
      const bool japanese =
          country == Country::kJPN &&
          (m_ui64LiveStates > 1 || B.m_emPostalCode.m_i32Kind == 3 ||
           Row0(B, kTermLocality, none).m_i32Kind == 3 || Row0(B, kTermProvince, none).m_i32Kind == 3);
      if (japanese) {
        SetResultLevel(4);
        SettleRejectedOutcome(B);
        next = Next::kDone;
      } else if (streetKind != 3 && mode != kProcessCertified) {
        next = Next::kRejectWithDigits;
      } else {
        SetResultLevel(std::max(code, 3));
        finalStep = true;
      }
    }
  }
  if (next == Next::kConfirm && finalStep) {
    ConfirmOrganizationMatch(B);
    if (m_ui64LiveStates >= 1 && mode >= kProcessFastCompletion) {
      // Each turn builds the best state left and takes it out of the set.
      while (live.Any() && FindBestPendingMatchState(live) >= 0) EmitNextBestResults(live);
    } else {
      FinishWithState(b);
    }
    return;
  }
  switch (next) {
    case Next::kBuild:
      if (!IsExactEnough(B)) SetResultLevel(std::max(code, 2));
      FinishWithState(b);
      return;
    case Next::kRejectWithDigits:
      WriteStatusDigits(B);
      ResetAllCandidateStates();
      SetResultLevel(4);
      return;
    case Next::kResetAndReject:
      resetAndReject();
      return;
    default:
      return;
  }
}

bool CountryProcessor::MatchesStreetSide(const MatchState& state) const {
  for (const std::int64_t group : {std::int64_t{kTermStreet}, std::int64_t{kTermDeliveryService},
                                   std::int64_t{kTermBuilding}, std::int64_t{kTermOrganization}}) {
    const ElementMatch* m = state.MatchAt(0, group);
    if (m != nullptr && m->m_i32Kind > 2) return true;
  }
  return false;
}

bool CountryProcessor::IsLocalityLevelState(const MatchState& state) const {
  if (MatchesStreetSide(state)) return false;
  const ElementMatch none(m_pAllocator);
  const ElementMatch& locality = Row0(state, kTermLocality, none);
  const ElementMatch& postal = state.m_emPostalCode;
  // A locality typed only at the second level, whose first level the
  // reference filled in (a Japanese town written without its county), is
  // judged by the level typed.
  const ElementMatch* typed = &locality;
  if (locality.m_i32Kind == 0 && state.m_rows.Count() >= 2) {
    const ElementMatch& second = state.m_rows[1].m_aMatches[kTermLocality];
    if (second.m_i32Kind != 0 && second.m_i32Index == locality.m_i32Index) typed = &second;
  }
  const bool localityGood = locality.m_i32Index >= 0 && typed->m_i32Quality >= 7 &&
                            typed->m_i32Quality != 8 && typed->m_i32Score >= 860000;
  const bool postalGiven = m_inputTermRows[kLookupTermRow].Count() != 0;
  // The reference's code, or the input's code written without the leading
  // zeros of the reference's. An input code that no entry of the file holds
  // counts as missing: the locality's own code replaces it.
  const bool postalUnknown = postalGiven && m_candidateSets.PostalCodeHits().Count() == 0;
  // A code of other places that the locality's one code replaced, where
  // locality and province both name the place as written.
  const bool codeOfArea = postalGiven && !postalUnknown && NamesAreaAsWritten(state) &&
                          postal.m_i32Index >= 0 &&
                          SingleLocalityPostalCode(static_cast<std::uint32_t>(locality.m_i32Index)) ==
                              static_cast<std::uint32_t>(postal.m_i32Index);
  const bool postalGood =
      postal.m_i32Index >= 0 &&
      (postal.m_i32Kind == 6 || postalUnknown || codeOfArea ||
       (postalGiven && SameWithoutLeadingZeros(postal.m_usText, TermText(m_inputTermRows[kLookupTermRow][0]))));
  const bool localityGiven = m_inputTermRows[kTermLocality].Count() != 0;
  // The postal code, when given, is the reference's own; the locality,
  // when given, matched well; a locality the input lacks comes from the
  // reference pair of the postal code.
  // An unknown input code is no code at all: the locality decides alone
  // (a state whose code is the input's as written knows it all the same).
  const bool codeAsWritten =
      postal.m_i32Index >= 0 &&
      (postal.m_i32Kind == 6 ||
       (postalGiven && SameWithoutLeadingZeros(postal.m_usText, TermText(m_inputTermRows[kLookupTermRow][0]))));
  const bool postalKnown = postalGiven && (!postalUnknown || codeAsWritten);
  if (postalKnown && !postalGood) return false;
  // Without an input postal code the state's code must be the locality's
  // only one. A locality of several codes is verified on its own, with no
  // code chosen among them: its state must then hold none (a code the
  // input does not give and the search did not settle is no verified
  // part of the address). So is a locality the file lists without any
  // code (a British town of no known postcode district).
  if (!postalKnown) {
    if (locality.m_i32Index < 0) return false;
    bool several = false;
    const std::uint32_t single =
        SingleLocalityPostalCode(static_cast<std::uint32_t>(locality.m_i32Index), &several);
    if (several || single == 0) {
      if (postal.m_i32Index >= 0) return false;
    } else if (postal.m_i32Index < 0 || single != static_cast<std::uint32_t>(postal.m_i32Index)) {
      return false;
    }
  }
  // A postal code and a locality that the reference does not pair are
  // two places, not one verified area (a locality read with the area
  // record of a district is paired through the district's city).
  if (localityGiven && postalGiven && !postalUnknown && !codeOfArea &&
      !LiesInAreaOfPostalCode(static_cast<std::uint32_t>(postal.m_i32Index),
                              static_cast<std::uint32_t>(locality.m_i32Index))) {
    return false;
  }
  if (localityGiven) return localityGood;
  // Without a locality the postal code must name one: a code of several
  // localities leaves a state for each (two readings of one area are one).
  if (!postalGiven || locality.m_i32Index < 0) return false;
  if (m_ui64LiveStates == 1) return true;
  for (std::uint64_t i = 0; i < StatesInUse() && i < m_matchStates.Count(); ++i) {
    const MatchState& other = m_matchStates[i];
    if (other.m_i32Score <= 0) continue;
    if (Row0(other, kTermLocality, none).m_i32Index != locality.m_i32Index ||
        other.m_emPostalCode.m_i32Index != postal.m_i32Index) {
      return false;
    }
  }
  return true;
}

bool CountryProcessor::HasWordsBeyondLocality(const MatchState& state) const {
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  const InputTermRow& localities = m_inputTermRows[kTermLocality];
  if (locality == nullptr || locality->m_i32Quality == 13 || localities.Count() == 0) {
    return false;
  }
  // The typed name is the locality term the match took, where it took one
  // of the locality row: the row's first term may be a part of it (NEU of
  // NEU BERLIN, read also as a town before a province).
  const InputTerm* linked = locality->m_pInputTerm;
  const InputTerm* typedTerm =
      linked != nullptr && locality->m_i64InputTermRow == kTermLocality ? linked : &localities[0];
  UniString typedText(m_pAllocator, TermText(*typedTerm));
  UniString foundText(m_pAllocator, locality->m_usText);
  typedText.ToUpper();
  foundText.ToUpper();
  const std::vector<std::u16string> typed = NameWords(typedText);
  const std::vector<std::u16string> found = NameWords(foundText);
  // Words of four characters or more: particles and abbreviations
  // ("an der", "a. M.", "ST") add no place to a name. A typed word that is
  // a word of the place found with a letter typed twice (PPAS for PAS) is
  // that word, and counts as long as it is.
  const auto counted = [&found](const std::u16string& word) {
    if (word.size() < 4) return false;
    const std::u16string once = WithoutDoubledLetters(word);
    for (const std::u16string& other : found) {
      if (other.size() < 4 && WithoutDoubledLetters(other) == once) return false;
    }
    return true;
  };
  const auto count = [](const std::vector<std::u16string>& words, const auto& test) {
    return static_cast<std::size_t>(std::count_if(words.begin(), words.end(), test));
  };
  if (count(typed, counted) >
      count(found, [](const std::u16string& word) { return word.size() >= 4; })) {
    return true;
  }
  // A name typed with more words of letters than the place found has
  // words, whose first or last word of letters is a short word that is
  // neither a word of that place nor an abbreviation of one, names another
  // place: NEU BERLIN, ALT BERLIN, N LAS VEGAS. Between the other words a
  // short word joins the parts of one name (FRANKFURT AN DER ODER).
  std::vector<std::u16string> letters;
  std::copy_if(typed.begin(), typed.end(), std::back_inserter(letters), IsLatinLetterWord);
  if (letters.size() <= found.size()) return false;
  const auto accounted = [&found](const std::u16string& word) {
    if (word.size() >= 4) return true;
    const std::u16string once = WithoutDoubledLetters(word);
    for (const std::u16string& other : found) {
      if (WithoutDoubledLetters(other) == once || IsAbbreviationOf(word, other)) return true;
    }
    return false;
  };
  return !accounted(letters.front()) || !accounted(letters.back());
}

bool CountryProcessor::IsNamedAreaOfSeveralCodes(const MatchState& state) const {
  if (m_inputTermRows[kLookupTermRow].Count() == 0 ||
      m_candidateSets.PostalCodeHits().Count() == 0 || state.m_emPostalCode.m_i32Index >= 0 ||
      !NamesAreaAsWritten(state)) {
    return false;
  }
  if (MatchesStreetSide(state)) return false;
  const ElementMatch none(m_pAllocator);
  bool several = false;
  SingleLocalityPostalCode(static_cast<std::uint32_t>(Row0(state, kTermLocality, none).m_i32Index), &several);
  return several;
}

bool CountryProcessor::IsAreaAsWritten(const MatchState& state) const {
  const ElementMatch none(m_pAllocator);
  const ElementMatch& locality = Row0(state, kTermLocality, none);
  const bool postalGiven = m_inputTermRows[kLookupTermRow].Count() != 0;
  const bool localityGiven = m_inputTermRows[kTermLocality].Count() != 0;
  // A lower locality level (a ward, a Japanese town area) whose reference
  // name is another than the input's was changed too, however close the
  // two names (a match marked corrected: 十条西 read as 十一条西 under the
  // latter's code); a variant spelling that matched well was not.
  for (std::uint64_t r = 1; r < state.m_rows.Count(); ++r) {
    const ElementMatch* lower = state.MatchAt(r, kTermLocality);
    if (lower != nullptr && lower->m_i32Kind != 0 && lower->m_i32Kind != 6 &&
        (lower->m_i32Score < 860000 || lower->m_i32Quality == 7)) {
      return false;
    }
  }
  if (!localityGiven || locality.m_i32Kind != 6) return false;
  // Without an input postal code the area stands as written only where
  // the file lists no code for the locality at all (nothing to complete).
  if (!postalGiven) {
    bool several = false;
    return locality.m_i32Index >= 0 && state.m_emPostalCode.m_i32Index < 0 &&
           SingleLocalityPostalCode(static_cast<std::uint32_t>(locality.m_i32Index), &several) == 0 &&
           !several;
  }
  return state.m_emPostalCode.m_i32Kind == 6;
}

void CountryProcessor::FinishWithState(std::uint64_t b) {
  if (b >= m_matchStates.Count() || b >= m_savedReferences.Count() || b >= m_savedAttributes.Count()) return;
  const std::uint64_t before = m_results.Count();
  BuildResultsForMatchState(m_matchStates[b], m_savedReferences[b], m_savedAttributes[b]);
  for (std::uint64_t r = before; r < m_results.Count() && r < 128; ++r) m_aResultSource[r] = b;
}

void CountryProcessor::FinishWithEachPostalCode(std::uint64_t b) {
  if (b >= m_matchStates.Count() || b >= m_savedReferences.Count() || b >= m_savedAttributes.Count()) return;
  const ElementMatch* locality = m_matchStates[b].MatchAt(0, kTermLocality);
  RangeBuffer<StoredId> codes(m_pAllocator, 1);
  bool several = false;
  if (m_matchStates[b].m_emPostalCode.m_i32Index >= 0 || locality == nullptr || locality->m_i32Index < 0 ||
      (SingleLocalityPostalCode(static_cast<std::uint32_t>(locality->m_i32Index), &several), !several) ||
      !m_candidateSets.LookupNumberRange(codes, static_cast<std::uint32_t>(locality->m_i32Index))) {
    FinishWithState(b);
    return;
  }
  // Each code is matched on the state as the working state, and the
  // result is built from a copy of the state and its reference, which the
  // building changes; the state and the working state are put back after.
  MatchState working(m_pAllocator);
  working.Assign(m_matchState);
  MatchState original(m_pAllocator);
  original.Assign(m_matchStates[b]);
  const CandidateReference reference(m_pAllocator, m_savedReferences[b]);
  const CandidateAttributes attributes(m_pAllocator, m_savedAttributes[b]);
  std::vector<std::uint32_t> done;
  for (std::uint64_t i = 0; i < codes.Count(); ++i) {
    const std::uint32_t code = IdValue(codes[i]);
    if (std::find(done.begin(), done.end(), code) != done.end()) continue;
    done.push_back(code);
    m_matchState.Assign(original);
    MatchElementAgainstReference(code);
    m_matchStates[b].Assign(original);
    m_matchStates[b].m_emPostalCode.Assign(m_matchState.m_emPostalCode);
    m_savedReferences[b].Assign(reference);
    m_savedAttributes[b].Assign(attributes);
    FinishWithState(b);
  }
  m_matchStates[b].Assign(original);
  m_matchState.Assign(working);
}

}  // namespace QV
