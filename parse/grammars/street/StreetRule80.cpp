// Street rule 80 (CHN): a street part that ends at a comma or at a street
// word, then a locality ("NANJING ROAD, HUANGPU"). After a split point that
// fails, the next token is not tried. The build hands both parts to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kStreetWordClass = 0x800;

// The first split into a street part and a locality; false when none.
bool FindSplit(const TextSegment& segment, TokenRange& street, TextSegment& place) {
  const TokenRange whole(segment);
  const std::uint64_t n = whole.GetCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    const bool comma = whole.GetToken(i).normalizedTrailingSeparators.FindChar(u',', 0) >= 0;
    if (!comma && (whole.GetWordInfoAt(i, 1).classBits & kStreetWordClass) == 0) continue;
    const TokenRange head = TokenRange::ConstructSub(whole, 0, i + 1);
    TextSegment tail = TextSegment::ConstructFromRange(TokenRange::ConstructTail(whole, i + 1));
    if (!tail.HasNoUnits() && tail.MatchSubGrammar9(kStreetBothPasses, false) &&
        (head.FindLexiconClass(kStreetWordClass, 0, false, TokenRange::kWholeRange,
                               TokenRange::kWholeRange) ||
         TextSegment::ConstructFromRange(head).MatchSubGrammar7(kStreetBothPasses, false))) {
      street = head;
      place = tail;
      return true;
    }
    ++i;
  }
  return false;
}

bool RecognizeStreet80(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TokenRange street;
  TextSegment place;
  if (!FindSplit(segment, street, place)) return false;
  segment.AddHint(D_ST, 1);
  segment.AddHint(place.GetHintMask(), place.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet80(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TokenRange street;
  TextSegment place;
  if (!FindSplit(segment, street, place)) return false;
  AddStreetWithLevel(results, street, 0);
  AddPart(results, &GrammarResultSet::LocalityList, place);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 80) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet80, &BuildStreet80};

}  // namespace QV
