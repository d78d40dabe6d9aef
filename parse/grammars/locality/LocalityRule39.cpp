// Locality rule 39: a whole romanised Chinese address on one input part,
// divided around its district word; the district is the value and every
// other part found is handed on to its own element list.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/ChineseAddressSplit.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kNoLevel = 0x80000000u;

bool Split(const TextSegment& segment, ChineseAddressParts& parts) {
  return segment.CoversWholeOrigin() && SplitChineseAddressParts(segment, parts);
}

void AddPartHint(TextSegment& segment, const TextSegment& part, ElementHintMask hint) {
  if (!part.IsEmpty()) segment.AddHint(hint, 1);
}

bool RecognizeLocality39(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  ChineseAddressParts parts;
  if (!Split(segment, parts)) return false;
  AddPartHint(segment, parts.district, C_LO2);
  AddPartHint(segment, parts.subBuilding, D_SBLDG);
  AddPartHint(segment, parts.building, D_BLDG);
  AddPartHint(segment, parts.houseNumber, D_NR);
  AddPartHint(segment, parts.street, D_ST);
  AddPartHint(segment, parts.postalCode, C_PC);
  AddPartHint(segment, parts.locality, C_LO1);
  AddPartHint(segment, parts.province, C_PV1);
  AddPartHint(segment, parts.country, C_CO);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLocality39(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  ChineseAddressParts parts;
  if (!Split(segment, parts)) return false;
  if (!parts.district.IsEmpty()) {
    locality.Level = 0x2;
    AssignLocalityName(locality, parts.district);
  }
  AddChildValue(results, &GrammarResultSet::HouseNumberList, parts.houseNumber, kNoLevel);
  AddChildValue(results, &GrammarResultSet::SubBuildingList, parts.subBuilding, kNoLevel);
  AddChildValue(results, &GrammarResultSet::BuildingList, parts.building, kNoLevel);
  AddStreetChild(results, parts.street);
  AddChildValue(results, &GrammarResultSet::PostalCodeList, parts.postalCode, kNoLevel);
  AddLocalityChild(results, parts.locality, C_LO1, 0x1);
  AddChildValue(results, &GrammarResultSet::ProvinceList, parts.province, 0x1);
  AddChildValue(results, &GrammarResultSet::CountryList, parts.country, kNoLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 39) = {
    10, 100, 2, 10, RULE_KIND_ANY, 1, &RecognizeLocality39, &BuildLocality39};

}  // namespace QV
