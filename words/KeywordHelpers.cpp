#include "words/KeywordHelpers.h"

#include "lexicon/WordClassDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kCompassClass = 0x200000;

std::uint32_t KeywordClassOfKind(std::int16_t kind) {
  switch (kind) {
    case 3: return 0x2000;
    case 4: return 0x4000;
    case 5: return 0x100;
    case 6: return 0x20000;
    default: return 0x800;
  }
}

bool Is(const UniString& word, std::u16string_view text) {
  return std::u16string_view(word.GetUnits(), word.GetUnitLength()) == text;
}

// The exception words that decide before the lexicon: 1 true, 0 false, -1
// no exception.
int KeywordException(const UniString& w, std::int32_t country, std::int16_t kind, bool strict) {
  switch (country) {
    case Country::kAUT:
      if (kind == 4 && Is(w, u"BLOCK")) return 1;
      break;
    case Country::kLUX:
      if (Is(w, u"R")) return 1;
      break;
    case Country::kFRA:
      if (!strict && (Is(w, u"DE") || Is(w, u"LA") || Is(w, u"DU"))) return 1;
      if ((kind == 4 && Is(w, u"CHEZ")) || (kind == 1 && Is(w, u"AVE")) ||
          (kind == 3 && Is(w, u"CHALET")))
        return 1;
      break;
    case Country::kCAN:
      if (kind == 4 && Is(w, u"UNITS")) return 0;
      break;
    case Country::kPRT:
    case Country::kBRA:
      if (kind == 4 && (Is(w, u"PORTAO") || Is(w, u"LOJA"))) return 1;
      break;
    case Country::kGBR:
      if (kind == 3 && (Is(w, u"CENTRE") || Is(w, u"COTTAGES"))) return 1;
      break;
    case Country::kSVN:
      if (kind == 1 && Is(w, u"VAS")) return 1;
      break;
    default:
      break;
  }
  return -1;
}

}  // namespace

bool IsElementKeyword(UniString& word, std::int32_t country, std::int16_t kind, bool strict) {
  const int exception = KeywordException(word, country, kind, strict);
  if (exception >= 0) return exception == 1;
  std::uint32_t entry = 0;
  const std::uint32_t mask = LookupWordClass(word, country, false, entry);
  if ((mask & KeywordClassOfKind(kind)) != 0) return true;
  if (kind == 6 && (mask & 0x40000) != 0) return true;
  if (kind == 1 || kind == 3) return !strict && (mask & kCompassClass) != 0;
  return false;
}

bool IsCompassWord(UniString& word, std::int32_t country) {
  std::uint32_t entry = 0;
  const std::uint32_t mask = LookupWordClass(word, country, false, entry);
  if (country == Country::kIRL) {
    for (std::u16string_view w : {u"NE", u"SE", u"SW", u"NW", u"N", u"E", u"S", u"W"})
      if (Is(word, w)) return true;
    return false;
  }
  return (mask & kCompassClass) != 0;
}

}  // namespace QV
