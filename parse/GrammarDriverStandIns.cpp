/*
 * Answers yes-or-no questions about a stretch of tokens and keeps no state between calls. The
 * tests on words look at the match text first and turn to the country or the dictionary where the
 * text alone does not settle it; they ignore the workspace and parser they are given. The province
 * and country tests depend on the parser instead: one picks rule numbers from its variant and
 * country, the other looks the text up as a country name and compares the result with the parse
 * country.
 */
#include "parse/GrammarDriverStandIns.h"

#include <string_view>

#include "lexicon/CountryWordRecords.h"
#include "parse/GeneralParser.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryRecognition.h"

namespace QV {

namespace {

// The view borrows the string's units, so the string must outlive it and stay unchanged meanwhile.
std::u16string_view View(const UniString& s) { return {s.GetUnits(), s.GetUnitLength()}; }

}  // namespace

bool IsStreetNameNumber(const TextSegment& segment, const ParseWorkspace*, GeneralParser*) {
  if (segment.HasNoUnits() || segment.GetUnitCount() > 2) return false;
  const std::u16string_view text = View(segment.GetMatchText());
  // An ordinal sign settles the answer either way: such a text in ESP or PRT is refused without
  // asking the dictionary.
  if (!text.empty() && (text.back() == u'\u00AA' || text.back() == u'\u00BA')) {
    const std::int32_t country = segment.GetCountryIndex();
    return country != Country::kESP && country != Country::kPRT;
  }
  // The whole value must equal 128; this is no bit test, so 129 would fail.
  return segment.GetLexiconValue(0x100000) == 128;
}

bool IsStreetSectionWord(const TextSegment& segment, const ParseWorkspace*, GeneralParser*) {
  if (segment.HasNoUnits() || segment.GetUnitCount() > 2) return false;
  const std::u16string_view text = View(segment.GetMatchText());
  for (std::u16string_view word : {u"SEC", u"SECT", u"SECTION", u"STE", u"HSIN"}) {
    if (text == word) return true;
  }
  return false;
}

bool IsLexiconClass200000Range(const TextSegment& segment, const ParseWorkspace*,
                               GeneralParser*) {
  if (segment.HasNoUnits()) return false;
  // The units are looked up together as one word, not one by one.
  const WordInfo& word = segment.GetWordInfoAt(0, segment.GetUnitCount());
  return (word.classBits & 0x20) != 0 && (segment.GetLexiconValue(0x200000) & 1) != 0;
}

bool IsSubBuildingTypeWord(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  if (range.IsEmpty()) return false;
  const std::u16string_view text = View(range.GetMatchText());
  if (text.empty() || text[0] == u'\u00B0' || text[0] == u'\u00BA' || text[0] == u'\u00AA') {
    return false;
  }
  const std::int32_t country = range.GetCountryIndex();
  if (text == u"#" && (country == Country::kSGP || country == Country::kARE)) return true;
  if (text == u"F" && country == Country::kSGP) return true;
  // "#" or "F" in other countries also ends up here and can still pass by its word class.
  return (range.GetWordInfoAt(0, range.GetCount()).classBits & 0x4000) != 0;
}

bool IsProvinceRange(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                     GrammarRunState&, std::uint32_t pass) {
  std::int32_t b = 4;
  if (parser.GetParserVariant() == 0) {
    switch (parser.GetCountryIndex()) {
      case Country::kFRA: b = 404; break;
      case Country::kCAN: b = 504; break;
      case Country::kAUS: b = 604; break;
      case Country::kNZL: b = 704; break;
      default: break;
    }
  }
  // The second rule is tried only when the first fails: CAN with variant 0 tries 504, then 501,
  // while other variants try 4, then 1.
  return segment.TryRuleOfGrammar13(b, pass, true) || segment.TryRuleOfGrammar13(b - 3, pass, true);
}

bool IsRequestCountryRange(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                           GrammarRunState&, std::uint32_t) {
  if (segment.IsEmpty()) return false;
  CountryRecognitionResult recognition(parser.GetAllocator());
  CountryNameMatch match{};
  // A result other than 0 counts as no match, so match is read only after a 0.
  if (recognition.LookupCountryName(segment.CopyMatchText(), nullptr, match, true) != 0) {
    return false;
  }
  // The score bound is exclusive: 94 fails and 95 passes.
  return match.iCountry == parser.GetCountryIndex() && match.ucForm != 1 && match.ucForm != 2 &&
         match.ucForm != 3 && match.ucScore > 94;
}

}  // namespace QV
