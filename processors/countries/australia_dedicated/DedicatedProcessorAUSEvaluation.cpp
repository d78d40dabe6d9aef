// DedicatedProcessorAUS: the evaluation of a reference row against the input
// and the status digits that explain it. First-string digits: 1, 2, 3, 5, 6,
// 8; second-string digits: 1, 3, 7, 8, 9, 11.

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV {

namespace {

// Check-row bytes.
constexpr int kEqual = 0;
// ResultStatusChar and BuildElementStatus read the same bytes by bare index, for example row[4]
// for kReferenceOnly, so a renumbering here has to be carried over there.
constexpr int kAbsent = 1;
constexpr int kDifferent = 2;
constexpr int kNear = 3;
constexpr int kReferenceOnly = 4;
constexpr int kInputOnly = 5;
constexpr int kByCode = 6;
constexpr int kByAlias = 7;

bool Contains(const UniString& text, const UniString& part) {
  return !part.IsEmpty() && text.Find(part, 0) >= 0;
}

// A hyphen at a position of 1 or more.
bool HasInnerHyphen(const UniString& text) { return text.FindChar('-', 1) >= 1; }

std::int32_t Parity(const UniString& number) {
  return static_cast<std::int32_t>(number.ToInt() % 2);
}

}  // namespace

// Decides whether the reference row in m_Result is accepted. The first block deals with a missing
// dpid or an already raised lookup count; after that the tests M1 to M20 run in order, and the
// first that fails can set first-string digits and returns false. Acceptance comes at M17, inside
// M20 or at the end, and can leave second-string digits that explain it. Later tests rely on what
// earlier ones ruled out, so their order is part of the logic.
bool DedicatedProcessorAUS::EvaluateMatch(int attempt) {
  AusWorkRecord& w = *m_pWork;
  const AusAddressFields& m = w.m_fldMatch;
  const AusAddressFields& fi = w.m_fldInput;
  AusResultFields& r = w.m_Result;
  ElementStatusCodes& codes = w.m_StatusCodes;
  auto row = [&r](int n, int b) { return r.m_aCheckRows[n][b] != 0; };
  auto D1 = [&codes](std::uint32_t p, std::uint16_t v) { codes.SetDigit1(p, v); };
  auto D2 = [&codes](std::uint32_t p, std::uint16_t v) { codes.SetDigit2(p, v); };
  const bool street = !m.m_usStreetName.IsEmpty() || !m.m_usStreetType.IsEmpty() ||
                      !m.m_usStreetSuffix.IsEmpty();
  const bool poBoxName = m.m_usStreetName.EqualsAscii("PO BOX");

  // This path can only return false. Digits already set are kept: a 6 at positions 0, 2 and 4, and
  // any non-zero digit at 6, 8, 10 and 14.
  if (!(IsDpidFound() && r.m_ai32LookupCounts[0] == 0)) {
    if (codes.GetDigit1(0) != 6 && row(17, kDifferent) && !fi.m_usPostcode.IsEmpty() &&
        !IsSameText(fi.m_usPostcode, r.m_usOutPostcode)) {
      D1(0, 5);
    }
    if (codes.GetDigit1(2) != 6 && row(16, kDifferent)) D1(2, 5);
    if (codes.GetDigit1(4) != 6 && row(18, kDifferent)) D1(4, 5);
    if (street && codes.GetDigit1(6) == 0 && !row(13, kEqual) && !row(13, kInputOnly) &&
        !poBoxName && !m.m_usHouseNumber1.IsEmpty()) {
      D1(6, 5);
    }
    if ((!m.m_usHouseNumber1.IsEmpty() || !m.m_usHouseNumber1Suffix.IsEmpty() ||
         !m.m_usLotNumber.IsEmpty()) &&
        codes.GetDigit1(8) == 0 && !r.m_usOutStreetName.IsEmpty() && !row(9, kEqual) &&
        !m.m_usStreetName.IsEmpty() && !poBoxName) {
      D1(8, 3);
    }
    if ((!m.m_usPostalDeliveryType.IsEmpty() || !m.m_usPostalDeliveryNumber.IsEmpty() ||
         !m.m_usPostalDeliveryPrefix.IsEmpty() || !m.m_usPostalDeliverySuffix.IsEmpty()) &&
        codes.GetDigit1(10) == 0) {
      D1(10, m.m_usPostalDeliveryNumber.IsEmpty() ? 5 : 3);
    }
    if ((!m.m_usFlatUnitType.IsEmpty() || !m.m_usFlatUnitNumber.IsEmpty() ||
         !m.m_usFloorLevelType.IsEmpty() || !m.m_usFloorLevelNumber.IsEmpty()) &&
        codes.GetDigit1(14) == 0 && !row(1, kEqual) && !row(0, kEqual) &&
        !m.m_usHouseNumber1.IsEmpty()) {
      D1(14, row(0, kInputOnly) ? 8 : 5);
    }
    return false;
  }

  const bool postcodeSet = !m.m_usPostcode.IsEmpty();
  const bool localitySet = !m.m_usLocality.IsEmpty();
  // M1.
  if ((attempt != 5 && row(13, kNear)) ||
      (row(13, kDifferent) && r.m_usOutPostalDeliveryType.IsEmpty())) {
    // A near street passes only on attempt 5, so every later test of that byte can fire only on
    // that attempt. A different street passes only when the row has a postal delivery type.
    if (street) D1(6, 5);
    return false;
  }
  // M2, M3.
  const bool postcodeAgrees = IsSameText(m.m_usPostcode, r.m_usOutPostcode);
  const bool tested = (!row(17, kDifferent) && postcodeSet) || !row(16, kDifferent) ||
                      r.m_bLocalityVerified != 0 || row(16, kByAlias) || row(16, kByCode);
  if (!tested) {
    if (postcodeSet) D1(0, 6);
    if (localitySet) D1(2, 6);
    return false;
  }
  if (!postcodeAgrees) {
    const bool localityAgrees = IsSameText(m.m_usLocality, r.m_usOutLocality) || row(16, kNear) ||
                                IsSameText(m.m_usLocality, r.m_usLocalityAliasFound2) ||
                                IsSameText(m.m_usLocality, r.m_usLocalityAliasFound);
    if (!localityAgrees) {
      // A 6 goes only to parts whose typed value in m_fldInput differs from the output, though the
      // tests above used m_fldMatch.
      if (postcodeSet && !IsSameText(fi.m_usPostcode, r.m_usOutPostcode)) D1(0, 6);
      if (localitySet && !IsSameText(fi.m_usLocality, r.m_usOutLocality)) D1(2, 6);
      if (!m.m_usState.IsEmpty() && !IsSameText(fi.m_usState, r.m_usOutState)) D1(4, 6);
      return false;
    }
  }
  const bool inputUnits = !m.m_usFlatUnitType.IsEmpty() || !m.m_usFlatUnitNumber.IsEmpty() ||
                          !m.m_usFloorLevelType.IsEmpty() || !m.m_usFloorLevelNumber.IsEmpty();
  // M4.
  if (!inputUnits && r.m_usLookupText2.EqualsAscii("P") && r.m_usOutHouseNumber2.IsEmpty()) {
    if (!row(16, kDifferent) || row(16, kByAlias)) ++r.m_ai32LookupCounts[5];
    D1(14, 2);
    return false;
  }
  // M5.
  if (r.m_ai32LookupCounts[10] != 0 && !r.m_usOutPostalDeliveryType.IsEmpty() &&
      m.m_abPresent[1] != 0 && postcodeAgrees) {
    if (localitySet) D1(2, 6);
    D1(10, 6);
    D2(10, 9);
    return false;
  }
  // M6.
  if (row(14, kReferenceOnly) && HasInnerHyphen(r.m_usLookupText1) && m.m_usStreetType.IsEmpty() &&
      m.m_usStreetNameVariant.IsEmpty()) {
    D1(6, 8);
    return false;
  }
  const bool typeDiffers = row(14, kDifferent) || row(14, kNear);
  // M7-M11: the next step, 8 or 9.
  int next = 8;
  // All branches that carry on leave next at 9 exactly when row 13 has its by-code byte, and at 8
  // otherwise. A differing street type ends the evaluation if street and locality are both near
  // or, without the by-code byte, if the postcode or locality is also off.
  if (row(16, kNear) && row(13, kNear)) {
    if (typeDiffers) {
      D1(6, 8);
      D1(2, 8);
      return false;
    }
    next = row(13, kByCode) ? 9 : 8;
  } else if (!row(13, kByCode)) {
    if (typeDiffers && (row(17, kDifferent) || row(17, kReferenceOnly) || row(17, kNear) ||
                        row(16, kDifferent))) {
      D1(6, 8);
      if (postcodeSet && !row(17, kEqual)) D1(0, 8);
      if (localitySet && !row(16, kEqual)) D1(2, 8);
      return false;
    }
  } else {
    next = 9;
  }
  bool toM10 = row(16, kByAlias);
  bool toM11 = false;
  std::uint32_t p = 6;
  // An alias locality goes through M10 first and then M11; a by-code street without one goes to
  // M11 directly, and anything else skips both.
  if (next == 9 && !toM10) toM11 = true;
  if (toM10) {
    // Once an alias name was found, the row is turned down when nothing ties the postcode to it:
    // neither row 17, nor the output postcode, nor m_usLookupText3 agrees.
    if (!row(17, kByAlias) && !r.m_usLocalityAliasFound.IsEmpty() && !postcodeAgrees &&
        !row(17, kEqual) && !IsSameText(m.m_usPostcode, r.m_usLookupText3)) {
      if (postcodeSet) D1(0, 8);
      if (localitySet) D1(2, 8);
      return false;
    }
    if (row(14, kReferenceOnly)) {
      if (localitySet) D1(2, 8);
      D1(6, 8);
      return false;
    }
    p = row(13, kByCode) ? 6 : 2;
    toM11 = true;
  }
  if (toM11 && row(1, kInputOnly)) {
    D1(p, 8);
    D1(14, 8);
    return false;
  }
  // M12.
  const bool outHouse1 = !r.m_usOutHouseNumber1.IsEmpty();
  const bool outDelivery = !r.m_usOutPostalDeliveryType.IsEmpty();
  if (!outDelivery && !(outHouse1 && !r.m_usOutStreetName.IsEmpty()) && !postcodeAgrees) {
    D1(0, 5);
    return false;
  }
  if (!outHouse1 && !outDelivery && m.m_usStreetType.IsEmpty() &&
      m.m_usPostalDeliveryType.IsEmpty() && r.m_usDpid.StartsWithAscii("2")) {
    D1(6, 8);
    D1(8, 8);
    D1(10, 8);
    return false;
  }
  // A street typed without any number takes no numbered row: its number
  // and delivery point would be an address that was not typed.
  if (outHouse1 && !outDelivery && street && !poBoxName && m.m_usHouseNumber1.IsEmpty() &&
      m.m_usHouseNumber1Suffix.IsEmpty() && m.m_usLotNumber.IsEmpty() && m.m_usPostalDeliveryNumber.IsEmpty()) {
    D1(8, 8);
    return false;
  }
  // M13, M14.
  auto m14 = [&]() {
    D1(2, 8);
    D1(6, 8);
    if (outHouse1) D1(8, 8);
    return false;
  };
  if ((row(5, kDifferent) || row(5, kNear)) &&
      (row(17, kDifferent) || row(17, kReferenceOnly) || row(17, kNear))) {
    D1(0, 8);
    D1(10, 8);
    return false;
  }
  if (typeDiffers) {
    const bool localityHint = row(16, kReferenceOnly) || m.m_abFlags[10] != 0;
    // With "ST-RD" in m_usLookupText1 the type AVE stops here while RD goes on; an empty type
    // stops as well, because Contains returns false for it.
    if (HasInnerHyphen(r.m_usLookupText1) && !Contains(r.m_usLookupText1, m.m_usStreetType)) {
      D1(6, 8);
      return false;
    }
    if (row(13, kNear)) {
      D1(6, 8);
      return false;
    }
    if (row(16, kAbsent) || localityHint) return m14();
  }
  // Without a different or near street type the type passes on to M15.
  // M15.
  if (row(16, kDifferent)) {
    if (row(13, kNear) && r.m_usLocalityAliasFound2.IsEmpty() && !row(16, kNear)) return m14();
    if (outDelivery && (row(17, kDifferent) || row(17, kReferenceOnly) || row(17, kNear))) {
      D1(2, 8);
      D1(0, 8);
      D1(10, 8);
      return false;
    }
  }
  if (outDelivery && !(IsOutputDeliveryTypeConsistent() && IsDeliveryPrefixAcceptable())) {
    D1(10, 8);
    return false;
  }
  // M16.
  if (!outDelivery && !(CheckStreetTypeAlias() && CheckHouseNumberParity())) {
    D1(6, 8);
    D1(8, 8);
    return false;
  }
  // M17.
  const bool inputTypes = !m.m_usFlatUnitType.IsEmpty() || !m.m_usFloorLevelType.IsEmpty();
  // CheckUnitAndLevel runs here only when a type is given, and its true ends the evaluation,
  // skipping M18 to M20. The call can clear the output level, so the comparisons below see the row
  // after that.
  if (inputTypes && CheckUnitAndLevel()) {
    if (m.m_usFlatUnitType.IsEmpty() && IsSameText(m.m_usFloorLevelNumber, r.m_usOutFlatUnitNumber) &&
        IsSameText(m.m_usFloorLevelType, r.m_usOutFlatUnitType)) {
      D2(14, 7);
    }
    // The reverse case: UNIT 5 typed and the row holding UNIT 5 as its level, with no unit.
    // CheckUnitAndLevel returns at step 4, before step 7 could clear the level, so it is still
    // there to compare and digit 15 becomes 7.
    if (!m.m_usFlatUnitNumber.IsEmpty() && !m.m_usFlatUnitType.IsEmpty() &&
        m.m_usFloorLevelNumber.IsEmpty() && m.m_usFloorLevelType.IsEmpty() &&
        IsSameText(m.m_usFlatUnitNumber, r.m_usOutFloorLevelNumber) &&
        IsSameText(m.m_usFlatUnitType, r.m_usOutFloorLevelType)) {
      D2(15, 7);
    }
    return true;
  }
  // M18.
  bool typesDiffer =
      !IsSameText(SubBuildingTypeCode(m.m_usFlatUnitType), SubBuildingTypeCode(r.m_usOutFlatUnitType));
  // Levels are compared only when both sides name a type; units always are, so a unit type on one
  // side alone can count as a difference.
  if (!m.m_usFloorLevelType.IsEmpty() && !r.m_usOutFloorLevelType.IsEmpty() &&
      !IsSameText(SubBuildingTypeCode(m.m_usFloorLevelType),
                  SubBuildingTypeCode(r.m_usOutFloorLevelType))) {
    typesDiffer = true;
  }
  if (typesDiffer) {
    if (!m.m_usFlatUnitNumber.IsEmpty() || !m.m_usFlatUnitType.IsEmpty()) D1(14, 8);
    if (!m.m_usFloorLevelNumber.IsEmpty() || !m.m_usFloorLevelType.IsEmpty()) D1(15, 8);
    return false;
  }
  // Where the input has a type this repeats the call that failed at M17 and fails again, so M19
  // and M20 are reached only by input without unit or level types.
  if (!CheckUnitAndLevel()) return false;
  // M19.
  if (r.m_bPostcodeInSecondTables != 0 && !row(15, kInputOnly) &&
      (row(14, kDifferent) || row(14, kNear) || row(15, kReferenceOnly))) {
    // A raised count 0 sends a later evaluation into the first block for as long as it stays
    // non-zero.
    ++r.m_ai32LookupCounts[0];
    D1(2, 8);
    D1(6, 8);
    return false;
  }
  if (row(16, kReferenceOnly) && r.m_usOutPostalDeliveryType.FindAscii("PO BOX", 0) >= 0) {
    D1(10, 8);
    return false;
  }
  // M20.
  const bool agree = !row(16, kDifferent);
  bool f = false;
  if (agree || row(17, kEqual)) {
    f = row(1, kReferenceOnly);
  } else if (row(1, kReferenceOnly)) {
    D1(2, 8);
    D1(0, 8);
    D1(14, 8);
    return false;
  }
  const bool hn2 = !m.m_usHouseNumber2.IsEmpty();
  const bool outHn2 = !r.m_usOutHouseNumber2.IsEmpty();
  const bool inputNumbers = !m.m_usFlatUnitNumber.IsEmpty() || !m.m_usFloorLevelNumber.IsEmpty();
  int point;
  // point stands for the next step. Input 10 against a row 10-12 with no unit or level gives 4,
  // which falls to 5 unless the locality matched by alias or code, then to 6, or to 7 when the
  // locality is verified. Had the row an extra unit or level number marked reference-only, an
  // input without any such number would be rejected.
  if (f || row(3, kReferenceOnly)) {
    if (!hn2 && outHn2) {
      if (!inputNumbers) {
        D1(9, 8);
        D1(14, 8);
        D1(15, 8);
        return false;
      }
      point = 4;
    } else {
      point = 5;
    }
  } else if (hn2) {
    point = r.m_bLocalityVerified != 0 ? 7 : 6;
  } else {
    point = outHn2 ? 4 : 5;
  }
  if (point == 4) {
    if (row(16, kByAlias) || row(16, kByCode)) {
      D1(2, 8);
      D1(9, 8);
      return false;
    }
    point = 5;
  }
  if (point == 5) point = r.m_bLocalityVerified == 0 ? 6 : 7;
  if (point == 6) {
    const bool stateAgrees = !row(18, kDifferent) && !row(18, kAbsent) && !row(18, kNear) &&
                             !row(18, kReferenceOnly);
    const bool postcodeClean = (!row(17, kReferenceOnly) && !row(17, kDifferent) && !row(17, kNear)) ||
                               row(17, kEqual) || row(17, kByAlias);
    const bool localityOk = (!row(16, kReferenceOnly) && agree && !row(16, kNear)) ||
                            (!row(16, kReferenceOnly) && agree) || row(16, kEqual) ||
                            row(16, kByCode);
    if (!(stateAgrees || (localityOk && postcodeClean))) {
      // Leftover text together with a slash past the first character of the locality lets the row
      // through, with 9 in the second string.
      if (!m.m_usResidue.IsEmpty() && m.m_usLocality.FindChar('/', 1) >= 1) {
        D2(2, 9);
        D2(0, 9);
        D2(4, 9);
        return true;
      }
      // Two parts that differ outright earn 6 on both; a single one leads to 8 on whichever parts
      // are off.
      if (row(16, kDifferent)) {
        if (row(18, kDifferent)) {
          D1(2, 6);
          D1(4, 6);
          return false;
        }
        if (row(17, kDifferent)) {
          D1(2, 6);
          D1(0, 6);
          return false;
        }
        D1(2, 8);
      } else {
        if (row(18, kDifferent) && row(17, kDifferent)) {
          D1(4, 6);
          D1(0, 6);
          return false;
        }
        if (row(16, kReferenceOnly) || row(16, kNear)) D1(2, 8);
      }
      if (row(17, kReferenceOnly) || row(17, kDifferent) || row(17, kNear)) D1(0, 8);
      if (row(18, kReferenceOnly) || row(18, kDifferent) || row(18, kNear)) D1(4, 8);
      return false;
    }
  }
  // Point 7.
  if ((f || row(3, kReferenceOnly)) && row(13, kNear) && !inputNumbers) {
    D1(6, 8);
    D1(14, 8);
    D1(15, 8);
    return false;
  }
  // Input 10-12 can be accepted against a row with only 10 and is then marked 3. If either side
  // had a unit or level number, step 1 of CheckUnitAndLevel would already have rejected it.
  if (hn2 && !outHn2) D2(8, 3);
  return true;
}

// Compares the unit and level numbers and types of input and row, in numbered steps that return at
// the first decision. A true can come with changes: it may mark rows 1 and 3 as input-only, set
// second-string digits, or empty the output level. EvaluateMatch calls it from M17 and again after
// M18.
bool DedicatedProcessorAUS::CheckUnitAndLevel() {
  AusWorkRecord& w = *m_pWork;
  const AusAddressFields& m = w.m_fldMatch;
  AusResultFields& r = w.m_Result;
  ElementStatusCodes& codes = w.m_StatusCodes;
  const bool inFlatNumber = !m.m_usFlatUnitNumber.IsEmpty();
  const bool inFloorNumber = !m.m_usFloorLevelNumber.IsEmpty();
  const bool outFlatNumber = !r.m_usOutFlatUnitNumber.IsEmpty();
  const bool outFloorNumber = !r.m_usOutFloorLevelNumber.IsEmpty();
  // 1.
  if (!m.m_usHouseNumber2.IsEmpty() && r.m_usOutHouseNumber2.IsEmpty() &&
      (inFlatNumber || inFloorNumber || outFlatNumber || outFloorNumber)) {
    codes.SetDigit1(9, 6);
    codes.SetDigit1(14, 6);
    return false;
  }
  // 2.
  std::int64_t localitySum = 0;
  for (int i = 6; i <= 11; ++i) localitySum += r.m_ai32LookupCounts[i];
  if (localitySum != 0) {
    if ((outFlatNumber && r.m_usOutFlatUnitType.IsEmpty() && !m.m_usFlatUnitType.IsEmpty()) ||
        (outFloorNumber && r.m_usOutFloorLevelType.IsEmpty() && !m.m_usFloorLevelType.IsEmpty())) {
      codes.SetDigit1(14, 6);
      return false;
    }
  }
  // 3.
  if (inFlatNumber && outFlatNumber && !IsSameText(m.m_usFlatUnitNumber, r.m_usOutFlatUnitNumber)) {
    r.m_aCheckRows[1][kDifferent] = 1;
    codes.SetDigit1(14, 3);
    return false;
  }
  if (inFloorNumber && outFloorNumber &&
      !IsSameText(m.m_usFloorLevelNumber, r.m_usOutFloorLevelNumber)) {
    r.m_aCheckRows[3][kDifferent] = 1;
    codes.SetDigit1(15, 3);
    return false;
  }
  // 4 and 9.
  auto carried = [&codes](std::uint32_t position) {
    // An earlier digit is kept. A unit carried over returns at once, so the level is then not
    // examined.
    if (codes.GetDigit2(position) == 0) codes.SetDigit2(position, 11);
    return true;
  };
  if (!m.m_usFlatUnitType.IsEmpty() && inFlatNumber && !outFlatNumber &&
      r.m_usOutFlatUnitType.IsEmpty()) {
    r.m_aCheckRows[1][kInputOnly] = 1;
    return carried(14);
  }
  if (!m.m_usFloorLevelType.IsEmpty() && inFloorNumber && !outFloorNumber &&
      r.m_usOutFloorLevelType.IsEmpty()) {
    r.m_aCheckRows[3][kInputOnly] = 1;
    return carried(15);
  }
  const bool inFlat = inFlatNumber || !m.m_usFlatUnitType.IsEmpty();
  const bool flatByReference = inFlat && r.m_aCheckRows[0][kReferenceOnly] != 0;
  // 5.
  bool toSix = true;
  // After step 3, differing unit numbers mean that one side has none. If the level numbers differ
  // too, the row fails with 1. If the levels agree and are set, steps 6 and 7 are skipped unless
  // flatByReference holds; if both are empty, step 6 follows.
  if (!IsSameText(r.m_usOutFlatUnitNumber, m.m_usFlatUnitNumber)) {
    if (!IsSameText(r.m_usOutFloorLevelNumber, m.m_usFloorLevelNumber)) {
      codes.SetDigit1(14, 1);
      return false;
    }
    if (outFloorNumber) toSix = flatByReference;
  }
  if (toSix) {
    // 6.
    if (flatByReference && r.m_aCheckRows[1][kEqual] != 0 && w.m_usInputLine1.IsEmpty()) {
      codes.SetDigit2(14, 8);
    }
    // 7.
    if (!inFloorNumber && m.m_usFloorLevelType.IsEmpty()) {
      if (outFloorNumber && !r.m_usOutFloorLevelType.IsEmpty()) {
        // A level the input did not mention is removed from the result, both parts together, and
        // the 1 at position 15 records it.
        r.m_usOutFloorLevelNumber.Truncate(0);
        r.m_usOutFloorLevelType.Truncate(0);
        codes.SetDigit2(15, 1);
      }
      return true;
    }
  }
  // 8.
  if (r.m_aCheckRows[2][kReferenceOnly] != 0 && r.m_aCheckRows[3][kEqual] != 0 &&
      w.m_usInputLine1.IsEmpty()) {
    codes.SetDigit2(15, 8);
  }
  return true;
}

bool DedicatedProcessorAUS::CheckHouseNumberParity() const {
  const AusAddressFields& m = m_pWork->m_fldMatch;
  const AusResultFields& r = m_pWork->m_Result;
  const UniString& hn1 = m.m_usHouseNumber1;
  const UniString& hn2 = m.m_usHouseNumber2;
  const UniString& out1 = r.m_usOutHouseNumber1;
  const UniString& out2 = r.m_usOutHouseNumber2;
  if (!hn2.IsEmpty() && !out2.IsEmpty()) {
    // A number that equals the opposite end of the other range stops the row unless the first or
    // second numbers also match: 10-12 against 12-14 fails, while 10-12 against 10-14 goes on and
    // passes, all ends being even.
    const bool goOn = (!IsSameText(hn2, out1) && !IsSameText(hn1, out2)) || IsSameText(hn2, out2) ||
                      (IsSameText(hn1, out1) && (IsSameText(hn1, out2) || IsSameText(hn2, out1)));
    if (!goOn || Parity(hn2) != Parity(out2)) return false;
  }
  if (hn1.IsEmpty() || out1.IsEmpty()) return true;
  if (Parity(hn1) == Parity(out1)) return true;
  if (!hn2.IsEmpty() || out2.IsEmpty()) return false;
  // A single 11 against 10-13 fails on the first number but passes here on 13; against 10-12 it
  // fails.
  return Parity(hn1) == Parity(out2);
}

bool DedicatedProcessorAUS::CheckStreetTypeAlias() const {
  const AusAddressFields& m = m_pWork->m_fldMatch;
  const AusResultFields& r = m_pWork->m_Result;
  const UniString& alias = r.m_usLookupText1;
  const UniString& type = m.m_usStreetType;
  const UniString& extra = m.m_usStreetExtra;
  if (alias.IsEmpty() || r.m_usOutStreetType.IsEmpty() || type.IsEmpty()) return true;
  if (!IsSameText(r.m_usOutStreetType, type) && !IsSameText(r.m_usOutStreetType, extra)) {
    // With "ST-RD" as the alias text and AVE as the output type, a typed RD fails because the
    // alias text holds it, while LN passes if m_usStreetExtra is empty.
    return extra.IsEmpty() && !Contains(alias, type);
  }
  if (IsSameText(type, extra) || !Contains(alias, type)) return true;
  // The output type equals one of the two here; the row fails only if the two differ and both
  // appear in the alias text.
  return extra.IsEmpty() || !Contains(alias, extra);
}

bool DedicatedProcessorAUS::IsOutputDeliveryTypeConsistent() const {
  return IsDeliveryTypeConsistent(m_pWork->m_Result.m_usOutPostalDeliveryType,
                                  m_pWork->m_Result.m_usOutPostalDeliveryNumber);
}

// A prefix in the input needs a row with a prefix or suffix of its own; input prefix A against a
// bare number fails.
bool DedicatedProcessorAUS::IsDeliveryPrefixAcceptable() const {
  const AusResultFields& r = m_pWork->m_Result;
  if (!r.m_usOutPostalDeliveryPrefix.IsEmpty() || !r.m_usOutPostalDeliverySuffix.IsEmpty()) {
    return true;
  }
  return m_pWork->m_fldMatch.m_usPostalDeliveryPrefix.IsEmpty();
}

}  // namespace QV
