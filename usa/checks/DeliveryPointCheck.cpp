// CassMatcher::CheckDeliveryPoint and WithdrawMatch: whether a candidate's
// ZIP+4, number and unit are a known delivery point, with its footnotes,
// attribute flags and private-mailbox rewriting, and the withdrawal of an
// unconfirmed ZIP+4 match from the request's first candidate.
//
// The request's texts that the check reads: the parsed units (Parsed
// UnitType1/UnitNumber1, UnitNumber2, UnitType3/UnitNumber3), the parsed
// PO box number (Parsed DualBoxNumber, where the line parser puts the
// number of a "PO BOX 123" line), the parsed street (Parsed Parts) and ZIP
// code (Parsed Zip), the CMRA marker (Input CmraMarkerText); the input
// lines as loaded (Input Organization, DeliveryLine, DeliveryLine2,
// Urbanization, LastLine). A candidate's PO box number is its
// DualBoxNumber. The mailbox number that the CMRA rules write goes to
// Standard PmbNumber.
#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/DeliveryPointTables.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

// Parse flags read here.
constexpr int kFlagMilitary = 1;
constexpr int kFlagHighwayContract = 3;
constexpr int kFlagPoBox = 5;
constexpr int kFlagSwappedFirstLines = 28;
// Candidate flags read here.
constexpr int kUnresolved = 20;
constexpr int kBaseBonus = 21;
constexpr int kUniqueZip = 23;
constexpr int kMatchKept = 26;
constexpr int kNoUnitDefault = 27;
constexpr int kNoUnitRural = 29;
constexpr int kDesignatorOnly = 37;
constexpr int kUniqueZipConfirmed = 4;  // trailing byte

using MatcherText::Is;
bool Is(const LazyByteString& f, const char* text) { return Is(f.Get(), text); }
bool Empty(const LazyByteString& f) { return f.Get().IsEmpty(); }
void Clear(LazyByteString& f) { f.Set(ByteString()); }
ByteString Upper(const ByteString& t) {
  ByteString u(t);
  u.ToUpper();
  return u;
}

// The value -1 marks an attribute as not tested; AttributeTests later writes 0 or 1.
void SetFlags(CassCandidate& c, std::int32_t v) {
  c.DpvCmra = c.DpvPbsa = c.DpvDoorNotAccessible = c.DpvNoStat = c.Dsf2Vacant = c.Dsf2NoStats = v;
}

// The third footnote is cleared on every call, so footnotes must be set before AttributeTests,
// which writes the third one.
void SetFootnotes(CassCandidate& c, const char* first, const char* second) {
  c.DpvFootnote1.SetCString(first);
  if (second[0] == '\0') {
    Clear(c.DpvFootnote2);
  } else {
    c.DpvFootnote2.SetCString(second);
  }
  Clear(c.DpvFootnote3);
}

// One call of the check.
class Check {
 public:
  Check(CassProcessor& p, CassCandidate& c, const DeliveryPointTables& t, ZBRL::Allocator* a,
        ContextCache* cache)
      : p_(p), c_(c), t_(t), a_(a), cache_(cache), z_(a), n_(a), d_(a), u_(a) {}

  std::int32_t Run(std::int32_t mode, CassMatcher& m);

 private:
  int Probe() const { return t_.TestDeliveryPoint(a_, cache_, z_, n_, d_, u_); }
  bool Attribute(DeliveryPointTables::Slot s) const {
    return t_.TestAttribute(a_, cache_, s, z_, n_, d_, u_);
  }
  // Settles the answer outright: earlier footnotes are replaced and the attribute flags go back to
  // untested.
  std::int32_t Give(std::int32_t code, const char* f1, const char* f2) {
    c_.DpvConfirmation = code;
    SetFlags(c_, -1);
    SetFootnotes(c_, f1, f2);
    return code;
  }
  void ChooseTexts();
  void ConfirmedFootnotes();
  void AttributeTests();
  void CmraRewrites(bool cmra);

  CassProcessor& p_;
  CassCandidate& c_;
  const DeliveryPointTables& t_;
  ZBRL::Allocator* a_;
  ContextCache* cache_;
  // The key of every probe: ZIP+4, number, unit designator and unit number. ChooseTexts fills the
  // last three, the fallbacks in Run change them, and the attribute tests use the combination that
  // was confirmed last.
  ByteString z_, n_, d_, u_;
  bool r_ = false;
};

// Picks the first combination to probe. A "P" record is tested by box number alone, without a
// unit. Without a first designator the number stands alone, unless the line also held a PO box,
// whose "BOX" and number then serve as the unit. A second unit is preferred over the first only in
// unit states 2 and 4.
void Check::ChooseTexts() {
  const ByteString& number = c_.PrimaryNumber.Get();
  if (Is(c_.RecordType, "P")) {
    n_.Assign(Empty(c_.DualBoxNumber) ? p_.Parsed.DualBoxNumber : c_.DualBoxNumber.Get());
  } else if (Empty(c_.UnitDesignator1)) {
    n_.Assign(number);
    if (p_.RunFlags[kFlagPoBox] != 0 && Is(Upper(p_.Parsed.UnitType3), "BOX")) {
      d_.AssignCString("BOX");
      u_.Assign(Upper(p_.Parsed.UnitNumber3));
    }
  } else if (!Empty(c_.UnitDesignator2) && (c_.UnitState == 2 || c_.UnitState == 4)) {
    n_.Assign(number);
    d_.Assign(c_.UnitDesignator2.Get());
    u_.Assign(c_.UnitNumber2.Get());
    r_ = true;
  } else {
    n_.Assign(number);
    d_.Assign(c_.UnitDesignator1.Get());
    u_.Assign(c_.UnitNumber1.Get());
  }
}

// Refines a full confirmation. When a street-like record matched without its unit, or with a
// designator but no unit number, the code drops from 4 to 2 and the footnote says so. The
// unique-ZIP branch writes no footnotes because Run replaces them with "U1" afterwards.
void Check::ConfirmedFootnotes() {
  const bool streetLike =
      Is(c_.RecordType, "H") || Is(c_.RecordType, "S") || Is(c_.RecordType, "R");
  const std::uint8_t* f = c_.MatchFlags;
  if (d_.IsEmpty() && u_.IsEmpty() && streetLike && f[kBaseBonus] == 0 &&
      (f[kNoUnitDefault] != 0 || f[kNoUnitRural] != 0)) {
    c_.DpvConfirmation = 2;
    SetFootnotes(c_, "AA", Is(c_.RecordType, "R") ? "P1" : "N1");
  } else if (!d_.IsEmpty() && u_.IsEmpty() && streetLike && f[kBaseBonus] == 0 &&
             f[kDesignatorOnly] != 0) {
    c_.DpvConfirmation = 2;
    SetFootnotes(c_, "AA", "N1");
  } else if (f[kUniqueZip] != 0 && !Empty(c_.CarrierRoute)) {
    c_.RecordFlags[kUniqueZipConfirmed] = 1;
  } else {
    SetFootnotes(c_, "AA", "BB");
  }
}

// Relies on the second footnote already set: "CC" means the address was confirmed without its
// unit, "BB" that it was confirmed as probed. That decides which unit is really a private mailbox
// number and moves to the PMB fields.
void Check::CmraRewrites(bool cmra) {
  if (!cmra) {
    c_.DpvCmra = 0;
    return;
  }
  c_.DpvCmra = 1;
  const bool hash1 = Is(c_.UnitDesignator1, "#"), hash2 = Is(c_.UnitDesignator2, "#");
  if (!p_.Input.CmraMarkerText.IsEmpty()) {
    c_.DpvFootnote3.SetCString("RR");
  } else if (!Empty(p_.Parsed.Parts.StreetName) && Is(Upper(p_.Parsed.UnitType3), "BOX") &&
             !Is(c_.RecordType, "P")) {
    c_.DpvFootnote3.SetCString("RR");
  } else if (hash1 || hash2) {
    c_.DpvFootnote3.SetCString("RR");
  } else {
    c_.DpvFootnote3.SetCString("R1");
  }
  // The mailbox numbers come from the parsed line, while the conditions below look at the
  // candidate's designators.
  const ByteString unit1 = Upper(p_.Parsed.UnitNumber1), unit2 = Upper(p_.Parsed.UnitNumber2);
  auto pmb = [&](const ByteString& number) {
    c_.PmbDesignator.SetCString("PMB");
    c_.PmbNumber.Set(number);
    p_.Standard.PmbNumber.Assign(number);
    c_.DpvFootnote3.SetCString("RR");
  };
  if (Is(c_.DpvFootnote2, "CC")) {
    // With APT 4 as the only unit, 4 becomes the PMB number and the first unit is emptied. With a
    // second unit, the first stays in place under the designator PMB and the second goes to the
    // PMB fields.
    if (!Empty(c_.UnitDesignator1) && !hash1) {
      c_.UnitDesignator1.SetCString("PMB");
      c_.UnitDesignator1Alt.SetCString("PMB");
      c_.UnitNumber1.Set(unit1);
      if (Empty(c_.UnitDesignator2)) {
        pmb(unit1);
        Clear(c_.UnitDesignator1);
        Clear(c_.UnitDesignator1Alt);
        Clear(c_.UnitNumber1);
      }
      c_.DpvFootnote3.SetCString("RR");
    }
    if (!Empty(c_.UnitDesignator2) && !Is(c_.UnitDesignator2, "#")) {
      pmb(unit2);
      Clear(c_.UnitDesignator2);
      Clear(c_.UnitNumber2);
      Clear(c_.UnitDesignator2Alt);
    }
  } else if (Is(c_.DpvFootnote2, "BB")) {
    // ChooseTexts took the second unit here, so the first becomes the mailbox and the second moves
    // up. With APT 5 and STE 200, PMB gets 5 and STE 200 becomes the first unit.
    if (!Empty(c_.UnitDesignator1) && r_ && !hash1 && !hash2) {
      pmb(unit1);
      c_.UnitDesignator1.SetFromLazy(c_.UnitDesignator2);
      c_.UnitNumber1.SetFromLazy(c_.UnitNumber2);
      c_.UnitDesignator1Alt.SetFromLazy(c_.UnitDesignator2Alt);
      Clear(c_.UnitDesignator2);
      Clear(c_.UnitNumber2);
      Clear(c_.UnitDesignator2Alt);
    }
    if (!Empty(c_.UnitDesignator2) && !r_ && !Is(c_.UnitDesignator2, "#")) {
      pmb(unit2);
      Clear(c_.UnitDesignator2);
      Clear(c_.UnitNumber2);
      Clear(c_.UnitDesignator2Alt);
    }
  }
}

void Check::AttributeTests() {
  using S = DeliveryPointTables;
  const bool noStats = Attribute(S::kNoStats), vacant = Attribute(S::kVacant),
             cmra = Attribute(S::kCmra), pbsa = Attribute(S::kPbsa),
             door = Attribute(S::kDoorNotAccessible), noSecure = Attribute(S::kNoSecureLocation);
  c_.Dsf2NoStats = noStats ? 1 : 0;
  c_.Dsf2Vacant = vacant ? 1 : 0;
  // Must precede the test of `pbsa`, whose "PB" replaces the third footnote written here.
  CmraRewrites(cmra);
  if (pbsa) {
    c_.DpvPbsa = 1;
    c_.DpvFootnote3.SetCString("PB");
    if (Is(p_.Parsed.UnitType1, "#")) c_.UnitDesignator1.SetCString("#");
  } else {
    c_.DpvPbsa = 0;
  }
  c_.DpvDoorNotAccessible = door ? 1 : 0;
  // Despite the similar names, this field takes the no-secure-location result; the no-stats result
  // went to Dsf2NoStats.
  c_.DpvNoStat = noSecure ? 1 : 0;
}

std::int32_t Check::Run(std::int32_t mode, CassMatcher& m) {
  if (p_.RunFlags[kFlagMilitary] != 0) return Give(4, "AA", "F1");
  if (Is(c_.RecordType, "G")) return Give(4, "AA", "G1");
  const ByteString& addOn = c_.Zip4.Get();
  const ByteString nd(a_, "ND");
  const std::uint32_t at = addOn.Find(nd, 0);
  // An add-on such as "12ND" is answered with 0 and never probed; "ND" at the very start does not
  // count.
  if (at != ByteString::kNotFound && at >= 1) {
    return Give(0, c_.MatchFlags[kUnresolved] != 0 ? "A1" : "AA", "");
  }

  z_.Assign(c_.Zip.Get());
  z_.Append(addOn);
  c_.DpvConfirmation = 1;
  SetFlags(c_, -1);
  // A lone hyphen counts as no number; clearing it before ChooseTexts keeps it out of the key and
  // lets the footnote choice below see an empty number.
  if (Is(c_.PrimaryNumber, "-")) Clear(c_.PrimaryNumber);
  ChooseTexts();

  std::int32_t code = Probe();
  // The second unit was tried first; anything short of 4 gives the first unit its turn, and that
  // answer replaces the earlier one.
  if (code != 4 && r_) {
    d_.Assign(c_.UnitDesignator1.Get());
    u_.Assign(c_.UnitNumber1.Get());
    code = Probe();
  }
  c_.DpvConfirmation = code;
  if (code == 4) {
    ConfirmedFootnotes();
  } else if (code == 2) {
    SetFootnotes(c_, "AA", "P1");
  } else if (!d_.IsEmpty()) {
    d_.Clear();
    u_.Clear();
    // The unit is dropped and the building tried alone; only a full 4 counts, and it is reported
    // as 3.
    if (Probe() == 4) {
      c_.DpvConfirmation = 3;
      SetFootnotes(c_, "AA", "CC");
    }
  }

  // A letter suffix of the number that the table does not know.
  const ByteString& number = c_.PrimaryNumber.Get();
  // For 123A the number 123 is probed, by now without any unit; success is again reported as 3
  // with "CC".
  if (Is(c_.RecordType, "S") && c_.DpvConfirmation == 1 &&
      (c_.MatchKind == 8 || c_.MatchKind == 12) && number.HasLettersAndDigits()) {
    ByteString head(a_), tail(a_);
    head.AssignSubstring(number, 0, number.GetLength() - 1);
    tail.AssignSubstring(number, number.GetLength() - 1, 1);
    if (head.IsDigitsOrBlanks() && tail.IsLettersOrBlanks()) {
      n_.Assign(head);
      if (Probe() == 4) {
        c_.DpvConfirmation = 3;
        SetFootnotes(c_, "AA", "CC");
      }
    }
  }
  if (c_.DpvConfirmation == 1) {
    const bool boxStyle = p_.RunFlags[kFlagHighwayContract] != 0 || Is(c_.RecordType, "P") ||
                          Is(c_.RecordType, "R");
    if (boxStyle) {
      SetFootnotes(c_, "AA",
                   Empty(c_.PrimaryNumber) && Empty(c_.DualBoxNumber) ? "P1" : "P3");
    } else {
      SetFootnotes(c_, "AA", "M3");
    }
  }
  // A unique ZIP code overrides even an unconfirmed result, and returning here skips both the
  // attribute tests and the withdrawal.
  if (c_.MatchFlags[kUniqueZip] != 0 && !Empty(c_.CarrierRoute)) return Give(4, "AA", "U1");
  if (mode == 0) return c_.DpvConfirmation;

  code = c_.DpvConfirmation;
  if (code >= 2 && code <= 4) {
    AttributeTests();
  } else if (code == 1) {
    // The withdrawal changes the request's first candidate, which need not be the one checked
    // here.
    m.WithdrawMatch(p_);
  }
  // Comes last because the key was built from the add-on cleared here. "R7" takes the second
  // footnote if free, else overwrites the third.
  if (Is(c_.CarrierRoute, "R777")) {
    if (Empty(c_.DpvFootnote2)) {
      c_.DpvFootnote2.SetCString("R7");
    } else {
      c_.DpvFootnote3.SetCString("R7");
    }
    Clear(c_.Zip4);
  }
  return code;
}

}  // namespace

// Returns 4 for confirmed, 3 when confirmed only without the unit or letter suffix, 2 for a
// partial answer such as a missing unit, 1 for not confirmed and 0 when no probe was made. Mode 0
// stops after the code and footnotes; other modes add attributes, mailbox rewriting and
// withdrawal.
std::int32_t CassMatcher::CheckDeliveryPoint(CassProcessor& p, CassCandidate& c,
                                             std::int32_t mode) {
  const CassTableSet* set =
      m_pEmbeddedTables != nullptr ? m_pEmbeddedTables->GetCassTableSet() : nullptr;
  const DeliveryPointTables tables(set);
  const int status = tables.GetStatus();
  const bool notChecked =
      p.CertifiedMode == 0 || set == nullptr || status == 1 || Empty(c.CarrierRoute);
  if (notChecked || status == 2) {
    // Incomplete tables take the match back, but only in the full check:
    // the light check of the ranking changes no other candidate.
    if (!notChecked && mode == 1) WithdrawMatch(p);
    c.DpvConfirmation = 0;
    SetFlags(c, -1);
    SetFootnotes(c, "A1", "");
    return 0;
  }
  Check check(p, c, tables, m_pAllocator, m_pContextCache);
  return check.Run(mode, *this);
}

// Withdraws in one of three depths: an ordinary match loses only its add-on and gets a status
// digit; a kept or unresolved one whose ZIP code differs from the parsed one loses only the
// add-on; otherwise the record's texts are emptied and the input lines put back. The confirmation
// code and footnotes are left alone.
void CassMatcher::WithdrawMatch(CassProcessor& p) {
  if (p.Candidates.Count() == 0) return;
  CassCandidate& f = *p.Candidates[0];
  Clear(f.DeliveryPoint);
  for (int flag : {27, 28, 29, 30}) f.MatchFlags[flag] = 0;
  if (f.MatchFlags[kMatchKept] == 0 && f.MatchFlags[kUnresolved] == 0) {
    Clear(f.Zip4);
    p.ElementStatus.SetDigit2(1, 9);
    return;
  }
  if (!Empty(f.Zip4) && !f.Zip.Get().Equals(p.Parsed.Zip)) {
    Clear(f.Zip4);
    return;
  }
  // The county and every city form of the record go with the match: the
  // county (SecondProvince) and its name, the alternative, the abbreviated
  // (LocalityVariant) and the preferred (LocalityLastLine) city.
  for (LazyByteString* t :
       {&f.Zip, &f.Zip4, &f.CarrierRoute, &f.Firm, &f.DeliveryLine, &f.SecondLine,
        &f.Urbanization, &f.City, &f.State, &f.SecondProvince, &f.CountyName,
        &f.CityAlternative, &f.LocalityVariant, &f.LocalityLastLine,
        &f.DualBoxNumber, &f.PrimaryNumber, &f.Parts.PreDirectional, &f.Parts.StreetName,
        &f.Parts.StreetSuffix, &f.Parts.PostDirectional, &f.UnitDesignator1, &f.UnitNumber1,
        &f.UnitDesignator2, &f.UnitNumber2, &f.UnitDesignator3, &f.UnitNumber3, &f.LastLine}) {
    Clear(*t);
  }
  auto restore = [](LazyByteString& target, const ByteString& source) {
    // An empty input line leaves its field cleared.
    if (!source.IsEmpty()) target.Set(source);
  };
  const bool swapped = p.RunFlags[kFlagSwappedFirstLines] != 0;
  // When the first two lines were swapped, each returns to the other's field.
  restore(swapped ? f.DeliveryLine : f.Firm, p.Input.Organization);
  restore(swapped ? f.Firm : f.DeliveryLine, p.Input.DeliveryLine);
  restore(f.SecondLine, p.Input.DeliveryLine2);
  restore(f.Urbanization, p.Input.Urbanization);
  restore(f.LastLine, p.Input.LastLine);
}

}  // namespace QV
