#include "words/CountryNameHelpers.h"

#include <algorithm>
#include <string_view>

#include "lexicon/CountryRecognitionDictionary.h"
#include "lexicon/LexiconKey.h"
#include "text/constants/CountryIndex.h"
#include "text/tables/CountryWordTable.h"

namespace QV {
namespace {

constexpr std::uint32_t kMaxName = 28;
// The export buffer holds 25 characters and the terminating byte.
constexpr std::uint32_t kExportBytes = 26;

// Transliteration, upper case, filter pass 0 and no blanks.
void NormalizeName(UniString& s, std::int32_t country) {
  s.ApplyConversionPass(0, country);
  s.ToUpper();
  s.ApplyFilterPass(0);
  s.RemoveCodePoint(u' ');
}

// The country of a country-word id, 0 when there is none or it is above 250.
std::int32_t CountryOfWord(std::uint32_t id) {
  CountryWord w{};
  if (id == 0 || DecodeCountryWord(id, w) != 0) return 0;
  return w.country;
}

std::uint32_t LookupKey(const char* key, std::uint32_t length) {
  return LookupCountryWord(reinterpret_cast<const std::uint8_t*>(key), length);
}

std::int32_t DictionaryParentOf(ZBRL::Allocator* allocator, std::int32_t country) {
  const std::string_view code = CountryAlpha3Code(country);
  if (code.empty()) return 0;
  UniString s(allocator);
  s.AppendAsciiN(code.data(), static_cast<std::int32_t>(code.size()));
  return FindDictionaryEntryParent(s);
}

}  // namespace

std::int32_t LookupCountryNameSimple(UniString& text) {
  text.ToUpper();
  if (text.IsEmpty()) return 0;
  const std::uint32_t n = text.GetCharLength();
  if (n > kMaxName) return 0;
  UniString key(text.GetAllocator(), text);
  if (n >= 4) NormalizeName(key, 0);
  if (key.IsEmpty() || key.GetCharLength() > kMaxName) return 0;
  char bytes[kExportBytes];
  const std::uint32_t length = ExportLexiconKey(key, bytes, kExportBytes);
  std::uint32_t id = LookupKey(bytes, length);
  // Only a match of the whole key, or of the key less its last or its first
  // character, is trusted; a match found later in the shortening never is,
  // so the search stops after the first step.
  if (id == 0 && n > 3 && length > 1) {
    id = LookupKey(bytes, length - 1);
    if (id == 0) id = LookupKey(bytes + 1, length - 1);
  }
  return CountryOfWord(id);
}

bool IsCountryNameOf(const UniString& word, std::int32_t country) {
  const std::uint32_t n = word.GetCharLength();
  if (n < 4 || n > kMaxName) return false;
  UniString key(word.GetAllocator(), word);
  NormalizeName(key, country);
  if (key.IsEmpty()) return false;
  char bytes[kExportBytes];
  const std::uint32_t length = ExportLexiconKey(key, bytes, kExportBytes);
  const std::int32_t found = CountryOfWord(LookupKey(bytes, length));
  return found != 0 && found == country;
}

bool IsUsStyleCountry(std::int32_t country) {
  static constexpr std::int32_t kSet[] = {Country::kASM, Country::kFSM, Country::kGUM,
                                          Country::kMHL, Country::kMNP, Country::kPLW,
                                          Country::kPRI, Country::kUMI, Country::kUSA,
                                          Country::kVIR};
  return std::find(std::begin(kSet), std::end(kSet), country) != std::end(kSet);
}

bool IsSelfStandingCountry(std::int32_t country) {
  static constexpr std::int32_t kSet[] = {
      Country::kAIA, Country::kATA, Country::kBMU, Country::kCOK, Country::kFLK, Country::kFRO,
      Country::kGIB, Country::kGRL, Country::kHKG, Country::kIOT, Country::kLCA, Country::kMSR,
      Country::kNFK, Country::kNIU, Country::kPCN, Country::kSGS, Country::kSHN, Country::kTCA,
      Country::kTKL, Country::kTWN, Country::kVGB};
  return std::find(std::begin(kSet), std::end(kSet), country) != std::end(kSet);
}

std::int32_t GetMainCountry(ZBRL::Allocator* allocator, std::int32_t country) {
  if (IsSelfStandingCountry(country)) return country;
  return DictionaryParentOf(allocator, country);
}

bool IsMainCountry(ZBRL::Allocator* allocator, std::int32_t country) {
  return country != 0 && DictionaryParentOf(allocator, country) == country;
}

}  // namespace QV
