#include "words/StreetSuffixes.h"

#include <cstring>
#include <iterator>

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

bool RestoreShortenedStreetType(const UniString& text, std::int32_t country, UniString& out) {
  if (StreetSuffixGroup(country) != 2) return false;
  const char16_t* u = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  auto is = [](char16_t c, char16_t upper) { return c == upper || c == upper + (u'a' - u'A'); };
  bool found = false;
  std::uint32_t copied = 0;     // units of `text` already in `out`
  std::uint32_t wordStart = 0;  // first unit of the current word
  for (std::uint32_t i = 0; i + 3 <= n; ++i) {
    if (u[i] == u' ') {
      wordStart = i + 1;
      continue;
    }
    if (i < wordStart + 3 || !is(u[i], u'S') || !is(u[i + 1], u'T') || u[i + 2] != u'.' ||
        (i + 3 < n && u[i + 3] != u' ')) {
      continue;
    }
    if (!found) out.AssignUnits(nullptr, 0);
    found = true;
    out.AppendUtf16N(u + copied, static_cast<std::int32_t>(i + 2 - copied));
    out.AppendAscii(u[i + 1] == u'T' ? "R" : "r");
    copied = i + 2;
  }
  if (found) out.AppendUtf16N(u + copied, static_cast<std::int32_t>(n - copied));
  return found;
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
