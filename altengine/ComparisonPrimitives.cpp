// The building blocks of the element comparison: generic keywords removed
// per element kind, canonical place names, the space-insensitive
// comparison, the comparison with element rewrites and the initials.

#include <iterator>

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"
#include "match/MatchingLibrary.h"

namespace QV {

namespace {

// The words are removed wherever they occur, even inside longer words. The blank in front of RD
// keeps it from being cut out of the middle of a word.
const char* const kStreetKeywords[] = {"MARG", "ROAD", " RD", "STREET", "GALI", "GALLI"};
const char* const kLocalityKeywords[] = {"SECTOR", "SEC ", "PLT ", "PLOT"};
// Longer spellings stand before their beginnings: with AP first, APARTMENT would shrink to
// ARTMENT. FLOOR must stay last, because kBuildingRewriteWords leaves it out by dropping the final
// entry.
const char* const kBuildingKeywords[] = {
    "BLDG", "BUILDING", "SUITE", "ROOM", "FLAT",  "APARTMENT", "APPARTMENT", "APTS",
    "APT",  "AP",       "BLOCK", "BLK",  "QRTS",  "QUARTERS",  "SOCIETY",    "FLOOR"};
// NUMBER has to come before NUM, which would otherwise leave BER behind.
const char* const kHouseNumberKeywords[] = {"NO ", "NO.", "#",   "NUMBER",
                                            "NR.", "NR ", "NUM.", "NUM"};
// STREET has to come before ST, or removing the short form would leave REET.
const char* const kStreetRewriteWords[] = {"MARG", "ROAD",  " RD",  "STREET", " ST", "SECTOR",
                                           "SEC ", "PLT ",  "PLOT", "GALI",   "GALLI"};
// The building words of the rewrite comparison: the keyword list without
// "FLOOR".
constexpr std::size_t kBuildingRewriteWords = std::size(kBuildingKeywords) - 1;

struct Rewrite {
  const char* from;
  const char* to;
};
// The pairs are applied in this order as plain text replacements. The blank or dot after SEC keeps
// SECTOR itself from being rewritten, so SEC.12 and SEC 12 both become SECTOR 12.
const Rewrite kPlaceRewrites[] = {
    {"MADRAS", "CHENNAI"},       {"KOLKATTA", "KOLKATA"},   {"CALCUTTA", "KOLKATA"},
    {"KALKUTTA", "KOLKATA"},     {"KALKUTA", "KOLKATA"},    {"BOMBAY", "MUMBAI"},
    {"BENGALURU", "BANGALORE"},  {"BANGALURU", "BANGALORE"}, {"PONDICHERRY", "PUDUCHERRY"},
    {"NGR", "NAGAR"},            {"SEC.", "SECTOR "},       {"SEC ", "SECTOR "},
    {"PKT ", "POCKET "},         {"DHAKKI", "DHAKI"}};

// Removes every occurrence of the keywords in turn; a keyword whose
// character classes the text lacks cannot occur and is skipped.
void RemoveKeywords(UniString& text, const char* const* words, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    if (text.IsEmpty()) return;
    const UniString word = LiteralLike(text, words[k]);
    if ((text.GetClassFlags() & word.GetClassFlags()) != word.GetClassFlags()) continue;
    text.RemoveAll(word);
  }
}

void RemoveKeywordsFast(UniString& text, const char* const* words, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) text.RemoveAllFast(LiteralLike(text, words[k]));
}

bool HasBlank(const UniString& text) { return (text.GetClassFlags() & CC_SPACE) != 0; }

bool ContainsText(const UniString& text, const UniString& other) {
  return text.Find(other, 0) >= 0;
}

void Give(FreeformMatch& match, std::int32_t score, std::uint8_t origin) {
  match.m_i32Score = score;
  match.m_u8Origin = origin;
}

// Punctuation to blanks, filter pass 0.
void BlankPunctuationMarks(UniString& text) {
  for (const char* mark : {"-", "(", ")", ".", ",", ";"}) {
    if (text.IsEmpty()) return;
    ReplaceAscii(text, mark, " ");
  }
  text.ApplyFilterPass(0);
}

// The first characters of the text's words (at most 64 words), upper-cased.
UniString Initials(const UniString& text) {
  // Works on a copy, because taking heads uses the text up. NEW DELHI ROAD gives NDR. An empty
  // head ends the loop; CompareInitials has collapsed runs of blanks and trimmed the text before
  // it calls.
  UniString rest(text);
  UniString initials(text.GetAllocator());
  for (int n = 0; n < 64; ++n) {
    UniString word = UniString::TakeHeadAt(' ', rest);
    if (word.IsEmpty()) break;
    UpperIfLower(word);
    initials.AppendCodePoint(word.CodePointAt(0));
  }
  return initials;
}

}  // namespace

// The common length is given in ten-thousandths of the length the caller chooses, rounded down: 2
// of 3 gives 6666. A length of 0 gives 0 and avoids the division. The product is formed in 32
// bits, which holds for common lengths up to 429496.
std::int32_t LcsScore(const UniString& a, const UniString& b, std::uint32_t length) {
  if (length == 0) return 0;
  const std::uint32_t lcs = static_cast<std::uint32_t>(MatchingLibrary::LcsLength16(a, b));
  return static_cast<std::int32_t>(lcs * 10000u / length);
}

// Changes both texts in place, and only if both contain a blank, so a text that is a single
// keyword is not wiped out. Codes outside the four ranges get the filter pass but lose no words.
void FreeformPreparation::StripElementKeywords(UniString& a, UniString& b,
                                               std::int32_t code) const {
  if (!HasBlank(a) || !HasBlank(b)) return;
  a.ApplyFilterPass(0);
  b.ApplyFilterPass(0);
  const char* const* words = nullptr;
  std::size_t n = 0;
  if (code >= 54 && code <= 59) {
    words = kStreetKeywords;
    n = std::size(kStreetKeywords);
  } else if (code >= 40 && code <= 44) {
    words = kLocalityKeywords;
    n = std::size(kLocalityKeywords);
  } else if (code >= 66 && code <= 77) {
    words = kBuildingKeywords;
    n = std::size(kBuildingKeywords);
  } else if (code >= 60 && code <= 65) {
    words = kHouseNumberKeywords;
    n = std::size(kHouseNumberKeywords);
  }
  if (words == nullptr) return;
  RemoveKeywords(a, words, n);
  RemoveKeywords(b, words, n);
}

void FreeformPreparation::CanonicalizePlaceWords(UniString& text, std::int32_t code) const {
  if (code >= 45 && code <= 47) return;
  if (code == 60) {
    if (text.EqualsAscii("NO")) {
      text.TruncateTo(0);
      return;
    }
    // The forms with a dash or blank go first. Removing the bare NO first would turn NO-12 into
    // -12 instead of 12.
    for (const char* word : {"NO-", "NO ", "NO"}) text.RemoveAllFast(LiteralLike(text, word));
    return;
  }
  for (const Rewrite& r : kPlaceRewrites) {
    text.ReplaceAllFast(LiteralLike(text, r.from), LiteralLike(text, r.to));
  }
}

// Both texts are reduced in place to their characters without punctuation or blanks, so callers
// that still need them must pass copies.
bool FreeformPreparation::CompareIgnoringSpaces(UniString& a, UniString& b, FreeformMatch& match,
                                                std::uint8_t origin) const {
  for (UniString* t : {&a, &b}) {
    if (t->IsEmpty()) continue;
    BlankPunctuationMarks(*t);
    if (HasBlank(*t)) t->RemoveCodePoint(' ');
    t->TrimIfSpaced();
  }
  if (a.IsEmpty() || b.IsEmpty()) return false;
  if (HaveSameUnits(a, b)) {
    match.m_bSimilar = 1;
    Give(match, 9500, origin);
    return true;
  }
  if (!ContainsText(a, b) && !ContainsText(b, a)) return false;
  // The difference is signed, and only a surplus in a is treated mildly. GREENPARKS against
  // GREENPARK gives 1 and scores 9000; the other way round gives -1 and scores 8000.
  const std::int64_t d = static_cast<std::int64_t>(a.GetCharLength()) - b.GetCharLength();
  match.m_bSimilar = 1;
  Give(match, d >= 0 && d <= 3 ? 9000 : 8000, origin);
  return true;
}

// Tries the cheap equalities first, then element rewrites, then near-complete containment. Both
// texts may be left altered even when the result is false.
bool FreeformPreparation::CompareWithRewrites(UniString& a, UniString& b, FreeformMatch& match,
                                              std::int32_t code, std::uint8_t origin) const {
  if ((code >= 60 && code <= 62) || (code >= 45 && code <= 47)) return false;
  a.ApplyFilterPass(0);
  b.ApplyFilterPass(0);
  const auto equivalent = [&](std::int32_t score) {
    match.m_bEquivalent = 1;
    match.m_bSimilar = 1;
    Give(match, score, origin);
    return true;
  };
  if (HasBlank(a) || HasBlank(b)) {
    // The blanks are removed from copies, since the keyword steps below still need them in a and
    // b. GREEN PARK and GREENPARK are equivalent at 9900, but texts of three characters or fewer
    // are not trusted this far.
    UniString x(a);
    UniString y(b);
    x.RemoveCodePoint(' ');
    y.RemoveCodePoint(' ');
    if (x.GetCharLength() > 3 && HaveSameUnits(x, y)) return equivalent(9900);
  }
  // A probe that sits inside a but not at its start, such as PARK in SOUTH PARK, is left to the
  // containment stage of CompareElementText.
  if (a.Find(b, 0) >= 1) return false;
  if (code >= 54 && code <= 59) {
    if (HasBlank(a) && HasBlank(b)) {
      RemoveKeywordsFast(a, kStreetRewriteWords, std::size(kStreetRewriteWords));
      RemoveKeywordsFast(b, kStreetRewriteWords, std::size(kStreetRewriteWords));
    }
  } else if (code == 66 || code == 73 || code == 74) {
    if (HasBlank(a) && HasBlank(b)) {
      RemoveKeywordsFast(a, kBuildingKeywords, kBuildingRewriteWords);
      RemoveKeywordsFast(b, kBuildingKeywords, kBuildingRewriteWords);
    }
  } else if (code == 48 || code == 49) {
    // The short form is recognised only in a and the full name only in b.
    if (((a.EqualsAscii("MH") || a.EqualsAscii("MAH")) && b.EqualsAscii("MAHARASHTRA")) ||
        (a.EqualsAscii("WB") && b.EqualsAscii("WEST BENGAL"))) {
      return equivalent(9520);
    }
  } else if (code >= 39 && code <= 44) {
    if (b.EqualsAscii("DELHI") && a.EqualsAscii("NEW DELHI")) return equivalent(9520);
  }
  // Only a is rewritten, so BOMBAY in a matches MUMBAI in b, but not the reverse.
  CanonicalizePlaceWords(a, code);
  a.TrimIfSpaced();
  b.TrimIfSpaced();
  if (!a.IsEmpty() && HaveSameUnits(a, b)) return equivalent(9520);
  if (!(ContainsText(b, a) && a.GetCharLength() > 3) &&
      !(ContainsText(a, b) && b.GetCharLength() > 3)) {
    return false;
  }
  // The score is measured against b. If b lies within a it is 10000; if a lies within b, a must
  // cover nine tenths of it: 9 of 10 characters give 9000 and pass, 8 of 9 give 8888 and fail. On
  // failure the score is set back to 0 so that no half-made verdict stays in the match.
  const std::int32_t s = LcsScore(b, a, b.GetCharLength());
  match.m_i32Score = s;
  if (s <= 8999) {
    match.m_i32Score = 0;
    return false;
  }
  std::int32_t d = b.CountWords() - a.CountWords();
  if (d < 0) d = -d;
  match.m_bSimilar = 1;
  // Each word of difference costs one point, so one extra word gives 8999.
  Give(match, 9000 - d, origin);
  return true;
}

bool FreeformPreparation::CompareInitials(UniString& a, UniString& b, FreeformMatch& match,
                                          std::int32_t code, std::uint8_t origin) const {
  if ((code >= 60 && code <= 62) || (code >= 45 && code <= 47)) return false;
  for (UniString* t : {&a, &b}) {
    for (const char* mark : {"-", "(", ")", ".", ",", ";"}) ReplaceAscii(*t, mark, " ");
    t->ApplyFilterPass(0);
    t->CollapseRuns(' ');
    t->TrimIfSpaced();
  }
  if (a.IsEmpty() || b.IsEmpty()) return false;
  const std::int32_t words = b.CountWords();
  // Two initials agree too easily by chance, so both texts need the same number of words and at
  // least three.
  if (a.CountWords() != words || words <= 2) return false;
  for (UniString* t : {&a, &b}) {
    UniString initials = Initials(*t);
    // STATE BANK INDIA and SUN BAY INN both become SBI and match. The weakness of such evidence
    // shows in the low score of 6000, which CompareElementText raises if the full texts have more
    // in common.
    if (initials.GetCharLength() > 2) t->Assign(initials);
    t->TrimIfSpaced();
  }
  if (a.IsEmpty() || !HaveSameUnits(a, b)) return false;
  match.m_bSimilar = 1;
  Give(match, 6000, origin);
  return true;
}

}  // namespace QV
