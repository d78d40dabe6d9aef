/*
 * Recognises a country's words for parts of a building and cuts a number, with its marker words
 * and ordinal suffix, off the start or end of a text. The splitting functions copy the text into
 * standard strings, work on those and write the pieces back through their reference parameters. An
 * empty result means that no number was found. Both directions share the marker and suffix tests,
 * while ContainsListWord serves the marker list and the country lists alike.
 */
#include "parse/grammars/SubBuildingWords.h"

#include <string>

#include "parse/grammars/OrdinalSuffixWords.h"
#include "parse/grammars/UnitText.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "text/passes/ConversionPasses.h"
#include "words/UnitView.h"

namespace QV {

namespace {

using Words = std::u16string_view;

// The blanks in these entries are part of the match and steer ContainsListWord; adding or dropping
// one changes which texts an entry accepts.
constexpr Words kAlbania[] = {u" P. ", u" SH. ", u" PALACE ", u" SHKALLA "};
constexpr Words kAustralia[] = {u"SHOP",       u"FACTORY",        u" FY",
                                u"STALL",      u"MARINE BERTH",   u" M",
                                u" OFF",       u"VILLA",          u" VLLA",
                                u" SHED",      u"WAREHOUSE",      u" GROUND FLOOR",
                                u" LOWER GROUND FLOOR", u" LG ",  u" M ",
                                u" UPPER GROUND FLOOR"};
constexpr Words kAustria[] = {u" ET.", u" ZI.", u" Z.", u" WHG", u" WOHNUNG", u" GRUPPE"};
constexpr Words kBelgium[] = {u"LOCAL"};
constexpr Words kBulgaria[] = {u" BL. ", u" BL "};
constexpr Words kBrazil[] = {u"CONDOMINIO", u"QUADRA", u"LOTE", u" SETOR", u"\u00AA"};
constexpr Words kCanada[] = {u" AP"};
constexpr Words kSwitzerland[] = {u"ETAGE", u" ZI.", u" Z.", u"WHG", u"WOHNUNG"};
constexpr Words kChile[] = {u" CASILLA "};
constexpr Words kColombia[] = {u" OF."};
constexpr Words kGermany[] = {u"ETAGE",   u" ZI.",     u"WHG ",          u"WOHNUNG",
                              u" UG ",    u" BAUTEIL ", u" HOCHPARTERRE "};
constexpr Words kFrance[] = {u" BP", u" RN", u" BATIMENT", u" BAT", u" BAT.", u" ESCALIER"};
constexpr Words kGroundFloor[] = {u"GROUND", u" FLO "};  // GBR and GRC
constexpr Words kHongKong[] = {u" FLT. ", u" FLT ", u" FL. ", u" FL ",
                               u" FT. ",  u" FT ",  u" F. ",  u" F "};
constexpr Words kIndia[] = {u" CHAMBER "};
constexpr Words kItaly[] = {u" INT.", u" FL."};
constexpr Words kMexico[] = {u" INTERIOR"};
constexpr Words kNewZealand[] = {u" DEPARTEMENT", u" SPACE"};
constexpr Words kPoland[] = {u" M "};
constexpr Words kPortugal[] = {u" APARTAMENTO ", u" ANDAR ",    u" ESCRITORIO ", u" ES ",
                               u" FRACCAO ",     u" FRAC ",     u" GABINETE ",   u" GA",
                               u" HABITACAO ",   u" LOJAS ",    u" AND ",        u" SALAS ",
                               u" SAL ",         u" SL ",       u"\u00AA"};
constexpr Words kRussia[] = {u" APPART"};
constexpr Words kTurkey[] = {u" APT", u" APARTMAN", u" APARTMANI", u" KAT", u" KAPI", u" DAIRE"};

// Returns a copy, not a view, so callers can overwrite the source string while still cutting
// pieces from the old text.
std::u16string Std(const UniString& s) { return std::u16string(UnitView(s)); }

void Set(UniString& out, std::u16string_view units) { AssignUnitView(out, units); }

std::u16string Trimmed(std::u16string_view s) { return std::u16string(TrimWhiteUnits(s)); }

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::uint32_t ClassesOf(std::u16string_view s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()))
      .GetClassFlags();
}
bool HasLetter(std::u16string_view s) { return (ClassesOf(s) & (CC_UPPER | CC_LOWER)) != 0; }
bool HasDigit(std::u16string_view s) { return (ClassesOf(s) & CC_DIGIT) != 0; }

UniString Uni(std::u16string_view s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

// The first word of `rest` (before its first blank); `rest` keeps what
// follows the blank.
std::u16string TakeFirstWord(std::u16string& rest) {
  // Without a blank the whole text is the word and `rest` becomes empty. Two blanks in a row make
  // the next call return an empty word.
  const std::size_t at = rest.find(u' ');
  std::u16string word = rest.substr(0, at);
  rest = at == std::u16string::npos ? std::u16string() : rest.substr(at + 1);
  return word;
}

// The last word of `rest` (after its last blank); `rest` keeps what stands
// before the blank.
std::u16string TakeLastWord(std::u16string& rest) {
  const std::size_t at = rest.rfind(u' ');
  std::u16string word = at == std::u16string::npos ? rest : rest.substr(at + 1);
  rest = at == std::u16string::npos ? std::u16string() : rest.substr(0, at);
  return word;
}

// Empty words are passed over, so optional parts such as a missing marker or suffix leave no stray
// blanks.
void JoinWord(std::u16string& joined, std::u16string_view word) {
  if (word.empty()) return;
  if (!joined.empty()) joined += u' ';
  joined += word;
}

// A point standing alone counts as an ordinal suffix in each country, as in "3 .".
bool IsSuffixWord(std::u16string_view word, std::int32_t country) {
  return word == u"." || IsOrdinalSuffixAt(Uni(word), country, 0);
}

}  // namespace

// `found` tells a country that is listed without words (Spain, Singapore) from one that is not
// listed at all; both get an empty list.
ConstWordList GetSubBuildingWordList(std::int32_t country, bool& found) {
  found = true;
  switch (country) {
    case Country::kALB: return kAlbania;
    case Country::kAUS: return kAustralia;
    case Country::kAUT: return kAustria;
    case Country::kBEL: return kBelgium;
    case Country::kBGR: return kBulgaria;
    case Country::kBRA: return kBrazil;
    case Country::kCAN: return kCanada;
    case Country::kCHE: return kSwitzerland;
    case Country::kCHL: return kChile;
    case Country::kCOL: return kColombia;
    case Country::kDEU: return kGermany;
    case Country::kFRA: return kFrance;
    case Country::kGBR: case Country::kGRC: return kGroundFloor;
    case Country::kHKG: return kHongKong;
    case Country::kIND: return kIndia;
    case Country::kITA: return kItaly;
    case Country::kMEX: return kMexico;
    case Country::kNZL: return kNewZealand;
    case Country::kPOL: return kPoland;
    case Country::kPRT: return kPortugal;
    case Country::kRUS: return kRussia;
    case Country::kTUR: return kTurkey;
    case Country::kESP: case Country::kSGP: return {};
    default: found = false; return {};
  }
}

// An entry without a leading blank matches anywhere: "SHOP" is found in "WORKSHOP 2". With a
// leading blank it must begin the text, so " OFF" accepts "OFFICE 3" but not "BACK OFFICE". With
// blanks at both ends it must be the whole text: " M " accepts "M" but not "M 5". The comparison
// is case-sensitive.
bool ContainsListWord(ConstWordList list, const UniString& word) {
  const std::u16string padded = u" " + Std(word) + u" ";
  for (Words entry : list) {
    // An empty entry ends the list; entries after it are not looked at.
    if (entry.empty()) break;
    const std::size_t at = padded.find(entry);
    if (at == std::u16string::npos) continue;
    if (at == 0) {
      if (entry == padded || entry.back() != u' ') return true;
    } else if (entry.front() != u' ') {
      return true;
    }
  }
  return false;
}

bool IsNumberMarkerWord(const UniString& word) {
  return ContainsListWord(NumberMarkerWordList, word);
}

// The caller's word is itself transliterated and stays so even when the answer is false.
bool IsSubBuildingWord(UniString& word, std::int32_t country) {
  word.ApplyConversionPass(kTransliterateLatinToAsciiPass, country);
  bool found = false;
  const ConstWordList list = GetSubBuildingWordList(country, found);
  return found && ContainsListWord(list, word);
}

void SplitAtFirstSeparator(UniString& after, UniString& text, UniString& separator) {
  const std::u16string units = Std(text);
  std::size_t best = std::u16string::npos;
  Words found;
  for (Words s : NumberSeparatorList) {
    const std::size_t at = units.find(s);
    // A separator that is not found gives npos, the largest value, and so never wins. When two
    // separators start at the same place, the one listed first is kept, so the order of
    // NumberSeparatorList matters.
    if (at < best) best = at, found = s;
  }
  Set(separator, found);
  // With no separator `text` stays whole and both other outputs are empty.
  if (best == std::u16string::npos) {
    Set(after, {});
    return;
  }
  Set(after, std::u16string_view(units).substr(best + found.size()));
  Set(text, std::u16string_view(units).substr(0, best));
}

// All or nothing: `number` gets the whole text if it has a digit and no letter, otherwise `text`
// stays as it was. A separator at the end is reported but not cut off, and it is reported even
// when the number is refused.
void TakeNumberText(UniString& number, UniString& text, UniString& separator) {
  const std::u16string units = Std(text);
  Set(separator, {});
  for (Words s : NumberSeparatorList) {
    if (units.size() >= s.size() && units.compare(units.size() - s.size(), s.size(), s) == 0) {
      Set(separator, s);
      break;
    }
  }
  if (HasLetter(units) || !HasDigit(units)) {
    Set(number, {});
    return;
  }
  Set(number, units);
  Set(text, {});
}

// `text` is trimmed and written back before any test, so it can change even when no number is
// found. `result` is filled only at the end, which leaves it empty on each early return.
void SplitLeadingNumber(UniString& result, UniString& text, UniString& separator,
                        std::int32_t country) {
  Set(result, {});
  Set(separator, {});
  const std::u16string trimmed = Trimmed(UnitView(text));
  Set(text, trimmed);
  std::u16string rest = trimmed;
  std::u16string w = TakeFirstWord(rest);
  rest = Trimmed(rest);
  std::u16string markers;
  // Several marker words may precede the number; any other word refuses the text. When the words
  // run out, `w` is empty, and the loop ends only because the empty word is no marker.
  // NumberMarkerWordList must therefore not have an entry of two blanks, which would match it for
  // good.
  while (!HasDigit(w)) {
    if (!IsNumberMarkerWord(Uni(w))) return;
    JoinWord(markers, w);
    w = TakeFirstWord(rest);
  }
  // Letters are allowed only in an ordinal such as "1ST"; a word like "12B" is refused unless it
  // counts as one.
  if (HasLetter(w) && !IsNumberWithOrdinalSuffix(Uni(w), country)) return;

  UniString number = Uni(w);
  UniString after;
  SplitAtFirstSeparator(after, number, separator);
  std::u16string joined = markers;
  JoinWord(joined, UnitView(number));
  // Text glued on behind the separator goes back in front of the rest. If "-" is a listed
  // separator, "12-14 HIGH" gives result "12", separator "-" and text "14 HIGH".
  if (!after.IsEmpty()) {
    std::u16string remaining(UnitView(after));
    if (!rest.empty()) remaining += u" " + rest;
    Set(text, remaining);
  } else if (rest.empty()) {
    Set(text, {});
  } else {
    std::u16string tail = rest;
    const std::u16string y = TakeFirstWord(tail);
    // A suffix set off by a blank joins the number: where "RD" is an ordinal suffix, "3 RD FLOOR"
    // gives "3 RD" and leaves "FLOOR".
    if (IsSuffixWord(y, country)) {
      JoinWord(joined, y);
      Set(text, tail);
    } else {
      std::u16string remaining = rest;
      std::size_t lead = 0;
      while (lead < remaining.size() && IsWhiteUnit(remaining[lead])) ++lead;
      // The rest was trimmed only after the first word, so doubled blanks behind a marker and
      // number can still stand here and would hide the separator.
      remaining.erase(0, lead);
      for (Words s : NumberSeparatorList) {
        if (remaining.compare(0, s.size(), s) == 0) {
          Set(separator, s);
          remaining.erase(0, s.size());
          break;
        }
      }
      // If no separator begins the rest, the one found at the end of the number word is kept.
      // Blanks after a removed separator stay in `text`.
      Set(text, remaining);
    }
  }
  Set(result, joined);
}

// Unlike SplitLeadingNumber, this writes `text` only on success, so a refusal leaves it untouched.
// At most one marker word is taken from in front of the number.
void SplitTrailingNumber(UniString& result, UniString& text, UniString& separator,
                         std::int32_t country) {
  Set(result, {});
  Set(separator, {});
  std::u16string rest(UnitView(text));
  const std::u16string last = TakeLastWord(rest);
  std::u16string number;
  std::u16string suffix;
  if (!HasDigit(last)) {
    if (!IsSuffixWord(last, country)) return;
    suffix = last;
    // The word before the suffix is taken unchecked; whether it is a number is tested further
    // down.
    number = TakeLastWord(rest);
  } else if (HasLetter(last)) {
    // Splits a glued ordinal: "3RD" gives "3" and "RD". A word that starts with a letter gives an
    // empty number and cannot succeed.
    std::size_t digits = 0;
    while (digits < last.size() && IsAsciiDigit(last[digits])) ++digits;
    number = last.substr(0, digits);
    suffix = last.substr(digits);
    if (!IsSuffixWord(suffix, country)) return;
  } else {
    UniString lastWord = Uni(last);
    UniString taken;
    TakeNumberText(taken, lastWord, separator);
    number = Std(taken);
  }
  rest = Trimmed(rest);
  std::u16string marker;
  if (!rest.empty()) {
    std::u16string before = rest;
    marker = TakeLastWord(before);
    if (IsNumberMarkerWord(Uni(marker))) {
      rest = Trimmed(before);
    } else {
      marker.clear();
    }
  }
  // Refuses texts whose last word only looked like a suffix: if "ST" is one, "HIGH ST" arrives
  // here with the number "HIGH".
  if (!HasDigit(number) || HasLetter(number)) {
    Set(separator, {});
    return;
  }
  // The parts are joined with blanks, so a glued suffix comes out apart: "LEVEL 3RD" gives result
  // "3 RD" and text "LEVEL", provided "LEVEL" is no marker word.
  std::u16string joined = marker;
  JoinWord(joined, number);
  JoinWord(joined, suffix);
  Set(text, rest);
  Set(result, joined);
}

void ResetWordValue(WordValuePair& pair) { pair.value = WordValuePair::kUnset; }

}  // namespace QV
