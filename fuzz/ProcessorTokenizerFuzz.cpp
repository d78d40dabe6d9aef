// Fuzz target of the processor tokenizer's number words: the first byte
// chooses a conversion, the rest is a line that goes through every
// number-word conversion, line normalisation and the phrase questions. No
// access may fall outside a buffer, and the results keep their contracts:
// classes within 0-5, counts within the words of the text, a normalised
// line without doubled or leading blanks.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/ByteText.h"
#include "words/NumberPhrases.h"
#include "words/NumberWordConversions.h"

namespace {

using namespace QV;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int choice = data[0] % kNumberConversionCount;
  // ByteText holds no NUL inside its text: the line stops at the first one.
  std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  line.resize(std::strlen(line.c_str()));

  const int phraseClass = ProcessorNumbers::ClassifyNumberPhrase(line.c_str());
  Check(phraseClass >= 0 && phraseClass <= 5);
  const std::uint32_t count = ProcessorNumbers::CountLeadingNumberWords(line.c_str());
  std::uint32_t words = line.empty() ? 0 : 1;
  for (char c : line) words += c == ' ';
  Check(count <= words);
  Check(ProcessorNumbers::CountLeadingNumberWordsChecked(line.c_str()) <= count);
  ProcessorNumbers::IsNumberWord(line.c_str());

  ByteText input = ByteText::ConstructFromText(line.c_str());
  ByteText output;
  const ByteText* result = s_apfnNumberConverters[choice](&output, &input);
  Check(result != nullptr);
  Check(std::strlen(result->GetText()) == result->GetLength());

  ByteText original = ByteText::ConstructFromText(line.c_str());
  ByteText normalised;
  NormalizeNumberWords(&normalised, &original);
  Check(std::strcmp(original.GetText(), line.c_str()) == 0);
  const std::string n(normalised.GetText(), normalised.GetLength());
  if (!line.empty() && line[0] != ' ') {
    Check(n.find("  ") == std::string::npos);
    Check(n.empty() || (n.front() != ' ' && n.back() != ' '));
  }

  // The in-place conversions agree with their copying form.
  ByteText inPlace = ByteText::ConstructFromText(line.c_str());
  ByteText copied;
  OrdinalNumeralToDigits(&copied, &inPlace);
  OrdinalNumeralToDigits(&inPlace, &inPlace);
  Check(std::strcmp(copied.GetText(), inPlace.GetText()) == 0);
  return 0;
}
