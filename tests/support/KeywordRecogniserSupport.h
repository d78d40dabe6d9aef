// Test helpers of the keyword recognisers: a token store over one text on
// the built-in lexicon, segments of it, and a lexicon wrapper that makes
// chosen words read as chosen real dictionary entries (so a test can give a
// text such as "12/3" the entry of a building word).
#ifndef QV_TESTS_SUPPORT_KEYWORDRECOGNISERSUPPORT_H
#define QV_TESTS_SUPPORT_KEYWORDRECOGNISERSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "lexicon/WordClassDictionary.h"
#include "parse/TextSegment.h"
#include "parse/Tokenizer.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {
namespace keywordtest {

inline UniString U16(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

// ASCII of a test text for failure messages ('?' for the rest).
inline std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

inline std::u16string Units(const UniString& s) {
  return std::u16string(s.GetUnits(), s.GetUnitLength());
}

// The entry and class flags the built-in dictionary gives a word for a
// country ({0, 0} when absent).
inline std::pair<std::uint32_t, std::uint32_t> RealEntry(const std::u16string& word,
                                                         std::int32_t country) {
  UniString w = U16(word);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(w, country, true, entry);
  return {entry, flags};
}

// Keys (without their three-letter suffix) answered with a chosen entry;
// every other key goes to the built-in lexicon.
inline std::map<std::string, std::pair<std::uint32_t, std::uint32_t>>& Aliases() {
  static std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> aliases;
  return aliases;
}

inline int AliasLookupWord(const std::uint8_t* key, std::uint32_t length, std::uint32_t& entry,
                           std::uint32_t& flags) {
  if (length > 3) {
    auto it = Aliases().find(std::string(reinterpret_cast<const char*>(key), length - 3));
    if (it != Aliases().end()) {
      entry = it->second.first;
      flags = it->second.second;
      return 1;
    }
  }
  return BuiltInTokenizerLexicon().lookupWord(key, length, entry, flags);
}

inline std::uint32_t AliasLookupKeyword(UniString& key, std::int32_t table) {
  return BuiltInTokenizerLexicon().lookupKeyword(key, table);
}

inline const TokenizerLexicon& AliasLexicon() {
  static const TokenizerLexicon lexicon{AliasLookupWord, AliasLookupKeyword};
  return lexicon;
}

// One token store over texts of one country; each text is one input
// element (its own origin).
class TokenText {
 public:
  explicit TokenText(std::int32_t country) : m_tokenizer(nullptr, country) {
    m_tokenizer.SetLexicon(&AliasLexicon());
  }
  TokenText& Add(const std::u16string& text) {
    OriginRecord origin;
    m_tokenizer.AddText(U16(text), 1, ++m_reference, origin, 0);
    return *this;
  }
  Tokenizer& tokenizer() { return m_tokenizer; }
  TextSegment Whole() { return TextSegment::ConstructWhole(m_tokenizer); }
  // Tokens start .. start + count - 1 as a segment.
  TextSegment Tokens(std::uint64_t start, std::uint64_t count) {
    return TextSegment::ConstructFromRange(TokenRange::ConstructSpan(m_tokenizer, start, count));
  }
  TokenRange Range() { return TokenRange::ConstructWhole(m_tokenizer); }

 private:
  Tokenizer m_tokenizer;
  std::uint64_t m_reference = 0;
};

// A token predicate's answer on the whole text of one input element.
struct PredicateCase {
  std::int32_t country;
  std::u16string text;
  bool expected;
};

inline void CheckPredicate(TokenPredicate predicate,
                           const std::initializer_list<PredicateCase>& cases) {
  for (const PredicateCase& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    EXPECT_EQ(predicate(t.Whole(), nullptr, nullptr), c.expected)
        << Narrow(c.text) << " in country " << c.country;
  }
}

}  // namespace keywordtest
}  // namespace QV

#endif  // QV_TESTS_SUPPORT_KEYWORDRECOGNISERSUPPORT_H
