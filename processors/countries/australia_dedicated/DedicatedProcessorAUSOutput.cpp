// DedicatedProcessorAUS: what the processor reports (the output fields) and
// the one result record written from them.

#include "lexicon/WordClassDictionary.h"
#include "model/ResultStatusTexts.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV {

namespace {

constexpr std::int32_t kCountryAUS = 15;
constexpr std::uint32_t kClassDeliveryType = 0x400;
constexpr int kRowLocality = 16;
constexpr std::uint32_t kResidueFlag = 0x80000000u;
constexpr std::int32_t kAliasPreserve = ValueCode(NameValue(kAliasNamesList, "PRESERVE"));

// Appends a blank when the target is not empty, then the text.
void AppendWithBlank(UniString& target, const UniString& text) {
  // The blank is added even for an empty text, so the callers test the text first.
  if (!target.IsEmpty()) target.AppendAscii(" ");
  target.Append(text);
}

void SetCode(UniString& code, const char* text) {
  code.Truncate(0);
  code.AppendAscii(text);
}

// The output fields that take the field of the same name of a field set,
// in the order the input branch assigns them (after the area fields).
#define QV_AUS_COPIED_FIELDS(X)                                                           \
  X(FlatUnitType) X(FlatUnitNumber) X(FloorLevelType) X(FloorLevelNumber)                 \
  X(PostalDeliveryType) X(PostalDeliveryNumber) X(PostalDeliveryPrefix)                   \
  X(PostalDeliverySuffix) X(HouseNumber1) X(HouseNumber2) X(HouseNumber1Suffix)           \
  X(HouseNumber2Suffix) X(LotNumber) X(StreetName) X(StreetSuffix) X(StreetType)

// Each listed name must exist both as an m_usOut field of the result and as an m_us field of the
// set. An empty source clears its target, so nothing of an earlier lookup survives in these
// fields.
void CopyFields(AusResultFields& r, const AusAddressFields& f) {
#define QV_AUS_COPY(name) r.m_usOut##name.AssignOrClear(f.m_us##name);
  QV_AUS_COPIED_FIELDS(QV_AUS_COPY)
#undef QV_AUS_COPY
}

void CopyHouseNumbers(AusResultFields& r, const AusAddressFields& f) {
  r.m_usOutHouseNumber1.AssignOrClear(f.m_usHouseNumber1);
  r.m_usOutHouseNumber2.AssignOrClear(f.m_usHouseNumber2);
  r.m_usOutHouseNumber1Suffix.AssignOrClear(f.m_usHouseNumber1Suffix);
  r.m_usOutHouseNumber2Suffix.AssignOrClear(f.m_usHouseNumber2Suffix);
}

void CopyPostalNumber(AusResultFields& r, const AusAddressFields& f) {
  r.m_usOutPostalDeliveryNumber.AssignOrClear(f.m_usPostalDeliveryNumber);
  r.m_usOutPostalDeliveryPrefix.AssignOrClear(f.m_usPostalDeliveryPrefix);
  r.m_usOutPostalDeliverySuffix.AssignOrClear(f.m_usPostalDeliverySuffix);
}

}  // namespace

// Without a DPID the output is the parse itself, taken from m_fldInput; with one, the reference
// fields stay and are completed from the working set m_fldMatch. WriteResultRecord writes what is
// left in the m_usOut fields, so this has to run before it.
void DedicatedProcessorAUS::AssembleOutputFields() {
  AusWorkRecord& w = *m_pWork;
  AusResultFields& r = w.m_Result;
  const AusAddressFields& in = w.m_fldInput;
  const AusAddressFields& m = w.m_fldMatch;
  const bool streetParsed = in.m_abPresent[0] != 0;
  const bool postalParsed = in.m_abPresent[1] != 0;

  if (!IsDpidFound()) {
    w.m_StatusCodes.ResetDigits2();
    r.m_usOutBuildingName1.AssignOrClear(in.m_usBuildingName1);
    r.m_usOutBuildingName2.AssignOrClear(in.m_usBuildingName2);
    r.m_usDpid.AssignLatin1("00000000", 8);
    r.m_usOutPostcode.AssignOrClear(in.m_usPostcode);
    // Unmatched, a locality of one postcode still gets that postcode in
    // place of a missing one or of another.
    const UniString single = SingleLocalityPostcode();
    if (!single.IsEmpty()) r.m_usOutPostcode.Assign(single);
    r.m_usOutLocality.AssignOrClear(in.m_usLocality);
    r.m_usOutLocalityAlias.AssignOrClear(in.m_usLocality);
    r.m_usOutState.AssignOrClear(in.m_usState);
    // So is a postcode of one locality the locality and state it lacks.
    if (in.m_usLocality.IsEmpty() && in.m_usState.IsEmpty() &&
        SinglePostcodeLocality(r.m_usOutLocality, r.m_usOutState)) {
      // The alias was set from the empty input locality above and must follow the one just found.
      r.m_usOutLocalityAlias.Assign(r.m_usOutLocality);
    }
    CopyFields(r, in);
    // Has to follow CopyFields, which would overwrite the name. "HIGH" with the extra word "NORTH"
    // is reported as "HIGH NORTH".
    if (!in.m_usStreetExtra.IsEmpty()) AppendWithBlank(r.m_usOutStreetName, in.m_usStreetExtra);
    r.m_i32Percent100 = 0;
    r.m_usUnmatchedText.AssignOrClear(in.m_usResidue);
    if (!in.m_usLocality2.IsEmpty()) r.m_usUnmatchedText.Assign(in.m_usLocality2);
    if (r.m_bStreetMatched == 0 && r.m_bPostalMatched == 0) {
      // With nothing matched the flags follow the parse, because WriteResultRecord derives
      // elementPresence from them.
      r.m_bStreetMatched = in.m_abPresent[0];
      r.m_bPostalMatched = in.m_abPresent[1];
    }
  } else {
    w.m_StatusCodes.ResetDigits1();
    // The kept locality.
    const std::uint8_t* row = r.m_aCheckRows[kRowLocality];
    // An alias found by a lookup goes first; only without one is the kept name worked out from the
    // check row.
    if (!r.m_usLocalityAliasFound.IsEmpty()) {
      r.m_usOutLocalityAlias.Assign(r.m_usLocalityAliasFound);
    } else if (!r.m_usLocalityAliasFound2.IsEmpty()) {
      r.m_usOutLocalityAlias.Assign(r.m_usLocalityAliasFound2);
    } else {
      std::int64_t lastCounts = 0;
      for (int i = 6; i < 12; ++i) lastCounts += r.m_ai32LookupCounts[i];
      // When columns 6 and 7 are both zero, plain is true whatever the rest says. With either set,
      // a mark in columns 1 to 3, an empty locality key or a nonzero sum of counters 6 to 11 still
      // makes it true.
      const bool plain = (row[6] == 0 && row[7] == 0) || row[1] != 0 || row[2] != 0 ||
                         row[3] != 0 || m.m_usLocalityKey.IsEmpty() || lastCounts != 0;
      if (plain && r.m_bPostcodeInSecondTables == 0) {
        // The written locality is kept only if its row is marked equal and it differs from its own
        // key; otherwise the locality of the reference serves as alias.
        const bool own = row[0] != 0 && !IsSameText(m.m_usLocality, m.m_usLocalityKey);
        r.m_usOutLocalityAlias.AssignOrClear(own ? m.m_usLocality : r.m_usOutLocality);
      } else {
        r.m_usOutLocalityAlias.AssignOrClear(m.m_usLocality);
      }
    }
    // A second locality.
    if (!m.m_usLocality2.IsEmpty()) {
      bool moved = false;
      // Of two written localities the one that is not the reported one becomes unmatched text.
      // With "CARLTON" and "FITZROY" written and "FITZROY" reported, the second test moves
      // "CARLTON".
      if (!IsSameText(m.m_usLocality2, r.m_usOutLocality)) {
        r.m_usUnmatchedText.AppendAscii(" ");
        r.m_usUnmatchedText.Append(m.m_usLocality2);
        moved = true;
      } else if (!IsSameText(r.m_usOutLocality, m.m_usLocality)) {
        r.m_usUnmatchedText.AppendAscii(" ");
        r.m_usUnmatchedText.Append(m.m_usLocality);
        moved = true;
      }
      if (moved) r.m_usUnmatchedText.TrimIfSpaced();
    }
    // Delivery type and street from the working set.
    if (m.m_abPresent[1] != 0) {
      if (r.m_usOutPostalDeliveryType.IsEmpty() && !m.m_usPostalDeliveryType.IsEmpty()) {
        r.m_usOutPostalDeliveryType.Assign(m.m_usPostalDeliveryType);
      }
    } else if (m.m_abPresent[0] != 0 && r.m_bPostalMatched == 0 &&
               r.m_usOutStreetName.IsEmpty()) {
      r.m_usOutStreetSuffix.AssignOrClear(m.m_usStreetSuffix);
      r.m_usOutStreetType.AssignOrClear(m.m_usStreetType);
      r.m_usOutStreetName.AssignOrClear(m.m_usStreetName);
      SetCode(r.m_usResultCode, "E4");
    }
    // Must precede the completion below, where "E5" and "E6" replace nothing but "E0".
    if (r.m_usResultCode.EqualsAscii("E1")) SetCode(r.m_usResultCode, "E0");

    // Completion by what the parse found: 8 the house numbers, 9 nothing.
    int next = 9;
    const bool outNumber =
        !r.m_usOutPostalDeliveryNumber.IsEmpty() || !r.m_usOutPostalDeliveryPrefix.IsEmpty();
    bool postalCompletion = false;
    if (postalParsed && streetParsed) {
      // Both kinds were parsed: the matched one keeps its reference values and the other is filled
      // from the working set. A postal match takes over the street side as "E2", a street match
      // the delivery side as "E3"; next stays 9 in both.
      if (r.m_bPostalMatched != 0) {
        SetCode(r.m_usResultCode, "E2");
        r.m_usOutFlatUnitType.AssignOrClear(m.m_usFlatUnitType);
        r.m_usOutFlatUnitNumber.AssignOrClear(m.m_usFlatUnitNumber);
        r.m_usOutFloorLevelType.AssignOrClear(m.m_usFloorLevelType);
        r.m_usOutFloorLevelNumber.AssignOrClear(m.m_usFloorLevelNumber);
        CopyHouseNumbers(r, m);
        r.m_usOutLotNumber.AssignOrClear(m.m_usLotNumber);
        r.m_usOutStreetName.AssignOrClear(m.m_usStreetName);
        r.m_usOutStreetSuffix.AssignOrClear(m.m_usStreetSuffix);
        r.m_usOutStreetType.AssignOrClear(m.m_usStreetType);
        if (!m.m_usStreetExtra.IsEmpty()) AppendWithBlank(r.m_usOutStreetName, m.m_usStreetExtra);
      } else if (r.m_bStreetMatched != 0) {
        SetCode(r.m_usResultCode, "E3");
        r.m_usOutPostalDeliveryType.AssignOrClear(m.m_usPostalDeliveryType);
        CopyPostalNumber(r, m);
      } else if (outNumber) {
        next = 8;
      } else {
        postalCompletion = true;
      }
    } else if (postalParsed) {
      postalCompletion = !outNumber;
    } else {
      next = streetParsed ? 8 : 9;
    }
    if (postalCompletion) {
      const bool mNumber = !m.m_usPostalDeliveryNumber.IsEmpty() ||
                           !m.m_usPostalDeliveryPrefix.IsEmpty() ||
                           !m.m_usPostalDeliverySuffix.IsEmpty();
      // An output suffix counts as a number already given. Then, or when the working set has no
      // number part, the house numbers get their turn if a street was parsed.
      if (!r.m_usOutPostalDeliverySuffix.IsEmpty() || !mNumber) {
        next = streetParsed ? 8 : 9;
      } else {
        if (r.m_usResultCode.EqualsAscii("E0")) SetCode(r.m_usResultCode, "E6");
        CopyPostalNumber(r, m);
      }
    }
    // Numbers are taken over as a set and only if the reference gave none of the four, so that
    // parts of two sources are not mixed here. A second house number alone does not trigger the
    // copy.
    if (next == 8 && r.m_usOutHouseNumber1.IsEmpty() && r.m_usOutHouseNumber2.IsEmpty() &&
        r.m_usOutHouseNumber1Suffix.IsEmpty() && r.m_usOutHouseNumber2Suffix.IsEmpty() &&
        (!m.m_usHouseNumber1.IsEmpty() || !m.m_usHouseNumber1Suffix.IsEmpty())) {
      if (r.m_usResultCode.EqualsAscii("E0")) SetCode(r.m_usResultCode, "E5");
      CopyHouseNumbers(r, m);
    }
    // Building names kept for the record when the reference gave none.
    if ((!m.m_usBuildingName1.IsEmpty() || !m.m_usBuildingName2.IsEmpty()) &&
        r.m_usOutBuildingName1.IsEmpty() && r.m_usOutBuildingName2.IsEmpty()) {
      // They go to separate fields, and WriteResultRecord falls back on them where the reference
      // name is empty.
      if (!m.m_usBuildingName1.IsEmpty()) r.m_usInputBuildingName1.Assign(m.m_usBuildingName1);
      if (!m.m_usBuildingName2.IsEmpty()) r.m_usInputBuildingName2.Assign(m.m_usBuildingName2);
    }
  }

  // A confirmed street with a delivery type the lexicon does not know as
  // one: the postal words go to the unmatched text.
  if (!r.m_usOutPostalDeliveryType.IsEmpty() && r.m_usResultCode.EqualsAscii("E3")) {
    UniString word(m_pAllocator, m.m_usPostalDeliveryType);
    std::uint32_t entry = 0;
    if ((LookupWordClass(word, kCountryAUS, true, entry) & kClassDeliveryType) == 0) {
      // This replaces any earlier unmatched text. A type "BAG" with prefix A, number 12 and suffix
      // B leaves "BAG A12B". The postal output fields are then emptied and the code falls back to
      // "E0".
      r.m_usUnmatchedText.AssignOrClear(in.m_usPostalDeliveryType);
      UniString joined(m_pAllocator);
      joined.Append(r.m_usOutPostalDeliveryPrefix);
      joined.Append(r.m_usOutPostalDeliveryNumber);
      joined.Append(r.m_usOutPostalDeliverySuffix);
      if (!joined.IsEmpty()) AppendWithBlank(r.m_usUnmatchedText, joined);
      r.m_usOutPostalDeliveryType.Truncate(0);
      r.m_usOutPostalDeliveryPrefix.Truncate(0);
      r.m_usOutPostalDeliveryNumber.Truncate(0);
      r.m_usOutPostalDeliverySuffix.Truncate(0);
      SetCode(r.m_usResultCode, "E0");
    }
  }
}

// Appends one record, or none when the parse gave no result. Country, contact and organisation
// entries come from the first parse result and key entries from the input record; the address
// parts come from the fields that AssembleOutputFields prepared.
void DedicatedProcessorAUS::WriteResultRecord() {
  if (m_pParseResults->Count() == 0) return;
  const AusWorkRecord& w = *m_pWork;
  const AusResultFields& r = w.m_Result;
  AddressRecord& out = m_pResults->AppendNew();
  const AddressRecord& parsed = (*m_pParseResults)[0];

  UniString& type = out.resultTexts[kAddressType];
  type.Truncate(0);
  if (!IsDpidFound()) {
    type.AppendAscii("U");
  } else {
    // The street wins when both kinds matched. Without a DPID the type is "U" even though the
    // flags may be set from the parse.
    type.AppendAscii(r.m_bStreetMatched != 0 ? "S" : (r.m_bPostalMatched != 0 ? "P" : "U"));
  }
  for (std::uint64_t i = 0; i < m_pInputRecord->keyEntries.Count(); ++i) {
    const std::uint64_t k = out.AddKeyEntry(0);
    out.SetKeyElementList(k, 0, m_pInputRecord->GetKeyElementList(i, 0));
    out.SetKeyElementList(k, 1, m_pInputRecord->GetKeyElementList(i, 1));
  }
  const bool both = r.m_bStreetMatched != 0 && r.m_bPostalMatched != 0;
  // 3 for both kinds, 1 for postal only, 2 in all other cases, also when neither flag is set.
  out.elementPresence = both ? 3u : (r.m_bPostalMatched != 0 ? 1u : 2u);
  out.secondWord = 4;
  if (parsed.countryEntries.Count() != 0) out.countryEntries.Assign(parsed.countryEntries);
  if (parsed.contactEntries.Count() != 0) out.contactEntries.Assign(parsed.contactEntries);
  if (parsed.organizationEntries.Count() != 0) {
    out.organizationEntries.Assign(parsed.organizationEntries);
  }

  // Buildings.
  std::uint64_t buildings = 0;
  const UniString& name1 =
      !r.m_usOutBuildingName1.IsEmpty() ? r.m_usOutBuildingName1 : r.m_usInputBuildingName1;
  if (!name1.IsEmpty()) {
    out.AddBuildingEntry(1, 0, 0);
    out.SetBuildingElementListText(buildings++, 1, name1);
  }
  const UniString& name2 =
      !r.m_usOutBuildingName2.IsEmpty() ? r.m_usOutBuildingName2 : r.m_usInputBuildingName2;
  if (!name2.IsEmpty()) {
    out.AddBuildingEntry(2, 0, 0);
    out.SetBuildingElementListText(buildings, 1, name2);
  }

  // Flat or unit, then floor or level (always the second sub-building).
  auto subBuilding = [&out](std::uint64_t i, const UniString& kind, const UniString& number) {
    // The number is stored twice, in element list 4 and in a part of its own; the part is added
    // even when the number is empty.
    if (!kind.IsEmpty()) out.SetSubBuildingElementListText(i, 2, kind);
    if (!number.IsEmpty()) out.SetSubBuildingElementListText(i, 4, number);
    const std::uint64_t part = out.AddSubBuildingPart(i);
    out.SetSubBuildingPartElementListText(i, part, 0, number);
  };
  if (!r.m_usOutFlatUnitType.IsEmpty() || !r.m_usOutFlatUnitNumber.IsEmpty()) {
    subBuilding(out.AddSubBuildingEntry(1, 0, 0), r.m_usOutFlatUnitType, r.m_usOutFlatUnitNumber);
  }
  if (!r.m_usOutFloorLevelType.IsEmpty() || !r.m_usOutFloorLevelNumber.IsEmpty()) {
    // The floor is addressed as index 1 below, so a floor without a flat or unit needs an empty
    // entry at index 0 before it.
    if (out.subBuildingEntries.Count() == 0) out.AddSubBuildingEntry(1, 0, 0);
    out.AddSubBuildingEntry(2, 0, 0);
    subBuilding(1, r.m_usOutFloorLevelType, r.m_usOutFloorLevelNumber);
  }

  // Postal delivery.
  if (!r.m_usOutPostalDeliveryType.IsEmpty() || !r.m_usOutPostalDeliveryNumber.IsEmpty()) {
    // Prefix, number and suffix are joined without blanks, so A, 12 and B give "A12B". The part is
    // made only for a text that is not empty, so a bare delivery type has none.
    UniString joined(m_pAllocator);
    joined.Append(r.m_usOutPostalDeliveryPrefix);
    joined.Append(r.m_usOutPostalDeliveryNumber);
    joined.Append(r.m_usOutPostalDeliverySuffix);
    const std::uint64_t d = out.AddDeliveryServiceEntry(1);
    out.SetDeliveryServiceElementListText(d, 1, r.m_usOutPostalDeliveryType);
    if (!joined.IsEmpty()) {
      out.SetDeliveryServiceElementListText(d, 5, joined);
      const std::uint64_t part = out.AddLastDeliveryServicePart();
      out.SetDeliveryServicePartElementListText(d, part, 0, joined);
    }
  }

  // Street and house number or lot.
  if (!r.m_usOutStreetName.IsEmpty() || !r.m_usOutStreetType.IsEmpty() ||
      !r.m_usOutHouseNumber1.IsEmpty() || !r.m_usOutLotNumber.IsEmpty()) {
    const std::uint64_t s = out.AddStreetEntry(1, 0, 1);
    out.SetStreetElementListText(s, 2, r.m_usOutStreetName);
    out.SetStreetElementListText(s, 4, r.m_usOutStreetType);
    out.SetStreetElementListText(s, 6, r.m_usOutStreetSuffix);
    const std::uint64_t part = out.AddStreetPart(s, 0, 0);
    // A lot takes the place of the house number: when both exist only the lot is written.
    if (!r.m_usOutLotNumber.IsEmpty()) {
      UniString lot(m_pAllocator);
      lot.AppendAscii("LOT");
      out.SetStreetPartElementListText(s, part, 2, lot);
      out.SetStreetPartElementListText(s, part, 0, r.m_usOutLotNumber);
    } else {
      UniString number(m_pAllocator);
      number.Append(r.m_usOutHouseNumber1);
      number.Append(r.m_usOutHouseNumber1Suffix);
      // 12 with A and 14 with B give "12A-14B"; the hyphen is left out when there is no second
      // number or suffix.
      if (!r.m_usOutHouseNumber2.IsEmpty() || !r.m_usOutHouseNumber2Suffix.IsEmpty()) {
        number.AppendAscii("-");
        number.Append(r.m_usOutHouseNumber2);
        number.Append(r.m_usOutHouseNumber2Suffix);
      }
      out.SetStreetPartElementListText(s, part, 0, number);
    }
  }

  if (!r.m_usOutPostcode.IsEmpty()) {
    out.SetPostalCodeElementListText(out.AddPostalCodeEntry(1), 3, r.m_usOutPostcode);
  }
  if (!r.m_usOutLocality.IsEmpty()) {
    const std::uint64_t l = out.AddLocalityEntry(1);
    const bool preserve = m_pResultParameters->AliasLocality == kAliasPreserve;
    // List 1 carries the alias only under the PRESERVE option. List 2 gets the reference locality
    // whenever a DPID was found, so it stays available beside the alias.
    out.SetLocalityElementListText(l, 1, preserve ? r.m_usOutLocalityAlias : r.m_usOutLocality);
    if (IsDpidFound()) out.SetLocalityElementListText(l, 2, r.m_usOutLocality);
  }
  if (!r.m_usOutState.IsEmpty()) {
    out.SetProvinceElementListText(out.AddProvinceEntry(1), 2, r.m_usOutState);
  }

  std::uint64_t residues = 0;
  // The residue of the working set is used only when nothing was put into the unmatched text; the
  // two are not combined.
  const UniString& residue =
      !r.m_usUnmatchedText.IsEmpty() ? r.m_usUnmatchedText : w.m_fldMatch.m_usResidue;
  if (!residue.IsEmpty()) {
    out.AddResidueEntry(kResidueFlag, 0);
    out.SetResidueElementListText(residues++, 1, residue);
  }
  if (!w.m_usUnplacedText.IsEmpty()) {
    out.AddResidueEntry(kResidueFlag, 0);
    // residues is 0 or 1 here, depending on whether the entry above was made.
    out.SetResidueElementListText(residues, 1, w.m_usUnplacedText);
  }
}

}  // namespace QV
