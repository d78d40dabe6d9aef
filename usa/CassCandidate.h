// CassCandidate: one candidate address of a US request: the matched
// reference record's texts, the assembled output lines, the street parts,
// scores, DPV values and flag blocks.
//
// The matcher names several members by their role; those that the flow
// and the result writers already carried keep their names here:
//
//   m_organization Firm          m_locality City         m_state State
//   m_postalCode Zip             m_postalCodeAddOn Zip4  m_number PrimaryNumber
//   m_parts Parts                m_residueTexts AlternativeLines
//   m_province SecondProvince    m_localityAlternate CityAlternative
//   m_score RankScore            m_order RankOrder (read as signed)
//   Confidence MatchScore        DeliveryPointCode DpvConfirmation
//   unit designator, its standard form, unit number UnitDesignator1,
//     UnitDesignator1Alt, UnitNumber1 (and 2, 3 for the second and third)
//   unit match code (10 at creation) RankLevel
//   designator match code (4 at creation) RankClass
//   the seven indexes (-1 at creation) the seven DPV tri-states, DpvCmra
//     to Dsf2NoStats
//   firm score FirmScore         m_flags MatchFlags      the five trailing
//   flags RecordFlags            m_urbanizationScore UrbanizationState
//   the number try's kind NumberState (also MatchKind), its range class
//     UnitState, range role RankClass and list flag DesignatorSlot
//   penalty points StreetPoints  code (A or B) BaseAlternateCode
//
// Creation (CassCandidate::Construct) is the constructor; CassCandidate::
// Destruct is the destructor (the storage stays with the caller).
//
// Thread-safety: none; a candidate belongs to one request.

#ifndef QV_USA_CASSCANDIDATE_H
#define QV_USA_CASSCANDIDATE_H

#include <cstdint>

#include "base/Allocator.h"
#include "usa/LazyByteString.h"
#include "usa/UsAddressParts.h"

namespace QV {

struct CassCandidate {
  static constexpr int kMatchFlagCount = 40;
  static constexpr int kRecordFlagCount = 5;
  static constexpr int kAlternativeLineCount = 6;
  // MatchFlags kept by ClearFlagsForRestep.
  static constexpr int kRestepKeptFlags[8] = {4, 5, 8, 23, 31, 32, 33, 34};

  // The initial state of a new candidate: every text unset, the parts as
  // constructed, flags false, RankClass 4, RankLevel 10, the seven DPV
  // tri-states -1, every other integer 0.
  explicit CassCandidate(ZBRL::Allocator* allocator);

  CassCandidate(const CassCandidate&) = delete;
  CassCandidate& operator=(const CassCandidate&) = delete;

  // Every text (an empty source empties a set field and leaves an unset one
  // unset), the street parts, every integer and flag of `source`.
  void CopyFrom(const CassCandidate& source);

  // Clears all 40 MatchFlags.
  static void ClearFlags(std::uint8_t* flags);
  // Clears the MatchFlags other than 4, 5, 8, 23, 31, 32, 33 and 34.
  static void ClearFlagsForRestep(std::uint8_t* flags);

  LazyByteString ResultDelimiter;  // the first text field
  LazyByteString Country;
  LazyByteString Firm;
  LazyByteString DeliveryLine;
  LazyByteString DeliveryLineMarkup;
  LazyByteString SecondLine;
  LazyByteString SecondLineMarkup;
  LazyByteString Urbanization;
  LazyByteString LastLine;
  LazyByteString LastLineMarkup;
  LazyByteString City;
  LazyByteString State;
  LazyByteString Zip;
  LazyByteString Zip4;
  LazyByteString PrimaryNumber;
  LazyByteString BoxDesignator;
  LazyByteString RouteBoxNumber;
  LazyByteString RouteBoxDesignator;
  LazyByteString UnitDesignator1;
  LazyByteString UnitDesignator1Alt;
  LazyByteString UnitNumber1;
  LazyByteString UnitDesignator2;
  LazyByteString UnitDesignator2Alt;
  LazyByteString UnitNumber2;
  LazyByteString UnitDesignator3;
  LazyByteString UnitDesignator3Alt;
  LazyByteString UnitNumber3;
  LazyByteString Building;
  LazyByteString ReferenceName;
  LazyByteString DualBoxDesignator;
  LazyByteString DualBoxNumber;
  LazyByteString BoxQualifier;
  LazyByteString PmbDesignator;
  LazyByteString PmbNumber;
  LazyByteString GeneralDelivery;
  LazyFieldArray<kAlternativeLineCount> AlternativeLines;
  LazyByteString SecondProvince;
  LazyByteString CityAlternative;
  LazyByteString DeliveryPoint;
  LazyByteString CarrierRoute;
  LazyByteString RecordType;
  LazyByteString FinanceNumber;
  LazyByteString LacsIndicator;
  LazyByteString CongressionalDistrict;
  LazyByteString CountyCode;
  LazyByteString CountyName;
  LazyByteString TimeZone;
  LazyByteString LacsLinkReturnCode;
  LazyByteString SuiteLinkReturnCode;
  LazyByteString ElotFlag;
  LazyByteString ElotSequence;
  LazyByteString DpvFootnote1;
  LazyByteString DpvFootnote2;
  LazyByteString DpvFootnote3;
  LazyByteString FirmZip4;
  // The matcher's texts.
  LazyByteString AddOnLow;       // first add-on of the matched range
  LazyByteString AddOnHigh;      // last add-on of the range
  LazyByteString LocalityVariant;    // the "?" field of the city record
  LazyByteString LocalityLastLine;   // the locality used for the last line
  LazyByteString LocalityCode;       // the "+" field of the city record
  LazyByteString NameUsage;          // "N" or "Y"
  LazyByteString NameKind;           // last character of the city text
  LazyByteString UnitRangeMark;      // "L"
  LazyByteString BaseAlternateCode;  // "A" or "B"
  LazyByteString UnitRangeValue;     // "00" with the unit range mark
  LazyByteString UnitListText;       // the whole unit-list text
  LazyByteString ReferenceFirm;      // the firm text of the matched record
  LazyFieldArray<4> CheckTexts;      // [1] and [2] go to the second built-in check
  LazyFieldArray<3> TrailingTexts;   // "AA", "U1", "" once the input ZIP+4 is accepted
  LazyByteString NamesText;          // the names of the matched street record group
  LazyFieldArray<2> GroupTexts;
  UsAddressParts Parts;

  std::int32_t MatchScore = 0;  // hundredths of a percent
  std::int32_t FirmScore = 0;
  std::int32_t UnitFirmScore = 0;  // the firm score taken with the input's units
  std::int32_t NumberState = 0;
  std::int32_t UnitState = 0;
  std::int32_t UrbanizationState = 0;
  std::int32_t RankClass = 4;
  std::int32_t RankLevel = 10;
  std::int32_t RankFlag = 0;
  std::int32_t DpvConfirmation = 0;
  std::int32_t RdiState = 0;
  std::int32_t DpvCmra = -1;
  std::int32_t DpvPbsa = -1;
  std::int32_t DpvDoorNotAccessible = -1;
  std::int32_t DpvNoStat = -1;
  std::int32_t DpvFalsePositive = -1;
  std::int32_t Dsf2Vacant = -1;
  std::int32_t Dsf2NoStats = -1;
  std::uint32_t RankScore = 0;
  std::uint32_t MismatchCount = 0;
  std::uint32_t PrimarySimilarity = 0;
  std::uint32_t SecondarySimilarity = 0;
  std::uint32_t RankOrder = 0;
  std::uint8_t MatchFlags[kMatchFlagCount] = {};
  std::uint8_t RecordFlags[kRecordFlagCount] = {};
  std::uint8_t RankPreferred = 0;
  // The matcher's scores and match values.
  std::uint32_t LocalityScore = 0;  // 0 to 10,020
  std::uint32_t StateScore = 0;     // 10,000, 9,900 or 8,500
  std::uint32_t ZipScore = 0;
  std::uint32_t StreetPoints = 0;   // penalty points, fewer is better
  std::uint32_t MatchedNameIndex = 0;
  std::uint32_t List2Value = 0;     // range id of the matched name
  std::uint32_t List3Value = 0;     // lookup id of the matched name
  std::uint32_t NameIndex = 0;
  std::uint32_t MatchValue4 = 0;
  std::uint32_t MatchKind = 0;
  std::uint32_t MatchValue3 = 0;
  std::uint32_t DesignatorSlot = 0;
  std::uint32_t MatchValue = 0;     // 4 once the input ZIP+4 is accepted
  std::uint32_t BuiltInCheck = 0;   // 0 not run, 1 found, 2 not found
  std::uint32_t SecondCheckValue = 0;
  std::uint32_t StreetRecordId = 0;
  std::uint32_t FirstNameIndex = 0;
  // A count of the candidate's last line: when non-zero, the city counts as
  // an alternate one (nothing fills it yet; 0 keeps the later-alternative
  // flag the only source).
  std::uint32_t FirstCount = 0;
  // The default and exact-match marks of high-rise and rural-route records,
  // and the box-only mark of the ZIP code.
  std::uint8_t HighriseDefault = 0;
  std::uint8_t HighriseExact = 0;
  std::uint8_t RuralRouteDefault = 0;
  std::uint8_t RuralRouteExact = 0;
  std::uint8_t PoBoxOnly = 0;
  // Set by the matcher on candidates that the street-key test leaves alone.
  std::uint8_t Marker = 0;
};

}  // namespace QV

#endif  // QV_USA_CASSCANDIDATE_H
