// Street rule 363 (TWN): a house number, a lane or alley word and its
// number, then optional section words ("12 LANE 5 SEC 2"). The section is
// additional information; the house number is linked with the link word 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Reads a lane or alley as a street in its own right, with the lane word as pre-descriptor and its
// number as name. Split cuts a line into section, house number and lane part for both steps:
// Recognize then tests the lane word and scores the line, while Build fills the street value. The
// parts are local to each call, so Build cuts the line afresh and both must keep using Split to
// agree.
constexpr std::int32_t kLaneNumberLink = 2;

struct LaneParts {
  TokenRange section, number, lane;
};

// Cuts the section off the back first, then the house number off the front, and accepts only if
// exactly two tokens remain, the last all digits. "12 LANE 5 SEC 2" gives section "SEC 2", number
// "12" and lane "LANE 5".
bool Split(const TextSegment& segment, LaneParts& p, ParseWorkspace* workspace,
           GeneralParser& parser) {
  p.lane = segment;
  p.section = p.lane.TakeLongestSuffixWhere(IsRoadSectionToken, workspace, parser, 0, 1);
  if (p.lane.IsEmpty()) return false;
  p.number = p.lane;
  std::uint32_t pass = kStreetBothPasses;
  p.lane.TakeLongestPrefixOf(p.number, HouseNumberGrammar, pass, false, true);
  return !p.number.IsEmpty() && p.lane.GetCount() == 2 &&
         p.lane.GetLastToken().digitsOnly != 0;
}

bool RecognizeStreet363(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  LaneParts p;
  if (!Split(segment, p, workspace, parser)) return false;
  TokenRange word(p.lane);
  word.DropBack(1);
  if (!IsStreetKeywordRange(word, workspace, &parser) || (ClassifyLexiconWord(word) & 6) == 0) {
    return false;
  }
  MarkStreetDirect(segment, D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet363(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  LaneParts p;
  if (!Split(segment, p, workspace, parser)) return false;
  street.Text6() = p.section.IsEmpty() ? UniString(parser.GetAllocator()) : p.section.GetText(0);
  HouseNumberToken* number = AddLinkedHouseNumber(results, p.number, street);
  if (number != nullptr) number->Link = kLaneNumberLink;
  street.JoinFlags() |= kJoinNumberBefore;
  // Taken before DropBack shortens the lane to its word: token 1 of "LANE 5" is "5", which would
  // be gone afterwards.
  const TokenRange name = TokenRange::ConstructSub(p.lane, 1, 1);
  p.lane.DropBack(1);
  street.Level = ClassifyLexiconWord(p.lane);
  AssignStreetParts(street, {.preDescriptor = &p.lane, .name = &name}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 363) = {
    3, GrammarRule::kNoLimit, 1, 6, RULE_KIND_ANY, 1, &RecognizeStreet363, &BuildStreet363};

}  // namespace QV
