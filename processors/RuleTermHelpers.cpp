// Text helpers of the country processor that live beside the country
// rules: the split of a trailing street-type word off a street text, and
// the Colombian rewrite of street names whose numbers and letters the input
// wrote apart (CLL 45 SUR 12 A is CL 45S 12A).

#include "processors/CountryProcessor.h"

#include "processors/CountryRuleTexts.h"
#include "processors/ProcessorWordConstants.h"
#include "words/KeywordHelpers.h"

#include <cstring>

namespace QV {

using namespace country_rules;

namespace {

bool HasNonAsciiLetter(const UniString& word) {
  for (std::uint32_t i = 0; i < word.GetCharLength(); ++i) {
    if (!IsAsciiLetter(word.CodePointAt(static_cast<std::int32_t>(i)))) return true;
  }
  return false;
}

void AppendAsciiChar(UniString& text, char c) {
  const char piece[2] = {c, '\0'};
  text.AppendAscii(piece);
}

}  // namespace

bool CountryProcessor::SplitTrailingStreetWord(UniString& name, UniString& type,
                                               const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  for (const char* word : kStreetWords) {
    const std::int32_t n = static_cast<std::int32_t>(std::strlen(word));
    if (length <= n) continue;
    const std::uint32_t before = text.CodePointAt(length - n - 1);
    if (before != u' ') continue;
    if (!text.EndsWithAscii(word)) continue;
    name = UniString::ConstructHead(text, length - n - 1);
    type = UniString::ConstructSubstring(text, length - n, n);
    return true;
  }
  return false;
}

bool CountryProcessor::JoinColombianStreetWords(UniString& text) {
  UniString rest(text);
  UniString out(m_pAllocator);
  int numbered = 0;           // words that carry digits
  bool afterNumber = false;   // the previous word was a number
  // Each pass takes one word off `rest`, so the loop ends with its words.
  while (!rest.IsEmpty()) {
    UniString word = TakeFirstWord(rest);
    if (word.IsEmpty()) continue;
    if (word.EqualsAscii("CLL")) {
      AppendWord(out, UniString::ConstructFirstChars(word, 2));
      continue;
    }
    // Only words with letters are looked up: the lexicon also lists the
    // number sign as a street word, and a lone "#" is dropped below.
    UniString key(word);
    if (word.EqualsAscii("CL") ||
        (HasLetterClass(word) && IsElementKeyword(key, m_eCountry, 1, true))) {
      AppendWord(out, word);
      afterNumber = false;
      continue;
    }
    if (HasDigitClass(word)) {
      if (IsAllDigitClass(word)) {
        ++numbered;
        AppendWord(out, word);
        afterNumber = true;
      } else if (HasLetterClass(word)) {
        ++numbered;
        AppendWord(out, word);
        afterNumber = false;
      }
      continue;  // digits mixed only with other characters (12-30) are dropped
    }
    if (HasNonAsciiLetter(word)) continue;
    if (!afterNumber) {
      AppendWord(out, word);
      continue;
    }
    if (word.EqualsAscii("SUR")) {
      AppendAsciiChar(out, 'S');
    } else if (word.EqualsAscii("BIS")) {
      AppendAsciiChar(out, 'B');
    } else if (word.GetCharLength() > 3) {
      AppendWord(out, word);
    } else {
      out.Append(word);
    }
    afterNumber = false;
  }
  if (numbered < 2 || out.HasSameUnits(text)) return false;
  text = out;
  return true;
}

}  // namespace QV
