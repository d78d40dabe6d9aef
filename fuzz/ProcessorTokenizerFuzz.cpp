// Fuzz target of the processor tokenizer's word handling: the first byte
// chooses a conversion, a country, a kind and a position; the rest is a
// line that goes through every number-word conversion, line normalisation,
// the phrase questions, the variant pattern builder of a handful of
// countries (word patterns with and without number variants, the French
// swap, the Portuguese compound numbers, the number extraction) and the Chinese word patterns (the
// bytes read in pairs as UTF-16 units). No access may fall outside a
// buffer, and the results keep their contracts: classes within 0-5, counts
// within the words of the text, a normalised line without doubled or
// leading blanks, a refused pattern empty.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/ByteText.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "words/ChineseWordVariants.h"
#include "words/NumberPhrases.h"
#include "words/NumberWordConversions.h"
#include "words/VariantPatternBuilder.h"

namespace {

using namespace QV;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr Country::Index kCountries[] = {
    Country::kDEU, Country::kIRL, Country::kCAN, Country::kSGP, Country::kGBR, Country::kFRA,
    Country::kBRA, Country::kHKG, Country::kKOR, Country::kCHN, Country::kMEX, Country::kSVK,
    Country::kCOL, Country::kITA, Country::kTUR, Country::kNLD};

UniString Units(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

void Patterns(std::uint8_t selector, const std::string& line, const std::uint8_t* raw,
              std::size_t rawSize) {
  const Country::Index country = kCountries[selector % std::size(kCountries)];
  const std::uint32_t kind = (selector >> 4) % 7;
  const std::uint32_t position = (selector >> 2) % 4;
  std::u16string latin;
  for (char c : line) latin += static_cast<char16_t>(static_cast<unsigned char>(c));
  const UniString word = Units(latin);

  VariantPatternBuilder builder;
  builder.Construct(nullptr, country);
  for (bool numbers : {true, false}) {
    builder.SetNumberVariants(numbers);
    UniString pattern;
    if (!builder.BuildWordPattern(pattern, word, kind, position)) Check(pattern.IsEmpty());
  }
  UniString first;
  UniString second;
  builder.ExtractNumbers(word, first, second);
  UniString swapped;
  builder.SwapFrenchShortForms(swapped, word);
  UniString text = Units(latin);
  UniString compound;
  if (!BuildPortugueseCompoundNumberPattern(compound, text))
    Check(text.GetUnitLength() == latin.size());

  std::u16string chinese;
  for (std::size_t i = 0; i + 1 < rawSize; i += 2) {
    const char16_t u = static_cast<char16_t>(raw[i] << 8 | raw[i + 1]);
    if (u != 0) chinese += u;
  }
  UniString chinesePattern = Units(u"KEPT");
  if (!BuildChineseWordPattern(chinesePattern, Units(chinese), word)) {
    Check(chinesePattern.GetUnitLength() == 4);
  }
  UniString town = Units(chinese);
  BuildChineseTownPattern(town);
  VariantPatternBuilder::ReplaceCjkNumerals(town);
  ApplyChineseCharacterVariants(town);
  CrossJoinAlternatives(town, word);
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

  Patterns(data[0], line, data + 1, size - 1);

  // The in-place conversions agree with their copying form.
  ByteText inPlace = ByteText::ConstructFromText(line.c_str());
  ByteText copied;
  OrdinalNumeralToDigits(&copied, &inPlace);
  OrdinalNumeralToDigits(&inPlace, &inPlace);
  Check(std::strcmp(copied.GetText(), inPlace.GetText()) == 0);
  return 0;
}
