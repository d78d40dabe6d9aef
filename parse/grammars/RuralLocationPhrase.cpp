/*
 * Decides whether a segment reads as a designator followed by numbers and further
 * designator-number pairs. The match text is copied, cut into word views and walked once from left
 * to right, and the first word that fits neither form ends the test with false. Tokens before the
 * segment matter only when its first word is BOX.
 */
#include "parse/grammars/RuralLocationPhrase.h"

#include <string>
#include <string_view>
#include <vector>

#include "parse/RememberedSegmentTest.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "text/UniString.h"

namespace QV {

namespace {

// A word of the phrase: a view into the segment's copied text.
using Word = std::u16string_view;

std::vector<Word> SplitAtBlanks(const UniString& text) {
  std::vector<Word> words;
  const Word units(text.GetUnits(), text.GetUnitLength());
  std::size_t start = 0;
  // The loop runs one step past the last unit so that the end closes a word as a blank does. For
  // "A  B" the second blank finds i equal to start, so no empty word is added.
  for (std::size_t i = 0; i <= units.size(); ++i) {
    if (i < units.size() && units[i] != u' ') continue;
    if (i > start) words.push_back(units.substr(start, i - start));
    start = i + 1;
  }
  return words;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsAllDigits(const Word& w, std::size_t from) {
  if (from >= w.size()) return false;
  for (std::size_t i = from; i < w.size(); ++i) {
    if (!IsDigit(w[i])) return false;
  }
  return true;
}

// Digits, with the letter O read as zero.
bool IsNumber(const Word& w) {
  if (w.empty()) return false;
  for (char16_t c : w) {
    // A lone "O" passes as a number too.
    if (!IsDigit(c) && c != u'O') return false;
  }
  return true;
}

bool IsCodeLetter(char16_t c) {
  return c == u'B' || c == u'C' || c == u'G' || c == u'L' || c == u'S' || c == u'R';
}

bool IsPostWord(const Word& w) { return w == u"PO" || w == u"P.O." || w == u"POST"; }

// The two letter-and-digit shapes, as in "S5" and "C-12", are settled before the dictionary is
// asked. "BOX-12" fits neither and goes to the dictionary whole.
bool IsDesignator(const Word& w, std::int32_t country) {
  if (w.size() == 2 && IsCodeLetter(w[0]) && IsDigit(w[1])) return true;
  if (w.size() >= 3 && IsCodeLetter(w[0]) && w[1] == u'-' && IsAllDigits(w, 2)) return true;
  const UniString word =
      UniString::ConstructFromUnitsCounted(w.data(), static_cast<std::uint32_t>(w.size()));
  return IsLexiconClass1000000Word(word, country);
}

// True when "PO", "P.O.", "P O" or "POST" stands in the one or two tokens
// before the segment.
bool FollowsPostWord(const TextSegment& s) {
  const UniString& last = s.GetTokenAt(-1, true).matchText;
  const UniString& before = s.GetTokenAt(-2, true).matchText;
  if (last.EqualsAscii("PO") || last.EqualsAscii("P.O.") || last.EqualsAscii("P.O") ||
      last.EqualsAscii("POST")) {
    return true;
  }
  return before.EqualsAscii("P") && last.EqualsAscii("O");
}

}  // namespace

static bool RuralLocationPhraseTest(const TextSegment& s) {
  if (s.HasNoUnits()) return false;
  // The words are views into this copy, so it has to outlive them.
  const UniString text = s.CopyMatchText();
  const std::vector<Word> words = SplitAtBlanks(text);
  if (words.empty()) return false;
  const std::int32_t country = s.GetCountryIndex();
  auto isBoxAfterPost = [&](std::size_t i) {
    if (words[i] != u"BOX") return false;
    if (i == 0) return FollowsPostWord(s);
    if (IsPostWord(words[i - 1])) return true;
    return i >= 2 && words[i - 2] == u"P" && words[i - 1] == u"O";
  };
  if (!IsDesignator(words[0], country) || isBoxAfterPost(0)) return false;
  // In "SITE 5 COMP 12", 5 moves i to 2, and COMP with 12 moves it to 4, the end. The first
  // designator may stand alone, as "S5" does, but a later one needs its number: "RR 2 SITE" fails.
  for (std::size_t i = 1; i < words.size();) {
    if (IsNumber(words[i])) {
      ++i;
    } else if (IsDesignator(words[i], country) && !isBoxAfterPost(i) && i + 1 < words.size() &&
               IsNumber(words[i + 1])) {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

bool IsRuralLocationPhrase(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return RememberedSegmentTest(SegmentTest::kRuralLocationPhrase, s,
                               [&] { return RuralLocationPhraseTest(s); });
}

}  // namespace QV
