// A Canadian department phrase of one to five words closing the range,
// words before it.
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
  // The loop runs one step past the text, where a made-up blank closes the last word; without it
  // that word would never be stored. Empty words are skipped, so doubled blanks add nothing.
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

bool RecogniseDepartment501(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                            std::uint32_t passValue) {
  const std::vector<UniString> words = SplitWords(segment);
  const std::size_t n = words.size();
  if (n < 2) return false;
  UniString phrase;
  std::int64_t first = -1;
  // Grows the phrase leftwards from the last word, by at most five words: with n = 7, i runs from
  // 6 down to 2. A later hit overwrites first, so the longest matching phrase wins.
  for (std::size_t i = n; i-- > 0 && i + 5 >= n;) {
    UniString longer(words[i]);
    longer.Append(phrase);
    phrase = longer;
    if (IsLexiconClass200Word(phrase, segment.GetCountryIndex())) first = static_cast<std::int64_t>(i);
    // The blank goes on after the look-up, so the tested phrase has no blank in front, yet the
    // next word joins with one.
    UniString spaced = UniString::ConstructFromText(" ", kCharsetLatin1);
    spaced.Append(phrase);
    phrase = spaced;
  }
  // -1 means no phrase matched; 0 means the longest match covers the whole range, which fails even
  // if a shorter one left words before it.
  if (first <= 0) return false;
  MarkDepartment(segment, passValue, 70);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DepartmentGrammar, 501) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecogniseDepartment501,
    &BuildDepartmentText};

}  // namespace QV
