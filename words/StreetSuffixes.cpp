#include "words/StreetSuffixes.h"

#include <cstring>
#include <iterator>
#include <string>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using std::string_view_literals::operator""sv;

constexpr std::string_view kGroup0[] = {
    "ROAD"sv,      "WEG"sv,     "STR."sv,     "STR"sv,      "STRASSE"sv,  "GASSE"sv,
    "STRA"sv,      "STRAS"sv,   "STRASS"sv,   "STRABE"sv,   "STRASE"sv,   "ALLEE"sv,
    "BAHNHOF"sv,   "BHF"sv,     "BULEVARDI"sv, "BULEVARD"sv, "CHAUSS"sv,  "CHAUSSEE"sv,
    "DAMM"sv,      "ESPLANADI"sv, "GASE"sv,   "GATAN"sv,    "GRABEN"sv,   "GATE"sv,
    "GATA"sv,      "KATU"sv,    "KUJA"sv,     "PARK"sv,     "PLATZ"sv,    "PORTTI"sv,
    "PROM"sv,      "PROMENADE"sv, "RING"sv,   "RINNE"sv,    "TIE"sv,      "VAEGEN"sv,
    "VAEG"sv};

constexpr std::string_view kGroup1[] = {
    "ALLEE"sv,    "AVENUE"sv,   "AVE"sv,      "BAAN"sv,     "BN"sv,       "BERG"sv,
    "BG"sv,       "BOULEVARD"sv, "BD"sv,      "BLD"sv,      "BRUCH"sv,    "CENTRUM"sv,
    "CANAL"sv,    "CENTRE"sv,   "CHAMP"sv,    "CHAUSSEE"sv, "CH"sv,       "CHEE"sv,
    "CHEMIN"sv,   "CLOS"sv,     "COUR"sv,     "DAL"sv,      "DAM"sv,      "DIJK"sv,
    "DREEF"sv,    "DR"sv,       "DWARSSTRAAT"sv, "DWARSWEG"sv, "DIGUE"sv, "DAMM"sv,
    "GRACHT"sv,   "GASSEE"sv,   "HAFEN"sv,    "HOF"sv,      "IMPASSE"sv,  "IMP"sv,
    "KAAI"sv,     "KADE"sv,     "KANAAL"sv,   "KAMP"sv,     "LAAN"sv,     "LN"sv,
    "LEI"sv,      "MARKT"sv,    "MKT"sv,      "MARCHE"sv,   "MONT"sv,     "MONTAGNE"sv,
    "MT"sv,       "PARK"sv,     "PK"sv,       "PLATSOEN"sv, "PLEIN"sv,    "PL"sv,
    "PARC"sv,     "PLACE"sv,    "PLATZ"sv,    "QUAI"sv,     "QUARTIER"sv, "RUI"sv,
    "ROUTE"sv,    "RTE"sv,      "RN"sv,       "RUE"sv,      "RING"sv,     "SINGEL"sv,
    "SQUARE"sv,   "SQ"sv,       "STEENWEG"sv, "STWG"sv,     "SWG"sv,      "STRAAT"sv,
    "STR"sv,      "STRAATWEG"sv, "STRASSE"sv, "STRABE"sv,   "UFER"sv,     "VAART"sv,
    "VAL"sv,      "VALLEE"sv,   "VELD"sv,     "VEST"sv,     "VLIET"sv,    "WALL"sv,
    "WEIDE"sv,    "WEG"sv,      "WIJK"sv};

constexpr std::string_view kGroup2[] = {
    "STR."sv,     "STRASSE"sv,  "WEG"sv,      "GASSE"sv,    "STR"sv,      "PLATZ"sv,
    "RING"sv,     "STRA"sv,     "STRAS"sv,    "STRASS"sv,   "STRABE"sv,   "STRASE"sv,
    "ALLEE"sv,    "BAHNHOF"sv,  "BHF"sv,      "BULEVARD"sv, "CHAUSS"sv,   "CHAUSSEE"sv,
    "DAMM"sv,     "GASE"sv,     "GRABEN"sv,   "GATE"sv,     "GATA"sv,     "PARK"sv,
    "PROM"sv,     "PROMENADE"sv, "TAL"sv,     "BERG"sv,     "PL."sv,      "PROM."sv,
    "CHSS."sv,    "CHAUSS."sv,  "BLVD."sv,    "BHF."sv,     "AL."sv};

constexpr std::string_view kGroup3[] = {"STRASE"sv};

static_assert(std::size(kGroup0) == 37 && std::size(kGroup1) == 87 &&
              std::size(kGroup2) == 35 && std::size(kGroup3) == 1);

// Words up to this length are searched in a buffer on the stack.
constexpr std::uint32_t kStackWord = 64;

}  // namespace

StreetSuffixList StreetSuffixesOfGroup(std::int32_t group) noexcept {
  switch (group) {
    case 0: return {kGroup0, std::size(kGroup0)};
    case 1: return {kGroup1, std::size(kGroup1)};
    case 2: return {kGroup2, std::size(kGroup2)};
    case 3: return {kGroup3, std::size(kGroup3)};
    default: return {nullptr, 0};
  }
}

std::int32_t StreetSuffixGroup(std::int32_t country) noexcept {
  switch (country) {
    case Country::kBEL: return 1;
    case Country::kAUT:
    case Country::kCHE:
    case Country::kDEU: return 2;
    case Country::kAUS:
    case Country::kCAN:
    case Country::kGBR:
    case Country::kIRL:
    case Country::kUSA: return 3;
    default: return 0;
  }
}

bool HasFusedStreetTypes(std::int32_t country) noexcept {
  switch (country) {
    case Country::kAUT:
    case Country::kBEL:
    case Country::kCHE:
    case Country::kDEU:
    case Country::kLUX:
    case Country::kSWE: return true;
    default: return false;
  }
}

bool FindStreetSuffixInGroup(const char* word, std::int32_t group, std::size_t* stemLength) {
  if (word == nullptr) return false;
  const std::string_view w(word);
  const StreetSuffixList list = StreetSuffixesOfGroup(group);
  for (std::size_t i = 0; i < list.count; ++i) {
    const std::string_view s = list.suffixes[i];
    if (w.size() >= s.size() + 2 && w.substr(w.size() - s.size()) == s) {
      *stemLength = w.size() - s.size();
      return true;
    }
  }
  *stemLength = w.size();
  return false;
}

bool FindStreetSuffix(const char* word, std::int32_t country, std::size_t* stemLength) {
  if (word == nullptr || *word == '\0') return false;
  const std::int32_t group = StreetSuffixGroup(country);
  if (FindStreetSuffixInGroup(word, group, stemLength)) return true;
  if (group != 2) return false;
  // "STR." typed with its S or its T missing (MAXIMILIANSR., HAUPTTR.),
  // with or without its period. The form without its R ("ST.") also writes
  // Sankt, so it stays a word.
  std::string_view w(word);
  if (w.back() == '.') w.remove_suffix(1);
  for (const std::string_view s : {"SR"sv, "TR"sv}) {
    if (w.size() >= s.size() + 3 && w.substr(w.size() - s.size()) == s) {
      *stemLength = w.size() - s.size();
      return true;
    }
  }
  return false;
}

namespace {

// The fused German types whose ending is restored when typed with one of
// its letters missing (the short "STR" ones are cut by the suffix search).
constexpr std::u16string_view kFullTypes[] = {u"STRASSE", u"STRA\u00DFE", u"PLATZ"};

// `c` is the letter `pattern` (an upper-case ASCII letter, a full stop or
// "ß") in either case; "ẞ" is "ß".
bool SameLetter(char16_t c, char16_t pattern) {
  if (c == pattern) return true;
  if (pattern >= u'A' && pattern <= u'Z') return c == pattern + (u'a' - u'A');
  return pattern == u'\u00DF' && c == u'\u1E9E';
}

// The word `w` ends with `ending` less its letter `skip` (none when `skip`
// is past its end), at least `stem` characters before it.
bool EndsWith(std::u16string_view w, std::u16string_view ending, std::size_t stem,
              std::size_t skip = std::u16string_view::npos) {
  const std::size_t length = ending.size() - (skip < ending.size() ? 1 : 0);
  if (w.size() < length + stem) return false;
  const std::size_t at = w.size() - length;
  for (std::size_t i = 0; i < length; ++i)
    if (!SameLetter(w[at + i], ending[i < skip ? i : i + 1])) return false;
  return true;
}

// The restored ending of one word and the number of its units it replaces;
// 0 when the word keeps its form.
// `ending` := the upper-case type `full`, in lower case where the word `w`
// ends in a lower-case letter.
void AssignInCaseOf(std::u16string& ending, std::u16string_view full, std::u16string_view w) {
  ending.assign(full);
  if (w.empty() || w.back() < u'a' || w.back() > u'z') return;
  for (char16_t& c : ending)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
}

// The restored ending of a word ending in "St." short of its R, with its
// full stop, at least three characters before it; 0 when it does not.
std::size_t RestoredStrEnding(std::u16string_view w, std::u16string& ending) {
  constexpr std::size_t kStem = 3;
  if (w.size() <= kStem + 1 || !EndsWith(w, u"ST.", kStem)) return 0;
  ending = w[w.size() - 2] == u'T' ? u"TR." : u"tr.";
  return 2;
}

std::size_t RestoredEnding(std::u16string_view w, std::u16string& ending) {
  constexpr std::size_t kStem = 3;
  if (w.size() <= kStem + 1) return 0;
  if (const std::size_t replaced = RestoredStrEnding(w, ending)) return replaced;
  for (std::u16string_view full : kFullTypes)
    if (EndsWith(w, full, 0)) return 0;
  for (std::u16string_view full : kFullTypes) {
    for (std::size_t d = 0; d < full.size(); ++d) {
      if (!EndsWith(w, full, kStem, d)) continue;
      AssignInCaseOf(ending, full, w);
      return full.size() - 1;
    }
  }
  return 0;
}

// The restored ending of a word whose name ends in T and whose fused
// Straße lost its S and T after it (HAUPTRAßE, HAUPTRASSE for HAUPTSTRAßE),
// and the number of its units it replaces; 0 when the word keeps its form.
std::size_t RestoredEndingAfterT(std::u16string_view w, std::u16string& ending) {
  constexpr std::size_t kStem = 3;  // letters of the name before its T
  for (std::u16string_view full : {kFullTypes[0], kFullTypes[1]}) {
    if (EndsWith(w, full, 0) || !EndsWith(w, full.substr(1), kStem)) continue;
    AssignInCaseOf(ending, full, w);
    return full.size() - 2;
  }
  return 0;
}

// `text` with the ending of every word that `restore` restores put back.
bool RestoreWordEndings(const UniString& text, std::int32_t country, UniString& out,
                        std::size_t (*restore)(std::u16string_view, std::u16string&)) {
  if (StreetSuffixGroup(country) != 2) return false;
  const std::u16string_view u(text.GetUnits(), text.GetUnitLength());
  bool found = false;
  std::size_t copied = 0;  // units of `text` already in `out`
  std::u16string ending;
  for (std::size_t start = 0; start < u.size();) {
    std::size_t end = u.find(u' ', start);
    if (end == std::u16string_view::npos) end = u.size();
    const std::size_t replaced = restore(u.substr(start, end - start), ending);
    if (replaced != 0) {
      if (!found) out.AssignUnits(nullptr, 0);
      found = true;
      out.AppendUtf16N(u.data() + copied, static_cast<std::int32_t>(end - replaced - copied));
      out.AppendUtf16N(ending.data(), static_cast<std::int32_t>(ending.size()));
      copied = end;
    }
    start = end + 1;
  }
  if (found) out.AppendUtf16N(u.data() + copied, static_cast<std::int32_t>(u.size() - copied));
  return found;
}

}  // namespace

bool RestoreStreetTypeLetter(const UniString& text, std::int32_t country, UniString& out) {
  return RestoreWordEndings(text, country, out, RestoredEnding);
}

bool RestoreStrWithoutItsR(const UniString& text, std::int32_t country, UniString& out) {
  return RestoreWordEndings(text, country, out, RestoredStrEnding);
}

bool RestoreStreetTypeAfterItsT(const UniString& text, std::int32_t country, UniString& out) {
  return RestoreWordEndings(text, country, out, RestoredEndingAfterT);
}

void StripStreetSuffix(ZBRL::Allocator* allocator, UniString& word, std::int32_t country) {
  const std::uint32_t units = word.GetUnitLength();
  if (units == 0) return;
  // One byte per code unit, so that a word beyond the BMP is searched to its
  // end: ASCII units stay, every other unit reads as "_".
  char stack[kStackWord + 1];
  char* buffer = stack;
  const std::uint64_t size = static_cast<std::uint64_t>(units) + 1;
  if (units > kStackWord) buffer = static_cast<char*>(ZBRL::Allocate(allocator, size));
  const char16_t* text = word.GetUnits();
  for (std::uint32_t i = 0; i < units; ++i)
    buffer[i] = text[i] != 0 && text[i] < 0x80 ? static_cast<char>(text[i]) : '_';
  buffer[units] = '\0';
  std::size_t stem = 0;
  const bool found = FindStreetSuffix(buffer, country, &stem);
  if (buffer != stack) allocator->Free(buffer, size);
  if (!found) return;
  // The suffix is ASCII, so the cut never falls inside a surrogate pair;
  // the string truncates by characters.
  std::uint32_t characters = 0;
  for (std::uint32_t i = 0; i < stem; ++i, ++characters)
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < stem && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF)
      ++i;
  word.TruncateTo(characters);
}

}  // namespace QV
