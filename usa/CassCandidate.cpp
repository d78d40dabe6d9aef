// CassCandidate: the initial state and the flag-block clears.
#include "usa/CassCandidate.h"

#include <cstring>

namespace QV {

// Sets up a candidate by handing one allocator to each member in the list, and resets blocks of
// match flags held as one byte per flag. The two clears work only on the block passed in and touch
// no member of the candidate. ClearFlags wipes the block, while ClearFlagsForRestep carries a
// chosen set of flags over.
CassCandidate::CassCandidate(ZBRL::Allocator* allocator)
    : ResultDelimiter(allocator),
      Country(allocator),
      Firm(allocator),
      DeliveryLine(allocator),
      DeliveryLineMarkup(allocator),
      SecondLine(allocator),
      SecondLineMarkup(allocator),
      Urbanization(allocator),
      LastLine(allocator),
      LastLineMarkup(allocator),
      City(allocator),
      State(allocator),
      Zip(allocator),
      Zip4(allocator),
      PrimaryNumber(allocator),
      BoxDesignator(allocator),
      RouteBoxNumber(allocator),
      RouteBoxDesignator(allocator),
      UnitDesignator1(allocator),
      UnitDesignator1Alt(allocator),
      UnitNumber1(allocator),
      UnitDesignator2(allocator),
      UnitDesignator2Alt(allocator),
      UnitNumber2(allocator),
      UnitDesignator3(allocator),
      UnitDesignator3Alt(allocator),
      UnitNumber3(allocator),
      Building(allocator),
      ReferenceName(allocator),
      DualBoxDesignator(allocator),
      DualBoxNumber(allocator),
      BoxQualifier(allocator),
      PmbDesignator(allocator),
      PmbNumber(allocator),
      GeneralDelivery(allocator),
      AlternativeLines(allocator),
      SecondProvince(allocator),
      CityAlternative(allocator),
      DeliveryPoint(allocator),
      CarrierRoute(allocator),
      RecordType(allocator),
      FinanceNumber(allocator),
      LacsIndicator(allocator),
      CongressionalDistrict(allocator),
      CountyCode(allocator),
      CountyName(allocator),
      TimeZone(allocator),
      LacsLinkReturnCode(allocator),
      SuiteLinkReturnCode(allocator),
      ElotFlag(allocator),
      ElotSequence(allocator),
      DpvFootnote1(allocator),
      DpvFootnote2(allocator),
      DpvFootnote3(allocator),
      FirmZip4(allocator),
      AddOnLow(allocator),
      AddOnHigh(allocator),
      LocalityVariant(allocator),
      LocalityLastLine(allocator),
      LocalityCode(allocator),
      NameUsage(allocator),
      NameKind(allocator),
      UnitRangeMark(allocator),
      BaseAlternateCode(allocator),
      UnitRangeValue(allocator),
      UnitListText(allocator),
      ReferenceFirm(allocator),
      CheckTexts(allocator),
      TrailingTexts(allocator),
      NamesText(allocator),
      GroupTexts(allocator),
      Parts(allocator) {}

// The caller's block must hold at least kMatchFlagCount bytes; all of them are overwritten.
void CassCandidate::ClearFlags(std::uint8_t* flags) { std::memset(flags, 0, kMatchFlagCount); }

void CassCandidate::ClearFlagsForRestep(std::uint8_t* flags) {
  // Starts as all zeros, so a flag that is not copied below ends up cleared.
  std::uint8_t kept[kMatchFlagCount] = {};
  // The entries of kRestepKeptFlags are indexes into both arrays and must stay below
  // kMatchFlagCount. Values are carried over unchanged, not reduced to 0 or 1.
  for (int k : kRestepKeptFlags) kept[k] = flags[k];
  std::memcpy(flags, kept, kMatchFlagCount);
}

}  // namespace QV
