// Locality-line rule 690 (no list, pass 2): a free-form last line read as
// words, as rule 990 reads it but with no span-attribute, keyword or French
// test; a line that begins with an all-digit token is refused. Scores 40,
// 50 or 65. The shared build splits the line.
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

bool RecognizeLine690(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (segment.IsEmpty() || segment.GetFirstToken().digitsOnly != 0) return false;
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitLineWords(segment, words);
  const bool locality = TakeLocalityWords(words, parser);
  std::uint64_t first = 0, last = 0;
  std::int32_t codeScore = 0;
  const bool code = FindPostalCodeRun(words, parser, first, last, codeScore, kLineBothPasses);
  if (code) {
    RemoveWords(words, first, last);
  } else {
    codeScore = 0;
  }
  const bool province = FindProvinceRun(words, parser, first, last, kLineBothPasses,
                                        UsesStandardRuleTables(parser));
  if (province) RemoveWords(words, first, last);
  if (!locality && !code && !province) return false;
  ElementHintMask hints = 0;
  if (locality) hints |= C_LO1;
  if (code) hints |= C_PC;
  if (province) hints |= C_PV1;
  const std::int32_t weight = (locality ? 1 : 0) + (code ? 1 : 0) + (province ? 1 : 0);
  if (words.GetCount() > 0) hints |= C_LO1;
  const auto pass = static_cast<std::int32_t>(passValue);
  segment.SetScore(pass, 0, 40);
  if (codeScore > 60) segment.SetScore(pass, 0, 50);
  if (codeScore > 90 || locality) segment.SetScore(pass, 0, 65);
  segment.AddHint(hints, weight);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 690) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine690, &RunSubGrammar3Build};

}  // namespace QV
