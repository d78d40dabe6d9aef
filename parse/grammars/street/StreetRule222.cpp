// Street rule 222 (AUT): a name, a street keyword, a Roman numeral and an
// optional house number ("LANDSTRASSER HAUPTSTRASSE II 5"). The name keeps
// the keyword and the numeral.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Works backwards from the end of the segment: an optional house number, then one unit that must
// be a Roman numeral, then a street keyword, with at least one unit left in front. "LANDSTRASSER
// HAUPTSTRASSE II 5" loses 5, II and the keyword in turn, which leaves LANDSTRASSER. The build
// cuts only the number, so keyword and numeral stay in the name.
bool IsRomanNumeral(const TextSegment& part) {
  bool valid = false;
  part.CopyMatchText().ParseRomanNumeral(&valid);
  return valid;
}

bool RecognizeStreet222(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  {
    // A sub-building read at the front refuses the rule unless it is an ordinal or a Roman
    // numeral. The block has its own copies, so the cuts further down start again from the full
    // segment.
    TextSegment rest(segment);
    TextSegment lead(segment);
    std::uint32_t pass = 1;
    rest.TakeLongestPrefixOf(lead, SubBuildingGrammar, pass, false, true);
    if (!lead.HasNoUnits() && !IsOrdinalNumberToken(lead, workspace, &parser) &&
        !IsRomanNumeral(lead)) {
      return false;
    }
  }
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  // This also keeps the unit count minus one below from running under zero.
  if (rest.HasNoUnits()) return false;
  if (!IsRomanNumeral(TextSegment::ConstructSub(rest, rest.GetUnitCount() - 1, 1))) return false;
  rest.DropBackUnits(1);
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // What stands before the keyword may not itself read as a street in pass 1; the match runs on a
  // copy.
  if (TextSegment(rest).MatchSubGrammar7(1, true)) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet222(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (!number.HasNoUnits()) {
    AddLinkedHouseNumber(results, number, street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 222) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet222, &BuildStreet222};

}  // namespace QV
