/*
 * Runs one sub-grammar of the general parser on a token range and accepts the result only if the
 * range then carries the matching element. Test turns down unsuitable requests before any parsing,
 * lets ApplySubGrammar work on a TextSegment made from the range, and copies the outcome back even
 * when the answer is false. Its country comes from the range, whereas GetCountryTableByte reads
 * the shared country pointer at each call.
 */
#include "hints/SubGrammarTester.h"

#include "hints/CountryElementTable.h"
#include "parse/ElementCountLimits.h"
#include "parse/GrammarDrivers.h"
#include "parse/TextSegment.h"

namespace QV {
namespace {

// The element a tested grammar stands for; 0 for a grammar that is not
// tested.
ElementHintMask ElementOfGrammar(std::int32_t g) {
  switch (g) {
    case BuildingGrammar: return D_BLDG;
    case DeliveryServiceGrammar: return D_DS;
    case StreetGrammar: return D_ST;
    case SubBuildingGrammar: return D_SBLDG;
    case LocalityGrammar: return C_LO1;
    case HouseNumberGrammar: return D_NR;
    case PostalCodeGrammar: return C_PC;
    case ProvinceGrammar: return C_PV1;
    default: return 0;
  }
}

bool IsOneOf(ElementHintMask h, std::initializer_list<ElementHintMask> masks) {
  for (ElementHintMask m : masks) {
    if (h == m) return true;
  }
  return false;
}

}  // namespace

bool SubGrammarTester::Test(TokenRange& range, std::int32_t g, std::uint32_t* passFlags) {
  const ElementHintMask element = ElementOfGrammar(g);
  if (element == 0 || m_parser == nullptr || passFlags == nullptr) return false;
  if (!CountryHasElement(element, range.GetCountryIndex())) return false;
  if (g == LocalityGrammar || g == ProvinceGrammar) {
    for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
      if (range.GetToken(i).hasDigits != 0) return false;
    }
  }
  TextSegment segment;
  segment.AssignRange(range);
  const bool applied = ApplySubGrammar(g, *m_parser, segment, m_parser->GetGrammarRunState(),
                                       *passFlags, true);
  // Must precede reading the hint mask, which is taken from the range and not from the segment.
  range.CopyAttributes(segment);
  const ElementHintMask h = range.GetHintMask();
  // Compares the whole mask, so an additional hint bit makes the test fail.
  bool exact = h == element;
  if (g == LocalityGrammar) exact = IsOneOf(h, {C_LO6, C_LO5, C_LO4, C_LO3, C_LO2, C_LO1});
  if (g == ProvinceGrammar) exact = IsOneOf(h, {C_PV1, C_PV2, C_PV3});
  return applied && exact;
}

std::uint8_t SubGrammarTester::GetCountryTableByte(std::int32_t column) const {
  return ElementCountLimitOf(m_countryIndex != nullptr ? *m_countryIndex : 0, column);
}

}  // namespace QV
