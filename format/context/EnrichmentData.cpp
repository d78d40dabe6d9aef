// Enrichment data of a result: the value slots of the enrichment records,
// read by field name (see ResultFormatContext.h).
#include <cstring>
#include <string_view>

#include "QV_XMLParser/ResultTables.h"
#include "format/ResultFormatContext.h"

namespace QV {

namespace {

// The fields of each enrichment by slot (null: a slot not read).
struct EnrichmentSlots {
  // Compared with the element number the caller passes, so it must come from the same
  // ResultElementOf name.
  std::uint32_t element;
  // The position of a name is the slot number in the enrichment record. Inserting or moving a name
  // therefore shifts which value is read for each name after it; new fields belong where their
  // slot is.
  const char* const* fields;
  std::uint32_t count;
};

// The COMPLETE text in GetEnrichmentData reads slots 0, 1 and 2 by number, so a change of this
// order must be made there as well.
constexpr const char* kGeoCoding[] = {"LATITUDE", "LONGITUDE", "LAT_LONG_UNIT"};
// Names are matched per element, so one name may stand at different places in different tables:
// ERRORCODE is slot 5 here and slot 0 for AMAS.
constexpr const char* kCass[] = {"BARCODE",
                                 "DELIVERY_POINT",
                                 "RECORDTYPE",
                                 "PO_BOX_ONLY",
                                 "CARRIER_ROUTE",
                                 "ERRORCODE",
                                 "EWS_RETURNCODE",
                                 "CONGRESSIONAL_DISTRICT",
                                 "DELIVERY_POINT_CHECK_DIGIT",
                                 "HIGHRISE_DEFAULT",
                                 "HIGHRISE_EXACT",
                                 "RURALROUTE_DEFAULT",
                                 "RURALROUTE_EXACT",
                                 "LACS",
                                 "DPV_CONFIRMATION",
                                 "DPV_CMRA",
                                 "DPV_PBSA",
                                 "DPV_DNA",
                                 "DPV_NSL",
                                 "DPV_CONFIRMATION_3553",
                                 "DPV_FALSE_POSITIVE",
                                 "DPV_FOOTNOTE_1",
                                 "DPV_FOOTNOTE_2",
                                 "DPV_FOOTNOTE_3",
                                 "DPV_FOOTNOTE_COMPLETE",
                                 "LACSLINK_RETURNCODE",
                                 "SUITELINK_RETURNCODE",
                                 "ZIPMOVE_RETURNCODE",
                                 "DSF2_NOSTATS_INDICATOR",
                                 "DSF2_VACANT_INDICATOR",
                                 "DEFAULT_FLAG",
                                 "LACSLINK_INDICATOR",
                                 "RDI",
                                 "ELOT_FLAG",
                                 "ELOT_SEQUENCE"};
constexpr const char* kSerp[] = {"CATEGORY", "EXCLUDED_FLAG"};
// The null entries hold the places of slots that have no field name here. They keep LOT_NBR at
// slot 7 and POSTAL_DELIVERY_NBR at slot 9; dropping the nulls would move both names to the wrong
// values.
constexpr const char* kAmas[] = {"ERRORCODE",
                                 "RECORD_TYPE",
                                 "DELIVERY_POINT_ID",
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 "LOT_NBR",
                                 nullptr,
                                 "POSTAL_DELIVERY_NBR",
                                 "POSTAL_DELIVERY_NBR_PFX",
                                 "POSTAL_DELIVERY_NBR_SFX",
                                 "HOUSE_NBR_1",
                                 "HOUSE_NBR_SFX_1",
                                 "HOUSE_NBR_2",
                                 "HOUSE_NBR_SFX_2"};
constexpr const char* kSendRight[] = {"ADDRESS_TYPE",
                                      "SOA_RECORD_IGNORED",
                                      "DELIVERY_POINT_ID",
                                      "DELIVERY_SERVICE_TYPE",
                                      "DELIVERY_SERVICE_NUMBER",
                                      "DELIVERY_SERVICE_LOCALITY",
                                      "HOUSE_NUMBER",
                                      "HOUSE_NUMBER_ALPHA",
                                      "RD_NUMBER",
                                      "HYGIENE",
                                      "VALIDITY_CODE"};
constexpr const char* kGb[] = {"DELIVERY_POINT_SUFFIXES",
                               "DELIVERY_POINT_TYPE",
                               "UDPRN",
                               "ADDRESS_KEY",
                               "ORGANIZATION_KEY",
                               "UPRN"};
constexpr const char* kJp[] = {"NEW_CHOUMEI_AZA_CODE", "CHOUMEI_AZA_CODE",
                               "CURRENT_CHOUMEI_AZA_CODE", "GAIKU_CODE"};
constexpr const char* kRs[] = {"POSTAL_ADDRESS_CODE"};
// The table is laid out in rows of four, but slots count straight through: RECORD_TYPE is slot 5
// and TIME_ZONE_NAME, the last, is slot 14.
constexpr const char* kUs[] = {
    "COUNTY_FIPS_CODE", "STATE_FIPS_CODE",    "CBSA_ID",       "MSA_ID",
    "FINANCE_NUMBER",   "RECORD_TYPE",        "CMSA_ID",       "CENSUS_TRACT_NO",
    "CENSUS_BLOCK_NO",  "CENSUS_BLOCK_GROUP", "PMSA_ID",       "MCD_ID",
    "PLACE_FIPS_CODE",  "TIME_ZONE_CODE",     "TIME_ZONE_NAME"};
constexpr const char* kBr[] = {"IBGE_CODE"};
constexpr const char* kDe[] = {"LOCALITY_ID", "STREET_ID", "STREET_CODE", "AGS"};
constexpr const char* kZa[] = {"NAD_ID"};
constexpr const char* kCh[] = {"POSTAL_CODE_EXTENSION"};
constexpr const char* kPl[] = {"GMINA_CODE", "STREET_TERYT_ID", "LOCALITY_TERYT_ID"};
constexpr const char* kFr[] = {"INSEE_CODE", "INSEE_9_CODE"};
constexpr const char* kAt[] = {"POSTAL_ADDRESS_CODE", "PAC_ID"};
constexpr const char* kBe[] = {"NIS_CODE"};
constexpr const char* kRu[] = {"FIAS_ID"};
constexpr const char* kKr[] = {"ADDRESS_ID"};
constexpr const char* kIt[] = {"ISTAT_CODE"};
constexpr const char* kEs[] = {"INE_PROVINCE_CODE", "INE_MUNICIPALITY_CODE", "INE_STREET_CODE"};
constexpr const char* kCz[] = {"RUIANAM_ID", "RUIANSO_ID", "RUIANTEA_ID"};
constexpr const char* kCameo[] = {"CATEGORY",
                                  "GROUP",
                                  "INTERNATIONAL",
                                  "MVID",
                                  "CATEGORY_DESCRIPTION",
                                  "GROUP_DESCRIPTION",
                                  "INTERNATIONAL_DESCRIPTION"};

// The count comes from the array itself, nulls included, so kAmas gives 16 and a longer table
// needs no second edit. It has to be given an array, since std::size does not accept a plain
// pointer.
#define QV_SLOTS(name, table) \
  { ResultElementOf(name), table, static_cast<std::uint32_t>(std::size(table)) }
// Each element stands here once, and the lookup stops at the first match, so a second row for the
// same element would not be reached. SNA has no row because GetEnrichmentData answers it earlier.
constexpr EnrichmentSlots kSlots[] = {
    QV_SLOTS("GeoCoding", kGeoCoding), QV_SLOTS("CASS", kCass),
    QV_SLOTS("SERP", kSerp),           QV_SLOTS("AMAS", kAmas),
    QV_SLOTS("SendRight", kSendRight), QV_SLOTS("SupplementaryGB", kGb),
    QV_SLOTS("SupplementaryJP", kJp),  QV_SLOTS("SupplementaryRS", kRs),
    QV_SLOTS("SupplementaryUS", kUs),  QV_SLOTS("SupplementaryBR", kBr),
    QV_SLOTS("SupplementaryDE", kDe),  QV_SLOTS("SupplementaryZA", kZa),
    QV_SLOTS("SupplementaryCH", kCh),  QV_SLOTS("SupplementaryPL", kPl),
    QV_SLOTS("SupplementaryFR", kFr),  QV_SLOTS("SupplementaryAT", kAt),
    QV_SLOTS("SupplementaryBE", kBe),  QV_SLOTS("SupplementaryRU", kRu),
    QV_SLOTS("SupplementaryKR", kKr),  QV_SLOTS("SupplementaryIT", kIt),
    QV_SLOTS("SupplementaryES", kEs),  QV_SLOTS("SupplementaryCZ", kCz),
    QV_SLOTS("CAMEO", kCameo),
};
#undef QV_SLOTS

// The slot of `field`, or -1.
int SlotOf(const EnrichmentSlots& slots, const char* field) {
  // The null test must come before the comparison, as strcmp may not be given a null pointer. The
  // match is exact and case-sensitive, and the caller must pass a field that is not null.
  for (std::uint32_t k = 0; k < slots.count; ++k) {
    if (slots.fields[k] != nullptr && std::strcmp(slots.fields[k], field) == 0) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

// The class flags are compared for equality and not by a bit test, so a text whose flags hold
// another class besides that of the space is not blank. The empty text counts as blank.
bool IsBlankText(const UniString& text) {
  return text.IsEmpty() || text.GetClassFlags() == CharClassOf(U' ');
}

}  // namespace

// Goes from the element to its enrichment info, from there to the record in the result, then from
// the type number to a field name and from the name to a slot. Whatever is not found on the way
// gives the empty text, so a caller cannot tell an unknown field from an empty value.
UniString ResultFormatContext::GetEnrichmentData(std::uint32_t element, std::uint32_t type) const {
  UniString out(m_allocator);
  const EnrichmentInfo* info = FindEnrichmentByElement(element);
  if (m_result == nullptr || info == nullptr) return out;
  // SNA is answered by its own method and must branch off before the record search, since it has
  // no slot table.
  if (element == ResultElementOf("SNA")) return GetSnaCategory(type);
  const std::uint64_t record = m_result->FindEnrichmentOfKind(info->kindBit);
  if (record == AddressRecord::kNotFound) return out;
  // AMAS and SendRight data is held back when the process parameter for it is off, even though the
  // result has a record. Other elements are not checked against a switch here.
  if ((element == ResultElementOf("AMAS") && m_parameters.Process.EnrichmentAMAS == kSwitchOff) ||
      (element == ResultElementOf("SendRight") &&
       m_parameters.Process.EnrichmentSendRight == kSwitchOff)) {
    return out;
  }
  // The type number means something only within the type table of this element. A number without a
  // name ends here, which also keeps null out of the comparisons below.
  const char* field = info->types->Name(type);
  if (field == nullptr) return out;
  // A slot the record lacks reads as the empty text.
  const UniString none(m_allocator);
  // Returns a reference so that no text is copied. That is why the empty text is a local declared
  // outside the lambda: it has to live as long as the references taken below.
  auto slotText = [&](int slot) -> const UniString& {
    const auto k = static_cast<std::uint64_t>(slot);
    // A record may hold fewer slots than the table names. With 5 slots in the record, a field at
    // slot 12 gives the empty text instead of a read past the end.
    if (k >= m_result->enrichments[record].SlotCount()) return none;
    return m_result->GetEnrichmentValue(record, k).value;
  };
  // COMPLETE has no slot of its own and is put together from three. It must be handled before the
  // table search, which would not find the name and would return empty text.
  if (element == ResultElementOf("GeoCoding") && std::strcmp(field, "COMPLETE") == 0) {
    const UniString& latitude = slotText(0);
    const UniString& longitude = slotText(1);
    const UniString& unit = slotText(2);
    out.Assign(latitude);
    // Separators depend on the parts around them. Texts 48.1, 11.5 and DEG give "48.1, 11.5 DEG";
    // without a latitude the comma is dropped, and without a unit no space is left at the end.
    if (!IsBlankText(latitude)) out.AppendAscii(", ");
    out.Append(longitude);
    if (!IsBlankText(unit)) {
      out.AppendAscii(" ");
      out.Append(unit);
    }
    return out;
  }
  for (const EnrichmentSlots& slots : kSlots) {
    if (slots.element != element) continue;
    const int slot = SlotOf(slots, field);
    // A name that is not in the table leaves the text empty. The sign is tested first because
    // slotText turns its argument into an unsigned number.
    if (slot >= 0) out.Assign(slotText(slot));
    break;
  }
  return out;
}

}  // namespace QV
