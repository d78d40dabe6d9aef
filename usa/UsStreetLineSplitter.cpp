// UsStreetLineSplitter: a street line into house number, directionals,
// street name, suffix and units.
#include "usa/CassProcessor.h"
#include "usa/NumberConversions.h"
#include "usa/NumberWords.h"
#include "usa/StreetWordHelpers.h"
#include "usa/StreetWordRewriting.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsLineTests.h"
#include "usa/UsParserFlags.h"
#include "usa/UsSpanishFormScans.h"
#include "usa/UsStreetLineScans.h"
#include "usa/UsTextHelpers.h"
#include "usa/UsUnitScans.h"
#include "usa/UsWordTests.h"
#include "usa/WordRewrites.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

using L = UsLineParts;
// Drives the single scans over one street line, shrinking it from both ends until the remainder
// becomes the street name. Front scans run first, then the back scans, with retries after a
// trailing number, a building name or a repeated last line has been taken away. Then a chain of
// alternatives repairs the record, and Finish derives the standard and ordinal spellings from the
// final name. Line, record, units and processor are shared by the steps, so their order matters:
// each scan sees what the earlier ones left.
constexpr std::uint32_t kStreetType = 0x80;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

ParseString Upper(const ParseString& s) {
  ParseString u(s.GetAllocator(), s);
  u.ToUpper();
  return u;
}

// Slots 12 to 14 from slot 4: the standard spelling and the two ordinal
// variants.
void Finish(ZBRL::Allocator* a, L& parts, UsTableHandle tables, CassProcessor& p) {
  parts[L::kStdStreetName].Assign(parts[L::kStreetName]);
  // ScanSuffixBack sets this flag for a line that is a lone long-form street type. The digit
  // variant then starts from the abbreviated name instead of the written one.
  if (p.RunFlags[UsParserFlag::kWordStandardisation] != 0) {
    AbbreviateStreetWords(a, parts[L::kStdStreetName], tables);
    parts[L::kStreetNameOrdinalDigits].Assign(parts[L::kStdStreetName]);
  } else {
    StandardiseStreetWords(a, parts[L::kStdStreetName], tables);
    parts[L::kStreetNameOrdinalDigits].Assign(parts[L::kStreetName]);
  }
  parts[L::kStreetNameOrdinalWords].Assign(parts[L::kStreetName]);
  bool changed = RewriteOrdinalWordsAsDigits(a, parts[L::kStreetNameOrdinalDigits]);
  // At most one direction is applied. FIFTH gets its digit form in one slot and stays as written
  // in the other; for 5TH the first rewrite finds nothing and the second supplies the word.
  if (!changed) changed = RewriteOrdinalDigitsAsWords(a, parts[L::kStreetNameOrdinalWords]);
  if (changed) parts.m_bOrdinalConverted = 1;
}

// The first `n` words of `s`, split at blanks, and the count.
std::uint32_t WordCount(const ParseString& s) { return CountTokens(s); }

bool SlotsEmpty(const L& parts, std::initializer_list<std::size_t> slots) {
  // The callers pass plain slot numbers, so the lists depend on the slot order of UsLineParts: 0
  // is the house number and 4 the street name.
  for (std::size_t k : slots) {
    if (!parts[k].IsEmpty()) return false;
  }
  return true;
}

// Splits `s` at its first blank.
void SplitFirstBlank(const ParseString& s, ParseString& first, ParseString& rest) {
  // Without a blank the whole text counts as the first word and the rest is empty.
  if (!s.SplitAtChar(&first, &rest, ' ')) {
    first.Assign(s);
    rest.Clear();
  }
}

}  // namespace

// Returns the record's consumed flag, which can be false again after scans have succeeded: a line
// that proves to be attention text throughout is handed to the contact field and the flag reset.
// Most scan results are ignored on purpose, as a failed scan just leaves its words for the next
// one. The line ends up empty once the leftover has gone into the street name.
bool SplitStreetLine(ZBRL::Allocator* a, ParseString& line, UsLineParts& parts,
                     UsUnitParts& units, bool puertoRico, std::uint8_t* found,
                     UsTableHandle tables, CassProcessor& p, bool nested) {
  // A record that has already taken a line is refused, so two lines cannot mix in one record.
  if (line.IsEmpty() || parts.m_bLineConsumed != 0) return false;
  line.Trim();
  if (ScanGridAddress(a, line, parts)) {
    // A grid line is used up completely, so the other scans are skipped. The name is plain digits
    // and is copied as it stands, without the word standardisation in Finish.
    parts[L::kStdStreetName].Assign(parts[L::kStreetName]);
    parts[L::kStreetNameOrdinalDigits].Assign(parts[L::kStreetName]);
    parts[L::kStreetNameOrdinalWords].Assign(parts[L::kStreetName]);
    bool changed = RewriteOrdinalWordsAsDigits(a, parts[L::kStreetNameOrdinalDigits]);
    if (!changed) changed = RewriteOrdinalDigitsAsWords(a, parts[L::kStreetNameOrdinalWords]);
    if (changed) parts.m_bOrdinalConverted = 1;
    return parts.m_bLineConsumed != 0;
  }
  ScanDirectionalWord(a, line, parts, tables);
  const bool spanishFront =
      puertoRico && ScanSpanishNumberFront(a, line, &parts, nullptr, 1, found);
  // The general number scan is the fallback in Puerto Rico and the sole one elsewhere.
  if (!spanishFront) ScanPrimaryNumberFront(a, line, parts, found, tables, puertoRico);
  ScanPreDirectionalFront(a, line, parts, found, tables);
  // An upper-case snapshot taken after the front scans. It is not updated when later steps shorten
  // the line, and the last-line search below reads it again.
  const ParseString t = Upper(line);
  // The words are searched as substrings, so a longer word containing one of them also holds the
  // floor scan back. Lines under four words are left alone too.
  if (units.m_bFloorFound == 0 && WordCount(line) >= 4 && t.Find("UPPER") < 0 &&
      t.Find("LOWER") < 0 && t.Find("REAR") < 0 && t.Find("DOOR") < 0) {
    ScanFloor(a, line, units, puertoRico, found, tables, p);
  }
  if (parts[L::kPrimaryNumber].IsEmpty()) {
    // A second attempt, since the floor scan may have changed the line. If it fails outside Puerto
    // Rico, a building name may hide the number: "PARK PLAZA 123 MAIN ST" becomes "123 MAIN ST",
    // after which the number and then the predirectional can be read from the front.
    if (!ScanPrimaryNumberFront(a, line, parts, found, tables, puertoRico) && !puertoRico &&
        parts[L::kPreDirectional].IsEmpty() && p.Parsed.Building.IsEmpty()) {
      if (MoveLeadingBuildingName(a, line, p) &&
          ScanPrimaryNumberFront(a, line, parts, found, tables, puertoRico)) {
        ScanPreDirectionalFront(a, line, parts, found, tables);
      }
    }
  }
  bool toStep13 = false;
  // The postdirectional stands behind the suffix: in "OAK AVE NW" AVE becomes the last word once
  // NW is gone. Success in either scan means that the end of the line is understood, and the flag
  // skips the other attempts at it.
  if (ScanPostDirectionalBack(a, line, parts, found, tables)) {
    ScanSuffixBack(a, line, parts, found, tables, p);
    toStep13 = true;
  } else if (ScanSuffixBack(a, line, parts, found, tables, p)) {
    toStep13 = true;
  }
  bool toStep14 = false;
  if (!toStep13 && SlotsEmpty(parts, {0, 1, 4, 5, 6, 7, 9, 12, 15, 16, 17, 18}) &&
      ((puertoRico &&
        ScanSpanishNumberBack(a, line, &parts, nullptr, nullptr, units, 1, found)) ||
       ScanTrailingHouseNumber(a, line, parts, found))) {
    // Records that the number stood behind the street, which the CARR step below depends on.
    // Cutting the number may also uncover a directional or suffix, as in "MAIN ST 12", so both
    // back scans run again.
    parts.m_bNumberAfterStreet = 1;
    ScanPostDirectionalBack(a, line, parts, found, tables);
    ScanSuffixBack(a, line, parts, found, tables, p);
    toStep13 = true;
  }
  if (!toStep13 && p.Parsed.Building.IsEmpty() && MoveTrailingBuildingName(a, line, p)) {
    // With the building name gone, the unit is at the end of the line. It has to be taken before
    // the directional and the suffix in front of it can be seen.
    ScanUnitDesignator(a, line, units, found, tables, p, units.m_bFloorFound != 0);
    ScanPostDirectionalBack(a, line, parts, found, tables);
    ScanSuffixBack(a, line, parts, found, tables, p);
    toStep13 = true;
  }
  if (!toStep13 && !puertoRico) {
    const ByteString& last = p.Input.LastLine;
    ParseString lastText(last);
    const ParseString upperLast = Upper(lastText);
    // Looks for the address's last line repeated at the end of the street line. A house number is
    // required, and the substring search is a cheap first test before the words are compared.
    if (!parts[L::kPrimaryNumber].IsEmpty() && !last.IsEmpty() &&
        (line.Find(lastText.GetText()) >= 0 || t.Find(upperLast.GetText()) >= 0)) {
      const std::uint32_t n = last.CountWords();
      ParseString w[3] = {ParseString(a), ParseString(a), ParseString(a)};
      ParseString tail(a);
      if (n == 3) {
        line.SplitFromBack(" ", &w[0], &w[1], &w[2], nullptr);
        // The tail is put together again with single blanks, so the comparison does not depend on
        // the separators in the line.
        tail.Assign(w[0]).AppendChar(' ').Append(w[1]).AppendChar(' ').Append(w[2]);
      } else if (n == 2) {
        line.SplitFromBack(" ", &w[1], &w[2], nullptr, nullptr);
        tail.Assign(w[1]).AppendChar(' ').Append(w[2]);
      } else {
        line.SplitFromBack(" ", &w[2], nullptr, nullptr, nullptr);
        tail.Assign(w[2]);
      }
      const std::uint32_t words = WordCount(line);
      // Keeps the cut from eating the street name. With the last line SPRINGFIELD, n is 1: "MAIN
      // SPRINGFIELD" has n + 1 words and stays, while "OLD MAIN SPRINGFIELD" has three and loses
      // its last word. The cut text is kept as an extra line, and the back scans then run on the
      // new end.
      if (words != n && words != n + 1 &&
          (tail.Equals(lastText) || Upper(tail).Equals(upperLast))) {
        p.AddExtraLine(last);
        line.DropBack(static_cast<std::uint32_t>(tail.GetLength()));
        ScanPostDirectionalBack(a, line, parts, found, tables);
        ScanSuffixBack(a, line, parts, found, tables, p);
      }
      toStep14 = true;
    }
  }
  if (!toStep14 && puertoRico && parts[L::kPrimaryNumber].IsEmpty() && !units.IsEmpty()) {
    for (std::size_t e : {0u, 1u}) {
      // In Puerto Rico a unit marked with # can be the house number if no other was found. The
      // first such entry moves to the number slots and is cleared, so the same number does not
      // appear as a unit as well.
      if (units.Entry(e, UsUnitParts::kDesignator).CharAt(0) != '#') continue;
      parts[L::kPrimaryNumber].Assign(units.Entry(e, UsUnitParts::kNumber));
      parts[L::kStdPrimaryNumber].Assign(parts[L::kPrimaryNumber]);
      parts[L::kPrimaryDesignator].Assign(units.Entry(e, UsUnitParts::kDesignator));
      for (std::size_t m : {UsUnitParts::kNumber, UsUnitParts::kDesignator,
                            UsUnitParts::kStdDesignator}) {
        units.Entry(e, m).Clear();
      }
      break;
    }
  }
  // Words that no scan claimed become the street name. Append keeps text that may already be in
  // the slot.
  if (!line.IsEmpty()) {
    parts.m_bLineConsumed = 1;
    parts[L::kStreetName].Append(line);
    line.Clear();
  }
  // Both are references into the record, so the repairs below change it directly; t2 is a copy of
  // the name from before them.
  ParseString& name = parts[L::kStreetName];
  ParseString& number = parts[L::kPrimaryNumber];
  const ParseString t2 = Upper(name);
  // Step 16: "CARR" with the house number after it in Puerto Rico.
  if (puertoRico && t2.EqualsCString("CARR") && parts.m_bNumberAfterStreet != 0 &&
      units.m_bHashUnit != 0) {
    if (units.Entry(0, UsUnitParts::kDesignator).CharAt(0) == '#') {
      // CARR is followed by its road number, which the trailing scan took for a house number.
      // "CARR 2" with unit # 5 ends as name "CARR 2" and number 5. The append must come first,
      // because the next line overwrites the number.
      name.AppendChar(' ').Append(number);
      number.Assign(units.Entry(0, UsUnitParts::kNumber));
      parts[L::kPrimaryDesignator].Assign(units.Entry(0, UsUnitParts::kDesignator));
      for (std::size_t m : {UsUnitParts::kDesignator, UsUnitParts::kStdDesignator,
                            UsUnitParts::kNumber}) {
        units.Entry(0, m).Clear();
      }
      // The flag has to stay set while the second entry still holds a # unit.
      if (units.Entry(1, UsUnitParts::kDesignator).CharAt(0) != '#') units.m_bHashUnit = 0;
      if (units.IsEmpty()) units.m_bFloorFound = 0;
    }
    Finish(a, parts, tables, p);
    return parts.m_bLineConsumed != 0;
  }
  const bool twoWordNumber = !number.IsEmpty() && WordCount(number) == 2;
  // Start of a chain in which at most one repair runs: the first condition that holds wins, even
  // if its body then changes nothing, so the order of the branches counts. Here a two-word number
  // without a street name is shared out: "100 200" becomes house number 100 on street 200.
  if (!number.IsEmpty() && SlotsEmpty(parts, {2, 4, 5, 6}) && twoWordNumber) {
    ParseString first(a), rest(a);
    SplitFirstBlank(number, first, rest);
    number.Assign(first);
    parts[L::kStdPrimaryNumber].Assign(first);
    name.Assign(rest);
  } else if (parts[L::kPostDirectional].IsEmpty() &&
             !units.Entry(0, UsUnitParts::kDesignator).IsEmpty() &&
             units.Entry(0, UsUnitParts::kNumber).IsEmpty() && units.m_abDesignatorAbbreviated[0] != 0) {
    // A designator without number: the split ends here.
  } else if (!number.IsEmpty() && IsDigit(number.CharAt(0)) && IsLetter(number.LastChar()) &&
             (p.RunFlags[UsParserFlag::kWordStandardisation] != 0 ||
              (name.IsEmpty() && !parts[L::kSuffix].IsEmpty()))) {
    // The last character is a letter, so the search ends inside the text. Three or more characters
    // from the first letter on are read as a glued street name: "123MAIN" is split into 123 and
    // MAIN, whereas "123A" stays a house number.
    std::int32_t i = 0;
    while (i < number.GetLength() && !IsLetter(number.CharAt(i))) ++i;
    if (number.GetLength() - i >= 3) {
      ParseString head(a), letters(a);
      head.AssignSubstring(&number, 0, static_cast<std::uint32_t>(i));
      letters.AssignSubstring(&number, static_cast<std::uint32_t>(i),
                              static_cast<std::uint32_t>(number.GetLength() - i));
      const std::int32_t hyphen = head.FindChar('-');
      // In "12-MAIN" the hyphen remains at the end of the head; a terminator is written over it
      // before the head becomes the number.
      if (hyphen >= 0 && hyphen == head.GetLength() - 1) head.SetCharAt(hyphen, '\0');
      // The letters go in front of the name found so far. Trim removes the added blank if that
      // name was empty.
      letters.AppendChar(' ').Append(name);
      letters.Trim();
      number.Assign(head);
      parts[L::kStdPrimaryNumber].Assign(head);
      name.Assign(letters);
      parts.m_bNumberLettersSplit = 1;
    }
  } else if (!number.IsEmpty() && !puertoRico && twoWordNumber) {
    ParseString w1(a), w2(a);
    SplitFirstBlank(number, w1, w2);
    if (!w2.IsEmpty() && UsText::Equals(p.Input.DeliveryLine,
                                        std::string_view(w1.GetText(),
                                                         static_cast<std::size_t>(w1.GetLength())))) {
      if (!p.Input.DeliveryLine.IsEmpty()) p.AddExtraLine(p.Input.DeliveryLine);
      number.Assign(w2);
      parts[L::kStdPrimaryNumber].Assign(w2);
    }
  } else if (number.IsEmpty() && SlotsEmpty(parts, {2, 3}) && !name.IsEmpty()) {
    ByteString b(a, name.GetText());
    ByteString contact(a, b);
    const bool attention =
        !nested && !(b.GetCharAt(0) == 'M' || b.GetCharAt(0) == 'm') && IsAttentionText(contact, p);
    if (attention) {
      ByteString& attn = p.Input.Contact;
      // Moves words from the name to the contact until one looks like a house number. For "SALES
      // DEPT 12 OAK" SALES and DEPT move, 12 stops the loop and "12 OAK" stays as the name.
      for (;;) {
        ByteString w(a), rest(a);
        ByteString blank(a, " ");
        // No blank left means the last word is reached without a number, so the whole text is
        // attention. The suffix goes back behind it, with a blank unless it was cut from a glued
        // word. The name is emptied and the consumed flag reset, so the caller learns that no
        // street was taken.
        if (!b.SplitAt(blank, w, rest, 0)) {
          attn.AppendChar(' ');
          attn.Append(b);
          if (!parts[L::kSuffix].IsEmpty()) {
            if (parts.m_bNoBlankBeforeSuffix == 0) attn.AppendChar(' ');
            attn.AppendCString(parts[L::kSuffix].GetText());
            parts[L::kSuffix].Clear();
          }
          name.Clear();
          parts.m_bLineConsumed = 0;
          attn.Trim();
          ByteString& delivery = p.Input.DeliveryLine;
          // A delivery line made up of the same words is cleared; otherwise just the attention
          // text is taken out of it.
          if (UsText::StartsWith(delivery, UsText::View(attn)) &&
              delivery.CountWords() == attn.CountWords()) {
            delivery.Clear();
          } else {
            ByteString empty(a);
            delivery.Replace(attn, empty);
            delivery.Trim();
          }
          break;
        }
        const bool digitDash = !w.IsEmpty() && IsDigit(static_cast<char>(w.GetCharAt(0))) &&
                               w.FindChar('-') != ByteString::kNotFound && w.FindChar('-') > 0;
        if (w.IsDigitsOrBlanks() || w.HasLettersAndDigits() || digitDash) break;
        attn.AppendChar(' ');
        attn.Append(w);
        // Shortens the name in step with b, so that the name still begins with the word that ends
        // the loop.
        name.DropFront(static_cast<std::int32_t>(w.GetLength()));
        b.Assign(rest);
      }
      attn.Trim();
      if (!name.IsEmpty()) {
        // The name slot itself is passed as the line, so number and predirectional are cut
        // straight out of it.
        ScanPrimaryNumberFront(a, name, parts, found, tables, puertoRico);
        ScanPreDirectionalFront(a, name, parts, found, tables);
      }
    } else {
      ParseString w1(a), w2(a);
      name.SplitFromFront(ParseString::kSeparators, &w1, &w2, nullptr, nullptr);
      const ParseString u2 = Upper(w2);
      const bool singleLetters = w1.GetLength() == 1 && w2.GetLength() == 1 &&
                                 ParseString(a, w1).IsAllLetters() &&
                                 ParseString(a, w2).IsAllLetters();
      // A Roman numeral in front may be the house number: "XII MAIN" becomes 12 and MAIN. A
      // following & or AND, two single letters or a division word at the front speak against it,
      // and the text stays in the name.
      if (!w2.EqualsCString("&") && !u2.EqualsCString("AND") && !singleLetters &&
          FindKeyword(w1, UsKeywordSets[UsKeywordSetIndex::kDivisionWords]) < 0 &&
          IsNumberWord(w1.GetText()) &&
          GetNumberFormKind(ByteString(a, w1.GetText())) == 3) {
        ParseString digits(a);
        RomanToDigits(digits, w1);
        // An empty conversion leaves name and number as they were.
        if (!digits.IsEmpty()) {
          number.Assign(digits);
          name.DropFront(w1.GetLength());
        }
      }
    }
  } else if (!t2.IsEmpty() && t2.Find("ROUTE") >= 0) {
    ParseString w[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
    name.SplitFromFront(" ", &w[0], &w[1], &w[2], &w[3]);
    // Separates a route behind a complete street: "MAIN ST ROUTE 9" keeps MAIN as the name and ST
    // as the suffix, and "ROUTE 9" becomes an extra line. A highway word in second place is
    // excluded, since it belongs to the route's own name.
    if (Upper(w[2]).EqualsCString("ROUTE") &&
        FindKeyword(w[1], UsKeywordSets[UsKeywordSetIndex::kHighwayWords]) < 0 &&
        HasWordClass(w[1], kStreetType)) {
      ByteString route(a, w[2].GetText());
      route.AppendChar(' ');
      route.AppendCString(w[3].GetText());
      UsText::CollapseBlanks(route);
      route.Trim();
      if (!route.IsEmpty()) p.AddExtraLine(route);
      p.RunFlags[UsParserFlag::kRouteMoved] = 1;
      // Cut from the end inwards, as DropBack removes whatever is last.
      name.DropBack(static_cast<std::uint32_t>(w[3].GetLength()));
      name.DropBack(static_cast<std::uint32_t>(w[2].GetLength()));
      parts[L::kSuffix].Assign(w[1]);
      name.DropBack(static_cast<std::uint32_t>(w[1].GetLength()));
      ParseString f[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
      if (IsStandardLongWord(a, w[1], kStreetType, &f[0], &f[1], &f[2], &f[3], tables)) {
        parts.m_bSuffixIsStandard = 1;
      }
      // The outputs are reused, so they are emptied to keep text of the previous call out of the
      // next result. If a lookup fails, the written word is stored.
      for (ParseString& x : f) x.Clear();
      parts[L::kStdSuffix].Assign(
          StandardiseWordShort(a, w[1], kStreetType, &f[0], &f[1], &f[2], &f[3], tables) ? f[0]
                                                                                        : w[1]);
      for (ParseString& x : f) x.Clear();
      parts[L::kStdSuffixLong].Assign(
          StandardiseWordLong(a, w[1], kStreetType, &f[0], &f[1], &f[2], &f[3], tables) ? f[0]
                                                                                       : w[1]);
    }
  } else if (WordCount(name) == 1 && IsLetter(name.CharAt(0)) && IsDigit(name.LastChar())) {
    // Puts a blank between letters and number in a one-word name: "HWY9" becomes "HWY 9".
    ParseString lead(a), rest(a);
    if (lead.SplitAtDigitBoundary(&rest, name)) {
      lead.AppendChar(' ').Append(rest);
      name.Assign(lead);
    }
  } else if (WordCount(name) >= 2 && IsDigit(name.CharAt(0)) && !parts[L::kSuffix].IsEmpty()) {
    ParseString w1(a), w2(a);
    name.SplitFromFront(" ", &w1, &w2, nullptr, nullptr);
    const ParseString u2 = Upper(w2);
    // Rejoins an ordinal typed apart, such as "5 TH". ST needs a number ending in 1, because it is
    // a street type as well: "21 ST" becomes "21ST", "22 ST" stays.
    if (ParseString(a, w1).IsAllDigits() &&
        ((u2.EqualsCString("ST") && w1.LastChar() == '1') || u2.EqualsCString("ND") ||
         u2.EqualsCString("RD") || u2.EqualsCString("TH"))) {
      ParseString apart(a, w1), together(a, w1);
      apart.AppendChar(' ').Append(w2);
      together.Append(w2);
      name.ReplaceAll(apart.GetText(), together.GetText());
    }
  } else if (name.IsEmpty() && parts[L::kSuffix].IsEmpty() && !parts[L::kPreDirectional].IsEmpty()) {
    // With neither name nor suffix, the second compass word must be the street: written "N E", N
    // stays the predirectional and E becomes the name.
    if (!parts[L::kPreDirectional2].IsEmpty()) {
      name.Assign(parts[L::kPreDirectional2]);
      parts[L::kPreDirectional2].Clear();
      parts[L::kStdPreDirectional2].Clear();
    } else if (!parts[L::kStdPreDirectional].IsEmpty() &&
               !parts[L::kStdPreDirectional2].IsEmpty()) {
      // One written word held both directions. The slot is overwritten below, hence the copy.
      // NORTHEAST has E as second letter, found at index 5, and is split into NORTH and EAST; NE
      // is split at index 1. If the letter is not found, the whole word becomes the name.
      const ParseString pre(a, parts[L::kPreDirectional]);
      const ParseString& second = parts[L::kStdPreDirectional2];
      if (second.EqualsCString("E") || second.EqualsCString("W")) {
        const std::int32_t i = pre.FindChar(second.CharAt(0));
        if (i < 0) {
          parts[L::kPreDirectional].Clear();
          name.Assign(pre);
        } else {
          parts[L::kPreDirectional].AssignSubstring(&pre, 0, static_cast<std::uint32_t>(i));
          name.AssignSubstring(&pre, static_cast<std::uint32_t>(i),
                               static_cast<std::uint32_t>(pre.GetLength() - i));
        }
        parts[L::kStdPreDirectional2].Clear();
      }
    }
  }
  // Has to follow the repairs, as the standard and ordinal slots are derived from the final name.
  Finish(a, parts, tables, p);
  return parts.m_bLineConsumed != 0;
}

}  // namespace QV
