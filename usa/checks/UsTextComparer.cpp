// UsTextComparer: the similarity measure and the forgiving comparison rules.
#include "usa/checks/UsTextComparer.h"

#include <algorithm>

namespace QV {

namespace {

// 100 / n for the powers of two up to 32 (and 100 for 0): the common wholes
// become one multiplication; 0 means no factor.
constexpr double kPercentFactors[33] = {
    100, 100, 50, 0, 25, 0, 0, 0, 12.5, 0, 0, 0, 0, 0, 0, 0, 6.25,
    0,   0,   0,  0, 0,  0, 0, 0, 0,    0, 0, 0, 0, 0, 0, 3.125};

// The shared rule of the yes-or-no tests for empty texts: decided (true
// returned, answer in *result) when either text is empty.
bool DecideEmpty(const ByteString& first, const ByteString& second, bool* result) {
  if (first.GetLength() == 0) {
    *result = second.GetLength() == 0;
    return true;
  }
  if (second.GetLength() == 0) {
    *result = false;
    return true;
  }
  return false;
}

// The lengths are unsigned, so the smaller is taken from the larger to keep the difference from
// wrapping.
std::uint32_t LengthDifference(const ByteString& a, const ByteString& b) {
  return a.GetLength() > b.GetLength() ? a.GetLength() - b.GetLength()
                                       : b.GetLength() - a.GetLength();
}

bool Holds(const ByteString& text, const ByteString& pattern) {
  return text.Find(pattern, 0) != ByteString::kNotFound;
}

// Whether `word` begins with `prefix` (an empty prefix never does).
bool BeginsWith(const ByteString& word, const ByteString& prefix) {
  return prefix.GetLength() != 0 && word.Find(prefix, 0) == 0;
}

// The second word of a text (empty when there is none).
ByteString SecondWord(const ByteString& text) {
  ByteString word(text);
  word.DropFirstWord();
  // A text that dropping the first word leaves unchanged has no second word.
  if (word.Equals(text)) return ByteString(text.GetAllocator());
  word.KeepFirstWord();
  return word;
}

void AppendIfNotLetters(ByteString& part, const ByteString& word) {
  if (!word.IsLettersOrBlanks()) part.Append(word);
}

// The number part of a text: its words that hold more than letters, joined
// without separator, less the joining signs, trimmed.
ByteString NumberPart(const ByteString& text) {
  const ByteString blank(nullptr, " ");
  ByteString rest(nullptr, text);
  // Dots go before the words are judged, since a dot would make "NO." count as more than letters.
  // "NO. 12-B" thus gives "12B".
  rest.RemoveChar('.');
  ByteString part(nullptr);
  ByteString word(nullptr);
  while (rest.SplitAt(blank, word, rest, -1)) AppendIfNotLetters(part, word);
  // The loop body does not run for the split that answers false, so the word left by it is added
  // here.
  AppendIfNotLetters(part, word);
  for (const std::uint8_t sign : {'-', '/', '\\', '&', '+'}) part.RemoveChar(sign);
  part.TrimRight();
  part.TrimLeft();
  return part;
}

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

}  // namespace

double UsTextComparer::Percent(std::int32_t part, std::int32_t whole) {
  if (part == whole) return 100.0;
  // As an unsigned value a negative whole becomes very large, fails the range test and never
  // indexes the table.
  const std::uint32_t index = static_cast<std::uint32_t>(whole);
  // 4 of 8 gives 4 * 12.5 = 50. The entry for 0 also keeps a whole of 0 away from the division
  // below.
  if (index <= 32 && kPercentFactors[index] != 0) return part * kPercentFactors[index];
  return part * 100.0 / whole;
}

std::uint16_t UsTextComparer::CommonSubsequenceLength(const ByteString& first,
                                                      const ByteString& second) {
  // The table has room for kWindow bytes of each text; later bytes take no part.
  const std::uint32_t a = std::min(first.GetLength(), kWindow);
  const std::uint32_t b = std::min(second.GetLength(), kWindow);
  if (a == 0 || b == 0) return 0;
  const std::uint8_t* x = reinterpret_cast<const std::uint8_t*>(first.GetBuffer());
  const std::uint8_t* y = reinterpret_cast<const std::uint8_t*>(second.GetBuffer());
  // cell[i][j]: the common subsequence of x[i..a-1] and y[j..b-1]; the extra
  // row and column of zeros stand for the empty tails.
  std::uint8_t cell[kWindow + 1][kWindow + 1] = {};
  // Both loops run backwards because a cell needs the ones below, to the right and diagonally
  // beyond it. Equal bytes extend the diagonal; otherwise the better neighbour is kept. "SMITH"
  // and "SMYTH" give 4. Counts end at 49, so a byte holds them.
  for (std::uint32_t i = a; i-- > 0;) {
    for (std::uint32_t j = b; j-- > 0;) {
      cell[i][j] = x[i] == y[j] ? static_cast<std::uint8_t>(cell[i + 1][j + 1] + 1)
                                : std::max(cell[i + 1][j], cell[i][j + 1]);
    }
  }
  return cell[0][0];
}

double UsTextComparer::SimilarityPercent(const ByteString& first, const ByteString& second) {
  const std::int32_t longer =
      static_cast<std::int32_t>(std::max(first.GetLength(), second.GetLength()));
  const std::int32_t shorter =
      static_cast<std::int32_t>(std::min(first.GetLength(), second.GetLength()));
  // The common length stops at 49 while longer and shorter are full lengths, so two identical
  // texts of 60 bytes score 49 / 60, or 81.7.
  const std::int32_t common = CommonSubsequenceLength(first, second);
  if (common == shorter) {
    // One additional byte costs less than the plain ratio: lengths 5 and 6 give 10 / 11, or 90.9,
    // instead of 83.3.
    if (longer - shorter == 1 && shorter > 4) return Percent(2 * shorter, longer + shorter);
    // Two additional bytes: lengths 9 and 11 give 14 / 16, or 87.5, instead of 81.8.
    if (longer - shorter == 2 && shorter > 8) return Percent(shorter + 5, longer + 5);
  }
  // One differing byte in texts of equal length: 8 common bytes of 9 give 17 / 18, or 94.4,
  // instead of 88.9.
  if (shorter > 8 && common + 1 == shorter && longer == shorter) {
    return Percent(common + shorter, longer + shorter);
  }
  // Two empty texts end here with 100; this also spares them a division by zero.
  if (common == longer) return 100.0;
  return Percent(common, longer);
}

bool UsTextComparer::EqualIgnoringVowels(ByteString& first, ByteString& second) {
  bool result;
  if (DecideEmpty(first, second, &result)) return result;
  // Taken before the vowels go, as the removal changes the lengths. "SMITH" matches "SMETH" but
  // not "SMTH", though all three reduce to "SMTH".
  const bool sameLength = first.GetLength() == second.GetLength();
  first.RemoveVowels();
  second.RemoveVowels();
  return sameLength && first.Equals(second);
}

// A loose test on the count of remaining bytes: "CAT" and "DOG" both keep two and pass.
bool UsTextComparer::SameLengthIgnoringVowels(ByteString& first, ByteString& second) {
  bool result;
  if (DecideEmpty(first, second, &result)) return result;
  first.RemoveVowels();
  second.RemoveVowels();
  return first.GetLength() == second.GetLength();
}

bool UsTextComparer::EqualIgnoringBlanks(ByteString& first, ByteString& second) {
  bool result;
  if (DecideEmpty(first, second, &result)) return result;
  first.RemoveChar(' ');
  second.RemoveChar(' ');
  return first.Equals(second);
}

bool UsTextComparer::EqualIgnoringDoubledLetter(ByteString& first, ByteString& second) {
  bool result;
  if (DecideEmpty(first, second, &result)) return result;
  // Measured on the texts as given, because the edits below change the lengths. "BALLEY" and
  // "BALE" are two apart and fail, even though both rules together would make them equal.
  const bool oneApart = LengthDifference(first, second) == 1;
  static constexpr const char* kDoubled[] = {"LL", "TT", "RR", "GG", "NN"};
  for (const char* doubled : kDoubled) {
    const ByteString pair(nullptr, doubled);
    // A pair held by both texts or by neither does not explain the difference, so the next one is
    // tried. "MILLER" against "MILER" stops at "LL".
    if (Holds(first, pair) == Holds(second, pair)) continue;
    const ByteString single(nullptr, doubled, 1);
    first.Replace(pair, single);
    second.Replace(pair, single);
    if (oneApart && first.Equals(second)) return true;
    // Only the first pair that sets the texts apart is tried. The "Y" rule then works on the texts
    // as edited here.
    break;
  }
  const ByteString y(nullptr, "Y");
  if (Holds(first, y) != Holds(second, y)) {
    first.RemoveChar('Y');
    second.RemoveChar('Y');
    return oneApart && first.Equals(second);
  }
  return false;
}

bool UsTextComparer::EqualIgnoringSAndE(ByteString& first, ByteString& second) {
  bool result;
  if (DecideEmpty(first, second, &result)) return result;
  // "OAKS" matches "OAK", but "OAKES" does not: it is two bytes longer, although both reduce to
  // "OAK".
  const bool oneApart = LengthDifference(first, second) == 1;
  for (ByteString* text : {&first, &second}) {
    text->RemoveChar('S');
    text->RemoveChar('E');
  }
  return oneApart && first.Equals(second);
}

// The order of the arguments matters: "NORTH MAIN" accepts "N MAIN" as its short form, but not the
// reverse.
bool UsTextComparer::WordsAreLeadingParts(const ByteString& first, const ByteString& second) {
  bool result;
  if (DecideEmpty(first, second, &result)) return result;
  if (first.CountWords() != second.CountWords()) return false;
  const ByteString blank(nullptr, " ");
  ByteString restA(first), restB(second), wordA(first.GetAllocator()),
      wordB(second.GetAllocator());
  // The first text alone drives the loop; the equal word counts checked above keep the second in
  // step. The last words are compared after it.
  while (restA.FindChar(' ') != ByteString::kNotFound) {
    restA.SplitAt(blank, wordA, restA, -1);
    restB.SplitAt(blank, wordB, restB, -1);
    if (!BeginsWith(wordA, wordB)) return false;
  }
  return BeginsWith(restA, restB);
}

bool UsTextComparer::FirstTwoWordsSwapped(const ByteString& first, const ByteString& second) {
  bool result;
  if (DecideEmpty(first, second, &result)) return result;
  if (first.CountWords() < 2 || second.CountWords() < 2) return false;
  ByteString a1(first), b1(second);
  a1.KeepFirstWord();
  b1.KeepFirstWord();
  const ByteString a2 = SecondWord(first);
  const ByteString b2 = SecondWord(second);
  // Both short forms must come from the same text. "MAIN NORTH" and "N MAIN" agree through "MAIN"
  // and "N"; words after the second are not looked at.
  return (BeginsWith(a1, b2) && BeginsWith(a2, b1)) || (BeginsWith(b1, a2) && BeginsWith(b2, a1));
}

bool UsTextComparer::NumbersAgree(const ByteString& first, const ByteString& second) {
  bool result;
  if (DecideEmpty(first, second, &result)) return result;
  if (first.IsLettersOrBlanks() && second.IsLettersOrBlanks()) return false;
  const ByteString a = NumberPart(first);
  const ByteString b = NumberPart(second);
  // Pure numbers must match in full, so "12" and "123" differ here instead of agreeing on their
  // common start.
  if (a.IsDigitsOrBlanks() && b.IsDigitsOrBlanks()) return a.Equals(b);
  // With other characters present, only the shared length is compared: "12A" agrees with "12".
  const std::uint32_t n = std::min(a.GetLength(), b.GetLength());
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint8_t x = static_cast<std::uint8_t>(a.GetBuffer()[i]);
    const std::uint8_t y = static_cast<std::uint8_t>(b.GetBuffer()[i]);
    // Positions without a digit on either side are passed over, so "12A" agrees with "12B".
    if (!IsDigit(x) && !IsDigit(y)) continue;
    // The tolerance runs one way: "10A" agrees with a second text "1OA", but not when the two are
    // exchanged.
    if (x == y || (x == '0' && y == 'O') || (x == '1' && y == 'I')) continue;
    return false;
  }
  return true;
}

}  // namespace QV
