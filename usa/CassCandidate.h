// CassCandidate: one candidate address of a US request: the matched
// reference record's texts, the assembled output lines, the street parts,
// scores, DPV values and flag blocks.
//
// Stand-in: the fields the CASS flow and the built-in US path read and
// write, in their initial state, with the two flag-block clears; the CASS
// matcher replaces this file with its full candidate record and its fill
// and copy operations.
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
  UsAddressParts Parts;

  std::int32_t MatchScore = 0;  // hundredths of a percent
  std::int32_t FirmScore = 0;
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
  // Set by the matcher on candidates that the street-key test leaves alone.
  std::uint8_t Marker = 0;
};

}  // namespace QV

#endif  // QV_USA_CASSCANDIDATE_H
