// CJK processing blocks: building and tearing down their machines, the run
// over the composed text and the result records.

#include "cjk/machine/CjkProcessor.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cjk/checks/WrittenKana.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkMachine.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/CountryIndex.h"
#include "text/japanese/FullWidthKatakana.h"
#include "words/CjkCountryChoice.h"

namespace QV {
namespace {

// The ISO 3166-1 codes of the six countries.
struct IsoCodes {
  // The program's own country index, the value compared with CjkProcessor::country. The numeric
  // code beside it is text, because WriteCountry appends whichever of the three codes is asked for
  // through one AppendAscii call.
  std::int32_t country;
  const char* alpha3;
  const char* alpha2;
  const char* numeric;
};
constexpr IsoCodes kIsoCodes[] = {
    {110, "JPN", "JP", "392"}, {42, "CHN", "CN", "156"}, {218, "TWN", "TW", "158"},
    {117, "KOR", "KR", "410"}, {93, "HKG", "HK", "344"}, {130, "MAC", "MO", "446"},
};

// Languages of the country-name types (CountryType order); -1 ISO_NUMBER,
// -2 ISO2 and ABBREVIATION, -3 ISO3.
constexpr std::int32_t kLanguageOfType[22] = {-1, 2, 4, 6, 17, 15, 0, -2, 10, 9, 13,
                                              -2, 8, 5, 1, 11, 3, 14, -3, 7, 12, 16};
// Used by WriteCountry for a country type outside 0 to 21, which has no entry in the table above.
constexpr std::int32_t kEnglish = 3;

void UpperCase(UniString& s) {
  if ((s.GetClassFlags() & CC_LOWER) == 0) return;
  if (s.GetClassFlags() & CC_NON_LATIN1) {
    s.ToUpperRange(0, -1);
  } else {
    s.ToUpper();
  }
}

// The list becomes one item holding `text` (its kind 1 for street,
// house-number and locality texts); an empty text leaves it empty.
void Put(ElementItemList& list, const UniString& text, std::int32_t kind = 0) {
  list.Clear();
  if (!text.IsEmpty()) list.AppendValue(text, kind, 0);
}

// U+3000 is the ideographic space, as wide as a Han character; without it a postal code set off by
// one would not be split from its area.
bool IsBlankUnit(char16_t u) { return u == u' ' || u == u'\t' || u == 0x3000; }

// Full-width digits (U+FF10 to U+FF19) and the full-width hyphen (U+FF0D) count like their ASCII
// forms. A hyphen alone passes as well, so callers that need a digit check for it themselves.
bool IsPostalCodeUnit(char16_t u) {
  return (u >= u'0' && u <= u'9') || (u >= 0xFF10 && u <= 0xFF19) || u == u'-' || u == 0xFF0D;
}

// A piece without the blanks around it.
std::u16string_view Trimmed(std::u16string_view piece) {
  while (!piece.empty() && IsBlankUnit(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && IsBlankUnit(piece.back())) piece.remove_suffix(1);
  // The result is still a view into the caller's text, valid only while that text is unchanged; a
  // piece made of blanks alone comes out empty.
  return piece;
}

// A piece ending in a postal code after a blank ("北京市朝阳区 100022")
// puts the code first, where it stands when the address is written from the
// country down ("100022 北京市朝阳区").
std::u16string PostalCodeFirst(std::u16string_view piece) {
  // Walks back over the trailing digits and hyphens. In "北京市朝阳区 100022" (13 units) it stops at
  // start = 7, the first digit, with the blank at index 6.
  std::size_t start = piece.size();
  while (start > 0 && IsPostalCodeUnit(piece[start - 1])) --start;
  // Only the first unit of the run is tested, so an empty run or one that begins with a hyphen is
  // not taken for a code.
  const bool hasDigit = start < piece.size() && piece[start] != u'-' && piece[start] != 0xFF0D;
  // With start == 0 the piece is nothing but the code and has nothing to change places with.
  // Without a blank in front, as in "中山路12", the digits belong to the name and the piece is
  // returned as it is.
  if (!hasDigit || start == 0 || !IsBlankUnit(piece[start - 1])) return std::u16string(piece);
  std::u16string out(piece.substr(start));
  out += u' ';
  out += Trimmed(piece.substr(0, start));
  return out;
}

}  // namespace

// The scans read an address in the country's own script from the largest
// area down; one written the other way round is turned (see the header).
void PutLargestAreaFirst(UniString& text) {
  // This view and the pieces cut from it point into the text's own units, so the text must not
  // change until the new order is complete in `out`.
  const std::u16string_view units(text.GetUnits(), text.GetUnitLength());
  // Line breaks take precedence: once the text has one, commas no longer separate and stay inside
  // their line.
  const bool lines = units.find_first_of(u"\r\n") != std::u16string_view::npos;
  std::vector<std::u16string_view> pieces;
  std::size_t start = 0;
  // Runs one step past the last unit so that the final piece is closed like the others; `end`
  // keeps that step from reading units[i].
  for (std::size_t i = 0; i <= units.size(); ++i) {
    const bool end = i == units.size();
    const char16_t u = end ? 0 : units[i];
    const bool separator = lines ? (u == u'\r' || u == u'\n') : (u == u',' || u == 0xFF0C);
    if (!end && !separator) continue;
    const std::u16string_view piece = Trimmed(units.substr(start, i - start));
    // Empty pieces are dropped, so the gap between \r and \n or a doubled comma adds nothing to
    // the order.
    if (!piece.empty()) pieces.push_back(piece);
    start = i + 1;
  }
  if (pieces.size() < 2) return;
  auto isCountry = [&](std::u16string_view piece) {
    const UniString p = UniString::ConstructFromUnitsCounted(
        piece.data(), static_cast<std::uint32_t>(piece.size()));
    return CjkCountryOfName(p) != 0;
  };
  // The order is turned only when the last piece is a country name and the first is not. With a
  // country at both ends or at neither, the direction is unclear and the text stays as written.
  if (!isCountry(pieces.back()) || isCountry(pieces.front())) return;
  std::u16string out;
  // Counts down from the last piece; testing before the decrement lets the unsigned index end at
  // 0. Pieces 朝阳区 / 北京市 100022 / 中国 become "中国 100022 北京市 朝阳区" when they were separated by commas,
  // and the same on four-part order but with line breaks between pieces when they were lines.
  for (std::size_t k = pieces.size(); k-- > 0;) {
    if (!out.empty()) out += lines ? u'\n' : u' ';
    // The first piece written holds the street, whose number may end it.
    out += k == 0 ? std::u16string(pieces[k]) : PostalCodeFirst(pieces[k]);
  }
  text.AssignUnits(out.data(), static_cast<std::uint32_t>(out.size()));
}

// Japan and South Korea are left out, so CjkProcessor::Run keeps the order in which their
// addresses were written.
bool IsChineseScriptCountry(std::int32_t country) {
  return country == Country::kCHN || country == Country::kTWN || country == Country::kHKG ||
         country == Country::kMAC;
}

void ReadCountryNameFirst(UniString& text, std::int32_t country) {
  // Hong Kong, Japanese and Korean texts are returned unchanged.
  if (country != Country::kCHN && country != Country::kTWN && country != Country::kMAC) return;
  const std::u16string_view units(text.GetUnits(), text.GetUnitLength());
  auto skipBlanks = [&](std::size_t i) {
    while (i < units.size() && IsBlankUnit(units[i])) ++i;
    return i;
  };
  // Length of a postal code at the very start of the text, 0 when the text opens with something
  // else.
  std::size_t codeEnd = 0;
  while (codeEnd < units.size() && IsPostalCodeUnit(units[codeEnd])) ++codeEnd;
  const std::size_t nameStart = skipBlanks(codeEnd);
  // Digits that run straight into the next character are not a postal code, and a text of digits
  // alone has no name behind them; both stay as they are.
  if (codeEnd > 0 && nameStart == codeEnd) return;
  std::uint32_t length = 0;
  // The name found after the code must be that of this block's own country. The lookup also gives
  // its length, from which the rest of the address is located.
  if (CjkCountryNameAt(text, static_cast<std::uint32_t>(nameStart), length) != country) return;
  const std::size_t after = skipBlanks(nameStart + length);
  std::u16string out;
  if (codeEnd > 0) {
    // 100022 中国北京市… is read as 中国 100022 北京市….
    out.assign(units.substr(nameStart, length));
    out += u' ';
    out += units.substr(0, codeEnd);
    out += u' ';
    out += units.substr(after);
  } else if (country == Country::kMAC) {
    // Macau's name is its city's too: written twice, or before one of the
    // islands, the first is the country's.
    static constexpr std::u16string_view kPlaces[] = {u"澳門", u"氹仔", u"凼仔", u"路環"};
    const std::u16string_view rest = units.substr(after);
    bool place = false;
    // A rest shorter than a place name simply compares unequal. "澳門氹仔…" loses its first 澳門 and is
    // read as "氹仔…", while "澳門新馬路" stays whole because 新馬路 is none of the places.
    for (std::u16string_view p : kPlaces) place = place || rest.substr(0, p.size()) == p;
    if (!place) return;
    out.assign(rest);
  } else {
    // For mainland China and Taiwan, a name with no code before it already stands first, so there
    // is nothing to move.
    return;
  }
  text.AssignUnits(out.data(), static_cast<std::uint32_t>(out.size()));
}

namespace {

// The lines of a composed text as one: every line break becomes one blank,
// or a comma and a blank (romanised text, whose pieces between commas are
// its elements; a line that ends with its own comma gets no second one).
void JoinLines(UniString& text, bool withCommas) {
  const UniString blank = UniString::ConstructFromText(" ", kCharsetLatin1);
  const UniString comma = UniString::ConstructFromText(", ", kCharsetLatin1);
  bool joined = false;
  // The two-character break has to come first: replacing \r and \n separately would turn one
  // Windows line end into two separators.
  for (const char* mark : {"\r\n", "\r", "\n"}) {
    if (withCommas) {
      // A comma before the break is replaced together with it, ahead of the bare break, so "Rua
      // A,\nMacau" becomes "Rua A, Macau" and not "Rua A,, Macau".
      const std::string after = std::string(",") + mark;
      // ReplaceAll stands to the left of || so that it still runs when an earlier mark has already
      // set `joined`; swapping the operands would leave later kinds of break in the text.
      joined = text.ReplaceAll(UniString::ConstructFromText(after.c_str(), kCharsetLatin1), comma) ||
               joined;
    }
    joined = text.ReplaceAll(UniString::ConstructFromText(mark, kCharsetLatin1),
                             withCommas ? comma : blank) ||
             joined;
  }
  // Blanks are tidied only after a join; a text that came as one line keeps its inner spacing.
  if (joined) {
    text.CollapseRuns(0x20);
    text.TrimIfSpaced();
  }
}

// All digits: the digit class bit and every code point a digit (the empty
// text counts too).
bool IsAllDigitText(const UniString& s) {
  // The empty text passes as a number, so the callers in this file check IsEmpty before they rely
  // on the answer.
  return s.IsEmpty() || ((s.GetClassFlags() & CC_DIGIT) != 0 && s.IsAllDigits());
}

// Besides ASCII and full-width digits, the Roman numeral characters U+2160 to U+217F count as
// digits.
bool IsDigitCodePoint(std::uint32_t cp) {
  return (cp >= '0' && cp <= '9') || (cp >= 0x2160 && cp <= 0x217F) ||
         (cp >= 0xFF10 && cp <= 0xFF19);
}

// A road section: a number in ideographs or digits and 段 (一段, 三段, 12段).
bool IsRoadSection(const UniString& s) {
  // At least one numeral must precede 段 (U+6BB5), so 段 alone is not a section. For 12段, n is 3:
  // the last code point matches and the loop checks 1 and 2.
  const std::int32_t n = static_cast<std::int32_t>(s.GetCharLength());
  if (n < 2 || s.CodePointAt(n - 1) != 0x6BB5) return false;
  static constexpr std::u16string_view kNumerals = u"一二三四五六七八九十";
  for (std::int32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t cp = s.CodePointAt(i);
    if (!IsDigitCodePoint(cp) && kNumerals.find(static_cast<char16_t>(cp)) == kNumerals.npos) {
      return false;
    }
  }
  return true;
}

// The numeric reading of a second sub-building.
bool IsNumericSecond(const UniString& s, bool hongKong) {
  // The tests go from strict to loose: all digits, a digit at the start ("3F"), a digit at the end
  // ("A3"), then digits without Latin letters. What is left is judged by length and script alone.
  if (s.IsEmpty()) return false;
  if (IsAllDigitText(s)) return true;
  if (IsDigitCodePoint(s.FirstCodePoint())) return true;
  if (IsDigitCodePoint(s.CodePointAt(static_cast<std::int32_t>(s.GetCharLength()) - 1))) {
    return true;
  }
  const std::uint32_t f = s.GetClassFlags();
  if ((f & CC_DIGIT) != 0 && (f & (CC_UPPER | CC_LOWER)) == 0) return true;
  // Text without any digit can still count as a number: in Hong Kong any Latin-1 text, elsewhere
  // one of at most two characters. "G/F" is thus numeric for Hong Kong and a name for the other
  // countries, while "B" is numeric for all.
  return (hongKong || s.GetCharLength() <= 2) && (f & CC_NON_LATIN1) == 0;
}

}  // namespace

// The machine pointer is overwritten without a look at its old value, so a block that already
// holds a machine must go through Destruct first. The delimiters are not touched here.
void CjkProcessor::Construct(CjkProcessor& block, ZBRL::Allocator* longLived,
                             ZBRL::Allocator* perCall, std::int32_t country) {
  block.region = perCall;
  block.country = country;
  block.active = 0;
  block.preferScript = 0;
  void* storage = ZBRL::Allocate(longLived, sizeof(CjkMachine));
  try {
    block.machine = new (storage) CjkMachine(longLived, perCall, country);
  } catch (...) {
    // When the constructor throws, the language has already destroyed the members built so far, so
    // only the raw storage is left to give back. The size and the allocator must match those of
    // the allocation above.
    longLived->Free(storage, sizeof(CjkMachine));
    throw;
  }
}

void CjkProcessor::Construct(CjkProcessor& block, ZBRL::Allocator* region,
                             std::int32_t country) {
  // Only the per-call data goes to the given region; the machine itself is placed on the default
  // allocator. Destruct works for both overloads because it takes the allocator from the machine.
  Construct(block, ZBRL::GetDefaultAllocator(), region, country);
}

// Prepares the block for another address without rebuilding the machine. Country, delimiters,
// preferred script and not-parse mode keep their values.
void CjkProcessor::Reset(CjkProcessor& block) {
  block.active = 0;
  if (block.machine == nullptr) return;
  block.machine->ResetRunState();
  // The results live in the work items, so WriteResults must be called before this. Run and
  // WriteResults get their first item through EnsureWorkItem again.
  block.machine->workItems.Destroy();
}

void CjkProcessor::Destruct(CjkProcessor& block) {
  if (block.machine != nullptr) {
    // Copied out first, because the pointer is a member of the machine and is gone once the
    // machine is destroyed.
    ZBRL::Allocator* const longLived = block.machine->longLived;
    std::destroy_at(block.machine);
    longLived->Free(block.machine, sizeof(CjkMachine));
    // With the pointer null, a second Destruct skips this branch, and Run and WriteResults return
    // at their first test.
    block.machine = nullptr;
  }
  block.region = nullptr;
}

void CjkProcessor::SetInputDelimiter(CjkProcessor& block, std::uint32_t code) {
  block.inputDelimiter = code;
}

void CjkProcessor::SetOutputDelimiter(CjkProcessor& block, std::uint32_t code) {
  block.outputDelimiter = code;
}

// The flag is kept in the machine only, so it is dropped if none is built. It is used twice: the
// machine's run copies it into the record, and WriteResults uses it to decide whether further
// records are written.
void CjkProcessor::SetNotParseMode(CjkProcessor& block, std::uint8_t flag) {
  if (block.machine != nullptr) block.machine->notParseMode = flag;
}

void CjkProcessor::SetPreferredScriptFlag(CjkProcessor& block, std::int32_t flag) {
  // The block keeps 0 or 1, while the machine gets the value as passed and copies it into its
  // record at the next run.
  block.preferScript = static_cast<std::uint8_t>(flag != 0);
  if (block.machine != nullptr) block.machine->preferredScript = flag;
}

std::int32_t CjkProcessor::Run(CjkProcessor& block, std::int32_t, const void* data) {
  // Every path returns 0, so the return value does not tell whether the machine ran.
  if (block.machine == nullptr) return 0;
  CjkMachine& m = *block.machine;
  CjkWorkItem& item = EnsureWorkItem(block);
  // A reference into the work item: each step below rewrites the composed line in place.
  UniString& text = item.input.lines.lines[0];
  std::int32_t kind = 0;
  if (ComposeWithLineBreaks(block, item, kind)) return 0;
  text.TrimIfSpaced();
  // Kinds 1 and 2 are read as the country's own script, any other kind as romanised text. The
  // choice decides how lines are joined and whether the largest area is put first.
  m.nativeScript = kind == 1 || kind == 2 ? 1 : 0;
  // The text is read as one line: in the country's own script its lines,
  // as written from the largest area down, follow one another after a
  // blank; romanised lines follow one another as pieces between commas, as
  // the same address is written on one line.
  if (m.nativeScript == 1 && IsChineseScriptCountry(block.country)) PutLargestAreaFirst(text);
  // The order of these steps matters: turning the address needs the line breaks to find its
  // pieces, so it comes before the join, while ReadCountryNameFirst works on the joined line and
  // skips only blanks.
  JoinLines(text, m.nativeScript != 1);
  if (m.nativeScript == 1) ReadCountryNameFirst(text, block.country);
  m.record.callData = data;
  // The Japanese grammars read romanised words in capitals, as the lines
  // are read.
  if ((m.nativeScript == 1 || block.country == 110) && !text.IsEmpty()) UpperCase(text);
  if (text.GetClassFlags() & CC_KANA) {
    // The conversion goes into a separate text, so the line as written survives for the comparison
    // with the folded one after the run.
    const UniString converted = ConvertToFullWidthKatakana(m.perCall, text);
    m.Run(converted);
    // The machine read the kana folded; a parse gives the elements back with
    // the kana as written (a validation's results keep the reference's).
    if (data == nullptr) {
      const WrittenKanaMap written(text, converted);
      for (std::uint64_t i = 0; i < m.workItems.Count(); ++i) {
        if (m.workItems[i] != nullptr) RestoreWrittenKana(m.workItems[i]->results, written);
      }
    }
  } else {
    // Unlike the kana branch, this one converts the item's own line in place and runs the machine
    // on it directly.
    text.ApplyConversionPass(18, 0);
    m.Run(text);
  }
  return 0;
}

// Writes twenty '0' characters and the terminator, the same for any input; the parameter type
// makes the compiler insist on a buffer of exactly 21.
void CjkProcessor::WriteElementInputStatus(std::int32_t, char (&buffer)[21]) {
  std::memset(buffer, '0', 20);
  buffer[20] = '\0';
}

bool CjkProcessor::WriteCountry(const CjkProcessor& block, ZBRL::Allocator* a,
                                AddressRecord& result, const CjkResultSettings& settings) {
  // Returns true only if an entry was added. WriteResultRecord ignores the answer and adds an
  // empty country entry later when the record has none.
  if (settings.formatWithCountry != 1) return false;
  // Stays null for a country outside the table; a code type then yields no text and the function
  // returns false.
  const IsoCodes* codes = nullptr;
  for (const IsoCodes& c : kIsoCodes) {
    if (c.country == block.country) codes = &c;
  }
  UniString text(a);
  const std::int32_t type = settings.countryType;
  // For Japan, type 7 maps to -2 and gives "JP", type 18 maps to -3 and gives "JPN", and type 16
  // maps to 3, the same English name that an out-of-range type gets.
  const std::int32_t language = type >= 0 && type <= 21 ? kLanguageOfType[type] : kEnglish;
  if (language < 0) {
    if (codes != nullptr) {
      text.AppendAscii(language == -1 ? codes->numeric : language == -2 ? codes->alpha2
                                                                        : codes->alpha3);
    }
  } else if (settings.countryName != nullptr) {
    text.AssignOrClear(settings.countryName(a, block.country, language));
  }
  if (text.IsEmpty()) return false;
  // Casing applies to codes as well as names: with setting 2, "JP" becomes "jp". Settings other
  // than 1, 2 and 3 leave the text as it came.
  if (settings.globalCasing == 1 || settings.globalCasing == 3) {
    UpperCase(text);
  } else if (settings.globalCasing == 2) {
    text.ToLower();
  }
  const std::uint64_t e = result.AddCountryEntry(1, 0);
  // The length of the text, not the type asked for, decides whether list 2 or 3 is filled too;
  // list 0 gets the text in either case.
  if (text.GetCharLength() == 2) Put(result.GetCountryElementList(e, 2), text);
  if (text.GetCharLength() == 3) Put(result.GetCountryElementList(e, 3), text);
  Put(result.GetCountryElementList(e, 0), text);
  result.SetCountryIndex(e, block.country);
  return true;
}

void CjkProcessor::CleanResultTexts(CjkElementBlock& results, bool keepHashAndSemicolon) {
  static constexpr std::int32_t kCleaned[] = {
      TOKEN_CLASS_PC,     TOKEN_CLASS_PV,     TOKEN_CLASS_LO,   TOKEN_CLASS_DLO,
      TOKEN_CLASS_DDLO,   TOKEN_CLASS_STREET, TOKEN_CLASS_DEPST, TOKEN_CLASS_HNO,
      TOKEN_CLASS_BLDG,   TOKEN_CLASS_SBLDG,  TOKEN_CLASS_DEL_SERVICE};
  for (std::int32_t c : kCleaned) {
    // The DEPST text is normalised only when hash and semicolon are kept; with the flag off it
    // stays exactly as the machine left it.
    if (c == TOKEN_CLASS_DEPST && !keepHashAndSemicolon) continue;
    results.SlotForClass(c).text.NormalizePunctuation(keepHashAndSemicolon, false);
  }
}

void CjkProcessor::WriteResultRecord(CjkProcessor& block, ZBRL::Allocator* a, CjkWorkItem& item,
                                     const AddressRecord& in, AddressRecord& r,
                                     const CjkResultSettings& settings) {
  CjkElementBlock& res = item.results;
  auto slot = [&](std::int32_t c) -> CjkElementSlot& { return res.SlotForClass(c); };
  auto text = [&](std::int32_t c) -> const UniString& { return res.SlotForClass(c).text; };
  const bool hongKong = block.country == 93;

  WriteCountry(block, a, r, settings);
  // Keys are not parsed: both of their lists are carried over from the input record.
  for (std::uint64_t i = 0; i < in.GetKeyCount(); ++i) {
    const std::uint64_t e = r.AddKeyEntry(0);
    r.SetKeyElementList(e, 0, in.GetKeyElementList(i, 0));
    r.SetKeyElementList(e, 1, in.GetKeyElementList(i, 1));
  }
  static constexpr std::uint32_t kContactLevels[3] = {9, 10, 12};
  // The first three contacts get the levels of the table; from the fourth on, each gets 8.
  for (std::uint64_t i = 0; i < in.GetContactCount(); ++i) {
    const std::uint64_t e = r.AddContactEntry(i < 3 ? kContactLevels[i] : 8, 0);
    r.SetContactElementList(e, 0, in.GetContactElementList(i, 0));
    r.SetContactElementList(e, 1, in.GetContactElementList(i, 0));
    for (int k = 2; k <= 13; ++k) {
      if (!in.IsContactElementListEmpty(i, k)) {
        r.SetContactElementList(e, k, in.GetContactElementList(i, k));
      }
    }
  }
  // A contact found in the address text is appended after those of the input, whereas a company
  // found there is entered before the input's organizations.
  if (!text(TOKEN_CLASS_CONTACT).IsEmpty()) {
    const std::uint64_t e = r.AddContactEntry(9, 0);
    Put(r.GetContactElementList(e, 1), text(TOKEN_CLASS_CONTACT));
    Put(r.GetContactElementList(e, 0), text(TOKEN_CLASS_CONTACT));
  }
  if (!text(TOKEN_CLASS_CMP).IsEmpty()) {
    const std::uint64_t e = r.AddOrganizationEntry(9, 0);
    Put(r.GetOrganizationElementList(e, 1), text(TOKEN_CLASS_CMP));
    Put(r.GetOrganizationElementList(e, 0), text(TOKEN_CLASS_CMP));
  }
  static constexpr std::uint32_t kOrganizationLevels[3] = {1, 2, 4};
  for (std::uint64_t i = 0; i < in.GetOrganizationCount(); ++i) {
    const std::uint64_t e = r.AddOrganizationEntry(i < 3 ? kOrganizationLevels[i] : 4, 0);
    r.SetOrganizationElementList(e, 0, in.GetOrganizationElementList(i, 0));
    // List 1 falls back to the input's list 0 when the input left list 1 empty.
    r.SetOrganizationElementList(
        e, 1, in.GetOrganizationElementList(i, in.IsOrganizationElementListEmpty(i, 1) ? 0 : 1));
    for (int k = 2; k <= 4; ++k) {
      r.SetOrganizationElementList(e, k, in.GetOrganizationElementList(i, k));
    }
  }

  // Buildings: a number goes to a part, a name to lists 1 and 0.
  auto building = [&](const UniString& t, std::uint32_t level) {
    // "12" makes a part whose list 0 holds 12 and repeats it in the entry's list 6; a name makes
    // no part.
    const std::uint64_t e = r.AddBuildingEntry(level, 0, 0);
    if (IsAllDigitText(t)) {
      const std::uint64_t p = r.AddBuildingPart(e);
      Put(r.GetBuildingPartElementList(e, p, 0), t);
      Put(r.GetBuildingElementList(e, 6), t);
    } else {
      Put(r.GetBuildingElementList(e, 1), t);
      Put(r.GetBuildingElementList(e, 0), t);
    }
  };
  if (!text(TOKEN_CLASS_BLDG).IsEmpty()) {
    building(text(TOKEN_CLASS_BLDG), 1);
  } else {
    const UniString& given = item.input.SlotForClass(TOKEN_CLASS_BLDG).text;
    // Applies when the input gave a building that is not a plain number, the machine neither found
    // nor marked one, and the country is not South Korea (117). Assign replaces the whole lists,
    // so sub-buildings recognised below are added behind the copied ones.
    if (block.country != 117 && slot(TOKEN_CLASS_BLDG).mark == 0 && !given.IsEmpty() &&
        !IsAllDigitText(given)) {
      // Not recognised: the input's buildings and sub-buildings stay.
      r.buildingEntries.Assign(in.buildingEntries);
      r.subBuildingEntries.Assign(in.subBuildingEntries);
    }
  }
  const std::int32_t moreBuildings[4] = {TOKEN_CLASS_BLDG2, TOKEN_CLASS_BLDG3, TOKEN_CLASS_BLDG4,
                                         TOKEN_CLASS_BLDG5};
  for (int k = 0; k < 4; ++k) {
    // The shift gives the second to fifth building the levels 2, 4, 8 and 16, continuing from 1
    // for the first.
    if (!text(moreBuildings[k]).IsEmpty()) building(text(moreBuildings[k]), 2u << k);
  }

  // Sub-buildings.
  const UniString& sbnr1 = text(TOKEN_CLASS_SBNR1);
  const UniString& sbldg = text(TOKEN_CLASS_SBLDG);
  const UniString& sbldg2 = text(TOKEN_CLASS_SBLDG2);
  const UniString& sbnr2 = text(TOKEN_CLASS_SBNR2);
  const UniString& desc = text(TOKEN_CLASS_SBLDG_DESC);
  auto numbered = [&](std::uint32_t level, const UniString& number,
                      const UniString& descriptor) {
    // Hong Kong entries carry the extra attribute values 16 and 4. The number is stored twice, in
    // the entry's list 4 and in a part, and the entry's index is returned so that a description
    // can be added.
    const std::uint64_t e = r.AddSubBuildingEntry(level, hongKong ? 16 : 0, hongKong ? 4 : 0);
    const std::uint64_t p = r.AddSubBuildingPart(e);
    Put(r.GetSubBuildingPartElementList(e, p, 0), number);
    Put(r.GetSubBuildingPartElementList(e, p, 1), UniString::ConstructFromText("-", 9));
    Put(r.GetSubBuildingElementList(e, 4), number);
    if (!descriptor.IsEmpty()) Put(r.GetSubBuildingElementList(e, 3), descriptor);
    return e;
  };
  auto named = [&](std::uint32_t level, const UniString& name) {
    const std::uint64_t e = r.AddSubBuildingEntry(level, 0, 0);
    Put(r.GetSubBuildingElementList(e, 1), name);
    return e;
  };
  // All bits set means that no first sub-building was written; 0 cannot serve, since it is a valid
  // index.
  std::uint64_t first = ~0ull;
  const std::uint32_t sf = sbldg2.GetClassFlags();
  // An all-digit SBNR1 wins over the sub-building text. If it is not a number but the sub-building
  // text is used as one, SBNR1 becomes its descriptor instead.
  if (!sbnr1.IsEmpty() && IsAllDigitText(sbnr1)) {
    first = numbered(1, sbnr1, slot(TOKEN_CLASS_SBNR1).descriptor);
  } else if (!sbldg.IsEmpty() &&
             (IsAllDigitText(sbldg) ||
              ((sf & CC_DIGIT) != 0 && (sf & (CC_UPPER | CC_LOWER)) == 0) ||
              (sbldg.GetCharLength() == 1 && (sbldg.GetClassFlags() & CC_NON_LATIN1) == 0))) {
    first = numbered(1, sbldg, sbnr1);
  } else if (!sbldg.IsEmpty()) {
    first = named(1, sbldg);
  }
  // The description belongs to the last sub-building: it goes to the first only when there is no
  // second text, otherwise to the second entry below.
  if (first != ~0ull && sbldg2.IsEmpty() && !desc.IsEmpty()) {
    Put(r.GetSubBuildingElementList(first, 6), desc);
  }
  const bool secondNumber = (!sbnr2.IsEmpty() && IsAllDigitText(sbnr2)) ||
                            IsNumericSecond(sbldg2, hongKong);
  if (secondNumber || !sbldg2.IsEmpty()) {
    // A second sub-building must not stand as the record's first entry, so an empty level 1 entry
    // is put in front when nothing else was written.
    if (r.GetSubBuildingCount() == 0) r.AddSubBuildingEntry(1, 0, 0);
    const std::uint64_t e =
        secondNumber ? numbered(2, !sbnr2.IsEmpty() && IsAllDigitText(sbnr2) ? sbnr2 : sbldg2, sbnr2)
                     : named(2, sbldg2);
    if (!sbldg2.IsEmpty() && !desc.IsEmpty()) Put(r.GetSubBuildingElementList(e, 6), desc);
  }

  // Streets and the house number.
  const UniString& street = text(TOKEN_CLASS_STREET);
  const UniString& depst = text(TOKEN_CLASS_DEPST);
  const UniString& hno = text(TOKEN_CLASS_HNO);
  if (!street.IsEmpty() || !depst.IsEmpty() || !hno.IsEmpty()) {
    // Entry 0 is made even if only a dependent street or a house number was found, because the
    // house number is attached to index 0 below.
    r.AddStreetEntry(0, 0, 0);
    auto streetLists = [&](std::uint64_t e, std::int32_t c) {
      Put(r.GetStreetElementList(e, 0), text(c), 1);
      Put(r.GetStreetElementList(e, 2), text(c), 1);
      Put(r.GetStreetElementList(e, 9), slot(c).descriptor, 1);
    };
    if (!street.IsEmpty()) {
      r.SetStreetLevelFlags(0, 1);
      const UniString& section = slot(TOKEN_CLASS_STREET).descriptor;
      // With street 中山路 and descriptor 一段, lists 0 and 2 both hold 中山路一段 and list 9 stays empty.
      // Any other descriptor takes the usual path, with the name in lists 0 and 2 and the
      // descriptor in list 9.
      if (block.country == Country::kTWN && IsRoadSection(section)) {
        // A Taiwanese road's section is part of its name (中山路一段), as
        // its signs and its post write it.
        UniString name(a, street);
        name.Append(section);
        Put(r.GetStreetElementList(0, 0), name, 1);
        Put(r.GetStreetElementList(0, 2), name, 1);
      } else {
        streetLists(0, TOKEN_CLASS_STREET);
      }
    }
    if (!depst.IsEmpty()) streetLists(r.AddStreetEntry(2, 0, 0), TOKEN_CLASS_DEPST);
    if (!text(TOKEN_CLASS_DEPST2).IsEmpty()) {
      streetLists(r.AddStreetEntry(3, 0, 0), TOKEN_CLASS_DEPST2);
    }
    if (!hno.IsEmpty()) {
      r.SetStreetAttr2(0, 1);
      // Set again for an address with a house number but no street name, where entry 0 still has
      // level 0.
      r.SetStreetLevelFlags(0, 1);
      const std::uint64_t p = r.AddStreetPart(0, 0, hongKong ? 4 : 0);
      Put(r.GetStreetPartElementList(0, p, 0), hno, 1);
      Put(r.GetStreetElementList(0, 7), hno, 1);
    }
  }

  // Delivery service.
  const UniString& delivery = text(TOKEN_CLASS_DEL_SERVICE);
  const UniString& box = text(TOKEN_CLASS_POBOX_NO);
  if (!delivery.IsEmpty() || !box.IsEmpty()) {
    // Joins service, descriptor and box number with blanks; the trim removes the blank left at
    // either end when the first or last of them is missing.
    UniString joined(a, delivery);
    joined.AppendCodePoint(0x20);
    joined.Append(slot(TOKEN_CLASS_DEL_SERVICE).descriptor);
    joined.AppendCodePoint(0x20);
    joined.Append(box);
    joined.TrimIfSpaced();
    const std::uint64_t e = r.AddDeliveryServiceEntry(1);
    Put(r.GetDeliveryServiceElementList(e, 0), joined);
    Put(r.GetDeliveryServiceElementList(e, 2), delivery);
    Put(r.GetDeliveryServiceElementList(e, 1), slot(TOKEN_CLASS_DEL_SERVICE).descriptor);
    if (!box.IsEmpty()) {
      Put(r.GetDeliveryServiceElementList(e, 5), box);
      const std::uint64_t p = r.AddDeliveryServicePart(e);
      Put(r.GetDeliveryServicePartElementList(e, p, 0), box);
    }
  }

  // Postal code: the digits without the hyphen and the postal mark.
  const UniString& pc = text(TOKEN_CLASS_PC);
  if (!pc.IsEmpty()) {
    const std::uint64_t e = r.AddPostalCodeEntry(1);
    // "100-0001" is split into 100 and 0001 and stored as 1000001; without a hyphen the whole code
    // goes into `before` and `after` stays empty.
    const std::int32_t hyphen = pc.FindChar('-', 0);
    UniString before(a), after(a);
    if (hyphen < 0) {
      before.Assign(pc);
    } else {
      before.AssignSubstring(pc, 0, hyphen);
      after.AssignSubstring(pc, hyphen + 1, -1);
    }
    UniString space(a);
    space.AppendCodePoint(0x20);
    for (UniString* part : {&before, &after}) {
      part->ApplyFilterPass(0);
      // Blanks inside either half are deleted, so "100 022" is stored as 100022.
      if (part->GetClassFlags() & CC_SPACE) part->ReplaceAll(space, UniString(a));
    }
    UniString mark(a);
    mark.AppendCodePoint(0x3012);
    mark.ApplyFilterPass(6);
    Put(r.GetPostalCodeElementList(e, 5), mark);
    r.SetPostalCodeAttr1(e, 1);
    before.Append(after);
    Put(r.GetPostalCodeElementList(e, 3), before);
  }

  // Localities, each with its final flag.
  struct Level {
    std::int32_t c;
    std::uint32_t flags;
  };
  // A Chinese province that is a city (北京市, 上海市, 天津市, 重庆市: the
  // only ones whose name ends in 市) is the address's city too, the level
  // its districts belong to.
  const UniString& province = text(TOKEN_CLASS_PV);
  // Needs an empty city slot, so a city the machine found is never replaced. For 北京市 the last code
  // point is 市 (U+5E02), and the name is written as the level 1 locality as well as the province.
  const bool municipality =
      block.country == Country::kCHN && text(TOKEN_CLASS_LO).IsEmpty() &&
      province.GetCharLength() >= 2 &&
      province.CodePointAt(static_cast<std::int32_t>(province.GetCharLength()) - 1) == 0x5E02;
  for (const Level& l : {Level{TOKEN_CLASS_LO, 1}, Level{TOKEN_CLASS_DLO, 2},
                         Level{TOKEN_CLASS_DDLO, 4}}) {
    const bool city = l.c == TOKEN_CLASS_LO && municipality;
    if (text(l.c).IsEmpty() && !city) continue;
    UniString value(a, city ? province : text(l.c));
    // Only the lowest of the three levels has its descriptor joined to the name; for the others
    // the text alone is written.
    if (l.c == TOKEN_CLASS_DDLO) value.Append(slot(l.c).descriptor);
    const std::uint64_t e = r.AddLocalityEntry(l.flags);
    Put(r.GetLocalityElementList(e, 1), value, 1);
    const std::uint64_t firstOfLevel = r.FindLocalityEntryByLevel(l.flags, true);
    // The search signals no match with an index at or beyond the count, so the attribute is set
    // only on an entry that exists.
    if (firstOfLevel < r.GetLocalityCount()) {
      // The attribute is 1 for an unmarked slot, else 0. A municipality takes the mark of the
      // province slot, since its own city slot is empty.
      r.SetLocalityAttr1(firstOfLevel, slot(city ? TOKEN_CLASS_PV : l.c).mark == 0 ? 1 : 0);
    }
  }
  if (!province.IsEmpty()) {
    const std::uint64_t e = r.AddProvinceEntry(1);
    Put(r.GetProvinceElementList(e, 3), province);
  }
  // The next line writes to country entry 0, so one must exist even when WriteCountry added
  // nothing.
  if (r.GetCountryCount() == 0) r.AddCountryEntry(1, 0);
  r.SetCountryIndex(0, block.country);
  // The base is 1 with a delivery service text and 2 without; a set item flag adds 32, so an
  // address with both gives 33.
  r.elementPresence = (delivery.IsEmpty() ? 2u : 1u) + (item.flag != 0 ? 32u : 0u);
  if (!text(TOKEN_CLASS_TRASH).IsEmpty()) {
    const std::uint64_t e = r.AddResidueEntry(0x80000000u, 0);
    Put(r.GetResidueElementList(e, 2), text(TOKEN_CLASS_TRASH));
  }
  if (block.country != 110) return;
  // Japan: the separators before the elements that follow another.
  struct Separators {
    // Unused places in both arrays are 0, which the loops below treat as "no class"; a token class
    // with the value 0 could not be listed here.
    std::int32_t after[3];
    struct {
      std::int32_t c;
      std::uint32_t position;
    } candidates[5];
  };
  static constexpr Separators kRows[] = {
      {{TOKEN_CLASS_PC, 0, 0}, {{TOKEN_CLASS_BLDG, 15}}},
      {{TOKEN_CLASS_LO, TOKEN_CLASS_DLO, TOKEN_CLASS_DDLO},
       {{TOKEN_CLASS_STREET, 10}, {TOKEN_CLASS_DEPST, 11}, {TOKEN_CLASS_HNO, 12},
        {TOKEN_CLASS_BLDG, 13}, {TOKEN_CLASS_SBLDG, 14}}},
      {{TOKEN_CLASS_STREET, 0, 0},
       {{TOKEN_CLASS_DEPST, 0}, {TOKEN_CLASS_HNO, 1}, {TOKEN_CLASS_BLDG, 2},
        {TOKEN_CLASS_SBLDG, 3}}},
      {{TOKEN_CLASS_DEPST, 0, 0},
       {{TOKEN_CLASS_HNO, 4}, {TOKEN_CLASS_BLDG, 5}, {TOKEN_CLASS_SBLDG, 6}}},
      {{TOKEN_CLASS_HNO, 0, 0}, {{TOKEN_CLASS_BLDG, 7}, {TOKEN_CLASS_SBLDG, 8}}},
      {{TOKEN_CLASS_BLDG, 0, 0}, {{TOKEN_CLASS_SBLDG, 9}}},
  };
  for (const Separators& row : kRows) {
    bool present = false;
    // A row applies as soon as one of its leading classes has text; the padding zeros are skipped.
    for (std::int32_t c : row.after) present = present || (c != 0 && !text(c).IsEmpty());
    if (!present) continue;
    for (const auto& candidate : row.candidates) {
      if (candidate.c == 0) break;
      // Only the nearest following element counts. With a street and a house number but no
      // dependent street, the third row passes over DEPST and stores the house number's separator
      // at position 1, then stops.
      if (text(candidate.c).IsEmpty()) continue;
      r.SetSeparatorCode(AddressRecord::SeparatorCodeOfText(slot(candidate.c).separator),
                         candidate.position);
      break;
    }
  }
}

void CjkProcessor::WriteResults(CjkProcessor& block, ZBRL::Allocator* allocator,
                                const AddressRecord& input, AddressRecordList& target,
                                const CjkResultSettings& settings) {
  if (block.machine == nullptr) return;
  WorkItemList& items = block.machine->workItems;
  CjkWorkItem& first = EnsureWorkItem(block);
  // The first result goes into the last record already in the target, not into a new one, so a
  // caller may pass a list that holds a prepared record.
  if (target.Count() == 0) target.AppendNew();
  WriteResultRecord(block, allocator, first, input, target[target.Count() - 1], settings);
  if (block.machine->notParseMode == 0) return;
  // Starts at 1 because item 0 is already written. Results beyond the list's capacity are left out
  // without a signal.
  for (std::uint64_t i = 1; i < items.Count() && target.Count() < AddressRecordList::kCapacity;
       ++i) {
    AddressRecord& r = target.AppendNew();
    r.elementPresence = 0;
    r.secondWord = 1;
    // Each further record is built from the same input record, so keys, contacts and organizations
    // are repeated in all of them.
    WriteResultRecord(block, allocator, *items[i], input, r, settings);
  }
}

}  // namespace QV
