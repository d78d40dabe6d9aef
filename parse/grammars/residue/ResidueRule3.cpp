// Residue rule 3 (SRB): the address code, the word "PAK" and its digit groups
// ("PAK 123456", "PAK: 123.456", "P A K 123 456").
#include "parse/GeneralParser.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/residue/ResidueRuleSupport.h"

namespace QV {
namespace {

// The digit groups are cut off the end first, and the word is judged by what stays in front. For
// "P A K 123 456" the cut takes "123 456"; the rest, "P A K", loses its blanks and compares equal
// to "PAK".
bool IsAddressCode(const TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser) {
  TokenRange word(segment);
  if (word.GetCount() < 2) return false;
  // Both ends must hold something: a range with no digits at the end, or with digits alone, is
  // refused. The second test also keeps GetToken(0) below from reading an empty range.
  if (word.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).IsEmpty() ||
      word.IsEmpty()) {
    return false;
  }
  if (word.GetToken(0).lettersOnly == 0) return false;
  UniString text = word.CopyMatchText();
  if (text.FindChar(' ', 0) >= 0) text.RemoveCodePoint(' ');
  return text.EqualsAscii("PAK");
}

bool RecognizeResidue3(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!IsAddressCode(segment, workspace, parser)) return false;
  MarkResidue(segment, passValue);
  return true;
}

bool BuildResidue3(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<ResidueValue&>(value).Text1() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ResidueGrammar, 3) = {
    4, 15, 1, 4, RULE_KIND_ANY, 1, &RecognizeResidue3, &BuildResidue3};

}  // namespace QV
