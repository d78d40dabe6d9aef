// The Country element in the form CountryType asks for, and the Number
// element (part 0 of a Street entry) in its four forms (see
// ResultFormatContext.h).
#include <string_view>

#include "format/ResultFormatContext.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/CountryIsoTables.h"
#include "format/builders/HouseNumberBuilders.h"
#include "format/context/ElementCasingSwitches.h"
#include "format/context/FormatterEntries.h"
#include "format/standardise/ElementFormatter.h"
#include "lexicon/CountryNameTables.h"
#include "lexicon/CountryWordRecords.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::uint32_t kFormIsoNumber = 0;
// This form has no table behind it: a country entry yields empty text for it.
constexpr std::uint32_t kFormAbbreviation = 7;
constexpr std::uint32_t kFormIso2 = 11;
constexpr std::uint32_t kFormIso3 = 18;
// The highest form accepted. It sizes kLanguageOfForm and bounds the checks in GetCountryValue and
// GetCountryValueAsSet, so a new form must extend the table along with this value.
constexpr std::uint32_t kLastForm = 21;

// The name language of each name form; -1 for the code forms and
// ABBREVIATION.
constexpr std::int32_t kLanguageOfForm[kLastForm + 1] = {-1, 2, 4, 6, 17, 15, 0,  -1, 10, 9,  13,
                                                         -1, 8, 5, 1, 11, 3,  14, -1, 7,  12, 16};

// The codes of the three Crown dependencies, by index 1-3.
constexpr std::string_view kTerritoryNumbers[4] = {"", "831", "833", "832"};
// The three territory tables run in parallel: index 2 is 833, IM and IMN. Note that the numbers
// are not in ascending order. Index 0 holds an empty code.
constexpr std::string_view kTerritoryIso2[4] = {"", "GG", "IM", "JE"};
constexpr std::string_view kTerritoryIso3[4] = {"", "GGY", "IMN", "JEY"};

bool IsCodeForm(std::uint32_t form) {
  return form == kFormIsoNumber || form == kFormIso2 || form == kFormIso3;
}

// Meant for the code forms only; a form that is neither the number nor the two-letter code falls
// through to the three-letter table. That table is indexed directly, so the index is checked first
// and one outside 1 to kMaxCountryIndex gives an empty code.
std::string_view CodeOf(std::uint32_t form, std::int32_t country) {
  if (form == kFormIsoNumber) return CountryIsoNumber(country);
  if (form == kFormIso2) return CountryIso2Code(country);
  return country >= 1 && country <= kMaxCountryIndex ? CountryIso3Table[country]
                                                     : std::string_view();
}

std::string_view TerritoryCodeOf(std::uint32_t form, std::int32_t territory) {
  if (form == kFormIsoNumber) return kTerritoryNumbers[territory];
  if (form == kFormIso2) return kTerritoryIso2[territory];
  // Takes any remaining form as the three-letter one, which holds because the caller has tested
  // IsCodeForm before.
  return kTerritoryIso3[territory];
}

UniString Latin1Text(ZBRL::Allocator* allocator, std::string_view text) {
  UniString out(allocator);
  // The length is passed along because a string_view need not end in a zero character.
  out.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return out;
}

// The text of Country entry j in `form`, unformatted.
UniString CountryEntryText(const AddressRecord& r, ZBRL::Allocator* allocator, std::uint64_t j,
                           std::uint32_t form) {
  const std::int32_t country = r.GetCountryIndex(j);
  std::int32_t territory = 0;
  // An entry counts as a territory when it has no country index and its level flags contain 0x8.
  // Its code then comes from element list 3, and a country index other than 0 takes precedence
  // over the flag.
  const bool isTerritory = country == 0 && (r.GetCountryLevelFlags(j) & 0x8) != 0;
  if (isTerritory) {
    UniString code = r.GetCountryElementList(j, 3).JoinText();
    territory = GetCrownDependencyIndex(code);
  }
  // Code forms must leave here: their language entry is -1 and has no meaning as a
  // CountryNameLanguage.
  if (IsCodeForm(form)) {
    return Latin1Text(allocator,
                      isTerritory ? TerritoryCodeOf(form, territory) : CodeOf(form, country));
  }
  // The remaining form with language -1, so the cast below sees real languages only; form 1, for
  // instance, gives language 2 and form 12 gives language 8.
  if (form == kFormAbbreviation) return UniString(allocator);
  const auto language = static_cast<CountryNameLanguage>(kLanguageOfForm[form]);
  return isTerritory ? GetCrownDependencyName(allocator, territory, language)
                     : GetCountryName(allocator, country, language);
}

}  // namespace

// Returns one entry per index until the item limit is reached, and the last permitted index
// carries all remaining entries. With a limit of 2 and four countries, index 0 gives the first,
// index 1 gives the second to fourth joined by ", ", and index 2 is empty. A limit of 0 or less
// means no limit and no joining.
UniString ResultFormatContext::GetCountryValue(std::uint64_t i, std::uint32_t form) const {
  UniString empty(m_allocator);
  if (m_result == nullptr) return empty;
  const AddressRecord& r = *m_result;
  const std::uint64_t n = r.GetCountryCount();
  const std::int64_t limit = Setting(kSettingCountry).MaxItemCount;
  if (n == 0 || i >= n || form > kLastForm) return empty;
  if (limit > 0 && i > static_cast<std::uint64_t>(limit - 1)) return empty;
  // The sign is tested first, so limit - 1 is converted to unsigned only when it cannot be
  // negative.
  if (limit <= 0 || i != static_cast<std::uint64_t>(limit - 1)) {
    UniString text = CountryEntryText(r, m_allocator, i, form);
    // Codes are returned as they are; only names pass through the formatter, here and after the
    // joining below.
    if (IsCodeForm(form)) return text;
    return FormatterEntries::CountryName(*m_formatter, text);
  }
  ElementItemList list(m_allocator);
  for (std::uint64_t j = i; j < n; ++j) {
    list.AppendValue(CountryEntryText(r, m_allocator, j, form), kItemCountry, 0);
    // Added between entries and not after the last one.
    if (j + 1 < n) list.AppendDistinctValue(SeparatorCommaSpace());
  }
  UniString joined = list.JoinText();
  // The joined text is formatted as a whole, not entry by entry.
  if (IsCodeForm(form)) return joined;
  return FormatterEntries::CountryName(*m_formatter, joined);
}

UniString ResultFormatContext::GetCountryValueAsSet(std::uint64_t i) const {
  const std::int32_t form = m_parameters.Result.CountryType;
  // The setting is signed, so both ends are checked before the conversion; a value outside the
  // known forms gives empty text.
  if (form < 0 || form > static_cast<std::int32_t>(kLastForm)) return UniString(m_allocator);
  return GetCountryValue(i, static_cast<std::uint32_t>(form));
}

namespace {

constexpr std::uint32_t kCompactNumberBit = 0x4;

bool IsBlankText(const UniString& text) {
  // This is an equality and not a bit test: a text whose flags hold a further class beside that of
  // the blank is not blank.
  return text.IsEmpty() || text.GetClassFlags() == CharClassOf(U' ');
}

}  // namespace

// Works through the street entries with the same limit rule as GetCountryValue: with a limit of 1
// and three streets, index 0 joins the numbers of all three. Part 0 of a street is its number, and
// the form selects which text of that part is used.
UniString ResultFormatContext::GetNumberValue(std::uint64_t i, std::uint32_t form) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || form > 3) return empty;
  const AddressRecord& r = *m_result;
  const std::int64_t limit = Setting(kSettingNumber).MaxItemCount;
  if (limit > 0 && i > static_cast<std::uint64_t>(limit - 1)) return empty;
  const bool casing = Setting(kSettingNumber).Casing != kCasingNoChange;
  const std::uint64_t streets = r.GetStreetCount();
  // Checks the index before asking for parts. The index is not compared with the street count
  // elsewhere for a single entry, so this test is what keeps a too large one from being read.
  auto hasPart = [&](std::uint64_t j) { return j < streets && r.GetStreetPartCount(j) > 0; };
  auto compact = [&](std::uint64_t j) {
    return (r.GetStreetPartAttr1(j, 0) & kCompactNumberBit) != 0;
  };
  if (limit <= 0 || i != static_cast<std::uint64_t>(limit - 1)) {
    if (!hasPart(i)) return empty;
    switch (form) {
      case 0:
        return r.GetStreetPartElementList(i, 0, 4).JoinText();
      case 1: {
        UniString text = r.GetStreetPartElementList(i, 0, 2).JoinText();
        // List 2 is preferred and list 3 is the fallback when list 2 is empty or blank. The number
        // given to NumberText names the list the text came from.
        if (!IsBlankText(text)) return FormatterEntries::NumberText(*m_formatter, text, 2, casing);
        text = r.GetStreetPartElementList(i, 0, 3).JoinText();
        return FormatterEntries::NumberText(*m_formatter, text, 3, casing);
      }
      case 2:
        return FormatterEntries::NumberText(
            *m_formatter, r.GetStreetPartElementList(i, 0, 0).JoinText(), 0, casing);
      default: {
        ElementItemList list(m_allocator);
        // Variant 3 is used for a number marked compact or when the context's country is China,
        // otherwise variant 1.
        const bool noBlanks = compact(i) || m_country == Country::kCHN;
        BuildStreetNumberVariant(m_builders, i, noBlanks ? 3 : 1, list);
        return FormatterEntries::NumberText(*m_formatter, list.JoinText(), 0, casing);
      }
    }
  }
  ElementItemList list(m_allocator);
  ElementItemList piece(m_allocator);
  for (std::uint64_t j = i; j < streets; ++j) {
    // Streets without parts are passed over, so they contribute neither an item nor a separator of
    // their own.
    if (!hasPart(j)) continue;
    switch (form) {
      case 0:
        list.AppendItems(r.GetStreetPartElementList(j, 0, 4), EmptyUniString);
        break;
      case 1: {
        UniString text = r.GetStreetPartElementList(j, 0, 2).JoinText();
        // The fallback is decided for each street separately, so the joined text may mix entries
        // from list 2 and list 3.
        if (IsBlankText(text)) text = r.GetStreetPartElementList(j, 0, 3).JoinText();
        list.AppendValue(text, kItemNumber, 0);
        break;
      }
      case 2:
        list.AppendItems(r.GetStreetPartElementList(j, 0, 0), EmptyUniString);
        break;
      default:
        BuildStreetNumberVariant(m_builders, j, compact(j) ? 3 : 1, piece);
        list.AppendItems(piece, EmptyUniString);
        break;
    }
    if (j + 1 < streets) list.AppendDistinctValue(SeparatorCommaSpace());
  }
  // Indexed by form; the check for form > 3 at the top keeps it in range. Form 1 is passed on as
  // kind 2 for the joined text, even where a street used list 3.
  static constexpr std::int32_t kJoinedKind[4] = {4, 2, 0, 0};
  return FormatterEntries::NumberText(*m_formatter, list.JoinText(), kJoinedKind[form], casing);
}

}  // namespace QV
