// UsUnitDesignatorScan: secondary units at the end of a delivery line.
#include <initializer_list>

#include "usa/CassProcessor.h"
#include "usa/DeliveryPoint.h"
#include "usa/NumberConversions.h"
#include "usa/StreetWordHelpers.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsParserFlags.h"
#include "usa/UsTextHelpers.h"
#include "usa/UsUnitScans.h"
#include "usa/UsWordTests.h"
#include "usa/WordClassTests.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

// Takes a secondary unit, such as an apartment with its number, off the end of a delivery line and
// stores it in the unit entries. Run cuts the last words out of a working copy, Recognise tries
// its rules in a fixed order until one settles the matter, CheckRest judges whether enough address
// remains, and Store files the result. The rules shorten only the working copy, so the caller's
// line and unit entries change only after a unit has been accepted. Rule order matters, because
// later rules are looser and rely on earlier ones having had first refusal.
constexpr std::uint32_t kUnit = 0x2;
constexpr std::uint32_t kDirectional = 0x40;
constexpr std::uint32_t kStreetType = 0x80;
// Unlike the three word-class bit masks above, this is an index into UsKeywordSets and must go to
// InSet, not to Class.
constexpr int kStreetTypeVariants = 27;

bool InSet(const ParseString& w, int set) {
  return !w.IsEmpty() && FindKeyword(w, UsKeywordSets[set]) >= 0;
}

// The comparison is exact and the texts are upper case, so callers pass the upper copies in u_
// rather than the words as written.
bool AnyOf(const ParseString& u, std::initializer_list<const char*> texts) {
  for (const char* t : texts) {
    if (u.EqualsCString(t)) return true;
  }
  return false;
}

// The scan of one call: the last four words, their upper copies and what
// the rules found.
class UnitScan {
 public:
  UnitScan(ZBRL::Allocator* a, ParseString& line, UsUnitParts& units, UsTableHandle tables,
           CassProcessor& p, bool noBareNumber)
      : a_(a),
        line_(line),
        units_(units),
        tables_(tables),
        p_(p),
        noBareNumber_(noBareNumber),
        work_(a, line),
        w_{ParseString(a), ParseString(a), ParseString(a), ParseString(a)},
        u_{ParseString(a), ParseString(a), ParseString(a), ParseString(a)},
        d_(a),
        n_(a),
        o_(a),
        d2_(a),
        n2_(a) {}

  bool Run(std::uint8_t* found);

 private:
  ParseString Copy(const ParseString& s) const { return ParseString(a_, s); }
  // This and the tests below answer false for an empty word, so a rule can ask about a word the
  // line does not have without checking for it first.
  bool Digits(const ParseString& s) const { return !s.IsEmpty() && Copy(s).IsAllDigits(); }
  bool Letters(const ParseString& s) const { return !s.IsEmpty() && Copy(s).IsAllLetters(); }
  bool Alnum(const ParseString& s) const { return !s.IsEmpty() && Copy(s).IsAlnumWithDigit(); }
  bool NumberLike(const ParseString& s) const { return IsUnitNumber(s); }
  bool HouseNumberLike(const ParseString& s) const {
    ParseString c = Copy(s);
    return IsDesignatorNumber(c, false);
  }
  bool Class(const ParseString& s, std::uint32_t mask) const {
    return !s.IsEmpty() && HasWordClass(s, mask);
  }
  bool StreetType(const ParseString& s) const { return Class(s, kStreetType); }
  bool Short(const ParseString& s, std::uint32_t mask) const {
    return IsShortFormWord(s, mask, tables_);
  }
  bool Long(const ParseString& s, std::uint32_t mask) const {
    return IsLongFormWord(s, mask, tables_);
  }
  // The rules treat kinds 4 and 5 as ordinals; OrdinalValue uses kind 4 as written and converts
  // anything else from words.
  std::int32_t Kind(const ParseString& s) const {
    if (s.IsEmpty()) return 0;
    return GetNumberFormKind(ByteString(a_, s.GetText()));
  }
  bool NoNumberList(const ParseString& s) const {
    return IsUnnumberedUnitDesignator(ByteString(a_, s.GetText()));
  }
  // Shortens work_ by the lengths of the given words (0 to 3, as in w_). The list runs from the
  // last word towards the front, the order in which the text leaves the end.
  void Remove(std::initializer_list<int> words) {
    for (int k : words) work_.DropBack(static_cast<std::uint32_t>(w_[k].GetLength()));
  }
  void Unit(const ParseString& d, const ParseString& n) {
    d_.Assign(d);
    n_.Assign(n);
    found_ = true;
  }
  // Records a further unit beside the one given to Unit. Store looks at it only after placing the
  // first, so a rule calls both.
  void Second(const ParseString& d, const ParseString& n) {
    d2_.Assign(d);
    n2_.Assign(n);
    second_ = true;
  }
  ParseString Join(const ParseString& x, const ParseString& y) const {
    ParseString j = Copy(x);
    j.AppendChar(' ').Append(y);
    return j;
  }
  ParseString OrdinalValue(const ParseString& w) const;

  bool Recognise();
  // 1: a unit taken; 0: go on with the next rule; -1: the call fails.
  int BareNumber();
  bool GluedNumber();
  bool CheckRest();
  void Store();
  void Write(std::size_t e, const ParseString& d, const ParseString& n, const ParseString& o);
  void Keep(const ParseString& d, const ParseString& n);

  ZBRL::Allocator* a_;
  ParseString& line_;
  UsUnitParts& units_;
  UsTableHandle tables_;
  CassProcessor& p_;
  bool noBareNumber_;
  ParseString work_;
  ParseString w_[4];  // W1 (fourth from the end) to W4 (the last)
  // Taken before Run blanks words for the EXT case, so an upper copy can still hold text where its
  // word in w_ is empty.
  ParseString u_[4];
  // Designator, number and ordinal value of the first unit, then designator and number of the
  // second. An empty designator means a number that stood alone.
  ParseString d_, n_, o_, d2_, n2_;
  bool found_ = false;
  bool second_ = false;
  bool hash_ = false;
  bool paired_ = false;
};

// Gives an ordinal without its two-letter ending: 21ST is cut from four characters to 21. Spelled
// ordinals are turned into digits first and cut the same way; a result shorter than two characters
// gives an empty text.
ParseString UnitScan::OrdinalValue(const ParseString& w) const {
  ParseString digits(a_);
  if (Kind(w) == 4) {
    digits.Assign(w);
  } else {
    OrdinalWordsToDigits(digits, w);
  }
  ParseString cut(a_);
  if (digits.GetLength() >= 2) {
    cut.AssignSubstring(&digits, 0, static_cast<std::uint32_t>(digits.GetLength() - 2));
  }
  return cut;
}

// Rule P: decides whether a last word without a designator is a unit number. It first rules out
// lines where the word belongs to the street or road, then needs a street that looks complete
// before it, and only then takes the word apart.
int UnitScan::BareNumber() {
  const ParseString& w1 = w_[0];
  const ParseString& w2 = w_[1];
  const ParseString& w3 = w_[2];
  const ParseString& w4 = w_[3];
  const ParseString& u2 = u_[1];
  const ParseString& u3 = u_[2];
  // A word of letters is a candidate only when it has one or two letters and is no direction.
  // After a direction and a street type, as in N AVE B, the letter is left to the later rules too.
  if (Letters(w4)) {
    if (w4.GetLength() > 2 || Short(w4, kDirectional) ||
        ((Short(w3, kStreetType) || Long(w3, kStreetType)) &&
         (Short(w2, kDirectional) || Long(w2, kDirectional)))) {
      return 0;  // rule Q follows
    }
  }
  // Looks for a digit in the first three characters of the whole line, so A12 MAIN ST 5 qualifies
  // and MAIN ST 5 does not.
  bool houseNumber = false;
  for (std::int32_t i = 0; i < 3 && i < line_.GetLength(); ++i) {
    if (line_.CharAt(i) >= '0' && line_.CharAt(i) <= '9') houseNumber = true;
  }
  if (!houseNumber) return 0;
  // After words such as ROUTE or COUNTY the number names the road, so it is not taken here.
  if (AnyOf(u3, {"NO", "NUM", "ROUTE", "RTE", "CLL", "VIA", "KY"}) ||
      AnyOf(u2, {"COUNTY", "CNTY", "CTY"}) || StreetType(w4)) {
    return 0;
  }
  // True when the words before the last one seem to end a street: a street type, a direction after
  // a street type (ST N 5), or a single character after a street type or number.
  const bool closes = (w3.GetLength() == 1 && !w3.EqualsCString("&") && !w3.EqualsCString("#") &&
                       (Short(w2, kStreetType) || Digits(w2))) ||
                      Short(w3, kStreetType) || Long(w3, kStreetType) ||
                      InSet(w3, kStreetTypeVariants) ||
                      (Short(w2, kStreetType) && Short(w3, kDirectional));
  if (!closes) return 0;
  // Here the number is part of the road's name, as in 100 STATE ROAD 7 or 100 AVENUE 5. Only a
  // unit word glued to its number is still accepted; otherwise the whole call fails and no later
  // rule gets a chance. KINGS HIGHWAY is exempt because it is a name, so a number after it may be
  // a unit.
  const bool roadNumber =
      (AnyOf(u3, {"HIGHWAY", "HWY", "HWY."}) && !u2.EqualsCString("KINGS")) ||
      (AnyOf(u3, {"LOOP", "LP", "RD", "ROAD", "LANE", "LN"}) &&
       (Alnum(w2) || Digits(w2) || u2.EqualsCString("STATE") || Short(w2, kDirectional) ||
        Long(w2, kDirectional))) ||
      (u3.Find("PARK") >= 0 && Letters(w4)) || (w1.IsEmpty() && (Alnum(w2) || Digits(w2)));
  if (roadNumber) return GluedNumber() ? 1 : -1;
  if (Short(w4, kDirectional) || Short(w4, kStreetType) || Long(w4, kStreetType) ||
      Long(w4, kDirectional)) {
    return GluedNumber() ? 1 : -1;
  }
  // W4 without brackets and separators other than one between two digits.
  ParseString c(a_);
  const std::int32_t n = w4.GetLength();
  // A separator survives only with a digit on both sides: 4-5 stays 4-5, while 4-B becomes 4B and
  // (4) becomes 4.
  for (std::int32_t i = 0; i < n; ++i) {
    const char ch = w4.CharAt(i);
    const bool punct = ch == '(' || ch == ')' || ch == '-' || ch == '.' || ch == '/' || ch == '\\';
    const bool between = i > 0 && i + 1 < n && w4.CharAt(i - 1) >= '0' && w4.CharAt(i - 1) <= '9' &&
                         w4.CharAt(i + 1) >= '0' && w4.CharAt(i + 1) <= '9';
    if (!punct || between) c.AppendChar(ch);
  }
  const bool digitFirst = c.CharAt(0) >= '0' && c.CharAt(0) <= '9';
  if (digitFirst || c.GetLength() == 1 || (c.GetLength() == n && n < 3)) {
    // The cleaned text is stored only when the word had an opening bracket: (4) gives 4, but 4-B
    // is kept as written.
    Unit(ParseString(a_), w4.FindChar('(') >= 0 ? c : w4);
    Remove({3});
    return 1;
  }
  // Looks for a unit word at the end of the word, longest tail first and at least two characters
  // long. Only the tail is dropped, so the characters before it stay with the address.
  for (std::int32_t i = 1; i <= c.GetLength() - 2; ++i) {
    ParseString tail(a_);
    tail.AssignSubstring(&c, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(c.GetLength() - i));
    if (IsUnitWord(tail)) {
      Unit(tail, ParseString(a_));
      work_.DropBack(static_cast<std::uint32_t>(tail.GetLength()));
      return 1;
    }
  }
  // Looks for a unit word at the start, longest first, so that a short designator cannot cut a
  // longer one. With APT as the unit word, APT5B gives designator APT and number 5B.
  for (std::int32_t i = c.GetLength(); i >= 1; --i) {
    ParseString head(a_);
    head.AssignSubstring(&c, 0, static_cast<std::uint32_t>(i));
    if (IsUnitWord(head)) {
      ParseString number(a_, c);
      number.DropFront(i);
      Unit(head, number);
      Remove({3});
      return 1;
    }
  }
  // No unit word inside: a short mix of letters and digits counts as a number as it stands.
  if (c.GetLength() < 7 && Alnum(c)) {
    Unit(ParseString(a_), w4);
    Remove({3});
    return 1;
  }
  return GluedNumber() ? 1 : -1;
}

// Splits the last word at its first digit. A unit word before the digit gives designator and
// number; a street type before it gives a number alone. It is also the last resort of several
// rules, whose outcome is then this method's answer.
bool UnitScan::GluedNumber() {
  const ParseString& w4 = w_[3];
  ParseString cleaned = Copy(w4);
  // The separators are removed only for the test; the stored number keeps them, so APT5-B gives
  // APT and 5-B.
  for (char ch : {'-', '/', '\\', '.'}) cleaned.RemoveChar(ch);
  if (!Alnum(cleaned)) return false;
  std::int32_t i = 0;
  while (i < w4.GetLength() && !(w4.CharAt(i) >= '0' && w4.CharAt(i) <= '9')) ++i;
  if (i >= w4.GetLength()) return false;
  ParseString head = Copy(w4);
  head.DropBack(static_cast<std::uint32_t>(w4.GetLength() - i));
  ParseString tail(a_);
  tail.AssignSubstring(&w4, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(w4.GetLength() - i));
  tail.DropFront(0);
  if (IsUnitWord(head)) {
    Unit(head, tail);
    Remove({3});
    return true;
  }
  // The street type stays on the line and only the number goes: AVE5 leaves AVE. Highway words are
  // excluded because there the number is the road's.
  if (StreetType(head) && !InSet(head, UsKeywordSetIndex::kHighwayWords)) {
    Unit(ParseString(a_), tail);
    work_.DropBack(static_cast<std::uint32_t>(tail.GetLength()));
    return true;
  }
  return false;
}

// Tries rules A to V in order. The first match records the unit, removes its words from work_ and
// returns true. Some branches return false or GluedNumber's answer directly, which ends the search
// without trying the rules below them.
bool UnitScan::Recognise() {
  ParseString &w1 = w_[0], &w2 = w_[1], &w3 = w_[2], &w4 = w_[3];
  const ParseString &u1 = u_[0], &u2 = u_[1], &u3 = u_[2], &u4 = u_[3];
  const ParseString hash(a_, "#");
  // A. Two number-sign units.
  if (w3.EqualsCString("#") && w1.EqualsCString("#") && NumberLike(w4) && NumberLike(w2)) {
    // For # 4 # 5 the number 4 becomes the first unit and 5 the second, in reading order.
    Unit(hash, w2);
    Second(hash, w4);
    Remove({3, 2, 1, 0});
    hash_ = paired_ = true;
    return true;
  }
  // B. Designator, number sign or NO, number.
  if (IsUnitWord(w2) &&
      (w3.EqualsCString("#") || u3.EqualsCString("NO") || u3.EqualsCString("NO.")) &&
      NumberLike(w4)) {
    // With BLDG # 5 only the sign and the number are taken; the building word stays on the line.
    // With NO in place of the sign the building word is the designator.
    if (w3.EqualsCString("#") && AnyOf(u2, {"APTS", "BLDG", "BUILDING"})) {
      Unit(hash, w4);
      Remove({3, 2});
      hash_ = true;
    } else {
      Unit(w2, w4);
      Remove({3, 2, 1});
      if (w3.EqualsCString("#")) hash_ = true;
    }
    return true;
  }
  // C. Designator and number.
  if (IsUnitWord(w3) && !(HasWordClass(w4, kStreetType) && !u4.EqualsCString("LA")) &&
      NumberLike(w4)) {
    if (u4.EqualsCString("STOP")) {
      // Taking STOP as the number would leave just a house number, or a house number and one word:
      // 100 UNIT STOP would shrink to 100. The call fails instead.
      const std::uint32_t words = CountTokens(work_);
      if ((words == 3 && Digits(w2)) || (words == 4 && Digits(w1))) return false;
    }
    hash_ = w3.CharAt(0) == '#';
    if (u2.EqualsCString("MAIL") && (u3.EqualsCString("DROP") || u3.EqualsCString("STOP"))) {
      Unit(Join(w2, w3), w4);
      Remove({3, 2, 1});
    } else if (!w1.IsEmpty() || w2.GetLength() != 1 || w2.EqualsCString("#")) {
      Unit(w3, w4);
      Remove({3, 2});
    } else {
      // A lone character at the start of the line is a unit of its own: B APT 5 gives B without
      // designator and APT 5 as the second unit, and leaves nothing on the line.
      Unit(ParseString(a_), w2);
      Second(w3, w4);
      Remove({3, 2, 1});
    }
    return true;
  }
  // D. Number sign and number.
  if (w3.EqualsCString("#") && NumberLike(w4)) {
    Unit(hash, w4);
    Remove({3, 2});
    hash_ = true;
    return true;
  }
  // E. Ordinal and designator.
  const std::int32_t kind3 = Kind(w3);
  if (IsUnitWord(w4) && (kind3 == 4 || kind3 == 5)) {
    Unit(w4, w3);
    // For 3RD FLOOR the number is kept as 3RD and the plain value 3 goes to the extra field.
    o_.Assign(OrdinalValue(w3));
    Remove({3, 2});
    return true;
  }
  // F. Number before a designator.
  if (!w2.IsEmpty() && !w1.IsEmpty() && IsUnitWord(w4) && (Digits(w3) || Alnum(w3)) &&
      !NoNumberList(w4)) {
    // In a Puerto Rico run a closing number sign is stored with the number 0 and only the sign is
    // removed, so the number before it stays in the address.
    if (p_.RunFlags[UsParserFlag::kPuertoRico] != 0 && w4.EqualsCString("#")) {
      Unit(hash, ParseString(a_, "0"));
      Remove({3});
    } else {
      Unit(w4, w3);
      Remove({3, 2});
    }
    return true;
  }
  // G. Designator with a number of one or two words.
  if (!Class(w1, kUnit) && (Class(w2, kUnit) || InSet(w2, UsKeywordSetIndex::kUnitDesignators)) &&
      NumberLike(w3) && !InSet(w2, UsKeywordSetIndex::kUnitWordsNoNumber) && !Class(w3, kUnit) &&
      (!StreetType(w3) || u3.EqualsCString("LA")) && NumberLike(w4) && !Class(w4, kUnit) &&
      (!StreetType(w4) || u4.EqualsCString("LA"))) {
    // The last word joins the number if it starts with a digit or has at most three characters, so
    // APT 5 B gives 5 B. A compass word never joins, since it may be the street's direction.
    const bool joined = !w4.IsEmpty() && !IsCompassWord(w4) &&
                        ((w4.CharAt(0) >= '0' && w4.CharAt(0) <= '9') || w4.GetLength() <= 3);
    Unit(w2, joined ? Join(w3, w4) : w3);
    Remove({3, 2, 1});
    if (!joined) {
      // Removing three words also took the last one, which is not part of the unit, so it is put
      // back: MAIN ST APT 5 N becomes MAIN ST N when N is accepted as a unit number. The flag
      // records that the direction stood after the unit.
      work_.AppendChar(' ').Append(w4);
      if (IsCompassWord(w4)) p_.RunFlags[UsParserFlag::kDirectionAfterUnit] = 1;
    }
    return true;
  }
  // H. A number-sign word with two numbers.
  if (p_.CertifiedMode == 0 && w2.CharAt(0) == '#' && !Class(w1, kUnit) && NumberLike(w3) &&
      NumberLike(w4)) {
    Unit(w2, Join(w3, w4));
    Remove({3, 2, 1});
    return true;
  }
  // I. A unit word after a street type.
  if (StreetType(w3) && Short(w3, kStreetType) && !AnyOf(u4, {"TRAILER", "TRLR", "APTS"}) &&
      !Class(w4, 0x1) && Class(w4, kUnit)) {
    Unit(w4, ParseString(a_));
    Remove({3});
    return true;
  }
  // J. A dash and a unit word.
  if (w3.EqualsCString("-") && Class(w4, kUnit)) {
    Unit(w4, ParseString(a_));
    Remove({3});
    return true;
  }
  // K. A unit word without number and its word.
  if (InSet(w3, UsKeywordSetIndex::kUnitWordsNoNumber) && !AnyOf(u4, {"BLD", "BLDG", "BUILDING"}) &&
      !StreetType(w4)) {
    Unit(w3, w4);
    Remove({3, 2});
    return true;
  }
  // L. A dashed number after a unit word.
  if ((w4.EqualsCString("-") || w4.FindChar('-') >= 0) && !w2.IsEmpty() &&
      TestWordClasses(&w2, 192) != 0 && !w3.IsEmpty() && TestWordClasses(&w3, 2) == 2) {
    // The mask 192 is 0x80 plus 0x40, so the word before the unit word must be a street type or a
    // direction.
    Unit(w3, w4);
    Remove({3, 2});
    return true;
  }
  // M.
  if (w1.GetLength() >= 2 && !Digits(w1) && w2.GetLength() <= 3 &&
      (Short(w2, kStreetType) || Short(w2, kDirectional)) && Class(w3, kUnit) &&
      (w4.IsEmpty() || TestWordClasses(&w4, 130) != 130)) {
    // The mask 130 is 0x80 plus 0x2: the last word is refused only if it is both a street type and
    // a unit word, not for being one of them.
    Unit(w3, w4);
    Remove({3, 2});
    return true;
  }
  // N.
  if (!w3.IsEmpty() && w3.GetLength() <= 3 && InSet(w4, UsKeywordSetIndex::kUnitWordsNoNumber) &&
      (Short(w3, kStreetType) || Short(w3, kDirectional) || Digits(w3))) {
    Unit(w4, ParseString(a_));
    Remove({3});
    return true;
  }
  // O. An abbreviation with a dot goes to the glued-number rule.
  const bool dotted4 = w4.GetLength() == 3 && w4.FindChar('.') == 1;
  const bool dotted3 = !dotted4 && w3.GetLength() == 3 && w3.FindChar('.') == 1;
  // A three-character word with its dot in the middle, such as N.W, ends the search here, so rules
  // P to V never see it.
  if (dotted4 || dotted3) return GluedNumber();
  // P. A bare number.
  const bool pSkipped = noBareNumber_ || p_.RunFlags[UsParserFlag::kPuertoRico] != 0 ||
                        line_.GetLength() <= 3 || w4.IsEmpty() || line_.Find("-4A") >= 0 ||
                        line_.Find("-4a") >= 0 ||
                        (w4.GetLength() >= 7 && w4.FindChar('-') < 0);
  if (!pSkipped) {
    const int bare = BareNumber();
    // Zero alone lets the search go on; -1 becomes false and stops rules Q to V from taking a
    // number that P found to belong to the road.
    if (bare != 0) return bare > 0;
  }
  // Q.
  if (InSet(w4, UsKeywordSetIndex::kUnitWordsNoNumber) && !u3.EqualsCString("PO") &&
      !u3.EqualsCString("POST")) {
    // The test for PO and POST keeps such a word together with the one after it instead of reading
    // the latter as a unit.
    Unit(w4, ParseString(a_));
    Remove({3});
    return true;
  }
  // R.
  if (units_.m_bFloorFound == 0 && StreetType(w2) && Short(w2, kStreetType) &&
      (InSet(w3, UsKeywordSetIndex::kUnitWordsNoNumber) ||
       InSet(w3, UsKeywordSetIndex::kUnitDesignators)) &&
      Letters(w4) && !(AnyOf(u3, {"TRAILER", "TRLR"}) && u4.EqualsCString("PARK"))) {
    // Store sets m_bFloorFound for whatever unit it files, so once it has filed one for these
    // parts this loose rule no longer applies.
    Unit(w3, w4);
    Remove({3, 2});
    return true;
  }
  // S.
  const bool punct3 = w3.FindChar('.') >= 0 || w3.FindChar('/') >= 0 || w3.FindChar('\\') >= 0;
  const bool punct4 = w4.FindChar('.') >= 0 || w4.FindChar('/') >= 0 || w4.FindChar('\\') >= 0;
  if (punct3 && !punct4) {
    // Separates a unit word run together with the word before it: for ST.APT 5 the copy reads ST
    // APT, the unit becomes APT 5, and ST. stays on the line.
    ParseString spaced = Copy(w3);
    for (std::int32_t i = 0; i < spaced.GetLength(); ++i) {
      const char ch = spaced.CharAt(i);
      if (ch == '.' || ch == '/' || ch == '\\' || ch == '-') spaced.SetCharAt(i, ' ');
    }
    ParseString last(a_);
    spaced.SplitFromBack(" ", &last, nullptr, nullptr, nullptr);
    if (Class(last, kUnit)) {
      Unit(last, w4);
      Remove({3});
      work_.DropBack(static_cast<std::uint32_t>(last.GetLength()));
      return true;
    }
    return GluedNumber();
  }
  // T. Two units joined by "&".
  if ((w3.EqualsCString("&") || u3.EqualsCString("AND")) && NumberLike(w2) &&
      (InSet(w1, UsKeywordSetIndex::kUnitWordsNoNumber) ||
       InSet(w1, UsKeywordSetIndex::kUnitDesignators))) {
    Unit(w1, w2);
    // The second unit has no designator and keeps the joiner in its number: APT 5 & 6 gives APT 5
    // and then & 6.
    Second(ParseString(a_), Join(w3, w4));
    Remove({3, 2, 1, 0});
    return true;
  }
  // U. Box designators.
  if (u3.EqualsCString("BOX") && NumberLike(w4)) {
    const ParseString box = Join(w2, w3);
    if (InSet(box, UsKeywordSetIndex::kUnitDesignators)) {
      Unit(box, w4);
      Remove({3, 2, 1});
      return true;
    }
    // BOX after a word that makes no known designator must not fall through to the rules below, so
    // only the glued form is still tried.
    return GluedNumber();
  }
  // V. Doors, ground floors and county roads.
  if (u4.EqualsCString("DOOR")) {
    if (u3.EqualsCString("BACK") || InSet(w3, UsKeywordSetIndex::kUnitWordsNoNumber)) {
      Unit(Join(w3, w4), ParseString(a_));
      Remove({3, 2});
      return true;
    }
  } else if (u3.EqualsCString("GROUND") && u4.EqualsCString("FLOOR")) {
    Unit(Join(w3, w4), ParseString(a_));
    Remove({3, 2});
    return true;
  } else if (CountTokens(work_) >= 4 && u3.EqualsCString("CR") && Digits(u4) && !Digits(u2) &&
             !IsCompassWord(u2) && !u2.EqualsCString("VZ")) {
    // With four or more words, as in 12 OAK HILL CR 5, CR ends the street name and 5 is a unit. In
    // 12 CR 5 the number belongs to the road, which the word count and the tests on the word
    // before CR exclude.
    Unit(hash, w4);
    Remove({3});
    return true;
  }
  (void)u1;
  return GluedNumber();
}

// Refuses a unit whose removal would leave too little address. One remaining word is too few; two
// are too few if they are a house number and a short direction (12 N), or if they start with a
// house number and the unit is a designator without number.
bool UnitScan::CheckRest() {
  const std::uint32_t n = CountTokens(work_);
  ParseString first(a_), secondWord(a_);
  work_.SplitFromFront(ParseString::kSeparators, &first, &secondWord, nullptr, nullptr);
  std::uint32_t minimum = 2;
  if (!d_.IsEmpty() && n_.IsEmpty() && HouseNumberLike(first)) minimum = 3;
  if (n == 2 && HouseNumberLike(first) && secondWord.GetLength() <= 2 && IsCompassWord(secondWord)) {
    minimum = 3;
  }
  ByteString bare(a_, p_.Input.DeliveryLine);
  bare.StripPunctuation();
  const ByteString& line2 = p_.Input.DeliveryLine2;
  // If the line is still the whole first input line apart from punctuation, and the second input
  // line starts with a digit, the word count is waived. A one-word second line then supplies a
  // missing number: MAIN ST APT followed by 5 gives APT 5, and the second line is emptied so that
  // it is not used twice.
  if (UsText::Equals(bare, std::string_view(line_.GetText(), static_cast<std::size_t>(line_.GetLength()))) &&
      !line2.IsEmpty() && UsText::BeginsWithDigit(line2)) {
    if (line2.CountWords() == 1 && n_.IsEmpty()) {
      n_.AssignCString(ParseString(line2).GetText());
      p_.Input.DeliveryLine2.Clear();
    }
    return true;
  }
  // An empty rest is accepted, which lets a line holding nothing but a unit pass.
  return !(n > 0 && n < minimum);
}

// Fills one entry with the written texts and the short and long standard designators. It
// overwrites what the entry held, so Store must move a used entry away first.
void UnitScan::Write(std::size_t e, const ParseString& d, const ParseString& n,
                     const ParseString& o) {
  units_.Entry(e, UsUnitParts::kNumber).Assign(n);
  units_.Entry(e, UsUnitParts::kExtra).Assign(o);
  units_.Entry(e, UsUnitParts::kDesignator).Assign(d);
  ParseString a(a_), b(a_), c(a_), f(a_);
  ParseString& std = units_.Entry(e, UsUnitParts::kStdDesignator);
  if (!d.IsEmpty() && StandardiseWordShort(a_, d, kUnit, &a, &b, &c, &f, tables_)) {
    std.Assign(a);
    // A change in length is the sign of an abbreviation: APARTMENT to APT sets 1, APT to APT sets
    // 0.
    units_.m_abDesignatorAbbreviated[e] = a.GetLength() != d.GetLength() ? 1 : 0;
  } else {
    ParseString upper = Copy(d);
    upper.ToUpper();
    // Without a standard form the designator is kept as written, except that BOX becomes a number
    // sign.
    std.AssignCString(upper.EqualsCString("BOX") ? "#" : d.GetText());
    units_.m_abDesignatorAbbreviated[e] = 0;
  }
  ParseString bare = Copy(d);
  // Dots are removed so that APT. is looked up as APT for the long form; an empty designator
  // leaves the long form empty.
  bare.RemoveChar('.');
  ParseString& longForm = units_.Entry(e, UsUnitParts::kStdDesignatorLong);
  longForm.Clear();
  b.Clear();
  c.Clear();
  f.Clear();
  if (!bare.IsEmpty()) StandardiseWordLong(a_, bare, kUnit, &longForm, &b, &c, &f, tables_);
}

// A unit that no group takes stays with the address as an extra line.
void UnitScan::Keep(const ParseString& d, const ParseString& n) {
  ParseString text = Copy(d);
  if (!n.IsEmpty()) {
    if (!text.IsEmpty()) text.AppendChar(' ');
    text.Append(n);
  }
  if (!text.IsEmpty()) p_.AddExtraLine(ByteString(a_, text.GetText()));
}

// Files the unit in front of those found earlier, because the scan works from the end of the line
// and a later find stood further left. With no room left the unit goes to Keep instead of being
// lost.
void UnitScan::Store() {
  bool firstInGroup1 = false;
  if (UnitEntryInUse(units_, 0)) {
    if (UnitEntryInUse(units_, 1)) {
      if (!UnitEntryInUse(units_, 2)) {
        // Entry 1 must move before entry 0, or entry 0 would overwrite it.
        MoveUnitEntry(units_, 1, 2);
        MoveUnitEntry(units_, 0, 1);
        Write(0, d_, n_, o_);
        firstInGroup1 = true;
      } else {
        Keep(d_, n_);
      }
    } else if (InSet(units_.Entry(0, UsUnitParts::kDesignator), UsKeywordSetIndex::kMailStopWords) ||
               !InSet(d_, UsKeywordSetIndex::kMailStopWords)) {
      MoveUnitEntry(units_, 0, 1);
      Write(0, d_, n_, o_);
      firstInGroup1 = true;
    } else {
      // A new mail stop goes behind an existing unit of another kind, so the ordinary unit keeps
      // the first entry.
      Write(1, d_, n_, o_);
    }
  } else {
    Write(0, d_, n_, o_);
    firstInGroup1 = true;
  }
  if (second_) {
    // The second unit needs entry 1 free, which holds only if no earlier unit was shifted there;
    // otherwise it becomes an extra line.
    if (firstInGroup1 && !UnitEntryInUse(units_, 1)) {
      Write(1, d2_, n2_, ParseString(a_));
    } else {
      Keep(d2_, n2_);
    }
  }
  if (hash_) units_.m_bHashUnit = 1;
  if (paired_) units_.m_bPairedUnits = 1;
  units_.m_bFloorFound = 1;
}

// Returns true only if a unit was found, accepted and stored. The found array must have at least
// two elements; only element 1 is written.
bool UnitScan::Run(std::uint8_t* found) {
  work_.Trim();
  work_.SplitFromBack(" ", &w_[0], &w_[1], &w_[2], &w_[3]);
  ParseString& w3 = w_[2];
  const std::int32_t dash = w3.FindChar('-');
  // A dash inside a word that does not start with a digit splits it in two, and the fourth word
  // from the end is given up for the room. ST APT-5 B is then seen as ST, APT, 5, B, which rule G
  // reads as APT with number 5 B.
  if (!(w3.CharAt(0) >= '0' && w3.CharAt(0) <= '9') && dash >= 1 && dash < w3.GetLength() - 1) {
    w_[0].Assign(w_[1]);
    ParseString before(a_), after(a_);
    before.AssignSubstring(&w3, 0, static_cast<std::uint32_t>(dash));
    after.AssignSubstring(&w3, static_cast<std::uint32_t>(dash + 1),
                          static_cast<std::uint32_t>(w3.GetLength() - dash - 1));
    w_[1].Assign(before);
    w_[2].Assign(after);
  }
  for (int k = 0; k < 4; ++k) {
    u_[k].Assign(w_[k]);
    u_[k].ToUpper();
  }
  const ParseString &u4 = u_[3], &w4 = w_[3], &w2 = w_[1];
  // Two plain words at the end, neither a unit nor a street type, are taken as part of a name, as
  // in OLD MILL STREAM, and the scan stops early. The listed words are exempt because they may
  // still belong to a unit.
  if (!AnyOf(u4, {"RIGHT", "LEFT", "UPPR", "LOWR", "TERR", "PARK"}) && Letters(w4) &&
      Letters(w3) && w3.GetLength() >= 3 && w4.GetLength() >= 4 && !NoNumberList(w3) &&
      !Class(w4, kUnit) && !StreetType(w3) && !StreetType(w2)) {
    return false;
  }
  if (p_.RunFlags[UsParserFlag::kPuertoRico] != 0) {
    for (int k = 0; k < 4; ++k) {
      if (!u_[k].EqualsCString("EXT")) continue;
      // Blanks every word up to and including the one after EXT, so the rules cannot build a unit
      // from them. With EXT third or last, all four are blanked.
      const int last = k >= 2 ? 3 : k + 1;
      for (int j = 0; j <= last; ++j) w_[j].Clear();
    }
  }
  if (!Recognise() || !found_) return false;
  if (!CheckRest()) return false;
  // Nothing before this point has touched the units or the line, so a refused scan leaves both as
  // they were.
  Store();
  line_.Assign(work_);
  found[1] = 1;
  return true;
}

}  // namespace

// Entry point for one pass over the line. An entry lacking designator or number counts as open; if
// all are complete, the line is left alone and the result is false. On success the line is
// returned without the unit, so a further call can look for the next one.
bool ScanUnitDesignator(ZBRL::Allocator* allocator, ParseString& line, UsUnitParts& units,
                        std::uint8_t* found, UsTableHandle tables, CassProcessor& processor,
                        bool noBareNumber) {
  if (line.IsEmpty()) return false;
  bool anyOpen = false;
  for (std::size_t e = 0; e < UsUnitParts::kEntryCount; ++e) {
    if (units.Entry(e, UsUnitParts::kDesignator).IsEmpty() ||
        units.Entry(e, UsUnitParts::kNumber).IsEmpty()) {
      anyOpen = true;
    }
  }
  if (!anyOpen) return false;
  return UnitScan(allocator, line, units, tables, processor, noBareNumber).Run(found);
}

}  // namespace QV
