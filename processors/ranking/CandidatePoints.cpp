// The candidate score of a match state and the element points by which the
// current candidate is chosen.

#include <cstring>
#include <utility>

#include "processors/matching/MatchWorkspace.h"
#include "processors/ranking/ScoreWeights.h"
#include "processors/terms/TermBase.h"
#include "text/ByteText.h"
#include "text/constants/CountryIndex.h"
#include "words/NumberWordConversions.h"

namespace QV {
namespace {

bool TestBit(const ZBRL::BitSet& bits, std::uint64_t bit) {
  return bit / 32 < bits.WordCount() && (bits.Words()[bit / 32] & (1u << (bit % 32))) != 0;
}

bool Linked(const ElementMatch& m) { return m.m_i64InputTermRow != -1; }

bool Strong(const ElementMatch* m) {
  return m != nullptr && (m->m_i32Quality > 9 || m->m_i32Quality == 8 || m->m_bStrong != 0);
}

const UniString& TextOf(const ElementMatch* m) { return m != nullptr ? m->m_usText : EmptyUniString; }

// `text` with its number words in digits ("SEVEN HILLS" -> "7 HILLS").
ByteText NumberWordsInDigits(const UniString& text) {
  ByteText in;
  in.AssignFromUniString(text);
  ByteText out;
  return NormalizeNumberWords(&out, &in) != nullptr ? out : in;
}

// Whether the words a street term of another reading took lie inside a
// town typed with a number word ("SEVEN HILLS"): that reading reads the
// number word as the street's name ("SEVEN", "7") or as its house number,
// the name left empty and only the town's last word ("HILLS") in its text.
bool StreetInNumberedTown(const InputTerm& street, const UniString& town) {
  const ByteText townDigits = NumberWordsInDigits(town);
  ByteText townText;
  townText.AssignFromUniString(town);
  if (std::strcmp(townDigits.GetText(), townText.GetText()) == 0) return false;
  const ByteText words =
      NumberWordsInDigits(street.m_usEntryText.IsEmpty() ? street.m_usNormalizedText : street.m_usEntryText);
  return words.GetLength() != 0 && std::strstr(townDigits.GetText(), words.GetText()) != nullptr;
}

// The summary bit of the input terms of an element group at a level (row);
// 0 where the summary has none.
std::uint32_t PresentBit(int group, std::uint64_t row) {
  static constexpr std::uint32_t kLocality[6] = {0x40, 0x200, 0x400, 0x10000, 0x20000, 0x40000};
  static constexpr std::uint32_t kProvince[3] = {0x80, 0x1000, 0x8000};
  switch (group) {
    case kTermStreet:
      return row == 0 ? 0x4 : row == 1 ? 0x2000 : 0;
    case kTermDeliveryService:
      return row == 0 ? 0x10 : row == 1 ? 0x4000 : 0;
    case kTermBuilding:
      return row == 0 ? 0x2 : 0;
    case kTermSubBuilding:
      return row == 0 ? 0x100 : 0;
    case kTermOrganization:
      return row == 0 ? 0x1 : 0;
    case kTermLocality:
      return row < 6 ? kLocality[row] : 0;
    case kTermProvince:
      return row < 3 ? kProvince[row] : 0;
    default:
      return 0;
  }
}

// The weight of an element match in the candidate score. The matching
// steps copy a term's flag area into its match but never give it a weight
// of its own, so a match that has none weighs 1 when it has a kind, and so
// does one that the input holds (by the term summary) but the reference did
// not match: an input street the reference lacks lowers the score instead
// of dropping out of it. A weight that is already set is left as it is.
void GiveUnweightedMatchesUnitWeight(MatchState& state, std::uint32_t present) {
  auto give = [](ElementMatch& m, bool expected) {
    if ((m.m_i32Kind != 0 || expected) && m.m_mfMatch.m_i32Weight == 0) m.m_mfMatch.m_i32Weight = 1;
  };
  give(state.m_emPostalCode, (present & 0x20) != 0);
  give(state.m_emGroup8, false);
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    for (int g = 0; g < CandidateMatch::kGroups; ++g) {
      give(state.m_rows[r].m_aMatches[g], (present & PresentBit(g, r)) != 0);
    }
  }
}

}  // namespace

std::int32_t MatchWorkspace::ComputeCandidateScore(MatchState& state, bool useRows,
                                                   std::uint32_t options) {
  const std::int32_t country = GetCountry();
  const ElementMatch* locality0 = state.MatchAt(0, kTermLocality);
  if (country == Country::kAUS && state.m_emPostalCode.m_i32Quality == 7 &&
      locality0 != nullptr && locality0->m_i32Quality > 10 &&
      state.m_aResults[0].m_i32Quality == 13) {
    options |= 0x2;
  }
  std::uint32_t present = m_ui32TermSummary;
  if (useRows) {
    bool locality = false;
    bool province = false;
    for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
      const ElementMatch& l = state.m_rows[r].m_aMatches[kTermLocality];
      const ElementMatch& p = state.m_rows[r].m_aMatches[kTermProvince];
      if (l.m_i32Kind != 0) locality = true;
      if (p.m_i32Kind != 0 && (country != Country::kITA || p.m_i32CountValue > 0)) province = true;
    }
    if (!locality) present &= ~0x640u;
    if (!province) present &= ~0x9080u;
  }
  std::uint32_t expected = present;
  // Whether this state's own candidate's input holds a term of `row` (of
  // `level` only, unless it is 0): the term rows also hold the terms of the
  // other candidates (the rule copies among them), which this state does
  // not stand for.
  const auto holdsOwnTerm = [&](int row, std::int64_t level) {
    const InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t t = 0; t < terms.Count(); ++t) {
      if ((level == 0 || terms[t].m_i64Level == level) &&
          TestBit(terms[t].m_bsCandidates, state.m_stCurrentCandidate)) {
        return true;
      }
    }
    return false;
  };
  // A building, sub-building or organisation is expected of this state only
  // when its own candidate's input holds one.
  for (const auto& [row, bit] : {std::pair<int, std::uint32_t>{kTermBuilding, 0x2u},
                                 {kTermSubBuilding, 0x100u}, {kTermOrganization, 0x1u}}) {
    if (!holdsOwnTerm(row, 0)) expected &= ~bit;
  }
  // So is a second-level street or delivery service: a British rule copy
  // that reads the dependent locality ("DIDSBURY") as a dependent
  // thoroughfare must not lower the input's own reading, which has none.
  for (const auto& [row, bit] : {std::pair<int, std::uint32_t>{kTermStreet, 0x2000u},
                                 {kTermDeliveryService, 0x4000u}}) {
    if (!holdsOwnTerm(row, 2)) expected &= ~bit;
  }
  // Nor do the locality, province and delivery service of another reading
  // weigh in the score: of a complete text ("Kurfürstendamm 30, 10719
  // Berlin", "Rua Chile 10, Salvador - BA") other readings take Berlin for
  // the state or the state for a district, and the reading without them
  // must score as the same address given in lines does.
  static constexpr struct {
    int row;
    std::int64_t level;
    std::uint32_t bit;
  } kAreaTerms[] = {{kTermLocality, 1, 0x40u},       {kTermLocality, 2, 0x200u},
                    {kTermLocality, 3, 0x400u},      {kTermProvince, 1, 0x80u},
                    {kTermProvince, 2, 0x1000u},     {kTermProvince, 3, 0x8000u},
                    {kTermDeliveryService, 1, 0x10u}};
  const auto holdsOthersTerm = [&](int row, std::int64_t level) {
    const InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t t = 0; t < terms.Count(); ++t) {
      if (terms[t].m_i64Level == level && terms[t].m_bsCandidates.Any()) return true;
    }
    return false;
  };
  std::uint32_t othersOnly = 0;
  for (const auto& t : kAreaTerms) {
    if ((present & t.bit) != 0 && holdsOthersTerm(t.row, t.level) &&
        !holdsOwnTerm(t.row, t.level)) {
      present &= ~t.bit;
      expected &= ~t.bit;
      othersOnly |= t.bit;
    }
  }
  // Nor does a street only another reading holds, where this reading takes
  // the street's words into its own town: a complete text that is a town's
  // name alone ("Belo Horizonte", "Porto Alegre") has a reading that takes
  // its first word for a street and the rest for a town, and the reading of
  // the whole name, which has no street, must score as the same line does.
  // Japanese readings keep their street term: there the town area is read
  // as the street of one reading and as the locality of another, and each
  // is scored against the other.
  const auto streetWordsInOwnTown = [&]() {
    const InputTermRow& streets = m_inputTermRows[kTermStreet];
    const InputTermRow& towns = m_inputTermRows[kTermLocality];
    bool any = false;
    for (std::uint64_t s = 0; s < streets.Count(); ++s) {
      if (streets[s].m_i64Level != 1 || !streets[s].m_bsCandidates.Any()) continue;
      bool inside = false;
      for (std::uint64_t t = 0; t < towns.Count() && !inside; ++t) {
        inside = TestBit(towns[t].m_bsCandidates, state.m_stCurrentCandidate) &&
                 ((!streets[s].m_usEntryText.IsEmpty() &&
                   towns[t].m_usEntryText.Find(streets[s].m_usEntryText, 0) >= 0) ||
                  StreetInNumberedTown(streets[s], towns[t].m_usEntryText));
      }
      if (!inside) return false;
      any = true;
    }
    return any;
  };
  if (country != Country::kJPN && (present & 0x4u) != 0 && !holdsOwnTerm(kTermStreet, 1) &&
      streetWordsInOwnTown()) {
    present &= ~0x4u;
    expected &= ~0x4u;
  }
  // So does a postal code that only another reading holds: the "1000" of
  // "Avenida Sete de Setembro 1000, Salvador - BA" read as one text is a
  // postal code to one reading and the house number to this one, whose
  // code the reference adds as it does for the same lines.
  if ((present & 0x20u) != 0 && m_inputTermRows[kTermPostalCode].Count() != 0 &&
      !holdsOwnTerm(kTermPostalCode, 0)) {
    present &= ~0x20u;
    expected &= ~0x20u;
  }
  // An element the file's option word leaves unchecked (a file without
  // premises checks no building or sub-building) is not expected either:
  // the input's flat or house name the reference cannot hold stays beside
  // the verified street.
  const std::uint32_t checked = GetMatchingOptionWord();
  if (checked != 0) {
    for (const auto& [checkBit, bit] : {std::pair<std::uint32_t, std::uint32_t>{0x100u, 0x2u},
                                        {0x200u, 0x100u}, {0x400u, 0x1u}}) {
      if ((checked & checkBit) == 0) expected &= ~bit;
    }
  }
  GiveUnweightedMatchesUnitWeight(state, expected);
  // Nor does a match of such a level that the matching linked to the other
  // reading's term: "〒160-0023 東京都新宿区2-8-1", whose ward another reading
  // also takes for the town area, must not have the file's town area 西新宿
  // (the code's, which the input never names) scored against the ward's
  // word and counted against it.
  if (othersOnly != 0) {
    for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
      for (int g : {kTermLocality, kTermProvince}) {
        ElementMatch& m = state.m_rows[r].m_aMatches[g];
        if ((othersOnly & PresentBit(g, r)) == 0 || !Linked(m)) continue;
        const std::int64_t row = m.m_i64InputTermRow;
        const std::int64_t column = m.m_i64InputTermColumn;
        if (row < 0 || row >= kInputTermRowCount || column < 0 ||
            static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
          continue;
        }
        const InputTerm& term = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
        if (!TestBit(term.m_bsCandidates, state.m_stCurrentCandidate)) m.m_mfMatch.m_i32Weight = 0;
      }
    }
  }
  ScoreWeights weights;
  // The matching settings' option word says which elements the score
  // checks, the element-option word which of them weigh more.
  weights.Distribute(state, present, country, GetMatchingOptionWord(), m_ui16ElementOptions,
                     options, useRows);
  return weights.Score(state, country);
}

std::uint64_t MatchWorkspace::CountElementPoints(std::uint64_t candidate, bool lenient) {
  const MatchState& state = m_matchState;
  const std::int32_t country = GetCountry();
  const bool japan = country == Country::kJPN;
  const bool cjk = country == Country::kCHN || japan || country == Country::kTWN;
  const bool singleLine = IsSingleLineInput();
  std::int64_t points = 1;

  for (std::uint64_t i = 0; i < state.m_rows.Count(); ++i) {
    for (int k = 0; k < CandidateMatch::kGroups; ++k) {
      const ElementMatch& m = state.m_rows[i].m_aMatches[k];
      const std::int32_t q = m.m_i32Quality;
      bool counts = false;
      if (Linked(m) && TestBit(m.m_bsCandidates, candidate)) {
        if (q >= 7) {
          counts = (q != 8 || lenient) && (!japan || m.m_i32Score > kAcceptedScore);
        } else if (q == 4) {
          counts = lenient;
        }
      }
      if (!counts) {
        if (japan && k == kTermLocality && i == 2 && candidate != 0 && lenient &&
            m.m_pInputTerm == nullptr && q == 7 &&
            candidate < m_inputTermRows[kTermBuilding].Count()) {
          ++points;
        }
        continue;
      }
      const std::uint32_t flags = m.m_usText.GetClassFlags();
      if (cjk && m.m_pInputTerm != nullptr &&
          (m.m_pInputTerm->m_usEntryText.GetClassFlags() & CC_NON_LATIN1) != 0) {
        points += q > 9 && (k == kTermStreet || (i == 2 && k == kTermLocality)) ? 2 : 1;
      } else if (k == kTermStreet && q > 6 && m.m_i32Score > 879999) {
        points += 2;
      } else if (k == kTermBuilding && q > 11 && state.m_aResults[4].m_i32Quality == 0 &&
                 (flags & CC_DIGIT) != 0) {
        points += 2;
      } else if (k == kTermLocality && i == 0 && q > 10 && (flags & CC_SPACE) != 0 && singleLine) {
        points += 2;
      } else if (country == Country::kCHN && k == kTermLocality && i == 0 &&
                 m.m_i32Score >= 990000) {
        points += 2;
      } else {
        points += 1;
      }
    }
  }
  for (const ElementMatch* single : {&state.m_emPostalCode, &state.m_emGroup8}) {
    if (Linked(*single) && single->m_i32Quality > 6 && TestBit(single->m_bsCandidates, candidate)) {
      ++points;
    }
  }

  const CandidateRecord* record = GetCandidate(candidate);
  const ElementMatch* street0 = state.MatchAt(0, kTermStreet);
  const UniString& streetText = TextOf(street0);
  const UniString& organizationText = TextOf(state.MatchAt(0, kTermOrganization));
  const UniString& buildingText = TextOf(state.MatchAt(0, kTermBuilding));
  const UniString& serviceText = TextOf(state.MatchAt(0, kTermDeliveryService));
  const std::uint32_t statusA = record != nullptr ? record->m_ui32StatusA : 0;
  auto flagRule = [&]() {
    if ((statusA & 0x401) != 0) --points;
  };
  auto textRule = [&]() {
    if (buildingText.IsEmpty()) flagRule();
  };
  auto tokenRule = [&]() {
    if (!organizationText.IsEmpty() || !buildingText.IsEmpty()) return;
    if ((statusA & 0x10000) != 0 && record != nullptr && record->GetOrganizationCount() != 0 &&
        record->GetOrganizationTokenInfo3(0) != 0x2000) {
      --points;
    }
  };
  auto strict = [&]() {
    if (streetText.IsEmpty()) {
      textRule();
    } else {
      tokenRule();
    }
  };
  if (points != 0) {
    if (country != Country::kCAN && GetDualAddressPriority() != 2 && lenient &&
        street0 != nullptr && street0->m_i32Kind == 3) {
      if (record != nullptr && record->GetStreetCount() != 0) --points;
    } else if (lenient) {
    } else if (country == Country::kISR) {
      if (street0 == nullptr || street0->m_i32Kind == 0) {
        strict();
      } else if (!streetText.IsEmpty()) {
        tokenRule();
      } else if (!serviceText.IsEmpty() || !buildingText.IsEmpty()) {
        textRule();
      } else if (!organizationText.IsEmpty()) {
        flagRule();
      } else if (record != nullptr && record->GetStreetCount() != 0 &&
                 record->GetStreetPartCount(0) == 0) {
        --points;
      }
    } else {
      strict();
    }
  }

  const ElementResult* slots = state.m_aResults;
  if (country == Country::kGBR && points > 1) {
    const ElementMatch* sub0 = state.MatchAt(0, kTermSubBuilding);
    if (sub0 != nullptr && sub0->m_usText.IsEmpty() && sub0->m_i32Kind != 0 &&
        slots[5].m_i32Quality == 0 && record != nullptr && (record->m_ui32StatusB2 & 0x40000) != 0) {
      points -= 2;
    }
  }
  if (country == Country::kCAN && state.m_emPostalCode.m_i32Quality == 13 &&
      slots[0].m_i32Quality == 13 && TestBit(slots[0].m_bsTokens, candidate) && record != nullptr &&
      (record->m_ui32StatusB1 & 0x20000) != 0) {
    ++points;
  }
  const ElementMatch* building0 = state.MatchAt(0, kTermBuilding);
  if (building0 != nullptr && building0->m_i32Quality == 13 &&
      (slots[5].m_i32Quality == 9 || slots[4].m_i32Quality == 13) &&
      TestBit(building0->m_bsCandidates, candidate)) {
    ++points;
  }
  static constexpr int kSlotGroups[kNumberSlots] = {kTermStreet, kTermStreet,
                                                    kTermDeliveryService, -1,
                                                    kTermBuilding, kTermSubBuilding,
                                                    kTermSubBuilding, -1};
  for (int j = 0; j < kNumberSlots; ++j) {
    if (slots[j].m_i32Quality <= 8 || !TestBit(slots[j].m_bsTokens, candidate)) continue;
    if (kSlotGroups[j] >= 0 && Strong(state.MatchAt(0, kSlotGroups[j]))) ++points;
    if (slots[j].m_i32Quality == 13 && !lenient) ++points;
  }
  auto slotTermHeld = [&](int slot, int row) {
    const std::int64_t index = slots[slot].m_i64CoverageIndex;
    if (index < 0 || static_cast<std::uint64_t>(index) >= m_termCoverage.Count()) return false;
    const std::int64_t column = m_termCoverage[index].m_ai64Columns[slot];
    const InputTerm* term =
        column < 0 ? nullptr : m_inputTermRows[row].At(static_cast<std::uint64_t>(column));
    return term != nullptr && TestBit(term->m_bsCandidates, candidate);
  };
  if (country == Country::kGBR && slots[0].m_i32Quality == 0) {
    for (int j : {4, 5}) {
      if (slots[j].m_i32Quality > 9 && TestBit(slots[j].m_bsTokens, candidate)) ++points;
    }
    if (slots[4].m_i32Quality == 13 && slotTermHeld(4, kTermBuilding)) ++points;
  } else if (country == Country::kIRL && !lenient && building0 != nullptr &&
             building0->m_i32Quality == 13 && slots[0].m_i32Kind != 3 &&
             TestBit(building0->m_bsCandidates, candidate) &&
             (building0->m_usText.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0 &&
             (building0->m_usText.GetClassFlags() & CC_DIGIT) != 0) {
    ++points;
  } else if (country == Country::kNLD && !lenient && slots[0].m_i32Quality == 13 &&
             slotTermHeld(0, kTermStreet) && record != nullptr &&
             (record->m_ui32StatusB1 & 0x2) != 0) {
    ++points;
  }
  return points < 0 ? 0 : static_cast<std::uint64_t>(points);
}

bool MatchWorkspace::NumbersMatchedStreet(std::uint64_t candidate) {
  if (m_matchState.m_aResults[0].m_i32Quality != 13) return false;
  const CandidateRecord* record = GetCandidate(candidate);
  if (record == nullptr) return false;
  const std::uint64_t s = record->FindStreetEntryByLevel(0x1, false);
  if (s >= record->GetStreetCount()) return false;
  return record->GetStreetPartCount(s) != 0 || !record->GetStreetElementList(s, 7).JoinText().IsEmpty();
}

void MatchWorkspace::ChooseCandidateByPoints() {
  MatchState& state = m_matchState;
  state.m_stCurrentCandidate = 0;
  std::uint64_t best = 0;
  const std::uint64_t n = CandidateCount() < 32 ? CandidateCount() : 32;
  const std::int32_t country = GetCountry();
  const std::uint32_t inPlay = m_abRunBits[0].Words()[0];
  for (std::uint64_t i = 0; i < n; ++i) {
    if ((inPlay & (1u << i)) == 0) continue;
    const CandidateRecord* record = GetCandidate(i);
    const std::uint32_t b2 = record != nullptr ? record->m_ui32StatusB2 : 0;
    if (country == Country::kGBR) {
      const ElementMatch* s0 = state.MatchAt(0, kTermStreet);
      const ElementMatch* s1 = state.MatchAt(1, kTermStreet);
      if (state.m_rows.Count() > 1 &&
          ((s0 != nullptr && s0->m_pInputTerm == nullptr) ||
           (s1 != nullptr && s1->m_pInputTerm == nullptr)) &&
          (b2 & 0x4000) != 0) {
        continue;
      }
      auto open = [](std::int32_t q) { return q != 0 && q != 13; };
      if ((open(state.m_aResults[0].m_i32Quality) || open(state.m_aResults[4].m_i32Quality)) &&
          (b2 & 0x90000) != 0) {
        continue;
      }
      if (((s0 != nullptr && s0->m_i32Quality == 7) || state.m_emPostalCode.m_i32Quality == 7) &&
          (b2 & 0x80000) != 0) {
        continue;
      }
    }
    if (country == Country::kFRA) {
      const ElementMatch* building = state.MatchAt(0, kTermBuilding);
      if (building != nullptr && building->m_i32Kind == 2 && record != nullptr &&
          (record->m_abState[5] & 0x10) != 0) {
        continue;
      }
    }
    const std::uint64_t p = CountElementPoints(i, true);
    if (p > best) {
      best = p;
      state.m_stCurrentCandidate = i;
    } else if (p == best) {
      const std::uint64_t strict = CountElementPoints(i, false);
      const std::uint64_t current = CountElementPoints(state.m_stCurrentCandidate, false);
      if (strict > current ||
          (strict == current && country == Country::kGBR &&
           NumbersMatchedStreet(i) && !NumbersMatchedStreet(state.m_stCurrentCandidate))) {
        state.m_stCurrentCandidate = i;
      }
    }
  }
}

}  // namespace QV
