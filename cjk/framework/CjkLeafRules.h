// Leaf rules for the small pieces of CJK address text:
//
//   ExtractKanjiNumber              a number in kanji numerals (一〇五, 二十)
//   ExtractKanaKanjiOrderingSymbol  an ordering symbol: iroha katakana, a
//                                   heavenly stem, any kana, or 口子寅無
//   ExtractKanaSymbol               one kana character
//   ExtractHyphen                   one hyphen-like separator
//   ExtractGeoDirection             a compass word (北, NISHI, ...)
//   ExtractFloorDescr               a floor or room word, or a lone Latin
//                                   letter (a floor named B)
//
// On success a leaf appends what it consumed to the matched text and updates
// the match record; on failure it sets the failure flag and (except
// ExtractKanaSymbol) moves the position one past where it tried. All but
// ExtractKanaSymbol skip white space first (the ordering symbol only when
// asked to).
//
// Thread-safety: as Rule; the static tables are constant.

#ifndef QV_CJK_FRAMEWORK_CJKLEAFRULES_H
#define QV_CJK_FRAMEWORK_CJKLEAFRULES_H

#include <array>
#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/Rule.h"
#include "text/UniString.h"

namespace QV {

// The code points ExtractHyphen accepts, in the order they are tested.
inline constexpr std::array<std::uint32_t, 16> HyphenCharacters = {
    0x002D, 0x00AD, 0x2010, 0x2012, 0x2013, 0x2014, 0x2015, 0x2212,
    0x2011, 0x2043, 0xFF0D, 0xFF70, 0x30FC, 0xFF0E, 0xFF0C, 0xFF1F};

// Hiragana, katakana and half-width katakana.
bool IsKana(std::uint32_t cp);
// Whether character i of `text` (i below its length) counts as a kanji
// numeral: a zero-like character (0 O ○ 〇 丸 零) does when a neighbour is a
// kanji numeral, otherwise only when it is one itself.
bool IsKanjiNumeralAt(const UniString& text, std::int32_t i);

class ExtractKanjiNumber : public Rule {
 public:
  explicit ExtractKanjiNumber(bool singleKanji = false)
      : Rule(NextId()), m_kbSingleKanji(singleKanji) {}
  ExtractKanjiNumber(const ExtractKanjiNumber& other)
      : Rule(other.GetId()), m_kbSingleKanji(other.m_kbSingleKanji) {}

  std::uint64_t GetSize() const override { return sizeof(ExtractKanjiNumber); }
  Rule* CloneInto(void* storage) const override;
  // Takes the run of numerals at the position (one numeral in single-kanji
  // mode) as written; start, end and text are recorded, the item count and
  // matched length are not.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;
  bool IsSingleKanji() const { return m_kbSingleKanji; }

 private:
  bool m_kbSingleKanji;
};

class ExtractKanaKanjiOrderingSymbol : public Rule {
 public:
  // Builds the symbol strings on `allocator`.
  ExtractKanaKanjiOrderingSymbol(ZBRL::Allocator* allocator, bool skipSpaces);
  // Copies the strings on the allocator of the other's strings.
  ExtractKanaKanjiOrderingSymbol(const ExtractKanaKanjiOrderingSymbol& other);

  std::uint64_t GetSize() const override { return sizeof(ExtractKanaKanjiOrderingSymbol); }
  Rule* CloneInto(void* storage) const override;
  // An iroha, stem or extra symbol counts one item and one matched
  // character; any other kana is taken without counting.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;
  bool SkipsSpaces() const { return m_bSkipSpaces; }

 private:
  bool m_bSkipSpaces;
  UniString m_iroha;
  UniString m_stems;
  UniString m_shortIroha;
  UniString m_extra;
};

class ExtractKanaSymbol : public Rule {
 public:
  ExtractKanaSymbol() : Rule(NextId()) {}
  ExtractKanaSymbol(const ExtractKanaSymbol& other) : Rule(other.GetId()) {}

  std::uint64_t GetSize() const override { return sizeof(ExtractKanaSymbol); }
  Rule* CloneInto(void* storage) const override;
  // One kana character, without counting; a failure leaves the position.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
};

class ExtractHyphen : public Rule {
 public:
  ExtractHyphen() : Rule(NextId()) {}
  ExtractHyphen(const ExtractHyphen& other) : Rule(other.GetId()) {}

  std::uint64_t GetSize() const override { return sizeof(ExtractHyphen); }
  Rule* CloneInto(void* storage) const override;
  // One of HyphenCharacters, counting one item and one matched character.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
};

// Floor and room words in the order they are tried, then an empty string.
inline constexpr std::size_t kFloorDescrWordCount = 14;
const std::array<UniString, kFloorDescrWordCount>& FloorDescrWordList();

class ExtractGeoDirection : public Rule {
 public:
  ExtractGeoDirection(ZBRL::Allocator* allocator, bool optional);
  // Shares the other's word-list rule; stores `allocator`.
  ExtractGeoDirection(ZBRL::Allocator* allocator, const ExtractGeoDirection& other)
      : Rule(other.GetId()),
        m_allocator(allocator),
        m_bOptional(other.m_bOptional),
        m_words(other.m_words.Share()) {}
  ~ExtractGeoDirection() override { m_words.Release(); }

  std::uint64_t GetSize() const override { return sizeof(ExtractGeoDirection); }
  Rule* CloneInto(void* storage) const override;
  // Takes the first listed direction word at the position (after white
  // space); when optional, succeeds without consuming anything otherwise.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
  void WriteProperties(PropertyWriter& writer) const override;

 private:
  ZBRL::Allocator* m_allocator;
  bool m_bOptional;
  RuleHandle m_words;
};

class ExtractFloorDescr : public Rule {
 public:
  explicit ExtractFloorDescr(ZBRL::Allocator* allocator);
  ExtractFloorDescr(ZBRL::Allocator* allocator, const ExtractFloorDescr& other)
      : Rule(other.GetId()), m_allocator(allocator), m_words(other.m_words.Share()) {}
  ~ExtractFloorDescr() override { m_words.Release(); }

  std::uint64_t GetSize() const override { return sizeof(ExtractFloorDescr); }
  Rule* CloneInto(void* storage) const override;
  // A listed floor word (what follows it is not tested), else a Latin letter
  // with no Latin letter on either side.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;

 private:
  ZBRL::Allocator* m_allocator;
  RuleHandle m_words;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_CJKLEAFRULES_H
