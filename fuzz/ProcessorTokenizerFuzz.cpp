// Fuzz target of the processor tokenizer's word handling: the first byte
// chooses a conversion, a country, a kind and a position; the rest is a
// line that goes through every number-word conversion, line normalisation,
// the phrase questions, the variant pattern builder of a handful of
// countries (word patterns with and without number variants, the French
// swap, the Portuguese compound numbers, the number extraction) and the Chinese word patterns (the
// bytes read in pairs as UTF-16 units). No access may fall outside a
// buffer, and the results keep their contracts: classes within 0-5, counts
// within the words of the text, a normalised line without doubled or
// leading blanks, a refused pattern empty. The same text then goes through
// the processor tokenizer of a handful of countries: element, edge and
// combination keys, the search-term keys in every mode and the line
// splitter; token lists never pass 100 tokens nor hold an empty text, and a
// replacing split leaves one key of at most 19 characters and its prefix.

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
#include "words/ProcessorTokenizer.h"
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

void CheckList(const ProcessorTokenList& list) {
  Check(list.Count() <= kMaxProcessorTokens);
  for (std::uint64_t i = 0; i < list.Count(); ++i) Check(!list[i]->m_usText.IsEmpty());
}

void Tokens(std::uint8_t selector, const UniString& word) {
  static constexpr Country::Index kTokenCountries[] = {
      Country::kGBR, Country::kFRA, Country::kJPN, Country::kBRA, Country::kTWN,
      Country::kUSA, Country::kCHN, Country::kCOL, Country::kRUS, Country::kDEU};
  const Country::Index country = kTokenCountries[selector % std::size(kTokenCountries)];
  const std::int16_t kind = static_cast<std::int16_t>((selector >> 4) % 6);
  ProcessorTokenizer tokenizer(nullptr, country, 4, kind);
  tokenizer.SetTransliterate((selector & 8) != 0);
  ProcessorTokenList l1(nullptr), l2(nullptr), l3(nullptr), l4(nullptr);
  for (std::int32_t mode = 0; mode <= 5; ++mode) {
    tokenizer.SetMode(mode);
    tokenizer.SetGroup(static_cast<std::uint64_t>(mode % 3));
    UniString term(word);
    tokenizer.TokenizeSearchTerm(term, l1, l2, (selector & 1) != 0);
    UniString element(word);
    tokenizer.TokenizeElement(element, l3);
    UniString edges(word);
    tokenizer.TokenizeEdgeKeys(edges, l4, (selector & 2) != 0);
    UniString street(word);
    tokenizer.TokenizeStreetCombinations(street, word, l1, l2, l3, l4, (mode & 1) != 0);
    tokenizer.AddWildcardKeys(word, l1, l2, l3, l4);
    tokenizer.AddNumberAndNameKeys(word, l3);
    tokenizer.AddStreetNameKeys(word, l4);
    tokenizer.AddTokenCompactKeys(l1);
  }
  for (const ProcessorTokenList* list : {&l1, &l2, &l3, &l4}) CheckList(*list);

  ProcessorTokenList first(nullptr), second(nullptr), third(nullptr);
  tokenizer.SetTransliterate(false);
  tokenizer.SplitLine(word, first, second, third, true);
  Check(first.Count() <= 1 && second.Count() <= 1 && third.Count() == 0);
  if (first.Count() == 1) Check(first[0]->m_usText.GetCharLength() <= 19);
  if (second.Count() == 1) Check(second[0]->m_usText.GetCharLength() <= 2);
  tokenizer.SplitLine(word, first, second, third, false);
  for (const ProcessorTokenList* list : {&first, &second, &third}) CheckList(*list);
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
  {
    std::u16string latin;
    for (char c : line) latin += static_cast<char16_t>(static_cast<unsigned char>(c));
    Tokens(data[0], Units(latin));
    // The same bytes read as UTF-16 reach the scripts beyond Latin-1.
    std::u16string wide;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
      const char16_t u = static_cast<char16_t>(data[i] << 8 | data[i + 1]);
      if (u != 0) wide += u;
    }
    Tokens(static_cast<std::uint8_t>(data[0] ^ 0x5A), Units(wide));
  }

  // The in-place conversions agree with their copying form.
  ByteText inPlace = ByteText::ConstructFromText(line.c_str());
  ByteText copied;
  OrdinalNumeralToDigits(&copied, &inPlace);
  OrdinalNumeralToDigits(&inPlace, &inPlace);
  Check(std::strcmp(copied.GetText(), inPlace.GetText()) == 0);
  return 0;
}
