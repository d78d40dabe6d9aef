// Locality-line rule 992 (SYC): a locality and a province read as words,
// without a postal code; words left over count as locality. Runs in pass 2
// only and scores 40. The shared build splits the line.
#include "parse/GeneralParser.h"
#include "parse/GrammarDrivers.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordListSplitSearch.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/StringList.h"

namespace QV {
namespace {

bool RecognizeLine992(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (HasRefusedSpanAttribute(segment)) return false;
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitLineWords(segment, words);
  ElementHintMask hints = 0;
  std::int32_t weight = 0;
  if (TakeLocalityWords(words, parser)) {
    hints |= C_LO1;
    weight = 1;
  } else if (HasStreetBuildingOrBoxWord(segment)) {
    return false;
  }
  std::uint64_t first = 0, last = 0;
  if (FindProvinceRun(words, parser, first, last, kLineBothPasses,
                      UsesStandardRuleTables(parser))) {
    RemoveWords(words, first, last);
    hints |= C_PV1;
    ++weight;
  }
  if (hints == 0) return false;
  if (words.GetCount() > 0) {
    hints |= C_LO1;
    ++weight;
  }
  // The weight is set, not added to.
  segment.SetHintMask(segment.GetHintMask() | hints);
  segment.AddHint(0, weight - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 40);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 992) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine992, &RunSubGrammar3Build};

}  // namespace QV
