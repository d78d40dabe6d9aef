// UsStringConstants: the entries' literals, building and destroying.
#include "usa/UsStringConstants.h"

#include <iterator>
#include <new>

namespace QV {

namespace {

// Entries 0 to 325, in entry order.
constexpr const char* kSingles[] = {
    // 0-2 line breaks
    "\r", "\n", "\r\n",
    // 3-31 one-character separators and punctuation (7 is the empty text,
    // 22 the acute accent 0xB4)
    " ", "-", "/", "\\", "", "(", "[", "{", ")", "]", "}", "=", "+", ",", ";", ".", ":", "\"",
    "`", "\xB4", "#", "~", "\t", "_", "*", "%", "|", "'", "&",
    // 32-37 two-character separators
    "  ", "--", ". ", " .", " #", "# ",
    // 38-54 single letters
    "A", "B", "C", "D", "E", "F", "G", "H", "L", "N", "O", "P", "R", "S", "T", "W", "Y",
    // 55-58 compound compass abbreviations
    "SE", "SW", "NE", "NW",
    // 59-63 box words
    "BOX", "POBOX", "BOX ", "NO ", "NO",
    // 64-73 compass words
    "NORTH", "SOUTH", "EAST", "WEST", " EAST", " WEST", "SOUTHEAST", "SOUTHWEST", "NORTHEAST",
    "NORTHWEST",
    // 74-76
    "AL", "NR", "PR",
    // 77-89 Puerto Rico and Spanish address words
    "APT", "BLQ", "APARTMENT", "BUZON", "CASA", "URB", "URB ", "URB.", "JARD", "URBANISATION",
    "LL", "TT", "GG",
    // 90-93 route and delivery codes
    "RR", "HC", "GD", "NN",
    // 94-105 directional fragments
    "SO", "SO ", "S ", "N ", "E ", "W ", " N", "NE ", " NE", " ST N", " ST", " ST NE",
    // 106-111 Spanish street words
    "STA", "SANTA", "CALLE", "CALLE ", "C/", "C/-",
    // 112-118 delivery designators with a blank
    "RR ", "HC ", "PSC ", "CMR ", "UNIT ", "PMB", "PMB ",
    // 119-136 special characters and markers (0xA7 section sign, 0xA4
    // currency sign, 0xB6 pilcrow)
    "|", "$", "$$", "\xA7", "\xA7\xA7", "_\xA7", "_\xA7\xA7", "_$", "_", "\xA7", "\xA4", "_",
    "\xB6", "?", "!", "|", "~", "+",
    // 137-139
    "BLDG", "LOT", "RD",
    // 140-148 zero strings
    "00000000", "0000000", "000000", "00000", "0000", "0001", "000", "00", "0",
    // 149-151 ordinal endings
    "ND", "TH", "ST",
    // 152-157 single letters
    "S", "P", "R", "H", "F", "G",
    // 158-160
    "C000", "C001", "9999",
    // 161-176 two-character codes
    "AA", "A1", "BB", "CC", "N1", "M1", "M3", "PB", "P1", "P3", "RR", "R1", "R7", "F1", "G1",
    "U1",
    // 177-182 post-office box and general delivery
    "PO ", "PO BOX", "PO BOX ", " PO BOX ", " BOX ", "GENERAL DELIVERY",
    // 183-196 military and ship addresses
    "APO", "FPO", "DPO", "UNIT", "PSC", "CMR", " UNIT", " PSC", " CMR", "AE", "AP", "AA", "USS",
    "USNS",
    // 197-202 post-office words
    "GENERALDELIVERY", "POSTMASTER", " OFC", " OFFICE", "POST OFFICE", " LIMITED",
    // 203-233 two-digit numbers: "99", then 73 to 99, then three more
    "99", "73", "74", "75", "76", "77", "78", "79", "80", "81", "82", "83", "84", "85", "86", "87",
    "88", "89", "90", "91", "92", "93", "94", "95", "96", "97", "98", "99", "INT", "09", "14",
    // 234-238 fractions and joiner
    " 1/2", " 1/4", " 3/4", " 9/9", " AND ",
    // 239-283 street, place and building words
    "FLUSHING", "MDW", "MDWS", "MEADOW", "MEADOWS", "MOUNT", "MOUNTAIN", "FIRST", "FIRST ",
    "FIRSTS ", "FURST ", "ONE", "ONE ", "1", "MAY ", "MAYOR ", "AVE", "AVE ", "AVENIDA ", "DR ",
    "DRIVE ", "ST ", "STREET ", "SBDGE", "SOUTHBRIDGE", "LIBRARY", "BUILDING", "HOUSE", "HIGHWAY",
    "US HIGHWAY", "HWY", "COUNTY ROAD", "SAINT ", "SIDE", "FLOOR", "FLR", "3RD", "BROADWAY",
    "APARTAMENTO", "UNTD ", "UNITED ", "US ", "NULL", "NULLNULL", "NA",
    // 284-297 attention, titles and care-of
    "ATTENTION:", "ATTENTION ", "ATTN:", "ATTN ", "ATN:", "ATN ", "MR.", "MR ", "MRS ", "MRS.",
    "MISS ", "MISS.", "C/O ", "CO ",
    // 298-316 department, suite, box and road words
    "DEPARTMENT", "DEPART", "DEPT", "OFC", "FL", " FL", "STE", "LOCKBOX", "LOCK BOX", "STOP",
    "ROAD", "ROUTE", "RT", "STATE", "COUNTY", "FM", "RAILROAD", "CITY", "CR",
    // 317-325 (324 is 53 blanks)
    "NOT ", "THE ", "UNQ", "_L", "_LD", "_R", "_RD",
    "                                                     ", "XXXX"};
static_assert(std::size(kSingles) == UsStringConstants::kSingleCount);

struct PairLiteral {
  const char* word;
  const char* abbreviation;
};

// Entries 326-477, applied in this order: an earlier pair can pre-empt a
// later one ("PARK" turns PARKDALE into PKDALE before "PARKDALE" is reached).
constexpr PairLiteral kCityPairs[] = {
    {"SPRINGS", "SPGS"}, {"SPRING", "SPG"}, {"HIGHLANDS", "HLDS"}, {"FORKS", "FRKS"},
    {"ISLAND", "IS"}, {"WINCHESTER", "WNCHSTR"}, {"AIR STATION", "AS"}, {"COUNTRY", "CNTRY"},
    {"COURT HOUSE", "CH"}, {"SQUARE", "SQ"}, {"ISLND", "IS"}, {"VILLAGE", "VLG"},
    {"MOUNTAIN", "MTN"}, {"COLONIAL HEIGHTS", "COLONIAL HGTS"}, {"HEIGHTS", "HTS"},
    {"PARK", "PK"}, {"TOWNSHIP", "TWP"}, {"CENTRE", "CTR"}, {"CENTER", "CTR"},
    {"HARBOR", "HBR"}, {"STATION", "STA"}, {"STATN", "STA"}, {"ROADS", "RD"},
    {"CROSSING", "XING"}, {"CROSS", "X"}, {"FALLS", "FLS"}, {"CORPUS", "CRP"},
    {"CUMBERLAND", "CUMB"}, {"FALLS", "FLS"}, {"JUNCTION", "JCT"}, {"JCTION", "JCT"},
    {"EAST", "E"}, {"HILLS", "HLS"}, {"HILL", "HL"}, {"DEPOT", "DEP"}, {"BRANCH", "BR"},
    {"FORT", "FT"}, {"BEACH", "BCH"}, {"BRIDGE", "BRG"}, {"BRDGE", "BRG"}, {"GREAT", "GT"},
    {"HUDSON", "HDSN"}, {"LAKE", "LK"}, {"RANCHO", "RCH"}, {"RANCH", "RNCH"},
    {"VALLEY", "VLY"}, {"LOWER", "LWR"}, {"UPPER", "UPPR"}, {"PEACH", "PCH"},
    {"FREEWATER", "FRWTR"}, {"MOUNT", "MT"}, {"SAINT", "ST"}, {"PARKDALE", "PRKDL"},
    {"MILLS", "MLS"}, {"PLAINS", "PLNS"}, {"RANCH", "RNCH"}, {"ROSA", "RSA"},
    {"SHADE", "SHDE"}, {"FIELDS", "FLDS"}, {"PRAIRIE", "PR"}, {"POINT", "PT"},
    {"VERDES", "VRD"}, {"RIDGE", "RDG"}, {"ROYAL", "RYL"}, {"RICHLAND", "RICHLND"},
    {"ORCHARD", "ORCHD"}, {"PALISADES", "PLSDS"}, {"GARDENS", "GDNS"}, {"GARDEN", "GDN"},
    {"ROCKVILLE", "ROCKVL"}, {"FRANCISCO", "FRAN"}, {"NAVY", "NA"}, {"HAVEN", "HVN"},
    {"VERDES", "VRDS"}, {"PALOS", "PLS"}, {"PENINSULA", "PNSL"}};
static_assert(std::size(kCityPairs) == UsStringConstants::kCityPairCount);

// Entries 478-515, applied one pair at a time while a name is still too long.
constexpr PairLiteral kExtraCityPairs[] = {
    {"SPGS", "SPG"}, {"FLS", "FL"}, {"CAPE", "CPE"}, {"CITY", "CTY"}, {"PORT", "PRT"},
    {"JEFFERSON", "JEFF"}, {"ALEXANDER", "ALEX"}, {"ELIZABETH", "ELIZ"}, {"CLAIR", "CLR"},
    {"NEW", "N"}, {"WASHINGTON", "WASHINGTN"}, {"UNIVERSITY", "UNIV"}, {"NO ", "N "},
    {"NORTH ", "N "}, {"NORTH", "N"}, {"WEST ", "W "}, {"WEST", "W"}, {"SOUTH ", "S "},
    {"SO ", "S "}};
static_assert(std::size(kExtraCityPairs) == UsStringConstants::kExtraCityPairCount);

}  // namespace

void UsStringConstants::Construct(ZBRL::Allocator* allocator) {
  if (allocator == nullptr) allocator = ZBRL::GetDefaultAllocator();
  m_entries.Construct([allocator](void* place, std::size_t index) {
    new (place) ByteString(allocator, kSingles[index]);
  });
  try {
    m_aCityWordAbbreviations.Construct([allocator](void* place, std::size_t index) {
      new (place) WordAbbreviation(allocator, kCityPairs[index].word,
                                   kCityPairs[index].abbreviation);
    });
    try {
      m_aExtraCityWordAbbreviations.Construct([allocator](void* place, std::size_t index) {
        new (place) WordAbbreviation(allocator, kExtraCityPairs[index].word,
                                     kExtraCityPairs[index].abbreviation);
      });
    } catch (...) {
      m_aCityWordAbbreviations.Destroy();
      throw;
    }
  } catch (...) {
    m_entries.Destroy();
    throw;
  }
}

void UsStringConstants::Destroy() noexcept {
  m_aExtraCityWordAbbreviations.Destroy();
  m_aCityWordAbbreviations.Destroy();
  m_entries.Destroy();
}

const ByteString& UsStringConstants::operator[](std::size_t index) const {
  // An index past the last entry reads as the empty text.
  if (index < kSingleCount || index >= kCount) return m_entries[index < kSingleCount ? index : 7];
  std::size_t k = index - kSingleCount;
  const WordAbbreviation* pair;
  if (k < 2 * kCityPairCount) {
    pair = &m_aCityWordAbbreviations[k / 2];
  } else {
    k -= 2 * kCityPairCount;
    pair = &m_aExtraCityWordAbbreviations[k / 2];
  }
  return k % 2 == 0 ? pair->m_bsWord : pair->m_bsAbbreviation;
}

}  // namespace QV
