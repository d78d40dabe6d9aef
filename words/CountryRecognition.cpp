// Country recognition in one text: the dictionary lookup with progressive
// shortening, the decision for a whole text, the window search over the
// words of a line, and the ordering of the windows found.

#include "words/CountryRecognition.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "lexicon/AsciiCountryKeyParts.h"
#include "lexicon/CountryRecognitionDictionary.h"
#include "lexicon/KeywordTables.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "text/constants/CountryVehicleCodes.h"
#include "words/CjkScriptClassifier.h"
#include "words/CountryNameMemo.h"
#include "words/WordSequenceTrie.h"

namespace QV {
namespace {

constexpr std::int32_t kMaxKey = 28;
constexpr std::int32_t kMaxShortened = 29;
// The distinct windows of one text whose outcome the window search keeps;
// windows past them are worked out each time.
constexpr std::uint32_t kMostWindowRuns = 4096;
// Lines of fewer words rarely repeat a window: each is worked out.
constexpr std::int32_t kFewestWordsForRuns = 8;
// Beyond this the attempt limit no longer binds: the shortening stops
// after at most 25 steps anyway.
constexpr std::uint32_t kLimitCap = 64;
constexpr std::int32_t kStrong = 82;

bool Equals(const UniString& s, std::u16string_view t) {
  return std::u16string_view(s.GetUnits(), s.GetUnitLength()) == t;
}

bool EqualsAny(const UniString& s, std::initializer_list<std::u16string_view> texts) {
  for (std::u16string_view t : texts)
    if (Equals(s, t)) return true;
  return false;
}

UniString UpperCopy(ZBRL::Allocator* allocator, const UniString& s) {
  UniString u(allocator, s);
  u.ToUpper();
  return u;
}

bool HasUnit(const UniString& s, char16_t unit) { return s.FindChar(unit, 0) >= 0; }

// The attempt limit 2n - n/2 of a text of n characters.
std::uint32_t AttemptLimit(std::uint32_t n) {
  const std::uint64_t l = 2 * std::uint64_t{n} - n / 2;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(l, kLimitCap));
}

// Letters of any script, as the class flags show them.
constexpr std::uint32_t kLetterFlags = CC_UPPER | CC_LOWER | CC_LATIN_DIACRITIC | CC_GREEK |
                                       CC_CYRILLIC | CC_HEBREW | CC_HAN | CC_KANA | CC_HANGUL |
                                       CC_THAI;

// The units of the text before character position `stop` that count: the
// key is built from at most 29 characters that are not blanks, "&" counting
// as the three of "AND". Returns the character count of that prefix.
std::int32_t KeyPrefixLength(const UniString& text) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t kept = 0;
  std::int32_t i = 0;
  for (; i < n && kept <= kMaxShortened; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (cp == u' ') continue;
    kept += cp == u'&' ? 3 : 1;
  }
  return i;
}

// Texts up to this many units have their key built in one pass on the
// stack ("&" gives three units).
constexpr std::uint32_t kOnePassUnits = 170;

// The key characters of `text` as KeyPrefixLength counts them, counted up
// to `enough`.
std::int32_t KeyCharacters(const UniString& text, std::int32_t enough) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t kept = 0;
  for (std::int32_t i = 0; i < n && kept < enough; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (cp == u' ') continue;
    kept += cp == u'&' ? 3 : 1;
  }
  return kept;
}

// True when every text that begins with a text of `length` characters and
// `keyCharacters` key characters asks the key search what that text asks:
// its key is built from its first 29 key characters (see KeyPrefixLength),
// so a longer text has the same key, and its attempt limit has reached the
// cap.
bool KeySettled(std::uint32_t length, std::int32_t keyCharacters) {
  return AttemptLimit(length) >= kLimitCap && keyCharacters > kMaxShortened;
}

// True when a window whose match is `match`, with blanks after the matched
// part, of `length` characters or more is refused as a candidate whatever
// its words (the decisions of AddWindowMatch that hold at any length).
bool RefusedAtAnyLength(const CountryNameMatch& match, std::uint32_t length) {
  const std::uint8_t kind = match.ucKind;
  const std::uint8_t s = match.ucScore;
  if (match.ucForm >= 5 && match.ucForm <= 7) return false;  // depends on the words' places
  if (match.ucForm != 0) return true;
  if (kind == 9) return s < 90;
  const bool nameKind = (kind >= 1 && kind <= 3) || kind == 5 || kind == 6 || kind == 8;
  if (!nameKind) return true;
  if (s > 91 && match.usKeyLength >= length) return false;
  if (match.usAttempts == 1 && ((kind == 3 && s > 89) || (kind == 6 && s > 91))) return false;
  // Otherwise the blanks after the part refuse it.
  return true;
}

// The key of `text` with its blanks removed and "&" read as "AND".
UniString BlankFreeKey(ZBRL::Allocator* allocator, const UniString& text) {
  UniString k = UpperCopy(allocator, text);
  const char16_t* p = k.GetUnits();
  const std::uint32_t n = k.GetUnitLength();
  if (n <= kOnePassUnits) {
    // Upper-casing gives no blank and no "&", so replacing "&" and dropping
    // the blanks in one pass is the same as one after the other.
    char16_t key[3 * kOnePassUnits];
    std::uint32_t m = 0;
    bool changed = false;
    for (std::uint32_t i = 0; i < n; ++i) {
      const char16_t unit = p[i];
      if (unit == u'&') {
        key[m++] = u'A', key[m++] = u'N', key[m++] = u'D';
        changed = true;
      } else if (unit == u' ') {
        changed = true;
      } else {
        key[m++] = unit;
      }
    }
    if (!changed) return k;
    return UniString::ConstructFromUnitsCountedWithAllocator(allocator, key, m);
  }
  UniString amp(allocator), andText(allocator);
  amp.AppendAscii("&");
  andText.AppendAscii("AND");
  k.ReplaceAll(amp, andText);
  k.RemoveCodePoint(u' ');
  return k;
}

// True when every unit of `key` is one of A-Z and 0-9 and the key fits
// `size` with a terminator; `bytes` then holds it.
bool IsPlainKey(const UniString& key, char* bytes, std::size_t size) {
  const std::uint32_t n = key.GetUnitLength();
  if (n == 0 || n >= size) return false;
  const char16_t* p = key.GetUnits();
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t c = p[i];
    if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    bytes[i] = static_cast<char>(c);
  }
  bytes[n] = '\0';
  return true;
}

}  // namespace

void CountBlanksAroundKeyPart(const UniString& text, std::int32_t start, std::int32_t length,
                              std::uint16_t& before, std::uint16_t& after,
                              std::int64_t knownBlanks) {
  std::uint64_t b = 0, inside = 0, a = 0;
  std::int64_t kept = 0;
  const std::int64_t end = std::int64_t{start} + length;
  const char16_t* p = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t unit = p[i];
    if (unit == u' ') {
      if (kept <= start) ++b;
      else if (kept >= end) ++a;
      else ++inside;
      continue;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) continue;  // second half of a pair
    if (kept >= end && knownBlanks >= 0) {
      // Past the part: the rest of the blanks follow from the total.
      const std::uint64_t seen = b + inside + a;
      a = knownBlanks > static_cast<std::int64_t>(seen) ? knownBlanks - seen + a : a;
      break;
    }
    kept += unit == u'&' ? 3 : 1;
  }
  before = static_cast<std::uint16_t>(std::min<std::uint64_t>(b, 0xFFFF));
  after = static_cast<std::uint16_t>(std::min<std::uint64_t>(a, 0xFFFF));
}

// ---------------------------------------------------------------------------
// Candidates
// ---------------------------------------------------------------------------

int CompareCountryCandidates(CountryCandidate& a, CountryCandidate& b) {
  const bool strongA = a.score >= kStrong, strongB = b.score >= kStrong;
  // 1. A candidate and one of its related country add up.
  if (a.line != kWindowNotSet && strongA && strongB) {
    if (a.iRelatedCountry == b.iCountry && a.score >= b.score) {
      a.line = b.line;
      a.score += b.score;
      return -1;
    }
    if (a.iCountry == b.iRelatedCountry && a.score <= b.score) {
      b.line = a.line;
      b.score += a.score;
      return 1;
    }
  }
  // 2. A later line wins between strong candidates short of 100.
  if (a.line != b.line && a.score != 100 && strongA && strongB && b.score != 100) {
    if (a.line > b.line) return -1;
    if (b.line > a.line) return 1;
  }
  // 3. A perfect name.
  if (a.score == 100 && a.score > b.score && a.matchClass == 0) return -1;
  if (b.score == 100 && b.score > a.score && b.matchClass == 0) return 1;
  // 4. Lines again.
  if (strongA && strongB && a.line > b.line) return -1;
  if (strongA && b.line > a.line) return strongB ? 1 : -1;
  // 5. Score, then class.
  if (a.score != b.score) return a.score > b.score ? -1 : 1;
  if (a.matchClass != b.matchClass) return a.matchClass < b.matchClass ? -1 : 1;
  return 0;
}

bool CountryCandidateList::Add(const CountryCandidate& candidate) {
  if (candidate.score <= 81) return false;
  m_items.Append(&candidate);
  return true;
}

CountryCandidate CountryCandidateList::Get(std::uint64_t i) const {
  if (i >= m_items.Count()) return CountryCandidate{};
  return m_items[i];
}

void CountryCandidateList::Sort() {
  // The comparison merges candidates, so it is no strict weak order: an
  // insertion sort compares neighbours only and never leaves the array.
  for (std::uint64_t k = 1; k < m_items.Count(); ++k) {
    for (std::uint64_t j = k; j > 0 && CompareCountryCandidates(m_items[j - 1], m_items[j]) > 0;
         --j) {
      std::swap(m_items[j - 1], m_items[j]);
    }
  }
}

bool CountryCandidateList::IsBestUnambiguous() const {
  const std::uint64_t n = m_items.Count();
  if (n == 0) return false;
  const CountryCandidate& first = m_items[0];
  for (std::uint64_t k = 1; k < n; ++k) {
    const CountryCandidate& c = m_items[k];
    if (c.score < first.score) return true;
    if (c.iCountry == first.iCountry) continue;
    if (c.score > first.score) return false;
    return first.matchClass < c.matchClass;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The recognition object
// ---------------------------------------------------------------------------

CountryRecognitionResult::CountryRecognitionResult(ZBRL::Allocator* allocator)
    : CountryRecognitionResult(allocator, nullptr) {}

CountryRecognitionResult::CountryRecognitionResult(ZBRL::Allocator* allocator,
                                                   const AddressRecord* record)
    : m_allocator(allocator),
      m_record(record),
      m_candidates(allocator),
      m_delimiter(allocator),
      m_lastKey(allocator) {
  m_delimiter.AppendAscii(" ");
}

bool CountryRecognitionResult::IsIgnoredText(const UniString& key) {
  if (key.IsEmpty() || key.GetCharLength() > kMaxKey) return false;
  UniString probe(m_allocator, key);
  return LookupKeywordTable(probe, 1, true) != 0;
}

CountryRecognitionResult::KeySearch CountryRecognitionResult::SearchKey(const UniString& u,
                                                                        std::uint32_t limit,
                                                                        bool whole) {
  if (m_lastSearch.attempts != 0 && m_lastLimit == limit && m_lastWhole == whole &&
      m_lastKey.HasSameUnits(u)) {
    return m_lastSearch;
  }
  const std::int32_t n = static_cast<std::int32_t>(u.GetCharLength());
  // A key of the letters A-Z and digits only is its own normalised form, and
  // so is every part of it: the parts are looked up as its bytes, without
  // building and normalising a copy of each.
  char plain[kMaxKey + 1];
  const bool isPlain = IsPlainKey(u, plain, sizeof plain);
  // Other keys of ASCII units have parts whose forms are slices of one
  // filtered copy.
  AsciiCountryKeyParts ascii;
  const bool isAscii = !isPlain && ascii.Build(u);
  auto find = [&](std::int32_t start, std::int32_t length) -> std::uint32_t {
    if (length <= 0) return 0;
    if (isPlain && start >= 0 && start + length <= n) {
      if (length > static_cast<std::int32_t>(kCountryWordMaxKey)) return 0;
      return FindCountryRecognitionKey(reinterpret_cast<const std::uint8_t*>(plain) + start,
                                       static_cast<std::uint32_t>(length));
    }
    std::uint32_t entry = 0;
    if (isAscii && ascii.Find(start, length, entry)) return entry;
    // The part on the key's own allocator, normalised in place.
    UniString probe = UniString::ConstructSubstring(u, start, length);
    return FindCountryRecognitionEntry(probe, true);
  };
  KeySearch r;
  r.attempts = 1;
  if (whole) {
    r.entry = find(0, n);
    if (r.entry != 0) {
      r.whole = true;
      r.partLength = n;
    }
  }
  if (r.entry == 0 && n >= 5) {
    std::int32_t pLength = std::min(n, kMaxShortened);
    std::int32_t sStart = std::max(0, n - kMaxShortened);
    std::uint32_t f = 1;
    for (;;) {
      --pLength;
      ++f;
      if ((r.entry = find(0, pLength)) != 0) {
        r.partStart = 0, r.partLength = pLength;
        break;
      }
      ++sStart;
      if ((r.entry = find(sStart, n - sStart)) != 0) {
        r.partStart = sStart, r.partLength = n - sStart;
        break;
      }
      if (2 * pLength > n && pLength > 5) {
        if ((r.entry = find(1, pLength - 1)) != 0) {
          r.partStart = 1, r.partLength = pLength - 1;
          break;
        }
        if ((r.entry = find(sStart, n - sStart - 1)) != 0) {
          r.partStart = sStart, r.partLength = n - sStart - 1;
          break;
        }
      }
      if (!(f <= limit && pLength > 4)) break;
    }
    r.attempts = static_cast<std::uint16_t>(f);
  }
  // Texts the dictionary knows that name no country; a whole two- or
  // three-character key is a code and is never refused here.
  if (r.entry != 0 && !(r.whole && (n == 2 || n == 3))) {
    bool refused = IsIgnoredText(u);
    if (!refused && !r.whole) {
      refused = IsIgnoredText(UniString::ConstructSubstring(u, r.partStart, r.partLength));
    }
    if (refused) r.entry = 0;
  }
  m_lastKey.Assign(u);
  m_lastLimit = limit;
  m_lastWhole = whole;
  m_lastSearch = r;
  return r;
}

int CountryRecognitionResult::LookupCountryName(const UniString& text, const UniString* second,
                                                CountryNameMatch& match, bool shorten) {
  const bool given = second != nullptr && !second->IsEmpty();
  const CountryNameMemoKey key{&text, given ? second : nullptr, shorten, m_knownBlanks};
  int result = 0;
  if (FindCountryNameMemo(key, result, match)) return result;
  result = LookupCountryNameOnce(text, second, match, shorten);
  AddCountryNameMemo(key, result, match);
  return result;
}

int CountryRecognitionResult::LookupCountryNameOnce(const UniString& text,
                                                    const UniString* second,
                                                    CountryNameMatch& match, bool shorten) {
  match = CountryNameMatch{};
  if (text.IsEmpty()) return kRecognitionNotFound;
  const std::uint32_t n = text.GetCharLength();
  const bool withSecond = second != nullptr && !second->IsEmpty();
  UniString u(m_allocator);
  if (withSecond) {
    u = UpperCopy(m_allocator, *second);
  } else if (n > 3) {
    // Only the first 29 key characters can matter: the key is cut to 28.
    const UniString prefix = UniString::ConstructSubstring(text, 0, KeyPrefixLength(text));
    u = BlankFreeKey(m_allocator, prefix);
    u.Truncate(kMaxKey);
  } else {
    u = UpperCopy(m_allocator, text);
  }
  const std::int32_t un = static_cast<std::int32_t>(u.GetCharLength());

  KeySearch ks;
  if (shorten || !withSecond) {
    ks = SearchKey(u, AttemptLimit(n), !withSecond);
    if (!shorten && ks.entry != 0 && !ks.whole) ks = KeySearch{};  // not asked to shorten
  }
  if (ks.entry == 0) {
    const bool refusedWhole = ks.whole;
    if (!refusedWhole && un < 5) {
      // Short codes.
      UniString code(m_allocator, u);
      const std::uint32_t entry = LookupShortCountryWord(code, true);
      match.usAttempts = 1;
      if (entry == 0) return kRecognitionNotFound;
      match.iCountry = match.iRelatedCountry = ShortCountryWordCountry(entry);
      match.ucKind = 1;
      match.ucScore = 100;
      match.ucForm = 5;
      match.usKeyLength = 1;
      match.iEntry = static_cast<std::int32_t>(entry);
      return kRecognitionFound;
    }
    match.usAttempts = std::max<std::uint16_t>(ks.attempts, 1);
    return kRecognitionNotFound;
  }

  const std::uint16_t f = ks.attempts;
  UniString matched = UniString::ConstructSubstring(u, ks.partStart, ks.partLength);
  if (!ks.whole) {
    // Where the matching part lies among the words of the text.
    std::int32_t start = ks.partStart;
    if (withSecond) start = BlankFreeKey(m_allocator, text).Find(matched, 0);
    if (start >= 0) {
      CountBlanksAroundKeyPart(text, start, ks.partLength, match.usWordsBefore, match.usWordsAfter,
                               m_knownBlanks);
    }
  }
  if (ks.whole) match.ucForm = un == 2 ? 6 : (un == 3 ? 7 : 0);
  std::uint32_t value = 0;
  if (FillCountryWordMatch(match, value, f, u, matched, static_cast<std::int32_t>(ks.entry)) !=
      0) {
    match.usAttempts = f;
    return kRecognitionNotFound;
  }
  match.ucAlternates = value != 0 ? 1 : 0;
  match.iEntry = static_cast<std::int32_t>(ks.entry);
  bool secondLookup = true;
  if (match.ucKind == 10 && match.ucScore > 48) {
    match.ucKind = 2;
    match.ucScore = 99;
    secondLookup = false;
  }
  match.usAttempts = f;
  if ((match.ucForm == 6 && match.iCountry == Country::kGBR) ||
      (match.ucForm == 7 && match.iCountry == Country::kUSA)) {
    match.ucForm = 0;
  }
  // A part much shorter than its key, in a key that had blanks or "&"
  // removed: the matching part is looked up again.
  const std::uint8_t k = match.ucKind;
  const bool hadBlanks = m_knownBlanks > 0 || (m_knownBlanks < 0 && HasUnit(text, u' '));
  if (secondLookup && (k == 4 || k == 5 || k == 6 || k == 7 || k == 9) && !ks.whole &&
      ks.partLength + 3 < match.usKeyLength && !withSecond && n > 3 &&
      (hadBlanks || HasUnit(text, u'&'))) {
    return LookupCountryName(text, &matched, match, true);
  }
  return kRecognitionFound;
}

std::int32_t CountryRecognitionResult::RecognizeCountryName(const UniString& text,
                                                            std::uint8_t& score,
                                                            CountryNameMatch& match) {
  const UniString u = UpperCopy(m_allocator, text);
  auto special = [&](std::int32_t country, std::int32_t related) {
    match = CountryNameMatch{};
    match.iCountry = country;
    match.iRelatedCountry = related;
    match.ucKind = 1;
    match.ucScore = 100;
    score = 100;
  };
  if (EqualsAny(u, {u"РОССИЯ", u"РОССИЙСКАЯ ФЕДЕРАЦИЯ"})) {
    special(Country::kRUS, Country::kRUS);
    return Country::kRUS;
  }
  if (EqualsAny(u, {u"대한민국", u"大韓民國", u"한국", u"韓國", u"대한", u"大韓", u"조선",
                    u"朝鮮", u"남한"})) {
    special(Country::kKOR, Country::kKOR);
    return Country::kKOR;
  }
  if (EqualsAny(u, {u"日本", u"ニッポン", u"ニホン"})) {
    special(Country::kJPN, Country::kJPN);
    return Country::kJPN;
  }
  {
    UniString v(m_allocator, u);
    v.ApplyFilterPass(0);
    v.RemoveCodePoint(u' ');
    if (v.IsEmpty() && (text.GetClassFlags() & CC_HAN) == 0) return 0;
    if (Equals(v, u"TAHITI")) {
      special(Country::kPYF, Country::kFRA);
      return Country::kPYF;
    }
    if (Equals(v, u"KOREA")) {
      special(Country::kKOR, Country::kKOR);
      return Country::kKOR;
    }
    if (EqualsAny(v, {u"SOUTHGEORGIAANDTHESOUTHSANDWICHISLANDS",
                      u"SOUTHGEORGIATHESOUTHSANDWICHISLANDS", u"THESOUTHSANDWICHISLANDS"})) {
      special(Country::kSGS, Country::kSGS);
      return Country::kSGS;
    }
    if (EqualsAny(v, {u"HEARDISLANDANDMCDONALDISLANDS", u"HEARDISLANDMCDONALDISLANDS",
                      u"HEARDISLAND", u"MCDONALDISLANDS"})) {
      special(Country::kHMD, Country::kAUS);
      return Country::kAUS;
    }
    if (EqualsAny(v, {u"KOSOVO", u"KOS", u"KO"})) {
      special(Country::kSRB, Country::kSRB);
      return Country::kSRB;
    }
  }

  if (LookupCountryName(text, nullptr, match, true) != kRecognitionFound) return 0;
  const std::uint8_t kind = match.ucKind;
  const std::uint8_t s = match.ucScore;
  bool accepted = false;
  if (match.ucForm >= 5 && match.ucForm <= 7) {
    accepted = kind != 9 || s >= 90;
  } else if (match.ucForm == 0) {
    if (kind == 9) {
      accepted = s >= 90;
    } else if ((kind >= 1 && kind <= 6) || kind == 8) {
      if (s > 91 && match.usKeyLength == text.GetCharLength()) {
        accepted = true;
      } else if (kind == 3 && match.usAttempts == 1 && s > 89) {
        accepted = true;
      } else if (kind == 6) {
        accepted = match.usAttempts == 1 && s > 91;
      } else {
        std::uint8_t marker = 0;
        const std::int32_t script = ClassifyCjkScript(text, marker);
        const bool refused = (match.iCountry == Country::kJPN && script == Country::kCHN) ||
                             (match.iCountry != Country::kJPN && script == Country::kJPN) ||
                             (match.iCountry != Country::kCHN && script == Country::kCHN);
        accepted = !refused && s >= 82;
      }
    }
  }
  if (!accepted) return 0;
  score = s;
  return match.iCountry;
}

int CountryRecognitionResult::AddWindowCandidate(const UniString& window,
                                                 CountryCandidateList& list,
                                                 CountryNameMatch& match,
                                                 const CountrySearchWindow& where) {
  if (LookupCountryName(window, nullptr, match, true) != kRecognitionFound) {
    return kRecognitionNotFound;
  }
  return AddWindowMatch(window, list, match, where);
}

int CountryRecognitionResult::AddWindowMatch(const UniString& window, CountryCandidateList& list,
                                             CountryNameMatch& match,
                                             const CountrySearchWindow& where) {
  const std::uint8_t kind = match.ucKind;
  const std::uint32_t length = window.GetCharLength();
  std::int32_t matchClass = -1;
  if (match.ucForm >= 5 && match.ucForm <= 7) {
    if (kind == 9) {
      if (match.ucScore >= 90) matchClass = 0;
    } else if (where.firstWord <= 1 || where.firstWord >= where.wordCount ||
               where.lastWord >= where.wordCount) {
      matchClass = match.ucForm == 5 ? 4 : (match.ucForm == 6 ? 2 : 1);
    }
  } else if (match.ucForm == 0) {
    const bool nameKind = (kind >= 1 && kind <= 3) || kind == 5 || kind == 6 || kind == 8;
    if (kind == 9) {
      if (match.ucScore >= 90) matchClass = 0;
    } else if (nameKind) {
      const std::uint8_t s = match.ucScore;
      if ((s > 91 && match.usKeyLength == length) ||
          (kind == 3 && match.usAttempts == 1 && s > 89) ||
          (kind == 6 && match.usAttempts == 1 && s > 91)) {
        matchClass = 0;
      } else {
        bool refused = match.usWordsBefore != 0 || match.usWordsAfter != 0 ||
                       (s <= 91 && match.usKeyLength < length);
        if (!refused && length >= 8 && match.usKeyLength < length) {
          UniString t(m_allocator, window);
          t.TrimFull();
          t.ToUpper();
          refused = Equals(t, u"MACAULEY");
        }
        refused = refused || kind == 3;
        std::uint8_t marker = 0;
        if (!refused && match.iCountry == Country::kKIR) {
          const std::int32_t script = ClassifyCjkScript(window, marker);
          refused = kind == 6 || script == Country::kJPN || script == Country::kCHN;
        } else if (!refused) {
          refused = kind == 6 || (length == 4 && Equals(UpperCopy(m_allocator, window), u"LINE"));
          if (!refused) {
            const std::int32_t script = ClassifyCjkScript(window, marker);
            refused = match.iCountry == Country::kJPN
                          ? script == Country::kCHN
                          : (script == Country::kJPN ||
                             (match.iCountry != Country::kCHN && script == Country::kCHN));
          }
        }
        if (!refused) {
          if ((window.GetClassFlags() & CC_DIGIT) != 0 && window.HasLettersAndDigits()) {
            match.ucScore = s < 6 ? 0 : static_cast<std::uint8_t>(s - 5);
          }
          if (match.ucScore > 81) matchClass = 0;
        }
      }
    }
  }
  if (matchClass < 0) return kRecognitionNotFound;
  CountryCandidate c{};
  c.iRelatedCountry = match.iRelatedCountry;
  c.iCountry = match.iCountry;
  c.matchClass = static_cast<std::uint8_t>(matchClass);
  c.line = where.line;
  c.firstWord = where.firstWord;
  c.lastWord = where.lastWord;
  c.score = match.ucScore;
  c.kind = match.ucKind;
  c.entry = match.iEntry;
  return list.Add(c) ? kRecognitionFound : kRecognitionNotFound;
}

std::int32_t CountryRecognitionResult::RecognizeCountryInText(const UniString& text,
                                                              std::uint8_t& score,
                                                              CountrySearchWindow& where,
                                                              bool& codeMatch) {
  m_candidates.Clear();
  m_windowGluedOntoLastWord = false;
  CountryNameMatch match{};
  std::uint8_t s = 0;
  std::int32_t e = RecognizeCountryName(text, s, match);
  bool windows = false;
  if (e == Country::kCOD) {
    if (s <= 90) windows = true;
    else if (match.usAttempts == 1) {
      score = s;
      return e;
    } else if (s != 99) {
      windows = true;
    }
  }
  if (!windows && e != 0 && s == 99) {
    UniString blankFree(m_allocator, text);
    blankFree.RemoveCodePoint(u' ');
    CountryNameMatch again{};
    std::uint8_t s2 = 0;
    const std::int32_t e2 = RecognizeCountryName(blankFree, s2, again);
    blankFree.ToUpper();
    if (e2 != 0 && s2 == 99 && Equals(blankFree, u"VIETNAM")) {
      score = s2;
      return e2;
    }
  }
  if (!windows && e != 0 && s == 100) {
    score = s;
    codeMatch = match.ucForm > 3;
    return e;
  }

  // Every window of consecutive words.
  struct Word {
    std::uint32_t unit;
    std::uint32_t units;
    std::int32_t keyCharacters;  // as KeyPrefixLength counts them
  };
  ZBRL::GrowableBuffer<Word> words(m_allocator, 1);
  const char16_t* p = text.GetUnits();
  const std::uint32_t total = text.GetUnitLength();
  for (std::uint32_t i = 0; i < total;) {
    while (i < total && p[i] == u' ') ++i;
    const std::uint32_t start = i;
    while (i < total && p[i] != u' ') ++i;
    if (i > start) {
      std::int32_t key = 0;
      for (std::uint32_t k = start; k < i; ++k) {
        if (p[k] >= 0xDC00 && p[k] <= 0xDFFF) continue;  // second half of a pair
        key += p[k] == u'&' ? 3 : 1;
      }
      const Word w{start, i - start, key};
      words.Append(&w);
    }
  }
  const std::int32_t count = static_cast<std::int32_t>(words.Count());
  where.wordCount = count;
  // What a window's text decides, which is the same for every window of the
  // same words: on a line of many words, windows of equal words are worked
  // out once.
  struct Outcome {
    bool skipped;   // too short or a word never looked up alone
    bool trimmed;   // looked up without its wide blanks at the ends
    bool named;
    bool settled;   // its key and attempt limit are settled
    std::uint32_t length;
    CountryNameMatch match;  // as the look-up gave it
  };
  ZBRL::GrowableBuffer<Outcome> outcomes(m_allocator, 1);
  WordSequenceTrie runs(m_allocator, kMostWindowRuns);
  const bool repeats = count >= kFewestWordsForRuns;
  if (repeats) {
    runs.SetWords(p, words.Items(), static_cast<std::uint32_t>(count));
    const Outcome root{};
    outcomes.Append(&root);
  }
  UniString window(m_allocator);
  UniString trimmed(m_allocator);
  std::u16string piece;  // the words added to the window, appended at once
  for (std::int32_t i = 1; i <= count; ++i) {
    window.Truncate(0);
    std::int32_t built = i - 1;  // the window holds words i to built
    // The window of words i to j, and the text looked up for it.
    auto windowTo = [&](std::int32_t j, bool trim) -> const UniString& {
      if (built < j) {
        piece.clear();
        for (std::int32_t k = built + 1; k <= j; ++k) {
          if (k > i) piece.push_back(u' ');
          piece.append(p + words[k - 1].unit, words[k - 1].units);
        }
        window.AppendUtf16N(piece.data(), static_cast<std::int32_t>(piece.size()));
        built = j;
      }
      if (!trim) return window;
      trimmed.Assign(window);
      trimmed.TrimFull();
      return trimmed;
    };
    bool settled = false;  // an earlier window from word i had its key settled
    std::int32_t keyCharacters = 0;  // of the window's words
    std::uint32_t node = repeats ? WordSequenceTrie::kRoot : WordSequenceTrie::kNoNode;
    for (std::int32_t j = i; j <= count; ++j) {
      keyCharacters += words[j - 1].keyCharacters;
      bool fresh = false;
      node = runs.Extend(node, static_cast<std::uint32_t>(j - 1), fresh);
      Outcome o{};
      if (fresh || node == WordSequenceTrie::kNoNode) {
        const bool trim = (windowTo(j, false).GetClassFlags() & CC_WIDE_SPACE) != 0;
        const UniString& tried = windowTo(j, trim);
        o.trimmed = trim;
        o.length = tried.GetCharLength();
        o.skipped = o.length <= 2 || (o.length <= 5 && HasUnit(tried, u'/')) ||
                    (o.length == 3 && HasUnit(tried, u' ')) ||
                    (o.length <= 7 &&
                     EqualsAny(UpperCopy(m_allocator, tried),
                               {u"ISLES", u"ISLANDS", u"ISLAND", u"INSEL", u"INSELN", u"VIRGIN",
                                u"BRITISH"}));
        if (!o.skipped) {
          // The window's words are joined by single blanks.
          m_knownBlanks = trim ? -1 : j - i;
          o.named = LookupCountryName(tried, nullptr, o.match, true) == kRecognitionFound;
          m_knownBlanks = -1;
          // A trimmed window may have lost key characters at its ends.
          o.settled = KeySettled(o.length,
                                 trim ? KeyCharacters(tried, kMaxShortened + 1) : keyCharacters);
        }
        if (fresh) outcomes.Append(&o);
      } else {
        o = outcomes[node];
      }
      if (o.skipped) continue;
      where.firstWord = i;
      where.lastWord = j;
      CountryNameMatch m = o.match;
      if (o.named) AddWindowMatch(windowTo(j, o.trimmed), m_candidates, m, where);
      // Every longer window from word i begins with this one. Once the key
      // and the attempt limit are settled each asks the key search the same
      // question: one that names no country adds no candidate. A window past
      // the first settled one has blanks after any part of its key, as every
      // longer one has, so its match stands for all of theirs.
      if (!settled) {
        settled = o.settled;
        if (!o.named && settled) break;
      } else if (!o.named ||
                 (m.usWordsAfter != 0 && HasUnit(windowTo(j, o.trimmed), u' ') &&
                  RefusedAtAnyLength(m, o.length))) {
        break;
      }
    }
  }
  if (m_candidates.Count() == 0) return 0;
  m_candidates.Sort();
  if (!m_candidates.IsBestUnambiguous()) return 0;
  const CountryCandidate best = m_candidates.Get(0);
  score = static_cast<std::uint8_t>(std::min(best.score, 255));
  m_windowGluedOntoLastWord = best.firstWord < best.lastWord && best.lastWord == count;
  return best.iCountry;
}

std::int32_t CountryRecognitionResult::RecognizeVehicleCodePrefix(const UniString& text) {
  const char16_t* p = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  auto isBlank = [&](std::uint32_t i) { return p[i] == u' ' || p[i] == u'-'; };
  std::uint32_t i = 0;
  std::int32_t lettered = 0;
  std::uint32_t codeStart = 0, codeEnd = 0;
  while (i < n) {
    while (i < n && isBlank(i)) ++i;
    if (i >= n) break;
    const std::uint32_t start = i;
    while (i < n && !isBlank(i)) ++i;
    const UniString word = UniString::ConstructFromUnitsCountedWithAllocator(
        m_allocator, p + start, i - start);
    if ((word.GetClassFlags() & kLetterFlags) == 0) {
      if (lettered != 1) return 0;
      UniString code = UniString::ConstructFromUnitsCountedWithAllocator(
          m_allocator, p + codeStart, codeEnd - codeStart);
      code.ToUpper();
      const std::u16string_view c(code.GetUnits(), code.GetUnitLength());
      for (std::int32_t country = 1; country <= kMaxCountryIndex; ++country) {
        const std::string_view v = CountryVehicleCode(country);
        if (!v.empty() && v.size() == c.size() && std::equal(v.begin(), v.end(), c.begin())) {
          return country;
        }
      }
      return 0;
    }
    ++lettered;
    codeStart = start;
    codeEnd = i;
  }
  return 0;
}

}  // namespace QV
