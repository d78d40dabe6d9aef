// VariantPatternBuilder: the spellings under which a word of an element may
// stand in the reference data, written as a variant pattern.
//
// Every country processor owns one builder. While it turns the words of an
// element into search terms it asks, word by word, for a pattern: the full
// form, its abbreviations, the digits of a number word, the short forms of a
// saint's title, the number with or without its leading zeros.
//
// Pattern syntax: alternatives separated by "^" (the ones after it are
// abbreviations of the main form) or "|" (equal-rank spellings), ended by
// "^" or "^^"; "(" ... ")" groups the alternatives of one word and text
// outside a group is literal; "?" marks weak variants; "~" keeps an
// alternative aligned with the words of its main form.
//
//     VariantPatternBuilder b;
//     b.Construct(nullptr, Country::kDEU);
//     UniString p;
//     b.BuildWordPattern(p, word /* ST.PETER */, 0, 1);   // "(SANKT^ST.^)
//     PETER"
//
// Words are upper case; comparisons are exact and whole-word unless a rule
// says otherwise. No errors: a word no rule covers gives false and an empty
// pattern; allocation failures throw OutOfMemoryException.
//
// Thread-safety: one builder per processor and thread; the tables are
// constant.

#ifndef QV_WORDS_VARIANTPATTERNBUILDER_H
#define QV_WORDS_VARIANTPATTERNBUILDER_H

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {
class AddressRecord;
}

namespace QV {

// Word position codes of BuildWordPattern.
enum WordPosition : std::uint32_t {
  kWordBetween = 0,  // between other words
  kWordOnly = 1,     // the only word of the text
  kWordFirst = 2,    // the first of several
  kWordLast = 3,     // the last of several
};

class VariantPatternBuilder {
 public:
  VariantPatternBuilder() = default;
  VariantPatternBuilder(const VariantPatternBuilder&) = delete;
  VariantPatternBuilder& operator=(const VariantPatternBuilder&) = delete;

  // Stores the allocator (the default allocator when null) and the country
  // whose rules apply; clears the number-variants flag.
  void Construct(ZBRL::Allocator* allocator, std::int32_t country);

  // The pattern of `word` (sometimes a word and the next one joined by a
  // blank) for the term `kind` (0, 2, 4, 5 and 6 select rules) at
  // `position` (WordPosition). An empty word gives false and leaves
  // `pattern` as it was; otherwise `pattern` is cleared and holds the
  // pattern when the result is true.
  bool BuildWordPattern(UniString& pattern, const UniString& word, std::uint32_t kind,
                        std::uint32_t position);

  // The French rules (FRA, BEL; kinds 0, 2 and 5) and the Brazilian rules
  // (BRA; kinds 0 and 5) that BuildWordPattern applies; number words give
  // patterns only while the number-variants flag is set. True and the
  // pattern, or false and an empty pattern.
  bool BuildFrenchPattern(UniString& pattern, const UniString& word, std::uint32_t kind) const;
  bool BuildBrazilPattern(UniString& pattern, const UniString& word, std::uint32_t kind) const;

  // An alternative form of a French text, word by word: number words and
  // saints' titles turned into one direction (ST JEAN -> SAINT JEAN, RUE DU
  // HUIT MAI -> RUE DU 8 MAI, SAINT JEAN 2 -> ST JEAN 2). True when a word
  // was converted; `output` then holds the new form, else the text's words
  // unchanged.
  bool SwapFrenchShortForms(UniString& output, const UniString& text) const;

  // The number parts of an element text, by country: clears both outputs,
  // then fills the first (and for BRA, CAN, COL, MYS and THA the second).
  //   default   the digits of the trailing number words, last first (A 12 34
  //             -> 3412), leading zeros dropped; else a final Roman I-X;
  //             then DEU ordinal words (ERSTE -> 1), AUS GBR NZL USA English
  //             number words (FIFTH AVENUE -> 5)
  //   BRA       the numbers after Brasilia unit words and highway prefixes
  //             (QUADRA 5 LOTE 12 -> 5, 12; QI 5 CONJUNTO B 3 -> "B 3")
  //   CAN       digit words and the digits of mixed words (123 MAIN 45)
  //   COL       the last two numbers (CALLE 12 # 34 -> 12, 34)
  //   MYS       a final n/m (JALAN 12/3 -> 12, 3)
  //   THA       the last two runs of digits and + - / ~ (123/45 MOO 6)
  //   TWN       the lane before 巷, or a final number word
  //   KOR       the last run of digits of a Latin text
  //   CHN HKG JPN MAC  the first number of a Chinese text, digits or
  //             Chinese numerals (第二十三号 -> 23)
  void ExtractNumbers(const UniString& text, UniString& first, UniString& second) const;

  // Whether `text` may stand as a street name of the candidate `record`:
  // always outside Brazil; for BRA the Brazilian check.
  bool CheckStreetText(const AddressRecord& record, const UniString& text) const;
  // False for a record flagged 0x20 without 0x01 and for "KM" or a highway
  // prefix; true for "RUA Q", "RUA DA QUADRA" and "BR". Otherwise by the
  // last word: a block or lot word (CONJUNTO CONJ CJ LOTE LT) accepts, any
  // other unit word accepts only after CONJUNTO, CONJ or CJ; a name accepts
  // unless it is a one-word keyword while the record's first street already
  // holds lists 3 and 4, or it closes AREA ESPECIAL or AREA ADE.
  bool CheckBrazilStreetText(const AddressRecord& record, const UniString& text) const;

  // Writes the first Chinese numeral phrase of `text` (〇 to 九, the
  // full-width zero, 十 百 千) in ASCII digits: 三里屯二号 -> 3里屯二号,
  // 二十三号 -> 23号, 二〇一九 -> 2019. False, text unchanged, when there is
  // none.
  static bool ReplaceCjkNumerals(UniString& text);

  // Whether number words produce patterns (the Brazilian and French rules).
  bool GetNumberVariants() const { return m_numberVariants; }
  void SetNumberVariants(bool on) { m_numberVariants = on; }

  std::int32_t GetCountry() const { return m_country; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  // The pattern of a word by the rules above, or an empty text.
  std::u16string Pattern(std::u16string_view word, std::uint32_t kind,
                         std::uint32_t position) const;
  std::u16string SaintPattern(std::u16string_view word, std::uint32_t kind,
                              std::uint32_t position) const;
  std::u16string LeadingZeroPattern(std::u16string_view word, std::uint32_t kind,
                                    std::uint32_t position) const;
  std::u16string CountryPattern(std::u16string_view word, std::uint32_t kind,
                                std::uint32_t position) const;
  std::u16string BuildSingaporePattern(std::u16string_view word, std::uint32_t position) const;
  std::u16string BuildBritishPattern(std::u16string_view word, std::uint32_t kind) const;
  std::u16string FrenchPattern(std::u16string_view word, std::uint32_t kind) const;
  std::u16string BrazilPattern(std::u16string_view word, std::uint32_t kind) const;
  // The output of a rule on a caller's pattern: true when not empty.
  bool Deliver(UniString& pattern, const std::u16string& out) const;

  ZBRL::Allocator* m_allocator = nullptr;
  std::int32_t m_country = 0;
  bool m_numberVariants = false;
};

// A Brasilia unit word: a block word (CONJUNTO CONJ CJ QUADRA QD QU Q QI
// QE) or, unless `blockWordsOnly`, a further unit word (BLOCO BL LOTE LT
// SETOR ST, AREA ESPECIAL AE, AREA ADE AA). Empty: false.
bool IsBrasiliaUnitWord(const UniString& word, bool blockWordsOnly);
bool IsBrasiliaUnitWord(const UniString& word);
// GO BR PA ES AC MG.
bool IsBrazilHighwayPrefix(const UniString& word);
// The units of `text` without the number sign of each Brazilian "no
// number" written with it ("S/Nº", "s/n°.": sem número), a period after
// the sign with it; `text` itself when it holds none.
UniString WithoutNoNumberSign(ZBRL::Allocator* allocator, const UniString& text);
// One of the 41 Chinese area words (a text with a character above U+00FF).
bool IsChineseAreaWord(const UniString& text);
// The text contains one of the 29 English ordinal words, the digits 1 to 20
// or the cardinal words ONE to TWENTY, anywhere.
bool ContainsEnglishNumberWord(const UniString& text);

// For a Brazilian text of several words that begins with a Portuguese
// number of 21 to 29 (VINTE E UM, 21 or XXI, each followed by a blank or the
// end): the number leaves the front of `text` (the rest trimmed) and
// `pattern` becomes VINTE E UM^21|XXI^; true. Otherwise false, both
// unchanged.
bool BuildPortugueseCompoundNumberPattern(UniString& pattern, UniString& text);

}  // namespace QV

#endif  // QV_WORDS_VARIANTPATTERNBUILDER_H
