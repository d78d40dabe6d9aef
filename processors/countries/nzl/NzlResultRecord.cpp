// The New Zealand processor's result: the result texts settled in the
// working record, the one result record appended to the result list, its
// summary parameters and the SendRight enrichment.

#include <cstdint>
#include <cstring>

#include "model/ElementItemList.h"
#include "processors/countries/nzl/NzlProcessor.h"

namespace QV {

namespace {

// Twenty zeros plus the terminator, matching the 21-byte buffer in WriteElementRelevance, which
// copies by the size of that buffer. Changing either length means changing the other.
constexpr const char* kNoDigits = "00000000000000000000";

// Positions of ElementRelevance.
constexpr int kRelevanceStreet = 6;
// Like its neighbours, a zero-based index into the twenty-character relevance text.
constexpr int kRelevanceHouseNumber = 8;
constexpr int kRelevanceDelivery = 10;
constexpr int kRelevanceDeliveryOffice = 11;

// SendRight value slots.
enum SendRightSlot : std::uint64_t {
  kSlotAddressType = 0,
  kSlotRecordIgnored = 1,
  kSlotDeliveryPointId = 2,
  kSlotDeliveryType = 3,
  kSlotDeliveryNumber = 4,
  kSlotDeliveryLocality = 5,
  kSlotHouseNumber = 6,
  kSlotHouseNumberAlpha = 7,
  kSlotRdNumber = 8,
  // Slot 9 has no name here and is left unwritten by WriteSendRightEnrichment.
  kSlotValidityCode = 10,
};

// A list of one item holding the whole text (never split at blanks; an
// empty text gives one empty item).
struct OneItem {
  // Callers pass the list of a temporary OneItem, which lives until the end of the calling
  // statement, so no reference to that list may be kept beyond it.
  OneItem(ZBRL::Allocator* allocator, const UniString& text) : list(allocator) {
    ElementItem item(allocator);
    item.value.AssignOrClear(text);
    list.AppendItemWithKind(item, 0, 0);
  }
  ElementItemList list;
};

// The address-kind code of the delivery-kind flags (U, P, R).
std::uint32_t AddressKindCode(bool u, bool p, bool r) {
  if (p) return r ? 9 : (u ? 3 : 1);
  return (u && r) ? 10 : 2;
}

}  // namespace

// Settles the delivery flags and result texts that the later writers read, so it has to run after
// the search has fixed the validity and before WriteResultRecord. The flags decide both the
// address-kind code and the relevance row.
void NzlProcessor::CopyToResult() {
  NzlWorkingData& w = Data();
  w.m_bUrbanOrRural = w.m_bHasStreet;
  w.m_bPostal = w.m_bHasPostalDelivery;
  w.m_bRural = w.m_bHasRuralDelivery;
  // The unit type is missing from this table on purpose: it is the one text whose result may
  // differ from the input, and it is handled after the loop.
  const std::pair<UniString*, const UniString*> copies[] = {
      {&w.m_usResultBuildingName, &w.m_usInputBuildingName},
      {&w.m_usResultPostcode, &w.m_usInputPostcode},
      {&w.m_usResultLocality, &w.m_usInputLocality},
      {&w.m_usResultSuburb, &w.m_usInputSuburb},
      {&w.m_usResultProvince, &w.m_usInputProvince},
      {&w.m_usResultUnitNumber, &w.m_usInputUnitNumber},
      {&w.m_usResultSubBuilding2Type, &w.m_usInputSubBuilding2Type},
      {&w.m_usResultSubBuilding2Number, &w.m_usInputSubBuilding2Number},
      {&w.m_usResultDeliveryType, &w.m_usInputDeliveryType},
      {&w.m_usResultDeliveryNumber, &w.m_usInputDeliveryNumber},
      {&w.m_usResultDeliveryOffice, &w.m_usInputDeliveryOffice},
      {&w.m_usResultRuralDeliveryNumber, &w.m_usInputRuralDeliveryNumber},
      {&w.m_usResultRuralDeliveryType, &w.m_usInputRuralDeliveryType},
      {&w.m_usResultHouseNumber, &w.m_usInputHouseNumber},
      {&w.m_usResultHouseNumberSuffix, &w.m_usInputHouseNumberSuffix},
      {&w.m_usResultStreetName, &w.m_usInputStreetName},
      {&w.m_usResultStreetQualifier, &w.m_usInputStreetQualifier},
      {&w.m_usResultStreetType, &w.m_usInputStreetType},
  };
  for (const auto& [target, source] : copies) target->AssignOrClear(*source);
  // "VALID_U" keeps a unit type that the accepted candidate supplied.
  if (w.m_usValidity.EqualsAscii(kNzlInvalid)) ClearDeliveryPointId();
  // The result unit type survives just when the validity is VALID_U and the input named none. In
  // every other case the input text replaces it, so a candidate's unit type does not leak into a
  // VALID_B or INVALID result. WriteResultPercentage later detects the surviving case by comparing
  // the two texts.
  if (!w.m_usValidity.EqualsAscii(kNzlValidU) || !w.m_usInputUnitType.IsEmpty()) {
    w.m_usResultUnitType.AssignOrClear(w.m_usInputUnitType);
  }
}

// Appends the one result record and builds its entries from the settled result texts, creating an
// entry only where there is something to hold. Without parsed input, or with a full list, it
// returns before touching m_resultIndex.
void NzlProcessor::WriteResultRecord() {
  const AddressRecord* p = ParsedInput();
  // A full result list takes no further record: the run then writes no
  // result rather than failing.
  if (p == nullptr || m_pResults->Count() >= AddressRecordList::kCapacity) return;
  const NzlWorkingData& w = Data();
  ZBRL::Allocator* a = m_pAllocator;
  // The count before appending is the index the new record will get, so this must be read before
  // AppendNew.
  m_resultIndex = m_pResults->Count();
  AddressRecord& r = m_pResults->AppendNew();

  r.resultTexts[kAddressType].AssignOrClear(w.m_usDeliveryKind);
  // The key entries come from the original input record, whereas the country, contact and
  // organization entries below come from the parsed one.
  for (std::uint64_t i = 0; i < m_pInputRecord->GetKeyCount(); ++i) {
    const std::uint64_t k = r.AddKeyEntry(0);
    r.SetKeyElementList(k, 0, m_pInputRecord->GetKeyElementList(i, 0));
    r.SetKeyElementList(k, 1, m_pInputRecord->GetKeyElementList(i, 1));
  }
  r.secondWord = 4;
  r.elementPresence = AddressKindCode(w.m_bUrbanOrRural, w.m_bPostal, w.m_bRural);
  if (p->countryEntries.Count() != 0) r.countryEntries.Assign(p->countryEntries);
  if (p->contactEntries.Count() != 0) r.contactEntries.Assign(p->contactEntries);
  if (p->organizationEntries.Count() != 0) r.organizationEntries.Assign(p->organizationEntries);

  if (!w.m_usResultBuildingName.IsEmpty()) {
    const std::uint64_t b = r.AddBuildingEntry(1, 0, 0);
    r.SetBuildingElementList(b, 1, OneItem(a, w.m_usResultBuildingName).list);
  }
  // The number is stored twice, as element list 4 of the entry and as list 0 of its part. The part
  // is added even when the number is empty and then holds one empty item.
  auto subBuilding = [&](std::uint32_t level, const UniString& type, const UniString& number) {
    const std::uint64_t s = r.AddSubBuildingEntry(level, 0, 0);
    if (!type.IsEmpty()) r.SetSubBuildingElementList(s, 2, OneItem(a, type).list);
    if (!number.IsEmpty()) r.SetSubBuildingElementList(s, 4, OneItem(a, number).list);
    const std::uint64_t part = r.AddSubBuildingPart(s);
    r.SetSubBuildingPartElementList(s, part, 0, OneItem(a, number).list);
  };
  if (!w.m_usResultUnitType.IsEmpty() || !w.m_usResultUnitNumber.IsEmpty()) {
    subBuilding(1, w.m_usResultUnitType, w.m_usResultUnitNumber);
  }
  if (!w.m_usResultSubBuilding2Type.IsEmpty() || !w.m_usResultSubBuilding2Number.IsEmpty()) {
    // Keeps the level 2 entry from being the first one: with no unit but a second sub-building,
    // entry 0 is a blank level 1 and entry 1 carries the level 2 texts.
    if (r.GetSubBuildingCount() == 0) r.AddSubBuildingEntry(1, 0, 0);
    subBuilding(2, w.m_usResultSubBuilding2Type, w.m_usResultSubBuilding2Number);
  }

  std::uint64_t deliveries = 0;
  auto delivery = [&](const UniString& type, const UniString& number) {
    std::uint32_t level = 0;
    // The level follows the order of writing, not the kind of service. A rural delivery gets index
    // 1 after a postal one, but index 0 when it stands alone.
    AddressRecord::LevelFlagForIndex6B(deliveries++, level);
    const std::uint64_t d = r.AddDeliveryServiceEntry(level);
    r.SetDeliveryServiceElementList(d, 1, OneItem(a, type).list);
    if (!number.IsEmpty()) {
      r.SetDeliveryServiceElementList(d, 5, OneItem(a, number).list);
      const std::uint64_t part = r.AddDeliveryServicePart(d);
      r.SetDeliveryServicePartElementList(d, part, 0, OneItem(a, number).list);
    }
  };
  if (!w.m_usResultDeliveryType.IsEmpty() || !w.m_usResultDeliveryNumber.IsEmpty()) {
    delivery(w.m_usResultDeliveryType, w.m_usResultDeliveryNumber);
  }
  if (!w.m_usResultRuralDeliveryNumber.IsEmpty() || !w.m_usResultRuralDeliveryType.IsEmpty()) {
    delivery(w.m_usResultRuralDeliveryType, w.m_usResultRuralDeliveryNumber);
  }
  // The office name goes in as the type of a further delivery service; the empty number means that
  // no number list or part is written.
  if (!w.m_usResultDeliveryOffice.IsEmpty()) delivery(w.m_usResultDeliveryOffice, UniString(a));

  // A street qualifier or house-number suffix alone does not create a street entry. Once there is
  // one, its name, type and qualifier are all written, an empty text as one empty item.
  if (!w.m_usResultStreetName.IsEmpty() || !w.m_usResultStreetType.IsEmpty() ||
      !w.m_usResultHouseNumber.IsEmpty()) {
    const std::uint64_t s = r.AddStreetEntry(1, 0, 0);
    r.SetStreetElementList(s, 2, OneItem(a, w.m_usResultStreetName).list);
    r.SetStreetElementList(s, 4, OneItem(a, w.m_usResultStreetType).list);
    r.SetStreetElementList(s, 6, OneItem(a, w.m_usResultStreetQualifier).list);
    r.SetStreetAttr2(s, 1);
    const std::uint64_t part = r.AddStreetPart(s, 0, 0);
    UniString number(a, w.m_usResultHouseNumber);
    // The part carries number and suffix as one text, for example "12" and "A" as "12A"; the
    // SendRight slots keep them apart.
    number.Append(w.m_usResultHouseNumberSuffix);
    r.SetStreetPartElementList(s, part, 0, OneItem(a, number).list);
  }
  if (!w.m_usResultPostcode.IsEmpty()) {
    const std::uint64_t pc = r.AddPostalCodeEntry(1);
    r.SetPostalCodeElementList(pc, 3, OneItem(a, w.m_usResultPostcode).list);
  }
  if (!w.m_usResultLocality.IsEmpty()) {
    r.SetLocalityElementList(r.AddLocalityEntry(1), 1, OneItem(a, w.m_usResultLocality).list);
  }
  if (!w.m_usResultSuburb.IsEmpty()) {
    // Suburbs share the locality entries and are told apart by level 2. No blank level 1 entry is
    // added when the locality is empty.
    r.SetLocalityElementList(r.AddLocalityEntry(2), 1, OneItem(a, w.m_usResultSuburb).list);
  }
  if (!w.m_usResultProvince.IsEmpty()) {
    r.SetProvinceElementList(r.AddProvinceEntry(1), 3, OneItem(a, w.m_usResultProvince).list);
  }
  if (!w.m_usExtraText.IsEmpty()) {
    const std::uint64_t e = r.AddResidueEntry(0x80000000u, 0);
    r.SetResidueElementList(e, 1, OneItem(a, w.m_usExtraText).list);
  }
  r.statusCodes.Assign(w.m_statusCodes);
}

// Builds a text of twenty "0" and "1" characters. An INVALID result returns early and leaves the
// record's relevance text as it was.
void NzlProcessor::WriteElementRelevance() {
  const NzlWorkingData& w = Data();
  if (w.m_usValidity.EqualsAscii(kNzlInvalid)) return;
  char relevance[21];
  std::memcpy(relevance, kNoDigits, sizeof relevance);
  relevance[0] = relevance[2] = relevance[18] = '1';
  // Further positions by the delivery kinds, indexed U * 4 + P * 2 + R:
  // street, house number, delivery service, delivery office (2: the office
  // only when the result names one).
  static constexpr std::uint8_t kFurther[8][4] = {
      {0, 0, 0, 0}, {1, 1, 1, 0}, {0, 0, 1, 2}, {1, 1, 1, 1},
      {1, 1, 0, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}, {1, 1, 1, 1},
  };
  // The order must match the columns of kFurther, since the same k indexes both.
  static constexpr int kPositions[4] = {kRelevanceStreet, kRelevanceHouseNumber, kRelevanceDelivery,
                                        kRelevanceDeliveryOffice};
  // A street address alone gives row 4, which marks positions 6 and 8 besides the fixed 0, 2 and
  // 18: "10100010100000000010".
  const int row = (w.m_bUrbanOrRural ? 4 : 0) + (w.m_bPostal ? 2 : 0) + (w.m_bRural ? 1 : 0);
  for (int k = 0; k < 4; ++k) {
    const std::uint8_t v = kFurther[row][k];
    if (v == 1 || (v == 2 && !w.m_usResultDeliveryOffice.IsEmpty())) relevance[kPositions[k]] = '1';
  }
  Result()->resultTexts[kElementRelevance] = Latin1(relevance);
}

void NzlProcessor::WriteResultPercentage() {
  const NzlWorkingData& w = Data();
  // A unit type supplied by the candidate makes the texts differ and costs five points. The
  // INVALID test comes last so that it overrides either value.
  const char* percentage =
      NzlSameText(w.m_usInputUnitType, w.m_usResultUnitType) ? "100.00" : "95.00";
  if (w.m_usValidity.EqualsAscii(kNzlInvalid)) percentage = "0.00";
  Result()->resultTexts[kResultPercentage] = Latin1(percentage);
}

// The first character picks the group and the second the grade within it. The statuses set by
// WriteProcessStatus score 5 for "V4", 4 for "V2" and 1 for "I2".
std::int32_t NzlProcessor::DeriveMailabilityScore(const char* status) {
  if (status == nullptr || status[0] == '\0') return 0;
  const char c = status[0];
  // The first character is known not to be the terminator, so this index is still inside the text;
  // a status of one letter reads the terminator here and takes the low grade.
  const char d = status[1];
  const bool high = d == '3' || d == '4';
  switch (c) {
    case 'V':
      return high ? 5 : 4;
    case 'C':
      return high ? 3 : 2;
    case 'I':
      return high ? 2 : (d == '2' ? 1 : 0);
    default:
      return 0;
  }
}

void NzlProcessor::WriteProcessStatus() {
  const NzlWorkingData& w = Data();
  // Any validity other than the two valid words, an empty one included, ends as "I2".
  const char* status = w.m_usValidity.EqualsAscii(kNzlValidU)   ? "V4"
                       : w.m_usValidity.EqualsAscii(kNzlValidB) ? "V2"
                                                                : "I2";
  AddressRecord* r = Result();
  // Three bytes: the two status characters and the terminator.
  std::memcpy(r->shortStatus, status, 3);
  r->mailabilityScore = DeriveMailabilityScore(status);
}

// Fills the SendRight slots from the settled result texts, so it needs the record already
// appended. The setting that switches the enrichment on is not tested here; that is left to the
// caller.
void NzlProcessor::WriteSendRightEnrichment() {
  const NzlWorkingData& w = Data();
  AddressRecord* r = Result();
  // The values go into this kind's own record (found or appended), never
  // into whichever record happens to be last.
  std::uint64_t record = r->FindEnrichmentOfKind(kNzlSendRightKind);
  if (record == AddressRecord::kNotFound) {
    // At the cap nothing is written, not even the status text, which is set only once a record is
    // at hand.
    if (r->GetEnrichmentCount() >= AddressRecord::kEnrichmentCap) return;
    record = r->AddEnrichment(kNzlSendRightKind);
  }
  r->resultTexts[kSendRightStatus] = Latin1("ESR1");
  auto put = [&](std::uint64_t slot, const UniString& value) {
    // Slots beyond those the record offers are skipped silently.
    if (slot >= r->enrichments[record].SlotCount()) return;
    ElementItem item(m_pAllocator);
    item.value.AssignOrClear(value);
    r->SetEnrichmentValueAt(record, slot, item);
  };
  // The validity code is written for INVALID results too, while the address values below are held
  // back for them.
  put(kSlotValidityCode, w.m_usValidity);
  if (!w.m_usValidity.EqualsAscii(kNzlInvalid)) {
    put(kSlotAddressType, w.m_usDeliveryKind);
    put(kSlotDeliveryPointId, w.m_usDeliveryPointId);
    put(kSlotDeliveryType, w.m_usResultDeliveryType);
    put(kSlotDeliveryNumber, w.m_usResultDeliveryNumber);
    put(kSlotDeliveryLocality, w.m_usResultDeliveryOffice);
    put(kSlotRdNumber, w.m_usResultRuralDeliveryNumber);
    put(kSlotHouseNumber, w.m_usResultHouseNumber);
    put(kSlotHouseNumberAlpha, w.m_usResultHouseNumberSuffix);
  }
  // This mark does not depend on the validity, so an INVALID result can carry it as well.
  if (w.m_bDeliveryRecordIgnored) put(kSlotRecordIgnored, Latin1("Y"));
}

}  // namespace QV
