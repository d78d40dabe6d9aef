// The Canadian review of match states between matching and result writing:
// the special-case and excluded marks, duplicate states of one address
// dropped, delivery-service matches the input does not support
// downgraded, the acceptance of a match by its codes (three fixed
// reference addresses among them), the element codes of a result, its
// result level from the status strings, and the test of a status free of
// corrections.

#include <algorithm>
#include <string>
#include <vector>

#include "processors/candidates/CandidateAttributes.h"
#include "processors/candidates/CandidateReference.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"

namespace QV {
namespace {

// Checks and corrects match states by their quality, kind and score numbers, and sets the result
// level from two status strings. ReviewMatchState repairs a single state and may set
// m_bKeptStateAdjusted, which ReviewMatchCodes and UpdateResultLevel read, so it has to run before
// them. The two filter methods compare states with one another and set the score of a duplicate to
// zero. The overrides at the end connect these methods to the hooks of the base class, and some
// hook names do not tell what is done in them.
constexpr std::int32_t kExact = 1000000;
constexpr std::uint32_t kDeliveryReplaced = 0x10;  // bit of the state's flags
constexpr std::uint32_t kExcludedEntry = 0x40;
// Same value as kDeliveryReplaced but for another word: this bit is tested in the processor's
// m_ui32OutcomeFlags, that one in the state's m_i32OutcomeFlags.
constexpr std::uint32_t kPostBoxRecords = 0x10;  // bit of the outcome flags
constexpr std::uint32_t kLinkedPostBox = 0x20;
constexpr std::uint32_t kPlainRuralFeatures = 0x13;

// Addresses the reference holds as they are: postal code, street, house
// number, locality, province.
struct SpecialAddress {
  const char* postalCode;
  const char* street;
  const char* number;
  const char* locality;
  const char* province;
};
constexpr SpecialAddress kSpecialAddresses[] = {
    {"N2T2A4", "ROSEMEADOW CRES", "519D", "WATERLOO", "ON"},
    {"E2E4Z8", "MODEL FARM RD", "259", "QUISPAMSIS", "NB"},
    {"L6M3P3", "POSTMASTER DR", "2400", "OAKVILLE", "ON"},
};

// The match of `group` in row `row`, or an empty one.
const ElementMatch& At(const MatchState& m, std::uint64_t row, std::int64_t group,
                       const ElementMatch& none) {
  // The answer can be a reference to none itself, so none must live as long as the result is used.
  const ElementMatch* match = m.MatchAt(row, group);
  return match != nullptr ? *match : none;
}

// Among the first `n` states, a flagged one (its organisation match was
// changed) that `own` accepts loses its score to the first unflagged twin
// with the same score, postal-code and locality indexes and street text
// that `pair` (flagged, twin) accepts. The flags are taken before any
// score changes.
template <typename Own, typename Pair>
void DropFlaggedTwins(RecordArray<MatchState>& states, std::uint64_t n, ZBRL::Allocator* allocator,
                      Own own, Pair pair) {
  const ElementMatch none(allocator);
  std::vector<bool> flagged(n);
  for (std::uint64_t i = 0; i < n; ++i) {
    flagged[i] = states[i].m_i32Score > 0 && At(states[i], 0, kTermOrganization, none).m_bChanged != 0;
  }
  for (std::uint64_t i = 0; i < n; ++i) {
    MatchState& a = states[i];
    if (!flagged[i] || !own(i)) continue;
    for (std::uint64_t j = 0; j < n; ++j) {
      // A flagged state is never accepted as a twin, so look-alikes that are all flagged keep
      // their scores.
      if (flagged[j] || j == i) continue;
      const MatchState& b = states[j];
      if (b.m_i32Score == a.m_i32Score &&
          b.m_emPostalCode.m_i32Index == a.m_emPostalCode.m_i32Index &&
          At(b, 0, kTermLocality, none).m_i32Index == At(a, 0, kTermLocality, none).m_i32Index &&
          At(b, 0, kTermStreet, none).m_usText.HasSameUnits(At(a, 0, kTermStreet, none).m_usText) &&
          pair(i, j)) {
        // The state stays in the array with score 0, so the indexes of the others still hold.
        a.m_i32Score = 0;
        break;
      }
    }
  }
}

// Character `i` of a status string ('0' past its end).
char16_t DigitAt(const UniString& status, std::uint32_t i) {
  return i < status.GetUnitLength() ? status.GetUnits()[i] : u'0';
}

void SetDigit(UniString& status, std::uint32_t i, char16_t digit) {
  if (i >= status.GetUnitLength()) return;
  std::u16string units(status.GetUnits(), status.GetUnitLength());
  units[i] = digit;
  status.AssignUnits(units.data(), static_cast<std::uint32_t>(units.size()));
}

// `length` units of `text` from `start`, both clamped to the text; empty
// for a negative start or length.
void AssignClampedSpan(UniString& out, const UniString& text, std::int64_t start,
                       std::int64_t length) {
  const auto size = static_cast<std::int64_t>(text.GetUnitLength());
  if (start < 0 || length <= 0 || start >= size) {
    out.AssignUnits(nullptr, 0);
    return;
  }
  // Comparing with size - start avoids adding two possibly large numbers: size 10, start 7 and
  // length 5 leave 3 units.
  if (length > size - start) length = size - start;
  out.AssignUnits(text.GetUnits() + start, static_cast<std::uint32_t>(length));
}

bool HasText(const InputTerm* term, const char* text) {
  return term != nullptr && term->m_usEntryText.EqualsAscii(text);
}

}  // namespace

void CountryProcessorCAN::ReviewMatchState(MatchState& m, CandidateReference& reference,
                                           const CandidateAttributes& details) {
  const ElementMatch none(m_pAllocator);
  // This block repairs states in certified mode only. Its early returns lose nothing, since the
  // part after it acts only on a first row whose delivery service has quality 13.
  if (m_eProcessMode == kProcessCertified) {
    if (m.m_aResults[5].m_i32Kind == 3 && (m.m_i32OutcomeFlags & kExcludedEntry) != 0) {
      m_bKeptStateRowFlag = 1;
    }
    const ElementMatch& postal = m.m_emPostalCode;
    const bool rural = IsRuralPostalCode(postal.m_usText);
    auto areasSure = [&] {
      return At(m, 0, kTermLocality, none).m_i32Quality > 9 &&
             At(m, 0, kTermProvince, none).m_i32Quality > 9;
    };
    if (postal.m_i32Quality >= 10) {
      // Box records with none of the three rural feature bits and a street of kind 2 lose their
      // delivery, building, sub-building and organisation matches in every row. Results hold
      // positions into the reference's element values, as PostFilterMatchStates shows, so results
      // and texts are emptied together.
      if ((m_ui32OutcomeFlags & kPostBoxRecords) != 0 &&
          (m_ui32TermSummary & kPlainRuralFeatures) == 0 &&
          At(m, 0, kTermStreet, none).m_i32Kind == 2) {
        for (std::uint64_t r = 0; r < m.m_rows.Count(); ++r) {
          for (std::int64_t g : {kTermDeliveryService, kTermBuilding, kTermSubBuilding,
                                 kTermOrganization}) {
            m.m_rows[r].m_aMatches[g].Reset(false);
          }
        }
        for (ElementResult& result : m.m_aResults) result.Reset();
        reference.m_ausTexts[kReferenceValuesCodes].AssignUnits(nullptr, 0);
        reference.m_ausTexts[kReferenceElementValues].AssignUnits(nullptr, 0);
        if (areasSure()) m_bKeptStateAdjusted = 1;
      }
      if (m.m_rows.Count() == 0) return;
      ElementMatch& delivery = m.m_rows[0].m_aMatches[kTermDeliveryService];
      const InputTermRow& streets = m_inputTermRows[0];
      const bool ruralRoute = delivery.m_usText.EqualsAscii("RR") ||
                              (streets.Count() != 0 && streets[0].m_usKey.EqualsAscii("RR"));
      if (rural && ruralRoute) {
        // Quality 3 is what step 1 of ReviewMatchCodes looks for. If locality and province are
        // both above 9, the flag set here switches that step off; otherwise the state can be
        // settled there.
        for (int k : {2, 0}) {
          if (m.m_aResults[k].m_i32Kind != 3) continue;
          m.m_aResults[k].m_i32Quality = 3;
          if (areasSure()) m_bKeptStateAdjusted = 1;
        }
      }
      if (rural && delivery.m_usText.EqualsAscii("RR") && delivery.m_i32Quality == 8) {
        const std::int32_t street = m.m_rows[0].m_aMatches[kTermStreet].m_i32Quality;
        // A street of quality 4 or 1 beside an RR service of quality 8 does not hold the state
        // back when locality and province reach 10: the service match and its result are dropped
        // and the score is set to kExact.
        if ((street == 4 || street == 1) && At(m, 0, kTermLocality, none).m_i32Quality >= 10 &&
            At(m, 0, kTermProvince, none).m_i32Quality >= 10) {
          delivery.Reset(false);
          m.m_aResults[2].Reset();
          m_bKeptStateAdjusted = 1;
          m.m_i32Score = kExact;
        }
      }
    } else if (m.m_rows.Count() == 0) {
      return;
    }
    ElementMatch& delivery = m.m_rows[0].m_aMatches[kTermDeliveryService];
    ElementResult& third = m.m_aResults[2];
    // Bits of m_ui32StatusCodeMask stand for status positions, as UpdateResultLevel reads them:
    // 0x0400 is position 10 and 0x0800 position 11. An '8' at a position whose bit is cleared no
    // longer counts against the level. Position 11 is cleared first; position 10 follows only if
    // the service match has kind 0.
    if (m.m_rows[0].m_aMatches[kTermStreet].m_i32Quality >= 7 && third.m_i32Quality != 7 &&
        m_bKeptStateAdjusted == 0 && (m_ui32StatusCodeMask & 0x0400u) != 0) {
      m_ui32StatusCodeMask &= ~0x0800u;
      if (delivery.m_i32Kind == 0) {
        m_ui32StatusCodeMask &= ~0x0C00u;
        delivery.m_usText.AssignUnits(nullptr, 0);
        if (third.m_i64Count != 0) {
          third.m_i64Count = 0;
          third.m_i32Kind = 0;
          third.m_i32Quality = 0;
        }
      }
    }
    if (m.m_rows.Count() >= 2) {
      if (delivery.m_i32Quality < 7) return;
      ElementMatch& second = m.m_rows[1].m_aMatches[kTermDeliveryService];
      // A second service that has text but kind 0 is removed together with its result when the
      // station byte is set; the first service must have reached quality 7 for this.
      if (second.m_i32Kind == 0 && !second.m_usText.IsEmpty() && details.m_bStationByte != 0) {
        second.Reset(false);
        m.m_aResults[3].Reset();
      }
    }
  }
  if (m.m_rows.Count() == 0) return;
  ElementMatch& delivery = m.m_rows[0].m_aMatches[kTermDeliveryService];
  if (delivery.m_i32Quality != 13) return;
  const InputTermRow& services = m_inputTermRows[kTermDeliveryService];
  // One delivery word in the key, entry text or extra text of a term of the current candidate is
  // enough to keep quality 13. Without one, and also without any terms, the match falls to kind 4
  // and quality 7.
  for (std::uint64_t i = 0; i < services.Count(); ++i) {
    const InputTerm& term = services[i];
    if (!TestBit(term.m_bsCandidates, m.m_stCurrentCandidate)) continue;
    if (IsCanadianDeliveryWord(term.m_usKey) || IsCanadianDeliveryWord(term.m_usEntryText) ||
        IsCanadianDeliveryWord(term.m_usExtraText1)) {
      return;
    }
  }
  delivery.m_i32Kind = 4;
  delivery.m_i32Quality = 7;
}

void CountryProcessorCAN::PostFilterMatchStates() {
  if (m_eProcessMode != kProcessInteractive) return;
  // fill reads m_savedReferences at the state's own index, so states beyond the saved references
  // are left out.
  const std::uint64_t n = std::min<std::uint64_t>(StatesInUse(), m_savedReferences.Count());
  // The sixth result's second text, read from the reference's element
  // values where it is still empty.
  auto fill = [this](std::uint64_t s) {
    ElementResult& unit = m_matchStates[s].m_aResults[5];
    if (!unit.m_usText2.IsEmpty()) return;
    // m_i64Value is the start and m_i64Count the length of the span; a start outside the text
    // gives an empty string.
    AssignClampedSpan(unit.m_usText2, m_savedReferences[s].m_ausTexts[kReferenceElementValues],
                      unit.m_i64Value, unit.m_i64Count);
  };
  DropFlaggedTwins(
      m_matchStates, n, m_pAllocator,
      [&](std::uint64_t i) {
        // Takes states whose first result has quality 13 and whose sixth has quality 8 and a
        // length. FinalFilterMatchStates asks for a sixth result of length 0, so the two
        // conditions exclude each other.
        const ElementResult& unit = m_matchStates[i].m_aResults[5];
        if (m_matchStates[i].m_aResults[0].m_i32Quality != 13 || unit.m_i32Quality != 8 ||
            unit.m_i64Count == 0) {
          return false;
        }
        fill(i);
        return true;
      },
      [&](std::uint64_t i, std::uint64_t j) {
        const ElementResult& unitA = m_matchStates[i].m_aResults[5];
        const ElementResult& unitB = m_matchStates[j].m_aResults[5];
        if (m_matchStates[j].m_aResults[0].m_i32Quality != 13 || unitB.m_i32Quality != 8 ||
            unitB.m_i64Count != unitA.m_i64Count) {
          return false;
        }
        fill(j);
        return unitB.m_usText1.HasSameUnits(unitA.m_usText1);
      });
}

void CountryProcessorCAN::FinalFilterMatchStates() {
  if (m_eProcessMode == kProcessFastCompletion) return;
  const ElementMatch none(m_pAllocator);
  auto plain = [&](std::uint64_t i) {
    const MatchState& s = m_matchStates[i];
    return At(s, 0, kTermBuilding, none).m_usText.IsEmpty() &&
           s.m_aResults[0].m_i32Quality == 13 && s.m_aResults[5].m_i64Count == 0;
  };
  DropFlaggedTwins(m_matchStates, StatesInUse(), m_pAllocator, plain,
                   [&](std::uint64_t /*i*/, std::uint64_t j) { return plain(j); });
}

// Runs nine tests in order and returns true at the first that decides, often after setting a
// status digit or match status; false means that none applied. The order matters, because a later
// test sees only states that the earlier ones let pass.
bool CountryProcessorCAN::ReviewMatchCodes(MatchState& m, CandidateReference& reference,
                                           const CandidateAttributes& details) {
  const ElementMatch none(m_pAllocator);
  const std::int32_t mode = m_eProcessMode;
  ElementResult* results = m.m_aResults;
  ElementMatch& postal = m.m_emPostalCode;
  const std::uint64_t rows = m.m_rows.Count();
  ElementMatch* delivery = m.MatchAt(0, kTermDeliveryService);
  ElementMatch* delivery2 = m.MatchAt(1, kTermDeliveryService);
  ElementMatch* subBuilding = m.MatchAt(0, kTermSubBuilding);
  const ElementMatch& street = At(m, 0, kTermStreet, none);
  const ElementMatch& organization = At(m, 0, kTermOrganization, none);
  const ElementMatch& locality = At(m, 0, kTermLocality, none);
  const UniString& deliveryText = delivery != nullptr ? delivery->m_usText : none.m_usText;
  const std::int32_t t3 = results[2].m_i32Quality;
  const std::int32_t q6 = results[5].m_i32Quality;
  const std::int32_t k6 = results[5].m_i32Kind;
  const bool postalIndex = postal.m_i32Index >= 0;

  // 1. A weak element result with no sweep or special case behind it.
  if (m_bCandidateSetsRematched == 0 && m_bKeptStateAdjusted == 0) {
    for (int k = 0; k < kNumberSlots; ++k) {
      // Quality 7 with kind 3 counts as weak outside certified mode only. The first such slot gets
      // digit 3 and ends the loop, so later slots keep their digits.
      if (results[k].m_i32Quality == 3 ||
          (results[k].m_i32Quality == 7 && results[k].m_i32Kind == 3 && mode != kProcessCertified)) {
        results[k].m_i32StatusDigit = 3;
        return true;
      }
    }
  }
  // 2. A partial postal code.
  if (postal.m_i32Quality == 7) {
    bool decided = false;
    // With an index and a third result other than 4, only a street of quality 8 beside a third
    // result of 0 decides at once. Otherwise the tests for a third result of 4 are passed over and
    // the second service is tried.
    if (postalIndex && t3 != 4) {
      if (street.m_i32Quality == 8 && t3 == 0) return true;
      decided = true;  // straight to the second delivery service
    }
    if (!decided && t3 == 4 && postalIndex) {
      if ((m_ui32OutcomeFlags & kLinkedPostBox) != 0 &&
          (static_cast<std::uint32_t>(m.m_i32OutcomeFlags) & kDeliveryReplaced) != 0) {
        results[2].m_i32Kind = 3;
        results[2].m_i32StatusDigit = 3;
        if (delivery2 != nullptr && delivery2->m_i32Kind != 0) delivery2->m_i32Kind = 2;
        return true;
      }
      if (street.m_i32Quality == 8) return true;
    }
    if (!decided && t3 == 4 && deliveryText.EqualsAscii("GD") && street.m_i32Quality <= 6) {
      if (rows >= 2 && delivery2 != nullptr && delivery2->m_i32Kind == 0) delivery2->Reset(false);
      postal.m_i32Status = 7;
      if (delivery != nullptr) delivery->m_i32Status = 7;
      return true;
    }
    if (street.m_i32Quality != 13 && rows >= 2 && delivery2 != nullptr &&
        delivery2->m_i32Quality == 7) {
      postal.m_i32Status = 7;
      delivery2->m_i32Status = 7;
      return true;
    }
  }
  // 3. The unit hints of the candidate evaluation.
  if (m_bUnitHintExactAddress != 0 && (m_bUnitHintBuilding != 0 || m_bUnitHintOrganisation != 0)) {
    const bool organizationFlag = organization.m_bChanged != 0;
    // Quality 4 beside a changed organisation match qualifies with any kind; quality 9 needs kind
    // 1 and a second code of 9.
    if ((k6 == 1 && ((q6 == 9 && results[5].m_i32Code2 == 9) || (q6 == 4 && organizationFlag))) ||
        (k6 != 1 && q6 == 4 && organizationFlag)) {
      results[5].m_i32Kind = 3;
      results[5].m_i32Quality = 3;
      return true;
    }
    if (k6 == 0) {
      const UniString& items = reference.m_ausTexts[kReferenceValuesCodes];
      // Only codes after the first separator count: "12¤U" qualifies, while "U¤12" and a text
      // without a separator do not.
      const std::int32_t separator = items.FindChar(0x00A4, 0);
      bool unitOrBuilding = false;
      if (separator >= 0) {
        for (std::uint32_t i = static_cast<std::uint32_t>(separator) + 1; i < items.GetUnitLength(); ++i) {
          const char16_t c = items.GetUnits()[i];
          if (c == u'U' || c == u'B') unitOrBuilding = true;
        }
      }
      if (unitOrBuilding) {
        results[5].m_i32StatusDigit = 2;
        if (subBuilding != nullptr) subBuilding->m_i32Status = 2;
        return true;
      }
    }
  }
  // 4. A postal code below the exact ones.
  if (postal.m_i32Quality <= 9) {
    for (int k = 0; k < kNumberSlots; ++k) {
      if (results[k].m_i32Kind == 3) {
        results[k].m_i32StatusDigit = 3;
        return true;
      }
    }
  }
  // 5. The unit result.
  const bool unitMatched = q6 == 5 || q6 == 7 || q6 == 8;
  const std::int32_t unitQuality = subBuilding != nullptr ? subBuilding->m_i32Quality : 0;
  bool step6 = false;
  if (m_bUnitNumberAdjusted != 0 ||
      (static_cast<std::uint32_t>(m.m_i32OutcomeFlags) & kDeliveryReplaced) != 0 || !unitMatched) {
    if (unitQuality == 8 && k6 == 0 && q6 == 0) {
      results[5].m_i32StatusDigit = 2;
      return true;
    }
    step6 = true;
  } else if (details.m_bSecondStationByte != 0 || m_bReferenceHeaderFlag != 0) {
    if (mode != kProcessFastCompletion) {
      results[5].m_i32StatusDigit = k6 != 0 ? 3 : 2;
      return true;
    }
    m.m_bWork = 1;
    step6 = true;
  } else {
    step6 = unitQuality == 8 && k6 == 0;
  }
  // 6. The house number beside an exact postal code.
  if (step6 && m_bReferenceHeaderFlag != 0 && mode != kProcessFastCompletion &&
      postal.m_i32Quality == 13 &&
      (static_cast<std::uint32_t>(m.m_i32OutcomeFlags) & kDeliveryReplaced) == 0) {
    const std::int32_t q1 = results[0].m_i32Quality;
    if (q1 == 5 || q1 == 7 || q1 == 8) {
      results[0].m_i32StatusDigit = results[0].m_i32Kind != 0 ? 3 : 2;
      return true;
    }
    if (street.m_i32Quality >= 7 && street.m_i32Quality != 8 && results[0].m_i32Kind == 0 &&
        results[2].m_i32Kind == 0) {
      results[0].m_i32StatusDigit = 2;
      return true;
    }
  }
  // 7. A post-office box.
  if ((!postalIndex || (m_ui32OutcomeFlags & kPostBoxRecords) == 0) &&
      IsOneOf(deliveryText, {"PO BOX", "CP"})) {
    if ((t3 == 7 || t3 == 8) && results[2].m_i32Kind == 0) {
      results[2].m_i32StatusDigit = 2;
      // For a rural postal code the digit stays set, but the tests go on.
      if (!IsRuralPostalCode(postal.m_usText)) return true;
    }
    if (delivery != nullptr && delivery->m_pInputTerm == nullptr && m.m_stCurrentCandidate == 0 &&
        m_candidates.Count() != 0 && m_candidates[0].GetDeliveryServiceCount() == 1) {
      UniString text(m_pAllocator);
      m_candidates[0].GetDeliveryServiceText(0, text, true, true);
      text.ToUpper();
      // Upper-casing first lets the two searches ignore case. "CP 12" holds a P and "BOX 12" an X,
      // so both go on; "CASE 12" holds neither and returns true.
      if (text.FindChar(u'P', 0) < 0 && text.FindChar(u'X', 0) < 0) return true;
    }
  }
  // 8. A weak organisation beside a postal code without reference.
  if (postal.m_i32Quality == 8 && organization.IsWeak()) {
    const bool weakDelivery = delivery == nullptr || delivery->IsWeak();
    // There are two ways to qualify: a street of quality 7 scoring below 900000 beside a weak or
    // absent service, or a weak street beside a locality of quality 7 with at most six characters.
    if ((street.m_i32Quality == 7 && street.m_i32Score <= 899999 && weakDelivery) ||
        (street.IsWeak() && locality.m_i32Quality == 7 && locality.m_usText.GetCharLength() < 7)) {
      return true;
    }
  }
  // 9. The special addresses.
  if (mode == kProcessCertified && postal.m_i32Quality == 7) {
    const InputTerm* p = postal.m_pInputTerm;
    const InputTerm* s = street.m_pInputTerm;
    const InputTerm* l = locality.m_pInputTerm;
    const InputTerm* v = At(m, 0, kTermProvince, none).m_pInputTerm;
    // All four terms must exist, and all five texts must agree with one row of the table; the
    // house number is read from the street term.
    if (p != nullptr && s != nullptr && l != nullptr && v != nullptr) {
      for (const SpecialAddress& a : kSpecialAddresses) {
        if (HasText(p, a.postalCode) && HasText(s, a.street) && s->m_usNumberText.EqualsAscii(a.number) &&
            HasText(l, a.locality) && HasText(v, a.province)) {
          return true;
        }
      }
    }
  }
  return false;
}

// MarkAreaMatchStatus runs in every mode; only the sub-building status after it is limited to
// certified and batch mode.
void CountryProcessorCAN::AdjustElementInputCodes(MatchState& m) {
  MarkAreaMatchStatus(m);
  if (m_eProcessMode != kProcessCertified && m_eProcessMode != kProcessBatch) return;
  ElementMatch* unit = m.MatchAt(0, kTermSubBuilding);
  if (unit != nullptr && unit->m_i32Kind == 0 && (unit->m_i32Quality == 7 || unit->m_i32Quality == 8)) {
    unit->m_i32Status = 2;
  }
}

// For certified states with the kDeliveryReplaced bit, rewrites the codes: the postal code gets
// origin 10 whatever its quality, matches below quality 8 get origin 9 unless theirs is 1, and
// results below quality 8, or of quality 9 and kind 1, get 9 as their second code.
void CountryProcessorCAN::AdjustElementResultCodes(MatchState& m) {
  if (m_eProcessMode != kProcessCertified ||
      (static_cast<std::uint32_t>(m.m_i32OutcomeFlags) & kDeliveryReplaced) == 0) {
    return;
  }
  m.m_emPostalCode.m_i32OriginCode = 10;
  for (std::uint64_t r = 0; r < m.m_rows.Count(); ++r) {
    for (ElementMatch& match : m.m_rows[r].m_aMatches) {
      if (match.m_i32Quality < 8 && match.m_i32OriginCode != 1) match.m_i32OriginCode = 9;
    }
  }
  for (ElementResult& result : m.m_aResults) {
    if (result.m_i32Quality < 8 || (result.m_i32Quality == 9 && result.m_i32Kind == 1)) {
      result.m_i32Code2 = 9;
    }
  }
}

// Settles the level in three passes: level 1 without warning digits becomes 0, level 0 with doubts
// becomes 1, and a single live certified state that was adjusted or rematched gets its level anew,
// whatever the first two found. Both strings are edited on the way, so a later pass sees the
// earlier edits.
void CountryProcessorCAN::UpdateResultLevel(const MatchState& m, CandidateRecord& result,
                                            UniString& input, UniString& status) {
  std::int32_t level = ResultLevel();
  const auto flagged = [this](std::uint32_t i) { return (m_ui32StatusCodeMask >> i & 1u) != 0; };
  const ElementMatch none(m_pAllocator);
  if (level == 1 && At(m, 0, kTermLocality, none).m_i32Score >= 999999) {
    bool bad = false;
    for (std::uint32_t i = 0; i < 18 && !bad; ++i) {
      const char16_t in = DigitAt(input, i);
      const char16_t out = DigitAt(status, i);
      bad = in == u'3' || in == u'4' || (out >= u'1' && out <= u'3') || (out >= u'5' && out <= u'7') ||
            (out == u'8' && flagged(i));
    }
    if (!bad) level = 0;
  }
  // Digits and letters up to 'B' stay; from 'C' on, status becomes '7' and input '4'. This happens
  // at any level, unlike the similar change at position 10 below, which needs level 0.
  if (m_bUnitNumberAdjusted != 0 && DigitAt(status, 14) > u'B') {
    SetDigit(input, 14, u'4');
    SetDigit(status, 14, u'7');
  }
  if (level == 0) {
    // A level just changed to 0 is tested again here: residue, a candidate mark or one of the two
    // adjustment flags can still bring it back to 1.
    bool doubtful = TestBit(m_candidateMarks, m.m_stCurrentCandidate) || result.GetResidueCount() != 0;
    if (m_bUnitNumberAdjusted != 0 || m_bHashPrefixDropped != 0) {
      doubtful = true;
      if (m_bHashPrefixDropped != 0 && DigitAt(status, 10) >= u'C') {
        SetDigit(input, 10, u'4');
        SetDigit(status, 10, u'7');
      }
    }
    for (std::uint32_t i = 0; i < 18 && !doubtful; ++i) {
      const char16_t out = DigitAt(status, i);
      doubtful = out == u'6' || out == u'7' || (out == u'8' && flagged(i));
    }
    if (doubtful) level = 1;
  }
  if (m_eProcessMode == kProcessCertified && m_ui64LiveStates == 1 &&
      (m_bKeptStateAdjusted != 0 || m_bCandidateSetsRematched != 0)) {
    const InputTermRow& postalTerms = m_inputTermRows[kTermPostalCode];
    const char* type = "G";
    // G stays for a state without a postal index or postal term, and for one that is neither box
    // nor rural; box records take precedence over a rural code.
    if (m.m_emPostalCode.m_i32Index < 0 || postalTerms.Count() == 0) {
      type = "G";
    } else if ((m_ui32OutcomeFlags & kPostBoxRecords) != 0) {
      type = "L";
    } else if (IsRuralPostalCode(postalTerms[0].m_usEntryText)) {
      type = "R";
    }
    result.resultTexts[kAddressType].AssignLatin1(type, 1);
    // Positions 6 to 17 whose input is not '0' are levelled to '2' and '4', which removes any '7'
    // or '8' there. Only positions 0, 2 and 4 then count as corrections for the level.
    for (std::uint32_t i = 6; i < 18; ++i) {
      if (DigitAt(input, i) == u'0') continue;
      SetDigit(input, i, u'2');
      SetDigit(status, i, u'4');
    }
    bool corrected = false;
    for (std::uint32_t i : {0u, 2u, 4u}) {
      corrected = corrected || DigitAt(status, i) == u'7' || DigitAt(status, i) == u'8';
    }
    level = m_bCandidateSetsRematched == 0 && corrected ? 1 : 0;
  }
  SetResultLevel(level);
}

// Positions 6 to 17 must hold neither '7' nor '8' nor a character above 'B'; positions past the
// end read as '0' and pass. Position 10 may hold '8' when the first delivery service is GD.
bool CountryProcessorCAN::IsStatusFreeOfCorrections(const MatchState& m, const UniString& status) {
  const ElementMatch* delivery = m.MatchAt(0, kTermDeliveryService);
  const bool generalDelivery = delivery != nullptr && delivery->m_usText.EqualsAscii("GD");
  for (std::uint32_t i = 6; i < 18; ++i) {
    const char16_t c = DigitAt(status, i);
    if (c != u'7' && c != u'8' && c <= u'B') continue;
    if (c == u'8' && i == 10 && generalDelivery) continue;
    return false;
  }
  return true;
}

// ---- Slot overrides ----------------------------------------------------------

void CountryProcessorCAN::OnResultRoute(MatchState& state, CandidateReference& context,
                                               CandidateAttributes& extra) {
  ReviewMatchState(state, context, extra);
}

void CountryProcessorCAN::AdjustResultCount() {
  // The base version runs first, so the filter works on the states it leaves in use.
  CountryProcessor::AdjustResultCount();
  PostFilterMatchStates();
}

void CountryProcessorCAN::OnResultsBuilt() { FinalFilterMatchStates(); }

bool CountryProcessorCAN::CompleteResultUnits(MatchState& state, CandidateReference& context,
                                              CandidateAttributes& /*extra*/) {
  // The details saved beside this reference (the current ones for a
  // reference that is not a saved one).
  const CandidateAttributes* details = &m_currentAttributes;
  for (std::uint64_t i = 0; i < m_savedReferences.Count() && i < m_savedAttributes.Count(); ++i) {
    // Saved references are recognised by address, not by content, so a copy of one would be given
    // the current attributes.
    if (&m_savedReferences[i] == &context) {
      details = &m_savedAttributes[i];
      break;
    }
  }
  return ReviewMatchCodes(state, context, *details);
}

void CountryProcessorCAN::AdjustStatusCodes(MatchState& state) { AdjustElementInputCodes(state); }

// Whatever the hook's name says, the work done here is on origin and result codes.
void CountryProcessorCAN::AdjustMalaysianStreet(MatchState& state) { AdjustElementResultCodes(state); }

std::int32_t CountryProcessorCAN::ResidueStatusDigit(const MatchState& state,
                                                     CandidateRecord& candidate,
                                                     UniString& status, UniString& reference) {
  // The hook's status is passed on as input and its reference as status. The level is stored
  // through SetResultLevel, so the returned digit is always 0.
  UpdateResultLevel(state, candidate, status, reference);
  return 0;
}

bool CountryProcessorCAN::ClassifyStatusCode(const MatchState& match, const UniString& codes) {
  return IsStatusFreeOfCorrections(match, codes);
}

}  // namespace QV
