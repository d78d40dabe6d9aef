// The number-word conversions. Texts are built in std::string scratch
// buffers (short ones stay inside the string object) and assigned to the
// output once.

#include "words/NumberWordConversions.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "words/NumberPhrases.h"

namespace QV {

namespace {

// Indexed by the number itself, so kUnitWords[13] is THIRTEEN. Entry 0 is empty to keep that
// alignment. The table is read both ways: AppendUnitWord goes from number to word, WordValue from
// word to number.
constexpr const char* kUnitWords[20] = {
    "",        "ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",    "SIX",
    "SEVEN",   "EIGHT",   "NINE",      "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN",
    "FOURTEEN", "FIFTEEN", "SIXTEEN",  "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
// Indexed by the tens digit. Entries 0 and 1 are empty because 1 to 19 are whole words in
// kUnitWords.
constexpr const char* kTensWords[10] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                        "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

struct ScaleWord {
  const char* word;
  std::uint32_t value;
};
constexpr ScaleWord kScaleWords[] = {
    {"HUNDRED", 100}, {"THOUSAND", 1000}, {"MILLION", 1000000}, {"BILLION", 1000000000}};

// Cardinal word, irregular ordinal, numeral ending.
struct IrregularOrdinal {
  const char* cardinal;
  const char* ordinal;
  const char* ending;
};
// Searched in both directions: OrdinalWordsToNumeralText looks up the ordinal,
// OrdinalNumeralToWords the cardinal. Ordinals that need only a plain TH or the change from Y to
// IETH are left to those functions. EIGHTH has to be here because taking TH off it would leave
// EIGH.
constexpr IrregularOrdinal kIrregularOrdinals[] = {
    {"ONE", "FIRST", "ST"},   {"TWO", "SECOND", "ND"},  {"THREE", "THIRD", "RD"},
    {"FIVE", "FIFTH", "TH"},  {"EIGHT", "EIGHTH", "TH"}, {"NINE", "NINTH", "TH"},
    {"TWELVE", "TWELFTH", "TH"}};

constexpr std::string_view kDelimiters = " /-.,";

// One object shared by all callers and kept for the life of the program. It is const because it
// must stay empty, and callers must not release it.
const ByteText* ConstantEmptyText() {
  static const ByteText empty;
  return &empty;
}

// The view borrows the text's bytes and owns nothing, so it must be taken again after the text is
// changed. A null text reads as empty.
std::string_view View(const ByteText* text) {
  if (text == nullptr) return {};
  return std::string_view(text->GetText(), text->GetLength());
}

// The output becomes `value` (emptied first, front offset given up).
void SetText(ByteText* output, std::string_view value) {
  // Clearing comes first, so value must not be a view into output. Converters that accept the same
  // object twice hand in a separate string.
  output->Clear();
  if (value.empty()) return;
  // A string_view need not end in a NUL byte, and ConstructFromText receives only a pointer, so a
  // terminated copy is made.
  const std::string copy(value);
  output->Assign(ByteText::ConstructFromText(copy.c_str()));
}

bool IsDelimiter(char c) { return kDelimiters.find(c) != std::string_view::npos; }

// Removes blanks at both ends.
void Trim(std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) {
    s.clear();
    return;
  }
  // The tail is cut first because erasing the front would shift the positions.
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, first);
}

// Drops the first `count` bytes and the delimiters after them.
std::string_view DropLeading(std::string_view s, std::size_t count) {
  // Callers may pass a count past the end, as WordsToNumber does with pos + 1 on the last word;
  // the result is then empty.
  if (count >= s.size()) return {};
  s.remove_prefix(count);
  while (!s.empty() && IsDelimiter(s.front())) s.remove_prefix(1);
  return s;
}

// Drops the last `count` bytes and the delimiters then at the end.
void DropTrailing(std::string& s, std::size_t count) {
  if (count >= s.size()) {
    s.clear();
    return;
  }
  s.resize(s.size() - count);
  while (!s.empty() && IsDelimiter(s.back())) s.pop_back();
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// True when the last two bytes are ST, ND, RD or TH.
bool EndsWithOrdinalSuffix(std::string_view s) {
  return EndsWith(s, "ST") || EndsWith(s, "ND") || EndsWith(s, "RD") || EndsWith(s, "TH");
}

// The C library's base-10 reading, cut to 32 bits.
std::uint32_t ReadNumber(std::string_view s) {
  const std::string copy(s);
  // Reading stops at the first byte that is no digit, so 12A gives 12, and text without leading
  // digits gives 0. The cast keeps the low 32 bits: 4294967297 becomes 1.
  return static_cast<std::uint32_t>(std::strtoull(copy.c_str(), nullptr, 10));
}

void AppendUnitWord(std::string& s, std::uint32_t n) {
  if (n >= 1 && n <= 19) s += kUnitWords[n];
}

void AppendTensWords(std::string& s, std::uint32_t n) {
  if (n >= 20 && n <= 99) {
    s += kTensWords[n / 10];
    s += ' ';
    // For a multiple of ten nothing is added here, and the Trim below removes the blank left after
    // the tens word.
    AppendUnitWord(s, n % 10);
  } else {
    s += ' ';
    AppendUnitWord(s, n < 20 ? n : n % 10);
  }
  Trim(s);
}

// Expects n below 1000, since the hundreds digit must be a unit word. It appends to text already
// in s, and the final Trim works on the whole string: 200 leaves a blank after HUNDRED that has to
// go.
void AppendHundredsWords(std::string& s, std::uint32_t n) {
  if (n >= 100) {
    AppendUnitWord(s, n / 100);
    s += " HUNDRED ";
  }
  const std::uint32_t r = n % 100;
  if (r >= 20) {
    AppendTensWords(s, r);
  } else {
    AppendUnitWord(s, r);
  }
  Trim(s);
}

// Writes one decimal digit with the symbols of its place: 4 and 9 put the one symbol before the
// five or ten symbol, and 0 writes nothing. With X, L and C, 9 gives XC.
void AppendRomanDigit(std::string& s, std::uint32_t d, const char* one, const char* five,
                      const char* ten) {
  if (d >= 1 && d <= 3) {
    for (std::uint32_t i = 0; i < d; ++i) s += one;
  } else if (d == 4) {
    s += one;
    s += five;
  } else if (d >= 5 && d <= 8) {
    s += five;
    for (std::uint32_t i = 5; i < d; ++i) s += one;
  } else if (d == 9) {
    s += one;
    s += ten;
  }
}

std::string NumberToWords(std::uint32_t v) {
  struct Group {
    std::uint32_t divisor;
    const char* word;
  };
  static constexpr Group kGroups[] = {
      {1000000000, "BILLION"}, {1000000, "MILLION"}, {1000, "THOUSAND"}, {1, ""}};
  std::string out;
  // Each step takes off the largest group, so d stays below 1000 as AppendHundredsWords needs.
  // 1000005 gives ONE MILLION, skips THOUSAND because 5 is left, and ends as ONE MILLION FIVE.
  for (const Group& g : kGroups) {
    // Can only be true in the first round, for an input of 0; later a zero remainder comes with
    // text already in out.
    if (v == 0 && out.empty()) return "ZERO";
    if (v >= g.divisor) {
      const std::uint32_t d = v / g.divisor;
      if (!out.empty()) out += ' ';
      AppendHundredsWords(out, d);
      out += ' ';
      out += g.word;
      v -= d * g.divisor;
    }
  }
  Trim(out);
  return out;
}

// The value of a unit or tens word (1-90), of a scale word (100 and up,
// `isScale` set), or 0 for any other word.
std::uint32_t WordValue(std::string_view word, bool* isScale) {
  *isScale = false;
  for (std::uint32_t n = 1; n <= 19; ++n) {
    if (word == kUnitWords[n]) return n;
  }
  // Starts at 2 because the first two entries are empty strings and would match an empty word,
  // which a leading blank in the phrase produces.
  for (std::uint32_t t = 2; t <= 9; ++t) {
    if (word == kTensWords[t]) return t * 10;
  }
  for (const ScaleWord& s : kScaleWords) {
    if (word == s.word) {
      *isScale = true;
      return s.value;
    }
  }
  return 0;
}

bool IsTensValue(std::uint32_t v) { return v >= 20 && v <= 90 && v % 10 == 0; }

// The number of a phrase of number words. A word that cannot continue the
// number counted so far starts a new number from that word, whose value is
// added; this is done in a loop rather than by nesting.
std::uint32_t WordsToNumber(std::string_view rest) {
  if (rest == "ZERO") return 0;
  std::uint32_t sum = 0;    // numbers already closed
  std::uint32_t total = 0;  // the number being counted
  std::uint32_t last = 0;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    const std::size_t pos = blank == std::string_view::npos ? rest.size() : blank;
    bool isScale = false;
    const std::uint32_t value = WordValue(rest.substr(0, pos), &isScale);
    if (value != 0) {
      // A scale word continues when the word before it was not larger, so TWO HUNDRED THOUSAND
      // multiplies up to 200000. Any unit or tens word may follow a tens word, as in TWENTY ONE;
      // otherwise it must not be smaller than the one before. In ONE HUNDRED FIVE, 5 is below 100,
      // so 100 is closed into sum and 5 starts anew, giving 105.
      const bool continues = isScale ? last <= value : (IsTensValue(last) || value >= last);
      if (!continues) {
        // Start a new number with this word.
        sum += total;
        total = 0;
        last = 0;
      }
      if (isScale) {
        // A scale word with nothing counted before it stands for one of its kind: HUNDRED alone is
        // 100. The arithmetic is unsigned 32-bit and wraps on overflow.
        total = value * (total == 0 ? 1 : total);
      } else {
        total += value;
      }
      last = value;
    }
    // Words without a value are stepped over and leave last and total as they were, so ONE HUNDRED
    // AND FIVE still gives 105.
    rest = DropLeading(rest, pos + 1);
  }
  return sum + total;
}

// Turns the last word into its cardinal, counts the whole phrase with WordsToNumber and adds the
// ending. TWENTY FIRST becomes TWENTY ONE, then 21, then 21ST.
std::string OrdinalWordsToNumeralText(std::string_view input) {
  if (!input.empty() && input.front() == '0') return "0";
  std::string work(input);
  const std::size_t lastBlank = work.rfind(' ');
  // With one word, or a blank only at the front, p is 0 and the whole text counts as the last
  // word.
  const std::size_t p = lastBlank == std::string::npos || lastBlank == 0 ? 0 : lastBlank;
  std::string last(DropLeading(work, p));
  Trim(last);
  const char* ending = "TH";
  bool irregular = false;
  for (const IrregularOrdinal& o : kIrregularOrdinals) {
    if (last == o.ordinal) {
      // Cuts the ordinal off and puts the cardinal in its place. When p is 0 the joining blank
      // ends up in front, which is why Trim follows.
      work.resize(p);
      work += ' ';
      work += o.cardinal;
      Trim(work);
      ending = o.ending;
      irregular = true;
      break;
    }
  }
  if (!irregular) {
    // Must be tested before TH, since words in IETH also end in TH: TWENTIETH has to become
    // TWENTY, not TWENTIE.
    if (EndsWith(work, "IETH")) {
      work.resize(work.size() - 4);
      work += 'Y';
    } else if (EndsWith(work, "TH")) {
      work.resize(work.size() - 2);
    }
  }
  return std::to_string(WordsToNumber(work)) + ending;
}

// Drops the ordinal ending of an ordinal numeral (third-last byte a digit).
void OrdinalNumeralToDigitsText(std::string& s) {
  // The digit test keeps ordinary words that happen to end in the same letters: 21ST becomes 21,
  // while EAST stays as it is.
  if (s.size() >= 3 && s[s.size() - 3] >= '0' && s[s.size() - 3] <= '9' &&
      EndsWithOrdinalSuffix(s)) {
    DropTrailing(s, 2);
  }
}

// The first blank-separated word of `rest`; false when rest is empty.
bool SplitFirst(std::string_view rest, std::string* word) {
  // A blank at the front yields an empty word and still returns true, so the caller must advance
  // past that blank itself.
  if (rest.empty()) return false;
  word->assign(rest.substr(0, rest.find(' ')));
  return true;
}

int WordClass(const std::string& word) {
  return ProcessorNumbers::ClassifyNumberPhrase(word.c_str());
}

}  // namespace

const ByteText* CopyNumberText(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  // SetText would empty the text before copying it, so copying onto itself has to stop here.
  if (output == input) return output;
  SetText(output, View(input));
  return output;
}

const ByteText* DigitsToNumberWords(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  // The words are built in full before SetText clears output, so input and output may be the same
  // object.
  SetText(output, NumberToWords(ReadNumber(View(input))));
  return output;
}

const ByteText* NumberWordsToDigits(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  SetText(output, std::to_string(WordsToNumber(View(input))));
  return output;
}

const ByteText* RomanToDigits(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  // Output is emptied before input is read, so the two must be different objects.
  output->Clear();
  const std::string_view in = View(input);
  if (!in.empty() && in.front() == '0') {
    SetText(output, "0");
    return output;
  }
  // This changes the caller's input, not a copy. The loop below therefore takes a new view of it.
  if (input != nullptr) input->ToUpperAscii();
  std::int64_t sum = 0;
  // Starts at the largest symbol value so that the first letter is never taken as following a
  // smaller one.
  std::int64_t prev = 1000;
  for (char c : View(input)) {
    std::int64_t value = 0;
    switch (c) {
      case 'C': value = 100; break;
      case 'D': value = 500; break;
      case 'I': value = 1; break;
      case 'L': value = 50; break;
      case 'M': value = 1000; break;
      case 'V': value = 5; break;
      case 'X': value = 10; break;
      default: break;
    }
    // A smaller symbol before a larger one was already added, so it is taken off twice: once to
    // undo that and once to subtract it. XIV runs 10, 11, then adds 5 - 2 for 14. Other characters
    // count as 0.
    sum += prev < value ? value - 2 * prev : value;
    prev = value;
  }
  SetText(output, std::to_string(static_cast<std::uint32_t>(sum)));
  return output;
}

const ByteText* DigitsToRoman(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  output->Clear();
  const std::string_view in = View(input);
  if (in.empty()) return ConstantEmptyText();
  if (in.front() == '0') {
    SetText(output, "0");
    return output;
  }
  const std::uint32_t v = ReadNumber(in);
  // Here the result is input itself and output stays empty, so callers must use the returned
  // pointer rather than output.
  if (v >= 4000) return input;
  std::string s;
  // The thousands digit is at most 3 after the check above, so the five and ten symbols are never
  // used. 1994 is built as M, CM, XC and IV.
  AppendRomanDigit(s, v / 1000, "M", "", "");
  AppendRomanDigit(s, v % 1000 / 100, "C", "D", "M");
  AppendRomanDigit(s, v % 100 / 10, "X", "L", "C");
  AppendRomanDigit(s, v % 10, "I", "V", "X");
  SetText(output, s);
  return output;
}

const ByteText* OrdinalNumeralToWords(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  output->Clear();
  const std::string_view in = View(input);
  if (input == nullptr || (!in.empty() && in.front() == '0')) {
    SetText(output, "0");
    return output;
  }
  // Text that is too short or has no ordinal ending leaves output empty.
  if (in.size() < 3 || !EndsWithOrdinalSuffix(in)) return output;
  std::string stem(in);
  DropTrailing(stem, 2);
  std::string words = NumberToWords(ReadNumber(stem));
  // Only the last word takes the ordinal form; for a single word the whole text is that word.
  const std::size_t cut = words.find_last_of(kDelimiters);
  const std::string lastWord = cut == std::string::npos ? words : words.substr(cut + 1);
  bool irregular = false;
  for (const IrregularOrdinal& o : kIrregularOrdinals) {
    if (lastWord == o.cardinal) {
      // Also removes the blank before the word, so TWENTY ONE becomes TWENTY before FIRST is
      // joined on. A lone ONE becomes empty, and Trim then drops the joining blank.
      DropTrailing(words, lastWord.size());
      words += ' ';
      words += o.ordinal;
      Trim(words);
      irregular = true;
      break;
    }
  }
  if (!irregular) {
    // Tens words change their Y to IETH, so TWENTY gives TWENTIETH.
    if (EndsWith(words, "TY")) {
      words.pop_back();
      words += "IETH";
    } else if (EndsWith(words, "T")) {
      words += 'H';
    } else {
      words += "TH";
    }
  }
  SetText(output, words);
  return output;
}

const ByteText* OrdinalWordsToNumeral(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  SetText(output, OrdinalWordsToNumeralText(View(input)));
  return output;
}

const ByteText* DigitsToOrdinalNumeral(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  std::string s(View(input));
  // Empty text, and text whose last byte is no digit, is passed on without an ending.
  if (!s.empty()) {
    const char c = s.back();
    if (c == '1') {
      s += "ST";
    } else if (c == '2') {
      s += "ND";
    } else if (c == '3') {
      s += "RD";
    } else if (c == '0' || (c >= '4' && c <= '9')) {
      s += "TH";
    }
  }
  SetText(output, s);
  return output;
}

const ByteText* OrdinalNumeralToDigits(ByteText* output, ByteText* input) {
  if (output == nullptr) return ConstantEmptyText();
  std::string s(View(input));
  OrdinalNumeralToDigitsText(s);
  SetText(output, s);
  return output;
}

// Replaces runs of number words inside a longer text by digits and copies the other words: ONE
// HUNDRED FIVE MAIN becomes 105 MAIN. With a null output it returns null, not the shared empty
// text.
const ByteText* NormalizeNumberWords(ByteText* output, ByteText* input) {
  if (output == nullptr) return nullptr;
  // A copy, because rest keeps pointing into it during the whole loop.
  const std::string source(View(input));
  std::string_view rest(source);
  std::string out;
  std::string word;
  std::string run;
  while (SplitFirst(rest, &word)) {
    // IsNumberWord demands a bare word. ClassifyNumberPhrase alone strips separators and would
    // take (ONE) for a cardinal, which is copied unchanged here. Plain digits and Roman numerals
    // are copied too.
    const int c = ProcessorNumbers::IsNumberWord(word.c_str()) ? WordClass(word) : 0;
    if (c != ProcessorNumbers::kCardinalWords && c != ProcessorNumbers::kOrdinalNumeral &&
        c != ProcessorNumbers::kOrdinalWords) {
      out += word;
      // DropLeading also swallows the delimiters that follow, and a single blank is written in
      // their place after each word or run.
      rest = DropLeading(rest, word.size());
    } else {
      run.clear();
      // Gathers neighbouring words of one class; a word of another class ends the run. The first
      // word always passes, since c is its own class, so rest shrinks on every round.
      while (SplitFirst(rest, &word) && WordClass(word) == c) {
        if (!run.empty()) run += ' ';
        run += word;
        rest = DropLeading(rest, word.size());
      }
      // The joined run is classified again because its class can differ from that of its words.
      switch (WordClass(run)) {
        case ProcessorNumbers::kCardinalWords:
          out += std::to_string(WordsToNumber(run));
          break;
        case ProcessorNumbers::kOrdinalNumeral:
          OrdinalNumeralToDigitsText(run);
          out += run;
          break;
        case ProcessorNumbers::kOrdinalWords: {
          std::string numeral = OrdinalWordsToNumeralText(run);
          // The numeral comes back with its ending, such as 5TH for FIFTH, and only the digits are
          // wanted here.
          OrdinalNumeralToDigitsText(numeral);
          out += numeral;
          break;
        }
        // Reached, for example, by 1ST 2ND: each word is an ordinal numeral, but the pair as a
        // whole is not, so the run is kept as written.
        default:
          out += run;
          break;
      }
    }
    out += ' ';
  }
  // Removes the blank written after the last word and any delimiters then at the end, so MAIN ST.
  // loses its full stop.
  DropTrailing(out, 1);
  SetText(output, out);
  return output;
}

// A function's position is its conversion index, from 0 for CopyNumberText to 9 for
// NormalizeNumberWords. Moving an entry changes what an index calls.
const NumberConverter s_apfnNumberConverters[kNumberConversionCount] = {
    CopyNumberText,         DigitsToNumberWords,     NumberWordsToDigits,
    RomanToDigits,          DigitsToRoman,           OrdinalNumeralToWords,
    OrdinalWordsToNumeral,  DigitsToOrdinalNumeral,  OrdinalNumeralToDigits,
    NormalizeNumberWords};

}  // namespace QV
