// Street rule 424 (FRA, certified lists): a house number and a street type
// alone ("12 BOULEVARD"). The type is the pre-descriptor, the name stays
// empty, the level is 1.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Accepts a house number followed by nothing but a street keyword, and builds a street that has a
// type but no name. Recogniser and builder both split the line with the same leading number cut.
// The builder does not test the pieces again, so it relies on the recogniser having accepted the
// segment.
constexpr std::uint64_t kStreetElementKind = 4;

bool RecognizeStreet424(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  // Without the standard rule tables, a line whose first token has another origin kind is refused
  // if a word of one of these three classes is found in it.
  if (!UsesStandardRuleTables(parser) && segment.GetFirstToken().originKind != kStreetElementKind) {
    for (std::uint32_t wordClass : {0x400u, 0x2000u, 0x4000u}) {
      if (segment.FindLexiconClass(wordClass, 0, false, 0, TokenRange::kWholeRange)) return false;
    }
  }
  TextSegment rest(segment);
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  // The predicate gets the whole remainder, not a prefix of it: for "12 BOULEVARD" it tests
  // BOULEVARD.
  if (!IsStreetKeywordToken(rest, workspace, &parser)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet424(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  // After the number cut, rest is exactly the keyword, so it is passed whole and no name is given.
  AssignStreetParts(street, {.preDescriptor = &rest}, parser);
  street.JoinFlags() |= kJoinNumberBefore;
  street.Level = 1;
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 424) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet424, &BuildStreet424};

}  // namespace QV
