/*
 * Finds which region of a country a typed text names and rates the match from 0 to 100.
 * LookupProvinceName joins the blank-free text with the country code, looks that key up and tries
 * ever shorter parts if the whole text fails. The record behind the id then supplies kind, lengths
 * and charset, and for kinds other than 21 the full input is compared with the record's name to
 * get the score. The other public functions run this lookup and decide from the fields of
 * ProvinceMatch, not from its return code, because a found result can still have a zero score or
 * no region id.
 */
#include "words/ProvinceRecognition.h"

#include <algorithm>
#include <string_view>

#include "lexicon/KeywordTables.h"
#include "lexicon/LexiconKey.h"
#include "match/MatchingLibrary.h"
#include "text/constants/CountryIndex.h"
#include "text/tables/RegionNameTable.h"
#include "words/CountryRecognition.h"

namespace QV {
namespace {

constexpr int kFound = 0;
constexpr int kNotFound = 204;
// Longer texts are rejected, not cut, and the key buffers are sized from this limit.
constexpr std::uint32_t kMaxText = 28;
// Text part and country code.
constexpr std::uint32_t kMaxKeyBytes = kMaxText + 3;

// The Maldivian atoll letters.
constexpr std::u16string_view kAtollLetters[] = {u"B.", u"F.", u"K.", u"L.", u"M.",
                                                 u"N.", u"R.", u"S.", u"V."};

bool SameText(const UniString& a, const UniString& b) { return a.HasSameUnits(b); }

// A region key: `length` bytes of the text part from `start`, then the code.
std::uint32_t LookupPart(const char* text, std::uint32_t start, std::uint32_t length,
                         std::string_view code) {
  char key[kMaxKeyBytes + 1];
  // Zero means no match here as well as in the callers. The upper bound keeps the copy inside the
  // key buffer, which has room for a three-byte code: "TEXAS" with "USA" gives an eight-byte key.
  if (length == 0 || length > kMaxText) return 0;
  std::copy_n(text + start, length, key);
  std::copy(code.begin(), code.end(), key + length);
  return LookupRegionNameKey(reinterpret_cast<const std::uint8_t*>(key),
                             length + static_cast<std::uint32_t>(code.size()));
}

// How well the input names the region, 0 to 1,000,000.
std::int32_t RateRegionName(ZBRL::Allocator* allocator, const UniString& text,
                            const RegionRecord& record, std::int32_t country) {
  UniString input(allocator, text);
  input.TrimFull();
  input.ReplaceCodePoint(u'-', u' ');
  // The stored name gets the same blank for its hyphens: otherwise a
  // hyphenated name typed exactly would never compare equal.
  UniString name = RegionSearchForm(allocator, record);
  name.ReplaceCodePoint(u'-', u' ');
  // The first comparison works on this copy, since the passes change strings in place and the
  // second comparison needs the name without them.
  UniString name0(allocator, name);
  for (UniString* s : {&input, &name0}) {
    s->ApplyConversionPass(0, country);
    s->ApplyFilterPass(0);
    s->ToUpper();
  }
  if (SameText(input, name0)) return 1000000;
  // Start again from the typed text, because the first round has already converted the input. The
  // second round also collapses repeated characters, so it accepts more and rates lower.
  input.Assign(text);
  input.TrimFull();
  input.ReplaceCodePoint(u'-', u' ');
  for (UniString* s : {&input, &name}) {
    s->ApplyConversionPass(18, 0);
    s->ApplyFilterPass(0);
    s->CollapseRepeatedCharsAll();
    s->ToUpper();
    s->TrimFull();
  }
  if (SameText(input, name)) return 980000;
  MatchingLibrary library(allocator, country, 1);
  return library.CompareStrings(kMatcher16, input, name, 1);
}

// The kinds whose names the two getters give out; 21 is left out and needs the caller's consent in
// GetProvinceNativeName.
bool IsShownKind(std::uint8_t kind) {
  return kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 8;
}

}  // namespace

int LookupProvinceName(ZBRL::Allocator* allocator, const UniString& text, ProvinceMatch& match,
                       std::int32_t country) {
  // Clear whatever an earlier call left, since the early returns below fill only some of the
  // fields.
  match = ProvinceMatch{};
  if (country == Country::kMDV) {
    UniString t(allocator, text);
    t.TrimFull();
    // A letter with a full stop, such as "k.", is accepted in either case and scores 100. No
    // region id is set, so IsProvinceAbbreviation still answers false for it.
    if (t.GetCharLength() == 2 && t.GetUnits()[1] == u'.') {
      t.ToUpper();
      const std::u16string_view v(t.GetUnits(), t.GetUnitLength());
      if (std::find(std::begin(kAtollLetters), std::end(kAtollLetters), v) !=
          std::end(kAtollLetters)) {
        match.cCharset = 9;
        match.ucScore = 100;
        match.ucAbbreviationLength = 2;
        return kFound;
      }
    }
  }
  match.cCharset = 9;
  if (text.IsEmpty() || text.IsAllDigits()) return kNotFound;
  UniString normalized(allocator, text);
  if (text.GetCharLength() > 3) {
    normalized.ApplyConversionPass(0, country);
    normalized.ToUpper();
    normalized.ApplyFilterPass(0);
    if (normalized.IsEmpty()) {
      match.ucAttempts = 1;
      return kNotFound;
    }
  }
  // The normalised text with its blanks, for the word counts.
  const UniString spaced(allocator, normalized);
  normalized.RemoveCodePoint(u' ');
  const std::uint32_t n = normalized.GetCharLength();
  if (n == 0 || n > kMaxText) {
    match.ucAttempts = 1;
    return kNotFound;
  }
  char part[kMaxText + 1];
  const std::uint32_t length = ExportLexiconKey(normalized, part, sizeof part);
  const std::string_view code = CountryAlpha3Code(country);
  const std::string_view head(part, length);
  // These words fit two regions each, North and South, so the result is found but has kind 3 and
  // no region id or score.
  if (head.starts_with("CAROLINA") || head.starts_with("DAKOTA")) {
    match.ucRegionKind = 3;
    return kFound;
  }

  std::uint32_t id = LookupPart(part, 0, length, code);
  std::uint32_t attempts = 1;
  std::uint32_t partStart = 0, partLength = length;
  if (id == 0) {
    if (length < 4) {
      match.ucAttempts = 1;
      return kNotFound;
    }
    // About one and a half times the typed length: 20 characters give 40 - 10 = 30.
    const std::uint64_t limit = 2 * std::uint64_t{text.GetCharLength()} - text.GetCharLength() / 2;
    std::uint32_t end = length;  // the end-shortened text part is [0, end)
    std::uint32_t dropped = 0;   // characters the front-shortened key dropped
    std::uint32_t counter = 1;
    // Each round cuts one more character from the end, then from the front, then from both. For
    // ten bytes, round one tries [0,9), [1,10) and [1,9), counting 2, 3 and 3 attempts. The middle
    // part needs end > dropped, or its unsigned length would wrap.
    for (;;) {
      --end;
      if ((id = LookupPart(part, 0, end, code)) != 0) {
        attempts = counter + 1;
        partStart = 0, partLength = end;
        break;
      }
      ++dropped;
      counter += 2;
      if ((id = LookupPart(part, dropped, length - dropped, code)) != 0) {
        attempts = counter;
        partStart = dropped, partLength = length - dropped;
        break;
      }
      // Both ends shortened: the end-shortened part less the characters
      // the front-shortened key dropped.
      if (length - dropped + code.size() >= 9 && end > dropped &&
          (id = LookupPart(part, dropped, end - dropped, code)) != 0) {
        attempts = counter;
        partStart = dropped, partLength = end - dropped;
        break;
      }
      // Short texts stop when end reaches 3, long ones at the limit: 20 characters without blanks
      // give up after round 15, with counter 31 and end 5.
      if (!(counter <= limit && end > 3)) {
        match.ucAttempts = static_cast<std::uint8_t>(std::min<std::uint32_t>(counter, 255));
        return kNotFound;
      }
    }
  }
  match.ucAttempts = static_cast<std::uint8_t>(std::min<std::uint32_t>(attempts, 255));
  {
    char key[kMaxKeyBytes + 1];
    std::copy_n(part + partStart, partLength, key);
    std::copy(code.begin(), code.end(), key + partLength);
    // A part that is also listed as a keyword for this country is refused, even though a region
    // was found. The id is not stored yet, so callers see none.
    if (LookupKeywordTableBytes(reinterpret_cast<const std::uint8_t*>(key),
                                partLength + static_cast<std::uint32_t>(code.size()), 0) != 0) {
      return kNotFound;
    }
  }
  match.uiRegionId = id;
  if (attempts > 1) {
    CountBlanksAroundKeyPart(spaced, static_cast<std::int32_t>(partStart),
                             static_cast<std::int32_t>(partLength), match.usWordsBefore,
                             match.usWordsAfter);
  }
  RegionRecord record{};
  if (DecodeRegionRecord(id, record) != 0) return kFound;  // kind 0: no entry to compare
  match.ucRegionKind = record.kind;
  match.uiNativeNameOffset = record.nameOffset;
  match.ucNativeNameLength = record.nameLength;
  match.ucAbbreviationLength = record.shortLength;
  match.uiAsciiNameOffset = record.searchOffset;
  match.uiAsciiNameLength = record.searchLength;
  match.cCharset = record.charset;
  if (record.kind != 21) {
    // The whole typed text is rated, not just the part that matched, so surplus words can lower
    // the score. The division drops the remainder: 980000 becomes 98 and 749999 becomes 74.
    match.ucScore = static_cast<std::uint8_t>(
        std::clamp(RateRegionName(allocator, text, record, country), 0, 1000000) / 10000);
  } else {
    match.ucScore = attempts == 1 ? 100 : 0;
  }
  return kFound;
}

bool IsProvinceAbbreviation(ZBRL::Allocator* allocator, const UniString& text,
                            std::int32_t country) {
  const std::uint32_t n = text.GetCharLength();
  if (n > (country == Country::kGBR ? 10u : 7u)) return false;
  if (country == Country::kEST || country == Country::kUKR) return false;
  UniString copy(allocator, text);
  UniString dot(allocator), dotBlank(allocator), twoBlanks(allocator), blank(allocator);
  dot.AppendAscii(".");
  dotBlank.AppendAscii(". ");
  twoBlanks.AppendAscii("  ");
  blank.AppendAscii(" ");
  // Brings "N.Y." and "N. Y." to the same spacing before the lookup. The length tests below still
  // use the text as typed.
  copy.ReplaceAll(dot, dotBlank);
  copy.ReplaceAll(twoBlanks, blank);
  ProvinceMatch m{};
  LookupProvinceName(allocator, copy, m, country);
  // A score of 98, given for names equal only after the looser second round, is not enough here.
  if (m.ucScore < 99 || m.uiRegionId == 0) return false;
  // With a short form of four characters, a three-character text passes, a four-character one
  // needs a full stop, and a longer one fails unless the kind is 21.
  return m.ucRegionKind == 21 || m.ucAbbreviationLength > n ||
         (m.ucAbbreviationLength == n && text.FindChar(u'.', 0) >= 0);
}

void GetProvinceAbbreviation(UniString& result, ZBRL::Allocator* allocator,
                             const UniString& text, std::int32_t country) {
  ProvinceMatch m{};
  LookupProvinceName(allocator, text, m, country);
  // The short form is given only when it is really shorter than the name; otherwise the result is
  // emptied, so no old value stays in it.
  if (IsShownKind(m.ucRegionKind) && m.ucAbbreviationLength < m.ucNativeNameLength &&
      m.ucScore > 74) {
    result = RegionShortForm(m.uiRegionId);
  } else {
    result = UniString();
  }
}

void GetProvinceNativeName(UniString& result, ZBRL::Allocator* allocator, const UniString& text,
                           std::int32_t country, bool allowKind21) {
  ProvinceMatch m{};
  LookupProvinceName(allocator, text, m, country);
  // A kind 21 match passes the score test only if the whole text matched at the first attempt, as
  // shortened ones score 0.
  if ((IsShownKind(m.ucRegionKind) || (allowKind21 && m.ucRegionKind == 21)) &&
      m.ucScore > 74) {
    result = RegionStandardName(allocator, m.uiRegionId);
  } else {
    result = UniString(allocator);
  }
}

}  // namespace QV
