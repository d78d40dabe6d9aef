// UsKeywordSearch: FindKeyword and ParseString::FindKeywordPair.
#include "usa/UsKeywordSearch.h"

#include <cstring>

#include "usa/UsGlobalConstants.h"
#include "usa/UsKeywordTable.h"

namespace QV {

namespace {

// The two prepared forms of a word.
struct PreparedWord {
  ParseString plain;
  ParseString dotless;

  explicit PreparedWord(const ParseString& word)
      : plain(word.GetAllocator(), word), dotless(word.GetAllocator(), word) {
    plain.ToUpper();
    const bool keepWhole = plain.GetLength() == 2 && plain.GetText()[0] == 'C' &&
                           (plain.GetText()[1] == '.' || plain.GetText()[1] == '/' ||
                            plain.GetText()[1] == '\\');
    if (!keepWhole) plain.Trim();
    dotless.ToUpper();
    dotless.ReplaceAll(".", " ");
    dotless.Trim();
  }
};

// Whether the ascending letter set holds `a` or `b`; the scan stops once the
// set's character exceeds both.
bool LetterSetHolds(const char* letters, unsigned char a, unsigned char b) {
  for (const auto* p = reinterpret_cast<const unsigned char*>(letters); *p != 0; ++p) {
    if (*p == a || *p == b) return true;
    if (*p > a && *p > b) return false;
  }
  return false;
}

// Whether the set holds a word of the length.
bool LengthPossible(std::int32_t length, const UsKeywordSet& set, bool testMinimum) {
  if (static_cast<std::uint32_t>(length) > set.maxLength) return false;
  if (testMinimum && static_cast<std::uint32_t>(length) < set.minLength) return false;
  const std::int32_t* stored = set.lengths;
  // The walk stops at the terminating 0, which no real word length equals.
  while (*stored != 0 && *stored < length) ++stored;
  return *stored != 0 && *stored == length;
}

// Whether the set can hold the word, read from the length and first letter
// of its plain form (upper case, trimmed unless it is "C." "C/" or "C\")
// without building its prepared forms: case does not change what Trim keeps,
// and the dotless form starts with the same letter. Most words are refused
// here.
bool MayHold(const ParseString& word, const UsKeywordSet& set, bool testMinimum) {
  std::int32_t first = 0, length = 0;
  if (word.GetLength() == 2 && (word.CharAt(0) == 'C' || word.CharAt(0) == 'c') &&
      (word.CharAt(1) == '.' || word.CharAt(1) == '/' || word.CharAt(1) == '\\')) {
    length = 2;
  } else {
    length = word.TrimmedLength(&first);
  }
  if (!LengthPossible(length, set, testMinimum)) return false;
  auto letter = static_cast<unsigned char>(word.CharAt(first));
  if (letter >= 'a' && letter <= 'z') letter = static_cast<unsigned char>(letter - 'a' + 'A');
  return LetterSetHolds(set.firstLetters, letter, letter);
}

// The screening of a prepared word against the set's stored data.
bool PassesScreening(const PreparedWord& w, const UsKeywordSet& set, bool testMinimum) {
  if (!LengthPossible(w.plain.GetLength(), set, testMinimum)) return false;
  const auto firstOf = [](const ParseString& s) {
    return static_cast<unsigned char>(s.CharAt(0));
  };
  const auto secondOf = [](const ParseString& s) {
    return static_cast<unsigned char>(s.CharAt(1));
  };
  if (!LetterSetHolds(set.firstLetters, firstOf(w.plain), firstOf(w.dotless))) return false;
  if (w.plain.GetLength() > 1 || w.dotless.GetLength() > 1) {
    if (!LetterSetHolds(set.secondLetters, secondOf(w.plain), secondOf(w.dotless))) return false;
  }
  return true;
}

bool KeyMatches(const ParseString& key, const PreparedWord& w) {
  return key.Equals(w.plain) || key.Equals(w.dotless);
}

}  // namespace

std::int32_t FindKeyword(const ParseString& word, const UsKeywordSet& set) {
  if (word.GetLength() == 0) return -1;
  if (!MayHold(word, set, false)) return -1;
  const PreparedWord prepared(word);
  if (!PassesScreening(prepared, set, false)) return -1;
  const UsKeywordTable& table = GlobalConstants::UsKeywords();
  for (std::int32_t i = 0; set.words[i] != UsKeywordTable::kEmpty; ++i) {
    if (KeyMatches(table[set.words[i]], prepared)) return i;
  }
  return -1;
}

std::int32_t ParseString::FindKeywordPair(const UsKeywordSet& set) const {
  if (m_length == 0) return -1;
  if (!MayHold(*this, set, true)) return -1;
  const PreparedWord prepared(*this);
  if (!PassesScreening(prepared, set, true)) return -1;
  const UsKeywordTable& table = GlobalConstants::UsKeywords();
  for (std::int32_t k = 0; set.words[2 * k] != UsKeywordTable::kEmpty; ++k) {
    if (KeyMatches(table[set.words[2 * k]], prepared)) return k;
  }
  return -1;
}

}  // namespace QV
