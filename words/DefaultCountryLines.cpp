#include "words/DefaultCountryLines.h"

#include <string_view>
#include <vector>

#include "lexicon/KeywordTables.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryNameHelpers.h"
#include "words/OneLineAddresses.h"
#include "words/ProvinceRecognition.h"

namespace QV {
namespace {

// The countries whose last line names a province beside its postal code:
// the shapes of their postal codes ('9' a digit, 'A' a letter, any other
// character itself), the abbreviations of their provinces (the region
// tables hold the names, not these codes) and the province names the region
// tables lack.
struct DefaultCountryLineRule {
  std::int32_t country;
  std::u16string_view shapes[6];
  std::u16string_view abbreviations;  // blank-separated
  std::u16string_view names;          // blank-separated, '_' for a blank
  bool postalFirst = false;           // "postal code locality province"
  // A locality of the country's lists alone on the last line is the
  // country's own ("RUA CHILE 10, SALVADOR": the city, not the French name
  // of El Salvador).
  bool localityAlone = false;
};

constexpr DefaultCountryLineRule kDefaultCountryLineRules[] = {
    {Country::kUSA, {u"99999", u"99999-9999", u"999999999"},
     u"AL AK AZ AR CA CO CT DE DC FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO MT NE "
     u"NV NH NJ NM NY NC ND OH OK OR PA RI SC SD TN TX UT VT VA WA WV WI WY PR VI GU AS MP "
     u"AA AE AP",
     u"GEORGIA"},
    {Country::kCAN, {u"A9A 9A9", u"A9A9A9", u""},
     u"AB BC MB NB NL NS NT NU ON PE QC SK YT", u""},
    {Country::kAUS, {u"9999", u"", u""}, u"ACT NSW NT QLD SA TAS VIC WA",
     u"NORTHERN_TERRITORY AUSTRALIAN_CAPITAL_TERRITORY"},
    {Country::kNZL, {u"9999"}, u"", u""},
    {Country::kGBR, {u"A9 9AA", u"A99 9AA", u"AA9 9AA", u"AA99 9AA", u"A9A 9AA", u"AA9A 9AA"},
     u"", u""},
    {Country::kITA, {u"99999"},
     u"AG AL AN AO AR AP AT AV BA BT BL BN BG BI BO BZ BS BR CA CL CB CE CT CZ CH CO CS CR KR "
     u"CN EN FM FE FI FG FC FR GE GO GR IM IS SP LT LE LC LI LO LU MC MN MS MT ME MI MO MB NA "
     u"NO NU OR PD PA PR PV PG PU PE PC PI PT PN PZ PO RG RA RC RE RI RM RN RO SA SS SV SI SR "
     u"SO SU TA TE TR TO TP TN TV TS UD VA VE VB VC VR VV VI VT",
     u"", true},
    // The Länder by their ISO codes, after the town ("80802 MÜNCHEN BY").
    {Country::kDEU, {u"99999"}, u"BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH", u"", true},
    {Country::kBRA, {u"99999-999", u"99999999", u""},
     u"AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO", u"",
     false, true},
};

// True when `list` (blank-separated) holds `word`, '_' in the list standing
// for a blank of `word`.
bool ListHolds(std::u16string_view list, std::u16string_view word) {
  std::size_t i = 0;
  while (i < list.size()) {
    std::size_t j = list.find(u' ', i);
    if (j == std::u16string_view::npos) j = list.size();
    const std::u16string_view item = list.substr(i, j - i);
    if (item.size() == word.size()) {
      bool same = true;
      for (std::size_t k = 0; same && k < item.size(); ++k)
        same = item[k] == word[k] || (item[k] == u'_' && word[k] == u' ');
      if (same) return true;
    }
    i = j + 1;
  }
  return false;
}

// Words are the pieces between blanks and commas; a lone dash separates the
// locality from its province ("SALVADOR - BA") and is no word.
std::vector<std::u16string_view> Words(const UniString& text) {
  std::vector<std::u16string_view> out;
  const char16_t* p = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t i = 0;
  while (i < n) {
    while (i < n && (p[i] == u' ' || p[i] == u',' || p[i] == u'\t')) ++i;
    const std::uint32_t start = i;
    while (i < n && p[i] != u' ' && p[i] != u',' && p[i] != u'\t') ++i;
    if (i == start) continue;
    std::u16string_view w(p + start, i - start);
    if (w == u"-" || w == u"\u2013") continue;
    out.push_back(w);
  }
  return out;
}

bool FitsShape(std::u16string_view text, std::u16string_view shape) {
  if (shape.empty() || text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (shape[i] == u'9') {
      if (c < u'0' || c > u'9') return false;
    } else if (shape[i] == u'A') {
      if (c < u'A' || c > u'Z') return false;
    } else if (c != shape[i]) {
      return false;
    }
  }
  return true;
}

bool HasDigit(std::u16string_view w) {
  for (char16_t c : w)
    if (c >= u'0' && c <= u'9') return true;
  return false;
}

UniString Joined(ZBRL::Allocator* allocator, const std::vector<std::u16string_view>& words,
                 std::size_t from, std::size_t to) {
  UniString out(allocator);
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) out.AppendAscii(" ");
    out.AppendUtf16N(words[i].data(), static_cast<std::int32_t>(words[i].size()));
  }
  return out;
}

// The number of words at the end of words[0, end) that name a province of
// the rule's country as a whole (a name of up to three words or an
// abbreviation), or 0.
std::size_t ProvinceWordsOfRule(ZBRL::Allocator* allocator,
                                const std::vector<std::u16string_view>& words, std::size_t end,
                                const DefaultCountryLineRule& rule) {
  if (end == 0) return 0;
  // The abbreviation first: most lines write the code.
  if (!HasDigit(words[end - 1]) && ListHolds(rule.abbreviations, words[end - 1])) return 1;
  for (std::size_t k = end < 3 ? end : 3; k >= 1; --k) {
    bool digits = false;
    for (std::size_t i = end - k; i < end; ++i) digits = digits || HasDigit(words[i]);
    if (digits) continue;
    const UniString group = Joined(allocator, words, end - k, end);
    const std::u16string_view text(group.GetUnits(), group.GetUnitLength());
    if (ListHolds(rule.names, text)) return k;
    ProvinceMatch m{};
    if (text.size() > 3 && LookupProvinceName(allocator, group, m, rule.country) == 0 &&
        m.uiRegionId != 0 && m.ucScore >= 99 && m.usWordsBefore == 0 && m.usWordsAfter == 0) {
      return k;
    }
  }
  return 0;
}

// True when words[begin, end) name a locality of `country` that the built-in
// locality lists know (levels 1 and 2).
bool IsKnownLocality(ZBRL::Allocator* allocator, const std::vector<std::u16string_view>& words,
                     std::size_t begin, std::size_t end, std::int32_t country) {
  if (end <= begin) return false;
  const char* iso3 = nullptr;
  if (country == Country::kITA) iso3 = "ITA";
  if (country == Country::kBRA) iso3 = "BRA";
  if (country == Country::kDEU) iso3 = "DEU";
  if (iso3 == nullptr) return false;
  for (KeywordTableId table : {4, 5}) {
    UniString key = Joined(allocator, words, begin, end);
    key.AppendAscii(iso3);
    if (LookupKeywordTable(key, table, true) != 0) return true;
  }
  return false;
}

const DefaultCountryLineRule* RuleOf(std::int32_t country) {
  for (const DefaultCountryLineRule& r : kDefaultCountryLineRules)
    if (r.country == country) return &r;
  return nullptr;
}

std::size_t PostalWordsOfRule(ZBRL::Allocator* allocator,
                              const std::vector<std::u16string_view>& words, std::size_t end,
                              const DefaultCountryLineRule& rule) {
  for (std::u16string_view shape : rule.shapes) {
    if (shape.empty() || end == 0) continue;
    if (FitsShape(words[end - 1], shape)) return 1;
    if (end >= 2) {
      const UniString two = Joined(allocator, words, end - 2, end);
      if (FitsShape(std::u16string_view(two.GetUnits(), two.GetUnitLength()), shape)) return 2;
    }
  }
  return 0;
}

}  // namespace

std::size_t PostalCodeWordsAtEnd(ZBRL::Allocator* allocator,
                                 const std::vector<std::u16string_view>& words, std::size_t end,
                                 std::int32_t country) {
  const DefaultCountryLineRule* rule = RuleOf(country);
  return rule == nullptr ? 0 : PostalWordsOfRule(allocator, words, end, *rule);
}

std::size_t ProvinceWordsAtEnd(ZBRL::Allocator* allocator,
                               const std::vector<std::u16string_view>& words, std::size_t end,
                               std::int32_t country) {
  const DefaultCountryLineRule* rule = RuleOf(country);
  return rule == nullptr ? 0 : ProvinceWordsOfRule(allocator, words, end, *rule);
}

bool IsDefaultCountryLocalityAlone(ZBRL::Allocator* allocator, const UniString& line,
                                   std::int32_t defaultCountry) {
  const DefaultCountryLineRule* rule = RuleOf(defaultCountry);
  if (rule == nullptr || !rule->localityAlone) return false;
  UniString upper(allocator, line);
  upper.ToUpper();
  const std::vector<std::u16string_view> words = Words(upper);
  for (std::u16string_view w : words)
    if (HasDigit(w)) return false;
  return IsKnownLocality(allocator, words, 0, words.size(), rule->country);
}

bool IsDefaultCountryLastLine(ZBRL::Allocator* allocator, const UniString& line,
                              std::int32_t defaultCountry) {
  const DefaultCountryLineRule* rule = RuleOf(defaultCountry);
  if (rule == nullptr) return false;

  // A Brazilian house number before a dash opens the last piece of a street
  // cut at its commas ("Rua Chile, 10 - Salvador - BA"): the line is the
  // part after the dash.
  std::uint32_t numberEnd = 0, restStart = 0;
  if (defaultCountry == Country::kBRA &&
      FindBrazilianNumberBeforeDash(line, numberEnd, restStart)) {
    const UniString rest = UniString::ConstructFromUnitsCountedWithAllocator(
        allocator, line.GetUnits() + restStart, line.GetUnitLength() - restStart);
    return IsDefaultCountryLastLine(allocator, rest, defaultCountry);
  }

  UniString upper(allocator, line);
  upper.ToUpper();
  const std::vector<std::u16string_view> words = Words(upper);
  std::size_t begin = 0;
  std::size_t end = words.size();
  bool postal = false;
  if (rule->postalFirst) {
    // The last postal code that only words without digits follow; the
    // delivery part may stand before it.
    for (std::size_t k = words.size(); k-- > 0;) {
      if (FitsShape(words[k], rule->shapes[0])) {
        postal = true;
        begin = k + 1;
        break;
      }
      if (HasDigit(words[k])) break;
    }
  } else {
    const std::size_t postalWords = PostalWordsOfRule(allocator, words, end, *rule);
    postal = postalWords > 0;
    end -= postalWords;
  }
  const std::size_t provinceWords = end > begin
                                        ? ProvinceWordsOfRule(allocator, words, end, *rule)
                                        : 0;
  end -= provinceWords;
  const bool province = provinceWords > 0;
  if (!postal && !province) {
    if (!rule->localityAlone) return false;
    for (std::size_t i = begin; i < end; ++i)
      if (HasDigit(words[i])) return false;
    return IsKnownLocality(allocator, words, begin, end, rule->country);
  }
  // Where the province code follows the locality its code may be any
  // country's ("75001 PARIS FR"): the locality must be one of the country's.
  if (rule->postalFirst && !IsKnownLocality(allocator, words, begin, end, rule->country))
    return false;
  if (postal && province) return true;
  if (rule->postalFirst && postal && begin != 1) return false;

  // One of the two: only locality words may stand before it.
  for (std::size_t i = begin; i < end; ++i)
    if (HasDigit(words[i])) return false;
  if (!province) {
    // Locality words that are or end in a country's name ("MEXICO 06600",
    // "00100 HELSINKI FINLAND") keep that country.
    for (std::size_t from = begin; from < end; ++from) {
      UniString rest = Joined(allocator, words, from, end);
      if (LookupCountryNameSimple(rest) != 0) return false;
    }
  }
  if (!postal && end == 0 && upper.GetCharLength() > 3) {
    // A province named like a country ("GEORGIA") alone is the country.
    UniString whole = Joined(allocator, words, 0, words.size());
    if (LookupCountryNameSimple(whole) != 0) return false;
  }
  return true;
}

}  // namespace QV
