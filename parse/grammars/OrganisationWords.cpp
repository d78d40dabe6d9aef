/*
 * Looks for organisation and department words at the start or end of a text and reports the length
 * of the list entry that matched. The public tests pick a list by country and pass it with one of
 * the two matchers to MatchEither, which tries the general list before the country's own. Each
 * matcher compares the entries with a transliterated and an untouched form of the text, both
 * padded with blanks. Those blanks let an entry ask for a word boundary by carrying a blank
 * itself. The first entry that fits wins, so list order affects the reported length.
 */
#include "parse/grammars/OrganisationWords.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "parse/grammars/UnitText.h"
#include "text/constants/CountryIndex.h"
#include "text/passes/ConversionPasses.h"
#include "words/UnitView.h"

namespace QV {

namespace {

using Words = std::u16string_view;

// A blank in front of an entry demands a word start, and one behind it a word end; " AG " is thus
// not found inside a longer word. Entries without blanks also match as the tail of a compound, as
// "HOTEL" does in "SEEHOTEL". Of two entries that can both fit, the longer has to come first:
// "CO.LTD" stands before "LTD", so a text ending in it reports 6 and not 3.
constexpr Words kOrganisationWords[] = {
    u"STORE",        u"SHOP",          u"DESIGN",       u" AGENTUR",     u" SECURITY",
    u" CONSULTING",  u" ENTERPRISE",   u"CENTER",       u" BANK",        u"COMPANY",
    u"STUDIO",       u"BIBLIOTHEK",    u"BIBLIOTHEQUE", u"BIBLIOTECA",   u"BANKA",
    u"CONSULTING",   u" TU ",          u"GMBH",         u"GMBH & CO",    u"FIRMA",
    u"HOSPITAL",     u"HOTEL",         u"RESTAURANT",   u" AG ",         u"BRIEFKASTENANLAGE",
    u"ALTERSHEIM",   u"PENSION",       u"KLINIK",       u"SPITAL",       u"PFLEGEHEIM",
    u"MOTEL",        u"PFARRAMT",      u"INSTITUT",     u"GASTHAUS",     u"GASTHOF",
    u"CAMPING",      u"BERGHOTEL",     u"ALTERSHEIM",   u"FIRMA",        u"INCORPORATED",
    u"COLTD",        u"CO.LTD",        u" CO ",         u"LTD",          u"LTD.",
    u"FIRM",         u" INC.",         u" INC ",        u"KABU",         u"SYSTEMS",
    u"STOCK",        u"SHARE",         u"DATA",         u"BUERAU",       u"AGENCY",
    u"AIRLINES",     u"AIRLINE",       u"COMPANY",      u"LIBRARY",      u"CORPORATION",
    u"CORP",         u"COMP",          u"CMP",          u" SRC ",        u"GROUP",
    u"EMBASSY",      u"ENGINEERING",   u"INSTITUTE",    u"LIMITED",      u"MINISTRY",
    u"HOTEL",        u"MUSEUM",        u"INTERNATIONAL", u"ORGANISATION", u" ORG",
    u"PARTNERSHIP",  u"POSTOFFICE",    u"SCIENCE",      u"STORES",       u"STORE",
    u"TRADING",      u"UNIVERSITY",    u"FOUNDATION",   u"INDUSTRY"};
// Catches a lost comma, which would silently join two neighbouring literals into one entry. Adjust
// the count when the list changes.
static_assert(std::size(kOrganisationWords) == 84);

constexpr Words kArgentina[] = {u" S.R.L", u" SRL", u" ASOC.", u" ASOC", u" S.A.", u" SA", u" SA."};
constexpr Words kBrazil[] = {u"LTDA"};
constexpr Words kChile[] = {u"SUCURSAL", u"AGENCIA"};
constexpr Words kGermany[] = {
    u" KG",        u"& PARTNER",   u" E. V.",      u" EV.",          u" EV",
    u"WERK",       u"WERKS",       u" APOTHEKE",   u"VERWALTUNG",    u"SERVICE",
    u" REDAKTION", u"GESELLSCHAFT", u"TECHNIK",    u" GASTRONOMIE",  u"BETRIE",
    u"BETRIEBE",   u"BERATER",     u"BERATUNG",    u"VERTRIE",       u" CO.KG",
    u" CO KG",     u" CO. KG",     u"VERMIETUNG",  u" ZEITUNG",      u" WERKSTATT",
    u"MARKETING",  u"GRUPPE",      u"GALERIE",     u"PRAXIS",        u"ARZT",
    u"AGENTUR",    u" TU ",        u"UNIVERSITAET"};
static_assert(std::size(kGermany) == 33);
constexpr Words kMexico[] = {u"AEROPUERTO", u"RESTAURANTE", u"CORPORACION", u"COMERCIAL",
                             u" CV ",       u" C.V. ",      u" S.C. ",      u" INTERNACIONAL "};
constexpr Words kTurkey[] = {u" A.TH",     u" THTI",       u" THTY.",        u"HOLDYNG",
                             u"FACTORYNG", u"TELEKOMUENYKASYON", u"ELEKTRONYK", u"TURYZM",
                             u"LYMYTED",   u"ORGANIZASYON", u"ORGANYZASYON"};
// Longer forms precede their own beginnings. At the start of a text " ABT" would also fit
// "ABTEILUNG" and report 3 instead of 9.
constexpr Words kGermanDepartments[] = {u" ABTEILUNG", u" ABT.", u" ABT",  u" FACHBEREICH",
                                        u" FB",        u" FAKULTAET", u" FAK",
                                        u" GESCHAEFTSFUEHRUNG"};

bool EndsWith(std::u16string_view s, Words entry) {
  return s.size() >= entry.size() && s.substr(s.size() - entry.size()) == entry;
}
bool StartsWith(std::u16string_view s, Words entry) { return s.substr(0, entry.size()) == entry; }

// Leaves out the leading blank, which belongs to the padding, but counts a trailing one: " INC."
// gives 4 and " AG " gives 3. The entry must not be empty, because front() is undefined then; the
// matchers stop at an empty entry before calling this.
std::int32_t LengthOf(Words entry) {
  return static_cast<std::int32_t>(entry.size()) - (entry.front() == u' ' ? 1 : 0);
}

// " " + text, with accented Latin letters reduced to their base letters.
UniString PlainPadded(const UniString& text) {
  UniString a = UniString::ConstructFromUnitsCounted(u" ", 1);
  a.Append(text);
  a.ApplyConversionPass(kTransliterateLatinToAsciiPass, 0);
  return a;
}

// The text's first word: trimmed, cut before its first blank.
// " " + s, and " " after it with `trailing`: on the stack for a text that
// fits.
class Padded {
 public:
  Padded(std::u16string_view s, bool trailing) {
    // One unit for the blank in front and one more for the blank behind: a text of 10 units needs
    // 12 with `trailing`. Above 128 units the heap string takes over.
    const std::size_t n = s.size() + (trailing ? 2 : 1);
    char16_t* out = m_stack;
    if (n > kStackUnits) {
      m_heap.resize(n);
      out = m_heap.data();
    }
    out[0] = u' ';
    std::copy(s.begin(), s.end(), out + 1);
    if (trailing) out[n - 1] = u' ';
    m_view = std::u16string_view(out, n);
  }
  // The view points into the object's own stack array or string, so a copied view would still
  // refer to the source object.
  Padded(const Padded&) = delete;
  Padded& operator=(const Padded&) = delete;
  std::u16string_view View() const { return m_view; }

 private:
  static constexpr std::size_t kStackUnits = 128;
  char16_t m_stack[kStackUnits];
  std::u16string m_heap;
  std::u16string_view m_view;
};

std::u16string_view FirstWord(std::u16string_view s) {
  s = TrimWhiteUnits(s);
  // Without a blank, find returns npos and substr keeps the whole text. The result is a view into
  // the caller's units and must not outlive them.
  return s.substr(0, s.find(u' '));
}

bool MatchEither(ConstWordList first, ConstWordList second, bool hasSecond,
                 const UniString& text, std::int32_t& length,
                 bool (*match)(ConstWordList, const UniString&, std::int32_t&)) {
  // `length` is reset by each matcher call, so after two failures it holds the -1 of the second.
  if (match(first, text, length)) return true;
  return hasSecond && match(second, text, length);
}

}  // namespace

ConstWordList GetOrganisationWordList() { return kOrganisationWords; }

ConstWordList GetCountryOrganisationWordList(std::int32_t country, bool& found) {
  found = true;
  switch (country) {
    case Country::kARG: return kArgentina;
    case Country::kBRA: return kBrazil;
    case Country::kCHL: return kChile;
    case Country::kDEU: return kGermany;
    case Country::kMEX: return kMexico;
    case Country::kTUR: return kTurkey;
    // These countries count as found but have an empty list, while the default reports not found.
    // For MatchEither the outcome is the same, since an empty list matches nothing; a direct
    // caller can tell the two apart.
    case Country::kAUT: case Country::kCAN: case Country::kCHE: case Country::kCOL:
    case Country::kFRA: case Country::kGBR: case Country::kGRC: case Country::kITA:
    case Country::kNZL: case Country::kPRT: case Country::kRUS: case Country::kSGP:
      return {};
    default: found = false; return {};
  }
}

ConstWordList GetDepartmentWordList(std::int32_t country, bool& found) {
  found = country == Country::kDEU;
  return found ? ConstWordList(kGermanDepartments) : ConstWordList();
}

bool MatchListWordAtEnd(ConstWordList list, const UniString& text, std::int32_t& length) {
  // Stays at -1 unless an entry matches.
  length = -1;
  const UniString plain = PlainPadded(text);
  const std::u16string_view a = UnitView(plain);
  // This form has a blank at the end and the transliterated one gets none. "MUELLER AG" therefore
  // meets " AG " here, while "MUELLER GMBH" meets "GMBH" in the other form.
  const Padded padded(UnitView(text), true);
  const std::u16string_view b = padded.View();
  for (Words entry : list) {
    // An empty entry ends the list. Without this stop it would match every text and then break
    // LengthOf.
    if (entry.empty()) break;
    if (EndsWith(a, entry) || EndsWith(b, entry)) {
      length = LengthOf(entry);
      return true;
    }
  }
  return false;
}

bool MatchListWordAtStart(ConstWordList list, const UniString& text, std::int32_t& length) {
  length = -1;
  const UniString plain = PlainPadded(text);
  const std::u16string_view a = UnitView(plain);
  const Padded padded(UnitView(text), true);
  const std::u16string_view b = padded.View();
  // The first word gets its own padding, so that entries can be compared with its end even when
  // more words follow.
  const Padded paddedWord(FirstWord(UnitView(text)), true);
  const std::u16string_view d = paddedWord.View();
  // The first word with its leading blank alone, for entries that do not end in a blank.
  const std::u16string_view c = d.substr(0, d.size() - 1);
  for (Words entry : list) {
    if (entry.empty()) break;
    // The padded texts begin with a blank, so StartsWith can succeed only for entries that do too.
    // The others are found at the end of the first word: "SEEHOTEL ADLER" matches "HOTEL", and the
    // reported 5 is the length of the entry, not of the word.
    if (StartsWith(a, entry) || EndsWith(c, entry) || StartsWith(b, entry) ||
        EndsWith(d, entry)) {
      length = LengthOf(entry);
      return true;
    }
  }
  return false;
}

bool IsOrganisationWordAtEnd(const UniString& text, std::int32_t country, std::int32_t& length) {
  bool found = false;
  const ConstWordList own = GetCountryOrganisationWordList(country, found);
  return MatchEither(kOrganisationWords, own, found, text, length, &MatchListWordAtEnd);
}

bool IsOrganisationWordAtStart(const UniString& text, std::int32_t country,
                               std::int32_t& length) {
  bool found = false;
  const ConstWordList own = GetCountryOrganisationWordList(country, found);
  return MatchEither(kOrganisationWords, own, found, text, length, &MatchListWordAtStart);
}

bool IsDepartmentWordAtEnd(const UniString& text, std::int32_t country, std::int32_t& length) {
  bool found = false;
  const ConstWordList own = GetDepartmentWordList(country, found);
  // There is no general department list, so the first match runs over an empty one, fails and sets
  // `length` to -1. For a country other than DEU that is already the final result.
  return MatchEither({}, own, found, text, length, &MatchListWordAtEnd);
}

bool IsDepartmentWordAtStart(const UniString& text, std::int32_t country,
                             std::int32_t& length) {
  bool found = false;
  const ConstWordList own = GetDepartmentWordList(country, found);
  // With "ABT. EINKAUF" and DEU, " ABT." fits the padded start before " ABT" is reached, and
  // `length` becomes 4.
  return MatchEither({}, own, found, text, length, &MatchListWordAtStart);
}

}  // namespace QV
