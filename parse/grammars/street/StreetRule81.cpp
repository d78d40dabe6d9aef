// Street rule 81 (USA): a rural route, its number, "BOX" and the box number
// ("RR 2 BOX 45", "RTE 9 2 BOX 45"). The route is the name; the box with
// its number is the house number unless house numbers are switched off.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The token where the route's number may start: 1 after "RR", 2 after a
// route of two words; -1 for "RURAL ..." and a second word "ROAD".
std::int32_t RouteStart(const TokenRange& range) {
  if (range.GetTokenAt(0, true).matchText.EqualsAscii("RR")) return 1;
  if (range.GetTokenAt(0, true).matchText.EqualsAscii("RURAL")) return -1;
  if (range.GetTokenAt(1, true).matchText.EqualsAscii("ROAD")) return -1;
  return 2;
}

bool RecognizeStreet81(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  const TokenRange range(segment);
  const std::int32_t start = RouteStart(range);
  if (start < 0) return false;
  bool number = false, box = false, boxNumber = false;
  for (std::uint64_t i = static_cast<std::uint64_t>(start); i < range.GetCount(); ++i) {
    const TokenEntry& token = range.GetTokenAt(static_cast<std::int32_t>(i), true);
    if (!box) {
      if (token.hasDigits != 0) {
        number = true;
      } else if (token.matchText.EqualsAscii("BOX")) {
        box = true;
      }
    } else if (token.hasDigits != 0) {
      boxNumber = true;
    }
  }
  if (!number || !box || !boxNumber) return false;
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  segment.AddHint(D_ST, 1);
  return true;
}

bool BuildStreet81(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  const TokenRange range(segment);
  const std::int32_t start = RouteStart(range);
  if (start < 0) return false;
  TokenRange route = TokenRange::ConstructSub(range, 0, 0);
  TokenRange box = route;
  for (std::uint64_t i = static_cast<std::uint64_t>(start); i < range.GetCount(); ++i) {
    const TokenEntry& token = range.GetTokenAt(static_cast<std::int32_t>(i), true);
    if (token.hasDigits != 0) {
      route = TokenRange::ConstructSub(range, 0, i + 1);
    } else if (token.matchText.EqualsAscii("BOX")) {
      box = TokenRange::ConstructSub(range, i, range.GetCount() - i);
      break;
    }
  }
  AssignStreetParts(street, {.name = &route}, parser);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, box, street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 81) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet81, &BuildStreet81};

}  // namespace QV
