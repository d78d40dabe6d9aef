// UsStreetFormScans: grid addresses, house numbers after the street and
// building names before or after the address.
#include "usa/CassProcessor.h"
#include "usa/StreetWordHelpers.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsStreetLineScans.h"
#include "usa/UsTextHelpers.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

// Recognises street lines by their overall shape: two number-and-compass pairs, a house number at
// the end, or a building name at either edge. The grid and house number scans work on a copy of
// the line and write the record and the line back after the tests have passed, so a refusal leaves
// both unchanged. The building moves work on the line itself: they join the name from split words,
// store it in the processor and cut as many characters as the joined name has.
bool NumberLike(const ParseString& w, bool ordinal = false) {
  ParseString copy(w.GetAllocator(), w);
  return IsDesignatorNumber(copy, ordinal);
}

// One number-and-direction pair from the front of `w`.
bool TakeGridPair(ZBRL::Allocator* allocator, ParseString& w, ParseString& number,
                  ParseString& direction) {
  ParseString a(allocator), b(allocator);
  w.SplitFromFront(ParseString::kSeparators, &a, &b, nullptr, nullptr);
  ParseString upperA(allocator, a), upperB(allocator, b);
  upperA.ToUpper();
  upperB.ToUpper();
  const char last = upperA.LastChar();
  // Covers the glued form: "123N" gives 123 and N. A word such as MAIN also passes, as MAI and N;
  // the digit tests in ScanGridAddress turn it down.
  if (!a.IsEmpty() && (last == 'E' || last == 'N' || last == 'S' || last == 'W')) {
    number.AssignSubstring(&a, 0, static_cast<std::uint32_t>(a.GetLength() - 1));
    direction.AssignSubstring(&a, static_cast<std::uint32_t>(a.GetLength() - 1), 1);
    w.DropFront(a.GetLength());
    return true;
  }
  const bool letter = upperB.GetLength() == 1 &&
                      (upperB.CharAt(0) == 'E' || upperB.CharAt(0) == 'N' ||
                       upperB.CharAt(0) == 'S' || upperB.CharAt(0) == 'W');
  const bool word = upperB.EqualsCString("NORTH") || upperB.EqualsCString("EAST") ||
                    upperB.EqualsCString("SOUTH") || upperB.EqualsCString("WEST");
  // Nothing has been cut from w or written to the outputs at this point. The direction in the next
  // word may be a single letter or one of the four full words, in either case.
  if (!letter && !word) return false;
  number.Assign(a);
  direction.Assign(b);
  w.DropFront(a.GetLength());
  w.DropFront(b.GetLength());
  return true;
}

// The building name N into the processor's building fields.
void StoreBuilding(CassProcessor& p, const ByteString& name, bool upper) {
  // Assign replaces an earlier name. SplitStreetLine therefore calls the two building moves just
  // while Parsed.Building is empty.
  p.Input.Building.Assign(name);
  p.Parsed.Building.Assign(p.Input.Building);
  p.Standard.Building.Assign(p.Input.Building);
  // Upper-casing comes before the replacement, so that "Building" in mixed case has the spelling
  // searched for.
  if (upper) p.Standard.Building.ToUpper();
  UsText::ReplaceText(p.Standard.Building, "BUILDING", "BLDG");
}

bool BuildingWord(const ParseString& w, bool withComplexWords) {
  if (w.IsEmpty()) return false;
  // The list of centre words counts for names in front of the address; the trailing move asks for
  // the name class alone.
  return HasWordClass(w, UsWordClassBit::kName) ||
         (withComplexWords &&
          FindKeyword(w, UsKeywordSets[UsKeywordSetIndex::kCenterWords]) >= 0);
}

void JoinWords(ByteString& name, std::initializer_list<const ParseString*> words) {
  for (const ParseString* w : words) {
    // One blank goes between words, so the joined length equals the stretch in the line if the
    // words stand one blank apart there. Both building moves cut by that length.
    if (!name.IsEmpty()) name.AppendChar(' ');
    name.AppendCString(w->GetText());
  }
}

}  // namespace

bool ScanGridAddress(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts) {
  if (line.IsEmpty()) return false;
  // The pairs are cut from a copy, so a line that fails after its first pair is still complete for
  // the other scans.
  ParseString w(allocator, line);
  w.Trim();
  ParseString n1(allocator), d1(allocator), n2(allocator), d2(allocator);
  if (!TakeGridPair(allocator, w, n1, d1) || !TakeGridPair(allocator, w, n2, d2)) return false;
  // Text after the second pair rules the grid form out: "123 N 456 W" is accepted, "123 N 456 W
  // OAK" is not.
  if (!w.IsEmpty() || !n1.IsAllDigits() || !n2.IsAllDigits()) return false;
  parts.m_bLineConsumed = 1;
  parts.m_bGridAddress = 1;
  parts[UsLineParts::kPrimaryNumber].Append(n1);
  parts[UsLineParts::kPreDirectional].Append(d1);
  // The second number serves as the street name, its compass word as the postdirectional.
  parts[UsLineParts::kStreetName].Append(n2);
  parts[UsLineParts::kPostDirectional].Append(d2);
  parts[UsLineParts::kStdPrimaryNumber].Append(n1);
  parts[UsLineParts::kStdPreDirectional].Append(d1);
  parts[UsLineParts::kStdStreetName].Append(n2);
  parts[UsLineParts::kStdPostDirectional].Append(d2);
  // w is empty here, so this clears the line.
  line.Assign(w);
  return true;
}

bool ScanTrailingHouseNumber(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                             std::uint8_t* found) {
  if (line.IsEmpty() || !parts[UsLineParts::kPrimaryNumber].IsEmpty()) return false;
  ParseString w(allocator, line);
  w.Trim();
  ParseString a(allocator), b(allocator);
  // Splitting at blanks and commas first keeps "1/2" or "12-14" in one piece; the wider separator
  // set is tried below if the last word is no number.
  w.SplitFromBack(" ,", &a, &b, nullptr, nullptr);
  ParseString upperA(allocator, a);
  upperA.ToUpper();
  // A joining word before the last word, or two single letters at the end, means the last word
  // belongs to the street text and is no house number.
  if (a.EqualsCString("&") || upperA.EqualsCString("AND") ||
      (a.GetLength() == 1 && b.GetLength() == 1 && a.IsAllLetters() && b.IsAllLetters())) {
    return false;
  }
  if (!NumberLike(b)) w.SplitFromBack(ParseString::kSeparators, &a, &b, nullptr, nullptr);
  ParseString number(allocator);
  bool single = true;
  if (NumberLike(b) && IsCompassWord(a)) {
    number.Assign(b);
  } else if (NumberLike(a) && NumberLike(b) && IsLowerNumberThan(a, b) &&
             static_cast<std::int64_t>(w.GetLength()) - a.GetLength() - b.GetLength() - 2 > 3) {
    number.Assign(a).AppendChar(' ').Append(b);
    w.DropBack(static_cast<std::uint32_t>(b.GetLength()));
    w.DropBack(static_cast<std::uint32_t>(a.GetLength()));
    // Both words are cut already; without this the later DropBack would remove street text.
    single = false;
  } else if (NumberLike(b)) {
    number.Assign(b);
  } else {
    return false;
  }
  parts.m_bLineConsumed = 1;
  parts[UsLineParts::kPrimaryNumber].Assign(number);
  if (!ConvertNumberWordToDigits(parts[UsLineParts::kStdPrimaryNumber], number, true)) {
    parts[UsLineParts::kStdPrimaryNumber].Assign(number);
  }
  if (single) w.DropBack(static_cast<std::uint32_t>(b.GetLength()));
  ParseString last(allocator);
  // With the number gone, a designator before it is the last word: "CALLE LUNA NUM 12" has become
  // "CALLE LUNA NUM", and NUM moves to its own slot.
  w.SplitFromBack(ParseString::kSeparators, &last, nullptr, nullptr, nullptr);
  if (FindKeyword(last, UsKeywordSets[UsKeywordSetIndex::kNumberDesignators]) >= 0) {
    parts[UsLineParts::kPrimaryDesignator].Assign(last);
    w.DropBack(static_cast<std::uint32_t>(last.GetLength()));
  }
  line.Assign(w);
  found[1] = 1;
  return true;
}

bool MoveLeadingBuildingName(ZBRL::Allocator* allocator, ParseString& line,
                             CassProcessor& processor) {
  const std::uint32_t n = CountTokens(line);
  line.Trim();
  ParseString w1(allocator), w2(allocator), w3(allocator), w4(allocator);
  line.SplitFromFront(" ", &w1, &w2, &w3, &w4);
  ByteString name(allocator);
  // "PARK PLAZA 123 MAIN ST" has its building word second and digits third, so PARK PLAZA moves.
  // Digits are required because the caller looks for a house number at the front next. If the
  // second word matches but no digits follow, the three-word form is not tried.
  if (BuildingWord(w2, true)) {
    ParseString digits(allocator, w3);
    if (n > 3 && digits.IsAllDigits()) JoinWords(name, {&w1, &w2});
  } else if (BuildingWord(w3, true)) {
    ByteString first(allocator, w1.GetText());
    const std::int32_t kind = GetNumberFormKind(first);
    ParseString digits(allocator, w4);
    // A three-word name may be the whole line; otherwise digits and at least one more word must
    // follow it.
    if (kind != 2 && kind != 3 && (w4.IsEmpty() || (digits.IsAllDigits() && n >= 5))) {
      JoinWords(name, {&w1, &w2, &w3});
    }
  }
  if (name.IsEmpty()) return false;
  StoreBuilding(processor, name, true);
  line.DropFront(static_cast<std::int32_t>(name.GetLength()));
  return true;
}

bool MoveTrailingBuildingName(ZBRL::Allocator* allocator, ParseString& line,
                              CassProcessor& processor) {
  if (CountTokens(line) <= 3) return false;
  line.Trim();
  ParseString p(allocator), q(allocator), r(allocator), s(allocator);
  // The outputs come in line order: for "APT 5 SMITH TOWER" p is APT, q is 5, r is SMITH and s is
  // TOWER.
  line.SplitFromBack(" ", &p, &q, &r, &s);
  if (!BuildingWord(s, false)) return false;
  ByteString name(allocator);
  if (IsUnitWord(q)) {
    ParseString upper(allocator, q);
    upper.ToUpper();
    // BLDG or BUILDING belongs to the name and moves with it; another unit word stays in the line
    // for the unit scan that follows.
    if (upper.EqualsCString("BLDG") || upper.EqualsCString("BUILDING")) {
      JoinWords(name, {&q, &r, &s});
    } else {
      JoinWords(name, {&r, &s});
    }
  } else if (IsUnitWord(p)) {
    // A number after the unit word is the unit's own, so "APT 5" stays. If q is no number, it
    // counts as the first word of the name.
    if (NumberLike(q, true)) {
      JoinWords(name, {&r, &s});
    } else {
      JoinWords(name, {&q, &r, &s});
    }
  }
  if (name.IsEmpty()) return false;
  StoreBuilding(processor, name, false);
  line.DropBack(name.GetLength());
  return true;
}

}  // namespace QV
