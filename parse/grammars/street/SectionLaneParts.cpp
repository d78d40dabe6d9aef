#include "parse/grammars/street/SectionLaneParts.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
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

void AssignNameAfterLane(StreetValue& street, TokenRange name, ParseWorkspace* workspace,
                         GeneralParser& parser) {
  const TokenRange type = CutSuffixWhere(name, IsStreetKeywordToken, workspace, parser);
  // A directional that may stand before a street name.
  const TokenRange direction =
      CutSuffixWhere(name, IsLexiconClass200000Value1Token, workspace, parser);
  street.Level = 1;
  UniString info(street.Text6());
  info.TrimIfSpaced();
  if (info.IsEmpty()) {
    SetAdditionalInfo(street, CutPrefixWhere(name, IsSectionWordToken, workspace, parser), parser);
  }
  AssignStreetParts(street, {.name = &name, .postDescriptor = &type, .postDirectional = &direction},
                    parser);
}

HouseNumberToken* AddUnlinkedHouseNumber(GrammarResultSet* results, const TokenRange& part) {
  HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, part);
  if (v != nullptr) v->Link = -1;
  return v;
}

}  // namespace QV
