// Locality-line rule 454 (FRA, pass 2): post-box words, an optional number
// sign and a number, then a whole locality line ("BP 123 75008 PARIS").
// The build keeps the first two word units as the delivery service.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Accepts a post-box word and number in front of text that is itself a complete locality line. The
// box words come off first, so the nested run of LocalityLineGrammar works on shorter text than
// this rule was given. Hints and weight of that nested line are passed on, raised for the delivery
// service. The build does not repeat these steps: it cuts the line by unit count and reads the
// postal code from what follows.
bool RecognizeLine454(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  if (segment.TakeLongestPrefixWhere(IsPostBoxToken, ws, parser, 0, 1).HasNoUnits() ||
      segment.HasNoUnits()) {
    return false;
  }
  // The result is not tested because the sign is optional; only running out of text here rejects
  // the line.
  segment.TakeLongestPrefixWhere(IsNumberSignToken, ws, parser, 0, 1);
  if (segment.HasNoUnits()) return false;
  if (segment.TakeLongestPrefixWhere(IsMarkedNumberToken, ws, parser, 0, 1).HasNoUnits() ||
      segment.HasNoUnits()) {
    return false;
  }
  TextSegment lineRest;
  TakeGrammarSuffixEither(segment, lineRest, LocalityLineGrammar);
  if (lineRest.HasNoUnits() || !segment.HasNoUnits()) return false;
  // The box adds D_DS and one to the weight, so a nested line of weight 2 gives 3.
  SetLineHints(segment, lineRest.GetHintMask() | D_DS, lineRest.GetWeight() + 1);
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine454(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  constexpr std::uint64_t kBoxUnits = 2;
  TextSegment box(line);
  // "BP 123 75008 PARIS" has four units, so two are dropped and "BP 123" stays. The test keeps the
  // unsigned subtraction from wrapping on a shorter line.
  if (box.GetUnitCount() > kBoxUnits) box.DropBackUnits(box.GetUnitCount() - kBoxUnits);
  AddPart(results, &GrammarResultSet::DeliveryServiceList, box);
  TextSegment rest(line);
  rest.DropFrontUnits(rest.GetUnitCount() < kBoxUnits ? rest.GetUnitCount() : kBoxUnits);
  SetLineSlot(v, kLinePostalCode,
              rest.TakeLongestPrefixWhere(IsDigitGroupsToken, ws, parser, 0, 1));
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 454) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine454, &BuildLine454};

}  // namespace QV
