// The Canadian rule dispatcher: which rewrite rule is tried on a candidate,
// under which conditions and in which order. The rules themselves live in
// the files beside this one; the text helpers they share are at the end.
//
// "Try" a rule: its true ends the dispatch with true; its false ends it
// with false once the candidate is no longer active (a replacing rule
// consumed it). "Call" a rule: only its true ends the dispatch.

#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/rules/CandidateRuleTexts.h"
#include "text/CharClass.h"

namespace QV {

using namespace CanadianRules;

#define QV_CAN_TRY(call)              \
  do {                                \
    if (call) return true;            \
    if (!c.IsActive()) return false;  \
  } while (0)
#define QV_CAN_CALL(call)     \
  do {                        \
    if (call) return true;    \
  } while (0)

namespace {

bool ListEmpty(const CandidateRecord& c, std::uint64_t s, int list) {
  return c.IsStreetElementListEmpty(s, list);
}

}  // namespace

bool CountryProcessorCAN::ApplyCountryRules(CandidateRecord& c) {
  const std::uint64_t streets = c.GetStreetCount();
  const std::uint64_t units = c.GetSubBuildingCount();
  const std::uint64_t services = c.GetDeliveryServiceCount();
  const auto found = [](std::uint64_t i, std::uint64_t count) { return i < count ? i : kNone; };
  const std::uint64_t s1 = found(c.FindStreetEntryByLevel(1, false), streets);
  const std::uint64_t s2 = found(c.FindStreetEntryByLevel(2, false), streets);
  std::uint64_t u1 = found(c.FindSubBuildingEntryByLevel(1, false), units);
  const std::uint64_t u2 = found(c.FindSubBuildingEntryByLevel(2, false), units);
  const std::uint64_t b1 = found(c.FindBuildingEntryByLevel(1, false), c.GetBuildingCount());
  const std::uint64_t d1 = found(c.FindDeliveryServiceEntryByLevel(1, false), services);
  const std::uint64_t d2 = found(c.FindDeliveryServiceEntryByLevel(2, false), services);
  const std::uint64_t d4 = found(c.FindDeliveryServiceEntryByLevel(4, false), services);
  const std::uint64_t o1 =
      found(c.FindOrganizationEntryByLevel(1, false), c.GetOrganizationCount());
  const AddressRecord& input = m_inputCandidate;

  const auto numbered = [&c](std::uint64_t s) { return c.GetStreetPartCount(s) != 0; };
  const auto untyped = [&c](std::uint64_t s) { return ListEmpty(c, s, 3) && ListEmpty(c, s, 4); };
  const auto undirected = [&c](std::uint64_t s) {
    return ListEmpty(c, s, 5) && ListEmpty(c, s, 6);
  };
  const auto plain = [&](std::uint64_t s) { return untyped(s) && undirected(s); };
  const auto unitNumbered = [&c](std::uint64_t u) { return c.GetSubBuildingPartCount(u) != 0; };
  const auto serviceNumbered = [&c](std::uint64_t d) {
    return c.GetDeliveryServicePartCount(d) != 0;
  };
  const auto any = [&c](std::initializer_list<std::uint32_t> bits) {
    for (std::uint32_t b : bits) {
      if (Carries(c, b)) return true;
    }
    return false;
  };
  const bool bit38 = Carries(c, kSplitLetteredUnitFromStreetName);

  // 1. The level-1 sub-building on its own.
  if (u1 != kNone) {
    QV_CAN_TRY(DropUnitsSubBuilding(c, u1));
    if (c.IsSubBuildingElementListEmpty(u1, 3)) QV_CAN_TRY(SplitLocalityFromSubBuildingName(c, u1));
  }

  bool hadParts = false;
  bool toDeliveryServices = false;
  if (s1 == kNone) {
    // 2. No street: a lone road service may be one.
    if (d1 != kNone && services == 1 && streets == 0) {
      QV_CAN_TRY(ConvertRoadDeliveryServiceToStreet(c, d1));
    }
  } else {
    const std::int64_t origin = c.GetStreetTokenInfo1(s1);
    // 3. A building ending in a street type beside a plain street.
    if (plain(s1) && streets == 1 && c.GetBuildingCount() == 1 && b1 == 0) {
      bool rest = true;
      for (int list = 2; list <= 5; ++list) rest = rest && c.IsBuildingElementListEmpty(0, list);
      if (rest) QV_CAN_TRY(SwapBuildingAndStreet(c, s1, 0));
    }
    // 4. A numbered street.
    if (numbered(s1)) {
      if (streets == 1 && (units == 0 || c.GetSubBuildingPartCount(0) == 0) && undirected(s1) &&
          !untyped(s1)) {
        if (!ListEmpty(c, s1, 2)) {
          if (c.GetBuildingCount() == 0) QV_CAN_CALL(MoveBuildingTypedStreetToBuilding(c, s1));
        } else {
          QV_CAN_TRY(UseHouseNumberAsStreetName(c, s1));
        }
      }
      if (d1 != kNone && d2 != kNone && streets == 1 && c.IsStreetEntryBare(s1, false) &&
          !serviceNumbered(d2) && input.GetStreetCount() == 1 &&
          input.GetDeliveryServiceCount() == 0) {
        QV_CAN_TRY(MergeBareStreetIntoDeliveryService(c, s1, d2));
      }
    }
    // 5. and 6. The sub-buildings and the second street.
    int next = 'a';
    if (u1 != kNone && !bit38 && input.GetSubBuildingCount() == 0) {
      if (numbered(s1) && undirected(s1)) {
        QV_CAN_TRY(TakeStreetNameFromSubBuilding(c, s1, u1));
        next = 'b';
      } else if (u2 != kNone && !Carries(c, kConvertUnitStreetToSubBuilding)) {
        QV_CAN_TRY(MergeLeadingSubBuildings(c, s1, u1, u2));
      }
    }
    if (next == 'a') {
      if (numbered(s1)) {
        next = 'c';
      } else {
        if (u1 == kNone) QV_CAN_TRY(SplitSlashNumberFromStreetName(c, s1));
        next = 'b';
      }
    }
    if (next == 'b') {
      if (untyped(s1) && !numbered(s1) && s2 == kNone && d1 == kNone) {
        if (d2 == kNone) QV_CAN_TRY(ExtractPostBoxFromStreetName(c, s1));
        next = 7;
      } else {
        next = 'c';
      }
    }
    if (next == 'c' && s2 != kNone) {
      if (u1 == kNone) {
        if (!ListEmpty(c, s2, 9)) {
          QV_CAN_TRY(MergeSecondStreetInfo(c, s1, s2));
        } else if (untyped(s1)) {
          QV_CAN_TRY(ConvertUnitStreetToSubBuilding(c, s2));
        }
      }
      if (numbered(s2) && !numbered(s1) && !c.IsStreetEntryBare(s2, false)) {
        QV_CAN_CALL(PromoteSecondStreet(c, s1, s2));
      }
    }
    // 7. Delivery services beside the street.
    if (d1 == kNone) {
      if (!numbered(s1) && plain(s1) && ListEmpty(c, s1, 2) && !ListEmpty(c, s1, 9)) {
        QV_CAN_CALL(ExtractBoxFromStreetInfo(c, s1));
      }
    } else if (d2 == kNone) {
      if (plain(s1) && streets == 1) QV_CAN_TRY(UseDeliveryServiceAsStreetName(c, s1, d1));
    } else {
      if (numbered(s1) && ListEmpty(c, s1, 2)) {
        QV_CAN_TRY(TakeHouseNumberFromDeliveryService(c, s1, d2));
      }
      if (!numbered(s1) && ListEmpty(c, s1, 3)) {
        QV_CAN_TRY(TakeHouseNumberForDeliveryStreet(c, s1, d2, origin));
      }
    }
    // 8. Street types, directionals and the sub-building.
    int step8 = 'b';
    if (u1 != kNone && !bit38) {
      const bool unitFlag = (c.GetSubBuildingAttr1(u1) & 0x1000u) != 0;
      if (untyped(s1) && !numbered(s1) && !unitNumbered(u1)) {
        QV_CAN_TRY(SwapStreetTypeAndSubBuilding(c, s1, u1));
      }
      if (c.GetSubBuildingTokenInfo1(u1) == origin &&
          c.GetSubBuildingTokenInfo3(u1) == c.GetStreetTokenInfo3(s1) && unitNumbered(u1) &&
          unitFlag) {
        if (untyped(s1)) QV_CAN_TRY(SplitFloorFromStreet(c, s1, u1));
        if (undirected(s1) && ListEmpty(c, s1, 4) && c.AreSubBuildingElementsEmpty(u1)) {
          QV_CAN_CALL(MoveTrailingUnitToSubBuilding(c, s1, u1));
        }
      }
      if (unitFlag && unitNumbered(u1)) {
        if (!any({kReinterpretSubBuildingNumber, kSplitTrailingWordsFromStreetName,
                  kSplitUnitAndCivicNumber}) &&
            ListEmpty(c, s1, 4)) {
          QV_CAN_TRY(SplitTrailingTypeFromStreetName(c, s1, u1));
        }
        step8 = plain(s1) ? 'c' : 9;
      }
    }
    if (step8 == 'b') {
      if (plain(s1)) {
        if (!any({kSplitTypeAndDirectionalFromStreetName, kReinterpretSubBuildingNumber,
                  kSplitTrailingWordsFromStreetName, kSplitUnitAndCivicNumber})) {
          QV_CAN_TRY(SplitFourWordStreetName(c, s1));
        }
        step8 = 'c';
      } else {
        step8 = 9;
      }
    }
    if (step8 == 'c' && !any({kSplitFourWordStreetName, kReinterpretSubBuildingNumber,
                              kSplitTrailingWordsFromStreetName, kSplitUnitAndCivicNumber})) {
      QV_CAN_TRY(SplitTypeAndDirectionalFromStreetName(c, s1));
      if (d1 != kNone && d2 == kNone && !numbered(s1)) QV_CAN_TRY(SwapStationAndStreet(c, d1, s1));
    }
    // 9.
    hadParts = numbered(s1);
    toDeliveryServices = hadParts;
  }

  // 10. Department lines of institutional addresses.
  if (!toDeliveryServices) {
    if (input.GetStreetCount() == 0 && input.GetSubBuildingCount() == 0 && s2 == kNone &&
        d1 == kNone && b1 == kNone) {
      if (s1 == kNone && u1 != kNone && !unitNumbered(u1)) {
        QV_CAN_TRY(MoveDepartmentSubBuildingToBuilding(c, u1));
      }
      if (s1 != kNone && u1 == kNone) QV_CAN_TRY(MoveDepartmentStreetToBuilding(c, s1));
    }
    hadParts = false;
  }

  // 11. Delivery services, then the street's remaining readings.
  if (d4 != kNone && d2 != kNone) QV_CAN_TRY(MergeThirdDeliveryService(c, d2, d4, s1));
  if (d1 != kNone && d2 == kNone && serviceNumbered(d1)) QV_CAN_TRY(SplitGeneralDeliveryText(c, d1));
  if (d2 != kNone && serviceNumbered(d2)) QV_CAN_TRY(FlattenSecondDeliveryService(c, d2, s1));
  if (u1 != kNone && !unitNumbered(u1)) QV_CAN_TRY(ConvertNumberWordInSubBuilding(c, u1));
  bool singleServiceCheck = false;
  if (s1 == kNone) {
    singleServiceCheck = d1 != kNone;
  } else {
    const std::int64_t origin = c.GetStreetTokenInfo1(s1);
    const bool bit17 = Carries(c, kReinterpretSubBuildingNumber);
    if (u1 == kNone || bit38) {
      if (s2 == kNone && ListEmpty(c, s1, 4) && ListEmpty(c, s1, 6)) {
        QV_CAN_CALL(SplitLetteredUnitFromStreetName(c, s1));
      }
      if (s2 != kNone && ListEmpty(c, s2, 2) && !ListEmpty(c, s2, 9)) {
        QV_CAN_CALL(ConvertBoxStreetToSubBuilding(c, s2));
      }
    } else if (c.GetSubBuildingTokenInfo1(u1) == origin &&
               c.GetSubBuildingTokenInfo3(u1) == c.GetStreetTokenInfo3(s1)) {
      if (unitNumbered(u1) && c.AreSubBuildingElementsEmpty(u1) &&
          !any({kSplitTrailingWordsFromStreetName, kSplitUnitAndCivicNumber}) &&
          !candidate_rules::CarriesRuleBit(c, 1, 0)) {
        QV_CAN_CALL(ReinterpretSubBuildingNumber(c, s1, u1, hadParts));
      }
      if (!unitNumbered(u1) && c.IsSubBuildingElementListEmpty(u1, 1) &&
          c.IsSubBuildingElementListEmpty(u1, 3) && !c.IsSubBuildingElementListEmpty(u1, 2)) {
        QV_CAN_CALL(MoveUpperLowerToStreetName(c, s1, u1));
      }
      if (undirected(s1) && !unitNumbered(u1) && ListEmpty(c, s1, 4) && !bit17) {
        QV_CAN_CALL(MoveTrailingNumberToSubBuilding(c, s1, u1));
      }
    }
    if (ListEmpty(c, s1, 4) && !bit17) QV_CAN_CALL(SplitTrailingWordsFromStreetName(c, s1, u1));
    if (ListEmpty(c, s1, 3) && numbered(s1) && input.GetSubBuildingCount() == 0 && !bit17) {
      QV_CAN_CALL(SplitUnitAndCivicNumber(c, s1, u1));
    }
    if (!ListEmpty(c, s1, 4) && !Carries(c, kMoveTrailingTypeToDescriptor)) {
      QV_CAN_CALL(MoveLeadingTypeToDescriptor(c, s1));
    }
    if (!ListEmpty(c, s1, 3) && !Carries(c, kMoveLeadingTypeToDescriptor)) {
      QV_CAN_CALL(MoveTrailingTypeToDescriptor(c, s1));
    }
    if (d1 != kNone) {
      if (!Carries(c, kMoveUpperLowerToStreetName) && !candidate_rules::CarriesRuleBit(c, 0, 9) &&
          streets == 1 && c.GetDeliveryServiceTokenInfo1(d1) == origin) {
        if (!hadParts) QV_CAN_CALL(MoveStreetWordsToDeliveryService(c, s1));
        if (units == 0 && serviceNumbered(d1)) {
          QV_CAN_CALL(ConvertBoxDeliveryServiceToSubBuilding(c, d1));
        }
      }
      singleServiceCheck = true;
    } else if (undirected(s1) && ListEmpty(c, s1, 4)) {
      QV_CAN_CALL(SplitTrailingDeliveryWordFromStreet(c, s1));
    }
  }
  if (singleServiceCheck && services == 1 &&
      static_cast<std::uint64_t>(c.GetDeliveryServiceTokenInfo1(d1)) > 1) {
    QV_CAN_CALL(MoveUnlistedDeliveryServiceToBuilding(c, d1));
  }

  // 12. A building written after the organisation.
  if (o1 != kNone && c.GetBuildingCount() == 0) return SplitBuildingFromOrganization(c, o1);
  return false;
}

#undef QV_CAN_TRY
#undef QV_CAN_CALL

// ---- Text helpers of the rules -------------------------------------------------

namespace CanadianRules {

UniString Upper(const UniString& text) {
  UniString copy(text);
  if ((copy.GetClassFlags() & CC_LOWER) != 0) copy.ToUpper();
  return copy;
}

bool IsDigitCharacter(std::uint32_t cp) { return (CharClassOf(cp) & CC_DIGIT) != 0; }

bool EndsWithDigit(const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  return length > 0 && IsDigitCharacter(text.CodePointAt(length - 1));
}

std::uint32_t CountBlanks(const UniString& text) {
  std::uint32_t n = 0;
  for (std::int32_t at = text.FindChar(u' ', 0); at >= 0; at = text.FindChar(u' ', at + 1)) ++n;
  return n;
}

UniString StreetList(const CandidateRecord& c, std::uint64_t s, int list) {
  return c.GetStreetElementList(s, list).JoinText();
}
UniString ServiceList(const CandidateRecord& c, std::uint64_t d, int list) {
  return c.GetDeliveryServiceElementList(d, list).JoinText();
}
UniString UnitList(const CandidateRecord& c, std::uint64_t u, int list) {
  return c.GetSubBuildingElementList(u, list).JoinText();
}

namespace {

template <typename Get, typename Set>
void PutList(const UniString& text, Get get, Set set) {
  UniString value(text);
  value.TrimIfSpaced();
  if (value.IsEmpty()) {
    get().Clear();
  } else {
    set(value);
  }
}

}  // namespace

void PutStreet(CandidateRecord& c, std::uint64_t s, int list, const UniString& text) {
  PutList(text, [&]() -> ElementItemList& { return c.GetStreetElementList(s, list); },
          [&](const UniString& v) { c.SetStreetElementListText(s, list, v); });
}
void PutService(CandidateRecord& c, std::uint64_t d, int list, const UniString& text) {
  PutList(text, [&]() -> ElementItemList& { return c.GetDeliveryServiceElementList(d, list); },
          [&](const UniString& v) { c.SetDeliveryServiceElementListText(d, list, v); });
}
void PutUnit(CandidateRecord& c, std::uint64_t u, int list, const UniString& text) {
  PutList(text, [&]() -> ElementItemList& { return c.GetSubBuildingElementList(u, list); },
          [&](const UniString& v) { c.SetSubBuildingElementListText(u, list, v); });
}

UniString TakeLast(UniString& text) { return UniString::TakeTailAt(u' ', text); }
UniString TakeFirst(UniString& text) { return UniString::TakeHeadAt(u' ', text); }

void AddUnitNumber(CandidateRecord& c, std::uint32_t flags, const UniString& number) {
  const std::uint64_t u = c.AddSubBuildingEntry(flags, 0, 0);
  c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, number);
}

void AddStreetNumber(CandidateRecord& c, std::uint64_t s, const UniString& number,
                     std::int64_t origin) {
  const std::uint64_t part = c.AddStreetPart(s, 0, 0);
  c.SetStreetPartElementListText(s, part, 0, number);
  if (origin >= 0) c.SetStreetPartTokenInfo1(s, part, origin);
}

void DropLastServicePart(CandidateRecord& c, std::uint64_t d) {
  if (c.GetDeliveryServicePartCount(d) <= 1) {
    c.ClearDeliveryServiceParts(d);
  } else {
    c.deliveryServiceEntries[d].parts.DestroyLast();
  }
}

UniString ServiceText(const CandidateRecord& c, std::uint64_t d, bool withNumber) {
  UniString text(c.GetAllocator());
  c.AddressRecord::GetDeliveryServiceText(d, text, withNumber, false);
  return text;
}

UniString JoinWithBlank(const UniString& a, const UniString& b) {
  UniString joined(a);
  joined.AppendWithSeparator(b, u' ');
  return joined;
}

}  // namespace CanadianRules

}  // namespace QV
