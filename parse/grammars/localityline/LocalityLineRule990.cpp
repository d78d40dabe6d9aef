// Locality-line rule 990: a free-form last line read as words. A locality,
// a postal code and a province are looked for anywhere among the words;
// words left over count as locality. Runs in pass 2 only and scores 40, 50
// or 65. The shared build splits the line.
#include "parse/GeneralParser.h"
#include "parse/GrammarDrivers.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/WordListSplitSearch.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/StringList.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// A street, building or box word needs a postal code of at least this score.
constexpr std::int32_t kLeastCodeScoreBesideKeyword = 70;

// FRA: with at least three words left, the word where the postal code stood
// (the first word without one) must not be a number.
bool HasFrenchNumberAfterCode(StringList& words, std::uint64_t codeStart) {
  if (words.GetCount() < 3) return false;
  StringList::Node* node = words.GetHead();
  for (std::uint64_t i = 1; node != nullptr && i < codeStart; ++i) node = node->next;
  return node != nullptr && !node->text.IsEmpty() && IsAllDecimalDigits(node->text);
}

bool RecognizeLine990(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (HasRefusedSpanAttribute(segment)) return false;
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitLineWords(segment, words);
  const bool locality = TakeLocalityWords(words, parser);
  const bool keyword = HasStreetBuildingOrBoxWord(segment);
  std::uint64_t first = 0, last = 0;
  std::int32_t codeScore = 0;
  const bool code = FindPostalCodeRun(words, parser, first, last, codeScore, kLineBothPasses);
  if (code) {
    RemoveWords(words, first, last);
  } else {
    codeScore = 0;
  }
  if (parser.GetCountryIndex() == Country::kFRA &&
      HasFrenchNumberAfterCode(words, code ? first : 1)) {
    return false;
  }
  std::uint64_t provinceFirst = 0, provinceLast = 0;
  const bool province = FindProvinceRun(words, parser, provinceFirst, provinceLast,
                                        kLineBothPasses, UsesStandardRuleTables(parser));
  if (province) RemoveWords(words, provinceFirst, provinceLast);
  if (keyword && codeScore < kLeastCodeScoreBesideKeyword) return false;

  ElementHintMask hints = 0;
  if (code) hints |= C_PC;
  if (locality) hints |= C_LO1;
  std::int32_t weight = (code ? 1 : 0) + (locality ? 1 : 0);
  if (province) {
    hints |= C_PV1;
    ++weight;
  } else if (hints == 0) {
    return false;
  }
  if (words.GetCount() > 0) hints |= C_LO1;
  const auto pass = static_cast<std::int32_t>(passValue);
  segment.SetScore(pass, 0, 40);
  if (codeScore > 60) segment.SetScore(pass, 0, 50);
  if (codeScore > 90 || locality) segment.SetScore(pass, 0, 65);
  segment.AddHint(hints, weight);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 990) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine990, &RunSubGrammar3Build};

}  // namespace QV
