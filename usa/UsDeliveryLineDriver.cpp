// UsDeliveryLineDriver: the delivery lines of a US request taken apart.
#include "usa/CassProcessor.h"
#include "usa/StreetWordHelpers.h"
#include "usa/UsDeliveryLineDriver.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsLineTests.h"
#include "usa/UsParserFlags.h"
#include "usa/UsStreetLineScans.h"
#include "usa/UsTextHelpers.h"
#include "usa/UsUnitScans.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

namespace F = UsParserFlag;
using U = UsUnitParts;
using S = UsSpanishFormParts;
// Takes the two delivery lines of a request apart into boxes, routes, units, military and street
// parts. Run moves department and attention lines away, cleans copies of the texts, and lets the
// scans shorten lineWork_ and line2Work_ while they fill the shared records r_. FirstPass and
// Arrange settle which line is worked on first, and WordWalk must follow them because its marks
// steer SecondLinePass and MainPass. StreetText then chooses the street text from what is left,
// StreetTextScans splits it, and CopyDeliveryResults receives the records. RunFlags carries the
// outcome, and kDeliveryPartFound is the return value.
constexpr std::size_t kCallePairs = 39;

// Good for one Run: records, found marks and flags start empty and are never all reset. It holds
// references to the context and the processor, so both must outlive it.
class Driver {
 public:
  Driver(const UsLookupContext& c, CassProcessor& p)
      : c_(c), a_(c.allocator), p_(p), r_(c.allocator), firmCopy_(a_), lineCopy_(a_),
        line2Copy_(a_), lineWork_(a_), line2Work_(a_) {}
  bool Run();

 private:
  void Set(int flag) { p_.RunFlags[flag] = 1; }
  bool Is(int flag) const { return p_.RunFlags[flag] != 0; }
  // Used for parts found in lineWork_. Scans of line2Work_ set the run flag alone, and StreetText
  // chooses its rules by partSeen_, so the two must not be merged.
  void Part() {
    Set(F::kDeliveryPartFound);
    partSeen_ = true;
  }
  // Keeps the text as an extra line and empties the source, so that it cannot enter the street
  // text as well.
  void MoveToExtra(ParseString& x) {
    if (!x.IsEmpty()) p_.AddExtraLine(ByteString(a_, x.GetText()));
    x.Clear();
  }
  bool Street(const ParseString& x) const {
    ByteString copy(a_, x.GetText());
    return IsStreetLikeLine(c_, copy);
  }
  void DepartmentAndAttention();
  void CopiesAndCleaning();
  void FirstPass();
  void Arrange();
  void WordWalk();
  void SecondLinePass();
  void MainPass();
  void StreetText();
  void StreetTextScans();

  const UsLookupContext& c_;
  ZBRL::Allocator* a_;
  CassProcessor& p_;
  UsDeliveryRecords r_;
  ByteString firmCopy_, lineCopy_, line2Copy_;
  // The scans cut these two down; the copies above keep whole texts from which Arrange can start
  // again.
  ParseString lineWork_, line2Work_;
  std::uint8_t lineFound_[2] = {0, 0};
  std::uint8_t line2Found_[2] = {0, 0};
  // WordWalk alone sets these, from the first line. It does not run for a military line, so they
  // stay false and MainPass skips the route, general delivery and Spanish scans.
  bool sawHighwayContract_ = false, sawRuralRoute_ = false, sawGeneralDelivery_ = false,
       sawCalle_ = false;
  bool partSeen_ = false;
};

void Driver::DepartmentAndAttention() {
  CassInputFields& in = p_.Input;
  // With one line there is nothing to move up, so that line stays even if it names a department.
  if (in.DeliveryLine2.IsEmpty()) return;
  ByteString copy(a_, in.DeliveryLine);
  if (IsDepartmentLine(c_, copy)) {
    // The first line has to be saved before the second moves up into its place.
    in.Organization2.Assign(in.DeliveryLine);
    in.DeliveryLine.Assign(in.DeliveryLine2);
    in.DeliveryLine2.Clear();
    return;
  }
  copy.Assign(in.DeliveryLine2);
  if (IsDepartmentLine(c_, copy)) {
    in.Organization2.Assign(in.DeliveryLine2);
    in.DeliveryLine2.Clear();
    return;
  }
  ByteString t(a_, in.DeliveryLine);
  t.Trim();
  t.ToUpper();
  // A leading digit suggests an address, and a single word is too little to name a person, so
  // neither is taken as an attention line.
  if (UsText::BeginsWithDigit(t) || t.CountWords() < 2) return;
  if (UsText::StartsWith(t, "ATTENTION:") || UsText::StartsWith(t, "ATTN:") ||
      IsAttentionLine(t, p_)) {
    // Contact gets the text as entered; the trimmed upper-case copy serves the tests alone.
    in.Contact.Assign(in.DeliveryLine);
    in.DeliveryLine.Assign(in.DeliveryLine2);
    in.DeliveryLine2.Clear();
  }
}

void Driver::CopiesAndCleaning() {
  firmCopy_.Assign(p_.Input.Organization);
  lineCopy_.Assign(p_.Input.DeliveryLine);
  line2Copy_.Assign(p_.Input.DeliveryLine2);
  UsText::ReplaceText(firmCopy_, "#", "# ");
  for (ByteString* line : {&lineCopy_, &line2Copy_}) {
    // Makes # a word of its own: APT#5 becomes "APT# 5", then "APT # 5". Surplus blanks are
    // collapsed further down.
    UsText::ReplaceText(*line, "#", "# ");
    UsText::ReplaceText(*line, "#", " #");
  }
  auto floorWordGlued = [&](ByteString& line) {
    if (line.CountWords() > 1) return false;
    ByteString rest(a_, line);
    // Longest word first: removing FL from FLOOR would leave OOR, and the digit test would fail.
    for (const char* f : {"FLOOR", "FLR", "FL"}) rest.RemoveAll(ByteString(a_, f));
    if (rest.IsEmpty() || !rest.IsDigitsOrDashes()) return false;
    // All three floor words begin with FL, so one replacement serves them: 2FLOOR becomes "2
    // FLOOR".
    UsText::ReplaceText(line, "FL", " FL");
    return true;
  };
  // The second line is tried only when the first was not changed.
  if (!floorWordGlued(lineCopy_)) floorWordGlued(line2Copy_);
  for (ByteString* line : {&lineCopy_, &line2Copy_}) {
    // The first comma decides for the line. Between two digits, as in 1,200, it is kept; otherwise
    // commas become blanks. A comma at the very start is left alone.
    const std::uint32_t i = line->FindChar(',');
    if (i == ByteString::kNotFound || i < 1) continue;
    const bool before = UsText::IsDigitChar(line->GetCharAt(i - 1));
    const bool after = UsText::IsDigitChar(line->GetCharAt(i + 1));
    if (!before || !after) UsText::ReplaceByte(*line, ',', ' ');
  }
  for (ByteString* line : {&lineCopy_, &line2Copy_}) UsText::ReplaceByte(*line, '_', ' ');
  // Runs after the replacements, because they insert blanks.
  for (ByteString* line : {&firmCopy_, &lineCopy_, &line2Copy_}) {
    UsText::CollapseBlanks(*line);
    line->Trim();
  }
  r_.firmWork.AssignByteString(firmCopy_);
  lineWork_.AssignByteString(lineCopy_);
  line2Work_.AssignByteString(line2Copy_);
}

void Driver::FirstPass() {
  // Removing one part can bring another to the front, so the scans repeat until none hits. The box
  // scans refuse once their record is filled, which keeps them from hitting forever.
  for (;;) {
    bool hit = false;
    if (ScanPmbFront(lineWork_, r_.pmb, lineFound_)) {
      Part();
      Set(F::kPmbOnLine1);
      Set(F::kPmbFound);
      hit = true;
    }
    if (ScanPoBoxFront(lineWork_, r_.poBox, r_.highwayContract, r_.ruralRoute, lineFound_)) {
      Part();
      hit = true;
    }
    if (ScanFloor(a_, lineWork_, r_.units, Is(F::kPuertoRico), lineFound_, c_.tables, p_)) {
      Part();
      continue;
    }
    if (!hit) break;
  }
}

void Driver::Arrange() {
  CassInputFields& in = p_.Input;
  // The first line was used up by FirstPass, so the second takes its place. The found marks
  // described the old line and are cleared, while the records already filled are kept.
  if (lineWork_.IsEmpty() && !line2Work_.IsEmpty()) {
    lineCopy_.Assign(in.DeliveryLine2);
    line2Copy_.Assign(in.DeliveryLine);
    lineWork_.AssignByteString(lineCopy_);
    line2Work_.Clear();
    Set(F::kLine2Promoted);
    lineFound_[0] = lineFound_[1] = 0;
  } else if (in.DeliveryLine2.CountWords() >= 4 && in.DeliveryLine.CountWords() >= 2 &&
             UsText::BeginsWithDigit(in.DeliveryLine2) && UsText::BeginsWithDigit(in.DeliveryLine)) {
    // Both lines start with a digit and the second has at least four words, as with "12 B" and
    // "500 N MAIN ST": the fuller one is worked on first. Both texts start again from the cleaned
    // copies.
    lineWork_.AssignByteString(line2Copy_);
    line2Work_.AssignByteString(lineCopy_);
    lineFound_[0] = lineFound_[1] = 0;
  } else if (!Is(F::kDeliveryPartFound)) {
    // FirstPass found nothing, so its traces are removed. Even a scan that returns false may
    // change the text: ScanPoBoxFront trims it.
    lineWork_.AssignByteString(lineCopy_);
    line2Work_.AssignByteString(line2Copy_);
    r_.pmb.Reset();
    r_.poBox.Reset();
    r_.units.Clear();
    lineFound_[0] = lineFound_[1] = 0;
  }
}

void Driver::WordWalk() {
  // Walks a copy, since this step gathers marks and must leave lineWork_ for the scans.
  ParseString w(a_, lineWork_);
  // Lets punctuated keywords match: R.R. becomes RR and H/C becomes HC.
  auto strip = [&](const ParseString& text) {
    ParseString t(a_, text);
    for (char ch : {'/', '\\', '-', '.'}) t.RemoveChar(ch);
    t.Trim();
    return t;
  };
  // Looks a phrase up in the keyword sets and sets marks, never clearing one. The lead, such as RR
  // from RR2, is tried for the route sets only.
  auto test = [&](const ParseString& x, bool withLead, const ParseString& lead) {
    auto hit = [&](int set) {
      return (!x.IsEmpty() && FindKeyword(x, UsKeywordSets[set]) >= 0) ||
             (withLead && !lead.IsEmpty() && FindKeyword(lead, UsKeywordSets[set]) >= 0);
    };
    if (hit(UsDeliverySet::kHighwayContract)) sawHighwayContract_ = true;
    if (hit(UsDeliverySet::kRuralRoute) || hit(UsDeliverySet::kRuralWord)) sawRuralRoute_ = true;
    if (!x.IsEmpty() && FindKeyword(x, UsKeywordSets[UsDeliverySet::kGeneralDelivery]) >= 0) {
      sawGeneralDelivery_ = true;
    }
    if (!x.IsEmpty() && x.FindKeywordPair(UsKeywordSets[kCallePairs]) >= 0) sawCalle_ = true;
  };
  for (;;) {
    ParseString w1(a_), w2(a_), w3(a_);
    w.SplitFromFront(" -,", &w1, &w2, &w3, nullptr);
    if (w1.IsEmpty()) break;
    const ParseString t1 = strip(w1);
    ParseString lead(a_), rest(a_);
    // The lead is emptied when no split was made, so that the test leaves it out.
    if (!lead.SplitAtDigitBoundary(&rest, t1)) lead.Clear();
    ParseString p2(a_, w1), p3(a_, w1);
    p2.AppendChar(' ').Append(w2);
    p3.AppendChar(' ').Append(w2).AppendChar(' ').Append(w3);
    const ParseString t2 = strip(p2), t3 = strip(p3);
    ParseString none(a_);
    if (w1.GetLength() >= 2 && w1.CharAt(0) != '#') {
      test(w1, true, lead);
      test(t1, false, none);
    }
    // Phrases that begin with a digit are skipped. The least lengths fit one-letter words: "R R"
    // has 3 characters, and three such words with two blanks have 5.
    if (!UsText::IsDigitChar(static_cast<std::uint8_t>(p2.CharAt(0))) && p2.GetLength() >= 3) {
      test(p2, false, none);
      test(t2, false, none);
    }
    if (!UsText::IsDigitChar(static_cast<std::uint8_t>(p3.CharAt(0))) && p3.GetLength() >= 5) {
      test(p3, false, none);
      test(t3, false, none);
    }
    if (sawHighwayContract_ && sawRuralRoute_ && sawGeneralDelivery_ && sawCalle_) break;
    // Moves on by one word, not by a whole phrase, so a keyword phrase may begin at any word.
    w.DropFront(w1.GetLength());
  }
  // The entered urbanization is used only when a calle keyword was seen and the record has none
  // yet.
  if (sawCalle_ && r_.spanish[S::kUrbanization].IsEmpty()) {
    r_.spanish[S::kUrbanization].AssignByteString(p_.Input.Urbanization);
  }
}

void Driver::SecondLinePass() {
  bool stop = lineWork_.IsEmpty() && line2Work_.IsEmpty();
  // A cycle that took something is followed by another, because the shortened line may now match a
  // scan or rule that failed before.
  while (!stop) {
    bool cycleHit = false;
    for (;;) {
      cycleHit = false;
      if (ScanPmbFront(line2Work_, r_.pmb, line2Found_) ||
          ScanPmbBack(line2Work_, r_.pmb, line2Found_)) {
        Set(F::kDeliveryPartFound);
        Set(F::kPmbOnLine2);
        Set(F::kPmbFound);
        cycleHit = true;
      }
      // With a route keyword on the first line, a box here may belong to that route. MainPass
      // offers it to the route once the route has been found.
      if (!sawHighwayContract_ && !sawRuralRoute_ &&
          (ScanPoBoxFront(line2Work_, r_.poBox, r_.highwayContract, r_.ruralRoute, line2Found_) ||
           ScanPoBoxBack(line2Work_, r_.poBox, line2Found_))) {
        Set(F::kDeliveryPartFound);
        cycleHit = true;
      }
      if (ScanUnitDesignator(a_, line2Work_, r_.units, line2Found_, c_.tables, p_,
                             r_.units.m_bFloorFound != 0) ||
          ScanFloor(a_, line2Work_, r_.units, Is(F::kPuertoRico), line2Found_, c_.tables, p_)) {
        Set(F::kDeliveryPartFound);
        cycleHit = true;
        // The line counts as a unit line only if the unit used it up, the first line still has
        // text, and neither a private mailbox nor a post-office box was found.
        bool boxesEmpty = true;
        for (std::size_t k = 0; k < 3; ++k) boxesEmpty = boxesEmpty && r_.pmb[k].IsEmpty();
        for (std::size_t k = 0; k < 4; ++k) boxesEmpty = boxesEmpty && r_.poBox[k].IsEmpty();
        if (line2Work_.IsEmpty() && !lineWork_.IsEmpty() && boxesEmpty) {
          Set(F::kUnitOnLine2);
          Set(F::kLine2Used);
        }
      }
      if (ScanGeneralDeliveryFront(line2Work_, r_.generalDelivery, line2Found_)) {
        Set(F::kDeliveryPartFound);
        if (line2Work_.IsEmpty()) continue;
        cycleHit = true;
      } else if (line2Work_.IsEmpty()) {
        // A hit that emptied the line leads to one more cycle; the method leaves here once no scan
        // hits.
        if (cycleHit) continue;
        return;
      }
      break;
    }
    // What is left of the second line.
    ByteString t(a_, line2Work_.GetText());
    // Both names refer to the parsed fields themselves, so a change made by TakeStateFromEnd shows
    // in the tests after it.
    ByteString& city = p_.Parsed.City;
    const ByteString& state = p_.Parsed.State;
    // One word of letters fills the missing city. Any other text ends the outer loop, unless this
    // cycle had a hit and deserves another try.
    auto cityRule = [&]() {
      if (t.IsLettersOrBlanks() && t.CountWords() <= 1) {
        city.Assign(t);
        line2Work_.Clear();
      } else {
        stop = !cycleHit;
      }
    };
    if (!state.IsEmpty() && city.IsEmpty()) {
      cityRule();
      continue;
    }
    if (state.IsEmpty() && !city.IsEmpty()) {
      if (c_.TakeStateFromEnd(line2Work_, p_)) {
        line2Work_.Clear();
        continue;
      }
      if (!state.IsEmpty() && city.IsEmpty()) {
        cityRule();
        continue;
      }
    }
    ByteString upper(a_, t);
    upper.ToUpper();
    if (IsWingBasementOrStorageUnit(upper)) {
      CassParsedFields& w = p_.Parsed;
      CassStandardFields& s = p_.Standard;
      // Picks the first free unit slot: 0 when the first type is empty, 1 when only the first is
      // taken, otherwise 2, which overwrites a third unit if there is one.
      int pair = w.UnitType1.IsEmpty() ? 0 : (!w.UnitType2.IsEmpty() ? 2 : 1);
      ByteString* wType[3] = {&w.UnitType1, &w.UnitType2, &w.UnitType3};
      ByteString* sType[3] = {&s.UnitType1, &s.UnitType2, &s.UnitType3};
      ByteString* wNumber[3] = {&w.UnitNumber1, &w.UnitNumber2, &w.UnitNumber3};
      ByteString* sNumber[3] = {&s.UnitNumber1, &s.UnitNumber2, &s.UnitNumber3};
      if (UsText::StartsWith(upper, "STORAGE UNIT")) {
        // "STORAGE UNIT" has 12 characters. For "STORAGE UNIT 5", 14 long, the last 2 are kept as
        // the number, the blank included; at exactly 12 the number is emptied.
        ByteString designator(a_, t.GetBuffer(), 12), number(a_, t);
        number.KeepRight(static_cast<std::int32_t>(t.GetLength() - 12));
        if (t.GetLength() == 12) number.Clear();
        wType[pair]->Assign(designator);
        sType[pair]->Assign(designator);
        wNumber[pair]->Assign(number);
        sNumber[pair]->Assign(number);
      } else {
        wType[pair]->Assign(t);
        sType[pair]->Assign(t);
      }
      line2Work_.Clear();
      continue;
    }
    // Text that no rule took stays in line2Work_ for StreetText.
    stop = !cycleHit;
  }
}

void Driver::MainPass() {
  if (lineWork_.IsEmpty() && line2Work_.IsEmpty()) return;
  // Repeats while a cycle takes something, since each part removed can expose another at either
  // end.
  for (;;) {
    bool cycleHit = false;
    if (sawHighwayContract_ && ScanHighwayContract(a_, lineWork_, r_.highwayContract, lineFound_)) {
      // Runs right after the route is found, so that a BOX on the second line goes to the route
      // and not to the post-office box record.
      ScanPoBoxFront(line2Work_, r_.poBox, r_.highwayContract, r_.ruralRoute, line2Found_);
      Part();
      cycleHit = true;
    }
    if (sawRuralRoute_ &&
        (ScanRuralRoute(a_, lineWork_, r_.ruralRoute, r_.street, lineFound_) ||
         ScanRuralRouteBox(a_, lineWork_, r_.ruralRoute, lineFound_, c_.tables, p_))) {
      // As for the highway contract: the route must already be marked found when the second line
      // is offered.
      ScanPoBoxFront(line2Work_, r_.poBox, r_.highwayContract, r_.ruralRoute, line2Found_);
      Part();
      cycleHit = true;
    }
    if (sawGeneralDelivery_ &&
        (ScanGeneralDeliveryFront(lineWork_, r_.generalDelivery, lineFound_) ||
         ScanGeneralDeliveryBack(lineWork_, r_.generalDelivery, lineFound_))) {
      Part();
      cycleHit = true;
    }
    // The end is tried before the front; the record holds one mailbox, so the second scan is
    // needed only when the first fails.
    if (ScanPmbBack(lineWork_, r_.pmb, lineFound_)) {
      Part();
      Set(F::kPmbOnLine1);
      Set(F::kPmbFound);
      cycleHit = true;
    } else if (ScanPmbFront(lineWork_, r_.pmb, lineFound_)) {
      Part();
      Set(F::kPmbOnLine1);
      cycleHit = true;
    }
    if (ScanPoBoxBack(lineWork_, r_.poBox, lineFound_) ||
        ScanPoBoxFront(lineWork_, r_.poBox, r_.highwayContract, r_.ruralRoute, lineFound_)) {
      Part();
      cycleHit = true;
      // The box is alone when no route, general delivery, mailbox, Spanish form or unit text has
      // been found. The street record is not asked. The flag feeds the last argument of the unit
      // scan below, and this method never clears it.
      bool alone = true;
      for (std::size_t k = 0; k < 6; ++k) {
        alone = alone && r_.highwayContract[k].IsEmpty() && r_.ruralRoute[k].IsEmpty();
      }
      for (std::size_t k = 0; k < 2; ++k) alone = alone && r_.generalDelivery[k].IsEmpty();
      for (std::size_t k = 0; k < 3; ++k) alone = alone && r_.pmb[k].IsEmpty();
      for (std::size_t k = 0; k < 10; ++k) alone = alone && r_.spanish[k].IsEmpty();
      for (std::size_t e = 0; e < 3; ++e) {
        for (std::size_t m : {U::kDesignator, U::kStdDesignator, U::kNumber, U::kExtra}) {
          alone = alone && r_.units.Entry(e, m).IsEmpty();
        }
      }
      if (alone) Set(F::kPoBoxAlone);
    }
    bool unitHit = false;
    if (ScanUnitDesignator(a_, lineWork_, r_.units, lineFound_, c_.tables, p_,
                           r_.units.m_bFloorFound != 0 || Is(F::kPoBoxAlone))) {
      Part();
      cycleHit = true;
      unitHit = true;
      using L = UsLineParts;
      L& st = r_.street;
      // The unit scan used up the line although a primary number is known and no street is. The
      // unit is then taken as the street: number 12 with "UNIT 5" gets the street name "UNIT 5".
      if (lineWork_.IsEmpty() && !st[L::kPrimaryNumber].IsEmpty() &&
          st[L::kPreDirectional].IsEmpty() && st[L::kStreetName].IsEmpty() &&
          st[L::kSuffix].IsEmpty() && st[L::kPostDirectional].IsEmpty() &&
          r_.units.Entry(0, U::kStdDesignator).EqualsCString("UNIT")) {
        ParseString name(a_, r_.units.Entry(0, U::kDesignator));
        name.AppendChar(' ').Append(r_.units.Entry(0, U::kNumber));
        st[L::kStreetName].Assign(name);
        st.m_bLineConsumed = 1;
        // The entry is emptied after its texts were copied, so the same words are not reported as
        // a unit too.
        for (std::size_t m : {U::kDesignator, U::kStdDesignator, U::kNumber}) {
          r_.units.Entry(0, m).Clear();
        }
        // The unit marks are reset only when no other unit is left for them to describe.
        if (r_.units.IsEmpty()) {
          r_.units.m_abDesignatorAbbreviated[0] = r_.units.m_abDesignatorAbbreviated[1] =
              r_.units.m_abDesignatorAbbreviated[2] = 0;
          r_.units.m_bHashUnit = r_.units.m_bPairedUnits = r_.units.m_bFloorFound = 0;
        }
      }
      // Looks for a further designator beside the first. Its result is not needed, since the cycle
      // already counts as a hit.
      ScanUnitDesignator(a_, lineWork_, r_.units, lineFound_, c_.tables, p_,
                         r_.units.m_bFloorFound != 0);
    } else if (ScanFloor(a_, lineWork_, r_.units, Is(F::kPuertoRico), lineFound_, c_.tables, p_)) {
      Set(F::kDeliveryPartFound);
      ScanFloor(a_, lineWork_, r_.units, Is(F::kPuertoRico), lineFound_, c_.tables, p_);
      partSeen_ = true;
      cycleHit = true;
      unitHit = true;
    }
    // Without a unit or a calle mark the Spanish scan has nothing to do: go round again after any
    // hit, otherwise finish.
    if (!unitHit && !sawCalle_) {
      if (cycleHit) continue;
      return;
    }
    // Comes after the unit scans of the same cycle, so it sees the line without the units they
    // removed.
    if (sawCalle_ && ScanSpanishForm(a_, lineWork_, r_.spanish, r_.units, lineFound_, c_.tables)) {
      Part();
      continue;
    }
    if (unitHit || cycleHit) continue;
    return;
  }
}

void Driver::StreetText() {
  ParseString& text = r_.streetText;
  if (!lineWork_.IsEmpty() && !line2Work_.IsEmpty()) {
    Set(F::kBothLinesLeft);
    Set(F::kLine2Used);
  }
  // The marks are taken before any rule moves text, so they describe both leftovers as the scans
  // left them. The rules below run in order, and the first that fits returns.
  const bool mark1 = !lineWork_.IsEmpty() && Street(lineWork_);
  const bool mark2 = !line2Work_.IsEmpty() && Street(line2Work_);
  const bool floor = r_.units.m_bFloorFound != 0;
  const bool pr = Is(F::kPuertoRico);
  auto take = [&](ParseString& from) {
    text.Assign(from);
    text.Trim();
  };
  // Once the first line has yielded a part, what remains of it may be a department or a building
  // name, and the second line is then the street.
  if (partSeen_ && !line2Work_.IsEmpty()) {
    ByteString copy(a_, lineWork_.GetText());
    if (IsDepartmentLine(c_, copy)) {
      p_.Input.Organization2.AssignCString(lineWork_.GetText());
      lineWork_.Clear();
      take(line2Work_);
      return;
    }
    if (MoveLeadingBuildingName(a_, lineWork_, p_)) {
      take(line2Work_);
      return;
    }
  }
  // Set when a floor was found but no floor rule chose a line. It also blocks the building rule
  // that follows.
  bool rule6 = false;
  if (partSeen_ && floor && pr) {
    if (!line2Work_.IsEmpty() && mark1 && !mark2) {
      // Only the first line looks like a street, so the second is kept as an extra line.
      MoveToExtra(line2Work_);
      take(lineWork_);
      return;
    }
    rule6 = true;
  } else if (partSeen_ && floor && !pr) {
    if (line2Work_.IsEmpty()) {
      rule6 = true;
    } else if (!lineWork_.IsEmpty() &&
               !UsText::IsDigitChar(static_cast<std::uint8_t>(lineWork_.CharAt(0))) &&
               (!mark1 || (UsText::IsDigitChar(static_cast<std::uint8_t>(line2Work_.CharAt(0))) &&
                           mark2))) {
      // The second line wins when the first has text without a leading digit and either does not
      // look like a street, or faces a second line that starts with a digit and does. "SUNSET
      // PLAZA" gives way to "12 MAIN ST".
      MoveToExtra(lineWork_);
      take(line2Work_);
      return;
    } else if (mark1 && !mark2) {
      MoveToExtra(line2Work_);
      take(lineWork_);
      return;
    } else {
      rule6 = true;
    }
  }
  const ByteString& line2 = p_.Input.DeliveryLine2;
  if (!rule6 && !floor && Is(F::kLine2FromBuilding) &&
      !(line2.CountWords() == 1 && line2.IsDigitsOrBlanks())) {
    // line2 refers to the input field that is cleared below, so the building has to be copied
    // first.
    p_.Input.Building.Assign(line2);
    p_.Parsed.Building.Assign(p_.Input.Building);
    p_.Standard.Building.Assign(p_.Input.Building);
    // Only the standard form is abbreviated; the input and parsed texts keep the long word.
    UsText::ReplaceText(p_.Standard.Building, "BUILDING", "BLDG");
    p_.Input.DeliveryLine2.Clear();
    line2Work_.Clear();
    // A first line that merely repeats the building is dropped, so the building name does not
    // become the street.
    if (!UsText::Equals(p_.Input.Building, std::string_view(lineWork_.GetText(),
                                                            static_cast<std::size_t>(lineWork_.GetLength())))) {
      text.Assign(lineWork_);
    } else {
      lineWork_.Clear();
    }
    return;
  }
  ByteString lineText(a_, lineWork_.GetText());
  // Run filled the parsed firm from the request, so this applies when that left it empty. The
  // second line needs two words to serve as a street.
  if (!lineWork_.IsEmpty() && CountTokens(line2Work_) >= 2 && p_.Parsed.Firm.IsEmpty() &&
      IsFirmWordLine(c_, lineText)) {
    p_.Input.Organization.AssignCString(lineWork_.GetText());
    p_.Parsed.Firm.AssignCString(lineWork_.GetText());
    p_.Standard.Firm.AssignCString(lineWork_.GetText());
    lineWork_.Clear();
    text.Assign(line2Work_);
    return;
  }
  ByteString line2Text(a_, line2Work_.GetText());
  // A leftover with a center word becomes the building, but only after a scan has already marked a
  // hit on the second line.
  if (!lineWork_.IsEmpty() && !line2Work_.IsEmpty() && (line2Found_[0] != 0 || line2Found_[1] != 0) &&
      IsCenterWordLine(c_, line2Text)) {
    p_.Input.Building.AssignCString(line2Work_.GetText());
    p_.Parsed.Building.AssignCString(line2Work_.GetText());
    p_.Standard.Building.AssignCString(line2Work_.GetText());
    line2Work_.Clear();
    text.Assign(lineWork_);
    return;
  }
  if (partSeen_ && !floor && !line2Work_.IsEmpty() &&
      (UsText::IsDigitChar(static_cast<std::uint8_t>(line2Work_.CharAt(0))) || mark2)) {
    // The second line starts with a digit or looks like a street, so the rest of the first is set
    // aside.
    MoveToExtra(lineWork_);
    take(line2Work_);
    return;
  }
  // One word remaining on the second line after a hit at its end is not joined to the street when
  // a box is known.
  if (r_.poBox.m_bFound != 0 && line2Found_[1] != 0 && CountTokens(line2Work_) == 1) {
    MoveToExtra(line2Work_);
    take(lineWork_);
    return;
  }
  ParseString upper(a_, line2Work_);
  upper.ToUpper();
  // Lines that open with NOT or THE are treated as remarks and kept out of the street text.
  if (upper.StartsWith("NOT ") || upper.StartsWith("THE ")) {
    MoveToExtra(line2Work_);
    text.Assign(lineWork_);
  } else {
    text.Assign(lineWork_);
    // The default joins both leftovers: "12 MAIN ST" and "REAR" become "12 MAIN ST REAR".
    if (!line2Work_.IsEmpty()) {
      if (!text.IsEmpty()) text.AppendChar(' ');
      text.Append(line2Work_);
    }
  }
  text.Trim();
}

void Driver::StreetTextScans() {
  ParseString& text = r_.streetText;
  U& units = r_.units;
  bool unitsFree = true;
  for (std::size_t e = 0; e < 3; ++e) {
    for (std::size_t m : {U::kDesignator, U::kStdDesignator, U::kNumber, U::kExtra}) {
      unitsFree = unitsFree && units.Entry(e, m).IsEmpty();
    }
  }
  // Text was left on both lines and no unit is known yet, so the chosen street text is searched
  // for one.
  if (!lineWork_.IsEmpty() && !line2Work_.IsEmpty() && unitsFree) {
    ScanUnitDesignator(a_, text, units, line2Found_, c_.tables, p_, units.m_bFloorFound != 0);
  }
  if (units.m_bFloorFound != 0 && units.Entry(0, U::kDesignator).EqualsCString("#") &&
      p_.Parsed.Firm.IsEmpty()) {
    ByteString t(a_, text.GetText());
    ParseString last(a_);
    text.SplitFromBack(" ", &last, nullptr, nullptr, nullptr);
    ByteString firmCopy(a_, t);
    // Letters alone with a firm word and no street type at the end are taken as the firm, and the
    // street text is emptied so that it is not split below.
    if (!HasWordClass(last, UsWordClassBit::kStreetType) && t.IsLettersOrBlanks() &&
        IsFirmWordLine(c_, firmCopy)) {
      p_.Parsed.Firm.Assign(t);
      text.Clear();
    }
  }
  if (Is(F::kPuertoRico) && p_.Parsed.Urbanization.IsEmpty()) {
    // The front is tried first. Removing an urbanization from the end can expose a unit there,
    // which is why the unit scan follows that case alone.
    if (!ScanUrbanizationFront(text, r_.spanish, lineFound_) && units.m_bFloorFound == 0 &&
        ScanUrbanizationBack(text, r_.spanish, lineFound_)) {
      ScanUnitDesignator(a_, text, units, lineFound_, c_.tables, p_, units.m_bFloorFound != 0);
    }
  }
  if (!text.IsEmpty() && SplitStreetLine(a_, text, r_.street, units, Is(F::kPuertoRico),
                                         lineFound_, c_.tables, p_, false)) {
    // The number is split at its hyphen only outside the two Spanish forms, and not when a unit
    // number was already supplied.
    if (r_.street.m_bSpanishFormA == 0 && r_.street.m_bSpanishFormB == 0 &&
        p_.Parsed.UnitNumber1.IsEmpty()) {
      SplitHyphenatedNumber(r_.street, units);
    }
    Set(F::kDeliveryPartFound);
  }
}

bool Driver::Run() {
  // A request whose parts were found earlier is left untouched, and the answer is false although
  // the flag is set.
  if (Is(F::kDeliveryPartFound)) return false;
  // Has to come first, because it rearranges the input fields from which the copies are made.
  DepartmentAndAttention();
  CopiesAndCleaning();
  if (lineWork_.IsEmpty() && line2Work_.IsEmpty()) return false;
  // The firm and the first line change places only if the test agrees for the first line and also
  // for the second, when there is one.
  if (!r_.firmWork.IsEmpty() &&
      ShouldSwapFirmAndDeliveryLine(a_, r_.firmWork, lineWork_, c_.tables) &&
      (line2Work_.IsEmpty() ||
       ShouldSwapFirmAndDeliveryLine(a_, r_.firmWork, line2Work_, c_.tables))) {
    firmCopy_.Assign(p_.Input.DeliveryLine);
    lineCopy_.Assign(p_.Input.Organization);
    r_.firmWork.AssignByteString(firmCopy_);
    lineWork_.AssignByteString(lineCopy_);
    // The working copies and the parsed firm are exchanged; the input fields keep their entered
    // order.
    p_.Parsed.Firm.Assign(p_.Input.DeliveryLine);
    Set(F::kFirmSwapped);
  } else {
    p_.Parsed.Firm.Assign(p_.Input.Organization);
  }
  FirstPass();
  Arrange();
  // Done after Arrange, which may have reloaded both texts from the copies.
  lineWork_.ReplaceAll("--", " ");
  line2Work_.ReplaceAll("--", " ");
  if (p_.CertifiedMode == 0) {
    if (!p_.Parsed.PrimaryNumber.IsEmpty()) {
      r_.street[UsLineParts::kPrimaryNumber].AssignByteString(p_.Parsed.PrimaryNumber);
    }
    if (!p_.Parsed.UnitNumber1.IsEmpty()) {
      ParseString unit(p_.Parsed.UnitNumber1);
      // The supplied unit text gets its own found marks, so hits in it are not taken for hits on a
      // delivery line. The second call picks up what the first left.
      std::uint8_t fresh[2] = {0, 0};
      ScanFloor(a_, unit, r_.units, Is(F::kPuertoRico), fresh, c_.tables, p_);
      ScanFloor(a_, unit, r_.units, Is(F::kPuertoRico), fresh, c_.tables, p_);
    }
  }
  // A military line skips the keyword walk, so the scans that depend on its marks stay off.
  if (ScanMilitary(lineWork_, r_.military, lineFound_)) {
    Part();
    Set(F::kMilitary);
  } else {
    WordWalk();
    const bool washington = UsText::StartsWith(p_.Standard.State, "WA");
    ParseString candidateText(a_);
    // The city of the first candidate is preferred to the parsed city for the remark.
    if (p_.Candidates.Count() > 0) candidateText.AssignByteString(p_.Candidates[0]->City.Get());
    if (washington && !candidateText.IsEmpty()) {
      r_.street[UsLineParts::kLineRemark].Assign(candidateText);
    } else if (washington && !p_.Parsed.City.IsEmpty()) {
      r_.street[UsLineParts::kLineRemark].AssignByteString(p_.Parsed.City);
    }
  }
  ByteString number(a_, p_.Parsed.PrimaryNumber);
  number.ToUpper();
  const std::size_t buzon = UsText::Find(number, "BUZON");
  // BUZON counts only behind other text: "12 BUZON" has it at position 3, while "BUZON 12" has it
  // at 0. The filled box designators then keep ScanPoBoxFront from giving either route another
  // box.
  if (UsText::Contains(number, "BOX") || (buzon != std::string_view::npos && buzon > 0)) {
    r_.highwayContract[UsRouteParts::kBoxDesignator].AppendCString("BOX");
    r_.ruralRoute[UsRouteParts::kBoxDesignator].AppendCString("BOX");
  }
  // Needs the marks of WordWalk and precedes MainPass, so units and boxes on the second line are
  // recorded before the first line is searched again.
  SecondLinePass();
  if (ScanMilitary(line2Work_, r_.military, line2Found_)) {
    Set(F::kDeliveryPartFound);
    Set(F::kMilitary);
  }
  MainPass();
  StreetText();
  StreetTextScans();
  // Runs even when no part was found; the flag alone decides the answer.
  CopyDeliveryResults(c_, p_, r_);
  return Is(F::kDeliveryPartFound);
}

}  // namespace

// The driver lives for this one call, so results reach the caller only through the processor and
// the return value.
bool ScanDeliveryLines(const UsLookupContext& context, CassProcessor& processor) {
  return Driver(context, processor).Run();
}

}  // namespace QV
