// The item-element and enrichment tables of the result interface.

#include "QV_XMLParser/ResultTables.h"

namespace QV {
namespace {

// Turns readable names into the numeric constants that the getters and the result XML writer look
// up at run time. The per-enrichment lists come first, because the rows of the enrichment table
// store both a pointer to their list and its length. The three Find functions then scan the
// finished tables from the front and return a pointer to the matching row or null, while
// IsResultDataAttr gives a plain yes or no. Nothing here changes after initialisation, so no call
// order is needed. NameValue yields a value plus one, which is why this macro subtracts one.
#define QV_TYPE(list, name) (NameValue(list, name) - 1)

// The order of names in this list, and in the lists below, is the order in which the writer lists
// the types, so moving an entry changes a document whose layout is fixed. Being constexpr, the
// arrays have to be computed by the compiler. They have static storage, so the pointers kept in
// kEnrichments stay valid for the whole run.
constexpr std::uint32_t kGeoWritten[] = {
    QV_TYPE(kResultGeoCodingTypeNamesList, "COMPLETE"),
    QV_TYPE(kResultGeoCodingTypeNamesList, "LATITUDE"),
    QV_TYPE(kResultGeoCodingTypeNamesList, "LONGITUDE"),
    QV_TYPE(kResultGeoCodingTypeNamesList, "LAT_LONG_UNIT")};
// The descriptions do not follow the order of the codes: INTERNATIONAL comes before GROUP, but
// GROUP_DESCRIPTION comes before INTERNATIONAL_DESCRIPTION. A code and its description therefore
// cannot be paired by a fixed distance: index 0 matches index 4, but index 1 matches index 6.
constexpr std::uint32_t kCameoWritten[] = {
    QV_TYPE(kCameoTypeNamesList, "CATEGORY"),
    QV_TYPE(kCameoTypeNamesList, "INTERNATIONAL"),
    QV_TYPE(kCameoTypeNamesList, "GROUP"),
    QV_TYPE(kCameoTypeNamesList, "MVID"),
    QV_TYPE(kCameoTypeNamesList, "CATEGORY_DESCRIPTION"),
    QV_TYPE(kCameoTypeNamesList, "GROUP_DESCRIPTION"),
    QV_TYPE(kCameoTypeNamesList, "INTERNATIONAL_DESCRIPTION")};
// This shorthand and the similar ones below bind one names list, so that a long array cannot mix
// values of different type tables by a slip. Each is undefined right after its array.
#define QV_CASS(name) QV_TYPE(kCassTypeNamesList, name)
// 34 types. ERRORCODE, the default type of CASS in kEnrichments, is sixth here: the default is
// named separately and does not depend on the position in the list.
constexpr std::uint32_t kCassWritten[] = {
    QV_CASS("BARCODE"), QV_CASS("DELIVERY_POINT"), QV_CASS("PO_BOX_ONLY"),
    QV_CASS("RECORDTYPE"), QV_CASS("CARRIER_ROUTE"), QV_CASS("ERRORCODE"),
    QV_CASS("CONGRESSIONAL_DISTRICT"), QV_CASS("DELIVERY_POINT_CHECK_DIGIT"),
    QV_CASS("HIGHRISE_DEFAULT"), QV_CASS("HIGHRISE_EXACT"), QV_CASS("RURALROUTE_DEFAULT"),
    QV_CASS("RURALROUTE_EXACT"), QV_CASS("DPV_CONFIRMATION"),
    QV_CASS("DPV_CONFIRMATION_3553"), QV_CASS("DPV_CMRA"), QV_CASS("DPV_PBSA"),
    QV_CASS("DPV_DNA"), QV_CASS("DPV_NSL"), QV_CASS("DPV_FALSE_POSITIVE"),
    QV_CASS("DPV_FOOTNOTE_1"), QV_CASS("DPV_FOOTNOTE_2"), QV_CASS("DPV_FOOTNOTE_3"),
    QV_CASS("DPV_FOOTNOTE_COMPLETE"), QV_CASS("LACSLINK_RETURNCODE"),
    QV_CASS("SUITELINK_RETURNCODE"), QV_CASS("EWS_RETURNCODE"), QV_CASS("ZIPMOVE_RETURNCODE"),
    QV_CASS("DSF2_NOSTATS_INDICATOR"), QV_CASS("DSF2_VACANT_INDICATOR"),
    QV_CASS("DEFAULT_FLAG"), QV_CASS("LACSLINK_INDICATOR"), QV_CASS("RDI"),
    QV_CASS("ELOT_FLAG"), QV_CASS("ELOT_SEQUENCE")};
#undef QV_CASS
constexpr std::uint32_t kSerpWritten[] = {QV_TYPE(kSerpTypeNamesList, "CATEGORY"),
                                          QV_TYPE(kSerpTypeNamesList, "EXCLUDED_FLAG")};
// A single type still needs an array, because the enrichment row takes a pointer and a length;
// Count gives 1 here.
constexpr std::uint32_t kSnaWritten[] = {QV_TYPE(kSnaTypeNamesList, "CATEGORY")};
#define QV_AMAS(name) QV_TYPE(kAmasTypeNamesList, name)
// The numbers are values of the AMAS type table only. ERRORCODE also appears in the CASS list, but
// it is looked up in another names list there, so the two values must not be exchanged.
constexpr std::uint32_t kAmasWritten[] = {
    QV_AMAS("ERRORCODE"), QV_AMAS("RECORD_TYPE"), QV_AMAS("DELIVERY_POINT_ID"),
    QV_AMAS("LOT_NBR"), QV_AMAS("POSTAL_DELIVERY_NBR"), QV_AMAS("POSTAL_DELIVERY_NBR_PFX"),
    QV_AMAS("POSTAL_DELIVERY_NBR_SFX"), QV_AMAS("HOUSE_NBR_1"), QV_AMAS("HOUSE_NBR_SFX_1"),
    QV_AMAS("HOUSE_NBR_2"), QV_AMAS("HOUSE_NBR_SFX_2")};
#undef QV_AMAS
#define QV_SR(name) QV_TYPE(kSendRightTypeNamesList, name)
// VALIDITY_CODE closes this list of 11 and is nevertheless the default type of SendRight.
constexpr std::uint32_t kSendRightWritten[] = {
    QV_SR("ADDRESS_TYPE"), QV_SR("SOA_RECORD_IGNORED"), QV_SR("DELIVERY_POINT_ID"),
    QV_SR("DELIVERY_SERVICE_TYPE"), QV_SR("DELIVERY_SERVICE_NUMBER"),
    QV_SR("DELIVERY_SERVICE_LOCALITY"), QV_SR("HOUSE_NUMBER"), QV_SR("HOUSE_NUMBER_ALPHA"),
    QV_SR("RD_NUMBER"), QV_SR("HYGIENE"), QV_SR("VALIDITY_CODE")};
#undef QV_SR
#define QV_GB(name) QV_TYPE(kSupplementaryGBTypeNamesList, name)
constexpr std::uint32_t kGbWritten[] = {QV_GB("DELIVERY_POINT_SUFFIXES"),
                                        QV_GB("DELIVERY_POINT_TYPE"), QV_GB("UDPRN"),
                                        QV_GB("ADDRESS_KEY"), QV_GB("ORGANIZATION_KEY"),
                                        QV_GB("UPRN")};
#undef QV_GB
#define QV_JP(name) QV_TYPE(kSupplementaryJPTypeNamesList, name)
// The default type of SupplementaryJP is CHOUMEI_AZA_CODE, the second entry; code that needs the
// default must read defaultType and not writtenTypes[0].
constexpr std::uint32_t kJpWritten[] = {QV_JP("NEW_CHOUMEI_AZA_CODE"), QV_JP("CHOUMEI_AZA_CODE"),
                                        QV_JP("CURRENT_CHOUMEI_AZA_CODE"), QV_JP("GAIKU_CODE")};
#undef QV_JP
constexpr std::uint32_t kRsWritten[] = {
    QV_TYPE(kSupplementaryRSTypeNamesList, "POSTAL_ADDRESS_CODE")};
constexpr std::uint32_t kBrWritten[] = {QV_TYPE(kSupplementaryBRTypeNamesList, "IBGE_CODE")};
#define QV_DE(name) QV_TYPE(kSupplementaryDETypeNamesList, name)
constexpr std::uint32_t kDeWritten[] = {QV_DE("LOCALITY_ID"), QV_DE("STREET_ID"),
                                        QV_DE("STREET_CODE"), QV_DE("AGS")};
#undef QV_DE
constexpr std::uint32_t kZaWritten[] = {QV_TYPE(kSupplementaryZATypeNamesList, "NAD_ID")};
constexpr std::uint32_t kChWritten[] = {
    QV_TYPE(kSupplementaryCHTypeNamesList, "POSTAL_CODE_EXTENSION")};
// POSTAL_ADDRESS_CODE is also the name of the single type in kRsWritten. Each is resolved through
// its own country's names list, so the same name may have a different number.
constexpr std::uint32_t kAtWritten[] = {
    QV_TYPE(kSupplementaryATTypeNamesList, "POSTAL_ADDRESS_CODE"),
    QV_TYPE(kSupplementaryATTypeNamesList, "PAC_ID")};
constexpr std::uint32_t kPlWritten[] = {
    QV_TYPE(kSupplementaryPLTypeNamesList, "GMINA_CODE"),
    QV_TYPE(kSupplementaryPLTypeNamesList, "LOCALITY_TERYT_ID"),
    QV_TYPE(kSupplementaryPLTypeNamesList, "STREET_TERYT_ID")};
constexpr std::uint32_t kFrWritten[] = {QV_TYPE(kSupplementaryFRTypeNamesList, "INSEE_CODE"),
                                        QV_TYPE(kSupplementaryFRTypeNamesList, "INSEE_9_CODE")};
constexpr std::uint32_t kBeWritten[] = {QV_TYPE(kSupplementaryBETypeNamesList, "NIS_CODE")};
constexpr std::uint32_t kRuWritten[] = {QV_TYPE(kSupplementaryRUTypeNamesList, "FIAS_ID")};
#define QV_US(name) QV_TYPE(kSupplementaryUSTypeNamesList, name)
// 15 types. To add one, put its name where it should appear in the output; the length in the
// enrichment row follows by itself, but the name has to exist in the US names list.
constexpr std::uint32_t kUsWritten[] = {
    QV_US("COUNTY_FIPS_CODE"), QV_US("STATE_FIPS_CODE"), QV_US("MSA_ID"), QV_US("CBSA_ID"),
    QV_US("FINANCE_NUMBER"), QV_US("RECORD_TYPE"), QV_US("CMSA_ID"), QV_US("CENSUS_TRACT_NO"),
    QV_US("CENSUS_BLOCK_NO"), QV_US("CENSUS_BLOCK_GROUP"), QV_US("PMSA_ID"), QV_US("MCD_ID"),
    QV_US("PLACE_FIPS_CODE"), QV_US("TIME_ZONE_CODE"), QV_US("TIME_ZONE_NAME")};
#undef QV_US
constexpr std::uint32_t kKrWritten[] = {QV_TYPE(kSupplementaryKRTypeNamesList, "ADDRESS_ID")};
constexpr std::uint32_t kItWritten[] = {QV_TYPE(kSupplementaryITTypeNamesList, "ISTAT_CODE")};
// The default type, INE_STREET_CODE, is the last of these three.
constexpr std::uint32_t kEsWritten[] = {
    QV_TYPE(kSupplementaryESTypeNamesList, "INE_PROVINCE_CODE"),
    QV_TYPE(kSupplementaryESTypeNamesList, "INE_MUNICIPALITY_CODE"),
    QV_TYPE(kSupplementaryESTypeNamesList, "INE_STREET_CODE")};
constexpr std::uint32_t kCzWritten[] = {QV_TYPE(kSupplementaryCZTypeNamesList, "RUIANAM_ID"),
                                        QV_TYPE(kSupplementaryCZTypeNamesList, "RUIANSO_ID"),
                                        QV_TYPE(kSupplementaryCZTypeNamesList, "RUIANTEA_ID")};

// Taking the array by reference lets the compiler deduce N: kGeoWritten gives 4. A plain pointer
// does not match this parameter, so a list that has lost its length is rejected at compile time
// and cannot produce a wrong count.
template <std::size_t N>
constexpr std::uint32_t Count(const std::uint32_t (&)[N]) {
  // Narrows from std::size_t to the type of writtenTypeCount.
  return static_cast<std::uint32_t>(N);
}

// Builds one row by position, so the braces must follow the field order of EnrichmentInfo, which
// differs from the order of the macro's parameters. The type table is passed in two forms:
// typesList resolves the default type's name, and the address of typeTable is stored for later
// lookups. The bit argument is a position, not a mask: 2 for CASS becomes 1u << 2 = 4, and 28 for
// CAMEO becomes 0x10000000. It must stay below 32. `written` is used twice, once as the pointer
// and once for its length.
#define QV_ENRICHMENT(element, bit, message, typesList, typeTable, defaultType, status, code, \
                      written)                                                              \
  {ResultElementOf(element), 1u << (bit), message, QV_TYPE(typesList, defaultType),         \
   VarAttrOf(status), code, &typeTable, written, Count(written)}

}  // namespace

// The first six elements allow item numbers 1 to 3, the remaining seven 1 to 6. Each default type
// must come from the names list that belongs to the type table in the same row, because the number
// has no meaning in another table. Keep kItemElementCount in step with the rows: too many do not
// compile, while a missing one would leave a zero-filled row with a null type table that
// FindItemElement could still return for element 0.
const ItemElementInfo kItemElements[kItemElementCount] = {
    {ResultElementOf("Key"), 3, QV_TYPE(kResultKeyTypeNamesList, "RECORD_ID"),
     &kResultKeyTypeNames},
    {ResultElementOf("Country"), 3, QV_TYPE(kResultCountryTypeNamesList, "NAME_EN"),
     &kResultCountryTypeNames},
    {ResultElementOf("DeliveryService"), 3,
     QV_TYPE(kResultDeliveryServiceTypeNamesList, "COMPLETE"), &kResultDeliveryServiceTypeNames},
    {ResultElementOf("PostalCode"), 3, QV_TYPE(kResultPostalCodeTypeNamesList, "FORMATTED"),
     &kResultPostalCodeTypeNames},
    {ResultElementOf("Contact"), 3, QV_TYPE(kResultContactTypeNamesList, "COMPLETE"),
     &kResultContactTypeNames},
    {ResultElementOf("Organization"), 3, QV_TYPE(kResultOrganizationTypeNamesList, "COMPLETE"),
     &kResultOrganizationTypeNames},
    {ResultElementOf("Locality"), 6, QV_TYPE(kResultLocalityTypeNamesList, "COMPLETE"),
     &kResultLocalityTypeNames},
    {ResultElementOf("Province"), 6, QV_TYPE(kResultProvinceTypeNamesList, "COUNTRY_STANDARD"),
     &kResultProvinceTypeNames},
    {ResultElementOf("Street"), 6, QV_TYPE(kResultStreetTypeNamesList, "COMPLETE"),
     &kResultStreetTypeNames},
    {ResultElementOf("Number"), 6, QV_TYPE(kResultNumberTypeNamesList, "COMPLETE"),
     &kResultNumberTypeNames},
    {ResultElementOf("Building"), 6, QV_TYPE(kResultBuildingTypeNamesList, "COMPLETE"),
     &kResultBuildingTypeNames},
    {ResultElementOf("SubBuilding"), 6, QV_TYPE(kResultSubBuildingTypeNamesList, "COMPLETE"),
     &kResultSubBuildingTypeNames},
    {ResultElementOf("Residue"), 6, QV_TYPE(kResultResidueTypeNamesList, "UNRECOGNIZED"),
     &kResultResidueTypeNames},
};

// Row order and bit order are independent: CAMEO is second with bit 28, SupplementaryAT (17)
// stands before SupplementaryPL (15), and SupplementaryUS (10) follows SupplementaryRU (19). Never
// derive a row index from a kind bit, and do not sort the rows by bit, since their order fixes the
// order in the result XML. The 24 bits are distinct; a new row needs a free one, its own status
// parameter, and a higher kEnrichmentCount.
const EnrichmentInfo kEnrichments[kEnrichmentCount] = {
    QV_ENRICHMENT("GeoCoding", 1, "No GeoCoding result available",
                  kResultGeoCodingTypeNamesList, kResultGeoCodingTypeNames, "COMPLETE",
                  "GeoCodingStatus", "EGC0", kGeoWritten),
    QV_ENRICHMENT("CAMEO", 28, "No CAMEO result available", kCameoTypeNamesList,
                  kCameoTypeNames, "CATEGORY", "CAMEOStatus", "ECO0", kCameoWritten),
    QV_ENRICHMENT("CASS", 2, "No CASS result available", kCassTypeNamesList, kCassTypeNames,
                  "ERRORCODE", "CASSStatus", "ECA0", kCassWritten),
    QV_ENRICHMENT("SERP", 3, "No SERP result available", kSerpTypeNamesList, kSerpTypeNames,
                  "CATEGORY", "SERPStatus", "ESE0", kSerpWritten),
    QV_ENRICHMENT("SNA", 4, "No SNA result available", kSnaTypeNamesList, kSnaTypeNames,
                  "CATEGORY", "SNAStatus", "ESN0", kSnaWritten),
    QV_ENRICHMENT("AMAS", 5, "No AMAS result available", kAmasTypeNamesList, kAmasTypeNames,
                  "ERRORCODE", "AMASStatus", "EAM0", kAmasWritten),
    QV_ENRICHMENT("SendRight", 6, "No SendRight result available", kSendRightTypeNamesList,
                  kSendRightTypeNames, "VALIDITY_CODE", "SendRightStatus", "ESR0",
                  kSendRightWritten),
    QV_ENRICHMENT("SupplementaryGB", 7, "No SupplementaryGB result available",
                  kSupplementaryGBTypeNamesList, kSupplementaryGBTypeNames,
                  "DELIVERY_POINT_SUFFIXES", "SupplementaryGBStatus", "EGB0", kGbWritten),
    QV_ENRICHMENT("SupplementaryJP", 8, "No SupplementaryJP result available",
                  kSupplementaryJPTypeNamesList, kSupplementaryJPTypeNames, "CHOUMEI_AZA_CODE",
                  "SupplementaryJPStatus", "EJP0", kJpWritten),
    QV_ENRICHMENT("SupplementaryRS", 9, "No SupplementaryRS result available",
                  kSupplementaryRSTypeNamesList, kSupplementaryRSTypeNames,
                  "POSTAL_ADDRESS_CODE", "SupplementaryRSStatus", "ERS0", kRsWritten),
    QV_ENRICHMENT("SupplementaryBR", 11, "No SupplementaryBR result available",
                  kSupplementaryBRTypeNamesList, kSupplementaryBRTypeNames, "IBGE_CODE",
                  "SupplementaryBRStatus", "EBR0", kBrWritten),
    QV_ENRICHMENT("SupplementaryDE", 12, "No SupplementaryDE result available",
                  kSupplementaryDETypeNamesList, kSupplementaryDETypeNames, "LOCALITY_ID",
                  "SupplementaryDEStatus", "EDE0", kDeWritten),
    QV_ENRICHMENT("SupplementaryZA", 13, "No SupplementaryZA result available",
                  kSupplementaryZATypeNamesList, kSupplementaryZATypeNames, "NAD_ID",
                  "SupplementaryZAStatus", "EZA0", kZaWritten),
    QV_ENRICHMENT("SupplementaryCH", 14, "No SupplementaryCH result available",
                  kSupplementaryCHTypeNamesList, kSupplementaryCHTypeNames,
                  "POSTAL_CODE_EXTENSION", "SupplementaryCHStatus", "ECH0", kChWritten),
    QV_ENRICHMENT("SupplementaryAT", 17, "No SupplementaryAT result available",
                  kSupplementaryATTypeNamesList, kSupplementaryATTypeNames,
                  "POSTAL_ADDRESS_CODE", "SupplementaryATStatus", "EAT0", kAtWritten),
    QV_ENRICHMENT("SupplementaryPL", 15, "No SupplementaryPL result available",
                  kSupplementaryPLTypeNamesList, kSupplementaryPLTypeNames, "GMINA_CODE",
                  "SupplementaryPLStatus", "EPL0", kPlWritten),
    QV_ENRICHMENT("SupplementaryFR", 16, "No SupplementaryFR result available",
                  kSupplementaryFRTypeNamesList, kSupplementaryFRTypeNames, "INSEE_CODE",
                  "SupplementaryFRStatus", "EFR0", kFrWritten),
    QV_ENRICHMENT("SupplementaryBE", 18, "No SupplementaryBE result available",
                  kSupplementaryBETypeNamesList, kSupplementaryBETypeNames, "NIS_CODE",
                  "SupplementaryBEStatus", "EBE0", kBeWritten),
    QV_ENRICHMENT("SupplementaryRU", 19, "No SupplementaryRU result available",
                  kSupplementaryRUTypeNamesList, kSupplementaryRUTypeNames, "FIAS_ID",
                  "SupplementaryRUStatus", "ERU0", kRuWritten),
    QV_ENRICHMENT("SupplementaryUS", 10, "No SupplementaryUS result available",
                  kSupplementaryUSTypeNamesList, kSupplementaryUSTypeNames, "COUNTY_FIPS_CODE",
                  "SupplementaryUSStatus", "EUS0", kUsWritten),
    QV_ENRICHMENT("SupplementaryKR", 20, "No SupplementaryKR result available",
                  kSupplementaryKRTypeNamesList, kSupplementaryKRTypeNames, "ADDRESS_ID",
                  "SupplementaryKRStatus", "EKR0", kKrWritten),
    QV_ENRICHMENT("SupplementaryIT", 21, "No SupplementaryIT result available",
                  kSupplementaryITTypeNamesList, kSupplementaryITTypeNames, "ISTAT_CODE",
                  "SupplementaryITStatus", "EIT0", kItWritten),
    QV_ENRICHMENT("SupplementaryES", 22, "No ES result available",
                  kSupplementaryESTypeNamesList, kSupplementaryESTypeNames, "INE_STREET_CODE",
                  "SupplementaryESStatus", "EES0", kEsWritten),
    QV_ENRICHMENT("SupplementaryCZ", 23, "No SupplementaryCZ result available",
                  kSupplementaryCZTypeNamesList, kSupplementaryCZTypeNames, "RUIANAM_ID",
                  "SupplementaryCZStatus", "ECZ0", kCzWritten),
};

// ResultNumber leads the list but is not among the parameters named for
// ResultValueSource::ResultDataText, so a loop over this table should not assume that call covers
// the first entry.
const std::uint32_t kResultDataAttrs[kResultDataAttrCount] = {
    VarAttrOf("ResultNumber"),        VarAttrOf("MailabilityScore"),
    VarAttrOf("ResultPercentage"),    VarAttrOf("ElementResultStatus"),
    VarAttrOf("ElementInputStatus"),  VarAttrOf("AddressResolutionCode"),
    VarAttrOf("ExtElementStatus"),    VarAttrOf("ElementRelevance"),
    VarAttrOf("AddressType"),         VarAttrOf("LanguageISO3"),
};

// A linear scan is enough for 13 rows. Street, for example, is found at the ninth row, with limit
// 6 and default type COMPLETE. The pointer refers to the static table, so callers neither free it
// nor need to copy the row.
const ItemElementInfo* FindItemElement(std::uint32_t element) {
  for (const ItemElementInfo& info : kItemElements) {
    if (info.element == element) return &info;
  }
  // Reached for elements without a row, such as the enrichment element CASS, so the result has to
  // be tested before it is used.
  return nullptr;
}

// Expects a ResultElement value. The one for CASS leads to the third row, with kindBit 4; the one
// for Street is an item element and gives null.
const EnrichmentInfo* FindEnrichmentByElement(std::uint32_t element) {
  for (const EnrichmentInfo& info : kEnrichments) {
    if (info.element == element) return &info;
  }
  return nullptr;
}

// Works on eVarAttr values, a different numbering from the elements above. Both are plain
// std::uint32_t, so the compiler will not notice if an element is passed here by mistake, and the
// call could then return an unrelated row. The value of CASSStatus leads to the same row as the
// element CASS.
const EnrichmentInfo* FindEnrichmentByStatus(std::uint32_t varAttr) {
  for (const EnrichmentInfo& info : kEnrichments) {
    // Stops at the first match, which is the only one as long as no two rows share a status
    // parameter.
    if (info.statusAttr == varAttr) return &info;
  }
  return nullptr;
}

// Separates the parameters of the result itself from others: true for MailabilityScore, false for
// CASSStatus, which FindEnrichmentByStatus resolves instead. An unknown number is simply false.
bool IsResultDataAttr(std::uint32_t varAttr) {
  for (std::uint32_t attr : kResultDataAttrs) {
    if (attr == varAttr) return true;
  }
  return false;
}

#undef QV_ENRICHMENT
#undef QV_TYPE

}  // namespace QV
