/*
 * Recognises the designator words of Thai addresses by romanising a copy of the input and
 * comparing its units with constant keyword lists. The organisation, province, district, village,
 * building and road tests hand their own list to MatchPrefix, which reports the code of the
 * longest keyword the word begins with. The village-number test instead wants a single token equal
 * to a list entry. ClassifyThaiAreaRange asks two keyword tables first and falls back on the
 * district prefixes.
 */
#include "parse/grammars/ThaiKeywordWords.h"

#include <span>
#include <string_view>

#include "parse/grammars/RangePredicates.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {

// The keyword texts below are spelled in the output of this pass, so choosing another pass means
// respelling them too.
constexpr std::int32_t kThaiRomanisationPass = 38;

// A keyword in its pass-38 form (Latin-1 units) and the code it reports.
struct ThaiKeyword {
  std::u16string_view text;
  // Several spellings can share a code: phlet and trxk both report 4.
  std::int32_t code;
};

constexpr ThaiKeyword kOrganisationWords[] = {
    {u"orngphya\u00AFba\u00AFl", 9},
    {u"pa\u00B8\u00B4mn^a\u00B0ma\u00B8n", 6},
    {u"\u00E6fmili\u00AF`ma\u00AFr\u00B9th", 8},
    {u"bris\u00DE\u00AFa\u00B8th", 4},
    {u"ca\u00B0ka\u00B8d", 4},
    {u"bck", 3},
    {u"mh\u00AFa\u00AFchn", 5},
    {u"bc", 2},
    {u"orng\u00E6rm", 6},
    {u"orngnga\u00AFn", 6},
    {u"khli\u00AFnikh", 4},
    {u"orngeri\u00AFyn", 7},
    {u"mh\u00AFa\u00AFwithya\u00AFla\u00B8y", 9},
    {u"wa\u00B8d", 2},
    {u"r^a\u00AFnxa\u00AFh\u00AFa\u00AFr", 8},
    {u"h\u00AF^xngxa\u00AFh\u00AFa\u00AFr", 8},
    {u"s\u00AFh\u00AFkrn\u00B8\u00B9", 5},
};
// The codes here are not read: HasThaiProvincePrefix passes no output pointers and uses the answer
// alone.
constexpr ThaiKeyword kProvinceWords[] = {
    {u"c.", 0},
    {u"ca\u00B8ngh\u00AFwa\u00B8d", 0},
};
// ClassifyThaiAreaRange returns these codes as its own result, so they have to stay in step with
// the 1 and 2 it gives for its keyword tables.
constexpr ThaiKeyword kDistrictWords[] = {
    {u"x.", 1},
    {u"t.", 2},
    {u"\u00E6k\u00AFhwng", 1},
    {u"ek\u00AFht", 2},
    {u"xa\u00B0ep\u00B8hx", 2},
    {u"ta\u00B0bl", 1},
};
constexpr ThaiKeyword kVillageWords[] = {
    {u"h\u00AFmu\u00AF`b^a\u00AFn", 0},
    {u"Mooban", 0},
};
constexpr ThaiKeyword kBuildingWords[] = {
    {u"\u00E6flt", 4},
    {u"khxnod", 5},
};
constexpr ThaiKeyword kRoadWords[] = {
    {u"t\u00AFh", 1},
    {u"t\u00AFhnn", 3},
    {u"t\u00AFh.", 2},
    {u"sxy", 3},
    {u"phlet", 4},
    {u"ephls\u00AF", 4},
    {u"trxk", 4},
    {u"tha\u00AFngphies\u00B8\u00AFs\u00DE\u00AF", 8},
    {u"tha\u00AFngykrada\u00B8b", 10},
    {u"tha\u00AFngh\u00AFlwng", 7},
    {u"tha\u00AFngh\u00AFlwngchnbth", 11},
};
// Compared as whole words, not as prefixes: the lower-case entries are for romanised Thai text,
// the capitals for upper-cased Latin text.
constexpr std::u16string_view kVillageNumberWords[] = {
    u"h\u00AFmu\u00AF`thi\u00AF`", u"h\u00AFmu\u00AF`", u"m.", u"MOO", u"MOO.", u"M00", u"MU",
    u"M.", u"M"};

// Steps of every prefix test: THA only; trim; pass 38; every prefix length
// in increasing order against every keyword in list order.
bool MatchPrefix(const UniString& word, std::int32_t country, std::span<const ThaiKeyword> list,
                 std::int32_t* matched, std::int32_t* code) {
  if (country != Country::kTHA || word.IsEmpty()) return false;
  UniString copy(word);
  copy.TrimIfSpaced();
  copy.ApplyConversionPass(kThaiRomanisationPass, Country::kTHA);
  const std::u16string_view text = UnitView(copy);
  bool found = false;
  // Longer prefixes come later and overwrite the code, so the loop must not stop at its first hit:
  // a word beginning with bck gets code 2 through bc at i = 2, then 3 through bck at i = 3.
  for (std::size_t i = 1; i <= text.size(); ++i) {
    for (const ThaiKeyword& k : list) {
      if (k.text.size() != i || text.substr(0, i) != k.text) continue;
      found = true;
      if (matched != nullptr) *matched = 1;
      if (code != nullptr) *code = k.code;
    }
  }
  return found;
}

}  // namespace

bool MatchThaiOrganisationPrefix(const UniString& word, std::int32_t country,
                                 std::int32_t& matched, std::int32_t& code) {
  return MatchPrefix(word, country, kOrganisationWords, &matched, &code);
}
bool HasThaiProvincePrefix(const UniString& word, std::int32_t country) {
  return MatchPrefix(word, country, kProvinceWords, nullptr, nullptr);
}
bool MatchThaiDistrictPrefix(const UniString& word, std::int32_t country, std::int32_t& code) {
  return MatchPrefix(word, country, kDistrictWords, nullptr, &code);
}
bool HasThaiVillagePrefix(const UniString& word, std::int32_t country) {
  return MatchPrefix(word, country, kVillageWords, nullptr, nullptr);
}
bool MatchThaiBuildingPrefix(const UniString& word, std::int32_t country, std::int32_t& matched,
                             std::int32_t& code) {
  return MatchPrefix(word, country, kBuildingWords, &matched, &code);
}
bool MatchThaiRoadPrefix(const UniString& word, std::int32_t country, std::int32_t& matched,
                         std::int32_t& code) {
  return MatchPrefix(word, country, kRoadWords, &matched, &code);
}

bool IsThaiVillageNumberWord(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  if (range.GetCountryIndex() != Country::kTHA || range.GetCount() != 1) return false;
  const UniString text = range.GetText(0);
  if (text.IsEmpty()) return false;
  const std::uint32_t classes = text.GetClassFlags();
  if ((classes & CC_DIGIT) != 0) {
    // A token with digits is rejected when it is all digits or also has upper- or lower-case
    // letters; digits beside units of other classes go on to the comparison.
    const bool letters = (classes & (CC_UPPER | CC_LOWER)) != 0;
    bool digitsOnly = true;
    for (char16_t u : UnitView(text)) digitsOnly = digitsOnly && (CharClassOf(u) & CC_DIGIT) != 0;
    if (digitsOnly || letters) return false;
  }
  UniString word(text);
  word.TrimIfSpaced();
  if ((classes & CC_THAI) != 0) {
    word.ApplyConversionPass(kThaiRomanisationPass, Country::kTHA);
  } else if ((word.GetClassFlags() & CC_LOWER) != 0) {
    // Thai text skips this step because its romanised entries are lower case; moo in Latin letters
    // becomes MOO and matches.
    word.ToUpper();
  }
  const std::u16string_view units = UnitView(word);
  for (std::u16string_view v : kVillageNumberWords) {
    if (units == v) return true;
  }
  return false;
}

bool IsThaiVillageNumberRange(const TokenRange& range, const ParseWorkspace* settings,
                              GeneralParser* parser) {
  const TokenRange copy(range);
  return IsThaiVillageNumberWord(copy, settings, parser);
}

std::int32_t ClassifyThaiAreaRange(const TokenRange& range) {
  if (!RangeTextHasClass4000(range, nullptr, nullptr)) return 0;
  // Table 5 is asked before table 4, so a range known to both gives 2.
  if (IsThaiKeywordTableRange(range, 5)) return 2;
  if (IsThaiKeywordTableRange(range, 4)) return 1;
  std::int32_t code = 0;
  MatchThaiDistrictPrefix(range.GetText(0), range.GetCountryIndex(), code);
  return code;
}

}  // namespace QV
