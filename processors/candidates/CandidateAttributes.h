// CandidateAttributes: further values of one candidate kept beside its match
// state and reference: four texts, values and flags of the ranking steps.
// The processor holds the current one and, per saved candidate, a copy in a
// CandidateAttributesArray.
//
// Thread-safety: a record belongs to one processor.

#ifndef QV_PROCESSORS_CANDIDATEATTRIBUTES_H
#define QV_PROCESSORS_CANDIDATEATTRIBUTES_H

#include <cstdint>

#include "base/Allocator.h"
#include "processors/base/RecordArray.h"
#include "text/UniString.h"

namespace QV {

struct CandidateAttributes {
  static constexpr int kTexts = 4;

  // Texts empty, values 0, the first of the six trailing flags 1.
  explicit CandidateAttributes(ZBRL::Allocator* allocator)
      : m_ausTexts{UniString(allocator), UniString(allocator), UniString(allocator),
                   UniString(allocator)},
        m_usUnitText(allocator),
        m_usStreetType(allocator) {}
  CandidateAttributes(ZBRL::Allocator* allocator, const CandidateAttributes& source)
      : CandidateAttributes(allocator) {
    Assign(source);
  }
  CandidateAttributes(const CandidateAttributes&) = delete;
  CandidateAttributes& operator=(const CandidateAttributes&) = delete;

  void Assign(const CandidateAttributes& source) {
    if (&source == this) return;
    for (int i = 0; i < kTexts; ++i) m_ausTexts[i].AssignOrClear(source.m_ausTexts[i]);
    CopyValues(source);
  }

  // Empties the texts and returns every value and flag to its initial value.
  void Reset() {
    for (UniString& text : m_ausTexts) text.AssignUnits(nullptr, 0);
    for (std::int32_t& v : m_ai32Values) v = 0;
    for (std::uint8_t& f : m_abFlags) f = 0;
    m_ai32Values2[0] = m_ai32Values2[1] = 0;
    m_i64Value = 0;
    m_ui64MatchCode = 0;
    m_i32RangeCode = 0;
    for (std::uint8_t& f : m_abTrailFlags) f = 0;
    m_abTrailFlags[0] = 1;
    m_usUnitText.AssignUnits(nullptr, 0);
    m_bBuildingTypeA = m_bBuildingTypeB = 0;
    m_usStreetType.AssignUnits(nullptr, 0);
    m_ui32ElementMarks = 0;
    m_ui32ReferenceMatchFlags = 0;
    m_bUnitCompound = m_bUnitDigitFirst = m_bUnitLetterFirst = 0;
    m_bStationByte = m_bSecondStationByte = 0;
    m_bRouteMatchMark = 0;
  }

  UniString m_ausTexts[kTexts];
  std::int32_t m_ai32Values[6] = {};
  std::uint8_t m_abFlags[3] = {};
  std::int32_t m_ai32Values2[2] = {};
  std::int64_t m_i64Value = 0;
  std::uint8_t m_abTrailFlags[6] = {1, 0, 0, 0, 0, 0};
  // The per-match code of the current match summary (4: a short British
  // term text whose second and third characters are "12").
  std::uint64_t m_ui64MatchCode = 0;
  // The kilometre-range code of the street search term of the match (0
  // none, 4, 7, 13 inside), copied with the street term's texts.
  std::int32_t m_i32RangeCode = 0;
  // The unit text of the match, and the building class of its building
  // part (A: the reference's class mask holds 0x400; B: another class),
  // which the Canadian result comparison reads.
  UniString m_usUnitText;
  std::uint8_t m_bBuildingTypeA = 0;
  std::uint8_t m_bBuildingTypeB = 0;
  // The street type word of the match's street term; the element marks of
  // the street-term step (bit 0: it gave the delivery service code 10); the
  // reference match flags and the unit's form (a compound unit, one that
  // begins with a digit or with a letter) of the candidate evaluation.
  UniString m_usStreetType;
  std::uint32_t m_ui32ElementMarks = 0;
  std::uint32_t m_ui32ReferenceMatchFlags = 0;
  std::uint8_t m_bUnitCompound = 0;
  std::uint8_t m_bUnitDigitFirst = 0;
  std::uint8_t m_bUnitLetterFirst = 0;
  // The station bytes of the matched reference record (set: the record's
  // station answers the first, the second delivery level); no step of the
  // reference reading fills them yet.
  std::uint8_t m_bStationByte = 0;
  std::uint8_t m_bSecondStationByte = 0;
  // Set when a rural-route candidate dropped its street for the route (the
  // Canadian evaluation); the Canadian rural-route walk counts such matches.
  std::uint8_t m_bRouteMatchMark = 0;

 private:
  void CopyValues(const CandidateAttributes& source) {
    for (int i = 0; i < 6; ++i) m_ai32Values[i] = source.m_ai32Values[i];
    for (int i = 0; i < 3; ++i) m_abFlags[i] = source.m_abFlags[i];
    m_ai32Values2[0] = source.m_ai32Values2[0];
    m_ai32Values2[1] = source.m_ai32Values2[1];
    m_i64Value = source.m_i64Value;
    m_ui64MatchCode = source.m_ui64MatchCode;
    m_i32RangeCode = source.m_i32RangeCode;
    for (int i = 0; i < 6; ++i) m_abTrailFlags[i] = source.m_abTrailFlags[i];
    m_usUnitText.AssignOrClear(source.m_usUnitText);
    m_bBuildingTypeA = source.m_bBuildingTypeA;
    m_bBuildingTypeB = source.m_bBuildingTypeB;
    m_usStreetType.AssignOrClear(source.m_usStreetType);
    m_ui32ElementMarks = source.m_ui32ElementMarks;
    m_ui32ReferenceMatchFlags = source.m_ui32ReferenceMatchFlags;
    m_bUnitCompound = source.m_bUnitCompound;
    m_bUnitDigitFirst = source.m_bUnitDigitFirst;
    m_bUnitLetterFirst = source.m_bUnitLetterFirst;
    m_bStationByte = source.m_bStationByte;
    m_bSecondStationByte = source.m_bSecondStationByte;
    m_bRouteMatchMark = source.m_bRouteMatchMark;
  }
};

using CandidateAttributesArray = RecordArray<CandidateAttributes>;

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATEATTRIBUTES_H
