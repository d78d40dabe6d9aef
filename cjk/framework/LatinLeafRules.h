// Script-neutral leaf rules that take words and digit runs:
//
//   ExtractWordFromList          a listed word standing at the position
//   ExtractMaxNumber             a whole run of number characters, at most
//                                so many ("12345" with a maximum of 5)
//   ExtractMaxNumberIncludeWord  digits directly followed by a suffix (12号)
//   ExtractMaxWordWithPrefix     a word ending a short span that begins at
//                                the position (本町 for the word 町)
//   ExtractWord                  a given word, at the position or further on
//   ExtractNumber                exactly so many number characters
//   ExtractWordUntilNumber       the text before the next number character
//   ExtractWithoutWord           the text before an excluded word
//   ExtractAlphaLetter           one Latin letter
//   MinMaxLen                    a test of the length matched so far
//   EolMatch, BolMatch           tests of a line end or line beginning
//   IsLatin                      a test that text holds no CJK character
//   LowerToUpperCase             a test of a small-to-capital transition
//
// Number characters are ASCII digits, Roman numerals U+2160-U+217F and
// full-width digits; they are taken as written. Word comparisons are exact.
//
// Word lists are static arrays of strings the rules only point at. A list read
// in order ends at its first empty string; a sorted list has a length above 0
// and is searched by halving; with sorting asked and length 0, the first string
// is a set of characters sorted by code unit.
//
// Thread-safety: as Rule.

#ifndef QV_CJK_FRAMEWORK_LATINLEAFRULES_H
#define QV_CJK_FRAMEWORK_LATINLEAFRULES_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/Rule.h"
#include "text/UniString.h"

namespace QV {

class ExtractWordFromList : public Rule {
 public:
  // The allocator is not kept; `list` must outlive the rule.
  ExtractWordFromList(ZBRL::Allocator* allocator, const UniString* list, std::uint64_t listLength,
                      bool binarySearch);
  ExtractWordFromList(const ExtractWordFromList& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractWordFromList); }
  Rule* CloneInto(void* storage) const override;
  // Skips white space and takes a listed word at the position: the first in
  // list order, the longest of a sorted list, or one character of a set.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  bool ParseSorted(MatchContext& context) const;
  bool ParseCharacterSet(MatchContext& context) const;
  bool ParseInOrder(MatchContext& context) const;

  const UniString* m_psWordList;
  std::uint64_t m_stWordListLen;
  bool m_bBinarySearch;
  std::int32_t m_i32LongestWord;  // of a sorted list; bounds its search
};

class ExtractMaxNumber : public Rule {
 public:
  ExtractMaxNumber(std::int32_t maxLen, bool skipFirstSpaces, bool ignoreSpace,
                   bool skipFirstOtherCharacters);
  ExtractMaxNumber(const ExtractMaxNumber& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractMaxNumber); }
  Rule* CloneInto(void* storage) const override;
  // A run longer than the maximum fails; it is never cut.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  std::int32_t m_i32MaxLen;
  bool m_bSkipFirstSpaces;
  bool m_bIgnoreSpace;
  bool m_bSkipFirstOtherCharacters;
};

class ExtractMaxNumberIncludeWord : public Rule {
 public:
  ExtractMaxNumberIncludeWord(ZBRL::Allocator* allocator, std::int32_t maxDigitLen,
                              const UniString& suffixWord, bool skipOtherCharacters);
  ExtractMaxNumberIncludeWord(const ExtractMaxNumberIncludeWord& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractMaxNumberIncludeWord); }
  Rule* CloneInto(void* storage) const override;
  // Digits and the first following occurrence of the suffix, as two items.
  bool Parse(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  std::int32_t m_i32MaxDigitLen;
  UniString m_sSuffixWord;
  bool m_bSkipOtherCharacters;
};

class ExtractMaxWordWithPrefix : public Rule {
 public:
  // One searched word.
  ExtractMaxWordWithPrefix(ZBRL::Allocator* allocator, std::int32_t maxLen,
                           const UniString& searchedWord, bool crossSpaces);
  // A word list (`list` must outlive the rule).
  ExtractMaxWordWithPrefix(ZBRL::Allocator* allocator, std::int32_t maxLen, const UniString* list,
                           std::uint64_t listLength, bool binarySearch, bool crossSpaces);
  ExtractMaxWordWithPrefix(const ExtractMaxWordWithPrefix& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractMaxWordWithPrefix); }
  Rule* CloneInto(void* storage) const override;
  // Takes the prefix and the word when the span from the position to the
  // word's end is at most the maximum long.
  bool Parse(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  bool MatchWord(MatchContext& context, const UniString& word) const;
  bool MatchSorted(MatchContext& context) const;

  std::int32_t m_i32MaxLen;
  UniString m_rsSearchedWord;
  const UniString* m_psWordList;
  std::uint64_t m_stListLen;
  bool m_bBinarySearch;
  bool m_bCrossSpaces;
  std::int32_t m_i32LongestWord;  // of a sorted list; bounds its search
};

class ExtractWord : public Rule {
 public:
  ExtractWord(ZBRL::Allocator* allocator, const UniString& wantedWord, bool matchCurrentPosition,
              bool skipSpaces);
  ExtractWord(const ExtractWord& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractWord); }
  Rule* CloneInto(void* storage) const override;
  // Takes the first occurrence of the word from the position on (only at the
  // position when asked); text jumped over is neither kept nor counted.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  UniString m_rsWantedWord;
  bool m_bMatchCurrentPosition;
  bool m_bSkipSpaces;
};

class ExtractNumber : public Rule {
 public:
  ExtractNumber(std::int32_t length, bool ignoreSpace, bool skipFirstOtherCharacters);
  ExtractNumber(const ExtractNumber& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractNumber); }
  Rule* CloneInto(void* storage) const override;
  // The first so many number characters of a run; a longer run is cut.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  std::int32_t m_i32Len;
  bool m_bIgnoreSpace;
  bool m_bSkipFirstOtherCharacters;
};

class ExtractWordUntilNumber : public Rule {
 public:
  ExtractWordUntilNumber(ZBRL::Allocator* allocator, const UniString& searchedWord,
                         bool trimRight = false);
  ExtractWordUntilNumber(const ExtractWordUntilNumber& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractWordUntilNumber); }
  Rule* CloneInto(void* storage) const override;
  // With an empty word: the text from the position to the next number
  // character, which must exist and not stand at the position.
  bool Parse(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  UniString m_rsSearchedWord;
  bool m_bTrimRight;
};

class ExtractWithoutWord : public Rule {
 public:
  ExtractWithoutWord(ZBRL::Allocator* allocator, const UniString& excludeWord, bool skipOverWord);
  ExtractWithoutWord(const ExtractWithoutWord& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractWithoutWord); }
  Rule* CloneInto(void* storage) const override;
  // The text before the next occurrence of the word (the rest of the text for
  // an empty word); the match start marks the word.
  bool Parse(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  UniString m_sExcludeWord;
  bool m_bSkipOverWord;
};

class ExtractAlphaLetter : public Rule {
 public:
  explicit ExtractAlphaLetter(bool skipSpaces) : Rule(NextId()), m_bSkipSpaces(skipSpaces) {}
  ExtractAlphaLetter(const ExtractAlphaLetter& other)
      : Rule(other.GetId()), m_bSkipSpaces(other.m_bSkipSpaces) {}

  std::uint64_t GetSize() const override { return sizeof(ExtractAlphaLetter); }
  Rule* CloneInto(void* storage) const override;
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  bool m_bSkipSpaces;
};

class MinMaxLen : public Rule {
 public:
  MinMaxLen(std::uint32_t minLen, std::uint32_t maxLen)
      : Rule(NextId()), m_ui32MinLen(minLen), m_ui32MaxLen(maxLen) {}
  MinMaxLen(const MinMaxLen& other)
      : Rule(other.GetId()), m_ui32MinLen(other.m_ui32MinLen), m_ui32MaxLen(other.m_ui32MaxLen) {}

  std::uint64_t GetSize() const override { return sizeof(MinMaxLen); }
  Rule* CloneInto(void* storage) const override;
  // True, changing nothing, when the text matched since the last token
  // boundary has between the two lengths of characters.
  bool Parse(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  std::uint32_t m_ui32MinLen;
  std::uint32_t m_ui32MaxLen;
};

// True at the end of the text or before "\r\n" or "\n"; consumes nothing.
class EolMatch : public Rule {
 public:
  EolMatch(ZBRL::Allocator*, bool skipSpaces) : Rule(NextId()), m_bSkipSpaces(skipSpaces) {}
  EolMatch(const EolMatch& other) : Rule(other.GetId()), m_bSkipSpaces(other.m_bSkipSpaces) {}

  std::uint64_t GetSize() const override { return sizeof(EolMatch); }
  Rule* CloneInto(void* storage) const override;
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  bool m_bSkipSpaces;
};

// True at 0 of a non-empty text or after "\r\n" or "\n"; consumes nothing.
class BolMatch : public Rule {
 public:
  BolMatch(ZBRL::Allocator*, bool skipSpaces) : Rule(NextId()), m_bSkipSpaces(skipSpaces) {}
  BolMatch(const BolMatch& other) : Rule(other.GetId()), m_bSkipSpaces(other.m_bSkipSpaces) {}

  std::uint64_t GetSize() const override { return sizeof(BolMatch); }
  Rule* CloneInto(void* storage) const override;
  bool Parse(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  bool m_bSkipSpaces;
};

class IsLatin : public Rule {
 public:
  IsLatin() : IsLatin(0, false) {}
  IsLatin(std::int32_t checkLen, bool skipSpaces)
      : Rule(NextId()), m_i32CheckLen(checkLen), m_bSkipSpaces(skipSpaces) {}
  IsLatin(const IsLatin& other)
      : Rule(other.GetId()), m_i32CheckLen(other.m_i32CheckLen), m_bSkipSpaces(other.m_bSkipSpaces) {}

  std::uint64_t GetSize() const override { return sizeof(IsLatin); }
  Rule* CloneInto(void* storage) const override;
  // Length 0: the whole text is non-empty and holds no CJK character.
  // Length above 0: the next so many characters (those within the text) are
  // Latin letters.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

  // The test of length 0: `text` is non-empty and holds no CJK character.
  static bool WholeTextIsLatin(const UniString& text);

 private:
  std::int32_t m_i32CheckLen;
  bool m_bSkipSpaces;
};

// True when the context's shared bit set marks the position (a capital that
// followed a small letter as the line was written); fails without a set.
class LowerToUpperCase : public Rule {
 public:
  LowerToUpperCase() : Rule(NextId()) {}
  LowerToUpperCase(const LowerToUpperCase& other) : Rule(other.GetId()) {}

  std::uint64_t GetSize() const override { return sizeof(LowerToUpperCase); }
  Rule* CloneInto(void* storage) const override;
  bool Parse(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_LATINLEAFRULES_H
