// A Canadian department phrase of one to three words opening the range,
// more words after it.
#include <vector>

#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/department/DepartmentRuleSupport.h"

namespace QV {

namespace {

// The words of the match text (with a full stop after it), split at
// blanks.
std::vector<UniString> SplitWords(const TextSegment& segment) {
  std::vector<UniString> words;
  const UniString text = segment.CopyMatchTextWithTail(UniString::ConstructFromText(".", kCharsetLatin1));
  UniString word;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i <= n; ++i) {
    const std::uint32_t cp = i < n ? text.CodePointAt(i) : ' ';
    if (cp == ' ') {
      if (!word.IsEmpty()) words.push_back(word);
      word = UniString();
    } else {
      word.AppendCodePoint(cp);
    }
  }
  return words;
}

bool RecogniseDepartment500(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                            std::uint32_t passValue) {
  const std::vector<UniString> words = SplitWords(segment);
  if (words.size() < 2) return false;
  UniString phrase;
  std::int64_t last = -1;
  for (std::size_t i = 0; i < 3 && i < words.size(); ++i) {
    phrase.Append(words[i]);
    if (IsLexiconClass200Word(phrase, segment.GetCountryIndex())) last = static_cast<std::int64_t>(i);
    phrase.AppendAscii(" ");
  }
  if (last < 0 || static_cast<std::size_t>(last) + 1 >= words.size()) return false;
  MarkDepartment(segment, passValue, 50);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DepartmentGrammar, 500) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseDepartment500,
    &BuildDepartmentText};

}  // namespace QV
