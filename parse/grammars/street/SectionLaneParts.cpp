#include "parse/grammars/street/SectionLaneParts.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {

TokenRange CutPrefixWhere(TokenRange& rest, SegmentPredicate test, ParseWorkspace* workspace,
                          GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(test, workspace, parser, kStreetAnyUnits, 1);
}

TokenRange CutSuffixWhere(TokenRange& rest, SegmentPredicate test, ParseWorkspace* workspace,
                          GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(test, workspace, parser, kStreetAnyUnits, 1);
}

UniString PartText(const TokenRange& part, GeneralParser& parser) {
  return part.IsEmpty() ? UniString(parser.GetAllocator()) : part.GetText(0);
}

void SetAdditionalInfo(StreetValue& street, const TokenRange& part, GeneralParser& parser) {
  street.Text6() = PartText(part, parser);
}

HouseNumberToken* AddUnlinkedHouseNumber(GrammarResultSet* results, const TokenRange& part) {
  HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, part);
  if (v != nullptr) v->Link = -1;
  return v;
}

}  // namespace QV
