#include "parse/grammars/OrganisationWords.h"

#include <string>

#include "parse/grammars/UnitText.h"
#include "text/constants/CountryIndex.h"
#include "text/passes/ConversionPasses.h"
#include "words/UnitView.h"

namespace QV {

namespace {

using Words = std::u16string_view;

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
constexpr Words kGermanDepartments[] = {u" ABTEILUNG", u" ABT.", u" ABT",  u" FACHBEREICH",
                                        u" FB",        u" FAKULTAET", u" FAK",
                                        u" GESCHAEFTSFUEHRUNG"};

bool EndsWith(std::u16string_view s, Words entry) {
  return s.size() >= entry.size() && s.substr(s.size() - entry.size()) == entry;
}
bool StartsWith(std::u16string_view s, Words entry) { return s.substr(0, entry.size()) == entry; }

std::int32_t LengthOf(Words entry) {
  return static_cast<std::int32_t>(entry.size()) - (entry.front() == u' ' ? 1 : 0);
}

// " " + text, with accented Latin letters reduced to their base letters.
std::u16string PlainPadded(const UniString& text) {
  UniString a = UniString::ConstructFromUnitsCounted(u" ", 1);
  a.Append(text);
  a.ApplyConversionPass(kTransliterateLatinToAsciiPass, 0);
  return std::u16string(UnitView(a));
}

// The text's first word: trimmed, cut before its first blank.
std::u16string_view FirstWord(std::u16string_view s) {
  s = TrimWhiteUnits(s);
  return s.substr(0, s.find(u' '));
}

bool MatchEither(ConstWordList first, ConstWordList second, bool hasSecond,
                 const UniString& text, std::int32_t& length,
                 bool (*match)(ConstWordList, const UniString&, std::int32_t&)) {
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
  length = -1;
  const std::u16string a = PlainPadded(text);
  const std::u16string b = u" " + std::u16string(UnitView(text)) + u" ";
  for (Words entry : list) {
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
  const std::u16string a = PlainPadded(text);
  const std::u16string b = u" " + std::u16string(UnitView(text)) + u" ";
  const std::u16string c = u" " + std::u16string(FirstWord(UnitView(text)));
  const std::u16string d = c + u" ";
  for (Words entry : list) {
    if (entry.empty()) break;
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
  return MatchEither({}, own, found, text, length, &MatchListWordAtEnd);
}

bool IsDepartmentWordAtStart(const UniString& text, std::int32_t country,
                             std::int32_t& length) {
  bool found = false;
  const ConstWordList own = GetDepartmentWordList(country, found);
  return MatchEither({}, own, found, text, length, &MatchListWordAtStart);
}

}  // namespace QV
