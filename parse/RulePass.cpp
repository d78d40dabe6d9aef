// The rule passes: each value the caller gave as an element of its own is
// checked by the grammar of its kind before the lines are classified.

#include "parse/GeneralParser.h"
#include "parse/GrammarDrivers.h"
#include "parse/ParseWorkspace.h"
#include "parse/TextSegment.h"

namespace QV {
namespace {

// Applies grammar `g` to the value's range; on acceptance records the rule
// under `mask` and adds the range's hints to the input's found hints.
// Empty and already validated values are passed over.
template <class Value>
void VisitValue(GeneralParser& parser, ParseResult& input, Value& value, std::int32_t g,
                ElementHintMask mask, std::uint32_t pass) {
  if (value.range.IsEmpty() || value.GetRawRuleId(mask) != 0) return;
  value.range.SetHintMask(0);
  value.range.ResetScore();
  value.range.SetRuleId(0);
  TextSegment segment = TextSegment::ConstructFromRange(value.range);
  std::uint32_t passFlags = pass;
  if (ApplySubGrammar(g, parser, segment, parser.GetGrammarRunState(), passFlags, true)) {
    value.range.SetRuleId(segment.GetRuleId());
    value.range.SetHintMask(segment.GetHintMask());
    value.SetRule(segment.GetRuleId(), mask, segment.GetHintMask());
    input.FoundHints |= segment.GetHintMask();
  }
}

template <class Value>
void Sweep(GeneralParser& parser, ParseResult& input, ParseValueList<Value>& list,
           std::int32_t g, ElementHintMask mask, std::uint32_t pass) {
  for (std::uint64_t i = 0; i < list.Count(); ++i) VisitValue(parser, input, list[i], g, mask, pass);
}

}  // namespace

void GeneralParser::RunRulePass(std::uint32_t pass, std::int32_t) {
  if (m_workspace == nullptr) return;
  ParseResult& in = m_workspace->Input;
  // Nothing moves between lists, so one sweep in the fixed order visits
  // every value.
  Sweep(*this, in, in.LocalityLineList, LocalityLineGrammar, KIND_LOCALITY_LINE, pass);
  Sweep(*this, in, in.LocalityList, LocalityGrammar, KIND_LOCALITY, pass);
  Sweep(*this, in, in.PostalCodeList, PostalCodeGrammar, KIND_POSTAL_CODE, pass);
  Sweep(*this, in, in.ProvinceList, ProvinceGrammar, KIND_PROVINCE, pass);
  Sweep(*this, in, in.StreetList, StreetGrammar, KIND_STREET, pass);
  Sweep(*this, in, in.HouseNumberList, HouseNumberGrammar, KIND_HOUSE_NUMBER, pass);
  Sweep(*this, in, in.BuildingList, BuildingGrammar, KIND_BUILDING, pass);
  Sweep(*this, in, in.SubBuildingList, SubBuildingGrammar, KIND_SUB_BUILDING, pass);
  Sweep(*this, in, in.DeliveryServiceList, DeliveryServiceGrammar, KIND_DELIVERY_SERVICE, pass);
  Sweep(*this, in, in.OrganizationList, OrganizationGrammar, KIND_ORGANIZATION, pass);
  Sweep(*this, in, in.DepartmentList, DepartmentGrammar, KIND_DEPARTMENT, pass);
  Sweep(*this, in, in.ContactList, ContactGrammar, KIND_CONTACT, pass);
  Sweep(*this, in, in.FunctionList, FunctionGrammar, KIND_FUNCTION, pass);
  Sweep(*this, in, in.CountryList, CountryGrammar, KIND_COUNTRY, pass);
  Sweep(*this, in, in.ResidueList, ResidueGrammar, KIND_RESIDUE, pass);
}

}  // namespace QV
