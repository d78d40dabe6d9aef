// Sub-building rule 140 (GBR): a designator word of the lexicon and a text
// that stands with it; weight 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "lexicon/DictionaryEntryStore.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a designator found in the lexicon and followed by any text that is not empty. The first
// mask serves twice, to test the class bits of a word and to choose which value of its dictionary
// entry is read; the second mask then tests that value. The predicate built on them drives the
// prefix cut in both the recogniser and the build, so a change to it moves the split in both.
constexpr std::uint32_t kSubBuildingWordClass = 0x4000;
constexpr std::uint32_t kDesignatorValue = 0x40000;

// The whole piece is a sub-building word of the lexicon that designates a
// unit of its own.
bool IsSubBuildingLexiconWord(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.IsEmpty()) return false;
  // The lookup spans all tokens of the piece, so a designator of several words is matched as one
  // entry.
  const WordInfo& info = s.GetWordInfoAt(0, s.GetCount());
  // The entry number is tested before the call, so a negative number is not used for a dictionary
  // lookup.
  return (info.classBits & kSubBuildingWordClass) != 0 && info.entryNumber >= 0 &&
         (GetDictionaryEntryValue(info.entryNumber, kSubBuildingWordClass) & kDesignatorValue) != 0;
}

bool RecognizeSubBuilding140(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The longest match wins, and the second test sees rest after the cut. A segment that is all
  // designator therefore fails, because no text is left.
  if (rest.TakeLongestPrefixWhere(IsSubBuildingLexiconWord, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .IsEmpty() ||
      rest.IsEmpty()) {
    return false;
  }
  // The difference to 2 takes into account the weight the segment already has.
  segment.AddHint(D_SBLDG, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding140(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text3() = rest.TakeLongestPrefixWhere(IsSubBuildingLexiconWord, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  // The free text goes to Text1, and no numbered flag is set because it need not hold a number.
  sub.Text1() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 140) = {
    3, GrammarRule::kNoLimit, 2, 6, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding140, &BuildSubBuilding140};

}  // namespace QV
