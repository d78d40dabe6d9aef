#include "words/OneLineAddresses.h"

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/CountryRecognitionDictionary.h"
#include "lexicon/CountryWordRecords.h"
#include "lexicon/KeywordTables.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryNameHelpers.h"
#include "words/DefaultCountryLines.h"
#include "words/KeywordHelpers.h"
#include "words/ProvinceRecognition.h"

namespace QV {
namespace {

// Street types written after the name in English-speaking countries.
constexpr std::u16string_view kStreetTypes =
    u" ST STREET AVE AVENUE AV RD ROAD DR DRIVE BLVD BOULEVARD LN LANE WAY CT COURT PL PLACE "
    u"PKWY PARKWAY HWY HIGHWAY TER TERRACE CIR CIRCLE SQ SQUARE TRL TRAIL PIKE LOOP ALY ALLEY "
    u"CRES CRESCENT CL CLOSE PDE PARADE GR GROVE GDNS GARDENS MEWS WALK PLZ PLAZA CV COVE "
    u"MALL EXPY EXPRESSWAY FWY FREEWAY TPKE TURNPIKE QUAY ESPLANADE ROW HTS HEIGHTS XING ";
// The other street types of the US postal list, tried only when none of the
// types above ends the delivery part and no known place starts the
// locality: several of them also start or end locality names ("Lake",
// "Fort", "Glen"), so they never take the cut from a common type.
constexpr std::u16string_view kOtherStreetTypes =
    u" BRANCH BRIDGE BROOK BROOKS BURG BURGS BYPASS CAMP CANYON CAPE CAUSEWAY CENTER CENTERS "
    u" CIRCLES CLIFF CLIFFS CLUB COMMON COMMONS CORNER CORNERS COURSE COURTS COVES CREEK CREST "
    u" CROSSING CROSSROAD CURVE DALE DAM DIVIDE DRIVES ESTATE ESTATES EXTENSION EXTENSIONS "
    u" FALL FALLS FERRY FIELD FIELDS FLAT FLATS FORD FORDS FOREST FORGE FORGES FORK FORKS FORT "
    u" GARDEN GATEWAY GLEN GLENS GREEN GREENS GROVES HARBOR HARBORS HAVEN HILL HILLS HOLLOW "
    u" INLET ISLAND ISLANDS ISLE JUNCTION JUNCTIONS KEY KEYS KNOLL KNOLLS LAKE LAKES LAND "
    u" LANDING LIGHT LIGHTS LOAF LOCK LOCKS LODGE MANOR MANORS MEADOW MEADOWS MILL MILLS "
    u" MISSION MOTORWAY MOUNT MOUNTAIN MOUNTAINS NECK ORCHARD OVAL OVERPASS PARK PARKS "
    u" PARKWAYS PASS PASSAGE PATH PINE PINES PLAIN PLAINS POINT POINTS PORT PORTS PRAIRIE "
    u" RADIAL RAMP RANCH RAPID RAPIDS REST RIDGE RIDGES RIVER ROADS ROUTE RUN SHOAL SHOALS "
    u" SHORE SHORES SKYWAY SPRING SPRINGS SPUR SPURS SQUARES STATION STRAVENUE STREAM STREETS "
    u" SUMMIT THROUGHWAY TRACE TRACK TRAFFICWAY TUNNEL UNDERPASS UNION UNIONS VALLEY VALLEYS "
    u" VIADUCT VIEW VIEWS VILLAGE VILLAGES VILLE VISTA WALKS WALL WAYS WELL WELLS BYP CSWY CTR "
    u" COR CORS CRK CRST XRD CURV EST ESTS EXT EXTS FLD FLDS FLS FRY FLT FLTS FRD FRST "
    u" FRG FRK FRKS FT GDN GTWY GLN GRN HBR HVN HLS HOLW INLT ISS JCT KNL KNLS LK LKS "
    u" LNDG LGT LCK LCKS LDG MNR MDW MDWS MLS MSN MTWY MTN NCK ORCH OPAS PATH PNE PNES "
    u" PLN PLNS PT PTS PRT RADL RNCH RPD RPDS RST RDG RIV RTE SHL SHLS SHR SHRS SKWY SPG "
    u" SPGS SQS STA STRA STRM SMT TRCE TRAK TRFY TUNL UPAS VLY VIA VWS VLG VIS WL WLS CIRCUIT "
    u"CCT ";
// The British street types beyond the common ones, tried as those above.
constexpr std::u16string_view kBritishStreetTypes =
    u" SIDE GATE PADDOCK MOUNT RISE CROFT BANK END DROVE MEAD CHASE YARD GARTH FOLD WYND VALE "
    u"BRAE GRANGE APPROACH WOOD BROW LEA COPSE GLADE GREEN HILL VIEW PARK FIELD FIELDS MEADOW "
    u"MEADOWS ORCHARD CORNER RIDGE HEATH LINK LINKS PARKWAY ";
// Directionals after the street type. Written out they end the street name
// only in New Zealand and Canada ("Devon Street West", "Queen Street
// East"); elsewhere such a word starts the locality as often ("West Palm
// Beach", "South Yarra").
constexpr std::u16string_view kDirectionals = u" N S E W NE NW SE SW ";
constexpr std::u16string_view kWrittenDirectionals =
    u" NORTH SOUTH EAST WEST OUEST EST NORD SUD ";
// Unit designators that take a value ("APT 4"); "#12" carries its own.
constexpr std::u16string_view kUnitWords =
    u" APT APARTMENT STE SUITE UNIT FL FLOOR RM ROOM BLDG LOT SPC TRLR DEPT # FLAT MAILBOX "
    u"CONDO PMB OFC OFFICE MAILSTOP MAILDROP MSC LEVEL LVL SHOP ";

// True for a floor written as its ordinal ("3RD" before "FLOOR").
bool IsOrdinal(std::u16string_view w) {
  std::size_t i = 0;
  while (i < w.size() && w[i] >= u'0' && w[i] <= u'9') ++i;
  if (i == 0 || w.size() != i + 2) return false;
  const std::u16string_view s = w.substr(i);
  return s == u"ST" || s == u"ND" || s == u"RD" || s == u"TH";
}

// The countries whose last line starts with the postal code, and its shape
// ('9' a digit, 'A' a letter, a blank between two words).
struct PostalFirstRule {
  std::int32_t country;
  std::u16string_view shape;
};
constexpr PostalFirstRule kPostalFirst[] = {
    {Country::kDEU, u"99999"},    {Country::kESP, u"99999"},   {Country::kFRA, u"99999"},
    {Country::kITA, u"99999"},    {Country::kNLD, u"9999 AA"}, {Country::kNLD, u"9999AA"},
    {Country::kPRT, u"9999-999"}, {Country::kAUT, u"9999"},    {Country::kCHE, u"9999"},
    {Country::kBEL, u"9999"},     {Country::kDNK, u"9999"},    {Country::kNOR, u"9999"},
    {Country::kPOL, u"99-999"},   {Country::kCZE, u"999 99"},  {Country::kCZE, u"99999"},
    {Country::kSVK, u"999 99"},   {Country::kSVK, u"99999"},   {Country::kSWE, u"999 99"},
    {Country::kSWE, u"99999"},    {Country::kFIN, u"99999"},   {Country::kROU, u"999999"},
};


// True when `word` stands in `list` between two blanks.
bool InList(std::u16string_view list, std::u16string_view word) {
  if (word.empty() || word.find(u' ') != std::u16string_view::npos) return false;
  for (std::size_t at = list.find(word); at != std::u16string_view::npos;
       at = list.find(word, at + 1)) {
    const std::size_t after = at + word.size();
    if (at > 0 && list[at - 1] == u' ' && after < list.size() && list[after] == u' ') return true;
  }
  return false;
}

// True when `word` is a street type of four letters or more of `list`
// written with one letter missing or two neighbouring letters swapped
// ("STRET", "RAOD", "AVNUE", "QUY"): a misspelt type, not a place's word. A
// letter written in place of another is not counted, for places end in
// words a letter away from a type ("BAY", "HALL").
bool IsMisspeltTypeOf(std::u16string_view list, std::u16string_view word) {
  if (word.size() < 3) return false;
  for (std::size_t at = 0; at < list.size();) {
    while (at < list.size() && list[at] == u' ') ++at;
    std::size_t end = at;
    while (end < list.size() && list[end] != u' ') ++end;
    const std::u16string_view type = list.substr(at, end - at);
    at = end;
    if (type.size() < 4) continue;
    if (type.size() == word.size() + 1) {
      std::size_t i = 0;
      while (i < word.size() && word[i] == type[i]) ++i;
      if (word.substr(i) == type.substr(i + 1)) return true;
    } else if (type.size() == word.size() && type != word) {
      std::size_t i = 0;
      while (word[i] == type[i]) ++i;
      if (i + 1 < word.size() && word[i] == type[i + 1] && word[i + 1] == type[i] &&
          word.substr(i + 2) == type.substr(i + 2)) {
        return true;
      }
    }
  }
  return false;
}

bool HasDigit(std::u16string_view w) {
  for (char16_t c : w)
    if (c >= u'0' && c <= u'9') return true;
  return false;
}

bool IsAllDigits(std::u16string_view w) {
  for (char16_t c : w)
    if (c < u'0' || c > u'9') return false;
  return !w.empty();
}

// True when `text` (without digits) is a name of `country` in the
// country-word table ("UNITED KINGDOM", "UK", "USA").
bool NamesCountry(ZBRL::Allocator* allocator, std::u16string_view text, std::int32_t country) {
  if (text.empty() || HasDigit(text)) return false;
  UniString name(allocator);
  name.AppendUtf16N(text.data(), static_cast<std::int32_t>(text.size()));
  name.TrimFull();
  if (name.IsEmpty()) return false;
  // Codes ("USA", "GB") are short country words; names the country words.
  UniString code(allocator, name);
  if (code.GetCharLength() <= 3 &&
      ShortCountryWordCountry(LookupShortCountryWord(code, true)) == country) {
    return true;
  }
  // A two-letter code of the country dictionary ("US") names its country as
  // the three-letter one does.
  if (name.GetCharLength() == 2) {
    UniString key(allocator, name);
    key.ToUpper();
    if (FindDictionaryEntry(key) == country) return true;
  }
  return LookupCountryNameSimple(name) == country;
}

bool FitsShape(std::u16string_view text, std::u16string_view shape) {
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (shape[i] == u'9' ? (c < u'0' || c > u'9')
                         : shape[i] == u'A' ? (c < u'A' || c > u'Z') : c != shape[i]) {
      return false;
    }
  }
  return true;
}

struct LineWords {
  std::vector<std::u16string> upper;  // ASCII letters in upper case, dots dropped at the end
  std::vector<std::u16string_view> views;
  std::vector<std::uint32_t> starts;
};

LineWords Split(const UniString& line) {
  LineWords w;
  const char16_t* p = line.GetUnits();
  const std::uint32_t n = line.GetUnitLength();
  // The words counted first: the vectors are filled without growing.
  std::size_t count = 0;
  for (std::uint32_t k = 0; k < n; ++k)
    count += (p[k] != u' ' && p[k] != u'\t' && (k == 0 || p[k - 1] == u' ' || p[k - 1] == u'\t'));
  w.upper.reserve(count);
  w.starts.reserve(count);
  w.views.reserve(count);
  std::uint32_t i = 0;
  while (i < n) {
    while (i < n && (p[i] == u' ' || p[i] == u'\t')) ++i;
    const std::uint32_t start = i;
    while (i < n && p[i] != u' ' && p[i] != u'\t') ++i;
    if (i == start) continue;
    std::u16string word(p + start, i - start);
    for (char16_t& c : word)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    // "St." and "Ave." are their types.
    if (word.size() > 1 && word.back() == u'.') word.pop_back();
    w.upper.push_back(std::move(word));
    w.starts.push_back(start);
  }
  for (const std::u16string& s : w.upper) w.views.emplace_back(s);
  return w;
}

// The end of the delivery part of words[0, end): after its first street
// type, directional and unit, after a post box, or after a US general
// delivery; 0 when none.
// Words of the list above that open many localities ("Fort Worth", "Lake
// Forest"): after another type of the list they start the locality.
constexpr std::u16string_view kLocalityOpeners = u" FORT FT LAKE PORT MOUNT GLEN POINT ";

// True for a unit's number written alone after the street in the United
// States and Canada ("1000 Market St 1400 Denver"): digits, a letter after
// them allowed, never a locality's word.
// One to five digits, a letter after them allowed ("1400", "557B"): a
// unit's number alone, or a numbered road's.
bool IsShortNumber(std::u16string_view w) {
  std::size_t i = 0;
  while (i < w.size() && w[i] >= u'0' && w[i] <= u'9') ++i;
  return i > 0 && i <= 5 && (i == w.size() || (i + 1 == w.size() && w[i] >= u'A' && w[i] <= u'Z'));
}

bool IsBareUnitNumber(std::u16string_view w, std::int32_t country) {
  return (country == Country::kUSA || country == Country::kCAN) && IsShortNumber(w);
}

// Rural roads of Canada and the United States are named by a class and a
// number: the number is the road's name ("RANGE ROAD 232", "COUNTY RD 12",
// "FARM TO MARKET ROAD 1960"), and "RANGE ROAD" alone names no road. The
// words of such a class, written before the road's type.
constexpr std::u16string_view kRoadClassWords =
    u" COUNTY CO CTY CNTY REGIONAL REG RANGE RGE RG TOWNSHIP TWP TSHP CONCESSION CONC "
    u"PROVINCIAL PROV SECONDARY RANCH FARM TO MARKET STATE SIDE US ";
// The types a road class is written before.
constexpr std::u16string_view kNumberedRoadTypes = u" ROAD RD HIGHWAY HWY ROUTE RTE ";
// Words that number a road by themselves ("SIDEROAD 10", "RANG 5",
// "CONCESSION 5", "HWY 2", "FM 1960").
constexpr std::u16string_view kRoadNumberWords =
    u" SIDEROAD SDRD RANG CONCESSION CONC HWY HIGHWAY ROUTE RTE FM RM CR SR ";

// True when words[from, type) are a road class alone and words[type] a road
// type, so that a number after the type names the road.
bool IsRoadClassBeforeType(const std::vector<std::u16string_view>& w, std::size_t from,
                           std::size_t type) {
  if (from >= type || type >= w.size() || !InList(kNumberedRoadTypes, w[type])) return false;
  // TO joins two words of a class ("FARM TO MARKET").
  if (w[from] == u"TO" || w[type - 1] == u"TO") return false;
  for (std::size_t i = from; i < type; ++i)
    if (!InList(kRoadClassWords, w[i])) return false;
  return true;
}

// Where a road's class may start in a street line's words: after the house
// number and a directional ("100 N County Rd 12").
std::size_t RoadClassStart(const std::vector<std::u16string_view>& w) {
  return w.size() > 1 && InList(kDirectionals, w[1]) ? 2 : 1;
}

// The end of a numbered road's words in words[0, end), after the house
// number (a directional after it allowed): the word after the road's number
// when the road is one ("52022 RANGE ROAD 232", "23 SIDEROAD 10"), else 0.
// Canada and the United States only.
std::size_t NumberedRoadEnd(const std::vector<std::u16string_view>& w, std::size_t end,
                            std::int32_t country) {
  if ((country != Country::kUSA && country != Country::kCAN) || end < 3 || !HasDigit(w[0]))
    return 0;
  const std::size_t from = RoadClassStart(w);
  if (from + 1 < end && InList(kRoadNumberWords, w[from]) && IsShortNumber(w[from + 1]))
    return from + 2;
  for (std::size_t type = from + 1; type + 1 < end && type < from + 4; ++type) {
    if (IsRoadClassBeforeType(w, from, type) && IsShortNumber(w[type + 1])) return type + 2;
  }
  return 0;
}

std::size_t DeliveryEnd(const std::vector<std::u16string_view>& w, std::size_t end,
                        std::int32_t country, std::u16string_view types = kStreetTypes,
                        std::u16string_view openers = {}) {
  if (end >= 3 && (w[0] == u"PO" || w[0] == u"P.O") && w[1] == u"BOX" && HasDigit(w[2])) {
    // A Canadian post office's station after the box ("PO Box 123 Station
    // A", "STN MAIN") is part of the delivery.
    if (country == Country::kCAN && end >= 6 && (w[3] == u"STATION" || w[3] == u"STN"))
      return 5;
    return 3;
  }
  if (country == Country::kUSA && end >= 3 && w[0] == u"GENERAL" && w[1] == u"DELIVERY") return 2;
  if (end == 0 || !HasDigit(w[0])) return 0;
  // A numbered road keeps its number; a unit may follow it ("300 County
  // Road 12 Apt 4"), a bare number may not.
  std::size_t d = NumberedRoadEnd(w, end, country);
  const bool numbered = d != 0;
  if (!numbered) {
    std::size_t i = 2;
    for (; i < end; ++i) {
      if (InList(types, w[i]) &&
          !(i + 1 < end && InList(types, w[i + 1]) && !InList(openers, w[i + 1]))) {
        break;
      }
    }
    if (i >= end) return 0;
    d = i + 1;
  }
  const bool written = country == Country::kNZL || country == Country::kCAN;
  if (d + 1 < end &&
      (InList(kDirectionals, w[d]) || (written && InList(kWrittenDirectionals, w[d])))) {
    ++d;
  }
  if (d < end && w[d].size() > 1 && w[d][0] == u'#') {
    ++d;
  } else if (d + 2 < end && w[d] == u"MAIL" && (w[d + 1] == u"STOP" || w[d + 1] == u"DROP")) {
    d += 3;
  } else if (d + 1 < end && InList(kUnitWords, w[d])) {
    d += 2;
  } else if (d + 1 < end && IsOrdinal(w[d]) && (w[d + 1] == u"FLOOR" || w[d + 1] == u"FL")) {
    d += 2;
  } else if (!numbered && d + 1 < end && IsBareUnitNumber(w[d], country)) {
    ++d;
  }
  return d;
}

// The ISO3 code of the built-in place keys of the countries whose last line
// is "locality [province] postal code"; null for any other.
const char* PlaceKeyCountry(std::int32_t country) {
  switch (country) {
    case Country::kUSA: return "USA";
    case Country::kCAN: return "CAN";
    case Country::kAUS: return "AUS";
    case Country::kNZL: return "NZL";
    case Country::kGBR: return "GBR";
    default: return nullptr;
  }
}

// True when words [begin, end) of the line, as written, name a locality of
// `country` that the built-in place lists know (level 1).
bool IsKnownPlace(ZBRL::Allocator* allocator, const UniString& line, const LineWords& words,
                  std::size_t begin, std::size_t end, std::int32_t country) {
  const char* iso3 = PlaceKeyCountry(country);
  if (iso3 == nullptr || begin >= end) return false;
  const std::uint32_t from = words.starts[begin];
  const std::uint32_t to = words.starts[end - 1] +
                           static_cast<std::uint32_t>(words.upper[end - 1].size());
  UniString key = UniString::ConstructFromUnitsCountedWithAllocator(
      allocator, line.GetUnits() + from, to - from);
  key.ToUpper();
  // As written, then without full stops and apostrophes ("St. John's" is
  // listed as "St Johns" too).
  UniString bare(key);
  bare.RemoveCodePoint(u'.');
  bare.RemoveCodePoint(u'\'');
  bare.RemoveCodePoint(u'\u2019');
  key.AppendAscii(iso3);
  bare.AppendAscii(iso3);
  return LookupKeywordTable(key, 4, true) != 0 || LookupKeywordTable(bare, 4, true) != 0;
}

// Words that open locality names ("New Duncan", "North Bay").
constexpr std::u16string_view kPlaceOpeners =
    u" NEW NORTH SOUTH EAST WEST LAKE PORT FORT MOUNT ";

// The most words a locality of a one-line address is looked up with.
constexpr std::size_t kMostPlaceWords = 4;

// A delivery part without a street type ("400 Broadway", "20 N Last Chance
// Gulch"): the start of the longest run of words before `end` that names a
// known place of the country, with a house number and a name word before
// it; 0 when there is none.
std::size_t KnownPlaceStart(ZBRL::Allocator* allocator, const UniString& line,
                            const LineWords& words, std::size_t end, std::int32_t country) {
  const std::vector<std::u16string_view>& w = words.views;
  if (end < 3 || !HasDigit(w[0])) return 0;
  // The number, a directional, then at least one word of the name.
  const std::size_t least = InList(kDirectionals, w[1]) ? 3 : 2;
  for (std::size_t d = end > kMostPlaceWords ? end - kMostPlaceWords : 1; d < end; ++d) {
    if (d < least) continue;
    bool digits = false;
    for (std::size_t i = d; i < end; ++i) digits = digits || HasDigit(w[i]);
    if (digits) continue;
    if (!IsKnownPlace(allocator, line, words, d, end, country)) continue;
    // A known place after a word that opens locality names, itself after a
    // street type ("Corwin Fall New Duncan"): the locality starts with it.
    if (d >= least + 2 && InList(kPlaceOpeners, w[d - 1]) &&
        (InList(kStreetTypes, w[d - 2]) || InList(kOtherStreetTypes, w[d - 2]))) {
      return d - 1;
    }
    return d;
  }
  return 0;
}

// The areas of Macau its addresses end with in the Latin script: the city,
// the islands and the land joining them (the place lists hold Macau alone).
constexpr std::u16string_view kMacauAreas = u" MACAU MACAO TAIPA COLOANE COTAI ";

// True when `piece` is, as a whole, an area an English-form address of Hong
// Kong or Macau ends with: a region of Hong Kong (Kowloon, New
// Territories), the name of Hong Kong, or an area of Macau.
bool IsHongKongOrMacauAreaPiece(ZBRL::Allocator* allocator, const UniString& piece,
                                std::int32_t country) {
  UniString upper(allocator, piece);
  upper.ToUpper();
  const LineWords words = Split(upper);
  const std::size_t n = words.views.size();
  if (n == 0 || n > 3) return false;
  for (std::u16string_view w : words.views)
    if (HasDigit(w)) return false;
  UniString text(allocator);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) text.AppendAscii(" ");
    text.AppendUtf16N(words.views[i].data(), static_cast<std::int32_t>(words.views[i].size()));
  }
  if (country == Country::kMAC) {
    const std::u16string_view t(text.GetUnits(), text.GetUnitLength());
    return n == 1 && InList(kMacauAreas, t);
  }
  if (text.EqualsAscii("HONG KONG")) return true;
  ProvinceMatch m{};
  return LookupProvinceName(allocator, text, m, country) == 0 && m.uiRegionId != 0 &&
         m.ucScore >= 99 && m.usWordsBefore == 0 && m.usWordsAfter == 0;
}

// True when the last comma piece of a Korean address written in Latin
// letters is its last line: a first-level area (a province or a special or
// metropolitan city: "Seoul", "Gyeonggi") followed by a five-digit postal
// code, either of the two alone, or the country's name after them.
bool IsKoreanLastPiece(ZBRL::Allocator* allocator, const UniString& piece) {
  // Hangul lines are the CJK block's, which reads them as they are given.
  const char16_t* units = piece.GetUnits();
  for (std::uint32_t i = 0; i < piece.GetUnitLength(); ++i)
    if (units[i] > 0xFF) return false;
  UniString upper(allocator, piece);
  upper.ToUpper();
  upper.TrimFull();
  for (const char* name : {"KOREA", "SOUTH KOREA", "REPUBLIC OF KOREA"})
    if (upper.EqualsAscii(name)) return true;
  const LineWords words = Split(upper);
  std::size_t n = words.views.size();
  if (n == 0) return false;
  const std::u16string_view last = words.views[n - 1];
  bool code = last.size() == 5;
  for (char16_t c : last) code = code && c >= u'0' && c <= u'9';
  if (code) --n;
  if (n == 0) return code;
  if (n > 3) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (HasDigit(words.views[i])) return false;
  UniString text(allocator);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) text.AppendAscii(" ");
    text.AppendUtf16N(words.views[i].data(), static_cast<std::int32_t>(words.views[i].size()));
  }
  ProvinceMatch m{};
  return LookupProvinceName(allocator, text, m, Country::kKOR) == 0 && m.uiRegionId != 0 &&
         m.ucScore >= 99 && m.usWordsBefore == 0 && m.usWordsAfter == 0;
}

// A word that ends a Korean road name written in Latin letters: the road
// word joined by a hyphen ("TEHERAN-RO", "SEJONG-DAERO", "INSADONG-GIL") or
// standing alone after the name.
bool EndsKoreanRoad(std::u16string_view w) {
  for (std::u16string_view road : {u"RO", u"GIL", u"DAERO"}) {
    if (w == road) return true;
    if (w.size() > road.size() + 1 && w.substr(w.size() - road.size()) == road &&
        w[w.size() - road.size() - 1] == u'-') {
      return true;
    }
  }
  return false;
}

// A Korean line without commas, "152 Teheran-ro Gangnam-gu Seoul 06236":
// the delivery part ends after the first road word and the house number
// written after it, if any; the rest, without digits but a five-digit code
// at its end, ends in a first-level area or that code, the country's name
// after them allowed.
bool CutAfterKoreanRoad(ZBRL::Allocator* allocator, const LineWords& words, std::uint32_t& cut) {
  const std::vector<std::u16string_view>& w = words.views;
  std::size_t end = w.size();
  if (end > 0 && w[end - 1] == u"KOREA") {
    --end;
    if (end > 0 && w[end - 1] == u"SOUTH") --end;
  }
  std::size_t d = 0;
  while (d < end && !EndsKoreanRoad(w[d])) ++d;
  if (d >= end) return false;
  // A road word standing alone needs its name before it.
  if (d == 0 && (w[0] == u"RO" || w[0] == u"GIL" || w[0] == u"DAERO")) return false;
  ++d;
  if (d < end && IsAllDigits(w[d])) ++d;
  if (d >= end) return false;
  for (std::size_t i = d; i + 1 < end; ++i)
    if (HasDigit(w[i])) return false;
  // The last line ends in an area, its code, or both (at most three words
  // of an area before the code).
  for (std::size_t k = 1; k <= end - d && k <= 4; ++k) {
    UniString piece(allocator);
    for (std::size_t i = end - k; i < end; ++i) {
      if (i > end - k) piece.AppendAscii(" ");
      piece.AppendUtf16N(w[i].data(), static_cast<std::int32_t>(w[i].size()));
    }
    if (IsKoreanLastPiece(allocator, piece)) {
      cut = words.starts[d];
      return true;
    }
  }
  return false;
}

// The number of words at the end of words[0, end) that name `country`
// ("... SW1A 2AA United Kingdom"): the longest of up to three; 0 when none.
std::size_t CountryNameWordsAtEnd(ZBRL::Allocator* allocator, const LineWords& words,
                                  std::size_t end, std::int32_t country) {
  for (std::size_t k = end < 3 ? end : 3; k >= 1; --k) {
    std::u16string text;
    for (std::size_t i = end - k; i < end; ++i) {
      if (i > end - k) text += u' ';
      text += words.views[i];
    }
    if (NamesCountry(allocator, text, country)) return k;
  }
  return 0;
}

bool CutBeforeLastLine(const UniString& line, const LineWords& words, std::int32_t country,
                       ZBRL::Allocator* allocator, std::uint32_t& cut) {
  const std::vector<std::u16string_view>& w = words.views;
  // The country's name after the last line stays with it.
  std::size_t end = w.size();
  end -= CountryNameWordsAtEnd(allocator, words, end, country);
  const std::size_t postal = PostalCodeWordsAtEnd(allocator, w, end, country);
  end -= postal;
  const std::size_t province = ProvinceWordsAtEnd(allocator, w, end, country);
  end -= province;
  if (postal == 0 && province == 0) return false;
  // A directional alone is no locality ("100 King St W, M5V 2T6").
  const auto loneDirectional = [&w](std::size_t d, std::size_t end) {
    return d + 1 == end && (InList(kDirectionals, w[d]) || InList(kWrittenDirectionals, w[d]));
  };
  std::size_t d = DeliveryEnd(w, end, country);
  if (d != 0 && (d >= end || loneDirectional(d, end)) && postal != 0 && province != 0) {
    // The province was the locality itself ("Auckland 1010", "Manchester
    // M2 4LQ": cities that name their region).
    end += province;
    d = DeliveryEnd(w, end, country);
  }
  // A street type followed by another: the second may open the locality
  // ("Water Street St. John's"), when the words from it name a known place.
  if (d >= 3 && d < end && InList(kStreetTypes, w[d - 1]) && InList(kStreetTypes, w[d - 2]) &&
      IsKnownPlace(allocator, line, words, d - 1, end, country)) {
    --d;
  }
  // A type that ends the words before the codes may belong to the locality
  // ("59 Marvin Meadows New Quay B79 5GA"): the other lists may end the
  // street before it, though never leave that type alone as the locality
  // ("100 High Street, EH1 1SR").
  const bool typeAtEnd = d >= end;
  if (typeAtEnd) d = 0;
  if (d == 0 && postal != 0) d = KnownPlaceStart(allocator, line, words, end, country);
  if (d == 0 && postal != 0) {
    if (province != 0 &&
        (country == Country::kUSA || country == Country::kCAN || country == Country::kAUS)) {
      d = DeliveryEnd(w, end, country, kOtherStreetTypes, kLocalityOpeners);
    } else if (country == Country::kGBR) {
      d = DeliveryEnd(w, end, country, kBritishStreetTypes, kLocalityOpeners);
    }
  }
  if (typeAtEnd && d + 1 >= end) return false;
  // A written directional after a Canadian street type ("Queen Street East
  // Toronto") starts the locality ("North Bay", "East Wilmastead") unless
  // only the words after it name a known place.
  // So does one after a numbered road ("Regional Rd 2 East Juana").
  if (country == Country::kCAN && d >= 3 && d < end && InList(kWrittenDirectionals, w[d - 1]) &&
      (InList(kStreetTypes, w[d - 2]) || InList(kOtherStreetTypes, w[d - 2]) ||
       NumberedRoadEnd(w, end, country) == d - 1) &&
      (IsKnownPlace(allocator, line, words, d - 1, end, country) ||
       !IsKnownPlace(allocator, line, words, d, end, country))) {
    --d;
  }
  if (d == 0 || d >= end || loneDirectional(d, end)) return false;
  for (std::size_t i = d; i < end; ++i)
    if (HasDigit(w[i])) return false;
  cut = words.starts[d];
  return true;
}

// The number of words from words[k] that form a postal code of `country`'s
// shapes of the last line "postal code locality" (one word, or two joined by
// a blank), or 0.
std::size_t PostalFirstCodeWords(const std::vector<std::u16string_view>& w, std::size_t k,
                                 std::int32_t country) {
  for (const PostalFirstRule& r : kPostalFirst) {
    if (r.country != country) continue;
    if (FitsShape(w[k], r.shape)) return 1;
    if (k + 1 < w.size()) {
      std::u16string two(w[k]);
      two += u' ';
      two += w[k + 1];
      if (FitsShape(two, r.shape)) return 2;
    }
  }
  return 0;
}

bool CutBeforePostalCode(const LineWords& words, std::int32_t country, std::uint32_t& cut) {
  const std::vector<std::u16string_view>& w = words.views;
  for (std::size_t k = w.size(); k-- > 1;) {
    const std::size_t codeWords = PostalFirstCodeWords(w, k, country);
    if (codeWords == 0 || k + codeWords >= w.size()) continue;
    bool digits = false;
    for (std::size_t i = k + codeWords; i < w.size(); ++i) digits = digits || HasDigit(w[i]);
    if (digits) return false;
    // The delivery part carries its house number.
    bool number = false;
    for (std::size_t i = 0; i < k; ++i) number = number || HasDigit(w[i]);
    if (!number) return false;
    cut = words.starts[k];
    return true;
  }
  return false;
}

// The ISO3 code of the built-in place keys of the countries of the one-line
// cut before the postal code; null for any other.
const char* PostalFirstIso3(std::int32_t country) {
  switch (country) {
    case Country::kDEU: return "DEU";
    case Country::kESP: return "ESP";
    case Country::kITA: return "ITA";
    case Country::kNLD: return "NLD";
    case Country::kPRT: return "PRT";
    case Country::kAUT: return "AUT";
    case Country::kCHE: return "CHE";
    case Country::kPOL: return "POL";
    case Country::kCZE: return "CZE";
    default: return nullptr;
  }
}

// A line without a postal code, "Calle Alcalá 50 Madrid": the delivery part
// ends after its house number, the last word with digits, when the one to
// four words after it name a locality of the country's built-in lists
// (levels 1 and 2).
bool CutBeforeKnownLocality(const UniString& line, const LineWords& words, std::int32_t country,
                            std::uint32_t& cut) {
  const char* iso3 = PostalFirstIso3(country);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  if (iso3 == nullptr || n < 3) return false;
  std::size_t k = n;
  while (k > 0 && !HasDigit(w[k - 1])) --k;
  if (k < 2 || k == n || n - k > kMostPlaceWords || !IsAllDigits(w[k - 1])) return false;
  const std::uint32_t from = words.starts[k];
  UniString key = UniString::ConstructFromUnitsCountedWithAllocator(
      line.GetAllocator(), line.GetUnits() + from, line.GetUnitLength() - from);
  key.TrimFull();
  key.ToUpper();
  key.AppendAscii(iso3);
  UniString second(key);
  if (LookupKeywordTable(key, 4, true) == 0 && LookupKeywordTable(second, 5, true) == 0)
    return false;
  cut = from;
  return true;
}

// True when words[0, end) are a locality alone: one to four words without
// digits, none a street type or a unit word, not a post box or a general
// delivery.
bool IsLocalityWordsAlone(const std::vector<std::u16string_view>& w, std::size_t end) {
  if (end == 0 || end > kMostPlaceWords) return false;
  if (w[0] == u"PO" || w[0] == u"P.O" || (end >= 2 && w[0] == u"GENERAL" && w[1] == u"DELIVERY"))
    return false;
  for (std::size_t i = 0; i < end; ++i) {
    if (HasDigit(w[i]) || InList(kStreetTypes, w[i]) || InList(kUnitWords, w[i])) return false;
  }
  return true;
}

bool WritesLocalityFirst(std::int32_t country) { return PlaceKeyCountry(country) != nullptr; }

// The first word of `piece` in ASCII capitals, a full stop at its end
// dropped, at most 16 units of it; true when it holds a digit.
bool FirstWord(const UniString& piece, std::u16string& word) {
  const char16_t* p = piece.GetUnits();
  const std::uint32_t n = piece.GetUnitLength();
  std::uint32_t i = 0;
  while (i < n && (p[i] == u' ' || p[i] == u'\t')) ++i;
  bool digit = false;
  word.clear();
  for (; i < n && p[i] != u' ' && p[i] != u'\t'; ++i) {
    digit = digit || (p[i] >= u'0' && p[i] <= u'9');
    if (word.size() < 16)
      word += p[i] >= u'a' && p[i] <= u'z' ? static_cast<char16_t>(p[i] - u'a' + u'A') : p[i];
  }
  if (word.size() > 1 && word.back() == u'.') word.pop_back();
  return digit;
}

// True when `piece` opens as a delivery part of the one-line cut: its first
// word holds a digit or is PO, P.O. or GENERAL.
bool OpensDeliveryPart(const UniString& piece) {
  std::u16string word;
  if (FirstWord(piece, word)) return true;
  return word == u"PO" || word == u"P.O" || word == u"GENERAL";
}

// Legal forms that end an organisation's name ("Acme Corp", "Smith & Sons Ltd").
constexpr std::u16string_view kLegalForms =
    u" INC LLC L.L.C CORP CORPORATION CO COMPANY LTD LLP PLC LP PTY ";

// The number of words of an organisation's name before the house number of
// words[0, end): words without digits, the last a legal form, the next word
// the number; 0 when the words do not start so.
std::size_t LeadingNameWords(const std::vector<std::u16string_view>& w, std::size_t end) {
  std::size_t k = 0;
  while (k < end && !HasDigit(w[k])) ++k;
  if (k < 2 || k >= end || !IsAllDigits(w[k]) || !InList(kLegalForms, w[k - 1])) return 0;
  return k;
}

// The number of words of a unit that opens `w` before a house number: a
// unit word and its value ("SUITE 300") or a value after "#" ("#12"); 0 when
// the words do not start so.
std::size_t LeadingUnitWords(const std::vector<std::u16string_view>& w) {
  std::size_t k = 0;
  if (!w.empty() && w[0].size() > 1 && w[0][0] == u'#' && HasDigit(w[0])) {
    k = 1;
  } else if (w.size() >= 3 && HasDigit(w[1]) && IsAllDigits(w[2]) && InList(kUnitWords, w[0])) {
    k = 2;
  }
  return k > 0 && k < w.size() && IsAllDigits(w[k]) ? k : 0;
}

// The number of words of a British house's, shop's or venue's name before
// the house number of `w` ("The Red Lion 10 High Street ..."): two to five
// words without digits, none a unit word nor a post box, then the number;
// 0 when the words do not run so. A name of one word may be a street's own
// ("Acme 250 Main St" is not cut).
std::size_t LeadingBritishNameWords(const std::vector<std::u16string_view>& w) {
  std::size_t k = 0;
  while (k < w.size() && !HasDigit(w[k])) {
    if (InList(kUnitWords, w[k])) return 0;
    ++k;
  }
  if (k < 2 || k > 5 || k + 2 >= w.size() || !IsAllDigits(w[k])) return 0;
  return w[0] == u"PO" || w[0] == u"P.O" || w[0] == u"GENERAL" ? 0 : k;
}

// As above, for a street line alone: the street's name after the number
// ends in a street type and holds no digit.
std::size_t BritishNameBeforeStreetLine(const std::vector<std::u16string_view>& w) {
  const std::size_t k = LeadingBritishNameWords(w);
  if (k == 0) return 0;
  for (std::size_t i = k + 1; i < w.size(); ++i)
    if (HasDigit(w[i])) return 0;
  return InList(kStreetTypes, w.back()) || InList(kBritishStreetTypes, w.back()) ? k : 0;
}

// Legal forms that end a company's name where the last line is "postal code
// locality" ("Müller GmbH", "Griego Casillas S.L.", "Sklenář s.r.o."); the
// word split drops a final dot.
constexpr std::u16string_view kPostalFirstLegalForms =
    u" GMBH AG KG OHG UG E.V SE S.L S.A S.L.U SL SA SLU S.R.L SRL S.P.A SPA LDA B.V BV N.V NV "
    u"A/S APS ASA AB OY OYJ S.R.O SRO A.S SARL SAS ";

// The words of `words` from `first` on, their offsets in the line kept.
LineWords Tail(const LineWords& words, std::size_t first) {
  LineWords t;
  t.upper.assign(words.upper.begin() + static_cast<std::ptrdiff_t>(first), words.upper.end());
  t.starts.assign(words.starts.begin() + static_cast<std::ptrdiff_t>(first), words.starts.end());
  for (const std::u16string& x : t.upper) t.views.emplace_back(x);
  return t;
}

// The number of words of a British unit and the house's name after it
// before the house number ("Flat 3 Rose House 12 High Street"): a unit word
// and its value, then a name as LeadingBritishNameWords reads one; 0 when
// the words do not start so, and in every other country.
std::size_t BritishUnitAndNameWords(const LineWords& words, std::int32_t country) {
  const std::vector<std::u16string_view>& w = words.views;
  if (country != Country::kGBR || w.size() < 6 || !InList(kUnitWords, w[0]) || !HasDigit(w[1]))
    return 0;
  const std::size_t name = LeadingBritishNameWords(Tail(words, 2).views);
  return name > 0 ? 2 + name : 0;
}

// Words that end the name of a house, a building or a venue written before
// its street ("Rose Cottage", "The Old Mill", "Brighton Pavilion", "Rialto
// Towers"), and the second words of the estates' and parks' names
// ("Riverside Industrial Estate", "Kingsway Business Park").
constexpr std::u16string_view kBuildingNameEnds =
    u" HOUSE COTTAGE COTTAGES LODGE HALL FARM FARMHOUSE BARN MILL RECTORY VICARAGE "
    u"PARSONAGE FORGE BAKERY GRANARY CHAPEL SMITHY DAIRY BUNGALOW VILLA MANSIONS CHAMBERS "
    u"BUILDING BUILDINGS TOWER TOWERS CENTRE CENTER PAVILION ARCADE EXCHANGE ";
constexpr std::u16string_view kEstateNameEnds = u" ESTATE PARK CENTRE ";
constexpr std::u16string_view kEstateKinds =
    u" INDUSTRIAL TRADING BUSINESS RETAIL ENTERPRISE SCIENCE TECHNOLOGY SHOPPING ";
// Street types that name a street alone, without other words ("Esplanade").
constexpr std::u16string_view kLoneStreetTypes = u" ESPLANADE PARADE BROADWAY STRAND ";

// The countries that write a house's or a building's name before the
// street on the street's own line, without a comma.
bool WritesNameBeforeStreet(std::int32_t country) {
  return country == Country::kGBR || country == Country::kAUS || country == Country::kNZL;
}

// The number of words of a building's name that opens w[from, end): two to
// five words without digits, none a unit word, the last a word that ends a
// building's name (or an estate's two last words); the shortest such name
// that leaves a word after it (or, with `endsWords`, that may end them); 0
// when the words do not start so.
std::size_t BuildingNameWords(const std::vector<std::u16string_view>& w, std::size_t from,
                              std::size_t end, bool endsWords = false) {
  for (std::size_t k = from; k < end && k < from + 5; ++k) {
    if (HasDigit(w[k]) || InList(kUnitWords, w[k])) break;
    if (w[k] == u"PO" || w[k] == u"P.O") break;
      if (k == from || (k + 1 >= end && !endsWords)) continue;
    if (InList(kBuildingNameEnds, w[k]) ||
        (InList(kEstateNameEnds, w[k]) && InList(kEstateKinds, w[k - 1]))) {
      return k + 1 - from;
    }
  }
  return 0;
}

// The end of a street without its house number that opens w[from, end):
// after its first street type (not followed by another), a street of two
// words at least or a type that names a street alone; 0 when none.
std::size_t UnnumberedStreetEnd(const std::vector<std::u16string_view>& w, std::size_t from,
                                std::size_t end, std::int32_t country) {
  // The common types first; then the British ones, or the other types of
  // the US list that Australian and New Zealand streets take ("Swift
  // Manor", "Berge Ridge"), as the cut before the last line tries them.
  const std::u16string_view more =
      country == Country::kGBR ? kBritishStreetTypes : kOtherStreetTypes;
  for (const std::u16string_view types : {kStreetTypes, more}) {
    for (std::size_t i = from; i < end; ++i) {
      if (HasDigit(w[i])) return 0;
      if (!InList(types, w[i]) || (i + 1 < end && InList(types, w[i + 1]))) continue;
      if (i == from && !InList(kLoneStreetTypes, w[i])) continue;
      // A written directional after the type ends a New Zealand street
      // ("Customs Street East").
      if (country == Country::kNZL && i + 1 < end && InList(kWrittenDirectionals, w[i + 1]))
        return i + 2;
      return i + 1;
    }
  }
  return 0;
}

// A unit and its value that open w ("UNIT 5", "FLAT 3"): 2, else 0.
std::size_t UnitWordsBeforeName(const std::vector<std::u16string_view>& w) {
  return w.size() >= 4 && InList(kUnitWords, w[0]) && HasDigit(w[1]) ? 2 : 0;
}

}  // namespace

namespace {

// How Czech and Slovak street names read: prepositions that open them ("Na
// Příkopě", "Pri Dunaji"), street words in them ("Václavské náměstí", "Ivánska
// cesta") and endings of their last word, an adjective's or a genitive's
// ("Karlova", "Nádražní", "Palackého", "Moldavská", "Mikovíniho").
struct WestSlavicStreetWords {
  std::int32_t country;
  std::u16string_view openers;      // blank-separated, in capitals
  std::u16string_view streetWords;  // blank-separated, in capitals
  std::u16string_view endings;      // blank-separated, in capitals
};
constexpr WestSlavicStreetWords kWestSlavicStreetWords[] = {
    {Country::kCZE, u" NA U V K POD NAD ZA PŘED PRI PŘI ",
     u" NÁMĚSTÍ NÁM. TŘÍDA NÁBŘEŽÍ ULICE SADY STEZKA ",
     u" OVA OVÁ SKÁ CKÁ NÍ ÉHO ÍHO OVO SKÉ "},
    {Country::kSVK, u" NA PRI V K POD NAD ZA PRED ",
     u" NÁMESTIE NÁM. TRIEDA NÁBREŽIE ULICA SADY CESTA ",
     u" OVA OVÁ SKÁ SKA CKÁ CKA NÁ NÍ ÉHO IHO ÍHO YHO OVHO OVO SKÉ "},
};

const WestSlavicStreetWords* WestSlavicStreetWordsOf(std::int32_t country) {
  for (const WestSlavicStreetWords& r : kWestSlavicStreetWords)
    if (r.country == country) return &r;
  return nullptr;
}

// True when the words w[0, end) of `line` (in capitals) name a place of the
// built-in locality lists (levels 1 and 2) of the country `iso3`.
bool IsListedPlace(const UniString& line, const std::vector<std::u16string_view>& w,
                   std::size_t end, const char* iso3) {
  UniString key(line.GetAllocator());
  for (std::size_t i = 0; i < end; ++i) {
    if (i > 0) key.AppendAscii(" ");
    key.AppendUtf16N(w[i].data(), static_cast<std::int32_t>(w[i].size()));
  }
  key.AppendAscii(iso3);
  UniString second(key);
  return LookupKeywordTable(key, 4, true) != 0 || LookupKeywordTable(second, 5, true) != 0;
}

// True when the name words[0, n) (in capitals) reads as a street's by the
// words of `r` (the last word's ending longer than the ending by three
// letters at least), and the built-in locality lists do not know it as
// written ("Praha 5", "Brno 2" are places).
bool IsWestSlavicStreetName(const WestSlavicStreetWords& r,
                            const std::vector<std::u16string_view>& w, std::size_t n,
                            const UniString& line) {
  bool street = n >= 2 && InList(r.openers, w[0]);
  for (std::size_t i = 0; i < n && !street; ++i) street = InList(r.streetWords, w[i]);
  const std::u16string_view last = w[n - 1];
  for (std::size_t i = 0; i < r.endings.size() && !street;) {
    std::size_t j = r.endings.find(u' ', i);
    if (j == std::u16string_view::npos) j = r.endings.size();
    const std::u16string_view e = r.endings.substr(i, j - i);
    street = !e.empty() && last.size() > e.size() + 2 && last.substr(last.size() - e.size()) == e;
    i = j + 1;
  }
  if (!street) return false;
  return !IsListedPlace(line, w, n, r.country == Country::kCZE ? "CZE" : "SVK");
}

// A house number as the Czech write it: digits, a letter after them, or the
// two numbers of a building ("5", "12a", "1024/5").
bool IsCzechHouseNumber(std::u16string_view w) {
  std::size_t i = 0;
  while (i < w.size() && w[i] >= u'0' && w[i] <= u'9') ++i;
  if (i == 0 || i > 5) return false;
  if (i == w.size()) return true;
  if (w[i] == u'/') return IsAllDigits(w.substr(i + 1)) || IsCzechHouseNumber(w.substr(i + 1));
  return i + 1 == w.size() && w[i] >= u'A' && w[i] <= u'Z';
}

// The street words of the countries whose lone street lines are told by
// them: types that open the name ("VIA", "UL."), endings of its last word
// ("...STRASSE", "...GADE") or of any word ("...VEIEN"), and whether the
// number comes first ("12 Rue de Rivoli").
struct StreetWordRule {
  std::int32_t country;
  std::u16string_view leading;  // blank-separated, in capitals
  std::u16string_view endings;  // blank-separated, in capitals
  bool numberFirst = false;
};
constexpr std::u16string_view kSpanishLeadingTypes =
    u" CALLE AVENIDA AVDA. PLAZA PASEO CAMINO CARRETERA RONDA TRAVESÍA GLORIETA ALAMEDA "
    u"RAMBLA PASAJE C/ ";
// The Portuguese and Brazilian street types, which lead the name.
constexpr std::u16string_view kLeadingTypes =
    u" RUA R AVENIDA AV TRAVESSA TV LARGO PRACA PRAÇA ESTRADA ALAMEDA AL RODOVIA LADEIRA "
    u"AZINHAGA CALÇADA CALCADA ESCADAS ESCADINHAS VIELA BECO MARGINAL QUINTA BAIRRO PRACETA ";
constexpr StreetWordRule kStreetWordRules[] = {
    {Country::kDEU, u" AM AN AUF IM IN ZUM ZUR ",
     u" STRASSE STRAßE STR STR. GASSE WEG PLATZ ALLEE RING DAMM UFER CHAUSSEE PFAD STEIG "},
    {Country::kAUT, u" AM AN AUF IM IN ZUM ZUR ",
     u" STRASSE STRAßE STR STR. GASSE WEG PLATZ ALLEE RING DAMM UFER ZEILE "},
    {Country::kCHE, u" AM AN AUF IM IN ZUM ZUR RUE CHEMIN AVENUE VIA ",
     u" STRASSE STR STR. GASSE WEG PLATZ ALLEE RING QUAI RAIN "},
    {Country::kNLD, u"", u" STRAAT WEG LAAN DIJK GRACHT PLEIN KADE SINGEL PARK HOF STEEG "},
    {Country::kNOR, u"", u" GATA GATE VEIEN VEGEN VEI VEG STIEN PLASS TORG ALLÉ "},
    {Country::kDNK, u"", u" GADE VEJ ALLE ALLÉ STRÆDE PLADS TORV VÆNGET PARKEN "},
    {Country::kSWE, u"",
     u" GATAN VÄGEN GRÄND GRÄNDEN TORGET PLAN VÄG GATA ALLÉN STIGEN GÄRDET BACKEN "},
    {Country::kFIN, u"",
     u" KATU TIE KUJA POLKU VÄYLÄ KAARI RINNE TORI RAITTI RANTA LINJA PENGER AUKIO "},
    {Country::kPOL,
     u" UL UL. AL AL. PL PL. OS OS. BULW BULW. WYB WYB. DROGA RYNEK SKWER WYBRZEŻE WYSPA PARK "
     u"RONDO SZOSA OGRÓD ",
     u""},
    {Country::kITA,
     u" VIA VIALE PIAZZA PIAZZALE CORSO LARGO VICOLO STRADA CONTRADA BORGO ROTONDA INCROCIO "
     u"LUNGOMARE SALITA ",
     u""},
    {Country::kESP, kSpanishLeadingTypes, u""},
    {Country::kCHL, kSpanishLeadingTypes, u""},
    {Country::kROU,
     u" STRADA STR. BULEVARDUL BD. CALEA INTRAREA ALEEA ȘOSEAUA SOSEAUA PIAȚA PIATA SPLAIUL ",
     u""},
    {Country::kFRA,
     u" RUE AVENUE BOULEVARD BD PLACE IMPASSE PASSAGE ALLÉE CHEMIN QUAI ROUTE COURS SQUARE "
     u"VOIE ",
     u"", true},
};

bool EndsWithOneOf(std::u16string_view word, std::u16string_view endings) {
  std::size_t i = 0;
  while (i < endings.size()) {
    std::size_t j = endings.find(u' ', i);
    if (j == std::u16string_view::npos) j = endings.size();
    const std::u16string_view e = endings.substr(i, j - i);
    if (!e.empty() && word.size() >= e.size() && word.substr(word.size() - e.size()) == e)
      return true;
    i = j + 1;
  }
  return false;
}

// A house number as written in a lone street line: digits with at most a
// letter after them ("12", "13b") or a second number after a slash.
bool IsPlainHouseNumber(std::u16string_view w) {
  std::size_t i = 0;
  while (i < w.size() && w[i] >= u'0' && w[i] <= u'9') ++i;
  if (i == 0 || i > 5) return false;
  if (i == w.size()) return true;
  if (w[i] == u'/') return IsAllDigits(w.substr(i + 1));
  return i + 1 == w.size() && w[i] >= u'A' && w[i] <= u'Z';
}

// The sign a Brazilian house number is written after, in capitals and
// without its period: Nº, N° ("nº", "n°"), N ("n.").
bool IsBrazilianNumberSign(std::u16string_view w) {
  return w == u"N" || w == u"N\u00BA" || w == u"N\u00B0";
}

// Word i of `w` (in capitals) is a day of the month in digits, 1 to 31,
// before DE and a month: the date a Brazilian street is named after.
bool IsDayOfBrazilianDate(const std::vector<std::u16string_view>& w, std::size_t i) {
  if (i + 2 >= w.size() || !IsDayOfMonthDigits(w[i]) || w[i + 1] != u"DE") return false;
  // Split leaves letters outside ASCII as written: MARÇO may come as MARçO.
  std::u16string month(w[i + 2]);
  for (char16_t& c : month)
    if (c == u'\u00E7') c = u'\u00C7';
  return IsBrazilianMonth(month);
}

}  // namespace

bool IsBrazilianMonth(std::u16string_view word) {
  static constexpr std::u16string_view kMonths[] = {
      u"JANEIRO", u"FEVEREIRO", u"MARÇO", u"MARCO",    u"ABRIL",   u"MAIO",     u"JUNHO",
      u"JULHO",   u"AGOSTO",    u"SETEMBRO", u"OUTUBRO", u"NOVEMBRO", u"DEZEMBRO"};
  for (std::u16string_view month : kMonths) {
    if (word == month) return true;
  }
  return false;
}

bool IsPostalFirstCountry(std::int32_t country) {
  for (const PostalFirstRule& r : kPostalFirst)
    if (r.country == country) return true;
  return false;
}

bool IsNumberPieceOfStreet(const UniString& street, const UniString& number,
                           std::int32_t country) {
  if (country != Country::kESP && country != Country::kITA && country != Country::kBRA) return false;
  // A house number is a short piece that starts with a digit; in Brazil
  // also with the number sign before it ("nº 1000", "n. 1000", "Nº1000").
  const std::uint32_t length = number.GetUnitLength();
  if (length == 0 || length > 11) return false;
  const LineWords s = Split(street);
  const LineWords n = Split(number);
  std::u16string_view digits = n.views.empty() ? std::u16string_view() : n.views.back();
  if (country == Country::kBRA && n.views.size() == 2 && IsBrazilianNumberSign(n.views[0])) {
    // The sign a word of its own.
  } else if (country == Country::kBRA && n.views.size() == 1 && digits.size() > 2 &&
             IsBrazilianNumberSign(digits.substr(0, 2))) {
    digits.remove_prefix(2);
  } else if (n.views.size() != 1) {
    return false;
  }
  if (s.views.empty() || digits.empty() || digits[0] < u'0' || digits[0] > u'9' ||
      !IsPlainHouseNumber(digits)) {
    return false;
  }
  for (std::size_t i = 0; i < s.views.size(); ++i) {
    // The day of a Brazilian date name ("Rua 25 de Março") is a word of
    // the name, not the street's number.
    if (country == Country::kBRA && IsDayOfBrazilianDate(s.views, i)) continue;
    if (HasDigit(s.views[i])) return false;
  }
  return true;
}

namespace {

// The countries whose streets often carry no type word at all ("Vorstadt",
// "Høylunden", "Spiritka"): there a lone line of a name and a house number
// after it is a street line too, the last line being "postal code
// locality", unless the name is a place of the built-in lists ("Praha 5").
bool IsUntypedStreetCountry(std::int32_t country) {
  switch (country) {
    case Country::kCHE: case Country::kAUT: case Country::kNOR: case Country::kDNK:
    case Country::kPOL: case Country::kCZE: case Country::kSVK:
      return true;
    default:
      return false;
  }
}

const char* PlaceListIso3(std::int32_t country) {
  switch (country) {
    case Country::kNOR: return "NOR";
    case Country::kDNK: return "DNK";
    case Country::kSVK: return "SVK";
    default: return PostalFirstIso3(country);
  }
}

// The untyped form above for words w (in capitals) of `line`: one to three
// name words without digits, then a house number not written with a
// leading zero (a postal code is: "Oslo 0150").
bool IsUntypedStreetLine(const UniString& line, const std::vector<std::u16string_view>& w,
                         std::int32_t country) {
  const std::size_t n = w.size();
  if (!IsUntypedStreetCountry(country) || n < 2 || n > 4) return false;
  const std::u16string_view number = w[n - 1];
  if (number[0] == u'0' || !(IsPlainHouseNumber(number) || IsCzechHouseNumber(number)))
    return false;
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (HasDigit(w[i])) return false;
  return !IsListedPlace(line, w, n - 1, PlaceListIso3(country));
}

}  // namespace

bool IsLoneStreetNameLine(const UniString& line, std::int32_t country) {
  if (country != Country::kBRA) return false;
  UniString upper(line);
  upper.ToUpper();
  const LineWords words = Split(upper);
  const std::vector<std::u16string_view>& w = words.views;
  if (w.size() < 2 || w.size() > 6 || !InList(kLeadingTypes, w[0])) return false;
  for (std::u16string_view x : w)
    if (HasDigit(x)) return false;
  return true;
}

bool IsLoneStreetLine(const UniString& line, std::int32_t country) {
  if (IsUntypedStreetCountry(country)) {
    UniString upper(line);
    upper.ToUpper();
    if (IsUntypedStreetLine(upper, Split(upper).views, country)) return true;
  }
  for (const StreetWordRule& r : kStreetWordRules) {
    if (r.country != country) continue;
    UniString upper(line);
    upper.ToUpper();
    // "Calle Mayor, 5": the comma before the number.
    if (country == Country::kESP) upper.ReplaceCodePoint(u',', u' ');
    const LineWords words = Split(upper);
    const std::vector<std::u16string_view>& w = words.views;
    const std::size_t n = w.size();
    if (n < 2 || n > 7) return false;
    const std::size_t number = r.numberFirst ? 0 : n - 1;
    if (!IsPlainHouseNumber(w[number])) return false;
    const std::size_t first = r.numberFirst ? 1 : 0;
    const std::size_t end = r.numberFirst ? n : n - 1;
    for (std::size_t i = first; i < end; ++i)
      if (HasDigit(w[i])) return false;
    if (end - first >= 2 && InList(r.leading, w[first])) return true;
    if (!r.endings.empty()) {
      for (std::size_t i = first; i < end; ++i)
        if (EndsWithOneOf(w[i], r.endings)) return true;
    }
    return false;
  }
  if (const WestSlavicStreetWords* slavic = WestSlavicStreetWordsOf(country)) {
    UniString upper(line);
    upper.ToUpper();
    const LineWords words = Split(upper);
    const std::vector<std::u16string_view>& w = words.views;
    const std::size_t n = w.size();
    if (n < 2 || n > 5 || !IsCzechHouseNumber(w[n - 1])) return false;
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (HasDigit(w[i])) return false;
    return IsWestSlavicStreetName(*slavic, w, n - 1, upper);
  }
  switch (country) {
    case Country::kNZL:
    case Country::kAUS:
    case Country::kPRT:
    case Country::kBRA:
      break;
    default:
      return false;
  }
  UniString upper(line);
  upper.ToUpper();
  const LineWords words = Split(upper);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  if (n < 2 || n > 6) return false;
  std::size_t digits = 0;
  for (std::u16string_view x : w) digits += HasDigit(x) ? 1 : 0;
  if (digits != 1) return false;
  switch (country) {
    case Country::kNZL:
    case Country::kAUS:
      return n >= 3 && HasDigit(w[0]) && InList(kStreetTypes, w[n - 1]);
    case Country::kPRT:
    case Country::kBRA:
      if (n < 3 || !HasDigit(w[n - 1]) || !InList(kLeadingTypes, w[0])) return false;
      // "Quinta" and "Bairro" also open names of places ("Quinta do Conde 2").
      return country != Country::kPRT || !IsListedPlace(upper, w, n - 1, "PRT");
    default:
      return false;
  }
}

namespace {

// True when w[i], a word with digits, is part of a date that names a French
// street ("RUE DU 11 NOVEMBRE", "AVENUE DU 8 MAI 1945", "PLACE DU 1ER
// MAI"): a day of one or two digits (or 1ER) before a month, or a year of
// four digits after the month of such a day.
bool IsFrenchStreetDateWord(const std::vector<std::u16string_view>& w, std::size_t i) {
  const auto isDay = [](std::u16string_view x) { return x == u"1ER" || IsDayOfMonthDigits(x); };
  if (i + 1 < w.size() && isDay(w[i]) && IsFrenchMonthName(w[i + 1])) return true;
  return i >= 2 && w[i].size() == 4 && IsAllDigits(w[i]) && IsFrenchMonthName(w[i - 1]) &&
         isDay(w[i - 2]);
}

// A French street line with or without its house number: the number first
// where there is one, the street type, then one to five name words without
// digits but those of a date ("RUE SAINTE CATHERINE", "RUE DU 11
// NOVEMBRE", "5 AVENUE DU 8 MAI 1945").
bool IsFrenchStreetLine(const UniString& street, std::u16string_view types) {
  UniString upper(street);
  upper.ToUpper();
  const LineWords words = Split(upper);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t first = !w.empty() && IsPlainHouseNumber(w[0]) ? 1 : 0;
  if (w.size() < first + 2 || w.size() > first + 6 || !InList(types, w[first])) return false;
  for (std::size_t i = first; i < w.size(); ++i)
    if (HasDigit(w[i]) && !IsFrenchStreetDateWord(w, i)) return false;
  return true;
}

}  // namespace

bool EndsInFrenchDateYear(const UniString& text) {
  UniString upper(text);
  upper.ToUpper();
  const LineWords words = Split(upper);
  const std::vector<std::u16string_view>& w = words.views;
  return !w.empty() && w.back().size() == 4 && IsFrenchStreetDateWord(w, w.size() - 1);
}

bool IsDayOfMonthDigits(std::u16string_view word) {
  if (word.empty() || word.size() > 2 || !IsAllDigits(word)) return false;
  const int day = word.size() == 1 ? word[0] - u'0' : (word[0] - u'0') * 10 + (word[1] - u'0');
  return day >= 1 && day <= 31;
}

bool IsFrenchMonthName(std::u16string_view word) {
  static constexpr std::u16string_view kMonths =
      u" JANVIER FEVRIER FÉVRIER MARS AVRIL MAI JUIN JUILLET AOUT AOÛT SEPTEMBRE OCTOBRE "
      u"NOVEMBRE DECEMBRE DÉCEMBRE ";
  return InList(kMonths, word);
}

bool IsFrenchStreetAndCommune(const UniString& street, const UniString& commune,
                              std::int32_t country) {
  if (country != Country::kFRA) return false;
  std::u16string_view types;
  for (const StreetWordRule& r : kStreetWordRules)
    if (r.country == country) types = r.leading;
  if (!IsLoneStreetLine(street, country) && !IsFrenchStreetLine(street, types)) return false;
  UniString upper(commune);
  upper.ToUpper();
  const LineWords words = Split(upper);
  const std::vector<std::u16string_view>& w = words.views;
  if (!IsLocalityWordsAlone(w, w.size())) return false;
  for (std::u16string_view x : w) {
    if (InList(types, x)) return false;
    for (char16_t c : x)
      if (c == u'.' || c == u'/' || c == u'#' || c == u'&') return false;
  }
  return true;
}

bool IsNewZealandStreetAndTown(const UniString& street, const UniString& town,
                               std::int32_t country) {
  if (country != Country::kNZL || !IsLoneStreetLine(street, country)) return false;
  UniString upper(town);
  upper.ToUpper();
  const LineWords words = Split(upper);
  return IsLocalityWordsAlone(words.views, words.views.size());
}

bool WritesEnglishStreets(std::int32_t country) {
  switch (country) {
    case Country::kUSA: case Country::kCAN: case Country::kGBR: case Country::kIRL:
    case Country::kAUS: case Country::kNZL:
      return true;
    default:
      return false;
  }
}

bool IsLeadingStreetType(std::u16string_view word, std::int32_t country) {
  if (!word.empty() && word.back() == u'.') word.remove_suffix(1);
  if (word.empty()) return false;
  if (country == Country::kBRA || country == Country::kPRT) return InList(kLeadingTypes, word);
  // The German leading words are prepositions ("AM", "IM"), no types.
  if (InList(u" AM AN AUF IM IN ZUM ZUR ", word)) return false;
  for (const StreetWordRule& r : kStreetWordRules) {
    if (r.country != country) continue;
    const std::u16string dotted = std::u16string(word) + u'.';
    return InList(r.leading, word) || InList(r.leading, dotted);
  }
  return false;
}

bool IsTrailingStreetType(std::u16string_view word, std::int32_t country) {
  return WritesEnglishStreets(country) && !word.empty() && InList(kStreetTypes, word);
}

bool IsEnglishStreetLine(const UniString& line, std::int32_t country) {
  if (!WritesEnglishStreets(country)) return false;
  const LineWords words = Split(line);
  const std::vector<std::u16string_view>& w = words.views;
  std::size_t first = 0, n = w.size();
  // A unit before the number or after the street: its word and a value
  // with a digit.
  if (n >= 5 && InList(kUnitWords, w[0]) && HasDigit(w[1])) {
    first = 2;
  } else if (n >= 5 && InList(kUnitWords, w[n - 2]) && HasDigit(w[n - 1])) {
    n -= 2;
  }
  if (n < first + 3 || n > first + 8 || !IsPlainHouseNumber(w[first])) return false;
  for (std::size_t i = first + 1; i < n; ++i)
    if (HasDigit(w[i])) return false;
  return InList(kStreetTypes, w[n - 1]);
}

bool IsEnglishStreetNameLine(const UniString& line, std::int32_t country) {
  if (!WritesEnglishStreets(country)) return false;
  UniString upper(line);
  upper.ToUpper();
  const LineWords words = Split(upper);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  if (n < 2 || n > 6) return false;
  for (const std::u16string_view x : w)
    if (HasDigit(x)) return false;
  return InList(kStreetTypes, w[n - 1]);
}

namespace {

// The endings of one-word street names ("Kingsway", "Parkgate").
constexpr std::u16string_view kBritishEndings =
    u" STREET ROAD LANE WAY AVENUE DRIVE CRESCENT TERRACE CLOSE GROVE GARDENS PARADE MEWS "
    u"WALK GATE ROW PLACE SQUARE COURT HILL ";

// True when `text`, a place's name alone on its line, is neither a
// province of `country` nor the country's own name.
bool NamesNoRegion(ZBRL::Allocator* allocator, const UniString& text, std::int32_t country) {
  ProvinceMatch province{};
  return LookupProvinceName(allocator, text, province, country) != 0 &&
         !NamesCountry(allocator, std::u16string_view(text.GetUnits(), text.GetUnitLength()), country);
}

// True when words [0, end) of `line`, two to four, are a place the built-in
// lists of `iso3` hold whole. A street type among them ("Hasbrouck
// Heights", "St Kilda") does not make them a street's name; a number, a
// unit word, a sign or a last word that merely ends in a street word (the
// one-word "Kingsway"; "Box Hill" ends in the word whole) does.
bool IsListedPlaceOfWords(const UniString& line, const std::vector<std::u16string_view>& w,
                          std::size_t end, const char* iso3) {
  if (end < 2 || end > kMostPlaceWords) return false;
  for (std::size_t i = 0; i < end; ++i) {
    if (HasDigit(w[i]) || InList(kUnitWords, w[i])) return false;
    for (char16_t c : w[i])
      if (c == u',' || c == u'/' || c == u'#' || c == u'&') return false;
  }
  const std::u16string_view last = w[end - 1];
  if (EndsWithOneOf(last, kBritishEndings) && !InList(kBritishEndings, last)) return false;
  return IsListedPlace(line, w, end, iso3);
}

}  // namespace

bool IsLocalityAboveItsCodes(ZBRL::Allocator* allocator, const UniString& first,
                             const UniString& second, std::int32_t country) {
  // A British town above its postcode is a line of its own already.
  if (!WritesLocalityFirst(country) || country == Country::kGBR) return false;
  const LineWords above = Split(first);
  if (!IsLocalityWordsAlone(above.views, above.views.size())) return false;
  // A street's name whose type ends it misspelt ("Cuba Stret" above
  // "Wellington", a region too), or stands before the directional written
  // out that ends a New Zealand or Canadian street ("Customs Stret East"),
  // is the street's line.
  const std::size_t words = above.views.size();
  const bool directional = (country == Country::kNZL || country == Country::kCAN) &&
                           words >= 3 && InList(kWrittenDirectionals, above.views.back());
  if (words >= 2 &&
      IsMisspeltTypeOf(kStreetTypes, above.views[directional ? words - 2 : words - 1])) {
    return false;
  }
  const std::u16string_view text(first.GetUnits(), first.GetUnitLength());
  if (NamesCountry(allocator, text, country)) return false;
  const LineWords below = Split(second);
  std::size_t end = below.views.size();
  if (end == 0) return false;
  end -= PostalCodeWordsAtEnd(allocator, below.views, end, country);
  end -= ProvinceWordsAtEnd(allocator, below.views, end, country);
  return end == 0;
}

// True when words[0, end) are a town's name before its state code, its
// street types written out ("ALBION HEIGHTS", "ANGUS PLACE", "AVENUE RANGE"): towns are
// named in full, while a street alone is written with its type shortened
// ("George St", "Beach Rd") and a street with its house number.
static bool IsTownOfWrittenOutTypes(const std::vector<std::u16string_view>& w, std::size_t end) {
  static constexpr std::u16string_view kShortenedTypes =
      u" AVE AV RD DR BLVD LN CT PL PKWY HWY TER CIR SQ TRL ALY CRES CL PDE GR GDNS PLZ CV "
      u"EXPY FWY TPKE HTS XING ";
  if (end < 2 || end > kMostPlaceWords) return false;
  if (w[0] == u"PO" || w[0] == u"P.O") return false;
  for (std::size_t i = 0; i < end; ++i) {
    if (HasDigit(w[i]) || InList(kShortenedTypes, w[i])) return false;
    // ST before a name is a saint ("ST IVES", "LAKE ST CLAIR"); last, a street.
    if (i + 1 == end && w[i] == u"ST") return false;
    // A unit word needs its value after it: last, it ends the name ("MOONAN FLAT").
    if (i + 1 < end && InList(kUnitWords, w[i])) return false;
  }
  return true;
}

// True when words[0, end) of `line` are a town's name before its state or
// postal code: locality words alone, a place the lists hold whole, or, in
// Australia, a town of street types written out.
static bool IsTownWords(const UniString& line, const std::vector<std::u16string_view>& w,
                        std::size_t end, std::int32_t country) {
  return IsLocalityWordsAlone(w, end) || IsListedPlaceOfWords(line, w, end, PlaceKeyCountry(country)) ||
         (country == Country::kAUS && IsTownOfWrittenOutTypes(w, end));
}

bool IsAustralianTownCodeLine(ZBRL::Allocator* allocator, const UniString& line,
                              std::uint32_t& provinceStart, std::uint32_t& postalStart) {
  if (line.FindChar(u',', 0) >= 0) return false;
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n < 2 || PostalCodeWordsAtEnd(allocator, words.views, n, Country::kAUS) != 1) return false;
  // A place the lists hold whole keeps a state's name that ends it
  // ("MOUNT VICTORIA", "PORT VICTORIA"); else a state may end the town.
  std::size_t town = n - 1;
  if (!IsListedPlaceOfWords(line, words.views, town, PlaceKeyCountry(Country::kAUS))) {
    town -= ProvinceWordsAtEnd(allocator, words.views, town, Country::kAUS);
  }
  if (town == 0 || !IsTownWords(line, words.views, town, Country::kAUS) ||
      NamesCountry(allocator, std::u16string_view(line.GetUnits(), words.starts[town]),
                   Country::kAUS)) {
    return false;
  }
  provinceStart = words.starts[town];
  postalStart = words.starts[n - 1];
  return true;
}

bool IsLocalityProvinceLine(ZBRL::Allocator* allocator, const UniString& line,
                            std::int32_t country, std::uint32_t& provinceStart) {
  const bool us = country == Country::kUSA;
  if (country != Country::kAUS && country != Country::kCAN && !us) return false;
  // A US city and its state code without a comma ("HAWLEYVILLE CT"): the
  // code read as a state, though several are street types too (CT, WY);
  // with the comma the US line parser reads it.
  if (us && line.FindChar(u',', 0) >= 0) return false;
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n < 2) return false;
  const std::size_t province = ProvinceWordsAtEnd(allocator, words.views, n, country);
  if (province == 0 || province >= n || !IsTownWords(line, words.views, n - province, country)) {
    return false;
  }
  if (us && (province != 1 || words.views[n - 1].size() != 2 ||
             NamesCountry(allocator,
                          std::u16string_view(line.GetUnits(), words.starts[n - province]),
                          country))) {
    return false;
  }
  provinceStart = words.starts[n - province];
  return true;
}

bool IsLoneLocalityWord(ZBRL::Allocator* allocator, const UniString& line,
                        std::int32_t country) {
  // The endings of the country's one-word street names, and its street
  // types, which a one-word line may be ("Rue", "Chemin") but a commune's
  // name ("Prévessin-Moëns") is not.
  std::u16string_view endings;
  std::u16string_view types;
  const auto rulesOf = [](std::int32_t c) -> const StreetWordRule* {
    for (const StreetWordRule& r : kStreetWordRules)
      if (r.country == c) return &r;
    return nullptr;
  };
  switch (country) {
    case Country::kGBR:
    case Country::kUSA:
    case Country::kAUS:
    case Country::kNZL:
      endings = kBritishEndings;
      break;
    case Country::kCAN:  // English streets, and Quebec's French types
      endings = kBritishEndings;
      types = rulesOf(Country::kFRA)->leading;
      break;
    case Country::kFRA:
      types = rulesOf(Country::kFRA)->leading;
      break;
    case Country::kDEU:
      endings = rulesOf(Country::kDEU)->endings;
      break;
    default:
      return false;
  }
  // Split takes the ASCII letters to capitals and keeps "ß" of "STRAßE".
  const LineWords words = Split(line);
  if (words.views.size() != 1) return false;
  const std::u16string_view w = words.views[0];
  if (w.size() < 3 || !IsLocalityWordsAlone(words.views, 1) || EndsWithOneOf(w, endings))
    return false;
  if (InList(types, w)) return false;
  for (char16_t c : w)
    if (c == u'.' || c == u',' || c == u'/' || c == u'#' || c == u'&') return false;
  UniString text(allocator);
  text.AppendUtf16N(w.data(), static_cast<std::int32_t>(w.size()));
  return NamesNoRegion(allocator, text, country) && !IsProvinceAbbreviation(allocator, text, country);
}

bool IsLonePlaceLine(ZBRL::Allocator* allocator, const UniString& line, std::int32_t country) {
  const char* iso3 = PlaceKeyCountry(country);
  if (iso3 == nullptr) return false;
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n < 2 || !IsListedPlaceOfWords(line, words.views, n, iso3)) return false;
  UniString text(allocator, line);
  text.TrimFull();
  return NamesNoRegion(allocator, text, country);
}

bool IsUsCompassStreetNameLine(ZBRL::Allocator* allocator, const UniString& line) {
  const LineWords words = Split(line);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  if (n < 2 || n > kMostPlaceWords || !InList(kDirectionals, w[0]) ||
      InList(kStreetTypes, w[n - 1])) {
    return false;
  }
  for (std::size_t i = 1; i < n; ++i) {
    if (InList(kDirectionals, w[i]) || InList(kUnitWords, w[i])) return false;
    for (char16_t c : w[i])
      if ((c < u'A' || c > u'Z') && c != u'\'' && c != u'-') return false;
  }
  // A state's name or code ends a last line ("W HOLLYWOOD CA").
  if (ProvinceWordsAtEnd(allocator, w, n, Country::kUSA) != 0) return false;
  // The line with its compass word written out ("WEST HOLLYWOOD").
  UniString written(allocator);
  for (const CompassWordPair& pair : s_ausCompassWords) {
    if (pair.shortForm == w[0])
      written.AppendUtf16N(pair.longForm.data(), static_cast<std::int32_t>(pair.longForm.size()));
  }
  for (std::size_t i = 1; i < n; ++i) {
    written.AppendAscii(" ");
    written.AppendUtf16N(w[i].data(), static_cast<std::int32_t>(w[i].size()));
  }
  UniString typed(allocator, line);
  typed.TrimFull();
  typed.ToUpper();
  const LineWords spelt = Split(written);
  return !IsListedPlace(typed, w, n, "USA") && !IsListedPlace(written, spelt.views, n, "USA") &&
         NamesNoRegion(allocator, typed, Country::kUSA) &&
         NamesNoRegion(allocator, written, Country::kUSA);
}

// Words that open a Brazilian street line rather than a locality's name.
constexpr std::u16string_view kBrazilianStreetWords =
    u" RUA R AVENIDA AV TRAVESSA TV ALAMEDA AL ESTRADA EST RODOVIA ROD PRACA PRAÇA LARGO "
    u"MARGINAL VIELA BECO LADEIRA VIA ";

bool IsBrazilianLocalityStateLine(const UniString& line, std::uint32_t& dashStart,
                                  std::uint32_t& stateStart) {
  static constexpr std::u16string_view kStates =
      u" AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO ";
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n < 3 || n > 8) return false;
  const std::u16string_view dash = words.views[n - 2];
  if (dash != u"-" && dash != u"\u2013") return false;
  if (!InList(kStates, words.views[n - 1])) return false;
  if (InList(kBrazilianStreetWords, words.views[0])) return false;
  for (std::size_t i = 0; i + 2 < n; ++i) {
    const std::u16string_view w = words.views[i];
    if (HasDigit(w) || w == u"-" || w == u"\u2013") return false;
  }
  for (const char16_t* p = line.GetUnits(); p != line.GetUnits() + line.GetUnitLength(); ++p)
    if (*p == u',' || *p == u';' || *p == u'/') return false;
  dashStart = words.starts[n - 2];
  stateStart = words.starts[n - 1];
  return true;
}

// Words that open the complement of a Brazilian street address: a block
// of flats, a flat, a house, a room, a shop, a floor.
constexpr std::u16string_view kBrazilianComplementWords =
    u" BLOCO BL APARTAMENTO APTO APT AP CASA CS SALA SL LOJA LJ ANDAR FUNDOS FDS TERREO TÉRREO ";

bool IsBrazilianDistrictLine(const UniString& line) {
  // Words that open a planned city's block, a building, a highway's
  // kilometre mark or a post box rather than a district's name.
  static constexpr std::u16string_view kOtherWords =
      u" CONJUNTO CJ QUADRA QD LOTE LT EDIFICIO EDIFÍCIO ED TORRE BOX BOXE KM CAIXA CP ";
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n == 0 || n > 5) return false;
  const std::u16string_view first = words.views[0];
  if (InList(kBrazilianStreetWords, first) || InList(kBrazilianComplementWords, first) ||
      InList(kOtherWords, first)) {
    return false;
  }
  for (const std::u16string_view w : words.views)
    if (HasDigit(w) || w == u"-" || w == u"\u2013") return false;
  for (const char16_t* p = line.GetUnits(); p != line.GetUnits() + line.GetUnitLength(); ++p)
    if (*p == u',' || *p == u';' || *p == u'/' || *p == u'#') return false;
  return true;
}

bool IsBrazilianComplementWord(std::u16string_view word) {
  if (word.size() > 1 && word.back() == u'.') word.remove_suffix(1);
  return InList(kBrazilianComplementWords, word);
}

namespace {

// True when `c` can open a word of letters: a Latin letter, or a letter
// outside ASCII ("Bela Vista", "Água Verde").
bool OpensWord(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0xC0;
}

}  // namespace

bool FindBrazilianPlaceAfterStreetNumber(const UniString& line, std::uint32_t& cut,
                                         std::uint32_t& placeStart) {
  const char16_t* p = line.GetUnits();
  const std::uint32_t n = line.GetUnitLength();
  for (std::uint32_t d = 1; d + 2 < n; ++d) {
    if ((p[d] != u'-' && p[d] != u'\u2013') || p[d - 1] != u' ' || p[d + 1] != u' ') continue;
    UniString head = UniString::ConstructFromUnitsCountedWithAllocator(line.GetAllocator(), p, d);
    head.ToUpper();
    const LineWords before = Split(head);
    const std::size_t k = before.views.size();
    if (k < 2 || !IsPlainHouseNumber(before.views[k - 1])) return false;
    for (std::size_t i = 0; i + 1 < k; ++i)
      if (HasDigit(before.views[i])) return false;
    std::uint32_t start = d + 1;
    while (start < n && p[start] == u' ') ++start;
    if (start == n || !OpensWord(p[start])) return false;
    const UniString place = UniString::ConstructFromUnitsCountedWithAllocator(
        line.GetAllocator(), p + start, n - start);
    UniString upper(place);
    upper.ToUpper();
    const LineWords after = Split(upper);
    if (after.views.empty() || InList(kBrazilianComplementWords, after.views[0])) return false;
    cut = before.starts[k - 1] + static_cast<std::uint32_t>(before.views[k - 1].size());
    placeStart = start;
    return true;
  }
  return false;
}

bool IsBrazilianComplementLine(const UniString& line) {
  UniString upper(line);
  upper.ToUpper();
  const LineWords words = Split(upper);
  const std::size_t n = words.views.size();
  return n >= 2 && n <= 6 && InList(kBrazilianComplementWords, words.views[0]);
}

bool FindBrazilianComplementCut(const UniString& line, std::uint32_t& cut) {
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  for (std::size_t k = 2; k + 1 < n; ++k) {
    if (!InList(kBrazilianComplementWords, words.views[k]) || !IsAllDigits(words.views[k - 1]))
      continue;
    bool named = false;
    for (std::size_t i = 0; i + 1 < k; ++i) named = named || !HasDigit(words.views[i]);
    if (!named) return false;
    cut = words.starts[k];
    return true;
  }
  return false;
}

bool FindBrazilianNumberBeforeDash(const UniString& piece, std::uint32_t& numberEnd,
                                   std::uint32_t& restStart) {
  const char16_t* p = piece.GetUnits();
  const std::uint32_t n = piece.GetUnitLength();
  std::uint32_t i = 0;
  while (i < n && p[i] == u' ') ++i;
  const std::uint32_t start = i;
  while (i < n && p[i] != u' ' && p[i] != u'-' && p[i] != u'\u2013') ++i;
  const std::uint32_t end = i;
  if (end == start || p[start] < u'0' || p[start] > u'9') return false;
  // The dash stands apart from the number ("1000 - Bela Vista"); "10-12"
  // is a number of its own.
  if (i == n || p[i] != u' ') return false;
  while (i < n && p[i] == u' ') ++i;
  if (i == n || (p[i] != u'-' && p[i] != u'\u2013')) return false;
  ++i;
  while (i < n && p[i] == u' ') ++i;
  if (i == n || !OpensWord(p[i])) return false;
  UniString number(piece.GetAllocator());
  number.AppendUtf16N(p + start, static_cast<std::int32_t>(end - start));
  number.ToUpper();
  if (!IsPlainHouseNumber(std::u16string_view(number.GetUnits(), number.GetUnitLength())))
    return false;
  numberEnd = end;
  restStart = i;
  return true;
}

bool IsBrazilianPostalCodeLine(const UniString& line) {
  const LineWords words = Split(line);
  if (words.views.size() != 1) return false;
  const std::u16string_view code = words.views[0];
  const bool dashed = code.size() == 9 && code[5] == u'-';
  if (!dashed && code.size() != 8) return false;
  for (std::size_t i = 0; i < code.size(); ++i)
    if (!(dashed && i == 5) && (code[i] < u'0' || code[i] > u'9')) return false;
  return true;
}

bool IsKilometreMarkLine(const UniString& line) {
  UniString upper(line);
  upper.ToUpper();
  const LineWords words = Split(upper);
  if (words.views.size() != 2) return false;
  const std::u16string_view km = words.views[0];
  if (km != u"KM" && km != u"KM.") return false;
  const std::u16string_view mark = words.views[1];
  if (mark.empty() || mark.size() > 7 || mark[0] < u'0' || mark[0] > u'9') return false;
  for (char16_t c : mark)
    if ((c < u'0' || c > u'9') && c != u',' && c != u'.') return false;
  return true;
}

bool IsPortuguesePostalLocalityLine(const UniString& line, std::uint32_t& localityStart) {
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n < 2 || n > 7) return false;
  const std::u16string_view code = words.views[0];
  if (code.size() != 8 || code[4] != u'-') return false;
  for (std::size_t i = 0; i < code.size(); ++i)
    if (i != 4 && (code[i] < u'0' || code[i] > u'9')) return false;
  for (std::size_t i = 1; i < n; ++i)
    if (HasDigit(words.views[i]) || words.views[i] == u"-") return false;
  for (const char16_t* p = line.GetUnits(); p != line.GetUnits() + line.GetUnitLength(); ++p)
    if (*p == u',' || *p == u';' || *p == u'/') return false;
  localityStart = words.starts[1];
  return true;
}

bool IsPublicLimitedCompanyLine(const UniString& line) {
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n < 2 || n > 6) return false;
  const std::u16string_view last = words.views[n - 1];
  if (last != u"PLC" && last != u"P.L.C") return false;
  for (std::size_t i = 0; i < n; ++i)
    if (HasDigit(words.views[i])) return false;
  for (const char16_t* p = line.GetUnits(); p != line.GetUnits() + line.GetUnitLength(); ++p)
    if (*p == u',' || *p == u';') return false;
  return true;
}

bool IsCompanyLine(const UniString& line, std::int32_t country) {
  if (country == Country::kGBR) return IsPublicLimitedCompanyLine(line);
  if (country != Country::kFRA) return false;
  static constexpr std::u16string_view kFrenchLegalForms =
      u" SARL S.A.R.L SAS S.A.S SA S.A EURL SNC SASU SCI ";
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n < 2 || n > 6 || !InList(kFrenchLegalForms, words.views[n - 1])) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (HasDigit(words.views[i])) return false;
  for (const char16_t* p = line.GetUnits(); p != line.GetUnits() + line.GetUnitLength(); ++p)
    if (*p == u',' || *p == u';') return false;
  return true;
}

bool IsBuildingNameLine(const UniString& line, std::int32_t country) {
  if (!WritesNameBeforeStreet(country)) return false;
  for (const char16_t* p = line.GetUnits(); p != line.GetUnits() + line.GetUnitLength(); ++p)
    if (*p == u',' || *p == u';') return false;
  const LineWords words = Split(line);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  if (n < 2 || n > 5) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (HasDigit(w[i]) || InList(kUnitWords, w[i]) || w[i] == u"PO" || w[i] == u"P.O")
      return false;
  return InList(kBuildingNameEnds, w[n - 1]) ||
         (InList(kEstateNameEnds, w[n - 1]) && InList(kEstateKinds, w[n - 2]));
}

bool EndsInBuildingNameWord(const UniString& text, std::int32_t country) {
  if (!WritesNameBeforeStreet(country)) return false;
  const char16_t* p = text.GetUnits();
  std::uint32_t end = text.GetUnitLength();
  while (end > 0 && (p[end - 1] == u' ' || p[end - 1] == u'\t')) --end;
  std::uint32_t start = end;
  while (start > 0 && p[start - 1] != u' ' && p[start - 1] != u'\t') --start;
  char16_t word[16];
  if (end == start || end - start > sizeof word / sizeof word[0]) return false;
  for (std::uint32_t k = start; k < end; ++k) {
    const char16_t c = p[k];
    word[k - start] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
  }
  const std::u16string_view last(word, end - start);
  return InList(kBuildingNameEnds, last) || InList(kEstateNameEnds, last);
}

bool IsUnitAloneLine(const UniString& line) {
  const LineWords words = Split(line);
  return words.views.size() == 2 && InList(kUnitWords, words.views[0]) &&
         HasDigit(words.views[1]);
}

bool IsUsBuildingNamePiece(const UniString& piece) {
  static constexpr std::u16string_view kBuildingWords = u" BUILDING BLDG PLAZA PLACE SQUARE CENTER CENTRE ";
  for (const char16_t* p = piece.GetUnits(); p != piece.GetUnits() + piece.GetUnitLength(); ++p)
    if (*p == u',' || *p == u';') return false;
  const LineWords words = Split(piece);
  const std::size_t n = words.views.size();
  if (n < 2 || n > 6 || !InList(kBuildingWords, words.upper[n - 1])) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (HasDigit(words.views[i])) return false;
  return true;
}

bool IsUsLocalityStateZipLine(ZBRL::Allocator* allocator, const UniString& line,
                              std::uint32_t& provinceStart, std::uint32_t& postalStart) {
  if (line.FindChar(u',', 0) >= 0) return false;
  const LineWords words = Split(line);
  const std::size_t n = words.views.size();
  if (n < 3) return false;
  if (PostalCodeWordsAtEnd(allocator, words.views, n, Country::kUSA) != 1) return false;
  const std::size_t province = ProvinceWordsAtEnd(allocator, words.views, n - 1, Country::kUSA);
  if (province == 0 || province + 1 >= n) return false;
  const std::size_t locality = n - 1 - province;
  if (!IsLocalityWordsAlone(words.views, locality)) return false;
  if (NamesCountry(allocator, std::u16string_view(line.GetUnits(), words.starts[locality]),
                   Country::kUSA)) {
    return false;
  }
  provinceStart = words.starts[locality];
  postalStart = words.starts[n - 1];
  return true;
}

bool EndsInLastLineOf(ZBRL::Allocator* allocator, const UniString& piece, std::int32_t country) {
  if (country == Country::kHKG || country == Country::kMAC) {
    return IsHongKongOrMacauAreaPiece(allocator, piece, country);
  }
  if (country == Country::kKOR) return IsKoreanLastPiece(allocator, piece);
  if (country == Country::kBRA) {
    // The Brazilian CEP alone ends the address ("..., São Paulo - SP,
    // 01310-100").
    UniString code(allocator, piece);
    code.TrimFull();
    const std::u16string_view text(code.GetUnits(), code.GetUnitLength());
    return FitsShape(text, u"99999-999") || FitsShape(text, u"99999999");
  }
  if (IsPostalFirstCountry(country)) {
    const std::u16string_view text(piece.GetUnits(), piece.GetUnitLength());
    if (NamesCountry(allocator, text, country)) return true;
    UniString upper(allocator, piece);
    upper.ToUpper();
    const LineWords words = Split(upper);
    const std::size_t n = words.views.size();
    if (n < 2) return false;
    const std::size_t code = PostalFirstCodeWords(words.views, 0, country);
    if (code == 0 || code >= n) return false;
    for (std::size_t i = code; i < n; ++i)
      if (HasDigit(words.views[i])) return false;
    return true;
  }
  switch (country) {
    case Country::kUSA:
    case Country::kCAN:
    case Country::kAUS:
    case Country::kNZL:
    case Country::kGBR:
      break;
    default:
      return false;
  }
  // The country's name as the last piece ("..., London SW1A 2AA, United
  // Kingdom"), as Korea's and Hong Kong's are.
  const std::u16string_view text(piece.GetUnits(), piece.GetUnitLength());
  if (NamesCountry(allocator, text, country)) return true;
  const LineWords words = Split(piece);
  const std::size_t n = words.views.size();
  if (n == 0) return false;
  const std::size_t postal = PostalCodeWordsAtEnd(allocator, words.views, n, country);
  return postal > 0 || ProvinceWordsAtEnd(allocator, words.views, n, country) > 0;
}

namespace {

// A line that opens with a house's, a building's or an estate's name, a
// unit before it allowed, in the countries that write it so: "Rose Cottage
// Mill Lane Ashford TN24 8AB" and "Brighton Pavilion Esplanade Brighton VIC
// 3186" end their delivery part after the street's type, "Rialto Towers 525
// Collins Street Melbourne VIC 3000" as its street line after the name
// does, and "Unit 5 Riverside Industrial Estate Manchester M17 1AB", with
// no street, after the name. The line ends in its postal code.
bool CutAfterBuildingName(const UniString& line, const LineWords& words, std::int32_t country,
                          ZBRL::Allocator* allocator, std::uint32_t& cut) {
  if (!WritesNameBeforeStreet(country)) return false;
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t unit = UnitWordsBeforeName(w);
  if (HasDigit(w[0]) || (unit == 0 && InList(kUnitWords, w[0]))) return false;
  std::size_t end = w.size();
  end -= CountryNameWordsAtEnd(allocator, words, end, country);
  const std::size_t postal = PostalCodeWordsAtEnd(allocator, w, end, country);
  if (postal == 0) return false;
  end -= postal;
  // The province may be the locality itself ("Manchester M17 1AB").
  const std::size_t province = ProvinceWordsAtEnd(allocator, w, end, country);
  const std::size_t name = BuildingNameWords(w, unit, end);
  if (name == 0) return false;
  const std::size_t from = unit + name;
  if (IsAllDigits(w[from])) {
    return unit == 0 && CutBeforeLastLine(line, Tail(words, from), country, allocator, cut);
  }
  std::size_t d = UnnumberedStreetEnd(w, from, end - province, country);
  if (d == 0) {
    // No street: the locality follows the name, and holds no street type
    // ("Church Hall Lane" is a street's name).
    for (std::size_t i = from; i < end; ++i)
      if (InList(kStreetTypes, w[i])) return false;
    d = from;
  }
  if (d >= end - province && province == 0) return false;
  if (d >= end) return false;
  if (end - province - d > kMostPlaceWords) return false;
  for (std::size_t i = d; i < end; ++i)
    if (HasDigit(w[i])) return false;
  cut = words.starts[d];
  return true;
}

}  // namespace

bool FindOneLineAddressCut(ZBRL::Allocator* allocator, const UniString& line,
                           std::int32_t country, std::uint32_t& cut) {
  if (country == Country::kKOR) {
    const LineWords words = Split(line);
    return words.views.size() >= 3 && CutAfterKoreanRoad(allocator, words, cut);
  }
  bool lastLineFirst = false;
  switch (country) {
    case Country::kUSA:
    case Country::kCAN:
    case Country::kAUS:
    case Country::kNZL:
    case Country::kGBR:
      lastLineFirst = true;
      break;
    default:
      if (!IsPostalFirstCountry(country)) return false;
      break;
  }
  const LineWords words = Split(line);
  if (words.views.size() < 3) return false;
  if (!lastLineFirst) {
    return CutBeforePostalCode(words, country, cut) ||
           CutBeforeKnownLocality(line, words, country, cut);
  }
  // An organisation's name before the street ("Acme Corp 250 Main St Boise
  // ID 83702") stays with the delivery part.
  std::size_t name = LeadingNameWords(words.views, words.views.size());
  // As does a name without a legal form before the house number ("Blue
  // Bottle Coffee 66 Mint St San Francisco CA 94103"; in Britain a house's
  // name too).
  if (name == 0) name = LeadingBritishNameWords(words.views);
  if (name > 0 && CutBeforeLastLine(line, Tail(words, name), country, allocator, cut)) return true;
  // So does a unit before the house number ("Suite 300 200 Main St Boise ID
  // 83702").
  const std::size_t unit = LeadingUnitWords(words.views);
  if (unit > 0 && CutBeforeLastLine(line, Tail(words, unit), country, allocator, cut)) return true;
  // And a British unit with the house's name after it ("Flat 3 Rose House
  // 12 High Street Oxford OX1 4AA").
  const std::size_t house = BritishUnitAndNameWords(words, country);
  if (house > 0 && CutBeforeLastLine(line, Tail(words, house), country, allocator, cut))
    return true;
  if (CutBeforeLastLine(line, words, country, allocator, cut)) return true;
  // A house's, a building's or an estate's name before the street.
  return CutAfterBuildingName(line, words, country, allocator, cut);
}

namespace {

// FindNameBeforeStreet in the countries whose last line is "postal code
// locality": a company's name ending in its legal form, then a street line
// of name words and a house number ("Müller GmbH Hauptstraße 5"), in France
// a house number and name words ("Baron SARL 1 Passage de Vaugirard").
// True when a word of `piece` is one of kPostalFirstLegalForms; read in
// place, as most pieces hold none.
bool HoldsPostalFirstLegalForm(const UniString& piece) {
  const char16_t* p = piece.GetUnits();
  const std::uint32_t n = piece.GetUnitLength();
  // A name, its legal form and a street line take four words at least.
  std::uint32_t blanks = 0;
  for (std::uint32_t i = 0; i < n && blanks < 3; ++i) blanks += p[i] == u' ' ? 1 : 0;
  if (blanks < 3) return false;
  constexpr std::uint32_t kLongest = 5;
  char16_t word[kLongest];
  for (std::uint32_t i = 0; i < n;) {
    while (i < n && (p[i] == u' ' || p[i] == u'\t')) ++i;
    const std::uint32_t start = i;
    while (i < n && p[i] != u' ' && p[i] != u'\t') ++i;
    std::uint32_t length = i - start;
    if (length > 1 && p[i - 1] == u'.') --length;
    if (length < 2 || length > kLongest) continue;
    // The first letters of the forms.
    const char16_t c0 = p[start] >= u'a' && p[start] <= u'z'
                            ? static_cast<char16_t>(p[start] - u'a' + u'A')
                            : p[start];
    if (std::u16string_view(u"GAKOUESLBNP").find(c0) == std::u16string_view::npos) continue;
    for (std::uint32_t k = 0; k < length; ++k) {
      const char16_t c = p[start + k];
      word[k] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    }
    const std::u16string_view w(word, length);
    const std::u16string_view list = kPostalFirstLegalForms;
    for (std::size_t at = list.find(w); at != std::u16string_view::npos;
         at = list.find(w, at + 1)) {
      if (list[at - 1] == u' ' && at + length < list.size() && list[at + length] == u' ')
        return true;
    }
  }
  return false;
}

bool FindNameBeforePostalFirstStreet(const UniString& piece, std::int32_t country,
                                     std::uint32_t& cut) {
  // Outside France the piece ends in the house number: a digit, or a letter
  // after one.
  const std::uint32_t units = piece.GetUnitLength();
  const char16_t* p = piece.GetUnits();
  auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  if (country != Country::kFRA &&
      (units < 2 || !(digit(p[units - 1]) || digit(p[units - 2]) || p[units - 2] == u'/')))
    return false;
  if (!HoldsPostalFirstLegalForm(piece)) return false;
  const LineWords words = Split(piece);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  std::size_t k = 0;
  while (k < n && !HasDigit(w[k]) && !InList(kPostalFirstLegalForms, w[k])) ++k;
  // At least one word of the name before its legal form, two words of the
  // street after it.
  if (k == 0 || k + 3 > n || !InList(kPostalFirstLegalForms, w[k])) return false;
  const std::size_t first = k + 1;
  std::size_t digits = 0;
  for (std::size_t i = first; i < n; ++i) digits += HasDigit(w[i]) ? 1 : 0;
  const bool numberLast = IsPlainHouseNumber(w[n - 1]) && !HasDigit(w[first]);
  const bool numberFirst =
      country == Country::kFRA && IsPlainHouseNumber(w[first]) && !HasDigit(w[n - 1]);
  if (digits != 1 || !(numberLast || numberFirst)) return false;
  cut = words.starts[first];
  return true;
}

}  // namespace

bool FindUnitBeforeBritishName(const UniString& piece, std::int32_t country, std::uint32_t& cut) {
  if (country != Country::kGBR) return false;
  const LineWords words = Split(piece);
  // A unit and a house's name, then the street line; or a unit and an
  // estate's or a building's name, a street without its number after it
  // or none ("Unit 5 Riverside Industrial Estate").
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  if (BritishUnitAndNameWords(words, country) == 0) {
    const std::size_t unit = UnitWordsBeforeName(w);
    const std::size_t name = unit == 0 ? 0 : BuildingNameWords(w, unit, n, true);
    if (name == 0 || (unit + name < n && UnnumberedStreetEnd(w, unit + name, n, country) != n))
      return false;
  }
  cut = words.starts[2];
  return true;
}

bool FindNameBeforeStreet(const UniString& piece, std::int32_t country, std::uint32_t& cut) {
  if (IsPostalFirstCountry(country)) return FindNameBeforePostalFirstStreet(piece, country, cut);
  if (!WritesLocalityFirst(country)) return false;
  // A name opens the piece, not a number.
  std::u16string first;
  if (FirstWord(piece, first)) return false;
  const LineWords words = Split(piece);
  const std::vector<std::u16string_view>& w = words.views;
  std::size_t name = LeadingNameWords(w, w.size());
  if (name == 0 && country == Country::kGBR) name = BritishNameBeforeStreetLine(w);
  if (name == 0 && WritesNameBeforeStreet(country)) {
    // A house's or a building's name before its street, with its house
    // number ("Rialto Towers 525 Collins Street") or without ("Rose Cottage
    // Mill Lane").
    const std::size_t k = BuildingNameWords(w, 0, w.size());
    if (k > 0 && UnnumberedStreetEnd(w, k, w.size(), country) == w.size()) {
      cut = words.starts[k];
      return true;
    }
    if (k > 0 && IsAllDigits(w[k])) name = k;
  }
  // The rest is a street line: the number and the street's name.
  if (name == 0 || name + 1 >= w.size() || HasDigit(w[name + 1])) return false;
  cut = words.starts[name];
  return true;
}

bool FindLocalityInDeliveryPiece(ZBRL::Allocator* allocator, const UniString& piece,
                                 const UniString& last, std::int32_t country,
                                 std::uint32_t& cut) {
  if (!WritesLocalityFirst(country)) return false;
  // The piece is a delivery part: it starts with its house number or a post
  // box, or names a general delivery (the one-line cut needs either).
  if (!OpensDeliveryPart(piece)) return false;
  const LineWords below = Split(last);
  std::size_t end = below.views.size();
  if (end == 0) return false;
  end -= PostalCodeWordsAtEnd(allocator, below.views, end, country);
  end -= ProvinceWordsAtEnd(allocator, below.views, end, country);
  if (end != 0) return false;
  UniString joined(allocator, piece);
  joined.AppendAscii(" ");
  joined.Append(last);
  std::uint32_t at = 0;
  if (!FindOneLineAddressCut(allocator, joined, country, at) || at == 0 ||
      at >= piece.GetUnitLength()) {
    return false;
  }
  cut = at;
  return true;
}

bool FindUnitAtEnd(const UniString& piece, std::int32_t country, std::uint32_t& cut) {
  if (!WritesLocalityFirst(country)) return false;
  const LineWords words = Split(piece);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  std::size_t unit = 0;
  if (n >= 1 && w[n - 1].size() > 1 && w[n - 1][0] == u'#' && HasDigit(w[n - 1])) {
    unit = 1;
  } else if (n >= 2 && HasDigit(w[n - 1]) && w[n - 1].size() <= 6 && InList(kUnitWords, w[n - 2])) {
    unit = 2;
  } else if (n >= 2 && IsOrdinal(w[n - 2]) && (w[n - 1] == u"FLOOR" || w[n - 1] == u"FL")) {
    unit = 2;
  }
  if (unit == 0) return false;
  cut = words.starts[n - unit];
  return true;
}

bool FindUnitBeforeLastLine(ZBRL::Allocator* allocator, const UniString& piece,
                            std::int32_t country, std::uint32_t& cut) {
  if (!WritesLocalityFirst(country)) return false;
  // The piece opens with a unit.
  std::u16string first;
  FirstWord(piece, first);
  if (first.empty() || (first[0] != u'#' && !InList(kUnitWords, first))) return false;
  const LineWords words = Split(piece);
  const std::vector<std::u16string_view>& w = words.views;
  std::size_t unit = 0;
  if (!w.empty() && w[0].size() > 1 && w[0][0] == u'#' && HasDigit(w[0])) {
    unit = 1;
  } else if (w.size() >= 2 && InList(kUnitWords, w[0]) && HasDigit(w[1])) {
    unit = 2;
  }
  if (unit == 0 || unit >= w.size()) return false;
  std::size_t end = w.size();
  const std::size_t postal = PostalCodeWordsAtEnd(allocator, w, end, country);
  end -= postal;
  const std::size_t province = ProvinceWordsAtEnd(allocator, w, end, country);
  end -= province;
  if ((postal == 0 && province == 0) || end <= unit) return false;
  for (std::size_t i = unit; i < end; ++i)
    if (HasDigit(w[i])) return false;
  cut = words.starts[unit];
  return true;
}

namespace {

// Words that end the name of a shop, a practice or a firm of partners in
// Britain, where a name before the street is otherwise a house's.
constexpr std::u16string_view kBritishTradeWords =
    u" BAKERY BAKERS BUTCHERS COFFEE CAFE DENTAL DENTIST DENTISTS BOOKS BOOKSHOP HARDWARE "
    u"FLORIST FLORISTS PHARMACY CHEMIST CHEMISTS SURGERY SOLICITORS ACCOUNTANTS GARAGE "
    u"MOTORS GROUP BROTHERS SONS PARTNERS ASSOCIATES OPTICIANS SALON BARBERS ";

// The number of name words before the house number and street of an
// English-form street line: two to five words without digits, none a unit
// word nor a street type, not a post box or general delivery, then a house
// number and one to six words without digits ending in a street type (a
// directional after it allowed); 0 when the words do not run so.
std::size_t OrganisationWordsBeforeEnglishStreet(const std::vector<std::u16string_view>& w,
                                                 std::int32_t country) {
  std::size_t k = 0;
  while (k < w.size() && !HasDigit(w[k])) {
    if (InList(kUnitWords, w[k]) || InList(kStreetTypes, w[k])) return 0;
    ++k;
  }
  if (k < 2 || k > 5 || k + 2 >= w.size() || !IsPlainHouseNumber(w[k])) return 0;
  if (w[0] == u"PO" || w[0] == u"P.O" || w[0] == u"GENERAL") return 0;
  std::size_t end = w.size();
  for (std::size_t i = k + 1; i < end; ++i)
    if (HasDigit(w[i])) return 0;
  if (end - k > 2 && (InList(kDirectionals, w[end - 1]) || InList(kWrittenDirectionals, w[end - 1])))
    --end;
  if (end - k > 7) return 0;
  const std::u16string_view type = w[end - 1];
  const bool british = country == Country::kGBR;
  // A British street of THE and one word has no type ("The Glebe").
  const bool named = british && end == w.size() && end - k == 3 && w[k + 1] == u"THE";
  if (!named && !InList(kStreetTypes, type) && !InList(kOtherStreetTypes, type) &&
      !(british && InList(kBritishStreetTypes, type))) {
    return 0;
  }
  if (british) {
    bool partners = false;
    for (std::size_t i = 1; i + 1 < k; ++i) partners = partners || w[i] == u"AND" || w[i] == u"&";
    if (!partners && !InList(kBritishTradeWords, w[k - 1])) return 0;
  }
  return k;
}

// Words before a German street's name that belong to it ("Alte
// Landstraße", "Lange Straße").
constexpr std::u16string_view kGermanStreetAdjectives =
    u" ALTE ALTER NEUE NEUER OBERE OBERER UNTERE UNTERER KLEINE GROSSE GROßE LANGE BREITE HOHE "
    u"MITTLERE HINTERE VORDERE ";
// Street words written as a word of their own after the name ("Mariahilfer
// Straße").
constexpr std::u16string_view kGermanStreetWords = u" STRASSE STRAßE STR GASSE WEG PLATZ ALLEE ";

// Titles before a person's name, as Split gives them.
constexpr std::u16string_view kGermanTitles = u" DR PROF MAG ING DIPL ";

// True for a word that may be a given name: two characters or more, no
// hyphen, full stop, ampersand or digit.
bool IsPlainNameWord(std::u16string_view w) {
  if (w.size() < 2) return false;
  for (char16_t c : w)
    if (c == u'-' || c == u'.' || c == u'&' || (c >= u'0' && c <= u'9')) return false;
  return true;
}

// The number of name words before a German, Austrian or Swiss street line
// of `w` (a street's name, its house number last): the street starts at a
// preposition that opens street names or at the first word ending in a
// street word; a street word of its own takes the word before it, an
// adjective before the name too. At least two name words, or one joined by
// a hyphen; 0 when none.
std::size_t OrganisationWordsBeforeGermanStreet(const std::vector<std::u16string_view>& w,
                                                const StreetWordRule& rule) {
  const std::size_t n = w.size();
  if (n < 3 || !IsPlainHouseNumber(w[n - 1])) return 0;
  std::size_t s = 0;
  while (s + 1 < n && !InList(rule.leading, w[s]) && !EndsWithOneOf(w[s], rule.endings)) ++s;
  if (s + 1 >= n) return 0;
  if (InList(kGermanStreetWords, w[s]) && s > 0) --s;
  if (s > 0 && InList(kGermanStreetAdjectives, w[s - 1])) --s;
  // A street named by a given name and a surname joined to the street word
  // ("Thomas Koschat-Gasse") takes the given name, when two name words stay
  // before it and a title does not name the person ("Praxis Dr. Müller
  // Mozart-Straße").
  if (s >= 3 && w[s].find(u'-') != std::u16string_view::npos &&
      IsPlainNameWord(w[s - 1]) && w[s - 2].back() != u'.' &&
      !InList(kGermanTitles, w[s - 2])) {
    --s;
  }
  // A name of one word is a firm's of two family names ("Rath-Breu"); else
  // it may be a part of the street's.
  if (s == 0 || (s == 1 && w[0].find(u'-') == std::u16string_view::npos)) return 0;
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (HasDigit(w[i])) return 0;
  return s;
}

// The number of name words before a French street line of `w` (the house
// number, then a street type and its name): at least two, without digits.
std::size_t OrganisationWordsBeforeFrenchStreet(const std::vector<std::u16string_view>& w,
                                                const StreetWordRule& rule) {
  std::size_t k = 0;
  while (k < w.size() && !HasDigit(w[k])) {
    if (InList(rule.leading, w[k])) return 0;
    ++k;
  }
  if (k < 2 || k + 2 >= w.size() || !IsPlainHouseNumber(w[k])) return 0;
  // Split leaves letters outside ASCII as written: ALLéE is ALLÉE.
  std::u16string type(w[k + 1]);
  for (char16_t& c : type)
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<char16_t>(c - 0x20);
  if (!InList(rule.leading, type)) return 0;
  for (std::size_t i = k + 1; i < w.size(); ++i)
    if (HasDigit(w[i])) return 0;
  return k;
}

}  // namespace

bool NameEndsInTradeWord(const UniString& piece) {
  const LineWords words = Split(piece);
  const std::vector<std::u16string_view>& w = words.views;
  std::size_t k = 0;
  while (k < w.size() && !HasDigit(w[k])) ++k;
  return k > 0 && k < w.size() && InList(kBritishTradeWords, w[k - 1]);
}

bool FindOrganisationBeforeStreet(const UniString& piece, std::int32_t country,
                                  std::uint32_t& cut) {
  const bool english = WritesLocalityFirst(country);
  const bool german =
      country == Country::kDEU || country == Country::kAUT || country == Country::kCHE;
  if (!english && !german && country != Country::kFRA) return false;
  // A name, a house number and a street take two blanks and a digit at
  // least; read in place, as most pieces are no such line.
  std::uint32_t blanks = 0;
  bool digit = false;
  for (std::uint32_t i = 0; i < piece.GetUnitLength(); ++i) {
    const char16_t c = piece.GetUnits()[i];
    blanks += c == u' ' ? 1 : 0;
    digit = digit || (c >= u'0' && c <= u'9');
  }
  // A name opens the piece, not a number nor a word that opens a German or
  // Swiss street's name ("Am Markt 1", "Rue du Rhône 40").
  char16_t opening[8];
  std::uint32_t length = 0;
  bool hyphen = false;
  for (std::uint32_t i = 0; i < piece.GetUnitLength() && piece.GetUnits()[i] != u' '; ++i) {
    const char16_t c = piece.GetUnits()[i];
    if (c >= u'0' && c <= u'9') return false;
    hyphen = hyphen || c == u'-';
    if (length < 8) opening[length] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    ++length;
  }
  // Two name words (in Germany one of two family names joined by a
  // hyphen), the house number and the street's words.
  const std::uint32_t least = english ? 3 : german ? (hyphen ? 2 : 3) : 4;
  if (blanks < least || !digit) return false;
  for (const StreetWordRule& r : kStreetWordRules) {
    if (german && r.country == country && length <= 8 &&
        InList(r.leading, std::u16string_view(opening, length))) {
      return false;
    }
  }
  // Split takes the ASCII letters to capitals and keeps the offsets.
  const LineWords words = Split(piece);
  const std::vector<std::u16string_view>& w = words.views;
  std::size_t name = 0;
  if (english) {
    name = OrganisationWordsBeforeEnglishStreet(w, country);
  } else {
    for (const StreetWordRule& r : kStreetWordRules) {
      if (r.country != country) continue;
      name = german ? OrganisationWordsBeforeGermanStreet(w, r)
                    : OrganisationWordsBeforeFrenchStreet(w, r);
    }
  }
  if (name == 0) return false;
  cut = words.starts[name];
  return true;
}

namespace {

// The house numbers written as words, one to twenty.
constexpr std::u16string_view kNumberWords[] = {
    u"ONE",     u"TWO",     u"THREE",     u"FOUR",     u"FIVE",     u"SIX",     u"SEVEN",
    u"EIGHT",   u"NINE",    u"TEN",       u"ELEVEN",   u"TWELVE",   u"THIRTEEN", u"FOURTEEN",
    u"FIFTEEN", u"SIXTEEN", u"SEVENTEEN", u"EIGHTEEN", u"NINETEEN", u"TWENTY"};

}  // namespace

bool OpensWithNumberWord(const UniString& text) {
  const char16_t* p = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t i = 0;
  while (i < n && (p[i] == u' ' || p[i] == u'\t')) ++i;
  // The word in capitals, in place; more words after it.
  char16_t word[9];
  std::uint32_t length = 0;
  for (; i < n && p[i] != u' ' && p[i] != u'\t'; ++i) {
    if (length == 9) return false;
    word[length++] = p[i] >= u'a' && p[i] <= u'z' ? static_cast<char16_t>(p[i] - u'a' + u'A') : p[i];
  }
  if (i == n) return false;
  for (std::u16string_view number : kNumberWords)
    if (number == std::u16string_view(word, length)) return true;
  return false;
}

std::uint32_t NumberWordValue(const UniString& word) {
  if (word.GetUnitLength() > 9) return 0;
  char16_t upper[9];
  const char16_t* p = word.GetUnits();
  const std::uint32_t n = word.GetUnitLength();
  for (std::uint32_t i = 0; i < n; ++i)
    upper[i] = p[i] >= u'a' && p[i] <= u'z' ? static_cast<char16_t>(p[i] - u'a' + u'A') : p[i];
  for (std::size_t i = 0; i < std::size(kNumberWords); ++i)
    if (kNumberWords[i] == std::u16string_view(upper, n)) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

bool FindNumberWordBeforeStreet(const UniString& line, std::int32_t country,
                                std::uint32_t& streetStart) {
  switch (country) {
    case Country::kUSA: case Country::kCAN: case Country::kAUS: case Country::kNZL:
    case Country::kGBR: case Country::kIRL:
      break;
    default:
      return false;
  }
  const LineWords words = Split(line);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  if (n < 3 || n > 7) return false;
  std::size_t value = 0;
  for (std::size_t i = 0; i < std::size(kNumberWords) && value == 0; ++i)
    if (w[0] == kNumberWords[i]) value = i + 1;
  // Streets named by a number of things ("Seven Sisters Road", "Nine Elms
  // Lane", "Ten Mile Road", "Five Points Rd").
  static constexpr std::u16string_view kCountedWords =
      u" MILE MILES SISTERS ELMS OAKS BRIDGES WAYS ACRES DIALS BELLS TREES ASHES HOUSES STONES "
      u"WELLS CROSSES CHIMNEYS POUNDS CORNERS POINTS RIVERS FORKS PINES HILLS LAKES SPRINGS "
      u"WINDS PONDS ";
  if (value == 0 || InList(kCountedWords, w[1])) return false;
  for (std::size_t i = 1; i < n; ++i) {
    if (HasDigit(w[i]) || InList(kUnitWords, w[i])) return false;
  }
  const std::u16string_view type = w[n - 1];
  // END ends streets in New Zealand too ("West End").
  if (!InList(kStreetTypes, type) && !InList(kOtherStreetTypes, type) &&
      !(country == Country::kGBR && InList(kBritishStreetTypes, type)) &&
      !(country == Country::kNZL && type == u"END")) {
    return false;
  }
  streetStart = words.starts[1];
  return true;
}

bool FindBareUnitAfterStreet(const UniString& line, std::int32_t country,
                             std::uint32_t& unitStart) {
  if (country != Country::kCAN) return false;
  const LineWords words = Split(line);
  const std::vector<std::u16string_view>& w = words.views;
  std::size_t n = w.size();
  if (n < 4 || n > 9 || !IsPlainHouseNumber(w[0]) || !IsBareUnitNumber(w[n - 1], country))
    return false;
  --n;
  if (InList(kDirectionals, w[n - 1]) || InList(kWrittenDirectionals, w[n - 1])) --n;
  if (n < 3) return false;
  for (std::size_t i = 1; i < n; ++i)
    if (HasDigit(w[i])) return false;
  if (!InList(kStreetTypes, w[n - 1]) && !InList(kOtherStreetTypes, w[n - 1])) return false;
  // A road named by its class and number ("52022 Range Road 232") ends in
  // the road's number, not a unit's.
  if (IsRoadClassBeforeType(w, RoadClassStart(w), n - 1)) return false;
  unitStart = words.starts[w.size() - 1];
  return true;
}

bool IsRoadClassWord(std::u16string_view word) { return InList(kRoadClassWords, word); }

bool FindUsNumberedRoadNumber(const UniString& line, std::uint32_t& blank) {
  const LineWords words = Split(line);
  const std::vector<std::u16string_view>& w = words.views;
  const std::size_t n = w.size();
  if (n < 4 || n > 8 || !IsPlainHouseNumber(w[0])) return false;
  // The road's number ends the line, right after its type.
  const std::size_t type = n - 2;
  if (!IsShortNumber(w[n - 1]) || (w[type] != u"ROAD" && w[type] != u"RD")) return false;
  // The US line parser reads county and state roads whole.
  const std::u16string_view before = w[type - 1];
  if (before == u"COUNTY" || before == u"CNTY" || before == u"CTY" || before == u"STATE")
    return false;
  if (!IsRoadClassBeforeType(w, RoadClassStart(w), type)) return false;
  blank = words.starts[type] + static_cast<std::uint32_t>(words.upper[type].size());
  // A full stop after RD stays with the type ("Rd. 12").
  if (blank < line.GetUnitLength() && line.GetUnits()[blank] == u'.') ++blank;
  return blank < line.GetUnitLength() && line.GetUnits()[blank] == u' ';
}

bool IsMisspeltEnglishStreetType(const UniString& word) {
  std::u16string upper;
  for (std::uint32_t i = 0; i < word.GetUnitLength(); ++i) {
    const char16_t c = word.GetUnits()[i];
    upper += c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
  }
  if (!upper.empty() && upper.back() == u'.') upper.pop_back();
  return IsMisspeltTypeOf(kStreetTypes, upper);
}

}  // namespace QV
