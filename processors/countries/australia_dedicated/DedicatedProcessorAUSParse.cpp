// DedicatedProcessorAUS: the element parse pass. It reads the general
// parser's first candidate into the input field set (the texts as read) and
// the working field set (standardised: lexicon short forms, split numbers,
// upper case), counts what it recognised and collects text without a field.

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "model/RecordConstants.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "text/CharClass.h"
#include "words/ProvinceRecognition.h"

namespace QV {

namespace {

constexpr std::int32_t kCountryAUS = 15;
constexpr std::uint32_t kClassDeliveryType = 0x400;
constexpr std::uint32_t kClassStreetType = 0x800;
constexpr std::uint32_t kClassSubBuildingType = 0x4000;
constexpr std::uint32_t kClassState = 0x8000;
constexpr std::uint32_t kClassStreetSuffix = 0x200000;
// Bits of the value GetSubBuildingLevelFlags returns. They can occur together, so the order in
// which the parse tests them decides the kind of the entry.
constexpr std::uint32_t kFlatUnitLevel = 0x100;
constexpr std::uint32_t kFloorLevelLevel = 0x400;
constexpr std::uint32_t kLotLevel = 0x20000;
// Digit positions handed to SetDigit2 on m_StatusCodes. They are not level bits, although they
// stand beside them.
constexpr std::uint32_t kFlatUnitStatus = 14;
constexpr std::uint32_t kFloorLevelStatus = 15;

void AppendBlank(UniString& text) { text.AppendAscii(" "); }

// Adds no separator of its own, so a caller that wants a gap must call AppendBlank first.
void AppendIfAny(UniString& text, const UniString& part) {
  if (!part.IsEmpty()) text.Append(part);
}

// Appends a part after a blank and trims, so that non-empty parts end up
// separated by single blanks.
void AppendPart(UniString& text, const UniString& part) {
  // Without this return an empty part would still add its blank. With it, "A" plus "B" gives "A
  // B", and an empty text plus "B" gives " B", which the trim turns into "B".
  if (part.IsEmpty()) return;
  AppendBlank(text);
  text.Append(part);
  text.TrimIfSpaced();
}

// The fields one kind of sub-building entry fills.
struct SubBuildingKind {
  // Pointers to members rather than to objects, so one loop body can write the same field in both
  // the working set and the input set.
  UniString AusAddressFields::*descriptor;
  UniString AusAddressFields::*number;
  // Must be tested through `lot` before it is dereferenced, since a lot has no such flag.
  std::uint8_t* changed;  // nullptr for lots
  // At most one of the three is set. An unmarked entry has none of them and so never touches a
  // status digit.
  bool lot;
  bool flatUnit;
  bool floorLevel;
};

// Whether the text is the code of an Australian state ("NSW", "VIC"): a
// state word of the Australian dictionary whose short form it is. The
// province-name recogniser knows the states by their names only.
bool IsAustralianStateCode(const UniString& text) {
  // Cheap refusal before the dictionary is searched: "Victoria" has 8 characters and stops here,
  // while "NSW" goes on to the lookup.
  if (text.IsEmpty() || text.GetCharLength() > 7) return false;
  UniString word(text.GetAllocator(), text);
  std::uint32_t index = 0;
  if ((LookupWordClass(word, kCountryAUS, true, index) & kClassState) == 0) return false;
  DictionaryEntry entry(text.GetAllocator());
  // Zero is the success value here; the index comes from the lookup above and is meaningful only
  // after the class test has passed.
  if (ReadDictionaryEntry(entry, static_cast<std::int32_t>(index), kClassState) != 0) return false;
  UniString shortForm(text.GetAllocator(), entry.m_usShortForm);
  UniString upper(text.GetAllocator(), text);
  // Both sides are raised to upper case, so "nsw" is accepted too. A state word that is not its
  // own short form fails the comparison.
  shortForm.ToUpper();
  upper.ToUpper();
  return !shortForm.IsEmpty() && IsSameText(shortForm, upper);
}

}  // namespace

// Fills both field sets from candidate 0, in the order buildings, sub-buildings, street, delivery
// service, postcode, state, localities, residue. The residue comes last because streets and
// delivery services add to it. m_abFlags[0] counts street and delivery elements, m_abFlags[1]
// counts postcode, state and locality. With no candidate nothing is changed, not even the
// counters.
void DedicatedProcessorAUS::ParseElements(bool secondPass) {
  if (m_pParseResults->Count() == 0) return;
  AddressRecord& rec = (*m_pParseResults)[0];
  AusWorkRecord& w = *m_pWork;
  AusAddressFields& m = w.m_fldMatch;
  AusAddressFields& in = w.m_fldInput;
  // The second pass collects unplaced text anew; otherwise it would repeat what the first pass had
  // put there.
  if (secondPass) w.m_usUnplacedText.Truncate(0);
  m.m_abFlags[0] = 0;
  m.m_abFlags[1] = 0;

  // Building names.
  for (std::uint64_t i = 0; i < rec.buildingEntries.Count() && i < 6; ++i) {
    // List 2 leads and lists 1, 3 and 6 follow. The text is upper-cased before it goes to both
    // sets, so for building names the input set does not keep the letter case as read.
    UniString text = rec.GetBuildingElementList(i, 2).JoinText();
    text.TrimIfSpaced();
    const int lists[] = {1, 3, 6};
    for (int e : lists) AppendPart(text, rec.GetBuildingElementList(i, e).JoinText());
    UpperCaseIfNeeded(text);
    UniString AusAddressFields::*field =
        i == 0 ? &AusAddressFields::m_usBuildingName1 : &AusAddressFields::m_usBuildingName2;
    (m.*field).AssignOrClear(text);
    (in.*field).AssignOrClear(text);
  }

  // Sub-buildings.
  const std::uint64_t subCount = rec.subBuildingEntries.Count() < 6 ? rec.subBuildingEntries.Count() : 6;
  for (std::uint64_t i = 0; i < subCount; ++i) {
    const std::uint32_t level = rec.GetSubBuildingLevelFlags(i);
    // Starts as a flat or unit, and the tests below change it only if that bit is missing. A level
    // of 0x500 carries both the flat/unit and the floor bit and therefore stays a flat or unit.
    SubBuildingKind kind{&AusAddressFields::m_usFlatUnitType, &AusAddressFields::m_usFlatUnitNumber,
                         &m.m_abFlags[3], false, true, false};
    if ((level & kFlatUnitLevel) == 0) {
      if ((level & kFloorLevelLevel) != 0) {
        kind = {&AusAddressFields::m_usFloorLevelType, &AusAddressFields::m_usFloorLevelNumber,
                &m.m_abFlags[2], false, false, true};
      } else if ((level & kLotLevel) != 0) {
        kind = {&AusAddressFields::m_usLotWord, &AusAddressFields::m_usLotNumber, nullptr, true,
                false, false};
      } else {
        kind.flatUnit = false;  // unmarked: flat/unit fields, no status digit
      }
    }
    // On the second pass entry 0 first saves the words of entry 1 as unplaced text: lists 2, 3 and
    // 1 joined directly, then a blank and list 4, for example "LEVEL" and "2" as "LEVEL 2".
    if (secondPass && i == 0 && subCount >= 2) {
      AppendBlank(w.m_usUnplacedText);
      AppendIfAny(w.m_usUnplacedText, rec.GetSubBuildingElementList(1, 2).JoinText());
      AppendIfAny(w.m_usUnplacedText, rec.GetSubBuildingElementList(1, 3).JoinText());
      AppendIfAny(w.m_usUnplacedText, rec.GetSubBuildingElementList(1, 1).JoinText());
      AppendBlank(w.m_usUnplacedText);
      AppendIfAny(w.m_usUnplacedText, rec.GetSubBuildingElementList(1, 4).JoinText());
      w.m_usUnplacedText.TrimIfSpaced();
      // With two or more entries, entry 0 is read again only if it is a flat or unit; another kind
      // keeps its fields as they are.
      if (!kind.flatUnit) continue;
    } else if (secondPass && kind.flatUnit && i >= 1) {
      // A later flat or unit must not overwrite what entry 0 has just stored in the same fields on
      // this pass.
      continue;
    } else if (!(m.*kind.descriptor).IsEmpty() || !(m.*kind.number).IsEmpty()) {
      // Text already in the fields is taken as an earlier entry of the same kind. It is moved to
      // the unplaced text before the new entry overwrites it: after "Unit 1" and "Unit 2" the
      // fields hold the second and the unplaced text holds the first. The descriptor comes from
      // the input set, so it is saved as written and not in its short form.
      w.m_bExtraSubBuilding = 1;
      AppendBlank(w.m_usUnplacedText);
      AppendIfAny(w.m_usUnplacedText, in.*kind.descriptor);
      AppendBlank(w.m_usUnplacedText);
      AppendIfAny(w.m_usUnplacedText, m.*kind.number);
      w.m_usUnplacedText.TrimIfSpaced();
    }

    UniString descriptor = rec.GetSubBuildingElementList(i, 2).JoinText();
    // The first non-empty list wins, in the order 2, 3, 1.
    if (descriptor.IsEmpty()) descriptor = rec.GetSubBuildingElementList(i, 3).JoinText();
    if (descriptor.IsEmpty()) descriptor = rec.GetSubBuildingElementList(i, 1).JoinText();
    (m.*kind.descriptor).AssignOrClear(descriptor);
    (in.*kind.descriptor).AssignOrClear(descriptor);
    // Standardised on a copy, because the status tests below compare this short form with the
    // descriptor as read.
    UniString word(m_pAllocator, descriptor);
    if (!kind.lot) {
      StandardiseWord(word, kClassSubBuildingType, *kind.changed, true);
      (m.*kind.descriptor).AssignOrClear(word);
    }
    UpperCaseIfNeeded(m.*kind.descriptor);

    UniString number = rec.GetSubBuildingElementList(i, 4).JoinText();
    // List 1 stands in for a missing number, but not for a lot, whose number can come from list 4
    // alone.
    if (number.IsEmpty() && !kind.lot) number = rec.GetSubBuildingElementList(i, 1).JoinText();
    (m.*kind.number).AssignOrClear(number);
    (in.*kind.number).AssignOrClear(number);
    if (!kind.lot) UpperCaseIfNeeded(m.*kind.number);
    // The input set was filled above and keeps the number as written; from here on only the
    // working number changes.
    StripOrdinalSuffix(m.*kind.number);
    if (!kind.lot && ReplaceOrdinalWord(m.*kind.number)) *kind.changed = 1;

    if (kind.flatUnit) {
      // A flat or unit is expected as the first of several entries; in a later place it gets digit
      // 7.
      if (i != 0 && subCount >= 2) {
        w.m_StatusCodes.SetDigit2(kFlatUnitStatus, 7);
      } else if (!word.IsEmpty()) {
        // Type and number are joined without a blank, so the search finds "UNIT5" in the first
        // input line but not "UNIT 5". Only the run-together form sets digit 4.
        UniString written(m_pAllocator, in.m_usFlatUnitType);
        written.Append(m.m_usFlatUnitNumber);
        if (w.m_usInputLine1.Find(written, 0) >= 0) w.m_StatusCodes.SetDigit2(kFlatUnitStatus, 4);
      }
    } else if (kind.floorLevel) {
      // Where there are several entries a floor level is expected as the second, after the flat or
      // unit, and elsewhere gets digit 7. A level that is the only entry goes on to the next test.
      if (i != 1 && subCount >= 2) {
        w.m_StatusCodes.SetDigit2(kFloorLevelStatus, 7);
      } else if (!word.IsEmpty()) {
        UniString written(m_pAllocator, in.m_usFloorLevelType);
        written.Append(m.m_usFloorLevelNumber);
        // Digit 3 stands for two cases: type and number run together in the input line, or a type
        // that the lexicon has changed.
        if (w.m_usInputLine1.Find(written, 0) >= 0 || !IsSameText(word, in.m_usFloorLevelType)) {
          w.m_StatusCodes.SetDigit2(kFloorLevelStatus, 3);
        }
      }
    }
  }

  // Street entry 0.
  if (rec.streetEntries.Count() != 0) {
    // Element 0 marks a street and element 1 a delivery service. LookupReferenceRows chooses its
    // text filter by these marks.
    m.m_abPresent[0] = 1;
    in.m_abPresent[0] = 1;
    UniString type = rec.GetStreetElementList(0, 4).JoinText();
    const UniString name = rec.GetStreetElementList(0, 2).JoinText();
    UniString suffix = rec.GetStreetElementList(0, 6).JoinText();
    // Built before the type is standardised, so the full street keeps the words as read. An empty
    // type leaves two blanks between name and suffix, which is why NormaliseBlanks is run on it
    // later.
    m.m_usStreetFull.AssignOrClear(name);
    AppendBlank(m.m_usStreetFull);
    m.m_usStreetFull.Append(type);
    AppendBlank(m.m_usStreetFull);
    AppendIfAny(m.m_usStreetFull, suffix);
    m.m_usStreetFull.TrimTrailing();
    UpperCaseIfNeeded(m.m_usStreetFull);

    // Must come before StandardiseWord, which changes `type` in place.
    in.m_usStreetType.AssignOrClear(type);
    if (!type.IsEmpty()) StandardiseWord(type, kClassStreetType, m.m_abFlags[4], true);
    m.m_usStreetType.AssignOrClear(type);
    if (!m.m_usStreetType.IsEmpty()) {
      // Works on a copy because DetachStreetTypeWords takes words out of the list; the input name
      // is joined before that call and so stays whole.
      ElementItemList copy(m_pAllocator, rec.GetStreetElementList(0, 2));
      in.m_usStreetName.AssignOrClear(copy.JoinText());
      const UniString extra = DetachStreetTypeWords(copy);
      UniString variant(m_pAllocator, extra);
      StandardiseWordUnflagged(variant, kClassStreetType, false);
      // The detached words are split off only if the lexicon changes them. If it shortens "Road",
      // the name "High Road" with type "St" becomes "High" with "Road" as the extra text; if it
      // leaves the words alone, the name keeps them. The extra text is stored as read, not in its
      // short form.
      if (!extra.IsEmpty() && !IsSameText(variant, extra)) {
        m.m_usStreetName.AssignOrClear(copy.JoinText());
        m.m_usStreetExtra.Assign(extra);
      } else {
        m.m_usStreetName.AssignOrClear(name);
      }
    } else {
      m.m_usStreetName.AssignOrClear(name);
      in.m_usStreetName.AssignOrClear(name);
    }
    in.m_usStreetSuffix.AssignOrClear(suffix);
    if (!suffix.IsEmpty()) {
      // Type, suffix and name share m_abFlags[4]. Once the type has set it, the suffix is
      // standardised without the flag, so the earlier result cannot be lost.
      if (m.m_abFlags[4] == 1) {
        StandardiseWordUnflagged(suffix, kClassStreetSuffix, true);
      } else {
        StandardiseWord(suffix, kClassStreetSuffix, m.m_abFlags[4], true);
      }
    }
    m.m_usStreetSuffix.AssignOrClear(suffix);
    UpperCaseIfNeeded(m.m_usStreetName);
    UpperCaseIfNeeded(m.m_usStreetType);
    UpperCaseIfNeeded(m.m_usStreetSuffix);
    NormaliseBlanks(m.m_usStreetName);
    if (ReplaceOrdinalAbbreviation(m.m_usStreetName)) m.m_abFlags[4] = 1;
    NormaliseBlanks(m.m_usStreetFull);
    // A variant is formed only for a name with neither type nor extra words, where the last short
    // word may belong to something other than the name.
    if (!m.m_usStreetName.IsEmpty() && m.m_usStreetExtra.IsEmpty() && m.m_usStreetType.IsEmpty()) {
      m.m_usStreetNameVariant.AssignOrClear(StripShortLastWord(m.m_usStreetName));
    }
    if (rec.GetStreetPartCount(0) != 0) {
      // Only the first part of the street supplies house numbers. The input set gets the split
      // values before their suffixes are upper-cased.
      SplitHouseNumber(rec.GetStreetPartElementList(0, 0, 0).JoinText(), m.m_usHouseNumber1,
                       m.m_usHouseNumber1Suffix, m.m_usHouseNumber2, m.m_usHouseNumber2Suffix);
      in.m_usHouseNumber1.AssignOrClear(m.m_usHouseNumber1);
      in.m_usHouseNumber1Suffix.AssignOrClear(m.m_usHouseNumber1Suffix);
      in.m_usHouseNumber2.AssignOrClear(m.m_usHouseNumber2);
      in.m_usHouseNumber2Suffix.AssignOrClear(m.m_usHouseNumber2Suffix);
      UpperCaseIfNeeded(m.m_usHouseNumber1Suffix);
      UpperCaseIfNeeded(m.m_usHouseNumber2Suffix);
    }
    // Name, type and number count one each, so a street adds at most 3.
    if (!m.m_usStreetName.IsEmpty()) ++m.m_abFlags[0];
    if (!m.m_usStreetType.IsEmpty()) ++m.m_abFlags[0];
    if (!m.m_usHouseNumber1.IsEmpty() || !m.m_usHouseNumber1Suffix.IsEmpty()) ++m.m_abFlags[0];
  }
  // Further streets go to the residue.
  for (std::uint64_t i = 1; i < rec.streetEntries.Count(); ++i) {
    // Marks that there was more than one street. Of each further street only the first part's
    // number and lists 2, 4 and 6 are kept, as read.
    m.m_abFlags[12] = 1;
    if (!m.m_usResidue.IsEmpty()) AppendBlank(m.m_usResidue);
    if (rec.GetStreetPartCount(i) != 0) {
      const UniString number = rec.GetStreetPartElementList(i, 0, 0).JoinText();
      if (!number.IsEmpty()) {
        AppendBlank(m.m_usResidue);
        m.m_usResidue.Append(number);
      }
    }
    const int lists[] = {2, 4};
    for (int e : lists) {
      const UniString part = rec.GetStreetElementList(i, e).JoinText();
      if (part.IsEmpty()) continue;
      m.m_usResidue.Append(part);
      AppendBlank(m.m_usResidue);
    }
    AppendIfAny(m.m_usResidue, rec.GetStreetElementList(i, 6).JoinText());
  }

  // Delivery service entry 0.
  if (rec.deliveryServiceEntries.Count() != 0) {
    m.m_abPresent[1] = 1;
    in.m_abPresent[1] = 1;
    UniString type = rec.GetDeliveryServiceElementList(0, 1).JoinText();
    in.m_usPostalDeliveryType.AssignOrClear(type);
    // The long-form replacement is a fallback: it is tried only when the lexicon reports no
    // change, and then it has to set the flag itself.
    if (!StandardiseWord(type, kClassDeliveryType, m.m_abFlags[5], true) &&
        ReplaceDeliveryLongForm(type)) {
      m.m_abFlags[5] = 1;
    }
    m.m_usPostalDeliveryType.AssignOrClear(type);
    UniString number = rec.GetDeliveryServiceElementList(0, 5).JoinText();
    // Emptied before the split, so that a number without prefix or suffix does not keep those of
    // an earlier pass.
    m.m_usPostalDeliveryPrefix.Truncate(0);
    m.m_usPostalDeliverySuffix.Truncate(0);
    SplitDeliveryNumber(number, m.m_usPostalDeliveryPrefix, m.m_usPostalDeliverySuffix);
    m.m_usPostalDeliveryNumber.AssignOrClear(number);
    // The input set also gets the number after the split; its difference from the working set lies
    // in the letter case of prefix and suffix.
    in.m_usPostalDeliveryNumber.AssignOrClear(number);
    in.m_usPostalDeliveryPrefix.AssignOrClear(m.m_usPostalDeliveryPrefix);
    in.m_usPostalDeliverySuffix.AssignOrClear(m.m_usPostalDeliverySuffix);
    UpperCaseIfNeeded(m.m_usPostalDeliveryPrefix);
    UpperCaseIfNeeded(m.m_usPostalDeliveryType);
    UpperCaseIfNeeded(m.m_usPostalDeliverySuffix);
    const UniString info = rec.GetDeliveryServiceElementList(0, 7).JoinText();
    if (!info.IsEmpty()) {
      if (!m.m_usResidue.IsEmpty()) AppendBlank(m.m_usResidue);
      m.m_usResidue.Append(info);
    }
    // The type counts double, so a delivery service with type and number reaches 3, the same as a
    // street with name, type and number.
    if (!m.m_usPostalDeliveryType.IsEmpty()) m.m_abFlags[0] += 2;
    if (!m.m_usPostalDeliveryPrefix.IsEmpty() || !m.m_usPostalDeliveryNumber.IsEmpty() ||
        !m.m_usPostalDeliverySuffix.IsEmpty()) {
      ++m.m_abFlags[0];
    }
  }
  for (std::uint64_t i = 1; i < rec.deliveryServiceEntries.Count(); ++i) {
    // Marks that there was more than one delivery service; types and numbers of the further ones
    // go to the residue.
    m.m_abFlags[11] = 1;
    if (!m.m_usResidue.IsEmpty()) AppendBlank(m.m_usResidue);
    AppendIfAny(m.m_usResidue, rec.GetDeliveryServiceElementList(i, 1).JoinText());
    const UniString number = rec.GetDeliveryServiceElementList(i, 5).JoinText();
    if (!number.IsEmpty()) {
      if (!m.m_usResidue.IsEmpty()) AppendBlank(m.m_usResidue);
      m.m_usResidue.Append(number);
    }
  }

  // Postcode.
  if (rec.postalCodeEntries.Count() != 0) {
    m.m_usPostcode.AssignOrClear(rec.GetPostalCodeElementList(0, 3).JoinText());
    in.m_usPostcode.AssignOrClear(m.m_usPostcode);
    UpperCaseIfNeeded(m.m_usPostcode);
    // "20 00" becomes "2000" in the working set, while the input set keeps the blank.
    if (!m.m_usPostcode.IsEmpty() && (m.m_usPostcode.GetClassFlags() & CC_SPACE) != 0) {
      m.m_usPostcode.RemoveCodePoint(' ');
    }
    // A text without a digit, such as "ABC", is no postcode: it is dropped from the working set
    // and not counted.
    if ((m.m_usPostcode.GetClassFlags() & CC_DIGIT) == 0) {
      m.m_usPostcode.Truncate(0);
    } else if (!m.m_usPostcode.IsEmpty()) {
      ++m.m_abFlags[1];
    }
  }

  // State.
  if (rec.provinceEntries.Count() != 0) {
    m.m_usState.AssignOrClear(rec.GetProvinceElementList(0, 2).JoinText());
    in.m_usState.AssignOrClear(m.m_usState);
    UpperCaseIfNeeded(m.m_usState);
    m.m_usState.ApplyFilterPass(0);
    // Tested after the filter pass, since the filter may leave nothing of list 2. List 3 is then
    // used for both sets.
    if (m.m_usState.IsEmpty()) {
      const UniString state = rec.GetProvinceElementList(0, 3).JoinText();
      m.m_usState.AssignOrClear(state);
      in.m_usState.AssignOrClear(state);
      // A code such as "NSW" must bypass the recogniser, which knows names only and would replace
      // it with its own result.
      if (!IsAustralianStateCode(m.m_usState)) {
        UniString code(m_pAllocator);
        GetProvinceAbbreviation(code, m_pAllocator, state, kCountryAUS);
        m.m_usState.AssignOrClear(code);
      }
    }
    UniString word(m_pAllocator, m.m_usState);
    StandardiseWord(word, kClassState, m.m_abFlags[6], true);
    m.m_usState.AssignOrClear(word);
    UpperCaseIfNeeded(m.m_usState);
    if (!m.m_usState.IsEmpty()) ++m.m_abFlags[1];
  }

  // Localities.
  if (rec.localityEntries.Count() != 0) {
    // The level order decides which locality is the first.
    if (rec.localityEntries.Count() >= 2) {
      rec.SortLocalityEntriesByLevel();
      // Has to follow the sort, as entry 1 may be a different locality before it. Entries beyond
      // the second are not read.
      m.m_usLocality2.AssignOrClear(rec.GetLocalityElementList(1, 1).JoinText());
      in.m_usLocality2.AssignOrClear(m.m_usLocality2);
      UpperCaseIfNeeded(m.m_usLocality2);
    }
    m.m_usLocality.AssignOrClear(rec.GetLocalityElementList(0, 1).JoinText());
    in.m_usLocality.AssignOrClear(m.m_usLocality);
    UpperCaseIfNeeded(m.m_usLocality);
    // The key is resolved on its own field, so the locality itself stays as the upper-cased input.
    m.m_usLocalityKey.AssignOrClear(m.m_usLocality);
    ResolveLocalityKey(m.m_usLocalityKey);
    if (!m.m_usLocality.IsEmpty()) ++m.m_abFlags[1];
  }

  // Taken here so that the input set has the street and delivery leftovers even if there are no
  // residue entries.
  in.m_usResidue.AssignOrClear(m.m_usResidue);
  if (rec.residueEntries.Count() != 0) {
    if (!m.m_usResidue.IsEmpty()) AppendBlank(m.m_usResidue);
    AppendIfAny(m.m_usResidue, rec.GetResidueElementList(0, 2).JoinText());
    // Lists 0 and 1 are tried only while the whole residue is still empty. Leftovers from streets
    // or delivery services are enough to keep them out.
    if (m.m_usResidue.IsEmpty()) AppendIfAny(m.m_usResidue, rec.GetResidueElementList(0, 0).JoinText());
    if (m.m_usResidue.IsEmpty()) AppendIfAny(m.m_usResidue, rec.GetResidueElementList(0, 1).JoinText());
    in.m_usResidue.AssignOrClear(m.m_usResidue);
  }
}

}  // namespace QV
