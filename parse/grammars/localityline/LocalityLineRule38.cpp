// Locality-line rule 38 (FRA): a locality read as words, the lexicon's
// delivery marker word with an optional short number and an optional own
// country ("PARIS CEDEX 08"). The rule sets no score: the segment keeps
// the one it had.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLine38(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                     GrammarRunState&, std::uint32_t) {
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitRecognizeWords(segment, words);
  const int reading = ReadMarkedLocalityWords(words, parser);
  if (reading == 0) return false;
  if (reading == 1) {
    SetLineHints(segment, C_LO1, 1);
  } else {
    SetLineHints(segment, C_LO1 | C_CO | C_ISO, 2);
  }
  return true;
}

bool BuildLine38(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  const UniString source = line.CopyMatchText();
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitLineWordsAt(source, kBuildWordSeparators, words);
  BuildMarkedLocalityWords(line, v, parser, words, source, false);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 38) = {
    1, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine38, &BuildLine38};

}  // namespace QV
