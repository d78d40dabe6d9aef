// Street rule 175 (ARE, second pass): a name and a street keyword followed
// by a delivery-service phrase ("SHEIKH ZAYED ROAD PO BOX 12"). The phrase
// becomes a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// A line passes when it splits from its end into a delivery phrase, a keyword and a name, none of
// them empty, and the name then survives three refusal tests. CutDelivery shrinks the segment it
// is given and returns what it took, so the recognizer and the build share that cut and both make
// it before looking for the keyword. "SHEIKH ZAYED ROAD PO BOX 12" gives "PO BOX 12", then "ROAD",
// and leaves "SHEIKH ZAYED" as the name. The build repeats the cuts without the tests, so it
// relies on the recognizer having accepted the line.
TextSegment CutDelivery(TextSegment& rest) {
  TextSegment delivery(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(delivery, DeliveryServiceGrammar, pass, false, false);
  return delivery;
}

bool RecognizeStreet175(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  {
    // The probe works on copies: a line that opens with a delivery phrase is refused, while rest
    // stays whole for the cuts below.
    TextSegment probe(segment);
    TextSegment lead(segment);
    std::uint32_t pass = 1;
    probe.TakeShortestPrefixOf(lead, DeliveryServiceGrammar, pass, false, false);
    if (!lead.HasNoUnits()) return false;
  }
  if (CutDelivery(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // Tested on a copy, since the checks below still need the full name in rest.
  if (!TextSegment(rest)
           .TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  TextSegment probe(rest);
  TextSegment unit(rest);
  std::uint32_t pass = 1;
  probe.TakeLongestPrefixOf(unit, SubBuildingGrammar, pass, false, true);
  // A name that opens with a sub-building is refused, with two exceptions: kBRA lets it through,
  // and kHRV does so when the unit has no digits.
  if (!unit.HasNoUnits()) {
    const std::int32_t country = rest.GetCountryIndex();
    if (country == Country::kHRV) {
      if (unit.GetJoinedToken().hasDigits != 0) return false;
    } else if (country != Country::kBRA) {
      return false;
    }
  }
  if (!TextSegment(rest)
           .TakeLongestSuffixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  MarkStreetDirect(segment, D_ST, 1, passValue, 100);
  return true;
}

bool BuildStreet175(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddDeliveryServicePart(results, CutDelivery(rest));
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 175) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet175, &BuildStreet175};

}  // namespace QV
