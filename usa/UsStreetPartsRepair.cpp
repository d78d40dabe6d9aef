// UsStreetPartsRepair: the repair rules over the parsed street parts.
#include "usa/UsStreetPartsRepair.h"

#include <initializer_list>

#include "usa/CassProcessor.h"
#include "usa/ParseString.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsParserFlags.h"
#include "usa/UsWordTests.h"
#include "usa/UsTextHelpers.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

namespace F = UsParserFlag;
using UsText::Contains;
using UsText::Equals;
using UsText::StartsWith;

// Slots in Parts.ExtraTexts that repeat the street name in some form. A rule that changes
// StreetName has to carry the change into the filled slots as well, or they keep the old text.
constexpr int kLookupName = 4;
constexpr int kStreetNoVowels = 1;
constexpr int kSuffixWord = 2;
constexpr int kStreetAlt = 3;
constexpr int kExtraText = 12;

// Works in place on two parallel sets of fields: w_ holds the address as parsed, s_ its standard
// form, and most edits are made to both so they stay in step. The upper-case copies at the end of
// the class are snapshots taken once, before the first rule runs. A rule that tests name_ or
// unit1_ therefore sees the parsed text, even after an earlier rule has moved or cleared the live
// field.
class Repair {
 public:
  // The context and the processor are held by reference and must outlive the object. The text
  // copies start empty, and the rules are meaningless until Copies() has filled them.
  Repair(const UsLookupContext& c, CassProcessor& p)
      : c_(c), a_(c.allocator), p_(p), w_(p.Parsed), s_(p.Standard), box_(a_), unit1_(a_),
        unit2_(a_), unitNumber1_(a_), whole_(a_), suffix_(a_), name_(a_), primary_(a_),
        boxRest_(a_), line_(a_), line2_(a_), service_(a_) {}
  void Run();

 private:
  ByteString Up(const ByteString& s) const {
    ByteString u(a_, s);
    u.ToUpper();
    return u;
  }
  bool Flag(int k) const { return p_.RunFlags[k] != 0; }
  ByteString& Lazy(LazyByteString& f) { return f.Materialise(); }
  const ByteString& Get(const LazyByteString& f) const { return f.Get(); }
  // Passes on a new ByteString built from the text, so a caller can give it another field's Get()
  // and clear that field afterwards.
  void SetLazy(LazyByteString& f, const ByteString& text) { f.Set(ByteString(a_, text)); }
  // "A B C" of the non-empty texts, trimmed.
  ByteString Join(std::initializer_list<const ByteString*> parts) const {
    ByteString j(a_);
    for (const ByteString* t : parts) {
      // Empty texts are skipped before the blank is added, so name "WEST", type "SIDE" and an
      // empty number give "WEST SIDE" with no trailing blank.
      if (t->IsEmpty()) continue;
      if (!j.IsEmpty()) j.AppendChar(' ');
      j.Append(*t);
    }
    return j;
  }
  void ReplaceInLazy(LazyByteString& f, const char* from, const char* to) {
    if (!Get(f).IsEmpty()) UsText::ReplaceText(Lazy(f), from, to);
  }

  void Normalise();
  void Copies();
  void Rules3To5();
  void Rule6();
  bool Rule7();
  void Rule8();
  void Rules9To12();
  void Rule17();
  void UnitRules();
  void UnitTidying();
  void Rule31();
  // Route, box and military repairs.
  bool Rule13();
  bool RouteWordSuffix() const;
  bool MilitaryStreet();
  void MilitaryUnitAsStreet(ByteString& type, ByteString& number, ByteString& stdType,
                            ByteString& stdNumber);
  void MilitaryDesignatorInName();
  void MilitaryBoxAsPrimary();
  // Appends the number (and the suffix) to the street texts, then clears
  // both numbers and both suffixes.
  void MoveRouteNumber(ByteString& stdNumber, ByteString& number);
  void Rule15(bool routeSuffix);
  void Rule16();
  void BoxAsStreetName(const ByteString& name, const ByteString& stdName);
  void Rule18();
  void BoxAsUnit();
  void ClearBox();
  void Rule23();
  void Rule30();
  void Rule32();
  void Rule33(bool military);
  // Tests the three kind flags but not kMilitary itself. Rule33 depends on the difference: it
  // wants an address that is military yet has no PSC, UNIT or CMR.
  bool NoMilitaryKind() const {
    return !Flag(F::kMilitaryCmr) && !Flag(F::kMilitaryUnit) && !Flag(F::kMilitaryPsc);
  }

  const UsLookupContext& c_;
  ZBRL::Allocator* a_;
  CassProcessor& p_;
  CassParsedFields& w_;
  CassStandardFields& s_;
  ByteString box_, unit1_, unit2_, unitNumber1_, whole_, suffix_, name_, primary_, boxRest_,
      line_, line2_, service_;
};

// Cleans the standard side; the written side keeps its case, accents and punctuation. Unit and
// house numbers are upper-cased and nothing more, because later rules still look for "#" and "/"
// in them.
void Repair::Normalise() {
  UsAddressParts& sp = s_.Parts;
  // The order matters: the hyphen loop below stops after five entries, so the last one,
  // kExtraText, keeps its hyphens until StripPunctuation.
  LazyByteString* six[6] = {&sp.StreetName, &sp.ExtraTexts[kLookupName], &sp.WholeStreet,
                            &sp.ExtraTexts[kStreetNoVowels], &sp.ExtraTexts[kStreetAlt],
                            &sp.ExtraTexts[kExtraText]};
  for (LazyByteString* f : six) {
    if (!Get(*f).IsEmpty()) Lazy(*f).ToUpper();
  }
  for (ByteString* t : {&s_.Urbanization, &s_.City, &s_.UnitType1, &s_.UnitType2, &s_.UnitType3,
                        &s_.UnitNumber1, &s_.UnitNumber2, &s_.UnitNumber3, &s_.PrimaryNumber,
                        &s_.DualBoxNumber, &s_.Firm}) {
    t->ToUpper();
  }
  for (LazyByteString* f : six) {
    if (!Get(*f).IsEmpty()) Lazy(*f).FoldAccents();
  }
  s_.Urbanization.FoldAccents();
  s_.City.FoldAccents();
  // The street name decides for all five texts; if it has no hyphen, the others are left as they
  // are. Hyphens become blanks before punctuation is stripped, so "SMITH-JONES" is already two
  // words, "SMITH JONES", by then.
  if (Contains(Get(sp.StreetName), "-")) {
    for (int k = 0; k < 5; ++k) {
      if (!Get(*six[k]).IsEmpty()) UsText::ReplaceByte(Lazy(*six[k]), '-', ' ');
    }
  }
  for (LazyByteString* f : six) {
    if (!Get(*f).IsEmpty()) Lazy(*f).StripPunctuation();
  }
  s_.Urbanization.StripPunctuation();
  s_.City.StripPunctuation();
}

// Takes the snapshots from the written fields and the input lines, so they are upper case but
// still hold accents, hyphens and punctuation.
void Repair::Copies() {
  box_ = Up(w_.DualBoxDesignator);
  unit1_ = Up(w_.UnitType1);
  unit2_ = Up(w_.UnitType2);
  unitNumber1_ = Up(w_.UnitNumber1);
  whole_ = Up(Get(w_.Parts.WholeStreet));
  suffix_ = Up(Get(w_.Parts.StreetSuffix));
  name_ = Up(Get(w_.Parts.StreetName));
  primary_ = Up(w_.PrimaryNumber);
  boxRest_ = Up(w_.BoxQualifier);
  line_ = Up(p_.Input.DeliveryLine);
  line2_ = Up(p_.Input.DeliveryLine2);
  service_ = Up(p_.Input.DeliveryServiceNumber);
}

// Corrects how the parser divided name and suffix, then decides whether the address counts as
// having a street. The later rules read kHasStreet, so this has to come early.
void Repair::Rules3To5() {
  UsAddressParts& wp = w_.Parts;
  UsAddressParts& sp = s_.Parts;
  // With a box present and no name, a suffix of five or more characters is taken to be the name:
  // suffix "PLAZA" becomes street name "PLAZA" with no suffix.
  if (Get(wp.StreetName).IsEmpty() && Get(wp.StreetSuffix).GetLength() >= 5 &&
      StartsWith(box_, "BOX")) {
    SetLazy(wp.StreetName, Get(wp.StreetSuffix));
    SetLazy(wp.StreetSuffix, ByteString(a_));
    SetLazy(sp.StreetName, Get(sp.StreetSuffix));
    SetLazy(sp.StreetSuffix, ByteString(a_));
  }
  // The lengths are read after the move above, so a suffix that has just become the name counts as
  // a name here.
  const std::uint32_t suffixLength = Get(wp.StreetSuffix).GetLength();
  const std::uint32_t nameLength = Get(wp.StreetName).GetLength();
  const ByteString& whole = Get(wp.WholeStreet);
  // Undoes the splitting of one word. If the whole street is "PARKWAY", parsed as name "PARK" and
  // suffix "WAY", the name becomes "PARKWAY" and the suffix is emptied. The whole street must be
  // letters without a blank, and a unit blocks the repair unless its type is just "#".
  if (suffixLength >= 1 && suffixLength <= 3 && nameLength >= 1 && nameLength <= 5 &&
      ((w_.UnitType1.IsEmpty() && w_.UnitNumber1.IsEmpty()) || Equals(w_.UnitType1, "#")) &&
      whole.FindChar(' ') == ByteString::kNotFound && whole.IsLettersOrBlanks()) {
    Lazy(wp.StreetName).Append(Get(wp.StreetSuffix));
    SetLazy(wp.ExtraTexts[kLookupName], Get(wp.StreetName));
    SetLazy(wp.StreetSuffix, ByteString(a_));
    if (!Get(sp.StreetSuffix).IsEmpty()) Lazy(sp.StreetName).Append(Get(sp.StreetSuffix));
    SetLazy(sp.ExtraTexts[kLookupName], Get(sp.StreetName));
    SetLazy(sp.StreetSuffix, ByteString(a_));
  }
  // A rural route or highway contract address needs more than a street part: both a primary number
  // and a box number must be present. The flag is raised here but not lowered when the test fails.
  const bool anyPart = !Get(wp.StreetName).IsEmpty() || !Get(wp.StreetSuffix).IsEmpty() ||
                       !Get(wp.PreDirectional).IsEmpty() || !Get(wp.PostDirectional).IsEmpty();
  if (anyPart && ((!Flag(F::kRuralRoute) && !Flag(F::kHighwayContract)) ||
                  (!w_.PrimaryNumber.IsEmpty() && !w_.DualBoxNumber.IsEmpty()))) {
    p_.RunFlags[F::kHasStreet] = 1;
  }
}

// Puts back together a house number that was split at its hyphen, with the second half in
// UnitNumber1. A single letter or a mix of letters and digits, as in "12-B" or "12-4B", is left as
// a unit.
void Repair::Rule6() {
  const ByteString& number = w_.UnitNumber1;
  if (!Flag(F::kNumberSplitAtHyphen) || !w_.RouteBoxDesignator.IsEmpty() ||
      number.HasLettersAndDigits() || (number.IsLettersOrBlanks() && number.GetLength() == 1)) {
    return;
  }
  // A number whose first dot is its last character, such as "34.", stays a unit and loses the dot.
  // Other numbers are joined to the primary number.
  const std::uint32_t dot = number.FindChar('.');
  if (number.IsEmpty() || dot == ByteString::kNotFound || dot + 1 != number.GetLength()) {
    p_.RunFlags[F::kNumberSplitAtHyphen] = 0;
    // "12" and "34" become "12-34", but in FLUSHING they become "1234". The standard city decides
    // for both sides.
    if (!Equals(s_.City, "FLUSHING")) {
      w_.PrimaryNumber.AppendChar('-');
      s_.PrimaryNumber.AppendChar('-');
    }
    w_.PrimaryNumber.Append(w_.UnitNumber1);
    s_.PrimaryNumber.Append(s_.UnitNumber1);
    // The types go together with the numbers, so no unit type is left standing without its number.
    for (ByteString* f : {&w_.UnitNumber1, &s_.UnitNumber1, &w_.UnitType1, &s_.UnitType1}) {
      f->Clear();
    }
  } else {
    w_.UnitNumber1.RemoveChar('.');
    s_.UnitNumber1.RemoveChar('.');
  }
}

// Treats LIBRARY, BUILDING or HOUSE as the end of the street name when no suffix or
// post-directional follows the name. Returns true when it has changed the address, and Run then
// skips Rule8.
bool Repair::Rule7() {
  if (!Get(w_.Parts.StreetSuffix).IsEmpty() || !Get(w_.Parts.PostDirectional).IsEmpty()) return false;
  if (!Equals(unit1_, "LIBRARY") && !Equals(unit1_, "BUILDING") && !Equals(unit1_, "HOUSE")) {
    return false;
  }
  // The names are copied first because the new text is built from the same field it replaces.
  const ByteString wName(a_, Get(w_.Parts.StreetName)), sName(a_, Get(s_.Parts.StreetName));
  SetLazy(w_.Parts.StreetName, Join({&wName, &w_.UnitType1, &w_.UnitNumber1}));
  SetLazy(s_.Parts.StreetName, Join({&sName, &s_.UnitType1, &s_.UnitNumber1}));
  // The second unit moves up into the freed slot. Name "OLD", unit LIBRARY and second unit APT 5
  // become name "OLD LIBRARY" with first unit APT 5.
  w_.UnitType1.Assign(w_.UnitType2);
  w_.UnitNumber1.Assign(w_.UnitNumber2);
  w_.UnitType2.Clear();
  w_.UnitNumber2.Clear();
  s_.UnitType1.Assign(s_.UnitType2);
  s_.UnitTypeAlt1.Assign(s_.UnitTypeAlt2);
  s_.UnitNumber1.Assign(s_.UnitNumber2);
  s_.UnitType2.Clear();
  s_.UnitTypeAlt2.Clear();
  s_.UnitNumber2.Clear();
  w_.Parts.JoinStreet();
  s_.Parts.JoinStreet();
  return true;
}

// Handles one exact case: whole street BROADWAY with unit FLOOR 3RD. The number goes before the
// type, so the written name reads "BROADWAY 3RD FLOOR", and the unit fields are emptied.
void Repair::Rule8() {
  if (!Equals(unit1_, "FLOOR") || !Equals(unitNumber1_, "3RD") || !Equals(whole_, "BROADWAY")) {
    return;
  }
  const ByteString wName(a_, Get(w_.Parts.StreetName)), sName(a_, Get(s_.Parts.StreetName));
  SetLazy(w_.Parts.StreetName, Join({&wName, &w_.UnitNumber1, &w_.UnitType1}));
  w_.UnitType1.Clear();
  w_.UnitNumber1.Clear();
  SetLazy(s_.Parts.StreetName, Join({&sName, &s_.UnitNumber1, &s_.UnitType1}));
  s_.UnitType1.Clear();
  s_.UnitNumber1.Clear();
  w_.Parts.JoinStreet();
  s_.Parts.JoinStreet();
}

// Takes back standard forms that strayed from what was written, then separates house, unit and
// street texts that ended up in one field.
void Repair::Rules9To12() {
  UsAddressParts& wp = w_.Parts;
  UsAddressParts& sp = s_.Parts;
  // A suffix written in the singular must not become plural: "MDW" standardised to "MDWS" goes
  // back to "MDW", and its word slot to "MEADOW".
  if (Equals(suffix_, "MDW") && Equals(Get(sp.StreetSuffix), "MDWS")) {
    SetLazy(sp.StreetSuffix, Get(wp.StreetSuffix));
    Lazy(sp.StreetSuffix).ToUpper();
    sp.ExtraTexts[kSuffixWord].SetCString("MEADOW");
    ReplaceInLazy(sp.WholeStreet, "MDWS", "MDW");
  }
  // Each row holds the written prefix, the expanded prefix to look for and the text to put in its
  // place. "ST CHARLES" expanded to "STREET CHARLES" returns to "ST CHARLES". The trailing blanks
  // keep names such as "MAYFIELD" or "DREW" from matching.
  const char* reverts[3][3] = {{"MAY ", "MAYOR ", "MAY "}, {"DR ", "DRIVE ", "DR "},
                               {"ST ", "STREET ", "ST "}};
  bool reverted = false;
  for (const auto& r : reverts) {
    if (StartsWith(name_, r[0]) && StartsWith(Get(sp.StreetName), r[1])) {
      ReplaceInLazy(sp.StreetName, r[1], r[2]);
      ReplaceInLazy(sp.WholeStreet, r[1], r[2]);
      reverted = true;
      break;
    }
  }
  // SBDGE has to stand after at least one other character, and the step is skipped if a prefix was
  // reverted above. "OLD SBDGE" becomes "OLD SOUTHBRIDGE".
  const std::size_t sbdge = UsText::Find(name_, "SBDGE");
  if (!reverted && sbdge != std::string_view::npos && sbdge >= 1) {
    ReplaceInLazy(sp.StreetName, "SBDGE", "SOUTHBRIDGE");
    ReplaceInLazy(sp.WholeStreet, "SBDGE", "SOUTHBRIDGE");
  }
  if (Equals(s_.State, "PR")) {
    // In Puerto Rico a unit number with a blank and no primary number holds both: "5 1234" gives
    // unit "5" and primary number "1234". A leading blank does not count, since nothing stands
    // before it. Both sides take the standard text.
    const std::uint32_t blank = s_.UnitNumber1.FindChar(' ');
    if (s_.PrimaryNumber.IsEmpty() && blank != ByteString::kNotFound && blank >= 1) {
      ByteString before(a_), after(a_);
      s_.UnitNumber1.SplitAt(ByteString(a_, " "), before, after, 0);
      w_.UnitNumber1.Assign(before);
      w_.PrimaryNumber.Assign(after);
      s_.UnitNumber1.Assign(w_.UnitNumber1);
      s_.PrimaryNumber.Assign(w_.PrimaryNumber);
    }
    const ByteString& lookup = Get(sp.ExtraTexts[kLookupName]);
    // A street known by a single character gets the Spanish street word: "A" becomes "CALLE A".
    // The lookup slot keeps the bare character.
    if (lookup.GetLength() == 1 && lookup.Equals(Get(sp.StreetName))) {
      ByteString calle(a_, "CALLE ");
      calle.Append(lookup);
      SetLazy(sp.StreetName, calle);
    }
  } else if (!Flag(F::kMilitary) && !Flag(F::kRuralRoute)) {
    // Elsewhere, a blank in the primary number means that street words were caught with it: "123
    // OLD" before "MILL" becomes number "123" and name "OLD MILL". A "/" excludes fractions such
    // as "12 1/2", and BOX is excluded too.
    const std::uint32_t blank = s_.PrimaryNumber.FindChar(' ');
    if (blank != ByteString::kNotFound && blank >= 1 && !Contains(s_.PrimaryNumber, "/") &&
        !Contains(s_.PrimaryNumber, "BOX")) {
      ByteString before(a_), t(a_);
      s_.PrimaryNumber.SplitAt(ByteString(a_, " "), before, t, 0);
      w_.PrimaryNumber.Assign(before);
      s_.PrimaryNumber.Assign(w_.PrimaryNumber);
      auto front = [&](UsAddressParts& parts, std::initializer_list<int> extras) {
        ByteString name(a_, t);
        // A pre-directional stood between the caught words and the name, so it is folded in there
        // and its own field emptied: "OLD", "N" and "MILL" give "OLD N MILL".
        if (!Get(parts.PreDirectional).IsEmpty()) {
          name.AppendChar(' ');
          name.Append(Get(parts.PreDirectional));
          SetLazy(parts.PreDirectional, ByteString(a_));
        }
        if (!Get(parts.StreetName).IsEmpty()) {
          name.AppendChar(' ');
          name.Append(Get(parts.StreetName));
        }
        SetLazy(parts.StreetName, name);
        for (int k : extras) {
          // An index of -1 selects WholeStreet, other values a slot in ExtraTexts. Empty texts
          // stay empty instead of receiving the moved words alone.
          LazyByteString& f = k < 0 ? parts.WholeStreet : parts.ExtraTexts[k];
          if (Get(f).IsEmpty()) continue;
          ByteString text(a_, t);
          text.AppendChar(' ');
          text.Append(Get(f));
          SetLazy(f, text);
        }
      };
      // The two sides differ in their third text: the standard side updates kStreetNoVowels, the
      // written side kStreetAlt.
      front(sp, {kLookupName, -1, kStreetNoVowels});
      front(w_.Parts, {kLookupName, -1, kStreetAlt});
    }
  }
  // Drops an "NR" marker, so "NR12" becomes "12". The written number is built from the snapshot,
  // the standard one is edited where it is.
  if (StartsWith(primary_, "NR")) {
    ByteString copy(a_, primary_);
    copy.RemoveAll(ByteString(a_, "NR"));
    w_.PrimaryNumber.Assign(copy);
    s_.PrimaryNumber.RemoveAll(ByteString(a_, "NR"));
  }
}

// Returns SIDE to the street name when it was read as a unit type: "WEST" with unit SIDE becomes
// "WEST SIDE". SIDE followed by a plain number, as in "SIDE 3", stays a unit, and a street suffix
// also blocks the rule.
void Repair::Rule17() {
  if (!Equals(unit1_, "SIDE")) return;
  if (!w_.UnitNumber1.IsEmpty() && w_.UnitNumber1.IsDigitsOrBlanks()) return;
  UsAddressParts& wp = w_.Parts;
  UsAddressParts& sp = s_.Parts;
  if (!Get(wp.StreetSuffix).IsEmpty()) return;
  const ByteString wName(a_, Get(wp.StreetName)), sName(a_, Get(sp.StreetName));
  SetLazy(wp.StreetName, Join({&wName, &w_.UnitType1, &w_.UnitNumber1}));
  SetLazy(sp.StreetName, Join({&sName, &s_.UnitType1, &s_.UnitNumber1}));
  SetLazy(wp.ExtraTexts[kLookupName], Get(wp.StreetName));
  SetLazy(sp.ExtraTexts[kLookupName], Get(sp.StreetName));
  SetLazy(wp.ExtraTexts[kStreetAlt], Get(wp.ExtraTexts[kLookupName]));
  wp.JoinStreet();
  sp.JoinStreet();
  // Cleared last, because both joins above still read these fields.
  for (ByteString* f : {&w_.UnitType1, &w_.UnitNumber1, &s_.UnitType1, &s_.UnitNumber1}) {
    f->Clear();
  }
}

// Settles where the first unit's type and number belong. Rule23 and UnitTidying follow and work on
// the result.
void Repair::UnitRules() {
  if (Equals(s_.UnitType1, "APARTAMENTO")) s_.UnitType1.AssignCString("APT");
  // For "APT # 5", parsed as APT without a number and a second unit "#" with "5", the number moves
  // to the first unit, giving APT 5.
  if (Equals(w_.UnitType2, "#") && w_.UnitNumber1.IsEmpty() && !w_.UnitNumber2.IsEmpty() &&
      !w_.UnitType1.IsEmpty()) {
    w_.UnitNumber1.Assign(w_.UnitNumber2);
    s_.UnitNumber1.Assign(s_.UnitNumber2);
    for (ByteString* f : {&w_.UnitType2, &w_.UnitNumber2, &s_.UnitType2, &s_.UnitNumber2}) {
      f->Clear();
    }
  }
  // "#5" without a type becomes type "#" and number "5"; an existing type is kept. The written
  // number takes the cleaned standard text.
  if (Contains(s_.UnitNumber1, "#")) {
    if (s_.UnitType1.IsEmpty()) s_.UnitType1.AssignCString("#");
    s_.UnitNumber1.RemoveChar('#');
    s_.UnitNumber1.Trim();
    w_.UnitNumber1.Assign(s_.UnitNumber1);
  }
  // A number with no type and no primary number beside it is taken as the house number. This has
  // to follow the "#" step: by now "#5" has a type, so it is not mistaken for a house number.
  if (!s_.UnitNumber1.IsEmpty() && s_.UnitType1.IsEmpty() && s_.PrimaryNumber.IsEmpty()) {
    w_.PrimaryNumber.Assign(w_.UnitNumber1);
    s_.PrimaryNumber.Assign(s_.UnitNumber1);
    w_.UnitNumber1.Clear();
    s_.UnitNumber1.Clear();
  }
}

// Gives the unit fields their final types and numbers. The steps build on each other: a missing
// type becomes "#", a "#" may then become a real type, and types are standardised before the two
// units are compared.
void Repair::UnitTidying() {
  UsAddressParts& wp = w_.Parts;
  UsAddressParts& sp = s_.Parts;
  if (!s_.UnitNumber1.IsEmpty() && s_.UnitType1.IsEmpty()) {
    const ByteString& n = s_.UnitNumber1;
    // A bare "CR" is read as the true street suffix if standardising changed the parsed one. With
    // name "OAK", suffix "HILL" standardised to "HL" and number "CR", the name becomes "OAK HILL"
    // and the suffix "CR".
    if (n.GetLength() >= 2 && n.IsLettersOrBlanks() && Equals(n, "CR") &&
        !Get(sp.StreetSuffix).Equals(suffix_)) {
      // Copied before the field is overwritten. Both names receive this written word, so the
      // standard name gets "HILL" and not the abbreviation.
      const ByteString writtenSuffix(a_, Get(wp.StreetSuffix));
      if (!writtenSuffix.IsEmpty()) {
        Lazy(sp.StreetName).AppendChar(' ');
        Lazy(sp.StreetName).Append(writtenSuffix);
      }
      SetLazy(sp.StreetSuffix, s_.UnitNumber1);
      s_.UnitNumber1.Clear();
      if (!writtenSuffix.IsEmpty()) {
        Lazy(wp.StreetName).AppendChar(' ');
        Lazy(wp.StreetName).Append(writtenSuffix);
      }
      SetLazy(wp.StreetSuffix, w_.UnitNumber1);
      w_.UnitNumber1.Clear();
      SetLazy(wp.ExtraTexts[kLookupName], Get(wp.StreetName));
      SetLazy(sp.ExtraTexts[kLookupName], Get(sp.StreetName));
      SetLazy(wp.ExtraTexts[kStreetAlt], Get(wp.ExtraTexts[kLookupName]));
      wp.JoinStreet();
      sp.JoinStreet();
    } else {
      s_.UnitType1.AssignCString("#");
    }
  }
  // Takes back the expansion of a written "US " to "UNITED ", unless the standard name starts with
  // HIGHWAY. The slot without vowels holds the word as "UNTD ", hence its own search text.
  if (Contains(Get(sp.StreetName), "UNITED ") && Contains(name_, "US ") &&
      !StartsWith(Get(sp.StreetName), "HIGHWAY")) {
    ReplaceInLazy(sp.WholeStreet, "UNITED ", "US ");
    ReplaceInLazy(sp.StreetName, "UNITED ", "US ");
    ReplaceInLazy(sp.ExtraTexts[kStreetAlt], "UNITED ", "US ");
    ReplaceInLazy(sp.ExtraTexts[kStreetNoVowels], "UNTD ", "US ");
  }
  // Separates a designator that was written together with its number: "3FL" gives FL and 3, "APT5"
  // gives APT and 5, "STE200" gives STE and 200. The minimum lengths make sure something is left
  // as the number, and FL counts only at the end. The written side is not changed.
  if (Equals(s_.UnitType1, "#")) {
    ByteString& n = s_.UnitNumber1;
    const std::size_t fl = UsText::Find(n, "FL");
    if (n.GetLength() >= 3 && fl != std::string_view::npos && fl + 2 == n.GetLength()) {
      s_.UnitType1.AssignCString("FL");
      n.RemoveAll(ByteString(a_, "FL"));
    } else if (n.GetLength() >= 4 && StartsWith(n, "APT")) {
      s_.UnitType1.AssignCString("APT");
      n.RemoveAll(ByteString(a_, "APT"));
    } else if (n.GetLength() >= 4 && StartsWith(n, "STE")) {
      s_.UnitType1.AssignCString("STE");
      n.RemoveAll(ByteString(a_, "STE"));
    }
  }
  // "12 B" becomes "12B" on both sides, while a "/" keeps the blank in a fraction such as "1 1/2".
  if (Contains(s_.UnitNumber1, " ") && !Contains(s_.UnitNumber1, "/")) {
    w_.UnitNumber1.RemoveChar(' ');
    s_.UnitNumber1.RemoveChar(' ');
  }
  for (ByteString* type : {&s_.UnitType1, &s_.UnitType2}) {
    // "#" is passed over before punctuation is stripped from the type. If the lookup below finds
    // nothing, the type keeps its stripped text.
    if (type->IsEmpty() || Equals(*type, "#")) continue;
    type->StripPunctuation();
    ParseString word(*type);
    ParseString f1(a_), f2(a_), f3(a_), f4(a_);
    if (!word.IsEmpty() &&
        StandardiseWordShort(a_, word, 0x2, &f1, &f2, &f3, &f4, c_.tables)) {
      type->AssignCString(f1.GetText());
    }
  }
  // Removes a second unit that repeats the first. The first test keeps two wholly empty units from
  // counting as a repeat, and the written unit text is saved as an extra line before the second is
  // cleared.
  if ((!s_.UnitNumber1.IsEmpty() || !s_.UnitType1.IsEmpty()) &&
      s_.UnitNumber1.Equals(s_.UnitNumber2) && s_.UnitType1.Equals(s_.UnitType2)) {
    ByteString text = Join({&w_.UnitType1, &w_.UnitNumber1});
    if (!text.IsEmpty()) p_.AddExtraLine(text);
    for (ByteString* f : {&w_.UnitType2, &w_.UnitNumber2, &s_.UnitType2, &s_.UnitNumber2}) {
      f->Clear();
    }
  }
}

// Decides what becomes of an urbanization outside Puerto Rico. If a city exists and the
// urbanization was given as its own element, it becomes an extra line; if the city is empty, it
// takes the city's place. With a city present and no such element, nothing changes.
void Repair::Rule31() {
  if (Flag(F::kPuertoRico) || w_.Urbanization.IsEmpty()) return;
  if (!w_.City.IsEmpty() && Flag(F::kUrbanizationElementGiven)) {
    p_.AddExtraLine(w_.Urbanization);
    w_.Urbanization.Clear();
    s_.Urbanization.Clear();
  } else if (w_.City.IsEmpty() &&
             (Flag(F::kUrbanizationElementGiven) || Flag(F::kUrbanizationFromLines))) {
    w_.City.Assign(w_.Urbanization);
    s_.City.Assign(s_.Urbanization);
    w_.Urbanization.Clear();
    s_.Urbanization.Clear();
    // The city element of the input takes the text that became the city.
    p_.Input.City.Assign(w_.City);
    p_.Input.Urbanization.Clear();
    p_.ElementStatus.SetDigit2(2, 7);
  }
}

// Returns whether the city or state is a military one, even when nothing was repaired; Run uses
// the answer twice. The repair itself needs kMilitary already set and a name that starts with PSC,
// UNIT or CMR and goes on after it.
bool Repair::Rule13() {
  const bool military = Equals(s_.City, "APO") || Equals(s_.City, "FPO") ||
                        Equals(s_.City, "DPO") || Equals(s_.State, "AE") ||
                        Equals(s_.State, "AP") || Equals(s_.State, "AA");
  if (!military || !Flag(F::kMilitary) || Equals(name_, "PSC") || Equals(name_, "UNIT") ||
      Equals(name_, "CMR")) {
    return military;
  }
  int kind = 0;
  if (StartsWith(name_, "PSC")) {
    kind = F::kMilitaryPsc;
  } else if (StartsWith(name_, "UNIT")) {
    kind = F::kMilitaryUnit;
  } else if (StartsWith(name_, "CMR")) {
    kind = F::kMilitaryCmr;
  } else {
    return military;
  }
  // The box stops being a box of its own: it becomes the designator and primary number of the
  // military street. "PSC 3" with BOX 100 ends with designator "BOX" and primary number "100".
  p_.RunFlags[F::kHasBox] = 0;
  p_.RunFlags[kind] = 1;
  if (w_.RouteBoxDesignator.IsEmpty() && !w_.DualBoxDesignator.IsEmpty()) {
    w_.RouteBoxDesignator.Assign(w_.DualBoxDesignator);
    s_.RouteBoxDesignator.Assign(w_.DualBoxDesignator);
  }
  if (w_.PrimaryNumber.IsEmpty() && !w_.DualBoxNumber.IsEmpty()) {
    w_.PrimaryNumber.Assign(w_.DualBoxNumber);
    s_.PrimaryNumber.Assign(s_.DualBoxNumber);
  }
  for (ByteString* f : {&w_.DualBoxDesignator, &s_.DualBoxDesignator, &w_.DualBoxNumber,
                        &s_.DualBoxNumber}) {
    f->Clear();
  }
  return military;
}

// Tells whether the suffix is a highway word, in which case a number after it belongs to the
// street, as in "COUNTY RD 12". RD counts only if the standard name is empty, STATE or COUNTY, so
// "OAK RD" gives false.
bool Repair::RouteWordSuffix() const {
  const ByteString& suffix = Get(w_.Parts.StreetSuffix);
  if (suffix.IsEmpty()) return false;
  const ByteString& stdName = Get(s_.Parts.StreetName);
  if (Equals(Get(s_.Parts.StreetSuffix), "RD") && !stdName.IsEmpty() &&
      !Equals(stdName, "STATE") && !Equals(stdName, "COUNTY")) {
    return false;
  }
  const ParseString word(Up(suffix));
  return FindKeyword(word, UsKeywordSets[UsKeywordSetIndex::kHighwayWords]) >= 0;
}

namespace {
// The word (with its leading blank) stands at index 1 or later.
bool InsideAt1(const ByteString& s, std::string_view word) {
  const std::size_t i = UsText::Find(s, word);
  return i != std::string_view::npos && i >= 1;
}
}  // namespace

// Rebuilds an address in a military city or state whose kMilitary flag is not yet set. PSC, UNIT
// or CMR is looked for in the name and the unit types, then in the box rest. Returns false without
// a change if none is found, and Run then applies Rule15 instead.
bool Repair::MilitaryStreet() {
  const bool inFields = Equals(name_, "PSC") || Equals(name_, "UNIT") || Equals(name_, "CMR") ||
                        Equals(unit1_, "UNIT") || Equals(unit2_, "UNIT") ||
                        InsideAt1(name_, " PSC") || InsideAt1(name_, " CMR") ||
                        UsText::EndsWith(name_, " UNIT");
  if (!inFields) {
    // The box rest is used only when there is no street name that could be lost. "BOX 100" with
    // rest "PSC 3" gives street "PSC 3" and primary number "100".
    if (!Get(w_.Parts.StreetName).IsEmpty() || !Flag(F::kHasBox) ||
        (!Contains(boxRest_, "PSC") && !Contains(boxRest_, "UNIT") && !Contains(boxRest_, "CMR"))) {
      return false;
    }
    // The designator stands in the box rest.
    p_.RunFlags[F::kMilitary] = 1;
    p_.RunFlags[F::kHasBox] = 0;
    p_.RunFlags[Contains(boxRest_, "PSC")    ? F::kMilitaryPsc
                : Contains(boxRest_, "UNIT") ? F::kMilitaryUnit
                                             : F::kMilitaryCmr] = 1;
    SetLazy(w_.Parts.StreetName, w_.BoxQualifier);
    SetLazy(s_.Parts.StreetName, w_.BoxQualifier);
    w_.BoxQualifier.Clear();
    s_.BoxQualifier.Clear();
    MilitaryBoxAsPrimary();
    return true;
  }
  p_.RunFlags[F::kMilitary] = 1;
  p_.RunFlags[F::kHasBox] = 0;
  if (Equals(name_, "PSC") || InsideAt1(name_, " PSC")) {
    p_.RunFlags[F::kMilitaryPsc] = 1;
  } else if (Equals(name_, "UNIT") || Equals(unit1_, "UNIT") || Equals(unit2_, "UNIT") ||
             InsideAt1(name_, " UNIT")) {
    p_.RunFlags[F::kMilitaryUnit] = 1;
  } else if (Equals(name_, "CMR") || InsideAt1(name_, " CMR")) {
    p_.RunFlags[F::kMilitaryCmr] = 1;
  }
  // A UNIT in a unit slot becomes the street even if the name holds a designator as well; the name
  // is searched only when neither slot has one.
  if (Equals(unit1_, "UNIT")) {
    MilitaryUnitAsStreet(w_.UnitType1, w_.UnitNumber1, s_.UnitType1, s_.UnitNumber1);
  } else if (Equals(unit2_, "UNIT")) {
    MilitaryUnitAsStreet(w_.UnitType2, w_.UnitNumber2, s_.UnitType2, s_.UnitNumber2);
  } else {
    MilitaryDesignatorInName();
  }
  // Has to come last: it copies the finished name into the other texts and overwrites
  // PrimaryNumber, which the steps above still read.
  MilitaryBoxAsPrimary();
  return true;
}

// Makes "UNIT 5" the street. In "12 MAIN ST UNIT 5", the text "12 MAIN ST" is saved as an extra
// line first and its parts are emptied. The primary number stays until MilitaryBoxAsPrimary
// replaces it.
void Repair::MilitaryUnitAsStreet(ByteString& type, ByteString& number, ByteString& stdType,
                                  ByteString& stdNumber) {
  if (!Get(w_.Parts.StreetName).IsEmpty()) {
    const ByteString whole(a_, Get(w_.Parts.WholeStreet));
    const ByteString line = Join({&w_.PrimaryNumber, &whole});
    if (!line.IsEmpty()) p_.AddExtraLine(line);
    for (UsAddressParts* parts : {&w_.Parts, &s_.Parts}) {
      for (LazyByteString* f : {&parts->PreDirectional, &parts->StreetName, &parts->StreetSuffix,
                                &parts->PostDirectional}) {
        SetLazy(*f, ByteString(a_));
      }
    }
  }
  SetLazy(w_.Parts.StreetName, type);
  Lazy(w_.Parts.StreetName).AppendChar(' ');
  Lazy(w_.Parts.StreetName).Append(number);
  SetLazy(s_.Parts.StreetName, stdType);
  Lazy(s_.Parts.StreetName).AppendChar(' ');
  Lazy(s_.Parts.StreetName).Append(stdNumber);
  // The parameters refer to the unit fields themselves, so they are cleared only after their text
  // has been copied into the street.
  for (ByteString* f : {&type, &number, &stdType, &stdNumber}) f->Clear();
}

// Cuts the name in front of its designator and saves what stood before it as an extra line. "JOHN
// DOE PSC" with number "3" leaves the written name "PSC 3" and the extra line "JOHN DOE".
void Repair::MilitaryDesignatorInName() {
  ByteString rest(a_);
  const bool psc = InsideAt1(name_, " PSC");
  const bool cmr = InsideAt1(name_, " CMR");
  if (psc || cmr || UsText::EndsWith(name_, " UNIT")) rest = Up(Get(w_.Parts.StreetName));
  // " UNIT" is also the choice when the name is just the designator; then no cut is made and rest
  // stays empty.
  const char* word = psc ? " PSC" : !cmr ? " UNIT" : " CMR";
  const std::size_t i = UsText::Find(name_, word);
  const std::size_t n = Get(w_.Parts.StreetName).GetLength();
  // The live name may be shorter than the copy the index came from.
  const bool cut = i != std::string_view::npos && i < n &&
                   (std::string_view(word) != " UNIT" || i + 5 == n);
  if (cut) {
    // Subtracting one more drops the blank in front of the word: in "JOHN DOE PSC" the index is 8
    // and the length 12, so the last 3 characters remain.
    Lazy(w_.Parts.StreetName).KeepRight(static_cast<std::int32_t>(n - i - 1));
    const ByteString& stdName = Get(s_.Parts.StreetName);
    const std::size_t j = UsText::Find(stdName, word);
    if (j != std::string_view::npos) {
      Lazy(s_.Parts.StreetName).KeepRight(static_cast<std::int32_t>(stdName.GetLength() - j - 1));
    }
    rest.Truncate(static_cast<std::int32_t>(i));
  }
  // Five characters is the length of "PSC 3", so a standard name that long is taken to have its
  // number already, and the primary number goes to the extra line. A shorter one is a bare
  // designator, and the written name takes the number.
  if (Get(s_.Parts.StreetName).GetLength() >= 5) {
    rest.AppendChar(' ');
    rest.Append(w_.PrimaryNumber);
    rest.Trim();
  } else {
    ByteString& name = Lazy(w_.Parts.StreetName);
    name.AppendChar(' ');
    name.Append(w_.PrimaryNumber);
    name.Trim();
  }
  if (!rest.IsEmpty()) p_.AddExtraLine(rest);
}

// Turns the box into the primary number, overwriting the old one, so callers must have saved that
// first. Without a box number the primary number ends up empty. The standard designator takes the
// written text.
void Repair::MilitaryBoxAsPrimary() {
  for (UsAddressParts* parts : {&w_.Parts, &s_.Parts}) {
    SetLazy(parts->ExtraTexts[kLookupName], Get(parts->StreetName));
    SetLazy(parts->WholeStreet, Get(parts->ExtraTexts[kLookupName]));
  }
  w_.RouteBoxDesignator.Assign(w_.DualBoxDesignator);
  s_.RouteBoxDesignator.Assign(w_.DualBoxDesignator);
  w_.PrimaryNumber.Assign(w_.DualBoxNumber);
  s_.PrimaryNumber.Assign(s_.DualBoxNumber);
  for (ByteString* f : {&w_.DualBoxDesignator, &s_.DualBoxDesignator, &w_.DualBoxNumber,
                        &s_.DualBoxNumber}) {
    f->Clear();
  }
}

// The parameters refer to live fields, the primary number in Rule15 and the first unit number in
// Rule23. "STATE" with suffix "RD" and number "12" becomes "STATE RD 12" with no suffix.
void Repair::MoveRouteNumber(ByteString& stdNumber, ByteString& number) {
  UsAddressParts& wp = w_.Parts;
  UsAddressParts& sp = s_.Parts;
  const ByteString stdSuffix(a_, Get(sp.StreetSuffix));
  const bool writtenSuffix = !Get(wp.StreetSuffix).IsEmpty();
  auto blankThen = [](LazyByteString& f, const ByteString& text) { f.AppendBlank().Append(text); };
  // The name and lookup texts do not contain the suffix yet, so it goes in before the number. The
  // written side decides whether its suffix is added, but the text added is the standard one. The
  // other texts below get just the number.
  auto streetAndLookup = [&](LazyByteString& name, LazyByteString& lookup, bool withSuffix,
                             const ByteString& n) {
    for (LazyByteString* f : {&name, &lookup}) {
      if (f == &lookup && Get(lookup).IsEmpty()) continue;
      if (withSuffix) blankThen(*f, stdSuffix);
      blankThen(*f, n);
    }
  };
  streetAndLookup(sp.StreetName, sp.ExtraTexts[kLookupName], !stdSuffix.IsEmpty(), stdNumber);
  for (LazyByteString* f : {&sp.WholeStreet, &sp.ExtraTexts[kStreetNoVowels]}) {
    if (!Get(*f).IsEmpty()) blankThen(*f, stdNumber);
  }
  streetAndLookup(wp.StreetName, wp.ExtraTexts[kLookupName], writtenSuffix, number);
  for (LazyByteString* f : {&wp.WholeStreet, &wp.ExtraTexts[kStreetAlt]}) {
    if (!Get(*f).IsEmpty()) blankThen(*f, number);
  }
  number.Clear();
  stdNumber.Clear();
  SetLazy(wp.StreetSuffix, ByteString(a_));
  SetLazy(sp.StreetSuffix, ByteString(a_));
}

// Moves a number that stood after the street into the name, since it is a route number and not a
// house number. Route, Puerto Rico and military kinds are left alone, as is a street with a
// post-directional.
void Repair::Rule15(bool routeSuffix) {
  if (w_.PrimaryNumber.IsEmpty() || !Flag(F::kNumberAfterStreet) ||
      Flag(F::kHighwayContract) || Flag(F::kRuralRoute) || Flag(F::kPuertoRico) ||
      !NoMilitaryKind() || !Get(w_.Parts.PostDirectional).IsEmpty()) {
    return;
  }
  // A suffix normally ends the street, so "OAK ST" keeps its number. Highway words and FM roads
  // are the exceptions.
  if (!Get(w_.Parts.StreetSuffix).IsEmpty() && !routeSuffix &&
      !Equals(Get(s_.Parts.StreetName), "FM")) {
    return;
  }
  MoveRouteNumber(s_.PrimaryNumber, w_.PrimaryNumber);
  p_.RunFlags[F::kNumberAfterStreet] = 0;
}

void Repair::ClearBox() {
  for (ByteString* f : {&w_.DualBoxDesignator, &s_.DualBoxDesignator, &w_.DualBoxNumber,
                        &s_.DualBoxNumber, &w_.BoxQualifier, &s_.BoxQualifier}) {
    f->Clear();
  }
}

// Makes box text the street. The arguments may be the box fields themselves, so they are copied
// into the street before ClearBox empties them. The standard name alone takes stdName; the other
// texts share the written form.
void Repair::BoxAsStreetName(const ByteString& name, const ByteString& stdName) {
  p_.RunFlags[F::kHasBox] = 0;
  p_.RunFlags[F::kHasStreet] = 1;
  const ByteString written(a_, name);
  SetLazy(w_.Parts.StreetName, written);
  SetLazy(s_.Parts.StreetName, stdName);
  for (LazyByteString* f : {&w_.Parts.ExtraTexts[kLookupName], &w_.Parts.WholeStreet,
                            &w_.Parts.ExtraTexts[kStreetAlt], &s_.Parts.ExtraTexts[kLookupName],
                            &s_.Parts.WholeStreet}) {
    SetLazy(*f, written);
  }
  ClearBox();
}

// Finds boxes that are really street names. The tests differ by what else was parsed: no street
// name, a name followed by a short all-letter box number, or a house number with no street.
void Repair::Rule16() {
  UsAddressParts& wp = w_.Parts;
  UsAddressParts& sp = s_.Parts;
  const bool boxWord = StartsWith(box_, "BOX");
  const bool route = Flag(F::kHighwayContract) || Flag(F::kRuralRoute);
  if (Get(wp.StreetName).IsEmpty()) {
    // With neither street nor house number, a box followed by more text is read as one name: "BOX
    // 12 ELM" becomes the street "BOX 12 ELM".
    if (w_.PrimaryNumber.IsEmpty() && !route && !Flag(F::kHasStreet) && Flag(F::kHasBox) &&
        !w_.DualBoxNumber.IsEmpty() && !w_.BoxQualifier.IsEmpty() && boxWord) {
      const ByteString name = Join({&w_.DualBoxDesignator, &w_.DualBoxNumber, &w_.BoxQualifier});
      BoxAsStreetName(name, name);
    }
  } else if (!route && Flag(F::kHasStreet) && Flag(F::kHasBox) &&
             w_.DualBoxNumber.IsLettersOrBlanks() && w_.DualBoxNumber.GetLength() >= 2 &&
             w_.DualBoxNumber.GetLength() <= 4 && w_.BoxQualifier.IsEmpty() && boxWord &&
             Get(wp.StreetSuffix).IsEmpty() && Get(wp.PostDirectional).IsEmpty()) {
    // "CEDAR BOX RD": the box word belongs to the name, its number is the suffix.
    p_.RunFlags[F::kHasBox] = 0;
    p_.RunFlags[F::kHasStreet] = 1;
    for (UsAddressParts* parts : {&wp, &sp}) {
      parts->StreetName.AppendBlank().Append(w_.DualBoxDesignator);
      SetLazy(parts->StreetSuffix, w_.DualBoxNumber);
      const ByteString name(a_, Get(parts->StreetName)), suffix(a_, Get(parts->StreetSuffix));
      ByteString lookup(a_, name);
      lookup.AppendChar(' ');
      lookup.Append(suffix);
      SetLazy(parts->ExtraTexts[kLookupName], lookup);
    }
    const ByteString lookup(a_, Get(wp.ExtraTexts[kLookupName]));
    // The written lookup text serves as the whole street on both sides.
    for (LazyByteString* f : {&wp.WholeStreet, &wp.ExtraTexts[kStreetAlt], &sp.WholeStreet}) {
      SetLazy(*f, lookup);
    }
    ClearBox();
  }
  // Both cases above fill WholeStreet, so this one cannot run on top of them although the snapshot
  // still says BOX.
  if (boxWord && !w_.PrimaryNumber.IsEmpty() && Get(wp.WholeStreet).IsEmpty()) {
    BoxAsStreetName(w_.DualBoxDesignator, s_.DualBoxDesignator);
  }
}

// The written type stays "BOX" while the standard type is "#". Both callers first check that the
// first unit slot is empty, since it is overwritten here.
void Repair::BoxAsUnit() {
  w_.UnitType1.AssignCString("BOX");
  s_.UnitType1.AssignCString("#");
  w_.UnitNumber1.Assign(w_.DualBoxNumber);
  s_.UnitNumber1.Assign(s_.DualBoxNumber);
  ClearBox();
}

// Reads a box beside a numbered street as a unit: "12 BROADWAY BOX 5" becomes unit "# 5". It tests
// the live box number as well as the snapshot, so a box that Rule16 has used up is not taken
// again.
void Repair::Rule18() {
  if (!StartsWith(box_, "BOX") || w_.DualBoxNumber.IsEmpty() || w_.PrimaryNumber.IsEmpty() ||
      Flag(F::kHighwayContract) || Flag(F::kRuralRoute) || Flag(F::kPuertoRico) ||
      !NoMilitaryKind() || !w_.UnitType1.IsEmpty() || !w_.UnitNumber1.IsEmpty() ||
      !Get(w_.Parts.StreetSuffix).IsEmpty() || StartsWith(name_, "CALLE")) {
    return;
  }
  p_.RunFlags[F::kHasBox] = 0;
  p_.RunFlags[F::kHasStreet] = 1;
  BoxAsUnit();
}

// Joins a farm road to a number that was read as a unit: "FM" with "1960" becomes "FM 1960". It
// runs before UnitTidying, which would otherwise give the bare number the type "#".
void Repair::Rule23() {
  if ((!Equals(Get(s_.Parts.StreetName), "FM") && !Equals(name_, "FM")) ||
      s_.UnitNumber1.IsEmpty()) {
    return;
  }
  MoveRouteNumber(s_.UnitNumber1, w_.UnitNumber1);
}

// When one line holds a PO box and the second a lockbox, the PO box is kept as the address. The
// second line is saved as an extra line, and the street, primary number and first unit are
// emptied.
void Repair::Rule30() {
  if (!Flag(F::kHasBox) || !Flag(F::kHasStreet) ||
      (!Contains(line_, "POBOX") && !Contains(line_, "PO BOX")) ||
      (!Contains(line2_, "LOCKBOX") && !Contains(line2_, "LOCK BOX"))) {
    return;
  }
  if (!p_.Input.DeliveryLine2.IsEmpty()) p_.AddExtraLine(p_.Input.DeliveryLine2);
  for (CassElementFields* side : {static_cast<CassElementFields*>(&w_),
                                  static_cast<CassElementFields*>(&s_)}) {
    side->PrimaryNumber.Clear();
    side->RouteBoxDesignator.Clear();
    for (LazyByteString* f : {&side->Parts.WholeStreet, &side->Parts.StreetName,
                              &side->Parts.StreetSuffix}) {
      SetLazy(*f, ByteString(a_));
    }
  }
  for (ByteString* f : {&w_.UnitType1, &w_.UnitNumber1, &s_.UnitType1, &s_.UnitNumber1}) {
    f->Clear();
  }
  p_.RunFlags[F::kHasStreet] = 0;
}

// Splits a delivery service number that also contains its type, when the type element is empty:
// "PO BOX 12" becomes type "PO BOX" and number "12". The input is changed too, so it agrees with
// the parsed fields.
void Repair::Rule32() {
  if (!p_.Input.DeliveryServiceType.IsEmpty() ||
      (!StartsWith(service_, "POBOX") && !StartsWith(service_, "PO BOX"))) {
    return;
  }
  const ByteString spaced(a_, "PO BOX"), joined(a_, "POBOX");
  auto strip = [&](ByteString& number) {
    number.RemoveAll(spaced);
    number.RemoveAll(joined);
    number.Trim();
  };
  p_.Input.DeliveryServiceType.Assign(spaced);
  strip(p_.Input.DeliveryServiceNumber);
  w_.DualBoxDesignator.Assign(spaced);
  strip(w_.DualBoxNumber);
  s_.DualBoxDesignator.Assign(spaced);
  strip(s_.DualBoxNumber);
}

// Turns a box beside an ordinary street on a military address into a unit. Unlike Rule18 it allows
// a street suffix, so "12 MAIN ST BOX 5" qualifies. It sets kMilitary late because Run calls
// MilitaryStreet only while that flag is down.
void Repair::Rule33(bool military) {
  if (military) p_.RunFlags[F::kMilitary] = 1;
  if (!Flag(F::kMilitary) || !Flag(F::kHasBox) || !Flag(F::kHasStreet) ||
      !StartsWith(box_, "BOX") || w_.DualBoxNumber.IsEmpty() || !NoMilitaryKind() ||
      !w_.UnitType1.IsEmpty() || !w_.UnitNumber1.IsEmpty()) {
    return;
  }
  p_.RunFlags[F::kHasBox] = 0;
  BoxAsUnit();
}

// The order is part of the rules: the snapshots come before the first rule, and later rules test
// the flags and fields that earlier ones have changed.
void Repair::Run() {
  Normalise();
  Copies();
  Rules3To5();
  Rule6();
  if (!Rule7()) Rule8();
  Rules9To12();
  const bool military = Rule13();
  const bool routeSuffix = RouteWordSuffix();
  // After MilitaryStreet has succeeded, the primary number is the box number, so Rule15 must not
  // move it into the street name.
  if (!(military && !Flag(F::kMilitary) && MilitaryStreet())) Rule15(routeSuffix);
  Rule16();
  Rule17();
  Rule18();
  UnitRules();
  Rule23();
  UnitTidying();
  Rule30();
  Rule31();
  Rule32();
  Rule33(military);
  // A second unit number that starts with "&" is kept as an extra line and taken out of the unit
  // fields.
  if (StartsWith(w_.UnitNumber2, "&")) {
    p_.AddExtraLine(w_.UnitNumber2);
    w_.UnitNumber2.Clear();
    s_.UnitNumber2.Clear();
  }
}

}  // namespace

// The object lives for this one call; the results stay in the processor's fields, flags and extra
// lines.
void RepairStreetParts(const UsLookupContext& context, CassProcessor& processor) {
  Repair(context, processor).Run();
}

}  // namespace QV
