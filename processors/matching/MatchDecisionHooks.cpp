// Country decisions on the element matches of the current candidate: the
// decision codes of the postal code, locality, province, street and
// delivery service, the rule mark of the locality result, the building
// confirmation, the Irish candidate filter and the Chinese result flags;
// the state flags of India and New Zealand, the status-digit check, the
// acceptance bonus, the Turkish rule flag and the strong reference hit.

#include "processors/base/CountryProcessor.h"
#include "processors/rules/CandidateRuleTexts.h"
#include "processors/rules/CountryRuleTexts.h"
#include "processors/matching/ElementScoreTables.h"

namespace QV {
namespace {

// The decision codes that a country decision writes.
constexpr std::int32_t kDecisionAccepted = 7;
constexpr std::int32_t kDecisionRejected = 8;
constexpr std::int32_t kDecisionReference = 6;
// Written for the building match that a lone level or unit building stands behind, in Australia
// and New Zealand.
constexpr std::int32_t kDecisionBuilding = 5;

// The result code of a house-number result of quality 7 or 8: 3 with a
// match kind, 2 without.
bool SettleHouseNumberResult(ElementResult& result) {
  // Any other quality leaves the status digit untouched, and the false return lets the caller go
  // on with its further tests.
  if (result.m_i32Quality != 7 && result.m_i32Quality != 8) return false;
  result.m_i32StatusDigit = result.m_i32Kind != 0 ? 3 : 2;
  return true;
}

// True when the text's fifth character is `c`; a text of fewer than five
// characters has none (its characters past the end are never read).
bool FifthCharacterIs(const UniString& text, char16_t c) {
  return text.GetCharLength() >= 5 && text.CodePointAt(4) == c;
}

// The building of an Australian or New Zealand candidate that a rule made
// from a level or unit word: no sub-building, one building whose lists 2,
// 3 and 5 are empty and whose name ends with 'L' or 'U'.
bool HasLoneLevelOrUnitBuilding(const CandidateRecord& candidate) {
  if (candidate.GetSubBuildingCount() != 0 || candidate.GetBuildingCount() != 1) return false;
  for (const int e : {5, 3, 2}) {
    if (!candidate.IsBuildingElementListEmpty(0, e)) return false;
  }
  // The upper-casing works on this local text, so a name ending in 'l' or 'u' counts as well and
  // the candidate keeps its own spelling.
  UniString name = candidate.GetBuildingElementList(0, 1).JoinText();
  ToUpperIfLower(name);
  const std::int32_t length = static_cast<std::int32_t>(name.GetCharLength());
  if (length == 0) return false;
  const std::uint32_t last = name.CodePointAt(length - 1);
  return last == u'L' || last == u'U';
}

// A Russian street name that carries a further place after a comma: its
// first ',' stands after the fifth character and the text after its last
// ',' holds letters and digits.
bool HasNumberedPlaceAfterComma(const UniString& name) {
  const std::int32_t first = name.FindChar(u',', 0);
  // Also covers a name without a comma. In "LENINA, MKR 5" the comma is at index 6 and the tail
  // has letters and a digit, so the name qualifies; a comma at index 4 is too early.
  if (first < 5) return false;
  const std::int32_t length = static_cast<std::int32_t>(name.GetCharLength());
  const std::int32_t last = name.FindUnitBackward(u',', length - 1);
  const UniString tail = UniString::ConstructSubstring(name, last + 1, -1);
  return country_rules::HasLetterClass(tail) && CountDigitCharacters(tail) > 0;
}

}  // namespace

// Touches only a locality result that has no match kind and whose quality is neither 7 nor 8. The
// score is set after the rule mark, so 600000 stands whatever the mark itself writes.
void CountryProcessor::MarkLocalityResultByRule(MatchState& state) {
  ElementResult& locality = state.m_aResults[2];
  if (locality.m_i32Kind != 0 || locality.m_i32Quality == 7 || locality.m_i32Quality == 8) return;
  locality.MarkRuleMatch();
  locality.m_i32Score = 600000;
}

// Only Turkey and Taiwan can confirm a building. Both need postal code and locality at quality 7
// or better; Turkey then asks the candidate for a building with text in list 2 or 3, Taiwan asks
// for a street of the same quality in the second row.
bool CountryProcessor::IsBuildingMatchConfirmed(MatchState& state) {
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  if (locality == nullptr) return false;
  const ElementMatch& postal = state.m_emPostalCode;
  if (m_eCountry == Country::kTUR) {
    if (postal.m_i32Quality < 7 || locality->m_i32Quality < 7) return false;
    const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
    if (candidate == nullptr) return false;
    for (std::uint64_t i = 0; i < candidate->GetBuildingCount(); ++i) {
      if (!candidate->IsBuildingElementListEmpty(i, 3) ||
          !candidate->IsBuildingElementListEmpty(i, 2)) {
        return true;
      }
    }
    return false;
  }
  if (m_eCountry == Country::kTWN) {
    return postal.m_i32Quality > 6 && locality->m_i32Quality > 6 && state.m_rows.Count() > 1 &&
           state.m_rows[1].m_aMatches[kTermStreet].m_i32Quality > 6;
  }
  return false;
}

// Works in two passes, because no candidate may be switched off before it is known that at least
// one is kept. If the rule keeps none, they all stay as they were and m_bCandidatesFiltered is not
// set.
void CountryProcessor::FilterCandidatesForCountry() {
  if (m_eCountry != Country::kIRL) return;
  const std::uint64_t n = m_candidates.Count();
  ZBRL::GrowableBuffer<std::uint8_t> accepted{m_pAllocator, 1};
  bool any = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint8_t yes = IsCandidateKept(m_candidates[i]) ? 1 : 0;
    accepted.Append(&yes);
    any = any || yes != 0;
  }
  if (!any) return;
  m_bCandidatesFiltered = 1;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (accepted[i] == 0) m_candidates[i].m_bActive = 0;
  }
}

// Trades bit 0x8 for bit 0x4 when more than one locality is involved and leaves the other bits
// alone: flags 0x9 with two localities become 0x5.
void CountryProcessor::AdjustChineseResultFlags(std::uint32_t& flags, std::int32_t localities) {
  if (m_eCountry != Country::kCHN || (flags & 0x8) == 0 || localities <= 1) return;
  flags = (flags & ~0x8u) | 0x4u;
}

// The level of the linked input term serves as the number of localities, so a locality without an
// input term leaves the flags unchanged.
void CountryProcessor::AdjustChineseResultFlags(CandidateRecord& result, const MatchState& state) {
  if (m_eCountry != Country::kCHN) return;
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  if (locality == nullptr || locality->m_pInputTerm == nullptr) return;
  AdjustChineseResultFlags(result.m_ui32ProcessorFlags,
                           static_cast<std::int32_t>(locality->m_pInputTerm->m_i64Level));
}

// The general pre-checks of the decision step: a country processor may end
// the decision here (true) before the general tests run; the base decides
// nothing and leaves the decision to the tests that follow.
bool CountryProcessor::CheckMatchPreconditionsA(MatchState& /*state*/) { return false; }
bool CountryProcessor::CheckMatchPreconditionsB(MatchState& /*state*/) { return false; }

// Runs the country tests in a fixed order, and the first that applies ends the decision with true.
// True does not imply that a code was written: some branches end without one. False can also
// follow a written code, since a lone postal or province code stays in place while the tests go
// on. Moving a test therefore changes results.
bool CountryProcessor::DecideCountryMatchCodes(MatchState& state, const DecisionRecord& a,
                                               std::int32_t kindB) {
  if (state.m_rows.Count() == 0) return false;
  CandidateMatch& row0 = state.m_rows[0];
  ElementMatch& s = row0.m_aMatches[kTermStreet];
  ElementMatch& ds = row0.m_aMatches[kTermDeliveryService];
  ElementMatch& b = row0.m_aMatches[kTermBuilding];
  ElementMatch& o = row0.m_aMatches[kTermOrganization];
  ElementMatch& l = row0.m_aMatches[kTermLocality];
  ElementMatch& p = row0.m_aMatches[kTermProvince];
  ElementMatch& pc = state.m_emPostalCode;
  const std::uint64_t rows = state.m_rows.Count();
  // Null when the state has no such row. The decide helper skips null matches, but direct reads of
  // l2 and l3 need a row count or null test first.
  ElementMatch* l2 = rows > 1 ? &state.m_rows[1].m_aMatches[kTermLocality] : nullptr;
  ElementMatch* l3 = rows > 2 ? &state.m_rows[2].m_aMatches[kTermLocality] : nullptr;
  const int table = m_i32ScoreTableRow == 1 ? 1 : 0;
  const std::int32_t localityLimit = ElementScoreThresholds[table][kTermLocality];
  const std::int32_t provinceLimit = ElementScoreLimits[table][kTermProvince];
  auto decide = [](std::int32_t code, std::initializer_list<ElementMatch*> matches) {
    for (ElementMatch* m : matches) {
      if (m != nullptr) m->m_i32ResolutionCode = code;
    }
    return true;
  };
  const bool australia = m_eCountry == Country::kAUS;

  if (australia && ds.m_i32Quality > 6 && l.m_i32Quality == 11) {
    // A postal text of fewer than five characters has no fifth character
    // to read: it counts as not marked.
    if (!FifthCharacterIs(a.text, u'1')) return decide(kDecisionRejected, {&l, &ds});
  }
  if (australia) {
    // Both 0 and 0xFFFFFFFF count as no current record, so neither lets the reference code be
    // given.
    const bool currentRecord = m_ui32RecordIndex != 0 && m_ui32RecordIndex != 0xFFFFFFFFu;
    if (pc.m_i32Kind == 3 && currentRecord && l.m_i32Quality == 11) {
      return decide(kDecisionReference, {&l, &pc});
    }
    if (SettleHouseNumberResult(state.m_aResults[0])) return true;
  }
  const bool spain = m_eCountry == Country::kESP;
  if (spain && SettleHouseNumberResult(state.m_aResults[0])) return true;
  if (!spain) {
    // The delivery service gets match kind 3 before the rejection, so it counts as matched in
    // whatever reads the state next, with code 8 beside it.
    if ((australia || m_eCountry == Country::kNZL) && (kindB == 3 || kindB == 4) &&
        ds.m_i32Quality > 6) {
      ds.m_i32Kind = 3;
      return decide(kDecisionRejected, {&ds});
    }
    // The building has a match kind but no text of its own. The candidate must explain it by its
    // rule bit and its lone building, and neither delivery service nor organization may be strong.
    if ((australia || m_eCountry == Country::kNZL) && b.m_i32Kind != 0 && b.m_usText.IsEmpty()) {
      const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
      if (candidate != nullptr && candidate_rules::CarriesRuleBit(*candidate, 2, 5) &&
          HasLoneLevelOrUnitBuilding(*candidate) && ds.IsWeak() && o.IsWeak()) {
        return decide(kDecisionBuilding, {&b});
      }
    }
    if (m_eCountry == Country::kJAM && l.m_i32Quality < 13 && !a.flag) {
      const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
      if (candidate != nullptr && candidate->GetResidueCount() != 0) {
        return decide(kDecisionAccepted, {&l});
      }
    }
  }

  // The hooks come after the country tests above, so a hook cannot overrule a decision already
  // made there. The second hook is not asked for India, Hong Kong and Singapore.
  if (CheckMatchPreconditionsA(state)) return true;
  if (m_eCountry != Country::kIND && m_eCountry != Country::kHKG && m_eCountry != Country::kSGP &&
      CheckMatchPreconditionsB(state)) {
    return true;
  }

  const std::int32_t d = pc.m_i32Quality;
  bool tail = false;
  // The postal code tests inside run when the flag is clear, or when street, building and
  // organization all stay below quality 7. A set flag with one stronger element goes straight to
  // the test after this block.
  if (!a.flag || (s.m_i32Quality < 7 && b.m_i32Quality < 7 && o.m_i32Quality < 7)) {
    // Hong Kong ends here without writing any code.
    if (ds.m_i32Quality <= 6 && m_eCountry == Country::kHKG) return true;
    if (ds.m_i32Quality <= 6 && m_eCountry == Country::kSGP) {
      // With a weak delivery service, Singapore stops at postal quality 9 or less. Quality 10 or
      // 11 with three rows still goes through the level tests below; everything else skips to the
      // country tests.
      if (d <= 9) return true;
      if (d > 11 || rows < 3) tail = true;
    }
    if (ds.m_i32Quality <= 6 && m_eCountry == Country::kRUS) {
      const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
      if (candidate != nullptr && candidate->GetStreetCount() != 0 &&
          HasNumberedPlaceAfterComma(candidate->GetStreetElementList(0, 2).JoinText())) {
        // Records the finding as a status digit instead of a resolution code, then ends the
        // decision.
        m_elementStatusCodes.SetDigit1(6, 5);
        return true;
      }
    }
    if (tail) {
      // Straight to the country tests.
    } else if (d == 7) {
      // Short-circuiting protects the reads: l2 is used only with two or more rows, l3 only with
      // three or more. With no lower rows the condition holds.
      const bool lowerLevelsWeak =
          rows < 2 || (l2->m_i32Quality <= 9 && (rows == 2 || l3->m_i32Quality <= 9));
      if (l.m_i32Quality == 7 && l.m_i32Score <= localityLimit && lowerLevelsWeak) {
        return decide(kDecisionAccepted, {&pc, &l});
      }
      if (l.m_i32Quality == 8 && rows > 1 && l2->m_i32Quality == 7 &&
          localityLimit >= l2->m_i32Score) {
        return decide(kDecisionAccepted, {&pc, &l, l2});
      }
      // Ends the decision only if postal code and province both get the code. With postal score
      // 480000 and a province of quality 13, the postal code keeps code 7 and the later tests
      // still run.
      int codes = 0;
      if (pc.m_i32Score <= 500000) {
        pc.m_i32ResolutionCode = kDecisionAccepted;
        ++codes;
      }
      if (p.m_i32Quality == 7 && provinceLimit >= p.m_i32Score) {
        p.m_i32ResolutionCode = kDecisionAccepted;
        ++codes;
      }
      if (codes == 2) return true;
    } else if (d > 11 && rows < 3) {
      tail = true;
    } else {
      // A lower locality of quality 13 blocks this acceptance even if the other is 7: qualities 13
      // and 7 decide nothing, while 8 and 7 give the code to the postal code and all locality
      // levels present.
      const bool exactBelow = (l2 != nullptr && l2->m_i32Quality == 13) ||
                              (l3 != nullptr && l3->m_i32Quality == 13);
      const bool inexactBelow = (l2 != nullptr && l2->m_i32Quality == 7) ||
                                (l3 != nullptr && l3->m_i32Quality == 7);
      if ((l.m_i32Quality == 8 || localityLimit >= l.m_i32Score) && !exactBelow && inexactBelow) {
        return decide(kDecisionAccepted, {&pc, &l, l2, l3});
      }
    }
  }
  // Stands outside the block above, so it is also reached when the flag is set and an element is
  // strong.
  if (!tail && d == 7 && l.m_i32Quality <= 11 && ds.m_i32Quality <= 7 && ds.m_i32Kind != 0 &&
      state.m_aResults[1].m_i32Quality != 13) {
    return decide(kDecisionAccepted, {&pc, &l});
  }

  if (m_eCountry == Country::kITA && s.m_i32Quality == 7 && pc.m_i32Quality == 7 &&
      pc.m_i32Score <= 919999 && s.m_i32Score <= 899999) {
    return decide(kDecisionAccepted, {&s, &pc});
  }
  if (m_eCountry == Country::kIRL) {
    // For Ireland a postal code of quality 13 ends the decision as false, before the weak street
    // test could return true.
    if (pc.m_i32Quality == 13) return false;
    // A set flag demands three rows and a second locality of kind 3; a clear flag is content with
    // two rows. Either way both upper localities must have quality 13.
    if (!(a.flag && (rows < 3 || l2->m_i32Kind != 3)) && l.m_i32Quality == 13 && rows > 1 &&
        l2->m_i32Quality == 13 && (rows == 2 || l2->m_i32Kind == 3)) {
      const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
      // Ends without a code: the candidate has no delivery service, and either no street or
      // nothing in list 4 of its first street.
      if (candidate != nullptr && candidate->GetDeliveryServiceCount() == 0 &&
          (candidate->GetStreetCount() == 0 || candidate->IsStreetElementListEmpty(0, 4))) {
        return true;
      }
      if (l3 != nullptr && l3->m_i32Quality == 6) return decide(kDecisionAccepted, {l2, l3});
    }
    // The weak test.
    return b.IsWeak() && ds.IsWeak() && o.IsWeak() && s.m_i32Quality == 7 &&
           s.m_i32Score < 820000;
  }
  // Missing lower localities pass like weak ones, so a state with a single row can qualify. A
  // street score of 799999 still does, 800000 does not.
  if (m_eCountry == Country::kCHN && l.m_i32Kind == 3 && s.m_i32Quality == 7 &&
      s.m_i32Score <= 799999 && (rows < 2 || l2->IsWeak()) && (rows < 3 || l3->IsWeak()) &&
      b.IsWeak() && ds.IsWeak() && o.IsWeak()) {
    return decide(kDecisionAccepted, {&s, &l});
  }
  // Here the third locality must exist and have text, unlike in the Chinese test. One of three
  // signs is then enough: a negative index, quality 7 with a score below 800000, or a text
  // starting with "MAH".
  if (m_eCountry == Country::kTUR && l.m_i32Index < 0 && s.m_i32Quality == 7 &&
      s.m_i32Score <= 799999 && b.IsWeak() && ds.IsWeak() && o.IsWeak() && l3 != nullptr &&
      !l3->m_usText.IsEmpty() &&
      (l3->m_i32Index < 0 || (l3->m_i32Quality == 7 && l3->m_i32Score < 800000) ||
       l3->m_usText.StartsWithAscii("MAH"))) {
    // A neighbourhood ("MAHALLESI") or unknown third level under an
    // unknown locality.
    return decide(kDecisionAccepted, {&s, &l, l3});
  }
  return false;
}

// India takes over bit 0x8 from the first reference and never clears it here. New Zealand drops
// bit 0x2 only when 0x1, 0x2 and 0x8 are all set: 0xB becomes 0x9, while 0x3 stays.
void CountryProcessor::AdjustStateForCountry(std::uint32_t& flags) {
  if (m_eCountry == Country::kIND) {
    if ((m_ui32FirstReferenceFlags & 0x8) != 0) flags |= 0x8;
  } else if (m_eCountry == Country::kNZL) {
    if ((flags & 0xB) == 0xB) flags &= ~0x2u;
  }
}

// The digit at i of an 18-digit status text ('0' past its end).
static char16_t StatusDigitAt(const UniString& text, std::uint32_t i) {
  return i < text.GetUnitLength() ? text.GetUnits()[i] : u'0';
}

// The flag m_bStatusCheckFlag carries the check from one call to the next, and the result depends
// on the step that returns. A failed check gives the digit at fault or 1, a raised flag gives its
// own value, and the last step gives a position counted from 1, or 18 when nothing calls for a
// check. A hit at the last position is also 18, so the flag tells the two apart.
std::int32_t CountryProcessor::CheckStatusDigits(const MatchState& state,
                                                 const CandidateRecord& candidate,
                                                 const UniString& status,
                                                 const UniString& reference) {
  const auto masked = [this](std::uint32_t i) { return (m_ui32StatusPositionMask >> i & 1u) != 0; };
  const auto value = [](char16_t digit) { return static_cast<std::int32_t>(digit - u'0'); };
  // 1. A check under way: every position of the reference must pass.
  if (m_bStatusCheckFlag == 1) {
    const ElementMatch* locality = state.MatchAt(0, kTermLocality);
    if (locality == nullptr || locality->m_i32Score < 999999) return 1;
    // A status '4' passes only over a reference '9', and a status '3' always fails. Elsewhere a
    // reference '3' fails, as does '1' in the first six positions, '2' without a matching status
    // '2', '5' to '7', and '8' where the mask has its bit. Each failure leaves the flag at 1, so
    // the next call checks again.
    for (std::uint32_t i = 0; i < 18; ++i) {
      const char16_t si = StatusDigitAt(status, i);
      const char16_t ti = StatusDigitAt(reference, i);
      if (si == u'3') return 1;
      if (si != u'4' && (ti == u'3' || (ti == u'1' && i < 6))) return value(ti);
      if (si == u'4' && ti != u'9') return value(ti);
      if ((ti == u'2' && si != u'2') || (ti >= u'5' && ti <= u'7') || (ti == u'8' && masked(i))) {
        return value(ti);
      }
    }
    // All 18 positions passed, so the check is over; the steps below may raise the flag again for
    // this candidate.
    m_bStatusCheckFlag = 0;
  } else if (m_bStatusCheckFlag != 0) {
    // 2.
    return m_bStatusCheckFlag;
  }
  // 3. The candidate is one to check, or has a residue entry without text.
  const std::uint64_t c = state.m_stCurrentCandidate;
  // The word bound is tested before the read, so a candidate past the end of the set counts as
  // unmarked. Candidate 37 is bit 5 of word 1.
  if (c / 32 < m_bsStatusCheckCandidates.WordCount() &&
      (m_bsStatusCheckCandidates.Words()[c / 32] >> (c % 32) & 1u) != 0) {
    m_bStatusCheckFlag = 1;
  }
  for (std::uint64_t r = 0; r < candidate.GetResidueCount(); ++r) {
    // Lists 1 and 2 must have text in every residue entry; list 0 is required too, except for
    // France. A candidate without residue entries raises nothing.
    const bool filled = !candidate.GetResidueElementList(r, 1).JoinText().IsEmpty() &&
                        !candidate.GetResidueElementList(r, 2).JoinText().IsEmpty() &&
                        (m_eCountry == Country::kFRA ||
                         !candidate.GetResidueElementList(r, 0).JoinText().IsEmpty());
    if (!filled) {
      m_bStatusCheckFlag = 1;
      break;
    }
  }
  if (m_bStatusCheckFlag != 0) return m_bStatusCheckFlag;
  // 4. The reference digits that call for a check.
  const ElementMatch* l2 = state.MatchAt(1, kTermLocality);
  const ElementMatch* l3 = state.MatchAt(2, kTermLocality);
  // One of the two lower localities is empty and the other scores at least 999999. This excuses an
  // '8' at index 3 below, even where the mask covers that position.
  const bool levelsSettled =
      state.m_rows.Count() > 2 && l2 != nullptr && l3 != nullptr &&
      ((l2->m_usText.IsEmpty() && l3->m_i32Score >= 999999) ||
       (l2->m_i32Score >= 999999 && l3->m_usText.IsEmpty()));
  for (std::uint32_t j = 0; j < 18; ++j) {
    const char16_t t = StatusDigitAt(reference, j);
    if (j == 3 && t == u'8' && levelsSettled) continue;
    if (t == u'6' || t == u'7' || (t == u'8' && masked(j))) {
      m_bStatusCheckFlag = 1;
      return static_cast<std::int32_t>(j + 1);
    }
  }
  return 18;
}

// Clears m_bTurkishSecondFlag but leaves m_bTurkishRuleFlag set, so a later call returns true
// again as long as the counter is at most 3.
bool CountryProcessor::ConsumeTurkishRuleFlag() {
  if (m_eCountry != Country::kTUR || m_bTurkishRuleFlag == 0 || m_i32TurkishRuleCounter > 3) {
    return false;
  }
  m_bTurkishSecondFlag = 0;
  return m_bTurkishRuleFlag != 0;
}

// Gives 2 when the street score plus 20000 is still below a limit, otherwise 0. With a score of
// 850000 and a first limit of 880000, 870000 is below it and the result is 2; at exactly the limit
// there is no bonus. The second limit counts only while its flag is set.
std::int32_t CountryProcessor::GetAcceptanceBonus() {
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  if (m_eCountry == Country::kFRA || street == nullptr || street->m_i32Kind == 0 ||
      (m_matchState.m_i32OutcomeFlags & 0x4) == 0) {
    return 0;
  }
  const std::int64_t v = static_cast<std::int64_t>(street->m_i32Score) + 20000;
  if (v < m_i32FirstAcceptanceLimit) return 2;
  if (m_bSecondLimitFlag != 0 && v < m_i32SecondAcceptanceLimit) return 2;
  return 0;
}

// One count of 3 or more in either pass is enough; counts are not added up, so 2 in both passes is
// no strong hit.
bool CountryProcessor::HasStrongReferenceHit() {
  for (const ZBRL::GrowableBuffer<std::uint32_t>* hits : {&m_firstPassHitCounts, &m_secondPassHitCounts}) {
    for (std::uint64_t i = 0; i < hits->Count(); ++i) {
      if ((*hits)[i] > 2) return true;
    }
  }
  return false;
}

void CountryProcessor::MarkIndianInput() {
  if (m_eCountry == Country::kIND) SetBit(m_bsInputMarks, 0);
}

}  // namespace QV
