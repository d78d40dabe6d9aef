// UsLineTests: line and word tests of the US line parser.
#include "usa/UsLineTests.h"

#include "usa/CassProcessor.h"
#include "usa/StateNameLookup.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsTextHelpers.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

using UsText::BeginsWithDigit;
using UsText::Contains;
using UsText::Equals;
using UsText::StartsWith;

constexpr std::uint32_t kUnit = UsWordClassBit::kUnit;
constexpr std::uint32_t kStreetType = UsWordClassBit::kStreetType;
constexpr std::uint32_t kStreetOrDirection = UsWordClassBit::kStreetType | UsWordClassBit::kDirectional;

// The second trim matters because stripping punctuation can leave a blank at either end, which
// would spoil the prefix and whole-text comparisons of the callers.
void Normalise(ByteString& line) {
  line.Trim();
  line.ToUpper();
  line.StripPunctuation();
  line.Trim();
}

// Letters with digits, or letters and blanks only: the shapes a named line
// may have.
bool HasNameShape(const ByteString& line) {
  return line.HasLettersAndDigits() || line.IsLettersOrBlanks();
}

bool IsAllLetters(const ByteString& word) {
  // An empty word is not all letters, so a word missing from a line never passes as one.
  if (word.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < word.GetLength(); ++i) {
    if (!UsText::IsAsciiLetter(word.GetCharAt(i))) return false;
  }
  return true;
}

// The word before the last of a line (empty for a one-word line).
ByteString SecondToLastWord(const ByteString& line) {
  ByteString rest = UsText::WithoutLastWord(line);
  rest.Trim();
  return UsText::LastWordOf(rest);
}

}  // namespace

bool IsTestLine(const ByteString& line) {
  return Equals(line, "TEST") || Equals(line, "TIMEDDELIVERY");
}

bool IsUsaCountryName(ByteString& line) {
  Normalise(line);
  // With the blanks gone, one table entry covers each spacing of a name: "UNITED STATES" and
  // "UNITEDSTATES" both compare as "UNITEDSTATES". The caller's text stays in this joined form.
  line.RemoveChar(' ');
  for (const char* name : {"US", "USA", "UNITEDSTATES", "UNITEDSTATESOFAMERICA",
                           "VEREINGTESTAATENVONAMERIKA", "AMERIKA", "AMERICA", "AMERYKA",
                           "PUERTORICO"}) {
    if (Equals(line, name)) return true;
  }
  // Catches names that are cut short or run on, such as "UNITEDSTATE", which equals no entry of
  // the list.
  if (StartsWith(line, "UNITEDST")) return true;
  for (const char* fragment : {"DSTATES", "TEDSTAT", "ITSTAT"}) {
    const std::size_t at = UsText::Find(line, fragment);
    // The fragments catch misspelled beginnings, so something must stand before them:
    // "UNTEDSTATES" has "DSTATES" at position 4 and passes, while a text that starts with a
    // fragment does not pass through it.
    if (at != std::string_view::npos && at > 0) return true;
  }
  return false;
}

bool IsZipLikeText(ByteString& text) {
  text.Trim();
  const std::uint32_t n = text.GetLength();
  return n >= 3 && n <= 13 && text.IsDigitsOrDashes();
}

bool UsLookupContext::IsStateName(const ByteString& source) const {
  // The trimming is done on a copy, so the source keeps its blanks.
  ByteString text(allocator, source);
  text.Trim();
  // Both limits must be exceeded to refuse a text. "NORTH CAROLINA" has 14 characters but two
  // words and goes on to the lookup; "DISTRICT OF COLUMBIA" has 20 characters and three words and
  // stops here.
  if (text.GetLength() > 10 && text.CountWords() > 2) return false;
  if (BeginsWithDigit(text) || UsText::IsDigitChar(text.GetCharAt(text.GetLength() - 1))) {
    return false;
  }
  if (text.IsEmpty()) return false;
  StateMatch match;
  if (LookupStateName(text, match, tables) != 0) return false;
  // A text that the lookup finds can still be refused: entries of other match types do not count
  // as states here.
  return match.type == 1 || match.type == 2 || match.type == 21;
}

bool UsLookupContext::IsSameState(const ByteString& a, const ByteString& b) const {
  // The built-in table gives a code entry ("IL") its own text as its name,
  // so two spellings of one state are compared by their two-letter codes.
  const EmbeddedTables* t = UsTablesOf(tables);
  // Without usable tables the answer is false even for two identical texts, because there is no
  // code to compare.
  if (t == nullptr || a.IsEmpty() || b.IsEmpty()) return false;
  StateMatch first, second;
  if (LookupStateName(a, first, tables) != 0 || LookupStateName(b, second, tables) != 0) {
    return false;
  }
  const ByteString codeA = ReadStateAbbreviation(first.entry, t);
  // The empty check keeps two entries without a code from counting as the same state.
  return !codeA.IsEmpty() && codeA.Equals(ReadStateAbbreviation(second.entry, t));
}

bool IsUrbanizationText(const ByteString& text) {
  if (text.IsEmpty() || BeginsWithDigit(text)) return false;
  ByteString upper(text.GetAllocator(), text);
  upper.ToUpper();
  // The blank or dot after "URB" is part of the prefix, so "URBANA" does not match here and is
  // left to the name lookup below. That lookup gets the text as it was given, not the upper-cased
  // copy.
  if (StartsWith(upper, "URB ") || StartsWith(upper, "URB.") ||
      StartsWith(upper, "URBANISATION")) {
    return true;
  }
  ParseString word(text);
  const std::int32_t kind = LookupNameKind(word);
  return kind == 1 || kind == 3 || kind == 4 || kind == 7;
}

bool IsFirmWordLine(const UsLookupContext&, ByteString& line) {
  Normalise(line);
  if (!HasNameShape(line) || line.CountWords() < 2) return false;
  const ByteString first = UsText::FirstWordOf(line);
  const ByteString last = UsText::LastWordOf(line);
  // A first word of digits alone reads as a house number and rules a firm out, but "1ST" holds
  // letters and stays in play.
  if (last.HasLettersAndDigits() || first.IsDigitsOrBlanks() || last.IsDigitsOrBlanks()) {
    return false;
  }
  if (HasWordClass(first, UsWordClassBit::kFirm)) return true;
  // For a line such as "5TH PARK AVE", where the last word is a street type, the firm and
  // abbreviated-name classes of that word are ignored, so a numbered street is not taken for a
  // firm by its ending. The firm keyword set is still asked.
  const bool numberedStreet = BeginsWithDigit(first) && HasWordClass(last, kStreetType);
  if (!numberedStreet &&
      (HasWordClass(last, UsWordClassBit::kFirm) ||
       HasWordClass(last, UsWordClassBit::kAbbreviatedName))) {
    return true;
  }
  if (IsInKeywordSet(last, UsKeywordSetIndex::kFirmWords)) return true;
  // The fallback needs at least three words, and a last word that is neither a street type nor a
  // name; a two-word line must have matched one of the tests above.
  return !HasWordClass(last, kStreetType) && !HasWordClass(last, UsWordClassBit::kName) &&
         line.CountWords() > 2;
}

bool IsCenterWordLine(const UsLookupContext&, ByteString& line) {
  Normalise(line);
  if (!HasNameShape(line) || line.CountWords() < 2) return false;
  const ByteString first = UsText::FirstWordOf(line);
  const ByteString last = UsText::LastWordOf(line);
  // Unlike the firm test, this one lets a last word of digits alone through; only a last word
  // mixing letters and digits is refused.
  if (last.HasLettersAndDigits() || first.IsDigitsOrBlanks()) return false;
  return IsInKeywordSet(last, UsKeywordSetIndex::kCenterWords) ||
         HasWordClass(last, kStreetOrDirection) || HasWordClass(first, UsWordClassBit::kName) ||
         HasWordClass(last, UsWordClassBit::kName);
}

bool IsUnitLine(const UsLookupContext&, ByteString& line) {
  line.Trim();
  line.ToUpper();
  // This has to come before the punctuation is stripped, because the prefix is recognised by its
  // slash.
  if (StartsWith(line, "A/P")) return false;
  line.StripPunctuation();
  line.Trim();
  if (line.IsEmpty()) return false;
  const std::uint32_t words = line.CountWords();
  const std::uint32_t length = line.GetLength();
  if (IsWingBasementOrStorageUnit(line) || line.IsDigitsOrBlanks()) return true;
  // A single word of one or two characters passes whatever it holds. With three or four characters
  // it needs something other than letters: "12A" passes, "OAK" goes on to the tests below.
  if (words == 1 && length <= 4 && (!IsAllLetters(line) || length <= 2)) return true;
  const ByteString first = UsText::FirstWordOf(line);
  const ByteString last = UsText::LastWordOf(line);
  const ByteString second = SecondToLastWord(line);
  // "SUNNY TRAILER PARK" names a place, so it must be refused before the test of the
  // second-to-last word can take TRAILER for a unit word.
  if ((Equals(second, "TRAILER") || Equals(second, "TRLR")) && Equals(last, "PARK")) return false;
  if (Equals(last, "AP")) return false;
  const bool firstIsUnit = HasWordClass(first, kUnit);
  if (firstIsUnit || Equals(first, "MEZZ")) {
    // On a line over 25 characters or of five or more words, "MEZZ" alone is not enough unless the
    // line contains "PO "; a first word of the unit class passes at any length.
    if ((length > 25 || words >= 5) && !Contains(line, "PO ")) return firstIsUnit;
    return true;
  }
  if (words > 2 && length < 25 && HasWordClass(second, kUnit)) return true;
  if (HasWordClass(last, kUnit)) return length <= 25 && words <= 4;
  // Past this point the first and last words are equal, which holds for every one-word line.
  // "12FLOOR" then loses its floor word and passes as "12".
  if (!first.Equals(last)) return false;
  ByteString rest(line.GetAllocator(), first);
  // The longest word goes first: removing "FL" first would turn "12FLOOR" into "12OOR", which is
  // no longer a number.
  for (const char* floorWord : {"FLOOR", "FLR", "FL"}) UsText::ReplaceText(rest, floorWord, "");
  return rest.IsDigitsOrDashes();
}

bool IsFloorNumberText(const UsLookupContext&, ByteString& text) {
  if (text.CountWords() > 1) return false;
  // The text is not upper-cased here although the floor words are in capitals, so callers should
  // pass it in capitals. After the call "3FL" is left as "3".
  for (const char* floorWord : {"FLOOR", "FLR", "FL"}) UsText::ReplaceText(text, floorWord, "");
  return text.IsDigitsOrDashes();
}

bool IsStreetLikeLine(const UsLookupContext&, ByteString& line) {
  line.Trim();
  line.ToUpper();
  const std::size_t dot = UsText::Find(line, ".");
  // The dot is dropped only when the first one found is also the last character: "MAIN ST." loses
  // it, but a line with an earlier dot keeps all of them.
  if (dot != std::string_view::npos && dot + 1 == line.GetLength()) line.RemoveChar('.');
  if (line.CountWords() < 2 || !HasNameShape(line)) return false;
  // Commas and dots become blanks in a copy, so the caller's line keeps them.
  ByteString p(line.GetAllocator(), line);
  UsText::ReplaceByte(p, ',', ' ');
  UsText::ReplaceByte(p, '.', ' ');
  UsText::CollapseBlanks(p);
  p.Trim();
  if (StartsWith(p, "USS") || StartsWith(p, "USNS")) return true;
  const std::uint32_t words = p.CountWords();
  ParseString t(UsText::LastWordOf(p));
  if (t.IsAllDigits()) {
    ByteString before = SecondToLastWord(p);
    t.AssignByteString(before);
    // Steps back over a unit and its number to the word that should be the street type. In "MAIN
    // ST APT 4" the last word is 4 and the one before is APT; dropping the 4 leaves "MAIN ST APT",
    // whose second-to-last word is ST.
    if (HasWordClass(t, kUnit) && words > 2) {
      ByteString shorter = UsText::WithoutLastWord(p);
      shorter.Trim();
      t.AssignByteString(SecondToLastWord(shorter));
    }
  } else if (t.GetLength() > 0 && UsText::IsAsciiLetter(static_cast<std::uint8_t>(t.CharAt(0))) &&
             UsText::IsDigitChar(static_cast<std::uint8_t>(t.LastChar()))) {
    ParseString lead(t.GetAllocator()), rest(t.GetAllocator());
    if (lead.SplitAtDigitBoundary(&rest, t) &&
        FindKeyword(lead, UsKeywordSets[UsKeywordSetIndex::kHighwayWords]) >= 0) {
      return true;
    }
  }
  if (t.FindChar('-') < 0) {
    // The number test runs on a copy so that the word keeps its text for the class test below.
    // When "12B" in "MAIN ST 12B" counts as a number, ST is tested in its place.
    ParseString number(t.GetAllocator(), t);
    if (IsDesignatorNumber(number, false) && words > 2) {
      t.AssignByteString(SecondToLastWord(p));
    }
  }
  if (HasWordClass(t, kStreetOrDirection)) return true;
  // A Spanish street word anywhere but in the last place.
  ByteString walk(p.GetAllocator(), p);
  while (walk.CountWords() > 1) {
    if (IsInKeywordSet(UsText::FirstWordOf(walk), UsKeywordSetIndex::kSpanishStreetWords)) {
      return true;
    }
    walk.DropFirstWord();
    walk.Trim();
  }
  return false;
}

bool IsBoxLine(const UsLookupContext&, ByteString& line) {
  Normalise(line);
  if (line.CountWords() > 1 && HasNameShape(line)) {
    const ByteString first = UsText::FirstWordOf(line);
    const ByteString last = UsText::LastWordOf(line);
    if (IsAllLetters(last)) {
      if (line.CountWords() == 2) {
        // The pair is rebuilt with exactly one blank, so the keyword lookup does not depend on how
        // the two words were spaced.
        ByteString pair(line.GetAllocator(), first);
        pair.AppendChar(' ');
        pair.Append(last);
        if (IsInKeywordSet(pair, UsKeywordSetIndex::kPoBoxWords)) return true;
      }
    } else {
      ByteString rest = UsText::WithoutLastWord(line);
      rest.Trim();
      if (IsInKeywordSet(first, UsKeywordSetIndex::kPoBoxWords) ||
          IsInKeywordSet(rest, UsKeywordSetIndex::kPoBoxWords)) {
        return true;
      }
    }
  }
  // From here on the shape and word count no longer matter: a one-word line such as "POBOX12" can
  // still pass.
  if (Contains(line, "POBOX")) return true;
  const std::size_t box = UsText::Find(line, "BOX ");
  // "BOX " counts here only with text before it, as in "PO BOX 12"; a line that begins with it
  // must pass by another test.
  if (box != std::string_view::npos && box > 0) return true;
  if (Contains(line, "ROUTE")) return true;
  for (const char* prefix : {"RR ", "RR", "PSC ", "PMB ", "CMR ", "HC "}) {
    if (StartsWith(line, prefix)) return true;
  }
  return false;
}

bool IsDeliveryLine(const UsLookupContext& context, ByteString& line) {
  line.Trim();
  line.ToUpper();
  ByteString copy(line.GetAllocator(), line);
  const bool street = IsStreetLikeLine(context, copy);
  bool result = false;
  if (!street) {
    // The copy is filled again because the street test may have dropped a final dot from it.
    copy.Assign(line);
    result = IsBoxLine(context, copy);
  }
  bool wordsDecide = BeginsWithDigit(line) || street;
  if (!wordsDecide && GetNumberFormKind(UsText::FirstWordOf(line)) == 2) {
    copy.Assign(line);
    wordsDecide = !IsCenterWordLine(context, copy);
  }
  if (!wordsDecide) return result;
  // "1600 PENNSYLVANIA" passes by its leading digit and two words, though it may be neither street
  // nor box. "1600" alone falls back on the box result.
  return line.CountWords() > 1 ? true : result;
}

bool IsAttentionLine(const ByteString& line, const CassProcessor& processor) {
  for (const char* prefix : {"ATN:", "ATTENTION ", "ATTN ", "ATN ", "MR.", "MRS.", "MR ", "MRS ",
                             "MISS ", "MISS.", "C/O "}) {
    // The prefixes are in capitals and are compared at the very start, so the line should come
    // trimmed and upper-cased, as IsAttentionText passes it.
    if (StartsWith(line, prefix)) return true;
  }
  // The second recipient line: the second input line.
  if (processor.Input.DeliveryLine2.IsEmpty() && processor.Input.Lines.Lines[2].IsEmpty()) {
    return false;
  }
  if (StartsWith(line, "C/") || StartsWith(line, "C/-") || StartsWith(line, "CO ")) {
    if (line.IsDigitsOrBlanks()) return false;
    // These short prefixes are weaker evidence, so digits among the letters rule the line out: "CO
    // RD 12" is not an attention line.
    return !line.HasLettersAndDigits();
  }
  return false;
}

bool IsAttentionText(ByteString& line, const CassProcessor& processor) {
  line.Trim();
  line.ToUpper();
  // The word count comes before any prefix test, so "ATTN:SMITH" is false while "ATTN: SMITH" is
  // true.
  if (BeginsWithDigit(line) || line.CountWords() < 2) return false;
  if (StartsWith(line, "ATTENTION:") || StartsWith(line, "ATTN:")) return true;
  return IsAttentionLine(line, processor);
}

bool IsDepartmentLine(const UsLookupContext&, ByteString& text) {
  text.Trim();
  text.ToUpper();
  if (BeginsWithDigit(text) || text.CountWords() < 2) return false;
  // The fragments may stand anywhere in the text, not only at its start or as words of their own.
  return Contains(text, "DEPARTMENT") || Contains(text, "DEPART") || Contains(text, "DEPT");
}

}  // namespace QV
