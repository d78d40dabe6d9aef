// Street rule 301 (KOR, second pass): an optional house number, a street,
// then a locality. The build hands the three parts to the result set; the
// rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The split shared by the recognizer and the builder. After a successful Cut the street and the
// place hold tokens, while the number may be empty.
struct Parts {
  TokenRange number, street;
  TextSegment place;
};

// Works from the front, each cut shortening rest for the next one: first the optional number, then
// the street, and what is left becomes the place.
bool Cut(const TextSegment& segment, Parts& p) {
  TokenRange rest(segment);
  p.number = CutPrefix(rest, HouseNumberGrammar, 1, true, false);
  p.street = CutPrefix(rest, StreetGrammar, 1, true, false);
  if (p.street.IsEmpty()) return false;
  p.place = TextSegment::ConstructFromRange(rest);
  // The whole remainder has to match, so words left over after the street can't be ignored. The
  // match runs on p.place itself because the recognizer then reads its hint mask and weight.
  return !p.place.HasNoUnits() && p.place.MatchSubGrammar9(1, false);
}

bool RecognizeStreet301(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  Parts p;
  if (!Cut(segment, p)) return false;
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  SetHintAndWeight(segment,
                   p.number.GetHintMask() | p.street.GetHintMask() | p.place.GetHintMask(),
                   p.street.GetWeight() + p.place.GetWeight() + p.number.GetWeight());
  return true;
}

bool BuildStreet301(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  Parts p;
  if (!Cut(segment, p)) return false;
  // The split has succeeded by now, so a false return leaves results untouched. AddPart can return
  // null, hence the test before Link is written.
  if (HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, p.number)) {
    v->Link = -1;
  }
  AddStreetWithLevel(results, p.street, 0);
  AddPart(results, &GrammarResultSet::LocalityList, p.place);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 301) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet301, &BuildStreet301};

}  // namespace QV
