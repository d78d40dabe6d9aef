// Canadian corrections of a candidate's element matches once the conflict
// step has dropped the weak ones, and the filling of the candidate summary
// before the final adjustments of the total: weak street and locality
// scores, the house-number placeholder "999999", entries without a street
// part, perfect rural answers (rural routes, general delivery), a second
// delivery service that only repeats the locality, the postal-code floor,
// locality alternatives of the reference text, corrected input, and the
// unit hints the result codes read.
//
// A cleared match is reset and marked unmatched (the ranking then counts it
// as cleared); a cleared result is reset. The summary's reference flags
// (A below) decide several rules: 0x40 and 0x80 delivery records, 0x100 and
// 0x80000 entries without a street part, 0x4000 and 0x200000 general
// delivery.

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/ElementScoreTables.h"
#include "processors/search/ReferenceRecordCodes.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

constexpr std::uint32_t kDeliveryRecord = 0x40 | 0x80;
constexpr std::uint32_t kNoStreetPart = 0x100 | 0x80000;
constexpr std::uint32_t kGeneralDelivery = 0x4000 | 0x200000;
constexpr std::int32_t kPerfect = 1000000;

constexpr int kHouseNumberResult = 0;
constexpr int kDeliveryResult = 2;
constexpr int kSecondDeliveryResult = 3;
constexpr int kUnitResult = 5;

void Clear(ElementMatch& m) {
  m.Reset(false);
  m.m_bUnmatched = 1;
}

bool IsCleared(const ElementMatch& m) { return m.m_bUnmatched != 0; }

bool IsDigit(std::uint32_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool CountryProcessorCAN::HasMatchingInputTerm(const SearchTerm& term, std::int64_t row,
                                               std::int64_t subKind) const {
  if (row < 0 || row >= kInputTermRowCount) return false;
  const UniString& words = NormalizedText(term).IsEmpty() ? TermText(term) : NormalizedText(term);
  if (words.IsEmpty()) return false;
  const InputTermRow& terms = m_inputTermRows[row];
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    const InputTerm& in = terms[i];
    // Level 0: a term the parse gave no level.
    if (in.m_i64Level != 0 && in.m_i64Level != subKind + 1) continue;
    if (SameUnits(words, NormalizedText(in)) || SameUnits(words, TermText(in))) return true;
  }
  return false;
}

bool CountryProcessorCAN::ConfirmLocalityAlternative() {
  StringList texts(m_pAllocator), codes(m_pAllocator);
  SplitCodedText(m_usReferenceText, texts, codes);
  // Texts and codes pair by position, up to the shorter list.
  const StringList::Node* text = texts.GetHead();
  const StringList::Node* code = codes.GetHead();
  while (text != nullptr && code != nullptr) {
    if (!code->text.StartsWithAscii("L1")) {
      text = text->next;
      code = code->next;
      continue;
    }
    SearchTerm term(m_pAllocator, static_cast<std::int32_t>(m_eCountry), kTermLocality, 0);
    text = text->next;
    code = code->next;
    for (; text != nullptr && code != nullptr && code->text.StartsWithAscii("A");
         text = text->next, code = code->next) {
      PrepareSearchTermWords(term, text->text);
      if (!HasMatchingInputTerm(term, kTermLocality, 0)) continue;
      const UniString& type = QualifierText(term);
      if (type.IsEmpty() ? CodeUnit(code->text, 4) == u'1'
                         : m_usReferencePostalCode.StartsWith(type)) {
        return true;
      }
    }
    // The pair that ended the group is examined in turn: it may open the
    // next one.
  }
  return false;
}

void CountryProcessorCAN::NoteCorrectedTermUsed() {
  m_bCorrectedTermUsed = 0;
  const std::uint64_t candidate = m_matchState.m_stCurrentCandidate;
  for (const InputTermRow& terms : m_inputTermRows) {
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      if (terms[i].m_bCorrected != 0 && TestBit(terms[i].m_bsCandidates, candidate)) {
        m_bCorrectedTermUsed = 1;
        return;
      }
    }
  }
}

void CountryProcessorCAN::CorrectCandidateElements() {
  MatchState& s = m_matchState;
  if (s.m_rows.Count() == 0) return;
  CandidateMatch& row = s.m_rows[0];
  ElementMatch& street = row.m_aMatches[kTermStreet];
  ElementMatch& delivery = row.m_aMatches[kTermDeliveryService];
  ElementMatch& unit = row.m_aMatches[kTermSubBuilding];
  ElementMatch& locality = row.m_aMatches[kTermLocality];
  ElementMatch& postal = s.m_emPostalCode;
  ElementResult& number = s.m_aResults[kHouseNumberResult];
  ElementResult& deliveryResult = s.m_aResults[kDeliveryResult];
  const bool certified = m_eProcessMode == kProcessCertified;
  const bool rural = IsRuralPostalCode(m_usReferencePostalCode);
  const bool noSetGroups = !m_candidateSets.HasCandidateSets();
  const auto flags = [this] { return m_currentAttributes.m_ui32ReferenceMatchFlags; };
  const auto secondDelivery = [&s]() -> ElementMatch* {
    return s.m_rows.Count() >= 2 ? &s.m_rows[1].m_aMatches[kTermDeliveryService] : nullptr;
  };
  const auto streetTerm = [this]() -> SearchTerm* {
    const std::int64_t t = FindSearchTerm(kTermStreet, 0);
    return t < 0 ? nullptr : &m_searchTerms[static_cast<std::uint64_t>(t)];
  };
  const bool streetUsable = street.m_i32Quality == 7 || street.m_i32Quality >= 9;

  // 1. A delivery service the record does not hold.
  if (streetUsable && deliveryResult.m_i32Kind == 0 && delivery.m_i32Kind == 0 &&
      delivery.m_i32Status > 0 && (flags() & kDeliveryRecord) == 0) {
    if (certified) {
      Clear(delivery);
      deliveryResult.Reset();
      delivery.m_i32OriginCode = 1;
      deliveryResult.m_i32Code2 = 1;
    }
    delivery.m_i32Status = 0;
  }
  // 2. A street at its threshold beside a weak locality.
  const int table = m_i32ScoreTableRow == 1 ? 1 : 0;
  if (street.m_i32Quality == 7 && street.m_i32Score == ElementScoreThresholds[table][kTermStreet] &&
      locality.m_i32Quality == 7 && locality.m_i32Score <= 350000) {
    street.m_i32Score = 0;
    locality.m_i32Score = 0;
  }
  // 3. The house-number placeholder of the reference data.
  if (streetUsable && delivery.m_i32Quality > 9 && (flags() & kDeliveryRecord) == 0 &&
      number.m_i32Kind == 0) {
    if (m_bReferenceHeaderFlag == 0 || number.m_usText1.EndsWithAscii("999999")) number.Reset();
  }
  // 4. An entry without a street part keeps no street.
  if ((flags() & kNoStreetPart) != 0 && street.m_i32Kind == 0) {
    Clear(street);
    number.Reset();
    if (SearchTerm* t = streetTerm()) EmptyText(TermText(*t));
  }
  // 5. A perfect answer in a rural postal area.
  {
    ElementMatch* second = secondDelivery();
    if (street.m_i32Kind == 0 && unit.m_i32Kind == 0 && locality.m_i32Score == kPerfect &&
        postal.m_i32Score == kPerfect && delivery.m_i32Quality == 13 &&
        (second == nullptr || second->m_i32Kind == 0) && rural) {
      if ((flags() & kNoStreetPart) != 0) ++m_stRuralPostalCodeMatches;
      if (second != nullptr && second->m_i32Quality != 0 && m_usReferenceText.FindChar(u'|', 0) >= 0) {
        m_bReferenceTextWithAlternatives = 1;
      }
      if (noSetGroups && m_bRuralRouteInput != 0 &&
          (second == nullptr || second->m_i32Quality == 0) && delivery.m_usText.EqualsAscii("RR")) {
        Clear(street);
        number.Reset();
        if (SearchTerm* t = streetTerm()) {
          t->Reset();
          EmptyText(FullText(*t));
        }
        m_currentAttributes.m_bRouteMatchMark = 1;
      }
    }
  }
  // 6. A second delivery service that only repeats the locality (or any
  //    beside an exact rural postal code).
  if (ElementMatch* second = secondDelivery(); second != nullptr && second->m_i32Kind == 0) {
    if (SameUnits(second->m_usText, locality.m_usText) || (postal.m_i32Quality == 13 && rural)) {
      EmptyText(second->m_usText);
      second->m_i32Score = 0;
      second->m_i32Quality = 0;
      second->m_i32Status = 0;
    }
  }
  // 7. The postal-code floor of an exact street address.
  if (noSetGroups && locality.m_i32Quality == 13 && street.m_i32Quality == 13 &&
      delivery.m_i32Kind == 0 && number.m_i32Quality == 13 && postal.m_i32Score <= 599999) {
    postal.m_i32Score = 600000;
  }
  // 8. Delivery services of an entry without a street part in a rural area.
  if ((flags() & kNoStreetPart) != 0 && rural) {
    if (deliveryResult.m_i32Kind == 0 && delivery.m_i32Kind == 0) {
      Clear(delivery);
      deliveryResult.Reset();
    }
    if (ElementMatch* second = secondDelivery(); second != nullptr && second->m_i32Kind == 0) {
      Clear(*second);
    }
    s.m_aResults[kSecondDeliveryResult].Reset();
  }
  // 9. General delivery or a rural route the input names.
  if ((flags() & kGeneralDelivery) != 0 && rural && deliveryResult.m_i32Kind == 0 &&
      deliveryResult.m_i32Quality == 7) {
    const InputTermRow& services = m_inputTermRows[kTermDeliveryService];
    for (std::uint64_t i = 0; i < services.Count(); ++i) {
      const UniString& type = services[i].m_usQualifierText2;
      if (!type.EqualsAscii("GD") && !type.EqualsAscii("RR")) continue;
      delivery.Reset(false);
      deliveryResult.Reset();
      delivery.m_i32Status = 0;
      delivery.m_i32Kind = 2;
      delivery.m_i32Quality = 9;
    }
  }
  // 10. A locality known only by its class: kept when the reference text
  //     names it as an alternative.
  if ((locality.m_i32Quality == 10 || locality.m_i32Quality == 11) && !ConfirmLocalityAlternative()) {
    locality.m_i32Score = 998999;
    locality.m_i32Kind = 4;
    locality.m_i32Quality = 7;
  }
  // 11. Input that a correction made is no exact match.
  const auto corrected = [](const ElementMatch& m, std::int64_t fromRow) {
    return m.m_i64InputTermRow == fromRow && m.m_pInputTerm != nullptr &&
           m.m_pInputTerm->m_bCorrected != 0;
  };
  const auto lower = [](ElementMatch& m) {
    m.m_i32Score -= 50;
    m.m_i32Kind = 4;
    m.m_i32Quality = 7;
  };
  if ((unit.m_i32Quality == 13 || (unit.m_i32Quality == 8 && s.m_aResults[kUnitResult].m_i32Quality == 13)) &&
      corrected(unit, kTermSubBuilding)) {
    lower(unit);
  }
  NoteCorrectedTermUsed();
  if (m_bCorrectedTermUsed != 0 && unit.m_i32Score > 0) lower(unit);
  if (delivery.m_i32Quality == 13 && corrected(delivery, kTermDeliveryService)) lower(delivery);
  // 12. A second delivery service no input asked for.
  if (m_addedCandidates.Count() != 0) {
    ElementMatch* second = secondDelivery();
    if (second != nullptr && second->m_i32Kind == 2 && second->m_i32Quality == 1 &&
        GetInputRecord().GetDeliveryServiceCount() <= 1 && second->m_i64InputTermRow == -1) {
      Clear(*second);
    }
  }
}

bool CountryProcessorCAN::ReferenceHasStreetPart() const {
  StringList texts(m_pAllocator), codes(m_pAllocator);
  SplitCodedText(m_usReferenceText, texts, codes);
  for (const StringList::Node* code = codes.GetHead(); code != nullptr; code = code->next) {
    if (CodeElementKind(code->text) == kTermStreet) return true;
  }
  return false;
}

void CountryProcessorCAN::AdjustCandidateTotal() {
  MatchState& s = m_matchState;
  if (s.m_rows.Count() == 0) return;
  CandidateMatch& row = s.m_rows[0];
  CandidateAttributes& summary = m_currentAttributes;
  ElementResult& unitResult = s.m_aResults[kUnitResult];
  const ElementMatch& unit = row.m_aMatches[kTermSubBuilding];
  // 1. The street term of the entry's street part.
  if (ReferenceHasStreetPart()) {
    const std::int64_t t = FindSearchTerm(kTermStreet, 0);
    if (t >= 0) {
      const SearchTerm& term = m_searchTerms[static_cast<std::uint64_t>(t)];
      summary.m_ausTexts[0].AssignOrClear(TermText(term));
      summary.m_usStreetType.AssignOrClear(QualifierText(term));
      summary.m_ausTexts[1].AssignOrClear(term.m_usQualifierText2);
      summary.m_ai32Values[0] = term.m_i32CodeCounter;
      summary.m_ai32Values[1] = term.m_i32NameQuality;
      summary.m_ai32Values[2] = term.m_i32CodeValue;
      summary.m_ai32Values[3] = term.m_i32QualifierQuality;
    }
  }
  // 2. The unit text and its form.
  EmptyText(summary.m_usUnitText);
  summary.m_bUnitCompound = summary.m_bUnitDigitFirst = summary.m_bUnitLetterFirst = 0;
  if (!unitResult.m_usText1.IsEmpty()) summary.m_usUnitText.Assign(unitResult.m_usText1);
  const UniString& u = summary.m_usUnitText;
  if (!u.IsEmpty() && (unitResult.m_i32Kind == 3 || (unitResult.m_i32Kind == 0 && unitResult.m_bRuleFlag == 0))) {
    bool joined = false;
    for (std::uint32_t i = 0; i < u.GetUnitLength() && !joined; ++i) {
      const char16_t c = u.GetUnits()[i];
      joined = c == u'-' || c == u'~' || c == u'+' || c == u';';
    }
    if (!joined) {
      (IsDigit(u.FirstCodePoint()) ? summary.m_bUnitDigitFirst : summary.m_bUnitLetterFirst) = 1;
    } else if (u.FindChar(u',', 1) < 0) {
      summary.m_bUnitCompound = 1;
    } else {
      summary.m_bUnitCompound = 0;
      m_bUnitHintOrganisation = 0;
    }
  }
  // 3. The unit hints of an exact postal code.
  const ElementMatch& postal = s.m_emPostalCode;
  const ElementMatch& street = row.m_aMatches[kTermStreet];
  const bool exactNumber = s.m_aResults[kHouseNumberResult].m_i32Quality == 13;
  const bool unitPresent = !unit.m_usText.IsEmpty() || IsCleared(unit);
  if (postal.m_i32Quality == 13) {
    if (exactNumber) {
      if (unitPresent && street.m_i32Score > 879999 && street.m_i32Score >= m_i32CompleteStreetScore) {
        m_bUnitHintExactAddress = 1;
      }
      if (m_bReferenceHeaderFlag != 0 && IsCleared(row.m_aMatches[kTermOrganization]) &&
          (summary.m_bUnitCompound != 0 ||
           (unitResult.m_usText1.IsEmpty() && unitResult.m_i32Quality == 4))) {
        m_bUnitHintOrganisation = 1;
      }
    }
    if (s.m_i32Score == kPerfect && IsCleared(row.m_aMatches[kTermBuilding]) && exactNumber &&
        unitResult.m_bRuleFlag != 0) {
      m_bUnitHintBuilding = 1;
    }
    if ((m_currentReference.m_ui32RecordFlags & 0x10) != 0 && m_bUnitNumberAdjusted == 0 &&
        unitPresent && unitResult.m_i32Quality != 13 && unitResult.m_i32Kind != 0) {
      s.m_emPostalCode.m_i32OriginCode = 10;
      unitResult.MarkRuleMatch();
      if (m_eProcessMode == kProcessCertified) {
        unitResult.m_i32Kind = 1;
        unitResult.m_i32Quality = 9;
        unitResult.m_i32Code2 = 9;
      } else {
        unitResult.m_i32Code2 = 1;
      }
    }
  }
  // 4. A partial unit of a record without the unit flag.
  if ((m_currentReference.m_ui32RecordFlags & 0x10) == 0 &&
      (unitResult.m_i32Quality == 7 || unitResult.m_i32Quality == 8)) {
    s.m_i32Score -= 1050;
  }
  // 5. A street only the reference holds, on an entry without a street part.
  if ((summary.m_ui32ReferenceMatchFlags & kNoStreetPart) != 0 && street.m_i32Quality == 8) {
    Clear(row.m_aMatches[kTermStreet]);
  }
}

}  // namespace QV
