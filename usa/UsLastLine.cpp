// UsLastLine: the last line of a US address (city, state, ZIP code and
// add-on, country) taken apart into the processor's parsed and standard
// fields, with the Puerto Rico urbanization and the status digits of parts
// read from the line while others came as elements.
#include <string>
#include <string_view>

#include "usa/AddressLineScreening.h"
#include "usa/CassProcessor.h"
#include "usa/ParseString.h"
#include "usa/StateNameLookup.h"
#include "usa/StreetWordRewriting.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsLookupContext.h"
#include "usa/UsParserFlags.h"
#include "usa/UsTextHelpers.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

using UsText::IsDigitChar;

// The splits in this file all use this one set of separators, so the country, ZIP code and state
// scans agree on what a word is when they cut the same line one after another.
const char* const kSeparators = ParseString::kSeparators;

bool Flag(const CassProcessor& p, int index) { return p.RunFlags[index] != 0; }

std::string_view View(const ByteString& s) { return UsText::View(s); }

// The view borrows the text and is good only while that ParseString is unchanged. The ZIP scans
// depend on this: they view the split-off words, not the line, and can go on reading them while
// the line is being shortened.
std::string_view View(const ParseString& s) {
  return std::string_view(s.GetText(), static_cast<std::size_t>(s.GetLength()));
}

bool IsAllDigits(std::string_view s) {
  // Empty text is not a number. For the line "62701" the word before the last is empty, so the
  // pair test fails and the word is handled as a ZIP code alone.
  if (s.empty()) return false;
  for (char c : s) {
    if (!IsDigitChar(static_cast<std::uint8_t>(c))) return false;
  }
  return true;
}

bool UpperEquals(const ParseString& word, const char* text) {
  // The comparison works on an upper-case copy, so the word keeps the case in which it was written
  // and can still be stored that way.
  ParseString upper(word.GetAllocator(), word);
  upper.ToUpper();
  return upper.EqualsCString(text);
}

void Assign(ByteString& target, std::string_view text) {
  // The target is emptied first, so the text must not be a view into the target itself.
  target.Clear();
  for (char c : text) target.AppendChar(static_cast<std::uint8_t>(c));
}

// The written value and its standard twin, only while both are empty and
// both texts are given.
bool SetPairIfEmpty(ByteString& written, ByteString& standard, std::string_view first,
                    std::string_view second) {
  // The two fields are filled together or not at all. An empty standard text also refuses, so a
  // state whose code could not be read leaves no written state behind without its code.
  if (!written.IsEmpty() || !standard.IsEmpty() || first.empty() || second.empty()) {
    return false;
  }
  Assign(written, first);
  Assign(standard, second);
  return true;
}

// The last word and the one before it (either may be empty).
void LastTwoWords(const ParseString& line, ParseString& l2, ParseString& l1) {
  line.SplitFromBack(kSeparators, &l2, &l1, nullptr, nullptr);
}

// What the ZIP scan of a word pair did: took the ZIP code, refused (a short
// number while the ZIP code is taken), or leaves the glued forms to try.
enum class ZipAnswer { kTaken, kRefused, kGlued };

struct StateAnswer {
  bool found = false;
  // Kind 0 is what a failed lookup leaves. None of the kinds that TakeStateFromEnd accepts is 0,
  // so it can test the kind without asking for `found` first.
  std::uint8_t kind = 0;
  std::uint8_t score = 0;
  ByteString code;
};

StateAnswer LookUp(const UsLookupContext& context, std::string_view text) {
  StateAnswer answer;
  answer.code = ByteString(context.allocator);
  if (text.empty()) return answer;
  ByteString key(context.allocator);
  Assign(key, text);
  StateMatch match;
  if (LookupStateName(key, match, context.tables) != 0) return answer;
  answer.found = true;
  answer.kind = match.type;
  answer.score = match.similarity;
  const EmbeddedTables* tables = UsTablesOf(context.tables);
  // Without tables the code stays empty while kind and score are set; SetPairIfEmpty then turns
  // the match down.
  if (tables != nullptr) answer.code.Assign(ReadStateAbbreviation(match.entry, tables));
  return answer;
}

std::string Joined(const ParseString& a, const ParseString& b, const char* between) {
  std::string s(View(a));
  s += between;
  s += View(b);
  return s;
}

}  // namespace

bool UsLookupContext::TakeCountryFromEnd(ParseString& line, CassProcessor& p) const {
  line.Trim();
  ParseString l3(allocator), l2(allocator), l1(allocator);
  // Three words are needed because the country may be spelled "U S A". On a shorter line the
  // missing words are empty and match none of the letters.
  line.SplitFromBack(kSeparators, &l3, &l2, &l1, nullptr);
  int words = 0;
  if (UpperEquals(l1, "USA") || UpperEquals(l1, "US")) {
    words = 1;
  } else if (UpperEquals(l2, "U") && UpperEquals(l1, "S")) {
    words = 2;
  } else if (UpperEquals(l3, "U") && UpperEquals(l2, "S") && UpperEquals(l1, "A")) {
    words = 3;
  } else {
    return false;
  }
  std::string written;
  const ParseString* parts[3] = {&l3, &l2, &l1};
  // The parts are joined without blanks and in their written case: "U S A" is stored as "USA", "u
  // s" as "us".
  for (int k = 3 - words; k < 3; ++k) written += View(*parts[k]);
  // The last word goes first, since each cut is made at the end of the line. The words are cut
  // even when a country is already stored; the stored one is then kept.
  for (int k = 2; k >= 3 - words; --k) line.DropBack(static_cast<std::uint32_t>(parts[k]->GetLength()));
  if (p.Parsed.Country.IsEmpty()) Assign(p.Parsed.Country, written);
  return true;
}

namespace {

// Steps 1 and 2 of the ZIP scan from the end on the pair (l2, l1); the
// words are dropped from the end of `line` by their lengths.
ZipAnswer TakeZipPair(ParseString& line, CassProcessor& p, std::string_view l2,
                      std::string_view l1) {
  ByteString& zip = p.Parsed.Zip;
  ByteString& addon = p.Parsed.Zip4;
  // Two number words are ZIP code and add-on: "62701 1234" gives 62701 and 1234. Their lengths are
  // not checked. If either field is filled, nothing is overwritten and the line stays whole.
  if (IsAllDigits(l1) && IsAllDigits(l2)) {
    if (!zip.IsEmpty() || !addon.IsEmpty()) return ZipAnswer::kGlued;
    Assign(zip, l2);
    Assign(addon, l1);
    line.DropBack(static_cast<std::uint32_t>(l1.size()));
    line.DropBack(static_cast<std::uint32_t>(l2.size()));
    return ZipAnswer::kTaken;
  }
  if (!IsAllDigits(l1)) return ZipAnswer::kGlued;
  // In a longer run of digits the last four are the add-on and the rest is the ZIP code:
  // "627011234" splits into 62701 and 1234. Both fields must be empty for this, while a number of
  // up to five digits needs only the ZIP field.
  if (l1.size() > 5) {
    if (!zip.IsEmpty() || !addon.IsEmpty()) return ZipAnswer::kGlued;
    Assign(zip, l1.substr(0, l1.size() - 4));
    Assign(addon, l1.substr(l1.size() - 4));
  } else {
    if (!zip.IsEmpty()) return ZipAnswer::kRefused;
    Assign(zip, l1);
  }
  line.DropBack(static_cast<std::uint32_t>(l1.size()));
  return ZipAnswer::kTaken;
}

}  // namespace

bool UsLookupContext::TakeZipFromEnd(ParseString& line, CassProcessor& p) const {
  line.Trim();
  ParseString l2(allocator), l1(allocator);
  LastTwoWords(line, l2, l1);
  const ZipAnswer first = TakeZipPair(line, p, View(l2), View(l1));
  // Both a taken and a refused ZIP code end the scan here; only kGlued goes on to look inside the
  // last word.
  if (first != ZipAnswer::kGlued) return first == ZipAnswer::kTaken;
  // Glued forms: a long last word that ends in digits.
  const std::string_view w = View(l1);
  const std::size_t n = w.size();
  if (n <= 5 || !IsDigitChar(static_cast<std::uint8_t>(w[n - 1]))) return false;
  std::string_view g2, g1;
  // Nine digits are tried before five. In "IL627011234" the pair is 62701 and 1234; with the
  // five-digit test first, 11234 would be taken for the ZIP code.
  if (n > 9 && IsAllDigits(w.substr(n - 9))) {
    g2 = w.substr(n - 9, 5);
    g1 = w.substr(n - 4);
  } else if (IsAllDigits(w.substr(n - 5))) {
    g2 = w.substr(0, n - 5);
    g1 = w.substr(n - 5);
  } else if (n > 9 && IsAllDigits(w.substr(n - 4)) &&
             !IsDigitChar(static_cast<std::uint8_t>(w[n - 5]))) {
    g2 = w.substr(0, n - 4);
    g1 = w.substr(n - 4);
  } else {
    return false;
  }
  // The pair is cut out of the last word, so it is dropped by its lengths
  // like two words: "IL62701" leaves "IL".
  const std::string pair2(g2), pair1(g1);
  return TakeZipPair(line, p, pair2, pair1) == ZipAnswer::kTaken;
}

bool UsLookupContext::TakeZipFromFront(ParseString& line, CassProcessor& p) const {
  line.Trim();
  ParseString w1(allocator), w2(allocator);
  // The mirror of the scan from the end, for lines such as "62701 SPRINGFIELD IL". It looks at
  // whole words only and does not try glued forms.
  line.SplitFromFront(kSeparators, &w1, &w2, nullptr, nullptr);
  ByteString& zip = p.Parsed.Zip;
  ByteString& addon = p.Parsed.Zip4;
  const std::string_view a = View(w1), b = View(w2);
  if (IsAllDigits(a) && IsAllDigits(b)) {
    if (!zip.IsEmpty() || !addon.IsEmpty()) return false;
    Assign(zip, a);
    Assign(addon, b);
    line.DropFront(w1.GetLength());
    line.DropFront(w2.GetLength());
    return true;
  }
  if (IsAllDigits(b) || !IsAllDigits(a)) return false;
  if (a.size() > 5) {
    if (!zip.IsEmpty() || !addon.IsEmpty()) return false;
    Assign(zip, a.substr(0, a.size() - 4));
    Assign(addon, a.substr(a.size() - 4));
  } else {
    if (!zip.IsEmpty()) return false;
    Assign(zip, a);
  }
  line.DropFront(w1.GetLength());
  return true;
}

bool UsLookupContext::TakeStateFromEnd(ParseString& line, CassProcessor& p) const {
  line.Trim();
  ByteString& state = p.Parsed.State;
  ByteString& code = p.Standard.State;
  // When the city came as an element without state or ZIP code, the last word may well belong to
  // the city's name, so most matches then need a two-character tail.
  const bool strict = Flag(p, UsParserFlag::kCityElementGiven) &&
                      !Flag(p, UsParserFlag::kStateElementGiven) &&
                      !Flag(p, UsParserFlag::kZipElementGiven);
  const std::int32_t length = line.GetLength();
  // True for a line of two characters or one with a blank third from the end: "AUSTIN TX" has
  // length 9 and its blank at index 6.
  const bool twoCharTail = length == 2 || (length > 3 && line.CharAt(length - 3) == ' ');
  ParseString l2(allocator), l1(allocator);
  LastTwoWords(line, l2, l1);
  auto dropLast = [&] { line.DropBack(static_cast<std::uint32_t>(l1.GetLength())); };
  auto dropBoth = [&] {
    dropLast();
    line.DropBack(static_cast<std::uint32_t>(l2.GetLength()));
  };
  // Two single letters, as in "N Y", are looked up and stored as "NY". If that is no kind 21
  // match, the method gives up without trying the later forms.
  if (l1.GetLength() == 1 && l2.GetLength() == 1) {
    const std::string joined = Joined(l2, l1, "");
    const StateAnswer r = LookUp(*this, joined);
    if (r.kind != 21 || !SetPairIfEmpty(state, code, joined, View(r.code))) return false;
    dropBoth();
    return true;
  }
  if (!strict && UpperEquals(l2, "OF")) {
    // A state name of three words ("DISTRICT OF COLUMBIA"), which the
    // word-pair scans below cannot reach.
    ParseString l3(allocator), l2b(allocator), l1b(allocator);
    line.SplitFromBack(kSeparators, &l3, &l2b, &l1b, nullptr);
    const std::string three = std::string(View(l3)) + Joined(l2, l1, "");
    const StateAnswer whole = LookUp(*this, three);
    if (!l3.IsEmpty() && whole.kind == 2 &&
        SetPairIfEmpty(state, code, std::string(View(l3)) + " " + Joined(l2, l1, " "),
                       View(whole.code))) {
      dropBoth();
      line.DropBack(static_cast<std::uint32_t>(l3.GetLength()));
      return true;
    }
  }
  StateAnswer r = LookUp(*this, View(l1));
  // "VIRGINIA" alone would match, so the word before it has to be considered first. The answer for
  // the pair replaces the one for the last word, and the tests below go by it even when the pair
  // was not accepted.
  if ((UpperEquals(l1, "VIRGINIA") && (UpperEquals(l2, "W") || UpperEquals(l2, "WEST"))) ||
      r.kind == 3) {
    r = LookUp(*this, Joined(l2, l1, ""));
    if (!strict && r.kind == 2 &&
        SetPairIfEmpty(state, code, Joined(l2, l1, " "), View(r.code))) {
      dropBoth();
      return true;
    }
  }
  bool fromLookup = false;
  if (r.kind == 1 && !l2.IsEmpty()) {
    fromLookup = true;
  } else if (strict && !twoCharTail) {
    fromLookup = false;
  } else if (r.kind == 1 || r.kind == 2 || r.kind == 21 || r.kind == 8 ||
             (r.kind == 6 && r.score > 74)) {
    fromLookup = true;
  } else if (r.kind == 6) {
    return false;
  }
  if (fromLookup) {
    ParseString written(allocator, l1);
    written.Trim();
    if (!SetPairIfEmpty(state, code, View(written), View(r.code))) return false;
    dropLast();
    return true;
  }
  // The state pair table and two-letter shapes.
  LastTwoWords(line, l2, l1);
  // The last word must be shorter than what stands before it. A lone word leaves nothing before it
  // and so never reaches the pair table.
  if (l1.GetLength() >= line.GetLength() - l1.GetLength()) return false;
  const UsKeywordSet& pairs = UsKeywordSets[UsKeywordSetIndex::kStatePairs];
  std::int32_t k = l1.FindKeywordPair(pairs);
  if (k >= 0) {
    // The set holds name and code in turn, so pair k has its code at 2k + 1: pair 3 is entries 6
    // and 7.
    if (!SetPairIfEmpty(state, code, View(l1), View(UsKeywordSetEntry(pairs, 2 * k + 1)))) {
      return false;
    }
    dropLast();
    return true;
  }
  const ParseString both(allocator, Joined(l2, l1, " ").c_str());
  k = both.FindKeywordPair(pairs);
  if (k >= 0) {
    if (!SetPairIfEmpty(state, code, View(both), View(UsKeywordSetEntry(pairs, 2 * k + 1)))) {
      return false;
    }
    dropBoth();
    return true;
  }
  ParseString shape(allocator, l1);
  shape.CollapseRepeats(true, nullptr);
  if (l1.GetLength() > 3 || shape.GetLength() != 2) return false;
  ParseString written(allocator, l1);
  written.Trim();
  StateAnswer s = LookUp(*this, View(l1));
  if (s.kind != 21) {
    ParseString upper(allocator, l1);
    upper.ToUpper();
    // The second key is the first letter plus the next letter that is not A, E, I, O or U: "TXX"
    // gives "TX". The key serves the lookup only; the stored text is the upper-case word.
    std::string key(1, upper.CharAt(0));
    for (std::int32_t i = 1; i < upper.GetLength(); ++i) {
      const char c = upper.CharAt(i);
      if (c != 'A' && c != 'E' && c != 'I' && c != 'O' && c != 'U') {
        key += c;
        break;
      }
    }
    s = LookUp(*this, key);
    if (s.kind != 21) return false;
    written.Assign(upper);
    written.Trim();
  }
  if (!SetPairIfEmpty(state, code, View(written), View(s.code))) return false;
  dropLast();
  return true;
}

bool UsLookupContext::TakeStateFromEndOfLocality(ParseString& line, CassProcessor& p) const {
  if (cityListed == nullptr || !Flag(p, UsParserFlag::kCityElementGiven) ||
      Flag(p, UsParserFlag::kStateElementGiven) || !p.Parsed.State.IsEmpty() ||
      !p.Standard.State.IsEmpty()) {
    return TakeStateFromEnd(line, p);
  }
  // The copy must be taken before TakeStateFromEnd shortens the line, because the whole text is
  // what gets looked up as a city and what is put back.
  ParseString whole(allocator, line);
  whole.Trim();
  if (!TakeStateFromEnd(line, p)) return false;
  ByteString city(allocator, whole.GetText(), static_cast<std::uint32_t>(whole.GetLength()));
  city.ToUpper();
  if (!cityListed(cityOwner, city)) return true;
  line.Assign(whole);
  // Both state fields were empty on entry, so clearing them fully undoes the match.
  p.Parsed.State.Clear();
  p.Standard.State.Clear();
  return false;
}

bool UsLookupContext::ParseLastLine(CassProcessor& p) const {
  ByteString w(allocator, p.Input.LastLine);
  // Turning the hyphen into a blank makes "62701-1234" two number words, the form the ZIP scans
  // split.
  for (char c : {'-', ',', ';', '\t', '#', '|'}) UsText::ReplaceByte(w, c, ' ');
  // Periods part the words only when the line is a single one, as in "SPRINGFIELD.IL.62701". In a
  // longer line they stay, and an "@" also keeps them.
  if (w.CountWords() == 1 && w.FindChar('@') == ByteString::kNotFound) {
    UsText::ReplaceByte(w, '.', ' ');
  }
  UsText::CollapseBlanks(w);
  ParseString line(w);
  // The country goes first because the ZIP and state scans look at the end of the line. Its result
  // is not used: a country alone does not count as found.
  TakeCountryFromEnd(line, p);
  bool found = false;
  if (TakeZipFromEnd(line, p) || TakeZipFromFront(line, p)) {
    TakeStateFromEndOfLocality(line, p);
    found = true;
  } else if (TakeStateFromEndOfLocality(line, p)) {
    // With the state gone, a ZIP code that stood before it is now at the end: "SPRINGFIELD 62701
    // IL".
    TakeZipFromEnd(line, p);
    found = true;
  } else {
    ParseString shorter(allocator, line);
    ParseString l2(allocator), l1(allocator);
    LastTwoWords(line, l2, l1);
    // The cut is tried on a copy, so a failed attempt leaves the line whole. For "SPRINGFIELD IL
    // 62701 XYZ" it takes 62701, keeps XYZ as an extra line and leaves "SPRINGFIELD IL" for the
    // state scan.
    shorter.DropBack(static_cast<std::uint32_t>(l1.GetLength()));
    if (!shorter.IsEmpty() && TakeZipFromEnd(shorter, p)) {
      found = true;
      // The word after the ZIP code is kept, not lost with the cut.
      ByteString rest(allocator, l1.GetText());
      p.AddExtraLine(rest);
      line.Assign(shorter);
    }
    if (TakeStateFromEndOfLocality(line, p)) found = true;
  }
  line.Trim();
  if (!line.IsEmpty()) {
    p.Parsed.City.AssignCString(line.GetText());
    found = true;
  }
  if (p.Parsed.City.IsEmpty()) {
    ByteString& line2 = p.Input.DeliveryLine2;
    // A written state of three or more characters and a one-word second delivery line of letters
    // mean that the city was on that line; it is moved, not copied.
    if (p.Parsed.State.GetLength() >= 3 && line2.CountWords() == 1 &&
        line2.IsLettersOrBlanks()) {
      p.Parsed.City.Assign(line2);
      line2.Clear();
    } else if (!p.Parsed.State.IsEmpty() && p.Standard.State.GetLength() > 2) {
      p.Parsed.City.Assign(p.Parsed.State);
      p.Parsed.State.Clear();
      p.Standard.State.Clear();
    }
  }
  const bool cityGiven = Flag(p, UsParserFlag::kCityElementGiven);
  const bool stateGiven = Flag(p, UsParserFlag::kStateElementGiven);
  const bool zipGiven = Flag(p, UsParserFlag::kZipElementGiven);
  if (p.Parsed.Zip.IsEmpty()) {
    p.RunFlags[UsParserFlag::kZipFound] = 0;
  } else {
    p.RunFlags[UsParserFlag::kZipFound] = 1;
    p.RunFlags[UsParserFlag::kZipAddonFound] = p.Parsed.Zip4.IsEmpty() ? 0 : 1;
    p.RunFlags[UsParserFlag::kZipAddonPlaceholder] =
        UsText::Equals(p.Parsed.Zip4, "0000") || UsText::Equals(p.Parsed.Zip4, "9999") ? 1 : 0;
    // Digit 0 becomes 8 when the ZIP code was read from the line although city or state came as an
    // element. Digits 4 and 2 are set below on similar terms.
    if ((cityGiven || stateGiven) && !zipGiven) p.ElementStatus.SetDigit2(0, 8);
  }
  NormaliseZipCode(*this, p);
  ParseString urbanization(p.Input.Urbanization);
  const bool urbanizationIsName = !urbanization.IsEmpty() && LookupNameKind(urbanization) != 0;
  if (!p.Standard.State.IsEmpty() || !p.Standard.Zip.IsEmpty()) {
    // These three prefixes are Puerto Rico's; 008 belongs to the US Virgin Islands. The test reads
    // the standard ZIP code, so it has to follow NormaliseZipCode.
    if (UsText::Contains(p.Standard.State, "PR") || UsText::StartsWith(p.Standard.Zip, "006") ||
        UsText::StartsWith(p.Standard.Zip, "007") || UsText::StartsWith(p.Standard.Zip, "009")) {
      p.RunFlags[UsParserFlag::kPuertoRico] = 1;
      ByteString upper(allocator, p.Input.Urbanization);
      upper.ToUpper();
      if (UsText::Contains(upper, "URB")) {
        p.RunFlags[UsParserFlag::kUrbanizationPresent] = 1;
        p.Parsed.Urbanization.Assign(p.Input.Urbanization);
      } else if (urbanizationIsName) {
        p.Parsed.Urbanization.Assign(p.Input.Urbanization);
      }
    }
    if (!p.Standard.State.IsEmpty() && cityGiven && !stateGiven) p.ElementStatus.SetDigit2(4, 8);
  }
  if (urbanizationIsName) p.Parsed.Urbanization.Assign(p.Input.Urbanization);
  UsResidueLines& overflow = p.Input.Residue;
  if (p.Parsed.City.IsEmpty() && !overflow.Lines[0].IsEmpty()) {
    const ByteString& first = overflow.Lines[0];
    if (first.IsLettersOrBlanks() && !first.Equals(p.Input.Lines.Lines[1])) {
      p.Parsed.City.Assign(first);
      int k = 0;
      // The remaining lines move up one place to close the gap. With A, B and C stored, A becomes
      // the city, B and C move to 0 and 1, and slot 2 is cleared. The test of k + 1 keeps the read
      // inside the array.
      for (; k + 1 < UsResidueLines::kCount && !overflow.Lines[k + 1].IsEmpty(); ++k) {
        overflow.Lines[k].Assign(overflow.Lines[k + 1]);
      }
      overflow.Lines[k].Clear();
    }
  }
  if (!p.Parsed.City.IsEmpty() && stateGiven && p.Parsed.State.IsEmpty() && !cityGiven) {
    p.ElementStatus.SetDigit2(2, 8);
  }
  // The standard city is derived last, when no later step can change the parsed city or the state
  // that the expansion is given.
  p.Standard.City.Assign(ExpandStreetWords(allocator, p.Parsed.City, p.Standard.State, tables));
  AbbreviateLeadingDirectional(p.Standard.City);
  p.Standard.City.ToUpper();
  p.Standard.Urbanization.Assign(p.Parsed.Urbanization);
  p.Standard.Urbanization.ToUpper();
  return found;
}

}  // namespace QV
