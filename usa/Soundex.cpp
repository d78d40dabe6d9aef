// Soundex: the digit table and the code builders.
#include "usa/Soundex.h"

namespace QV {

namespace {

// The digits of 'B' to 'Z'.
constexpr char kDigits[] = "123*12**22455*12623*1*2*2";
static_assert(sizeof(kDigits) == 26);

constexpr int kMaxDigits = 3;

}  // namespace

char SoundexDigitOf(char c) { return c >= 'B' && c <= 'Z' ? kDigits[c - 'B'] : '*'; }

void SoundexCode(const ParseString& source, ParseString& destination) {
  destination.Clear();
  if (source.GetLength() == 0) return;
  destination.AppendChar(source.GetText()[0]);
  char previous = '*';
  int written = 0;
  // The terminator takes part too; it codes as '*'.
  for (std::int32_t i = 1; i <= source.GetLength() && written < kMaxDigits; ++i) {
    const char code = SoundexDigitOf(source.GetText()[i]);
    if (code != '*' && code != previous) {
      destination.AppendChar(code);
      ++written;
    }
    previous = code;
  }
}

void SoundexCodesOfWords(const ParseString& text, ParseString& result) {
  result.Clear();
  ZBRL::Allocator* allocator = text.GetAllocator();
  ParseString rest(allocator, text);
  ParseString word(allocator);
  ParseString code(allocator);
  // Separators at the front would make the cut below miss the word.
  rest.DropFront(0);
  while (rest.SplitFromFront(ParseString::kSeparators, &word, nullptr, nullptr, nullptr)) {
    SoundexCode(word, code);
    result.Append(code);
    rest.DropFrontLengthOf(word);
  }
}

}  // namespace QV
