// NumberConversions: the converters and the converter table.
#include "usa/NumberConversions.h"

#include <cstring>

#include "usa/UsGlobalConstants.h"
#include "usa/NumberWords.h"
#include "usa/UsKeywordTable.h"

namespace QV {

namespace {

// The index is the number itself; entry 0 is empty only to keep that alignment.
constexpr const char* kBelowTwenty[20] = {
    "",        "ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",    "SIX",
    "SEVEN",   "EIGHT",   "NINE",      "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN",
    "FOURTEEN", "FIFTEEN", "SIXTEEN",  "SEVENTEEN", "EIGHTEEN", "NINETEEN",
};
// Indexed by the tens digit. Entries 0 and 1 are empty because numbers below twenty come from
// kBelowTwenty.
constexpr const char* kTens[10] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                   "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// Cardinal word, ordinal word and digit suffix of the irregular ordinals.
struct OrdinalPair {
  const char* cardinal;
  const char* ordinal;
  const char* suffix;
};
// Holds the words that do not simply take TH or turn Y into IETH. OrdinalWordsToDigits searches by
// ordinal and OrdinalDigitsToWords by cardinal, so both directions stay in step.
constexpr OrdinalPair kOrdinalPairs[] = {
    {"ONE", "FIRST", "ST"},  {"TWO", "SECOND", "ND"}, {"THREE", "THIRD", "RD"},
    {"FIVE", "FIFTH", "TH"}, {"EIGHT", "EIGHTH", "TH"}, {"NINE", "NINTH", "TH"},
    {"TWELVE", "TWELFTH", "TH"},
};

// Held in 64 bits so that sums and products beyond the limit can be compared with it before they
// could wrap.
constexpr std::uint64_t kMaxValue = UINT32_MAX;

// strchr also finds the terminating zero of its string, so without the first test '\0' would count
// as a separator.
bool IsSeparator(char c) { return c != '\0' && std::strchr(ParseString::kSeparators, c) != nullptr; }

// The value of a unit, teen or tens word; 0 for any other word.
std::uint32_t WordValue(const char* word) {
  // Starts at 1 because entry 0 is the empty string, which would match an empty word; the tens
  // loop starts at 2 for the same reason.
  for (std::uint32_t v = 1; v < 20; ++v) {
    if (std::strcmp(word, kBelowTwenty[v]) == 0) return v;
  }
  for (std::uint32_t t = 2; t < 10; ++t) {
    if (std::strcmp(word, kTens[t]) == 0) return t * 10;
  }
  return 0;
}

// Returns 0 for a word that is no multiplier. BILLION is not listed because CardinalWordsToDigits
// tests it first, under a rule of its own.
std::uint64_t MultiplierValue(const char* word) {
  if (std::strcmp(word, "HUNDRED") == 0) return 100;
  if (std::strcmp(word, "THOUSAND") == 0) return 1000;
  if (std::strcmp(word, "MILLION") == 0) return 1000000;
  return 0;
}

// The value at the start of `text` as strtol reads base 10 (leading white
// space, a sign, digits), saturated to the int64 range far beyond any use.
std::int64_t ReadDecimal(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Below INT64_MAX / 16, ten times the value plus a digit still fits. Once past that, further
    // digits are skipped and the value stays far above the callers' limits, so their range checks
    // still reject it.
    if (value < INT64_MAX / 16) value = value * 10 + (*p - '0');
  }
  return negative ? -value : value;
}

// Remainders come out lowest digit first and are appended in reverse. The do loop runs at least
// once, so 0 gives "0"; a 64-bit value has at most 20 digits, which fit the buffer.
void AppendDecimal(ParseString& output, std::uint64_t value) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) output.AppendChars(&digits[--n], 1);
}

const OrdinalPair* FindOrdinal(const ParseString& word) {
  for (const OrdinalPair& pair : kOrdinalPairs) {
    if (word.EqualsCString(pair.ordinal)) return &pair;
  }
  return nullptr;
}

const OrdinalPair* FindCardinal(const ParseString& word) {
  for (const OrdinalPair& pair : kOrdinalPairs) {
    if (word.EqualsCString(pair.cardinal)) return &pair;
  }
  return nullptr;
}

// An input that begins with the digit 0 converts to "0": writes it and
// answers true. Otherwise clears the output and answers false.
bool ConvertsToZero(ParseString& output, const ParseString& input) {
  output.Clear();
  // Only the first character counts, so "007" and "0TH" both become "0".
  if (input.CharAt(0) != '0') return false;
  output.AppendChar('0');
  return true;
}

// An upper-cased copy of the input on its allocator.
ParseString UpperCopyOf(const ParseString& input) {
  ParseString copy(input.GetAllocator(), input);
  copy.ToUpper();
  return copy;
}

bool StartsWithLineBreak(const ParseString& s) { return s.CharAt(0) == '\r' || s.CharAt(0) == '\n'; }

}  // namespace

void AppendNumberWordBelowTwenty(ParseString& output, std::uint32_t value) {
  if (value >= 1 && value <= 19) output.AppendCString(kBelowTwenty[value]);
}

void AppendNumberWordsBelowHundred(ParseString& output, std::uint32_t value) {
  if (value < 20 || value > 99) return;
  output.AppendCString(kTens[value / 10]);
  output.AppendChar(' ');
  AppendNumberWordBelowTwenty(output, value % 10);
  // For 40 the unit part adds nothing, and this removes the space left after "FORTY".
  output.Trim();
}

void NumberBelowThousandToWords(ParseString& output, std::uint32_t value) {
  // Only the last three digits count: 1234 is worded as 234. The words are appended without
  // clearing the output, and 0 adds none.
  value %= 1000;
  if (value >= 100) {
    AppendNumberWordBelowTwenty(output, value / 100);
    output.AppendCString(" HUNDRED ");
    value %= 100;
  }
  if (value >= 20) {
    AppendNumberWordsBelowHundred(output, value);
  } else {
    AppendNumberWordBelowTwenty(output, value);
  }
  output.Trim();
}

// The letters set the decimal place: digit 9 with "C", "L", "X" gives "XC". Digit 0 adds nothing.
// For the thousands DigitsToRoman passes empty ten and five letters, which works because that
// digit is at most 3.
void AppendRomanDigit(ParseString& output, std::uint32_t digit, const char* ten,
                      const char* five, const char* one) {
  switch (digit) {
    case 1:
    case 2:
    case 3:
      for (std::uint32_t i = 0; i < digit; ++i) output.AppendCString(one);
      break;
    case 4:
      output.AppendCString(one);
      output.AppendCString(five);
      break;
    case 5:
      output.AppendCString(five);
      break;
    case 6:
    case 7:
    case 8:
      output.AppendCString(five);
      for (std::uint32_t i = 5; i < digit; ++i) output.AppendCString(one);
      break;
    case 9:
      output.AppendCString(one);
      output.AppendCString(ten);
      break;
    default:
      break;
  }
}

// Reads word by word. A unit or tens word is added to the number being read and a multiplier
// scales it; other words are skipped, so "TWENTY AND FIVE" gives 25.
const ParseString* CardinalWordsToDigits(ParseString& output, const ParseString& input) {
  output.Clear();
  ParseString work = UpperCopyOf(input);
  if (work.GetLength() == 0 || work.EqualsCString("ZERO")) {
    output.AppendChar('0');
    return &output;
  }
  ParseString word(input.GetAllocator());
  // total: the numbers already closed by the rest rule; value and last: the
  // number being read. The rest rule starts a new number at the same word.
  std::uint64_t total = 0;
  std::uint64_t value = 0;
  std::uint64_t last = 0;
  bool overflow = false;
  while (work.GetLength() > 0 && !overflow) {
    std::int32_t e = work.FindChar(' ');
    if (e < 0) e = work.GetLength();
    word.AssignChars(work.GetText(), static_cast<std::uint64_t>(e));
    const char* w = word.GetText();
    bool restart = false;
    if (std::strcmp(w, "BILLION") == 0) {
      // BILLION is taken whatever came before, without the order test of the other multipliers.
      // The product fits 64 bits because value is at most 4,294,967,295 at this point.
      value = value != 0 ? value * 1000000000u : 1000000000u;
      last = 1000000000u;
    } else if (const std::uint64_t m = MultiplierValue(w); m != 0) {
      // A multiplier must be at least as large as the last word taken. With no number before it,
      // it stands for itself, so "HUNDRED" alone is 100.
      if (last <= m) {
        value = value != 0 ? value * m : m;
        last = m;
      } else {
        restart = true;
      }
    } else if (const std::uint64_t v = WordValue(w); v != 0) {
      // In "TWENTY FIVE" the 5 is smaller than 20 but may follow a tens word, giving 25. In "ONE
      // THOUSAND FIVE HUNDRED" it may not follow 1000, so 1000 goes to the total and 5 starts a
      // new number that becomes 500.
      if (last <= v || (last >= 20 && last <= 90 && last % 10 == 0)) {
        value += v;
        last = v;
      } else {
        restart = true;
      }
    }
    // Checked after every word, so the next multiplication starts from a value that fits 32 bits.
    if (value > kMaxValue) overflow = true;
    if (restart) {
      // A word that cannot continue the number starts a new one, added.
      total += value;
      value = 0;
      last = 0;
      if (total > kMaxValue) overflow = true;
      // The word is not dropped, so it is read again. With last at 0 it is sure to be accepted,
      // which keeps the loop from repeating on it.
      continue;
    }
    // Stops at the last word, also when a single space follows it. Otherwise the word and its
    // space are dropped.
    if (e + 1 >= work.GetLength()) break;
    work.DropFront(e + 1);
  }
  total += value;
  if (overflow || total > kMaxValue) total = 0;
  AppendDecimal(output, total);
  return &output;
}

const ParseString* DigitsToCardinalWords(ParseString& output, const ParseString& input) {
  output.Clear();
  const std::int64_t read = ReadDecimal(input.GetText());
  // Out-of-range values leave the output empty, and OrdinalDigitsToWords relies on that to add no
  // ending. Text without leading digits reads as 0 and gives "ZERO".
  if (read < 0 || read > INT32_MAX) return &output;
  std::uint32_t v = static_cast<std::uint32_t>(read);
  struct Group {
    std::uint32_t divisor;
    const char* word;
  };
  static constexpr Group kGroups[] = {
      {1000000000u, "BILLION"}, {1000000u, "MILLION"}, {1000u, "THOUSAND"}, {1u, ""}};
  for (const Group& group : kGroups) {
    // The empty output tells an input of 0 from a remainder of 0: after "TWO MILLION" the rest is
    // 0 as well, but nothing more is written.
    if (v == 0 && output.GetLength() == 0) {
      output.AppendCString("ZERO");
      return &output;
    }
    // Skips groups with no share: for 2,000,005 the thousands are passed over and the result is
    // "TWO MILLION FIVE".
    if (v < group.divisor) continue;
    std::uint32_t c = v / group.divisor;
    if (output.GetLength() > 0) output.AppendChar(' ');
    if (c >= 100) {
      AppendNumberWordBelowTwenty(output, c / 100);
      output.AppendCString(" HUNDRED ");
      c %= 100;
    }
    if (c >= 20) {
      AppendNumberWordsBelowHundred(output, c);
    } else {
      AppendNumberWordBelowTwenty(output, c);
    }
    // A count such as 200 ends in the space after HUNDRED; trimming it first leaves one space
    // before the group word.
    output.Trim();
    output.AppendChar(' ');
    output.AppendCString(group.word);
    v %= group.divisor;
  }
  output.Trim();
  return &output;
}

// Turns the last word into its cardinal, lets CardinalWordsToDigits compute the number and appends
// the suffix. "TWENTY FIRST" becomes "TWENTY ONE", then "21", then "21ST".
const ParseString* OrdinalWordsToDigits(ParseString& output, const ParseString& input) {
  if (ConvertsToZero(output, input)) return &output;
  ZBRL::Allocator* allocator = input.GetAllocator();
  ParseString work = UpperCopyOf(input);
  // Stays -1 when there is no space, meaning that the whole input is the last word.
  std::int32_t g = -1;
  for (std::int32_t i = work.GetLength() - 1; i >= 0; --i) {
    if (work.GetText()[i] == ' ') {
      g = i;
      break;
    }
  }
  ParseString lastWord(allocator);
  if (g < 0) {
    lastWord.Assign(work);
  } else {
    lastWord.AssignSubstring(&work, static_cast<std::uint32_t>(g), UINT32_MAX);
    std::int32_t skip = 0;
    while (IsSeparator(lastWord.CharAt(skip))) ++skip;
    lastWord.DropFront(skip);
  }
  lastWord.Trim();
  const char* suffix = "TH";
  // Irregular words are tried first, because FIFTH also ends in TH and would be cut to "FIF",
  // which has no value.
  if (const OrdinalPair* pair = FindOrdinal(lastWord); pair != nullptr) {
    work.SetCharAt(g < 0 ? 0 : g, '\0');
    work.AppendChar(' ');
    work.AppendCString(pair->cardinal);
    work.Trim();
    suffix = pair->suffix;
  } else if (work.EndsWith("IETH")) {
    work.DropBack(4);
    work.AppendChar('Y');
  } else if (work.EndsWith("TH")) {
    work.DropBack(2);
  }
  CardinalWordsToDigits(output, work);
  output.AppendCString(suffix);
  return &output;
}

const ParseString* OrdinalDigitsToWords(ParseString& output, const ParseString& input) {
  if (ConvertsToZero(output, input)) return &output;
  ZBRL::Allocator* allocator = input.GetAllocator();
  ParseString work = UpperCopyOf(input);
  // At least one character must stand before the suffix. The suffix is not compared with the
  // number, so "21TH" is worded like "21ST".
  if (work.GetLength() <= 2 || !(work.EndsWith("ST") || work.EndsWith("ND") ||
                                 work.EndsWith("RD") || work.EndsWith("TH"))) {
    return &output;
  }
  work.DropBack(2);
  DigitsToCardinalWords(output, work);
  // A value without words (out of range) gets no ending either.
  if (output.GetLength() == 0) return &output;
  // Walks back to the start of the last word, the only one that changes: in "TWENTY ONE" only ONE
  // becomes FIRST.
  std::int32_t start = output.GetLength();
  while (start > 0 && !IsSeparator(output.GetText()[start - 1])) --start;
  ParseString lastWord(allocator);
  lastWord.AssignChars(output.GetText() + start,
                       static_cast<std::uint64_t>(output.GetLength() - start));
  if (const OrdinalPair* pair = FindCardinal(lastWord); pair != nullptr) {
    output.DropBackLengthOf(lastWord);
    output.AppendChar(' ');
    output.AppendCString(pair->ordinal);
    output.Trim();
  } else if (output.EndsWith("TY")) {
    output.DropBack(1);
    output.AppendCString("IETH");
  } else if (output.EndsWith("T")) {
    output.AppendChar('H');
  } else {
    output.AppendCString("TH");
  }
  return &output;
}

const ParseString* RomanToDigits(ParseString& output, const ParseString& input) {
  if (ConvertsToZero(output, input)) return &output;
  std::int64_t total = 0;
  // Starts at the largest letter value, so the first letter can never count as following a smaller
  // one.
  std::int64_t previous = 1000;
  for (std::int32_t i = 0; i < input.GetLength(); ++i) {
    std::int64_t v = 0;
    switch (input.GetText()[i]) {
      case 'I': case 'i': v = 1; break;
      case 'V': case 'v': v = 5; break;
      case 'X': case 'x': v = 10; break;
      case 'L': case 'l': v = 50; break;
      case 'C': case 'c': v = 100; break;
      case 'D': case 'd': v = 500; break;
      case 'M': case 'm': v = 1000; break;
      default: break;
    }
    // The smaller letter before has already been added, so it is taken off twice. "XIV" runs 10,
    // 11, then 11 + 5 - 2 = 14.
    total += v > previous ? v - 2 * previous : v;
    previous = v;
    if (total > static_cast<std::int64_t>(kMaxValue)) total = kMaxValue;
  }
  AppendDecimal(output, total < 0 ? 0 : static_cast<std::uint64_t>(total));
  return &output;
}

const ParseString* DigitsToRoman(ParseString& output, const ParseString& input) {
  // The result is not in output here, so callers must use the returned pointer.
  if (input.GetLength() == 0) return &GlobalConstants::UsKeywords()[UsKeywordTable::kEmpty];
  if (ConvertsToZero(output, input)) return &output;
  const std::int64_t v = ReadDecimal(input.GetText());
  // Negative numbers are copied unchanged too. The limit keeps the thousands digit at 3 or less,
  // as the empty letters in the first AppendRomanDigit call need.
  if (v < 0 || v >= 4000) {
    output.Assign(input);
    return &output;
  }
  const std::uint32_t value = static_cast<std::uint32_t>(v);
  // 1994 is built place by place as "M", "CM", "XC" and "IV".
  AppendRomanDigit(output, value / 1000, "", "", "M");
  AppendRomanDigit(output, (value / 100) % 10, "M", "D", "C");
  AppendRomanDigit(output, (value / 10) % 10, "C", "L", "X");
  AppendRomanDigit(output, value % 10, "X", "V", "I");
  return &output;
}

// Takes the text word by word, copies ordinary words and gathers neighbouring number words of the
// same kind into one run before converting it. Words are written back with single spaces between
// them.
const ParseString* NumberWordsToDigitsInText(ParseString& output, const ParseString& input) {
  output.Clear();
  ZBRL::Allocator* allocator = input.GetAllocator();
  ParseString rest(allocator, input);
  ParseString word(allocator);
  ParseString run(allocator);
  ParseString converted(allocator);
  while (rest.FirstWord(word)) {
    const NumberWordKind kind = ClassifyNumberWord(word.GetText());
    // A word that begins with a line break is copied as it is, and the loop below does not join it
    // to a run, so no run crosses a line.
    const bool number = IsNumberWord(word.GetText()) && !StartsWithLineBreak(word) &&
                        (kind == NumberWordKind::CardinalWords ||
                         kind == NumberWordKind::OrdinalDigits ||
                         kind == NumberWordKind::OrdinalWords);
    if (!number) {
      output.Append(word);
      rest.DropFrontLengthOf(word);
      output.AppendChar(' ');
      continue;
    }
    run.Assign(word);
    rest.DropFrontLengthOf(word);
    // The word that ends the run is not dropped from rest, so the outer loop reads it again and
    // judges it by itself.
    while (rest.FirstWord(word) && !StartsWithLineBreak(word) &&
           ClassifyNumberWord(word.GetText()) == kind) {
      run.Append(word);
      rest.DropFrontLengthOf(word);
    }
    // Classified again because the words were joined without spaces: "TWENTY" and "ONE" make
    // "TWENTYONE", which the default branch keeps as text.
    switch (ClassifyNumberWord(run.GetText())) {
      case NumberWordKind::CardinalWords:
        CardinalWordsToDigits(converted, run);
        break;
      case NumberWordKind::OrdinalWords:
        OrdinalWordsToDigits(converted, run);
        // OrdinalWordsToDigits gives "5TH" for FIFTH; removing the suffix leaves the plain digits.
        ParseString::AssignWithoutOrdinalSuffix(converted, converted);
        break;
      case NumberWordKind::OrdinalDigits:
        ParseString::AssignWithoutOrdinalSuffix(converted, run);
        break;
      default:
        converted.Assign(run);
        break;
    }
    output.Append(converted);
    output.AppendChar(' ');
  }
  // Each round ends with a space, so the last one is dropped; an output shorter than two
  // characters holds no word and is cleared.
  if (output.GetLength() < 2) {
    output.Clear();
  } else {
    output.DropBack(1);
  }
  return &output;
}

// The order must follow NumberConversion, whose values index this table: entry 3 is RomanToDigits.
// An entry put in the middle would shift the later ones, and a list shorter than the count would
// end in null pointers.
const NumberConverter NumberConverterTable[kNumberConverterCount] = {
    &ParseString::AssignPlain,
    &DigitsToCardinalWords,
    &CardinalWordsToDigits,
    &RomanToDigits,
    &DigitsToRoman,
    &OrdinalDigitsToWords,
    &OrdinalWordsToDigits,
    &ParseString::AssignWithOrdinalSuffix,
    &ParseString::AssignWithoutOrdinalSuffix,
    &NumberWordsToDigitsInText,
};

}  // namespace QV
