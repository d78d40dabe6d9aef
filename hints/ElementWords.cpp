/*
 * Links sub-grammar numbers to lexicon word classes and tests token ranges against them. Both
 * tests look up the grammar's entry and ask the country table whether the element exists there.
 * One then checks the class bits of the range as a whole, the other searches inside it.
 */
#include "hints/ElementWords.h"

#include "hints/CountryElementTable.h"

namespace QV {
namespace {

// Word classes of the lexicon that stand for elements.
constexpr std::uint32_t kWordBuilding = 0x2000;
constexpr std::uint32_t kWordNoEntry = 0x80000;  // carried by no delivered entry
constexpr std::uint32_t kWordRank = 0x80;
constexpr std::uint32_t kWordPostBox = 0x400;
constexpr std::uint32_t kWordDepartment = 0x200;
constexpr std::uint32_t kWordQualification = 0x40;
constexpr std::uint32_t kWordStreetType = 0x800;
constexpr std::uint32_t kWordStreetSuffix = 0x1000;
constexpr std::uint32_t kWordSubBuilding = 0x4000;
constexpr std::uint32_t kWordLocalityType = 0x20000;
constexpr std::uint32_t kWordNumber = 0x100000;
constexpr std::uint32_t kWordOrganization = 0x100;
constexpr std::uint32_t kWordPostalCodeLabel = 0x10000;
constexpr std::uint32_t kWordProvince = 0x8000;

struct ElementWord {
  ElementHintMask hint;
  std::uint32_t wholeClass;     // IsElementWord
  std::uint32_t containsClass;  // ContainsElementWord; 0: never
};

// The position is the grammar number, so entries must keep their order. Entry 3 only holds its
// place: its hint 0 makes the lookup return null.
constexpr ElementWord kElementWords[14] = {
    {D_BLDG, kWordBuilding, kWordBuilding},
    {C_CO, kWordNoEntry, 0},
    {R_CNT, kWordRank, 0},
    {0, 0, 0},
    {D_DS, kWordPostBox, kWordPostBox},
    {R_DEP, kWordDepartment, 0},
    {R_FCT, kWordQualification, 0},
    {D_ST, kWordStreetType | kWordStreetSuffix, kWordStreetType},
    {D_SBLDG, kWordSubBuilding, 0},
    {C_LO1, kWordLocalityType, kWordLocalityType},
    {D_NR, kWordNumber, kWordNumber},
    {R_ORG, kWordOrganization, 0},
    {C_PC, kWordPostalCodeLabel, kWordPostalCodeLabel},
    {C_PV1, kWordProvince, kWordProvince},
};

const ElementWord* ElementWordOf(std::int32_t g) {
  if (g < 0 || g > 13 || kElementWords[g].hint == 0) return nullptr;
  return &kElementWords[g];
}

}  // namespace

bool IsElementWord(const TokenRange& range, std::int32_t g) {
  const ElementWord* e = ElementWordOf(g);
  if (e == nullptr || !CountryHasElement(e->hint, range.GetCountryIndex())) return false;
  // One shared bit is enough: for grammar 7 the mask is 0x1800, so a street type or a street
  // suffix passes.
  return (range.GetWordInfoAt(0, range.GetCount()).classBits & e->wholeClass) != 0;
}

bool ContainsElementWord(const TokenRange& range, std::int32_t g) {
  if (range.CopyMatchText().GetCharLength() < 2) return false;
  const ElementWord* e = ElementWordOf(g);
  if (e == nullptr || e->containsClass == 0) return false;
  if (!CountryHasElement(e->hint, range.GetCountryIndex())) return false;
  // For streets this search covers only the type class 0x800.
  if (range.FindLexiconClass(e->containsClass, 0, false, 0, TokenRange::kWholeRange)) return true;
  // Grammar 7 is the D_ST entry. A range whose only street word is a suffix fails the search above
  // and is found by this second one.
  return g == 7 &&
         range.FindLexiconClass(kWordStreetSuffix, 0, false, 0, TokenRange::kWholeRange);
}

}  // namespace QV
