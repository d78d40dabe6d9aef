// UsDeliveryLineResults: the driver's records settled among themselves and
// copied into the written and standard fields of the processor.
#include <initializer_list>

#include "usa/CassProcessor.h"
#include "usa/StreetWordHelpers.h"
#include "usa/StreetWordRewriting.h"
#include "usa/UsDeliveryLineDriver.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsParserFlags.h"
#include "usa/UsTextHelpers.h"
#include "usa/UsUnitScans.h"
#include "usa/UsWordTests.h"
#include "usa/WordRewrites.h"

namespace QV {

namespace {

namespace F = UsParserFlag;
using L = UsLineParts;
using S = UsSpanishFormParts;
using R = UsRouteParts;
using U = UsUnitParts;
constexpr int kSpanishPart3Text = 6;  // ExtraTexts slot of the second number's keyword

// The lazy fields take byte strings while the records hold parse strings, so record text goes
// through here on its way to a lazy field or an extra line.
ByteString Bytes(ZBRL::Allocator* a, const ParseString& s) { return ByteString(a, s.GetText()); }

void SetLazy(LazyByteString& field, ZBRL::Allocator* a, const ParseString& s) {
  field.Set(Bytes(a, s));
}

// "A B C" of the non-empty texts, trimmed.
ParseString Joined(ZBRL::Allocator* a, std::initializer_list<const ParseString*> parts) {
  ParseString j(a);
  for (const ParseString* p : parts) {
    // Empty parts are skipped before the blank is added, so a gap in the middle leaves no double
    // blank: "RR", "" and "BOX" give "RR BOX". With nothing but empty parts the result is empty.
    if (p->IsEmpty()) continue;
    if (!j.IsEmpty()) j.AppendChar(' ');
    j.Append(*p);
  }
  j.Trim();
  return j;
}

// The standard directional of its two standard slots: two compass letters,
// north or south then east or west, are the one compound directional ("N"
// and "W" of NORTHWEST or NW give "NW", as the reference writes it); any
// other pair keeps its blank.
ParseString StandardDirectional(ZBRL::Allocator* a, const ParseString& first,
                                const ParseString& second) {
  if (first.GetLength() == 1 && second.GetLength() == 1) {
    const char x = first.CharAt(0), y = second.CharAt(0);
    // The order counts: "S" and "E" give "SE", but "E" and "S" go on to Joined and come out as "E
    // S". The test knows capitals only, so lower-case letters keep their blank too.
    if ((x == 'N' || x == 'S') && (y == 'E' || y == 'W')) {
      ParseString j(a, first);
      j.Append(second);
      return j;
    }
  }
  return Joined(a, {&first, &second});
}

// Looks at the text of the six route slots and not at the record's found flag, so a route that
// left some words behind counts even when the flag is 0.
bool AnySlot(const ParseStringArray<6>& r) {
  for (std::size_t k = 0; k < 6; ++k) {
    if (!r[k].IsEmpty()) return true;
  }
  return false;
}

// The whole street from the four parts; no blank before the suffix when
// `noBlank`.
void JoinWholeStreet(UsAddressParts& parts, bool noBlank) {
  // Reads the four part fields as they stand, so they must be set first; a later change to a part
  // does not reach WholeStreet.
  ByteString& whole = parts.WholeStreet.Materialise();
  whole.Clear();
  for (const LazyByteString* f : {&parts.PreDirectional, &parts.StreetName, &parts.StreetSuffix,
                                  &parts.PostDirectional}) {
    const ByteString& text = f->Get();
    if (text.IsEmpty()) continue;
    // The pointer comparison singles out the suffix. With `noBlank`, "MAIN" and "ST" give
    // "MAINST", while a post-directional after them still gets its blank.
    if (!whole.IsEmpty() && !(noBlank && f == &parts.StreetSuffix)) whole.AppendChar(' ');
    whole.Append(text);
  }
  whole.Trim();
}

// Takes the first "#" unit of entries 2 and 1 into `number` and `keyword`.
bool TakeHashUnit(UsUnitParts& units, ParseString& number, ParseString& keyword) {
  // Unit 2 is tried before unit 1. When neither designator begins with "#" the result is false,
  // and `number` and `keyword` keep their old text.
  for (std::size_t e : {1u, 0u}) {
    if (units.Entry(e, U::kDesignator).CharAt(0) != '#') continue;
    number.Assign(units.Entry(e, U::kNumber));
    keyword.Assign(units.Entry(e, U::kDesignator));
    // The unit's text has moved to the caller's slots. With designator and number both empty,
    // CopyRest skips this entry, so the same number is not written a second time as a unit.
    for (std::size_t m : {U::kDesignator, U::kStdDesignator, U::kNumber, U::kExtra}) {
      units.Entry(e, m).Clear();
    }
    return true;
  }
  return false;
}

// One run over the records of one request. The settling steps first move text between the records,
// then the copy steps write the processor's fields and flags. The class owns none of what it
// refers to, so context, processor and records must outlive it.
class ResultCopy {
 public:
  ResultCopy(const UsLookupContext& c, CassProcessor& p, UsDeliveryRecords& r)
      : c_(c), a_(c.allocator), p_(p), r_(r) {}
  void Run();

 private:
  // Writes 0 as well as 1, so a later call with false wipes out an earlier true. Where an earlier
  // true has to survive, the caller puts the call behind an `if`.
  void Flag(int index, bool value) { p_.RunFlags[index] = value ? 1 : 0; }
  bool Found() const { return p_.RunFlags[F::kDeliveryPartFound] != 0; }
  void RouteWordsIntoStreetName();
  void HashUnitAsNumber();
  void FirmLineUnit();
  void CopySpanish();
  bool CopyStreet();
  void CopyRoute(UsRouteParts& route, bool highway);
  void CopyMilitary();
  void CopyMilitaryParts();
  void CopyRest();
  // Units are not empty and unit 1's or unit 2's designator is "#".
  bool UnitHashDesignator() const {
    const U& units = r_.units;
    // The whole designator must be "#" here, whereas TakeHashUnit looks at its first character.
    // The copy steps call this after HashUnitAsNumber, so a "#" unit already turned into a house
    // number no longer counts.
    return !units.IsEmpty() && (units.Entry(0, U::kDesignator).EqualsCString("#") ||
                                units.Entry(1, U::kDesignator).EqualsCString("#"));
  }
  void Extra(const ParseString& text) {
    // Callers pass joined parts without checking them; an empty join must not add a blank extra
    // line.
    if (!text.IsEmpty()) p_.AddExtraLine(Bytes(a_, text));
  }

  const UsLookupContext& c_;
  ZBRL::Allocator* a_;
  CassProcessor& p_;
  // Not const: the settling steps and CopyMilitary move text from one record to another, and the
  // later steps rely on finding it in its new place.
  UsDeliveryRecords& r_;
};

// Adds the words of a route to the street name when the route stands before the street in the
// delivery line. CopyStreet later looks for the route designator inside the name, so this step
// decides whether a street without a number is copied and whether the route becomes an extra line.
void ResultCopy::RouteWordsIntoStreetName() {
  L& street = r_.street;
  if (street.IsEmpty()) return;
  r_.streetText.AssignByteString(p_.Input.DeliveryLine);
  // One route is used, the rural route before the highway contract. The highway contract is
  // considered when all six rural slots are empty.
  UsRouteParts* route = AnySlot(r_.ruralRoute)        ? &r_.ruralRoute
                        : AnySlot(r_.highwayContract) ? &r_.highwayContract
                                                      : nullptr;
  if (route == nullptr) return;
  auto position = [&](const ParseString& text) -> std::int64_t {
    // An empty text counts as position 0 and a text that is not in the line as -1. A street name
    // that cannot be found is therefore never behind the designator, and nothing is appended.
    if (text.IsEmpty()) return 0;
    const std::int32_t at = r_.streetText.Find(text.GetText());
    return at < 0 ? -1 : at;
  };
  const std::int64_t p = position((*route)[R::kDesignator]);
  const std::int64_t q = position(street[L::kStreetName]);
  // For "RR 2 MAIN ST" with designator "RR" and street name "MAIN", p is 0 and q is 5, so the
  // words are added. With the street in front of the route, p is the larger and the name stays as
  // it is.
  if (!(p < q)) return;
  ParseString& name = street[L::kStreetName];
  // The slots are appended from the last to the first: "MAIN" with route "RR" and number "2"
  // becomes "MAIN 2 RR".
  for (std::size_t k : {R::kBoxNumber, R::kBoxDesignator, R::kNumber, R::kDesignator}) {
    if ((*route)[k].IsEmpty()) continue;
    name.AppendChar(' ').Append((*route)[k]);
  }
  name.Trim();
}

// Decides when a "#" unit is really the house number of a Spanish-style address, where the number
// follows the street. The Spanish record is settled first, then the plain street record under the
// Puerto Rico flag. It must run before the copies, which read both the number slots and the units.
void ResultCopy::HashUnitAsNumber() {
  S& sp = r_.spanish;
  U& units = r_.units;
  if (sp.m_abFlags[S::kNumberFromBack] != 0 && !units.Entry(0, U::kNumber).IsEmpty()) {
    // `other` records that the Spanish form holds something besides a number. Without it, a line
    // with nothing but a "#" unit would turn into a house number without a street.
    bool other = false;
    for (std::size_t k : {S::kNumberDesignator, S::kPart3, S::kPreDirectional, S::kStreetWord,
                          S::kStdStreetWord, S::kStreetName, S::kStdStreetName,
                          S::kPostDirectional}) {
      other = other || !sp[k].IsEmpty();
    }
    if (sp[S::kNumber].IsEmpty() && sp[S::kPart2].IsEmpty() && other) {
      TakeHashUnit(units, sp[S::kNumber], sp[S::kNumberDesignator]);
    } else if (!sp[S::kNumber].IsEmpty() && sp[S::kPart2].IsEmpty() &&
               !sp[S::kStreetWord].IsEmpty() && sp[S::kStreetName].IsEmpty() &&
               r_.street.m_bSpanishFormA == 0) {
      sp[S::kStreetName].Assign(sp[S::kNumber]);
      sp[S::kNumber].Clear();
      sp[S::kNumberDesignator].Clear();
      TakeHashUnit(units, sp[S::kNumber], sp[S::kNumberDesignator]);
    }
  }
  L& street = r_.street;
  if (p_.RunFlags[F::kPuertoRico] != 0 && street.m_bSpanishFormA == 0 &&
      street.m_bNumberAfterStreet != 0 && !street.IsEmpty() &&
      !units.Entry(0, U::kNumber).IsEmpty()) {
    if (street[L::kPrimaryNumber].IsEmpty()) {
      // The street has no number of its own, so "LUNA # 5" gives its unit up as primary number "5"
      // with designator "#".
      TakeHashUnit(units, street[L::kPrimaryNumber], street[L::kPrimaryDesignator]);
    } else if (CountTokens(street[L::kStreetName]) == 1 &&
               (units.Entry(1, U::kDesignator).CharAt(0) == '#' ||
                units.Entry(0, U::kDesignator).CharAt(0) == '#')) {
      // Must come before TakeHashUnit, which overwrites the primary number. Street name "CALLE",
      // number "5" and unit "# 12" end as street name "CALLE 5" and number "12".
      street[L::kStreetName].AppendChar(' ').Append(street[L::kPrimaryNumber]);
      TakeHashUnit(units, street[L::kPrimaryNumber], street[L::kPrimaryDesignator]);
    }
  }
}

// Looks for a unit in the firm line and, if it is acceptable, keeps it in the shared units record,
// from which CopyRest writes it. A floor already found, an empty organization or a cleared
// kFirmUnitScan flag ends the step before anything is scanned.
void ResultCopy::FirmLineUnit() {
  U& units = r_.units;
  if (p_.RunFlags[F::kFirmUnitScan] == 0 || units.m_bFloorFound != 0 ||
      p_.Input.Organization.IsEmpty()) {
    return;
  }
  std::uint8_t found[2] = {0, 0};
  if (!ScanUnitDesignator(a_, r_.firmWork, units, found, c_.tables, p_, false)) return;
  // An upper-case copy for the comparisons below; the entry keeps the case it was written in.
  ParseString d(a_, units.Entry(0, U::kDesignator));
  d.ToUpper();
  // The split is refused when no firm name would be left, when the unit lacks its designator or
  // number, or when it is a "#" or a building, which may belong to the name. The units record is
  // then emptied and Parsed.Firm stays as it was.
  if (r_.firmWork.IsEmpty() || units.Entry(0, U::kNumber).IsEmpty() ||
      units.Entry(0, U::kDesignator).IsEmpty() || d.EqualsCString("#") ||
      d.EqualsCString("BUILDING") || d.EqualsCString("BLDG")) {
    units.Clear();
    return;
  }
  p_.Parsed.Firm.AssignCString(r_.firmWork.GetText());
}

// Writes the Spanish form into both field sets. Numbers and directionals are the same in both; the
// street name differs. When CopyStreet afterwards accepts the street record, it overwrites the
// number, name and directional fields set here.
void ResultCopy::CopySpanish() {
  S& sp = r_.spanish;
  CassParsedFields& w = p_.Parsed;
  CassStandardFields& s = p_.Standard;
  w.PrimaryNumber.AssignCString(sp[S::kNumber].GetText());
  s.PrimaryNumber.AssignCString(sp[S::kNumber].GetText());
  w.RouteBoxDesignator.AssignCString(sp[S::kNumberDesignator].GetText());
  s.RouteBoxDesignator.AssignCString(sp[S::kNumberDesignator].GetText());
  // The second number of the form has no field of its own and travels in RouteBoxNumber, with the
  // text of kPart3 beside it in ExtraTexts.
  w.RouteBoxNumber.AssignCString(sp[S::kPart2].GetText());
  s.RouteBoxNumber.AssignCString(sp[S::kPart2].GetText());
  SetLazy(w.Parts.ExtraTexts[kSpanishPart3Text], a_, sp[S::kPart3]);
  SetLazy(s.Parts.ExtraTexts[kSpanishPart3Text], a_, sp[S::kPart3]);
  SetLazy(w.Parts.PreDirectional, a_, sp[S::kPreDirectional]);
  SetLazy(s.Parts.PreDirectional, a_, sp[S::kPreDirectional]);
  SetLazy(w.Parts.StreetName, a_, Joined(a_, {&sp[S::kStreetWord], &sp[S::kStreetName]}));
  // Has to run before the next join, which reads the standard name from kStdStreetName. The
  // written name above is joined from the text as found.
  NormaliseSpanishStreetWords(a_, sp[S::kStdStreetName], sp[S::kStreetName]);
  SetLazy(s.Parts.StreetName, a_, Joined(a_, {&sp[S::kStdStreetWord], &sp[S::kStdStreetName]}));
  SetLazy(w.Parts.PostDirectional, a_, sp[S::kPostDirectional]);
  SetLazy(s.Parts.PostDirectional, a_, sp[S::kPostDirectional]);
  w.Urbanization.AssignCString(sp[S::kUrbanization].GetText());
  for (UsAddressParts* parts : {&w.Parts, &s.Parts}) {
    // An empty street name leaves the lookup name alone. The whole street is joined last in each
    // round because it reads the parts set above.
    if (!parts->StreetName.Get().IsEmpty()) {
      parts->ExtraTexts[kPartsLookupName].Set(parts->StreetName.Get());
    }
    JoinWholeStreet(*parts, false);
  }
  w.Parts.Codes[1] = sp.m_i32UrbanizationKind;
  if (UsText::StartsWith(w.Parts.StreetName.Get(), "BUZON")) Flag(F::kBuzon, true);
  if (!sp[S::kUrbanization].IsEmpty()) {
    Flag(F::kHasUrbanization, true);
    Flag(F::kUrbanizationPresent, true);
    Flag(F::kUrbanizationFound, sp.m_abFlags[S::kUrbanizationFound] != 0);
    Flag(F::kLineTextRemains, sp.m_abFlags[S::kLineTextRemains] != 0);
  }
  // Comes after the block above on purpose of effect: urbanization text sets kUrbanizationFound to
  // true even if the record's own flag had just set it to false.
  if (!sp[S::kUrbanizationText].IsEmpty()) {
    Flag(F::kUrbanizationTextNotName, !IsNameAfterUrbanizationWord(sp[S::kUrbanizationText]));
    Flag(F::kHasUrbanizationText, true);
    Flag(F::kUrbanizationFound, true);
  }
  const bool block = sp.m_abFlags[S::kBlockForm] != 0;
  // Raised but not cleared here, and CopyStreet does the same, so either record can establish this
  // form.
  if (block) Flag(F::kSpanishFormA, true);
  const bool hashUnit = UnitHashDesignator();
  // The casa form is enough by itself, while the block form also needs a "#" unit that is still in
  // the units record.
  Flag(F::kNumberSplitAtHyphen, sp.m_abFlags[S::kCasaForm] != 0 || (block && hashUnit));
  Flag(F::kSpanishFormB, sp.m_abFlags[S::kCasaForm] != 0);
  Flag(F::kHasStreet, true);
  Flag(F::kSpanishForm, true);
  Flag(F::kSpanishNumberHasHyphen, sp.m_abFlags[S::kNumberHasHyphen] != 0);
  Flag(F::kNumberAfterStreet, sp.m_abFlags[S::kNumberFromBack] != 0);
  Flag(F::kStreetEndsInNumber, sp.m_abFlags[S::kNumberFromBack] != 0);
  Flag(F::kSpanishTwoNumbers, sp.m_abFlags[S::kTwoNumbers] != 0);
}

// Copies the street record if it may claim the street fields and returns whether it did. On false,
// Run gives those fields to a route instead.
bool ResultCopy::CopyStreet() {
  L& st = r_.street;
  ParseString n(a_, st[L::kStreetName]), rr(a_, r_.ruralRoute[R::kDesignator]),
      hc(a_, r_.highwayContract[R::kDesignator]);
  n.ToUpper();
  rr.ToUpper();
  hc.ToUpper();
  const bool spanish = r_.spanish.m_abFlags[S::kFormFound] != 0;
  const bool rrFound = r_.ruralRoute.m_bFound != 0;
  const bool hcFound = r_.highwayContract.m_bFound != 0;
  auto occurs = [&](const ParseString& x) { return !n.IsEmpty() && n.Find(x.GetText()) >= 0; };
  // A consumed line with a primary number is accepted. Without a number there must be no Spanish
  // form, and each route that was found must have its designator inside the street name. With
  // rural route "RR" and street name "MAIN" the test fails: "MAIN" becomes an extra line and the
  // route takes the street fields.
  const bool make = st.m_bLineConsumed != 0 &&
                    (!st[L::kPrimaryNumber].IsEmpty() ||
                     (!spanish && !rrFound && (!hcFound || occurs(hc))) ||
                     (!spanish && rrFound && !n.IsEmpty() && occurs(rr) &&
                      (!hcFound || occurs(hc))));
  if (!make) {
    if (st.m_bLineConsumed != 0) {
      // The primary number is not in this list because it is empty here: a consumed line with a
      // number has passed the test above.
      Extra(Joined(a_, {&st[L::kPreDirectional], &st[L::kPreDirectional2], &st[L::kStreetName],
                        &st[L::kSuffix], &st[L::kPostDirectional], &st[L::kPostDirectional2]}));
    }
    return false;
  }
  CassParsedFields& w = p_.Parsed;
  CassStandardFields& s = p_.Standard;
  w.PrimaryNumber.AssignCString(st[L::kPrimaryNumber].GetText());
  s.PrimaryNumber.AssignCString(st[L::kStdPrimaryNumber].GetText());
  w.RouteBoxDesignator.AssignCString(st[L::kPrimaryDesignator].GetText());
  s.RouteBoxDesignator.AssignCString(st[L::kPrimaryDesignator].GetText());
  SetLazy(w.Parts.PreDirectional, a_, Joined(a_, {&st[L::kPreDirectional], &st[L::kPreDirectional2]}));
  // Two letters such as "N" and "W" are fused to "NW" first; compass words still written out are
  // then shortened in place.
  ByteString stdPre = Bytes(
      a_, StandardDirectional(a_, st[L::kStdPreDirectional], st[L::kStdPreDirectional2]));
  if (!stdPre.IsEmpty()) AbbreviateCompassWords(stdPre);
  s.Parts.PreDirectional.Set(stdPre);
  SetLazy(w.Parts.ExtraTexts[kPartsLookupName], a_, st[L::kStreetNameOrdinalWords]);
  // Taken before the Puerto Rico branch below hands the same slot to NormaliseSpanishStreetWords,
  // so the lookup name keeps the text from before that step.
  SetLazy(s.Parts.ExtraTexts[kPartsLookupName], a_, st[L::kStdStreetName]);
  SetLazy(w.Parts.StreetName, a_, st[L::kStreetName]);
  if (p_.RunFlags[F::kPuertoRico] != 0) {
    NormaliseSpanishStreetWords(a_, st[L::kStdStreetName], st[L::kStreetName]);
    SetLazy(s.Parts.StreetName, a_, st[L::kStdStreetName]);
  } else {
    // A name whose digits and letters were split apart skips the word rewriting and goes into the
    // standard field as it is.
    if (st.m_bNumberLettersSplit == 0) {
      StandardiseStreetWords(a_, st[L::kStreetNameOrdinalDigits], c_.tables);
    }
    SetLazy(s.Parts.StreetName, a_, st[L::kStreetNameOrdinalDigits]);
  }
  SetLazy(w.Parts.StreetSuffix, a_, st[L::kSuffix]);
  SetLazy(s.Parts.StreetSuffix, a_, st[L::kStdSuffix]);
  SetLazy(s.Parts.ExtraTexts[kPartsSuffixWord], a_, st[L::kStdSuffixLong]);
  SetLazy(w.Parts.PostDirectional, a_,
          Joined(a_, {&st[L::kPostDirectional], &st[L::kPostDirectional2]}));
  ByteString stdPost = Bytes(
      a_, StandardDirectional(a_, st[L::kStdPostDirectional], st[L::kStdPostDirectional2]));
  if (!stdPost.IsEmpty()) AbbreviateCompassWords(stdPost);
  s.Parts.PostDirectional.Set(stdPost);
  const bool noBlank = st.m_bNoBlankBeforeSuffix != 0;
  JoinWholeStreet(w.Parts, noBlank);
  JoinWholeStreet(s.Parts, noBlank);
  // Built from the joined standard street, so it has to follow JoinWholeStreet.
  ByteString noVowels(a_, s.Parts.WholeStreet.Get());
  noVowels.RemoveVowels();
  s.Parts.ExtraTexts[kPartsStreetNoVowels].Set(noVowels);
  if (st.m_bSpanishFormA != 0) Flag(F::kSpanishFormA, true);
  // From here on most flags are assigned outright and replace what CopySpanish may have set;
  // kSpanishFormA above and kBuzon below are only raised.
  Flag(F::kNumberSplitAtHyphen,
       st.m_bNumberSplitAtHyphen != 0 || (st.m_bSpanishFormA != 0 && UnitHashDesignator()));
  Flag(F::kHasStreet, true);
  Flag(F::kSpanishFormB, st.m_bSpanishFormB != 0);
  Flag(F::kNumberAfterStreet, st.m_bNumberAfterStreet != 0);
  Flag(F::kSuffixIsStandard, st.m_bSuffixIsStandard != 0);
  Flag(F::kNoBlankBeforeSuffix, st.m_bNoBlankBeforeSuffix != 0);
  Flag(F::kOrdinalConverted, st.m_bOrdinalConverted != 0);
  Flag(F::kDirectionalWordTaken, st.m_bDirectionalWordTaken != 0);
  Flag(F::kGridAddress, st.m_bGridAddress != 0);
  ByteString upperName(a_, w.Parts.StreetName.Get());
  upperName.ToUpper();
  if (UsText::StartsWith(upperName, "BUZON")) Flag(F::kBuzon, true);
  ParseString w1(a_), w2(a_);
  st[L::kStreetName].SplitFromBack(ParseString::kSeparators, &w1, &w2, nullptr, nullptr);
  bool endsInNumber = false;
  if (st.m_bLineConsumed != 0) {
    // IsDesignatorNumber gets its own copy, so w2 stays as it was split for the tests that follow.
    ParseString number(a_, w2);
    const bool twoLetters = w2.GetLength() == 2 && ParseString(a_, w2).IsAllLetters() &&
                            !HasWordClass(w2, UsWordClassBit::kStreetType);
    // After a street type or highway word, a designator number or two letters that are not
    // themselves a street type count as a number, as in "HIGHWAY AB". After other words the last
    // one must be all digits: "MAIN 5" qualifies, "MAIN B" does not.
    if ((IsDesignatorNumber(number, false) || twoLetters) &&
        (HasWordClass(w1, UsWordClassBit::kStreetType) ||
         IsInKeywordSet(Bytes(a_, w1), UsKeywordSetIndex::kHighwayWords))) {
      endsInNumber = true;
    } else {
      endsInNumber = ParseString(a_, w2).IsAllDigits();
    }
  }
  Flag(F::kStreetEndsInNumber, endsInNumber);
  // The street has taken the fields the route would have used, and Run skips CopyRoute after a
  // true result. A rural route the street name does not mention is therefore kept as an extra
  // line, such as "RR 2 BOX 7".
  if (rrFound && (n.IsEmpty() || !occurs(rr))) {
    UsRouteParts& route = r_.ruralRoute;
    Extra(Joined(a_, {&route[R::kDesignator], &route[R::kNumber], &route[R::kBoxDesignator],
                      &route[R::kBoxNumber]}));
  }
  return true;
}

// Stores a route in the street fields: designator and number form the street name, and the box
// number becomes the primary number. "RR 2 BOX 7" gives street "RR 2", box designator "BOX" and
// primary number "7".
void ResultCopy::CopyRoute(UsRouteParts& route, bool highway) {
  CassParsedFields& w = p_.Parsed;
  CassStandardFields& s = p_.Standard;
  const ParseString written = Joined(a_, {&route[R::kDesignator], &route[R::kNumber]});
  SetLazy(w.Parts.StreetName, a_, written);
  SetLazy(w.Parts.ExtraTexts[kPartsLookupName], a_, written);
  w.RouteBoxDesignator.AssignCString(route[R::kBoxDesignator].GetText());
  w.PrimaryNumber.AssignCString(route[R::kBoxNumber].GetText());
  SetLazy(w.Parts.WholeStreet, a_, written);
  ParseString number(a_, route[R::kNumber]);
  // Works on a copy, so "HC 068" stays as written in Parsed and becomes "HC 68" in Standard. Rural
  // route numbers keep their zeros.
  if (highway) number.StripLeadingZeros();
  const ParseString standard = Joined(a_, {&route[R::kStdDesignator], &number});
  SetLazy(s.Parts.StreetName, a_, standard);
  SetLazy(s.Parts.ExtraTexts[kPartsLookupName], a_, standard);
  s.RouteBoxDesignator.AssignCString(route[R::kStdBoxDesignator].GetText());
  s.PrimaryNumber.AssignCString(route[R::kBoxNumber].GetText());
  SetLazy(s.Parts.WholeStreet, a_, standard);
  Flag(highway ? F::kHighwayContract : F::kRuralRoute, true);
  Flag(F::kStreetEndsInNumber, true);
  Flag(F::kNoBoxNumber, route.m_bNoBoxNumber != 0);
  Flag(F::kNonStdDesignator, route.m_bNonStdDesignator != 0);
}

// Uses the same layout as CopyRoute: "PSC 3 BOX 12" gives street "PSC 3" and primary number "12".
// It overwrites the street name, number and whole street, so a street worth keeping must be saved
// by the caller first.
void ResultCopy::CopyMilitaryParts() {
  using M = UsMilitaryParts;
  UsMilitaryParts& m = r_.military;
  CassParsedFields& w = p_.Parsed;
  CassStandardFields& s = p_.Standard;
  const ParseString written = Joined(a_, {&m[M::kDesignator], &m[M::kNumber]});
  SetLazy(w.Parts.StreetName, a_, written);
  SetLazy(w.Parts.ExtraTexts[kPartsLookupName], a_, written);
  w.RouteBoxDesignator.AssignCString(m[M::kBoxDesignator].GetText());
  w.PrimaryNumber.AssignCString(m[M::kBoxNumber].GetText());
  SetLazy(w.Parts.WholeStreet, a_, written);
  const ParseString standard = Joined(a_, {&m[M::kStdDesignator], &m[M::kNumber]});
  SetLazy(s.Parts.StreetName, a_, standard);
  SetLazy(s.Parts.ExtraTexts[kPartsLookupName], a_, standard);
  s.RouteBoxDesignator.AssignCString(m[M::kStdBoxDesignator].GetText());
  s.PrimaryNumber.AssignCString(m[M::kBoxNumber].GetText());
  SetLazy(s.Parts.WholeStreet, a_, standard);
  // For a unit or a PSC the flag is not touched and keeps its earlier value.
  if (m.m_bUnit == 0 && m.m_bPsc == 0) Flag(F::kNoBoxNumber, m.m_bNoBox != 0);
  Flag(F::kMilitaryUnit, m.m_bUnit != 0);
  Flag(F::kMilitaryCmr, m.m_bCmr != 0);
  Flag(F::kMilitaryPsc, m.m_bPsc != 0);
  Flag(F::kHasStreet, true);
  Flag(F::kStreetEndsInNumber, true);
}

// Settles a military address against a street found in the same request. Without a street it takes
// the street fields; otherwise the outcome depends on whether it is a unit and whether city or
// state is military. It reads Standard.City and Standard.State, which must be filled by now.
void ResultCopy::CopyMilitary() {
  using M = UsMilitaryParts;
  UsMilitaryParts& m = r_.military;
  if (m.m_bFound == 0) return;
  const ByteString& city = p_.Standard.City;
  const ByteString& state = p_.Standard.State;
  const bool mil = UsText::Equals(city, "APO") || UsText::Equals(city, "FPO") ||
                   UsText::Equals(city, "DPO") || UsText::Equals(state, "AE") ||
                   UsText::Equals(state, "AP") || UsText::Equals(state, "AA");
  if (r_.street.IsEmpty()) {
    CopyMilitaryParts();
  } else if (m.m_bUnit == 0) {
    // In a civilian city the street wins: the military words become an extra line and the military
    // flag is taken back.
    if (!mil) {
      Extra(Joined(a_, {&m[M::kDesignator], &m[M::kNumber], &m[M::kBoxDesignator],
                        &m[M::kBoxNumber]}));
      Flag(F::kMilitary, false);
    } else {
      // In a military city the military address wins. The street already copied, say "12 MAIN ST",
      // is saved as an extra line before CopyMilitaryParts overwrites its fields.
      ByteString text(a_, p_.Parsed.PrimaryNumber);
      text.AppendChar(' ');
      text.Append(p_.Parsed.Parts.WholeStreet.Get());
      text.Trim();
      if (!text.IsEmpty()) p_.AddExtraLine(text);
      CopyMilitaryParts();
    }
  } else {
    U& units = r_.units;
    // A military unit beside a street is stored as an ordinary unit in the first free entry of the
    // first two. If both are in use nothing moves. CopyRest must run later, or the entry would not
    // reach the processor.
    for (std::size_t e : {0u, 1u}) {
      if (!units.Entry(e, U::kDesignator).IsEmpty() || !units.Entry(e, U::kNumber).IsEmpty()) {
        continue;
      }
      units.Entry(e, U::kDesignator).Assign(m[M::kDesignator]);
      units.Entry(e, U::kNumber).Assign(m[M::kNumber]);
      m[M::kDesignator].Clear();
      m[M::kNumber].Clear();
      Flag(F::kMilitaryUnitAsUnit, m.m_bNoBox == 0);
      break;
    }
  }
}

// Copies what does not compete for the street fields: general delivery, post-office box, private
// mailbox and units. It then fills the standard firm and urbanization from the written or input
// text where they are still empty.
void ResultCopy::CopyRest() {
  CassParsedFields& w = p_.Parsed;
  CassStandardFields& s = p_.Standard;
  using G = UsGeneralDeliveryParts;
  using B = UsPoBoxParts;
  using P = UsPmbParts;
  UsGeneralDeliveryParts& gd = r_.generalDelivery;
  if (gd.m_bFound != 0) {
    w.GeneralDelivery.AssignCString(gd[G::kDesignator].GetText());
    s.GeneralDelivery.AssignCString(gd[G::kStdDesignator].GetText());
    w.GeneralDelivery.Trim();
    s.GeneralDelivery.Trim();
    Flag(F::kGeneralDelivery, true);
    Flag(F::kNonStdDesignator, gd.m_bNonStdDesignator != 0);
  }
  UsPoBoxParts& box = r_.poBox;
  if (box.m_bFound != 0) {
    w.DualBoxDesignator.AssignCString(box[B::kDesignator].GetText());
    w.BoxQualifier.AssignCString(box[B::kRest].GetText());
    s.BoxQualifier.AssignCString(box[B::kRest].GetText());
    s.DualBoxDesignator.AssignCString(box[B::kStdDesignator].GetText());
    ParseString digits(a_);
    // A number written as a word is replaced by its digits in both the written and the standard
    // field. `digits` is declared outside the expression because `number` may refer to it.
    const ParseString& number =
        ConvertNumberWordToDigits(digits, box[B::kNumber], false) ? digits : box[B::kNumber];
    w.DualBoxNumber.AssignCString(number.GetText());
    s.DualBoxNumber.AssignCString(number.GetText());
    // Raised only, so that a standard box designator does not clear the flag set for a route or
    // general delivery.
    if (box.m_bNonStdDesignator != 0) Flag(F::kNonStdDesignator, true);
    Flag(F::kHasBox, true);
    Flag(F::kPoBoxNoNumber, box.m_bNoNumber != 0);
  }
  UsPmbParts& pmb = r_.pmb;
  if (pmb.m_bFound != 0) {
    w.PmbDesignator.AssignCString(pmb[P::kDesignator].GetText());
    w.PmbNumber.AssignCString(pmb[P::kNumber].GetText());
    s.PmbDesignator.AssignCString(pmb[P::kStdDesignator].GetText());
    s.PmbNumber.AssignCString(pmb[P::kNumber].GetText());
    // With the second line promoted to the first, the mailbox flags still name the lines by their
    // old places, so they are exchanged.
    if (p_.RunFlags[F::kLine2Promoted] != 0) {
      std::swap(p_.RunFlags[F::kPmbOnLine1], p_.RunFlags[F::kPmbOnLine2]);
    }
  }
  U& units = r_.units;
  // Field tables indexed by unit entry. The loop runs to kEntryCount, which must not exceed the
  // three places here.
  ByteString* wType[3] = {&w.UnitType1, &w.UnitType2, &w.UnitType3};
  ByteString* wNumber[3] = {&w.UnitNumber1, &w.UnitNumber2, &w.UnitNumber3};
  ByteString* sType[3] = {&s.UnitType1, &s.UnitType2, &s.UnitType3};
  ByteString* sAlt[3] = {&s.UnitTypeAlt1, &s.UnitTypeAlt2, &s.UnitTypeAlt3};
  ByteString* sNumber[3] = {&s.UnitNumber1, &s.UnitNumber2, &s.UnitNumber3};
  for (std::size_t e = 0; e < U::kEntryCount; ++e) {
    const ParseString& designator = units.Entry(e, U::kDesignator);
    const ParseString& number = units.Entry(e, U::kNumber);
    if (designator.IsEmpty() && number.IsEmpty()) continue;
    // A unit type already in the processor is not replaced by a bare "#"; the sign goes to an
    // extra line, while the number below is still written.
    if (e == 0 && !wType[0]->IsEmpty() && designator.EqualsCString("#")) {
      Extra(designator);
    } else {
      wType[e]->AssignCString(designator.GetText());
    }
    wNumber[e]->AssignCString(number.GetText());
    sType[e]->AssignCString(units.Entry(e, U::kStdDesignator).GetText());
    sAlt[e]->AssignCString(units.Entry(e, U::kStdDesignatorLong).GetText());
    ParseString standardNumber(a_, units.Entry(e, U::kExtra).IsEmpty() ? number
                                                                       : units.Entry(e, U::kExtra));
    // Drops leading zeros but keeps one that stands alone or before a blank, hyphen or slash:
    // "007" becomes "7", "0" stays, and "00-5" ends as "0-5".
    while (standardNumber.GetLength() > 1 && standardNumber.CharAt(0) == '0' &&
           standardNumber.CharAt(1) != ' ' && standardNumber.CharAt(1) != '-' &&
           standardNumber.CharAt(1) != '/') {
      standardNumber.DropFront(1);
    }
    sNumber[e]->AssignCString(standardNumber.GetText());
    for (ByteString* f : {wType[e], wNumber[e], sType[e], sAlt[e], sNumber[e]}) f->Trim();
    Flag(F::kHasStreet, true);
    Flag(F::kUnitHash, units.m_bHashUnit != 0);
    Flag(F::kUnitPaired, units.m_bPairedUnits != 0);
    // Tested after the trim above and raised only, so one mail-stop entry is enough whatever the
    // other entries hold.
    if (IsInKeywordSet(*wType[e], UsKeywordSetIndex::kMailStopWords)) Flag(F::kMailStopUnit, true);
  }
  // The written firm, which FirmLineUnit may have shortened, serves when no standard firm is set.
  // The dictionary words are expanded in the standard field alone.
  if (s.Firm.IsEmpty() && !w.Firm.IsEmpty()) s.Firm.Assign(w.Firm);
  if (!s.Firm.IsEmpty()) {
    ExpandDictionaryWords(a_, s.Firm, c_.tables);
    s.Firm.Trim();
  }
  // An existing standard urbanization has priority, then the written one from CopySpanish, then
  // the input field, which fills both the written and the standard side.
  if (s.Urbanization.IsEmpty()) {
    if (!w.Urbanization.IsEmpty()) {
      s.Urbanization.Assign(w.Urbanization);
    } else if (!p_.Input.Urbanization.IsEmpty()) {
      s.Urbanization.Assign(p_.Input.Urbanization);
      w.Urbanization.Assign(p_.Input.Urbanization);
      s.Urbanization.Trim();
      w.Urbanization.Trim();
    }
  }
}

void ResultCopy::Run() {
  RouteWordsIntoStreetName();
  HashUnitAsNumber();
  FirmLineUnit();
  if (!Found()) return;
  // Cleared before the copies because some of them set it just for their own form; a value from
  // earlier would otherwise remain.
  Flag(F::kStreetEndsInNumber, false);
  if (r_.spanish.m_abFlags[S::kFormFound] != 0) CopySpanish();
  // The street record goes first. If it declines, a rural route gets the street fields, and
  // failing that a highway contract.
  if (!CopyStreet()) {
    if (r_.ruralRoute.m_bFound != 0) {
      CopyRoute(r_.ruralRoute, false);
    } else if (r_.highwayContract.m_bFound != 0) {
      CopyRoute(r_.highwayContract, true);
    }
  }
  // Has to follow the street copy, whose fields it may save and replace, and precede CopyRest,
  // which writes the unit entry it may fill.
  CopyMilitary();
  CopyRest();
}

}  // namespace

void CopyDeliveryResults(const UsLookupContext& context, CassProcessor& processor,
                         UsDeliveryRecords& records) {
  // The records are working material: after the call their slots hold the settled text and no
  // longer what the scans found.
  ResultCopy(context, processor, records).Run();
}

}  // namespace QV
