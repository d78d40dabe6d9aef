// A decimal or kilometre number ("12,5", "KM 12,5", "KM 12-14").
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The kilometre word and the number after it, on copies of the segment.
bool SplitKilometreNumber(const TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, TextSegment& word, TextSegment& rest) {
  // Both outputs are written even when the split fails, so they mean something only after a true
  // result.
  rest = segment;
  word = rest.TakeLongestPrefixWhere(&IsLexiconClass100000Value8Token, workspace, parser, 0, 1);
  if (word.HasNoUnits()) {
    // Without the word, only a comma with no space anywhere marks a decimal: "12,5" goes on to the
    // shape test, "12.5" and "12, 5" do not.
    const UniString text = segment.CopyMatchText();
    if (text.FindChar(',', 0) < 0 || text.FindChar(' ', 0) >= 0) return false;
  } else {
    // Dots and hyphens after the word are ignored, so "KM. 12" and "KM-12" are judged like "KM
    // 12"; another sign left there refuses the split.
    UniString after(word.GetLastToken().trailingSeparators);
    after.RemoveCodePoint('.');
    after.RemoveCodePoint('-');
    if (!IsBlankSeparator(after)) return false;
  }
  return IsNumberWithDecimalPart(rest) || MatchNumberPairShape(rest);
}

bool RecognizeHouseNumberRule12(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment word;
  TextSegment rest;
  if (!SplitKilometreNumber(segment, workspace, parser, word, rest)) return false;
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

// The word is taken off again with the same predicate and limits as in SplitKilometreNumber,
// because the recognizer keeps its pieces local. The number is what is left, so the take has to
// come first.
bool BuildHouseNumberRule12(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TextSegment rest(segment);
  const TextSegment word =
      rest.TakeLongestPrefixWhere(&IsLexiconClass100000Value8Token, workspace, parser, 0, 1);
  NumberText(value) = rest.GetText(0);
  MarkerText(value) = word.GetText(0);
  // Set with or without a kilometre word, so "12,5" gets it as well as "KM 12,5".
  value.ExtraAttribute = 8;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 12) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeHouseNumberRule12, &BuildHouseNumberRule12};

}  // namespace QV
