// CassMatcher::CompleteCandidate: the chosen candidate written into a
// result candidate of the request. Field by field the result takes the
// reference record's value or the input's own, by the processing level
// (certified, delivery-point, street or locality level) and the kind of
// record (box, rural route, high-rise); it also keeps the input lines the
// address did not use, picks the ZIP code and add-on, fixes the city and
// sets the record-type flags and two status digits.
//
// The request's texts read here: the parsed firm, city, ZIP code, add-on,
// primary number and the designator beside it, PO box number, mailbox,
// street and units (Parsed), their standard forms (Standard: the last-line
// city and ZIP code, the primary number, the units as triples, the PO box
// word and number, the second street reading) and the second organisation
// line (Input). The lines the line parser set aside are Parsed.Residue.
//
// The PO box is the dual box throughout: the line parser writes a "PO BOX
// 123" line into Parsed and Standard DualBoxDesignator/DualBoxNumber, the
// result's box number is the candidate's DualBoxNumber, which the
// delivery-line assembly and the result writer read. RouteBoxNumber is the
// third text of a route or street line's number split and is not read here.
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/checks/FinalStageNames.h"
#include "usa/DeliveryPoint.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace FinalStage;

// Trailing (record) bytes.
constexpr int kCopiedRecordByte = 1;
constexpr int kDzpZipListed = 3;
// Street extra texts: the name variant, the saved copy of the whole street
// and the four parts, the saved copy of extra text 5.
constexpr int kStreetAltPart = 2;
constexpr int kSavedStreet = 6;
constexpr int kSavedExtra = 11;
constexpr int kExtraSource = 5;
constexpr int kLastExtra = 13;
// Status digits of the second string.
constexpr int kCityDigit = 2;
constexpr int kStreetDigit = 6;
constexpr std::uint32_t kMaxKeyLength = 28;
constexpr std::uint32_t kShortCityLength = 13;


// The index of `v` in `t` at or after 0, or -1.
std::int64_t IndexOf(const ByteString& t, const char* v) {
  const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(v));
  for (std::uint32_t i = 0; n != 0 && i + n <= t.GetLength(); ++i) {
    if (std::memcmp(t.GetBuffer() + i, v, n) == 0) return i;
  }
  return -1;
}

std::uint8_t First(const ByteString& t) { return t.GetLength() == 0 ? 0 : t.GetCharAt(0); }

class Completion : StageAccess {
 public:
  Completion(CassMatcher& m, CassProcessor& p, CassCandidate& t, CassCandidate& s, bool further)
      : StageAccess(m, p), t_(t), s_(s), further_(further) {}

  void Run();

 private:
  bool NumberUsable() const {
    return !Empty(s_.PrimaryNumber) && !Is(s_.PrimaryNumber, "-");
  }
  bool FullLevel() const { return Certified() || (!LocalityLevel() && !StreetLevel()); }

  void RecipientLine();
  void UnusedLines();
  void DeliveryPart();
  void BoxRecordAtLocality();
  void InputStreet();
  void CandidateStreet();
  void UnitsFromInput();
  void SecondaryText();
  void MailboxAndBox();
  void LevelFill();
  void ZipAndAddOn();
  void ZipKeyCheck();
  void CityAlias();
  void Codes();
  void RecordTypeFlags();
  void StreetRefresh();
  void ShortCity();
  void StatusDigits();

  CassCandidate& t_;
  CassCandidate& s_;
  bool further_;
};

void Completion::RecipientLine() {
  const ByteString& line = s_.Firm.Get();
  if (MatcherText::Contains(line, "#")) return;
  const ByteString& firm = p_.Parsed.Firm;
  const ByteString upper = Upper(firm);
  const std::uint8_t c = First(line);
  if (c == First(firm) || c == First(upper) || c == First(p_.Input.Organization2) ||
      IndexOf(upper, " LIMITED") >= 1) {
    t_.Firm.SetFromLazy(s_.Firm);
  }
}

void Completion::UnusedLines() {
  auto& lines = p_.Parsed.Residue.Lines;
  constexpr int n = UsResidueLines::kCount;
  int i = 0;
  while (i < n && !Empty(lines[i])) {
    const ByteString upper = Upper(lines[i]);
    if (Same(t_.City, upper) || Same(t_.Urbanization, upper)) {
      int j = i;
      for (; j + 1 < n && !Empty(lines[j + 1]); ++j) lines[j].Assign(lines[j + 1]);
      lines[j].Clear();
      continue;
    }
    t_.AlternativeLines[i].Set(lines[i]);
    ++i;
  }
}

void Completion::UnitsFromInput() {
  const CassParsedFields& in = p_.Parsed;
  t_.UnitDesignator1.Set(in.UnitType1);
  t_.UnitNumber1.Set(in.UnitNumber1);
  t_.UnitDesignator2.Set(in.UnitType2);
  t_.UnitNumber2.Set(in.UnitNumber2);
  t_.UnitDesignator3.Set(in.UnitType3);
  t_.UnitNumber3.Set(in.UnitNumber3);
}

void Completion::BoxRecordAtLocality() {
  t_.DualBoxNumber.SetFromLazy(s_.PrimaryNumber);
  const UsAddressParts& alt = p_.Standard.Parts;
  const CassStandardFields& std = p_.Standard;
  if (Flag(kRunHasPoBox) && (Flag(kRunHasStreet) || !Empty(alt.StreetName))) {
    t_.PrimaryNumber.Set(std.PrimaryNumber);
    t_.Parts.PreDirectional.SetFromLazy(alt.PreDirectional);
    t_.Parts.StreetName.SetFromLazy(p_.Parsed.Parts.StreetName);
    t_.Parts.StreetSuffix.SetFromLazy(alt.StreetSuffix);
    t_.Parts.ExtraTexts[kStreetAltPart].SetFromLazy(alt.ExtraTexts[kStreetAltPart]);
    t_.Parts.PostDirectional.SetFromLazy(alt.PostDirectional);
    t_.UnitDesignator1.Set(std.UnitType1);
    t_.UnitDesignator1Alt.Set(std.UnitTypeAlt1);
    t_.UnitNumber1.Set(std.UnitNumber1);
    t_.UnitDesignator2.Set(std.UnitType2);
    t_.UnitDesignator2Alt.Set(std.UnitTypeAlt2);
    t_.UnitNumber2.Set(std.UnitNumber2);
    t_.UnitDesignator3.Set(std.UnitType3);
    t_.UnitDesignator3Alt.Set(std.UnitTypeAlt3);
    t_.UnitNumber3.Set(std.UnitNumber3);
  } else if (!Empty(std.DualBoxDesignator) && !Empty(std.DualBoxNumber)) {
    t_.Parts.StreetName.Set(std.DualBoxDesignator);
  }
  if (std.DualBoxNumber.Differs(p_.Parsed.PmbNumber)) {
    t_.PmbDesignator.Set(p_.Parsed.PmbDesignator);
    t_.PmbNumber.Set(p_.Parsed.PmbNumber);
  }
}

void Completion::InputStreet() {
  const UsAddressParts& in = p_.Parsed.Parts;
  UsAddressParts& to = t_.Parts;
  to.WholeStreet.SetFromLazy(in.WholeStreet);
  to.PreDirectional.SetFromLazy(in.PreDirectional);
  to.StreetName.SetFromLazy(in.StreetName);
  to.StreetSuffix.SetFromLazy(in.StreetSuffix);
  to.PostDirectional.SetFromLazy(in.PostDirectional);
  for (int k : {1, 2, 3, 4, 12, 13}) to.ExtraTexts[k].SetFromLazy(in.ExtraTexts[k]);
  to.Codes[0] = in.Codes[0];
  to.Codes[1] = in.Codes[1];
  std::memcpy(to.Marks, in.Marks, sizeof to.Marks);
  if (Empty(to.WholeStreet)) to.JoinStreet();
  if (Flag(kRunNoBlankBeforeSuffix)) {
    to.StreetName.Append(in.StreetSuffix.Get());
    ClearLazy(to.StreetSuffix);
    ClearLazy(to.ExtraTexts[kStreetAltPart]);
    ClearLazy(to.ExtraTexts[9]);
  }
  UnitsFromInput();
}

void Completion::CandidateStreet() {
  const UsAddressParts& from = s_.Parts;
  UsAddressParts& to = t_.Parts;
  const CassStandardFields& std = p_.Standard;
  to.PreDirectional.SetFromLazy(from.PreDirectional);
  to.StreetName.SetFromLazy(from.StreetName);
  to.StreetSuffix.SetFromLazy(from.StreetSuffix);
  if (Empty(from.ExtraTexts[kStreetAltPart])) {
    to.ExtraTexts[kStreetAltPart].SetFromLazy(std.Parts.ExtraTexts[kStreetAltPart]);
  } else {
    to.ExtraTexts[kStreetAltPart].SetFromLazy(from.ExtraTexts[kStreetAltPart]);
  }
  to.PostDirectional.SetFromLazy(from.PostDirectional);
  to.WholeStreet.SetFromLazy(from.WholeStreet);
  t_.UnitDesignator1.SetFromLazy(s_.UnitDesignator1);
  t_.UnitNumber1.SetFromLazy(s_.UnitNumber1);
  t_.UnitDesignator2.SetFromLazy(s_.UnitDesignator2);
  t_.UnitNumber2.SetFromLazy(s_.UnitNumber2);
  t_.UnitDesignator3.SetFromLazy(s_.UnitDesignator3);
  t_.UnitNumber3.SetFromLazy(s_.UnitNumber3);
  // A designator as entered that the record lacks comes from the request.
  const std::pair<LazyByteString*, const LazyByteString*> alts[] = {
      {&t_.UnitDesignator1Alt, &s_.UnitDesignator1Alt},
      {&t_.UnitDesignator2Alt, &s_.UnitDesignator2Alt},
      {&t_.UnitDesignator3Alt, &s_.UnitDesignator3Alt}};
  const ByteString* entered[] = {&std.UnitTypeAlt1, &std.UnitTypeAlt2, &std.UnitTypeAlt3};
  for (int k = 0; k < 3; ++k) {
    if (Empty(*alts[k].second)) {
      alts[k].first->Set(*entered[k]);
    } else {
      alts[k].first->SetFromLazy(*alts[k].second);
    }
  }
  // A second number joined to the primary one ("12-3") that the unit did
  // not take is kept as an unused line.
  if (s_.MatchKind == 4 && Flag(kRunSpanishFormA) && !Same(t_.UnitNumber1, p_.Parsed.UnitNumber1) &&
      Empty(t_.UnitNumber2)) {
    const ByteString& number = p_.Parsed.PrimaryNumber;
    const std::uint32_t dash = number.FindChar('-');
    if (dash != ByteString::kNotFound) {
      auto& lines = p_.Parsed.Residue.Lines;
      for (int i = 0; i < UsResidueLines::kCount; ++i) {
        if (!Empty(lines[i])) continue;
        lines[i].AssignSubstring(number, dash + 1, number.GetLength() - dash - 1);
        break;
      }
    }
  }
}

void Completion::SecondaryText() {
  const ByteString& text = s_.UnitListText.Get();
  if (s_.MatchFlags[kFlagSplitSecondaryText] == 0 || Empty(text) || !Empty(t_.UnitDesignator1) ||
      !Empty(t_.UnitNumber1)) {
    return;
  }
  const ByteString bar(p_.Allocator(), "|");
  if (text.CountOccurrences(bar) != 1) return;
  const std::uint32_t at = text.FindChar('|');
  ByteString designator(p_.Allocator());
  ByteString number(p_.Allocator());
  designator.AssignSubstring(text, 0, at);
  number.AssignSubstring(text, at + 1, text.GetLength() - at - 1);
  if (Empty(designator) || Empty(number) || MatcherText::Contains(number, "+") ||
      MatcherText::Contains(number, "=") || MatcherText::Contains(number, "~")) {
    ClearLazy(t_.UnitDesignator1);
    ClearLazy(t_.UnitNumber1);
    return;
  }
  t_.UnitDesignator1.Set(designator);
  t_.UnitNumber1.Set(number);
}

void Completion::MailboxAndBox() {
  const CassStandardFields& std = p_.Standard;
  if (std.DualBoxNumber.Differs(p_.Parsed.PmbNumber)) {
    t_.PmbDesignator.Set(p_.Parsed.PmbDesignator);
    t_.PmbNumber.Set(p_.Parsed.PmbNumber);
  }
  if (!Empty(std.DualBoxDesignator) && Same(t_.Parts.StreetName, std.DualBoxDesignator)) {
    ClearLazy(t_.Parts.StreetName);
    ClearLazy(t_.PrimaryNumber);
  }
  if (!(!Empty(std.DualBoxDesignator) && Empty(std.DualBoxNumber))) {
    t_.DualBoxNumber.Set(std.DualBoxNumber);
  }
}

void Completion::DeliveryPart() {
  const bool box = Is(s_.Parts.StreetName, "PO BOX");
  if ((LocalityLevel() || Is(s_.RecordType, "P")) && box) {
    BoxRecordAtLocality();
  } else if (box) {
    if (NumberUsable() && FullLevel()) t_.DualBoxNumber.SetFromLazy(s_.PrimaryNumber);
  } else {
    if (!Is(s_.RecordType, "R") && !Flag(kRunHasMilitaryBox)) {
      if (NumberUsable() && FullLevel()) t_.PrimaryNumber.SetFromLazy(s_.PrimaryNumber);
    } else if (NumberUsable()) {
      // A route number follows the box number already there ("7" and "12"
      // give "712").
      t_.PrimaryNumber.Append(s_.PrimaryNumber.Get());
    }
    if (Certified()) {
      CandidateStreet();
    } else if (LocalityLevel()) {
      InputStreet();
    } else if (StreetLevel() || p_.DeliveryPointLevelScope != 0) {
      const UsAddressParts& from = s_.Parts;
      UsAddressParts& to = t_.Parts;
      to.PreDirectional.SetFromLazy(from.PreDirectional);
      to.StreetName.SetFromLazy(from.StreetName);
      to.StreetSuffix.SetFromLazy(from.StreetSuffix);
      to.ExtraTexts[kStreetAltPart].SetFromLazy(Empty(from.ExtraTexts[kStreetAltPart])
                                                    ? p_.Standard.Parts.ExtraTexts[kStreetAltPart]
                                                    : from.ExtraTexts[kStreetAltPart]);
      to.PostDirectional.SetFromLazy(from.PostDirectional);
      to.WholeStreet.SetFromLazy(from.WholeStreet);
      UnitsFromInput();
    } else {
      CandidateStreet();
    }
    SecondaryText();
    MailboxAndBox();
  }
  LevelFill();
}

void Completion::LevelFill() {
  if (Certified() || (!LocalityLevel() && !StreetLevel())) return;
  const CassParsedFields& in = p_.Parsed;
  if (Empty(t_.DualBoxNumber) && !Empty(in.DualBoxNumber)) t_.DualBoxNumber.Set(in.DualBoxNumber);
  if (Empty(t_.PrimaryNumber) && !Empty(in.PrimaryNumber) &&
      (!Empty(p_.Standard.Parts.StreetName) || Empty(p_.Standard.DualBoxNumber))) {
    t_.PrimaryNumber.Set(in.PrimaryNumber);
    // The designator parsed beside the number ("BOX" of "RR 2 BOX 15")
    // goes with it.
    t_.BoxDesignator.Set(in.RouteBoxDesignator);
  }
}

void Completion::ZipKeyCheck() {
  const ByteString& zip = t_.Zip.Get();
  if (Empty(zip) || zip.GetLength() > kMaxKeyLength) return;
  if (m_.m_usTables.FindText(UsTableRoles::kZipIndex, zip) != 0) s_.MatchFlags[kFlagZipKeyListed] = 1;
}

void Completion::ZipAndAddOn() {
  const CassParsedFields& in = p_.Parsed;
  const ByteString& lastLineZip = p_.Standard.Zip;
  if (FullLevel()) {
    t_.Zip.SetFromLazy(s_.Zip);
    if (!Is(s_.Zip4, "0000") && !(Is(s_.Zip4, "9999") && !Flag(kRunHasGeneralDelivery))) {
      t_.Zip4.SetFromLazy(s_.Zip4);
    }
    return;
  }
  if (!LocalityLevel()) {
    if (s_.Zip.Get().Differs(in.Zip)) {
      t_.Zip.SetFromLazy(s_.Zip);
    } else {
      t_.Zip.Set(in.Zip);
      t_.Zip4.Set(in.Zip4);
    }
    return;
  }
  bool check = true;
  if (Empty(lastLineZip) && !Empty(s_.Zip)) {
    t_.Zip.SetFromLazy(s_.Zip);
  } else if (further_ && !m_.IsKnownZipCityPair(lastLineZip, t_.City.Get())) {
    t_.Zip.SetFromLazy(s_.Zip);
  } else if (in.Zip.Differs(lastLineZip) && !Empty(lastLineZip) && !Empty(s_.Zip) &&
             s_.Zip.Get().GetLength() >= 3 && lastLineZip.GetLength() >= 3 &&
             std::memcmp(s_.Zip.Get().GetBuffer(), lastLineZip.GetBuffer(), 3) == 0) {
    t_.Zip.Set(lastLineZip);
  } else {
    t_.Zip.Set(in.Zip);
    check = s_.MatchFlags[kFlagZipPairListed] != 0;
  }
  if (check) ZipKeyCheck();
  t_.Zip4.Set(in.Zip4);
}

void Completion::CityAlias() {
  if (Certified() || !LocalityLevel()) return;
  const ByteString& inputCity = p_.Parsed.City;
  const ByteString& lastLineCity = p_.Standard.City;
  if (Same(t_.City, inputCity) || Same(t_.City, lastLineCity)) return;
  if (!Same(s_.LocalityLastLine, inputCity) && !Same(s_.LocalityLastLine, lastLineCity)) return;
  t_.City.SetFromLazy(s_.LocalityLastLine);
  // The city penalty is given back.
  if (s_.MatchScore <= 9999) {
    s_.MatchScore = s_.MatchScore + 1000 - static_cast<std::int32_t>(s_.LocalityScore / 100);
  }
}

void Completion::Codes() {
  for (auto member : {&CassCandidate::SecondProvince, &CassCandidate::State,
                      &CassCandidate::DeliveryPoint, &CassCandidate::CarrierRoute,
                      &CassCandidate::RecordType, &CassCandidate::FinanceNumber,
                      &CassCandidate::LacsIndicator, &CassCandidate::CongressionalDistrict,
                      &CassCandidate::CountyCode, &CassCandidate::CountyName,
                      &CassCandidate::TimeZone, &CassCandidate::LacsLinkReturnCode}) {
    (t_.*member).SetFromLazy(s_.*member);
  }
  t_.UnitState = s_.UnitState;
  t_.RankLevel = s_.RankLevel;
  t_.RankClass = s_.RankClass;
  t_.DpvConfirmation = s_.DpvConfirmation;
  t_.DpvCmra = s_.DpvCmra;
  t_.DpvPbsa = s_.DpvPbsa;
  t_.DpvDoorNotAccessible = s_.DpvDoorNotAccessible;
  t_.DpvNoStat = s_.DpvNoStat;
  t_.DpvFalsePositive = s_.DpvFalsePositive;
  t_.Dsf2Vacant = s_.Dsf2Vacant;
  t_.Dsf2NoStats = s_.Dsf2NoStats;
  // The number try's kind, under both of its names: the status writers
  // read NumberState of the result.
  t_.MatchKind = s_.MatchKind;
  t_.NumberState = s_.NumberState;
  t_.Parts.Codes[0] = Certified() || !LocalityLevel() ? s_.Parts.Codes[0] : 0;
  t_.Parts.ExtraTexts[kLastExtra].SetFromLazy(s_.Parts.ExtraTexts[kLastExtra]);
  std::memcpy(t_.Parts.Marks, s_.Parts.Marks, sizeof t_.Parts.Marks);
  t_.RecordFlags[kCopiedRecordByte] = s_.RecordFlags[kCopiedRecordByte];
}

void Completion::RecordTypeFlags() {
  std::uint8_t* f = t_.MatchFlags;
  f[kFlagHighRiseDefault] = f[kFlagHighRiseOther] = f[kFlagRuralNoNumber] = f[kFlagRuralOther] = 0;
  if (Is(t_.RecordType, "R") && t_.MatchKind == 1 && Empty(t_.PrimaryNumber)) {
    f[kFlagRuralNoNumber] = 1;
  } else if (Is(t_.RecordType, "R")) {
    f[kFlagRuralOther] = 1;
  } else if (Is(t_.RecordType, "H") && IsHighriseDefault(s_, p_)) {
    f[kFlagHighRiseDefault] = 1;
  } else if (Is(t_.RecordType, "H")) {
    f[kFlagHighRiseOther] = 1;
  }
  for (int k = 0; k < CassCandidate::kMatchFlagCount; ++k) {
    if (k < kFlagHighRiseDefault || k > kFlagRuralOther) f[k] = s_.MatchFlags[k];
  }
  t_.MatchScore = s_.MatchScore;
  t_.LocalityScore = s_.LocalityScore;
  t_.StateScore = s_.StateScore;
  t_.ZipScore = s_.ZipScore;
  t_.MismatchCount = s_.MismatchCount;
  t_.FirmScore = s_.FirmScore;
  t_.UnitFirmScore = s_.UnitFirmScore;
  t_.UrbanizationState = s_.UrbanizationState;
  t_.StreetPoints = s_.StreetPoints;
  // The saved street.
  UsAddressParts& to = t_.Parts;
  const LazyByteString* saved[] = {&to.WholeStreet, &to.PreDirectional, &to.StreetName,
                                   &to.StreetSuffix, &to.PostDirectional};
  for (int k = 0; k < 5; ++k) to.ExtraTexts[kSavedStreet + k].SetFromLazy(*saved[k]);
  to.ExtraTexts[kSavedExtra].SetFromLazy(to.ExtraTexts[kExtraSource]);
}

// A street that the final stage found through an alias is looked up again
// under its ZIP code, unless the request keeps street aliases; the line
// text it goes by is the number and the saved street when the line
// assembly left none.
void Completion::StreetRefresh() {
  if (p_.PreserveStreetAlias != 0 || s_.MatchFlags[kFlagStreetRefresh] == 0) return;
  UsAddressParts& to = t_.Parts;
  if (Empty(to.ExtraTexts[kSavedExtra])) {
    ByteString line(p_.Allocator(), t_.PrimaryNumber.Get());
    line.AppendChar(' ');
    line.Append(to.ExtraTexts[kSavedStreet].Get());
    to.ExtraTexts[kSavedExtra].Set(line);
  }
  m_.RefreshCandidateStreet(p_, t_, false, false, true);
}

// With short city names a city longer than 13 characters takes its
// abbreviation; the street is then refreshed and checked again whatever the
// city's length.
void Completion::ShortCity() {
  if (p_.AbbreviateElements == 0) return;
  if (t_.City.Get().GetLength() > kShortCityLength) {
    if (!Empty(s_.LocalityVariant)) {
      t_.City.SetFromLazy(s_.LocalityVariant);
    } else {
      ByteString city(t_.City.Get());
      AbbreviateCityName(city, kShortCityLength);
      t_.City.Set(city);
    }
  }
  m_.RefreshCandidateStreet(p_, t_, false, false, true);
  m_.RecheckStreet(p_, t_, false, false, false, nullptr);
}

void Completion::StatusDigits() {
  ElementStatusCodes& codes = p_.ElementStatus;
  if (t_.City.Get().Differs(t_.LocalityLastLine.Get())) {
    codes.SetDigit2(kCityDigit, 5);
  } else if (codes.GetDigit2(kCityDigit) == 5) {
    codes.SetDigit2(kCityDigit, 0);
  }
  if (codes.GetDigit2(kStreetDigit) != 4) return;
  const UsAddressParts& alt = p_.Standard.Parts;
  const UsAddressParts& in = p_.Parsed.Parts;
  const UsAddressParts& to = t_.Parts;
  auto agrees = [&to](const LazyByteString& a, const LazyByteString UsAddressParts::* part) {
    return !Empty(a) && a.Get().Equals((to.*part).Get());
  };
  const bool pre = agrees(alt.PreDirectional, &UsAddressParts::PreDirectional) ||
                   agrees(in.PreDirectional, &UsAddressParts::PreDirectional);
  const bool post = agrees(alt.PostDirectional, &UsAddressParts::PostDirectional) ||
                    agrees(in.PostDirectional, &UsAddressParts::PostDirectional);
  if (pre || post) codes.SetDigit2(kStreetDigit, 0);
}

void Completion::Run() {
  t_.MatchScore = s_.MatchScore;
  RecipientLine();
  for (auto member : {&CassCandidate::DeliveryLine, &CassCandidate::SecondLine,
                      &CassCandidate::LastLine, &CassCandidate::City,
                      &CassCandidate::LocalityVariant, &CassCandidate::LocalityLastLine,
                      &CassCandidate::UnitListText, &CassCandidate::ReferenceFirm}) {
    (t_.*member).SetFromLazy(s_.*member);
  }
  if (Is(s_.State, "PR")) t_.Urbanization.SetFromLazy(s_.Urbanization);
  UnusedLines();
  DeliveryPart();
  t_.Parts.JoinStreet();
  ZipAndAddOn();
  t_.RecordFlags[kDzpZipListed] = m_.IsMarkedZip(t_.Zip.Get()) ? 1 : 0;
  CityAlias();
  Codes();
  RecordTypeFlags();
  StreetRefresh();
  ShortCity();
  StatusDigits();
}

}  // namespace

void CassMatcher::CompleteCandidate(CassProcessor& p, CassCandidate& target, CassCandidate& source,
                                    bool further) {
  Completion(*this, p, target, source, further).Run();
}

}  // namespace QV
