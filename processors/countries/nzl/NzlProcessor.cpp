// The New Zealand processor's object, its run, the input loading and the
// search preconditions.

#include "processors/countries/nzl/NzlProcessor.h"

#include <cstring>
#include <new>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Keyword keys longer than this keep their first 23 characters and the
// count cut off.
constexpr std::uint32_t kKeywordKeyLimit = 25;
constexpr std::uint32_t kKeywordKeyKept = 23;
constexpr KeywordTableId kSuburbTable = 5;
constexpr KeywordTableId kDeliveryOfficeTable = 14;

// Level marks of the parsed input's entries.
constexpr std::uint32_t kFirstSlotUnit = 0x100;
constexpr std::uint32_t kSecondSlotUnit = 0x400;
constexpr std::uint32_t kDeliveryOffice = 0x100000;
constexpr std::uint32_t kRuralDelivery = 0x200000;
// Compared for equality with the third token info of locality entry 0, whereas the level marks
// above are tested as single bits.
constexpr std::uint32_t kOriginsCleared = 0x20;

void Upper(UniString& text) {
  if (!text.IsEmpty()) text.ToUpper();
}

void RemoveBlanks(UniString& text) {
  if ((text.GetClassFlags() & CC_SPACE) != 0) text.RemoveCodePoint(0x20);
}

// Compares UTF-16 units, starting at index `from`; a start at or past the end gives false, as does
// an empty text.
bool ContainsCodePoint(const UniString& text, char16_t unit, std::uint32_t from) {
  for (std::uint32_t i = from; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] == unit) return true;
  }
  return false;
}

// Appends one blank (when `text` is not empty) and the piece (when not
// empty).
void AppendSeparated(UniString& text, const UniString& piece) {
  if (!text.IsEmpty()) text.AppendAscii(" ");
  if (!piece.IsEmpty()) text.Append(piece);
}

// Whether the dictionary entry of the word for New Zealand is of the class
// and carries the "accepted" attribute bit.
bool IsAcceptedWordOfClass(const UniString& text, std::uint32_t classBit) {
  if (text.IsEmpty()) return false;
  UniString word(text.GetAllocator(), text);
  std::uint32_t entry = 0;
  if ((LookupWordClass(word, Country::kNZL, true, entry) & classBit) == 0) return false;
  DictionaryEntry e(text.GetAllocator());
  // An entry that cannot be read for this class counts as not accepted, like an unknown word.
  if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), classBit) != 0) return false;
  return (e.m_ui8Attribute1 & 0x8) != 0;
}

}  // namespace

// Exact, case-sensitive comparison of units. Two empty texts are equal, and the length test keeps
// memcmp away from the unit pointers of empty texts.
bool NzlSameText(const UniString& a, const UniString& b) {
  return a.GetUnitLength() == b.GetUnitLength() &&
         (a.GetUnitLength() == 0 ||
          std::memcmp(a.GetUnits(), b.GetUnits(), a.GetUnitLength() * sizeof(char16_t)) == 0);
}

// Appends to both outputs, so the caller must pass them empty. "12 a" gives "12" and "a"; "12/3"
// gives "12" and no suffix, because reading stops at the first unit that fits neither run. Letter
// case is kept.
void SplitNzlHouseNumber(const UniString& text, UniString& number, UniString& suffix) {
  const char16_t* u = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t i = 0;
  while (i < n && u[i] == u' ') ++i;
  const std::uint32_t digitsFrom = i;
  while (i < n && u[i] >= u'0' && u[i] <= u'9') number.AppendCodePoint(u[i++]);
  // Letters count only behind digits: "A12" gives nothing.
  if (i == digitsFrom) return;
  while (i < n && u[i] == u' ') ++i;
  while (i < n && ((u[i] >= u'A' && u[i] <= u'Z') || (u[i] >= u'a' && u[i] <= u'z'))) {
    suffix.AppendCodePoint(u[i++]);
  }
}

NzlProcessor::NzlProcessor(ZBRL::Allocator* allocator, const ProcessorRequest& lookup,
                           const ProcessSettings& parameters, const AddressRecord& input,
                           AddressRecordList& parseCandidates, AddressRecordList& results)
    : m_lookup(lookup),
      m_pAllocator(allocator),
      m_pParameters(&parameters),
      m_pInputRecord(&input),
      m_pParseCandidates(&parseCandidates),
      m_pResults(&results),
      m_pOwnAllocator(allocator),
      m_pWorkingData(nullptr) {
  // The working data is placed by hand in memory from the allocator, so the destructor must end
  // its lifetime itself and give back the same size.
  void* memory = ZBRL::Allocate(m_pOwnAllocator, sizeof(NzlWorkingData));
  m_pWorkingData = new (memory) NzlWorkingData(allocator);
}

NzlProcessor::~NzlProcessor() {
  m_pWorkingData->~NzlWorkingData();
  m_pOwnAllocator->Free(m_pWorkingData, sizeof(NzlWorkingData));
}

UniString NzlProcessor::Latin1(const char* text) const {
  UniString s(m_pAllocator);
  s.AppendAscii(text);
  return s;
}

const AddressRecord* NzlProcessor::ParsedInput() const {
  return m_pParseCandidates->Count() == 0 ? nullptr : &(*m_pParseCandidates)[0];
}

// The pointer is worked out from the index on each call, and is null while the index is kNotFound.
AddressRecord* NzlProcessor::Result() {
  return m_resultIndex == AddressRecord::kNotFound ? nullptr : &(*m_pResults)[m_resultIndex];
}

// Both failing paths still go on to CopyToResult and WriteResultRecord, so a refused input is
// reported as invalid and not dropped. SearchAddress runs only after the preconditions hold,
// because it works on the data they have tested. The return value is 0 on every path.
std::int32_t NzlProcessor::Run() {
  NzlWorkingData& w = Data();
  LoadInput();
  if (!CheckSearchPreconditions()) {
    w.m_usValidity = Latin1(kNzlInvalid);
  } else if (!SearchAddress()) {
    w.m_usValidity = Latin1(kNzlInvalid);
    // A failed search may have got as far as setting an id; an invalid result must not carry it.
    ClearDeliveryPointId();
  }
  CopyToResult();
  WriteResultRecord();
  // Without a result record (no parsed input, or a full result list) the
  // remaining steps have nothing to write into.
  if (Result() == nullptr) return 0;
  WriteStatusCodes();
  WriteElementRelevance();
  WriteResultPercentage();
  WriteProcessStatus();
  if (m_pParameters->EnrichmentSendRight == kSwitchOn) WriteSendRightEnrichment();
  return 0;
}

void NzlProcessor::ClearDeliveryPointId() { Data().m_usDeliveryPointId.AssignUnits(nullptr, 0); }

// ---------------------------------------------------------------------------
// Input loading
// ---------------------------------------------------------------------------

void NzlProcessor::StandardizeWord(UniString& text, std::uint32_t classMask, bool useShortForm) {
  bool changed = false;
  StandardizeWordWithChange(text, classMask, useShortForm, changed);
}

// Replaces the word by the upper-cased long or short form of its dictionary entry. An empty word,
// a word outside `classMask` or an unreadable entry leaves everything as it was. `changed` is only
// ever set to true here, so the caller must initialise it, and one flag can collect the outcome of
// several calls.
void NzlProcessor::StandardizeWordWithChange(UniString& text, std::uint32_t classMask,
                                             bool useShortForm, bool& changed) {
  if (text.IsEmpty()) return;
  // The lookup gets its own copy, so `text` still holds the caller's spelling for the comparison
  // below.
  UniString word(m_pAllocator, text);
  std::uint32_t entry = 0;
  if ((LookupWordClass(word, Country::kNZL, true, entry) & classMask) == 0) return;
  DictionaryEntry e(m_pAllocator);
  if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), classMask) != 0) return;
  UniString form(m_pAllocator, useShortForm ? e.m_usShortForm : e.m_usLongForm);
  Upper(form);
  // The form is upper-cased but the text is not, so "street" against the form "STREET" counts as a
  // change. When they are equal, attribute bit 0x4 can still report one.
  if (NzlSameText(form, text)) {
    if ((e.m_ui8Attribute1 & 0x4) != 0) changed = true;
    return;
  }
  changed = true;
  // With attribute bit 0x1 the change is reported but the caller's word stays.
  if ((e.m_ui8Attribute1 & 0x1) != 0) return;
  form.TrimIfSpaced();
  text.AssignOrClear(form);
}

// Fills the working data from the first parse candidate only. As a rule a value is stored twice:
// the m_usInput field keeps the parsed spelling, while its partner is standardised or upper-cased
// for the search. The input copy therefore has to be taken before the text is altered.
void NzlProcessor::LoadInput() {
  if (m_pParseCandidates->Count() == 0) return;
  AddressRecord& p = (*m_pParseCandidates)[0];
  NzlWorkingData& w = Data();

  // Each pass overwrites the last, so the origin of the final contact remains for
  // CheckSearchPreconditions.
  for (std::uint64_t i = 0; i < p.GetContactCount(); ++i) {
    w.m_ulContactOrigin = static_cast<std::uint64_t>(p.GetContactTokenInfo1(i));
  }

  if (p.GetBuildingCount() > 0) {
    UniString name = p.GetBuildingElementList(0, 2).JoinText();
    // The trim in each pass removes the blank left by an empty list: "TOWER", nothing, "A" and
    // nothing from lists 2, 1, 3 and 6 give "TOWER A".
    for (int list : {1, 3, 6}) {
      name.AppendAscii(" ");
      const UniString piece = p.GetBuildingElementList(0, list).JoinText();
      if (!piece.IsEmpty()) name.Append(piece);
      name.TrimIfSpaced();
    }
    w.m_usBuildingName.AssignOrClear(name);
    Upper(w.m_usBuildingName);
    // Unlike the other input copies, this one is taken after upper-casing.
    w.m_usInputBuildingName.AssignOrClear(w.m_usBuildingName);
  }

  for (std::uint64_t i = 0; i < p.GetSubBuildingCount(); ++i) {
    const std::uint32_t level = p.GetSubBuildingLevelFlags(i);
    UniString type = p.GetSubBuildingElementList(i, 2).JoinText();
    if (type.IsEmpty()) type = p.GetSubBuildingElementList(i, 3).JoinText();
    if (type.IsEmpty()) type = p.GetSubBuildingElementList(i, 1).JoinText();
    const UniString number = p.GetSubBuildingElementList(i, 4).JoinText();
    // Only an entry with the second mark and without the first goes to the second slot; one with
    // both marks or neither fills the unit. A later entry for the same slot overwrites the earlier
    // one.
    if ((level & kFirstSlotUnit) == 0 && (level & kSecondSlotUnit) != 0) {
      w.m_usSubBuilding2Type.AssignOrClear(type);
      w.m_usInputSubBuilding2Type.AssignOrClear(type);
      w.m_usSubBuilding2Number.AssignOrClear(number);
      w.m_usInputSubBuilding2Number.AssignOrClear(number);
      Upper(w.m_usSubBuilding2Number);
      continue;
    }
    w.m_usUnitType.AssignOrClear(type);
    w.m_usInputUnitType.AssignOrClear(type);
    w.m_usUnitNumber.AssignOrClear(number);
    w.m_usInputUnitNumber.AssignOrClear(number);
    // A unit without the first-slot mark keeps its type and number as parsed.
    if ((level & kFirstSlotUnit) != 0) {
      StandardizeWord(w.m_usUnitType, WORD_SUB_BUILDING, false);
      Upper(w.m_usUnitNumber);
    }
  }

  // The full count is kept although only street 0 is read, so that CheckSearchPreconditions can
  // refuse an input with several streets.
  w.m_ulStreetCount = p.GetStreetCount();
  if (w.m_ulStreetCount != 0) {
    w.m_bStreetGiven = 1;
    w.m_bHasStreet = 1;
    w.m_usStreetName.AssignOrClear(p.GetStreetElementList(0, 2).JoinText());
    w.m_usInputStreetName.AssignOrClear(w.m_usStreetName);
    UniString type = p.GetStreetElementList(0, 4).JoinText();
    if (type.IsEmpty()) type = p.GetStreetElementList(0, 3).JoinText();
    // Must come before StandardizeWord, which rewrites `type` in place; the accepted-word test
    // later needs the spelling as entered.
    w.m_usInputStreetType.AssignOrClear(type);
    StandardizeWord(type, WORD_STREET_TYPE, false);
    w.m_usStreetType.AssignOrClear(type);
    UniString qualifier = p.GetStreetElementList(0, 6).JoinText();
    w.m_usInputStreetQualifier.AssignOrClear(qualifier);
    StandardizeWord(qualifier, WORD_COMPASS, false);
    w.m_usStreetQualifier.AssignOrClear(qualifier);
    if (p.GetStreetPartCount(0) > 0) {
      const UniString h = p.GetStreetPartElementList(0, 0, 0).JoinText();
      // A range such as "12-14" is kept whole as input only. The working house number stays empty,
      // which makes CheckSearchPreconditions refuse the street.
      if (!ContainsCodePoint(h, u'-', 0)) {
        SplitNzlHouseNumber(h, w.m_usHouseNumber, w.m_usHouseNumberSuffix);
        w.m_usInputHouseNumberSuffix.AssignOrClear(w.m_usHouseNumberSuffix);
        Upper(w.m_usHouseNumberSuffix);
        w.m_usInputHouseNumber.AssignOrClear(w.m_usHouseNumber);
      } else {
        w.m_usInputHouseNumber.AssignOrClear(h);
      }
    }
    Upper(w.m_usStreetName);
    Upper(w.m_usStreetType);
    Upper(w.m_usStreetQualifier);
  }

  for (std::uint64_t i = 0; i < p.GetDeliveryServiceCount(); ++i) {
    const std::uint32_t level = p.GetDeliveryServiceLevelFlags(i);
    if ((level & kRuralDelivery) != 0) {
      w.m_bRuralDeliveryGiven = 1;
      w.m_bHasRuralDelivery = 1;
      w.m_usRuralDeliveryNumber.AssignOrClear(p.GetDeliveryServiceElementList(i, 5).JoinText());
      w.m_usInputRuralDeliveryNumber.AssignOrClear(w.m_usRuralDeliveryNumber);
      Upper(w.m_usRuralDeliveryNumber);
      // The working type is fixed whatever was written; the written form is kept beside it and
      // tested for blanks later.
      w.m_usRuralDeliveryType = Latin1("RD");
      w.m_usInputRuralDeliveryType.AssignOrClear(p.GetDeliveryServiceElementList(i, 1).JoinText());
      continue;
    }
    w.m_bPostalDeliveryGiven = 1;
    w.m_bHasPostalDelivery = 1;
    // An office entry leaves the delivery type and number alone, so office and box can come from
    // two separate entries.
    if ((level & kDeliveryOffice) != 0) {
      w.m_usDeliveryOffice.AssignOrClear(p.GetDeliveryServiceElementList(i, 1).JoinText());
      w.m_usInputDeliveryOffice.AssignOrClear(w.m_usDeliveryOffice);
      Upper(w.m_usDeliveryOffice);
      continue;
    }
    UniString type = p.GetDeliveryServiceElementList(i, 1).JoinText();
    w.m_usInputDeliveryType.AssignOrClear(type);
    // Takes the short form, where unit types, street types and qualifiers take the long one.
    // CheckSearchPreconditions compares the result with "CMB".
    StandardizeWord(type, WORD_POST_BOX, true);
    w.m_usDeliveryType.AssignOrClear(type);
    w.m_usDeliveryNumber.AssignOrClear(p.GetDeliveryServiceElementList(i, 5).JoinText());
    w.m_usInputDeliveryNumber.AssignOrClear(w.m_usDeliveryNumber);
    Upper(w.m_usDeliveryType);
    Upper(w.m_usDeliveryNumber);
  }

  if (p.GetPostalCodeCount() > 0) {
    w.m_usPostcode.AssignOrClear(p.GetPostalCodeElementList(0, 3).JoinText());
    w.m_usInputPostcode.AssignOrClear(w.m_usPostcode);
    Upper(w.m_usPostcode);
    // "60 11" becomes "6011" and so passes the later test for four characters.
    RemoveBlanks(w.m_usPostcode);
    // A postcode without any digit is cleared and is then treated as missing: "ABC" leads to
    // status value 2, while "60A" stays and leads to 6 for its length.
    if ((w.m_usPostcode.GetClassFlags() & CC_DIGIT) == 0) w.m_usPostcode.AssignUnits(nullptr, 0);
  }

  // Sorts the parse candidate itself, which is why it is not taken as const. The loop below gives
  // locality and suburb to the first matching entry, so the sort has to come first.
  p.SortLocalityEntriesByLevel();
  w.m_ulLocalityCount = p.GetLocalityCount();
  bool haveLocality = false;
  bool haveSuburb = false;
  // The clearing mark is read from entry 0 after the sort, whichever entry is taken. Locality and
  // suburb share these origins, so when they come from two entries the later one decides.
  auto takeOrigins = [&](std::uint64_t i) {
    if (p.GetLocalityTokenInfo3(0) == kOriginsCleared) {
      w.m_ulLocalityOrigin = 0;
      w.m_ulLocalityOriginAux = 0;
    } else {
      w.m_ulLocalityOrigin = static_cast<std::uint64_t>(p.GetLocalityTokenInfo1(i));
      w.m_ulLocalityOriginAux = static_cast<std::uint64_t>(p.GetLocalityTokenInfo2(i));
    }
  };
  for (std::uint64_t i = 0; i < w.m_ulLocalityCount; ++i) {
    const std::uint32_t level = p.GetLocalityLevelFlags(i);
    const UniString text = p.GetLocalityElementList(i, 1).JoinText();
    // The two level bits are tested independently: an entry with both can fill locality and suburb
    // with the same text, a case CheckSearchPreconditions handles on its own.
    if ((level & 0x1) != 0) {
      if (!haveLocality) {
        haveLocality = true;
        w.m_usLocality.AssignOrClear(text);
        w.m_usInputLocality.AssignOrClear(text);
        Upper(w.m_usLocality);
        takeOrigins(i);
      } else if ((level & 0x2) == 0) {
        // Reached only without bit 0x2; an entry with both bits is left to the suburb branch, so
        // its text is not added twice.
        AppendSeparated(w.m_usExtraText, text);
      }
    }
    if ((level & 0x2) != 0) {
      if (!haveSuburb) {
        haveSuburb = true;
        w.m_usSuburb.AssignOrClear(text);
        w.m_usInputSuburb.AssignOrClear(text);
        Upper(w.m_usSuburb);
        takeOrigins(i);
      } else {
        AppendSeparated(w.m_usExtraText, text);
      }
    }
  }

  if (p.GetProvinceCount() > 0) {
    UniString province = p.GetProvinceElementList(0, 3).JoinText();
    if (province.IsEmpty()) province = p.GetProvinceElementList(0, 2).JoinText();
    w.m_usProvince.AssignOrClear(province);
    w.m_usInputProvince.AssignOrClear(province);
  }
  if (p.GetResidueCount() > 0) {
    if (!w.m_usExtraText.IsEmpty()) w.m_usExtraText.AppendAscii(" ");
    UniString residue = p.GetResidueElementList(0, 2).JoinText();
    // Lists 0 and 1 stand in only when neither the surplus localities nor list 2 gave any text.
    if (w.m_usExtraText.IsEmpty() && residue.IsEmpty()) {
      residue = p.GetResidueElementList(0, 0).JoinText();
      if (residue.IsEmpty()) residue = p.GetResidueElementList(0, 1).JoinText();
    }
    w.m_usExtraText.Append(residue);
  }
}

// ---------------------------------------------------------------------------
// Search preconditions and word tests
// ---------------------------------------------------------------------------

namespace {

// The keyword key of the New Zealand name tables: converted, upper-cased,
// filtered, blanks removed (the converted form when nothing is left), cut
// past 25 characters to 23 and the count cut off, then "NZL".
bool IsInNzlKeywordTable(const UniString& text, KeywordTableId table) {
  if (text.IsEmpty()) return false;
  UniString key(text.GetAllocator(), text);
  FoldKeywordKeyText(key, Country::kNZL);
  const std::uint32_t n = key.GetCharLength();
  if (n > kKeywordKeyLimit) {
    // A key of 30 characters becomes its first 23 followed by "7"; one of exactly 25 stays whole.
    key.TruncateTo(kKeywordKeyKept);
    UniString count(text.GetAllocator());
    count.AssignSignedNumber(n - kKeywordKeyKept);
    key.Append(count);
  }
  // Added after the cut, so the country suffix does not count towards the limit and is never cut
  // off.
  key.AppendAscii("NZL");
  return LookupKeywordTable(key, table, false) != 0;
}

}  // namespace

bool NzlProcessor::IsListedSuburb(const UniString& text) const {
  return IsInNzlKeywordTable(text, kSuburbTable);
}

bool NzlProcessor::IsListedDeliveryOffice(const UniString& text) const {
  return IsInNzlKeywordTable(text, kDeliveryOfficeTable);
}

bool NzlProcessor::IsAcceptedDeliveryTypeWord(const UniString& text) {
  return IsAcceptedWordOfClass(text, WORD_POST_BOX);
}

bool NzlProcessor::IsAcceptedStreetTypeWord(const UniString& text) {
  return IsAcceptedWordOfClass(text, WORD_STREET_TYPE);
}

// Returns false at the first rule that fails, so the order decides which status digit, if any, is
// set. It also writes to the working data: the ignored-delivery flag and, for one case, the
// delivery office.
bool NzlProcessor::CheckSearchPreconditions() {
  NzlWorkingData& w = Data();
  // Blanks and case are removed on a copy, so "Poste Restante" matches and the input field stays
  // as entered.
  UniString d(m_pAllocator, w.m_usInputDeliveryType);
  RemoveBlanks(d);
  Upper(d);
  if (d.EqualsAscii("POSTERESTANTE") ||
      (d.EqualsAscii("PRIVATEBAG") && w.m_usDeliveryNumber.IsEmpty())) {
    w.m_bDeliveryRecordIgnored = 1;
    return false;
  }
  if (!w.m_usExtraText.IsEmpty()) return false;
  if (w.m_usPostcode.IsEmpty()) {
    w.m_statusCodes.SetDigit1(0, 2);
    return false;
  }
  if (w.m_ulLocalityCount > 2) return false;
  // BuildLookupKey gives an empty key for any other length, so no lookup could succeed.
  if (w.m_usPostcode.GetCharLength() != 4) {
    w.m_statusCodes.SetDigit1(0, 6);
    return false;
  }
  if (w.m_usLocality.IsEmpty()) {
    w.m_statusCodes.SetDigit1(2, 2);
    return false;
  }
  // The locality is known to be non-empty here, so a missing suburb never matches. Equal names are
  // accepted only when listed as a delivery office, and the name then replaces any office loaded
  // before.
  if (NzlSameText(w.m_usSuburb, w.m_usLocality)) {
    if (!IsListedDeliveryOffice(w.m_usSuburb)) return false;
    w.m_usDeliveryOffice.AssignOrClear(w.m_usSuburb);
  }
  // Refuses a contact whose origin is greater than that of the locality. If LoadInput cleared the
  // locality origin to 0, any contact with a non-zero origin fails.
  if (w.m_ulContactOrigin > w.m_ulLocalityOrigin) return false;
  if (!w.m_usProvince.IsEmpty()) return false;
  if (w.m_ulStreetCount > 1 || (w.m_ulStreetCount == 1 && w.m_usStreetName.IsEmpty())) {
    return false;
  }
  // Tests the word as entered, because StandardizeWord may already have replaced the working one.
  if (!w.m_usInputDeliveryType.IsEmpty() && !IsAcceptedDeliveryTypeWord(w.m_usInputDeliveryType)) {
    return false;
  }
  if (!w.m_usInputStreetType.IsEmpty() && !IsAcceptedStreetTypeWord(w.m_usInputStreetType)) {
    return false;
  }

  // Required with a rural delivery: no suburb and no second sub-building.
  auto ruleR = [&w]() {
    return w.m_usSuburb.IsEmpty() && w.m_usSubBuilding2Type.IsEmpty() &&
           w.m_usSubBuilding2Number.IsEmpty();
  };
  // Holds at once without a postal delivery; with one, the address may name no unit, second
  // sub-building, building or suburb.
  auto ruleP = [&w]() {
    return !w.m_bPostalDeliveryGiven ||
           (w.m_usUnitType.IsEmpty() && w.m_usUnitNumber.IsEmpty() &&
            w.m_usSubBuilding2Type.IsEmpty() && w.m_usSubBuilding2Number.IsEmpty() &&
            w.m_usBuildingName.IsEmpty() && w.m_usSuburb.IsEmpty());
  };
  // A street needs a separate house number and excludes a postal delivery. With neither street nor
  // rural delivery only ruleP applies, so a bare postcode and locality can pass.
  if (w.m_bStreetGiven) {
    if (w.m_bPostalDeliveryGiven || w.m_usHouseNumber.IsEmpty()) return false;
    if (w.m_bRuralDeliveryGiven && !ruleR()) return false;
    if (!ruleP()) return false;
  } else if (w.m_bRuralDeliveryGiven) {
    // Beside a rural delivery only the type "CMB" is allowed; "PO BOX" with a rural number is
    // refused.
    if (w.m_bPostalDeliveryGiven && !w.m_usDeliveryType.EqualsAscii("CMB")) return false;
    if (!ruleR() || !ruleP()) return false;
  } else if (!ruleP()) {
    return false;
  }

  // The search starts at index 1, so "RD" passes and "R D" is refused.
  if (ContainsCodePoint(w.m_usInputRuralDeliveryType, u' ', 1)) return false;
  // A unit type needs a number, but a number without a type is accepted.
  if (!w.m_usInputUnitType.IsEmpty() && w.m_usInputUnitNumber.IsEmpty()) return false;
  return true;
}

}  // namespace QV
