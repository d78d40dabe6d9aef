// The words for no number ("S/N", "SN", "SNR").
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include <string>

namespace QV {

namespace {

// Accepts a segment when its whole text, once trimmed and cleared of dots and spaces, equals one
// of the entries of NoNumberWords, so "S. N." is compared as "SN". The slash is not among the
// characters removed here, and a longer text that merely begins with such a word fails.
bool RecognizeHouseNumberRule11(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  (void)workspace, (void)parser;
  UniString dot;
  dot.AppendAscii(".");
  UniString text = segment.CopyMatchTextWithTail(dot);
  TrimPunctuation(text);
  text.RemoveCodePoint(0x2E);
  text.RemoveCodePoint(0x20);
  for (std::string_view word : NoNumberWords()) {
    if (text.EqualsAscii(std::string(word).c_str())) {
      MarkNumber(segment, passValue, 100, 0);
      return true;
    }
  }
  return false;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 11) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeHouseNumberRule11, &BuildWholeTextNumber};

}  // namespace QV
