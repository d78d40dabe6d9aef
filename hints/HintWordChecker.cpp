#include "hints/HintWordChecker.h"

#include <cstring>
#include <vector>

#include "hints/CountryElementTable.h"
#include "base/DatabaseFile.h"
#include "processors/countries/can/NorthAmericanWordTables.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/IdSet.h"
#include "text/UniStringClassTests.h"
#include "text/constants/CountryIndex.h"
#include "words/ProvinceRecognition.h"
#include "words/PlaceWordForms.h"

namespace QV {
namespace {

// Match classes 3, 4, 7, 9, 12 and 15.
constexpr std::uint32_t kAcceptedMatchClasses = 0x9298;
// Header bytes of the reference file: the shortest postal code, then the
// longest one followed by the 16-bit data-flag word.
constexpr std::uint64_t kShortestPostalCodeAt = 100;
constexpr std::uint64_t kLongestPostalCodeAt = 302;

// The postal-code index keys a code without the hyphens written between its
// groups (the CEP "40020-000" under 40020000), as it keys one without blanks.
void RemoveGroupHyphens(UniString& text) { RemoveAllAscii(text, "-"); }

// A place of several words written with blanks, joined by hyphens into
// `whole` (ANGE GARDIEN as ANGE-GARDIEN); false, `whole` untouched, for a
// text of one word.
bool JoinWordsWithHyphens(const UniString& word, UniString& whole) {
  UniString joined(word.GetAllocator(), word);
  joined.TrimIfSpaced();
  if (!joined.ReplaceCodePoint(u' ', u'-')) return false;
  whole = joined;
  return true;
}

// A place name with a letter typed twice (THE PPAS, ...-LAKEVIEWW), each
// run of a letter reduced to one in `whole`, as the word index keys such a
// word for its second look-up; false, `whole` untouched, for a text
// without such a run.
bool ReduceRepeatedLetters(const UniString& word, UniString& whole) {
  UniString reduced(word.GetAllocator(), word);
  reduced.ToUpper();
  const std::uint32_t before = reduced.GetUnitLength();
  reduced.CollapseRepeatedCharsAll();
  if (reduced.GetUnitLength() == before) return false;
  whole = reduced;
  return true;
}

// A Canadian street whose first or last word is the full form of a street
// type (BOULEVARD SAINT-LAURENT, MAPLE AVENUE): the texts with that word in
// each short form the Canadian files write it in (BOUL SAINT-LAURENT, BLVD
// SAINT-LAURENT, MAPLE AVE). Empty for any other text.
std::vector<UniString> CanadianStreetTypeShortForms(const UniString& text) {
  namespace NA = NorthAmericanWordTables;
  std::vector<UniString> out;
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t first = text.FindChar(u' ', 0);
  if (first <= 0) return out;
  std::int32_t last = first + 1;
  for (std::int32_t at = last; (at = text.FindChar(u' ', at)) >= 0; ++at) last = at + 1;
  UniString head = UniString::ConstructSubstring(text, 0, first);
  UniString tail = UniString::ConstructSubstring(text, last, length - last);
  head.ToUpper();
  tail.ToUpper();
  for (const auto& row : NA::s_akusCanadianStreetTypes) {
    const bool leading = head.EqualsAscii(row[NA::kStreetTypeFull]);
    const bool trailing = tail.EqualsAscii(row[NA::kStreetTypeFull]);
    if (!leading && !trailing) continue;
    for (const std::size_t column : {NA::kStreetTypeAbbreviation, NA::kStreetTypeSecondShort}) {
      const char* form = row[column];
      if (column == NA::kStreetTypeSecondShort &&
          std::strcmp(form, row[NA::kStreetTypeAbbreviation]) == 0) {
        continue;
      }
      UniString written(text.GetAllocator());
      if (leading) {
        written.AppendAscii(form);
        written.Append(UniString::ConstructSubstring(text, first, length - first));
      } else {
        written.Append(UniString::ConstructSubstring(text, 0, last));
        written.AppendAscii(form);
      }
      out.push_back(written);
    }
  }
  return out;
}

}  // namespace

bool HintWordChecker::IsNotGbrOrUsa() const {
  return m_country != Country::kGBR && m_country != Country::kUSA;
}

HintWordChecker::HintWordChecker(const AddressDatabaseFile* database, ContextCache* cache,
                                 ZBRL::Allocator* allocator, std::int32_t country,
                                 ReferenceWordLookup* lookup)
    : m_database(database),
      m_cache(cache),
      m_allocator(allocator),
      m_country(country),
      m_lookup(lookup) {
  if (database == nullptr || database->GetFile() == nullptr || database->GetStatus() != 0) return;
  std::uint8_t shortest = 0;
  std::uint8_t tail[3] = {};
  if (database->GetFile()->ReadUntracked(kShortestPostalCodeAt, &shortest, 1, true) == 1) {
    m_shortestPostalCode = shortest;
  }
  if (database->GetFile()->ReadUntracked(kLongestPostalCodeAt, tail, 3, true) == 3) {
    m_longestPostalCode = tail[0];
    m_dataFlags = static_cast<std::uint16_t>((tail[1] << 8) | tail[2]);
  }
}

bool HintWordChecker::HasDataFlag(std::uint32_t bits) const { return (m_dataFlags & bits) != 0; }

std::uint32_t HintWordChecker::GetMinPostalCodeLength() const { return m_shortestPostalCode; }

std::uint32_t HintWordChecker::GetMaxPostalCodeLength() const { return m_longestPostalCode; }

bool HintWordChecker::FitsPostalCodeLength(const UniString& text) const {
  UniString copy(m_allocator, text);
  RemoveGroupHyphens(copy);
  const std::uint32_t length = copy.GetCharLength();
  return length >= m_shortestPostalCode && length <= m_longestPostalCode;
}

bool HintWordChecker::IsKnownPostalCode(const UniString& word) const {
  if (m_database == nullptr || m_database->GetStatus() != 0) return false;
  IdSet set(m_allocator, DatabaseTables{m_allocator, m_database, m_cache}, m_country);
  UniString copy(m_allocator, word);
  RemoveGroupHyphens(copy);
  return set.LoadFromText(copy);
}

bool HintWordChecker::IsKnown(std::int32_t score, const MatchResult& detail) {
  const std::int32_t matchClass = detail.overallCode;
  return score > kKnownScore && matchClass >= 0 && matchClass <= 15 &&
         ((kAcceptedMatchClasses >> matchClass) & 1u) != 0;
}

std::int32_t HintWordChecker::KnownStreetScore(const UniString& word, bool street, bool building,
                                               bool delivery, bool strict) const {
  if (m_lookup == nullptr) return 0;
  for (std::int32_t digit = 1; digit <= (strict ? 1 : 2); ++digit) {
    MatchResult detail;
    ClearMatchResult(detail);
    const std::int32_t score =
        m_lookup->LookupStreetWord(word, digit, street, building, delivery, detail);
    if (IsKnown(score, detail)) return score;
  }
  // The Canadian files write a street's type in its short form (BOUL, AVE),
  // which an address often spells out.
  if (m_country == Country::kCAN) {
    for (const UniString& written : CanadianStreetTypeShortForms(word)) {
      const std::int32_t score = KnownStreetScore(written, street, building, delivery, strict);
      if (score != 0) return score;
    }
  }
  return 0;
}

std::int32_t HintWordChecker::KnownLocalityScore(const UniString& word) const {
  if (m_lookup == nullptr) return 0;
  for (std::int32_t digit = 1; digit <= 2; ++digit) {
    MatchResult detail;
    ClearMatchResult(detail);
    const std::int32_t score = m_lookup->LookupLocalityWord(word, detail, digit);
    if (IsKnown(score, detail)) return score;
  }
  // The US files key SAINT LOUIS, FORT WORTH under the whole first word, the
  // Canadian ones SAINT-JEROME, ANGE-GARDIEN with their hyphens, which an
  // address mostly writes short or with blanks (ST LOUIS, FT WORTH, ST JEROME,
  // ANGE GARDIEN).
  UniString whole(m_allocator);
  if (m_country == Country::kUSA && SpellOutUsPlaceWord(word, whole)) {
    return KnownLocalityScore(whole);
  }
  // A letter typed twice in a Canadian place name makes the word unlike the
  // file's name only by that letter (THE PPAS for THE PAS).
  if (m_country == Country::kCAN) {
    if (SpellOutCanadianSaint(word, whole) || JoinWordsWithHyphens(word, whole)) {
      const std::int32_t score = KnownLocalityScore(whole);
      if (score != 0) return score;
    }
    if (ReduceRepeatedLetters(word, whole)) return KnownLocalityScore(whole);
    return 0;
  }
  // The French files key a saint's commune under the whole word (SAINT
  // MALO), which an address often writes short (ST MALO, ST-MALO), and
  // every commune with blanks where its name has hyphens (SAINT-MALO).
  if (m_country == Country::kFRA && SpellOutFrenchSaint(word, whole)) {
    return KnownLocalityScore(whole);
  }
  if (m_country == Country::kFRA && word.FindChar(u'-', 0) >= 0) {
    whole.AssignUnits(nullptr, 0);
    whole.Append(word);
    whole.ReplaceAll(UniString::ConstructFromText("-", 9), UniString::ConstructFromText(" ", 9));
    return KnownLocalityScore(whole);
  }
  return 0;
}

bool HintWordChecker::IsKnownProvince(const UniString& word) const {
  for (std::uint32_t i = 0; i < word.GetUnitLength(); ++i) {
    const char16_t c = word.GetUnits()[i];
    if (c >= u'0' && c <= u'9') return false;
  }
  UniString copy(m_allocator, word);
  copy.ReplaceAll(UniString::ConstructFromText(".", 9), UniString::ConstructFromText(". ", 9));
  copy.ReplaceAll(UniString::ConstructFromText("  ", 9), UniString::ConstructFromText(" ", 9));
  ProvinceMatch match{};
  if (LookupProvinceName(m_allocator, copy, match, m_country) != 0) return false;
  const std::uint8_t kind = match.ucRegionKind;
  return ((kind == 1 || kind == 2) && match.usWordsAfter == 0) ||
         (kind >= 3 && kind <= 8 && match.ucScore >= 80) || kind == 21;
}

bool HintWordChecker::CheckWord(const UniString& word, std::int32_t kind) const {
  switch (kind) {
    case 0:
      return CountryHasElement(D_BLDG, m_country) &&
             KnownStreetScore(word, false, true, false, false) != 0;
    case 4:
      return CountryHasElement(D_DS, m_country) &&
             KnownStreetScore(word, false, false, true, false) != 0;
    case 7:
      return CountryHasElement(D_ST, m_country) &&
             KnownStreetScore(word, true, false, false, false) != 0;
    case 9:
      return CountryHasElement(C_LO1, m_country) && KnownLocalityScore(word) != 0;
    case 12:
      return CountryHasElement(C_PC, m_country) && IsKnownPostalCode(word);
    case 13:
      return CountryHasElement(C_PV1, m_country) && IsKnownProvince(word);
    default:
      return false;
  }
}

std::int32_t HintWordChecker::CheckWordStrict(const UniString& word, std::int32_t kind) const {
  switch (kind) {
    case 0:
      return CountryHasElement(D_BLDG, m_country) ? KnownStreetScore(word, false, true, false, true)
                                                  : 0;
    case 4:
      return CountryHasElement(D_DS, m_country) ? KnownStreetScore(word, false, false, true, true)
                                                : 0;
    case 7:
      return CountryHasElement(D_ST, m_country) ? KnownStreetScore(word, true, false, false, true)
                                                : 0;
    case 9:
      if (!CountryHasElement(C_LO1, m_country)) return 0;
      if (m_country == Country::kNLD && word.EqualsAscii("VAN")) return 0;
      return KnownLocalityScore(word);
    default:
      return 0;
  }
}

std::int32_t HintWordChecker::CheckRangeWordStrict(const TokenRange& range,
                                                   std::int32_t kind) const {
  const UniString text = range.CopyMatchText();
  if (text.GetCharLength() < 2) return 0;
  return CheckWordStrict(text, kind);
}

bool HintWordChecker::CheckRangeWord(const TokenRange& range, std::int32_t kind) const {
  const UniString text = range.CopyMatchText();
  if (text.GetCharLength() < 2) return false;
  return CheckWord(text, kind);
}

}  // namespace QV
