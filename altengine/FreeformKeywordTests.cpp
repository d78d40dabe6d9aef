// The keyword tests of Indian address lines.

#include "altengine/FreeformKeywordTests.h"

#include <iterator>

#include "altengine/FreeformText.h"
#include "text/UniStringClassTests.h"

namespace QV {

namespace {

// Decides what a line of an Indian address holds, such as a building, a street, a post box or a
// PIN code, by comparing its cleaned text with word tables. Many tests start with Prepare, which
// trims, upper-cases and optionally filters, so the tables are in upper case. The tests work on
// the caller's text and may leave it changed or shortened; when they call one another they pass a
// copy where the text is still needed. They share no state, and one line can satisfy several of
// them. QV_WORDS passes a table and its length as two arguments, so it needs a real array.
#define QV_WORDS(list) list, std::size(list)

// The blank after "OFF" keeps "OFFICE" from matching. NEAR and OPP are not in this table because
// its users test them separately, one at the start of the line and the other anywhere in it.
const char* const kLandmarkContains[] = {"OFF ", "NEXT ", "BEHIND", "OFF.", "OPPOSITE"};
const char* const kLandmarkBegins[] = {"NEAR ", "OFF ",     "NEXT ", "BEHIND",
                                       "OFF.",  "OPPOSITE", "OPP "};
// Compared with whole words, unlike the tables that are searched for inside the text.
const char* const kBuildingWords[] = {
    "BUILDINGS", "BUILDING", "BDG",     "BLDG",      "PLOT",  "QUATER",    "QUATERS",
    "QUARTERS",  "QRTS",     "PALACE",  "SOC",       "SOCIETY", "HOUSE",   "APARTMENT",
    "TOWER",     "TOWERS",   "FLAT",    "CHAMBER",   "BUNGLOWS", "PLOTS",  "RESIDENCY",
    "HOMES",     "HALL",     "VILLA",   "NIVAS",     "COTTAGE", "WING"};
const char* const kBuildingNameWords[] = {"BHAVAN", "ARCADE", "SADAN", "SAGAR"};
const char* const kComplexRefusals[] = {"RD", "ROAD", "COLONY", "PHASE", "AREA"};
const char* const kSubBuildingWords[] = {"FL",  "FLR", "FLRS", "FLOOR", "FLOORS",
                                         "UNIT", "ROOM", "APP", "LEVEL", "AP",
                                         "APT", "APTS", "SUITE", "SUITES", "STE"};
const char* const kCities[] = {
    "MADRAS",    "CHENNAI",     "NEW DELHI", "DELHI",     "CALCUTTA",   "KOLKATA",
    "KALKUTTA",  "KALKUTA",     "BOMBAY",    "MUMBAI",    "BENGALURU",  "BANGALORE",
    "BANGALURU", "PUDUCHERRY",  "PONDICHERRY", "TAMLUK",  "WESTEND",    "KOLKATTA",
    "THANE",     "HYDERABAD",   "AHMEDABAD", "PUNE",      "KANPUR",     "INDORE",
    "JAIPUR",    "VADODARA",    "SURAT",     "NAGPUR",    "LUCKNOW",    "PATNA",
    "BHOPAL",    "NASHIK",      "AURANGABAD", "GANDHINAGAR"};
// Short entries such as "UP" and "AP" work only because the whole text must be equal to them; a
// search inside the text would find them in many other words.
const char* const kStates[] = {
    "PUNJAB",     "HARYANA",        "MH",            "MAH",   "GUJARAT",
    "MAHARASHTRA", "KARNATAKA",     "AP",            "WB",    "WEST BENGAL",
    "TAMIL NADU", "ANDHRA PRADESH", "UTTAR PRADESH", "ASSAM", "RAJASTHAN",
    "SIKKIM",     "TELANGANA",      "TRIPURA",       "MANIPUR", "UP"};
const char* const kRecipientBegins[] = {"ATTN ", "MR ", "MRS ", "MISS ", "MISTER "};
const char* const kOfficialRefusals[] = {"OFFICER", "ROAD", "STREET", "LANE", "FLAT"};
const char* const kOfficialWords[] = {"DEPARTMENT", "OFFICE",     "POST MASTER",
                                      "POSTMASTER", "CONSULTANT", "DEPT "};
const char* const kPostBoxRefusals[] = {"ROAD", "STREET", "LANE"};
const char* const kPostBoxWords[] = {"PB ", " RESTANTE", "POBOX", "POSTOFFICE", "POST OFFICE"};
const char* const kStreetWords1[] = {"MARG", "ROAD"};
const char* const kStreetWords2[] = {"LANE",    "PLAZA", "GALI",   "GALLI",
                                     "HIGHWAY", "CROSS", "CIRCLE", "SARANI"};
const char* const kOrganizationWords[] = {"LTD", "CMP", "COMPANY", "LIMITED",
                                          "CO",  "CORP", "SERVICES"};
const char* const kInstitutionWords[] = {"BANK", "SCHOOL", "HOSPITAL"};
const char* const kPremiseBegins[] = {"6 TEN", "365 ENJOY", "BUILDING", "STATUS"};
const char* const kPremiseContains[] = {"MEDICAL", "MULTIPLEX", "PLOT", "SECTOR"};

// Trims, cleans with upper-casing and, with `filter`, drops everything but
// blanks, ASCII letters and digits. False for an empty text.
bool Prepare(UniString& text, bool filter) {
  // False means only that the text was empty on entry. A text of blanks or punctuation can come
  // back empty with a true result, so callers must cope with an empty text afterwards.
  if (text.IsEmpty()) return false;
  text.TrimIfSpaced();
  if (!text.IsEmpty()) CleanForKeywordTest(text, true);
  // Filtering comes after cleaning, which has already turned periods into blanks. "A.B,C" thus
  // becomes "A BC": the period still separates words, while the dropped comma joins them.
  if (filter) text.ApplyFilterPass(0);
  return true;
}

UniString BlankFree(const UniString& text) {
  UniString copy(text);
  copy.RemoveCodePoint(0x20);
  return copy;
}

bool BeginsWithLandmark(const UniString& text) {
  for (const char* word : kLandmarkBegins) {
    if (BeginsWith(text, word)) return true;
  }
  return false;
}

bool IsDigitString(const UniString& text) {
  return !text.IsEmpty() && (text.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(text);
}

}  // namespace

void CleanForKeywordTest(UniString& text, bool upper) {
  if (upper) UpperIfLower(text);
  // The rows apply in order. Periods become blanks before the slash rows run, so "12./5" turns
  // into "12 /5" and then "12/5".
  static const char* const kReplacements[][2] = {
      {";", ","}, {".", " "}, {" / ", "/"}, {"/ ", "/"}, {" /", "/"}};
  for (const auto& row : kReplacements) {
    if (text.IsEmpty()) break;
    ReplaceAscii(text, row[0], row[1]);
  }
  // Replaced periods can leave double or trailing blanks: "REV. FR." becomes "REV  FR " and only
  // here "REV FR". The word tests depend on single blanks.
  text.CollapseRuns(0x20);
  text.TrimIfSpaced();
}

bool FreeformKeywordTests::IsJunkLine(UniString& text) const {
  if (!Prepare(text, true)) return false;
  text.RemoveCodePoint(0x20);
  static const char* const kJunk[] = {"TEST", "TIMEDDELIVERY", "NO", "NUM"};
  // An empty text at this point held nothing but blanks or punctuation, which counts as junk; a
  // text that was empty on entry does not.
  if (text.IsEmpty() || EqualsAny(text, QV_WORDS(kJunk))) return true;
  // "Old No 12" becomes "OLDNO12", 7 characters, and is junk. From 10 characters on, the line is
  // taken to hold more than an old number.
  return BeginsWith(text, "OLDNO") && text.GetCharLength() < 10;
}

bool FreeformKeywordTests::IsNewNumberLine(UniString& text) const {
  if (!Prepare(text, true)) return false;
  text.RemoveCodePoint(0x20);
  // "New No 12A" becomes "NEWNO12A" and is cut to "12A", which then passes as a house number. A
  // line without the prefix is tested as it stands, and a bare "NEWNO" leaves an empty text, which
  // fails.
  if (BeginsWith(text, "NEWNO") && text.GetCharLength() < 10) {
    text.RemoveAll(LiteralLike(text, "NEWNO"));
  }
  return LooksLikeHouseNumberNotAp(text);
}

bool FreeformKeywordTests::IsIndiaCountryWord(UniString& text) const {
  if (!Prepare(text, false)) return false;
  // "I N D" is listed because cleaning turns "I.N.D." into exactly that.
  static const char* const kNames[] = {"IND", "I N D", "IN"};
  if (EqualsAny(text, QV_WORDS(kNames))) return true;
  // Accepts other single words that begin like the country name, "INDIAN" for example, up to 9
  // characters.
  return text.CountWords() == 1 && BeginsWith(text, "INDI") && text.GetCharLength() < 10;
}

bool FreeformKeywordTests::IsBuildingLine(UniString& text) const {
  if (!Prepare(text, true)) return false;
  // Keeps the whole line without blanks, because the loop below shortens the text itself.
  const UniString w = BlankFree(text);
  if (!IsAsciiAlnum(w, false)) return false;
  if (text.CountWords() < 2) return false;
  // Each round cuts one word off the end, so the loop ends.
  while (text.CountWords() >= 2) {
    // The word is removed from the text, so the checks below see only what stood before it. In
    // "GREEN TOWER MAIN GATE" the rounds try GATE, MAIN and then TOWER, which matches. The first
    // word is never tried: "TOWER 5" fails, whereas "PLOT 5" passes through the next check.
    const UniString word = UniString::TakeTailAt(0x20, text);
    if (BeginsWith(text, "PLOT")) return true;
    const bool named = EqualsAny(word, QV_WORDS(kBuildingWords)) || Contains(text, " WING") ||
                       Contains(text, "BHAVAN") || EqualsAny(word, QV_WORDS(kBuildingNameWords));
    if (!named) {
      if (!Contains(text, "COMPLEX")) continue;
      // Searches the whole line, so a refusing word that was already cut off still counts.
      if (ContainsAny(w, QV_WORDS(kComplexRefusals))) continue;
    }
    // A landmark word rejects this round only, since a later round may have cut it off. In "ROSE
    // VILLA OFF MAIN HALL", HALL is rejected because of "OFF ", but VILLA is accepted once the
    // text is down to "ROSE".
    if (BeginsWith(text, "NEAR ") || ContainsAny(text, QV_WORDS(kLandmarkContains)) ||
        BeginsWith(text, "OPP ")) {
      continue;
    }
    return true;
  }
  return false;
}

bool FreeformKeywordTests::IsShortNumber(UniString& text) const {
  if (!Prepare(text, true)) return false;
  const UniString w = BlankFree(text);
  // Blanks and punctuation are gone by now, so "12/34" counts as the four digits 1234.
  return IsDigitString(w) && w.GetCharLength() < 6;
}

bool FreeformKeywordTests::HasBlockWord(UniString& text) const {
  if (!Prepare(text, true)) return false;
  const UniString w = BlankFree(text);
  return Contains(w, "BLK") || Contains(w, "BLOCK");
}

bool FreeformKeywordTests::IsCodeOrBlock(UniString& text) const {
  if (!Prepare(text, true)) return false;
  const UniString w = BlankFree(text);
  if (IsAsciiAlnum(w, true)) return true;
  UniString copy = Copy(text);
  return HasBlockWord(copy);
}

bool FreeformKeywordTests::IsSubBuildingLine(UniString& text) const {
  if (!Prepare(text, true)) return false;
  if (!IsAsciiAlnum(BlankFree(text), false)) return false;
  if (text.CountWords() < 2) return false;
  const UniString first = UniString::ConstructFirstWord(text);
  const UniString last = UniString::ConstructLastWord(text);
  // Only the two outer words count: "FLAT 4 ROSE" and "2ND FLOOR" pass, "12 FLAT ROSE" does not.
  // "ROSE APARTMENT" passes here and in IsBuildingLine too, so the order in which a caller asks
  // matters.
  for (const UniString* word : {&first, &last}) {
    if (EqualsAny(*word, QV_WORDS(kSubBuildingWords))) return true;
    if (BeginsWith(*word, "APPARTMENT") || BeginsWith(*word, "APARTMENT")) return true;
    if (word->EqualsAscii("FLAT")) return true;
  }
  return false;
}

bool FreeformKeywordTests::IsPostBoxLine(UniString& text) const {
  if (!Prepare(text, false)) return false;
  if (text.CountWords() < 2) return false;
  // Refusals come first because "POST OFFICE ROAD" names a road, although it contains a post
  // office word.
  if (ContainsAny(text, QV_WORDS(kPostBoxRefusals))) return false;
  return OccursAfterStart(text, "BOX ") || ContainsAny(text, QV_WORDS(kPostBoxWords));
}

bool FreeformKeywordTests::IsCityName(UniString& text) const {
  // The whole text must be the city name, so "MUMBAI 400001" is not accepted.
  return Prepare(text, false) && EqualsAny(text, QV_WORDS(kCities));
}

bool FreeformKeywordTests::IsStateName(UniString& text) const {
  return Prepare(text, false) && EqualsAny(text, QV_WORDS(kStates));
}

bool FreeformKeywordTests::IsAreaLine(UniString& text) const {
  if (text.IsEmpty()) return false;
  // IsSubBuildingLine filters punctuation out of its argument, hence the copy. It also takes
  // precedence: "FLAT 3 BLOCK B" is no area line despite its block.
  UniString copy = Copy(text);
  if (IsSubBuildingLine(copy)) return false;
  if (!Prepare(text, false)) return false;
  const std::int32_t words = text.CountWords();
  // Lets single words such as "SECTOR9" through; the keywords further down need at least two
  // words.
  if (words <= 2 && (BeginsWith(text, "BLOCK") || BeginsWith(text, "SECTOR"))) return true;
  if (words < 2) return false;
  if (Contains(text, "CITY") || Contains(text, "BLK") || BeginsWith(text, "BLOCK") ||
      BeginsWith(text, "SECTOR") || Contains(text, "NAGAR") || Contains(text, "NGR") ||
      BeginsWith(text, "SEC.") || BeginsWith(text, "SEC ") || Contains(text, "SECTOR") ||
      Contains(text, "POINT") || EndsWithWord(text, " COL") || Contains(text, "COLONY") ||
      BeginsWith(text, "POCKET") || BeginsWith(text, "PKT ") ||
      OccursAfterStart(text, " SEC.") || OccursAfterStart(text, " SEC ") ||
      OccursAfterStart(text, "STREET GEORGE")) {
    return true;
  }
  return OccursAfterStart(text, "LAYOUT");
}

bool FreeformKeywordTests::IsRecipientLine(UniString& text) const {
  text.TrimIfSpaced();
  CleanForKeywordTest(text, true);
  if (text.IsEmpty()) return false;
  // Stands before the digit and word-count checks, so a line with this title passes even when it
  // begins with a number.
  if (Contains(text, "REV FR ")) return true;
  if (BeginsWithDigitClass(text) || text.CountWords() < 2) return false;
  for (const char* word : kRecipientBegins) {
    if (BeginsWith(text, word)) return true;
  }
  if (OccursAfterStart(text, "MANAGER")) return true;
  // The text is cleaned but not filtered, because the filter would drop the slash. Cleaning has
  // already turned "C / O" into "C/O".
  return BeginsWith(text, "C/O");
}

bool FreeformKeywordTests::IsOfficialLine(UniString& text) const {
  text.TrimIfSpaced();
  CleanForKeywordTest(text, true);
  if (text.IsEmpty() || BeginsWithDigitClass(text)) return false;
  // Must come before the accepting words: "OFFICER" contains "OFFICE" and would otherwise pass.
  if (ContainsAny(text, QV_WORDS(kOfficialRefusals))) return false;
  return ContainsAny(text, QV_WORDS(kOfficialWords));
}

bool FreeformKeywordTests::IsPinCode(UniString& text) const {
  if (text.IsEmpty()) return false;
  text.RemoveCodePoint(0x20);
  const std::uint32_t n = text.GetCharLength();
  // Indian PIN codes have six digits; 5 to 7 leaves room for one missing or extra digit. "400 001"
  // passes because its blank was removed, and the caller's text stays without it.
  return n >= 5 && n <= 7 && IsDigitString(text);
}

bool FreeformKeywordTests::IsNumberToken(UniString& text) const {
  if (!Prepare(text, true)) return false;
  const UniString w = BlankFree(text);
  if (w.IsEmpty()) return false;
  const std::uint32_t n = text.GetCharLength();
  // Tests the text with its blanks, so only an unbroken run of digits passes. Lengths 1 and 5 are
  // left out.
  if ((n == 2 || n == 3 || n == 4 || n == 6 || n == 7) && IsDigitString(text)) return true;
  if (n > 4 && text.CountWords() >= 2) {
    if (!IsAsciiAlnum(w, true)) return false;
    // Looks for four digits at the start or three at the end. In "AB 123" n is 6, so the second
    // check starts at position 3. Because n is above 4, that position cannot be negative.
    return AsciiDigitsAt(text, 0, 4) || AsciiDigitsAt(text, static_cast<std::int32_t>(n) - 3, 3);
  }
  return false;
}

bool FreeformKeywordTests::EndsWithSixDigits(UniString& text) const {
  if (!Prepare(text, true)) return false;
  const UniString w = BlankFree(text);
  if (w.IsEmpty() || w.GetCharLength() < 6 || text.CountWords() < 2) return false;
  // Counts from the end of the blank-free text, so a PIN code written in two parts is found: "PUNE
  // 411 001" gives "PUNE411001" and the digits from position 4. A lone "411001" fails the two-word
  // condition above.
  return AsciiDigitsAt(w, static_cast<std::int32_t>(w.GetCharLength()) - 6, 6);
}

bool FreeformKeywordTests::IsLandmarkLine(UniString& text) const {
  text.TrimIfSpaced();
  if (text.IsEmpty()) return false;
  CleanForKeywordTest(text, true);
  if (text.GetCharLength() <= 4) return false;
  UniString copy = Copy(text);
  // A line that ends in a PIN code is not a landmark, however it begins. The copy protects the
  // text from the filtering inside that test.
  if (EndsWithSixDigits(copy)) return false;
  return BeginsWithLandmark(text) || EndsWithWord(text, " OPP");
}

bool FreeformKeywordTests::IsStreetLine(UniString& text) const {
  text.TrimIfSpaced();
  if (text.IsEmpty()) return false;
  CleanForKeywordTest(text, true);
  if (text.IsEmpty()) return false;
  // Makes "NO - 5" into "NO-5" for the "NO-" check below. The length is taken only afterwards,
  // because the digit checks index by it.
  ReplaceAscii(text, " - ", "-");
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  // Also guarantees that n - 2 in the digit check below is a valid position.
  if (n <= 4) return false;
  UniString copy = Copy(text);
  if (EndsWithSixDigits(copy) || OccursAfterStart(text, "STREET GEORGE")) return false;
  // Landmark words count as street evidence here, so "NEAR STATION" satisfies this test as well as
  // IsLandmarkLine.
  if (Contains(text, "NEAR ") || ContainsAny(text, QV_WORDS(kLandmarkContains)) ||
      Contains(text, "OPP ") || EndsWithWord(text, " OPP") ||
      ContainsAny(text, QV_WORDS(kStreetWords1)) || EndsWithWord(text, " RD") ||
      Contains(text, "AVENUE") || OccursAfterStart(text, " AVE") ||
      ContainsAny(text, QV_WORDS(kStreetWords2)) || OccursAfterStart(text, "HWY") ||
      OccursAfterStart(text, "HGWY") || Contains(text, "STREET") ||
      EndsWithWord(text, " ST") || EndsWithWord(text, " STR") || EndsWithWord(text, " STRT") ||
      OccursAfterStart(text, "FEET") || Contains(text, "BAZAR")) {
    return true;
  }
  bool digit = false;
  // Without a street word, the line needs a digit among its first four or last two characters, as
  // in "NO 5 GANDHI" or "GANDHI 12".
  for (std::int32_t i = 0; i < n && i < 4; ++i) digit = digit || IsAsciiDigit(text.CodePointAt(i));
  for (std::int32_t i = n - 2; i < n; ++i) digit = digit || IsAsciiDigit(text.CodePointAt(i));
  if (!digit || text.CountWords() < 2) return false;
  // EndsWithSixDigits has changed the copy, so it is filled again before its next use.
  copy.Assign(text);
  // Without this, "FLAT NO 5" would pass as a street because of its "NO ".
  if (IsSubBuildingLine(copy)) return false;
  if (Contains(text, "NO-") || Contains(text, "NO ")) return true;
  if (OccursAfterStart(text, "ST") || OccursAfterStart(text, "TH") ||
      OccursAfterStart(text, "ND")) {
    return true;
  }
  return OccursAfterStart(text, "RD");
}

bool FreeformKeywordTests::IsOrganizationLine(UniString& text) const {
  if (!Prepare(text, true)) return false;
  const UniString w = BlankFree(text);
  if ((w.GetClassFlags() & CC_DIGIT) != 0 || !IsAsciiAlnum(w, false)) return false;
  if (text.CountWords() < 2) return false;
  // Only the last word decides, and it is removed from the caller's text. "Rose Pvt. Ltd." is
  // cleaned to "ROSE PVT LTD", so LTD is found.
  const UniString word = UniString::TakeTailAt(0x20, text);
  if (EqualsAny(word, QV_WORDS(kOrganizationWords))) return true;
  if (EqualsAny(word, QV_WORDS(kInstitutionWords))) {
    UniString rest = Copy(text);
    // For a bank, school or hospital the words before it are checked: "NEAR CITY BANK" leaves
    // "NEAR CITY", a landmark and not an organization. Company words such as LTD skip this check.
    return !IsLandmarkLine(rest);
  }
  return false;
}

bool FreeformKeywordTests::HasPremiseKeyword(UniString& text) const {
  if (text.IsEmpty()) return false;
  UpperIfLower(text);
  ReplaceAscii(text, "-", " ");
  ReplaceAscii(text, ".", " ");
  ReplaceAscii(text, ",", " ");
  // These beginnings are tried before the digit refusal below, because some of them start with a
  // digit themselves. "6-Ten" matches since its dash has become a blank.
  for (const char* word : kPremiseBegins) {
    if (BeginsWith(text, word)) return true;
  }
  if (ContainsAny(text, QV_WORDS(kPremiseContains))) return true;
  if (BeginsWithDigitClass(text)) return false;
  return OccursAfterStart(text, "KUNJ") || OccursAfterStart(text, "SOCIETY");
}

bool FreeformKeywordTests::LooksLikeHouseNumber(const UniString& text) const {
  std::uint32_t digits = 0;
  std::uint32_t letters = 0;
  const char16_t* units = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const unsigned low = units[i] & 0xFFu;
    // Characters that are neither digits nor letters, such as "/" and "-", are skipped, so "12/3"
    // counts as three digits.
    if (low >= '0' && low <= '9') {
      ++digits;
    } else if (((low & ~0x20u) >= 'A' && (low & ~0x20u) <= 'Z') || low >= 0xC0) {
      if (++letters > 2) return false;
    }
  }
  // A single letter is enough: "A" passes. Otherwise there must be a digit and no more letters
  // than digits: "12AB" passes, "1AB" and "AB" do not, and a third letter has already ended the
  // loop.
  return letters == 1 || (digits >= 1 && letters <= digits);
}

bool FreeformKeywordTests::LooksLikeHouseNumberNotAp(const UniString& text) const {
  // "AP12" has two letters and two digits and would pass the count, so the prefix is refused
  // first.
  return !text.IsEmpty() && !BeginsWith(text, "AP") && LooksLikeHouseNumber(text);
}

}  // namespace QV
