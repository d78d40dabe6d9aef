// Locality-line rule 3 (FRA): a line read as words: postal code, locality,
// the lexicon's delivery marker word with its office number, and an
// optional own country ("75008 PARIS CEDEX 08"). Without the marker word a
// country is refused; the build keeps the marker and its number inside the
// locality.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordListSplitSearch.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine3(TextSegment& segment, ParseWorkspace*, GeneralParser& parser, GrammarRunState&,
                    std::uint32_t passValue) {
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitRecognizeWords(segment, words);
  std::uint64_t count = 0;
  std::int32_t score = 0;
  if (!FindPostalCodePrefix(words, parser, count, score, passValue)) return false;
  RemoveWords(words, 1, count);
  if (words.GetCount() == 0) return false;
  const int reading = ReadMarkedLocalityWords(words, parser);
  if (reading == 0) return false;
  if (reading == 1) {
    SetLineHints(segment, C_PC | C_LO1, 2);
  } else {
    SetLineHints(segment, C_PC | C_LO1 | C_CO | C_ISO, 3);
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine3(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  const UniString source = line.CopyMatchText();
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitLineWordsAt(source, kBuildWordSeparators, words);
  std::uint64_t count = 0;
  std::int32_t score = 0;
  if (FindPostalCodePrefix(words, parser, count, score, kLineBothPasses)) {
    SetLineSlotByText(v, kLinePostalCode, line,
                      TakeJoinedWords(words, count, source, kBuildWordSeparators));
  }
  BuildMarkedLocalityWords(line, v, parser, words, source, true);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 3) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine3, &BuildLine3};

}  // namespace QV
