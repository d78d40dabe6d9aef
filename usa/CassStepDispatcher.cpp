// CassStepDispatcher: the route that finishes one candidate, and the
// completion of an unmatched candidate from the input.
#include "usa/CassProcessor.h"
#include "usa/CassSteps.h"
#include "usa/UsParserFlags.h"
#include "usa/UsTextHelpers.h"
#include "usa/checks/CandidateFootnoteReset.h"

namespace QV {

namespace {

namespace F = UsParserFlag;
// The constants from here to kCarrierRouteKept index RunFlags, next to the names in UsParserFlag.
constexpr int kUrbanizationInStreet = 15;
constexpr int kUrbanizationFirst = 19;
constexpr int kFirmIsDeliveryLine = 28;
// StatusPositions::kLetterMoved holds the same index for the status digits, so the two must stay
// equal.
constexpr int kLetterMoved = 43;
constexpr int kDropUnit = 52;
constexpr int kUnitNumberKept = 59;
constexpr int kCarrierRouteKept = 67;
// This constant and the three after it index ExtraTexts of the address parts, not RunFlags.
constexpr int kSuffixWordText = 2;
constexpr int kSuffixText9 = 9;
constexpr int kStandardLine = 5;
constexpr int kFirstStandardLine = 11;

CassCandidate& Candidate(CassProcessor& p, std::uint64_t index) { return *p.Candidates[index]; }
bool Flag(const CassProcessor& p, int k) { return p.RunFlags[k] != 0; }
void Clear(LazyByteString& f) { f.Set(ByteString(f.GetAllocator())); }

// The markup "|_" and the line.
void LiteralMarkup(LazyByteString& markup, const ByteString& line) {
  // AppendMarkupComponent adds to the markup it is given, so the old one is emptied first or the
  // line would appear twice.
  markup.Materialise().Clear();
  AppendMarkupComponent(markup.Materialise(), '_', line);
}

// Puts a letter that had been joined to the house number back in front of the street name, on the
// parsed and the standard side alike. "12N" with street "MAIN" becomes "12" with "N MAIN". The
// letter is copied before the loop because the loop shortens the parsed number it comes from.
// JoinStreet then renews the whole street. An empty number changes nothing.
void UndoMovedLetter(CassProcessor& p) {
  ByteString number(p.Allocator(), p.Parsed.PrimaryNumber);
  if (number.IsEmpty()) return;
  const std::uint32_t n = number.GetLength();
  const std::uint32_t keep = number.GetCharAt(n - 1) == '.' && n >= 2 ? 2 : 1;
  ByteString moved(p.Allocator(), number);
  moved.KeepRight(static_cast<std::int32_t>(keep));
  for (CassElementFields* side : {static_cast<CassElementFields*>(&p.Parsed),
                                  static_cast<CassElementFields*>(&p.Standard)}) {
    ByteString& primary = side->PrimaryNumber;
    if (!primary.IsEmpty()) primary.Truncate(static_cast<std::int32_t>(primary.GetLength() - 1));
    ByteString name(p.Allocator(), moved);
    name.AppendChar(' ');
    name.Append(side->Parts.StreetName.Get());
    side->Parts.StreetName.Set(name);
    side->Parts.JoinStreet();
  }
}

void CopyInputUrbanization(CassProcessor& p, std::uint64_t index) {
  Candidate(p, index).Urbanization.Set(p.Input.Urbanization);
  // When the same text was also kept as residue it is removed there, or the result writer would
  // give it as urbanization and again as a residue line.
  if (p.Parsed.Residue.Lines[0].Equals(p.Input.Urbanization)) p.Parsed.Residue.Lines[0].Clear();
}

// The first word of the parsed urbanization goes when its kind is 4
// ("URB" was put in front of it).
void DropUrbPrefix(CassProcessor& p) {
  if (p.Parsed.Parts.Codes[1] == 4) p.Parsed.Urbanization.DropFirstWord().Trim();
}

}  // namespace

// Builds the candidate's lines from the input as parsed. Military and route addresses have
// builders of their own and end there; otherwise general delivery, street, box and PMB are handled
// one after the other, and several may apply to one address.
void RunParsedComponentSteps(UsTableHandle, CassProcessor& p, std::uint64_t index) {
  if (Flag(p, F::kMilitary)) return BuildMilitaryLineParsed(p, index);
  if (Flag(p, F::kRuralRoute) || Flag(p, F::kHighwayContract)) {
    return BuildRouteLineParsed(p, index);
  }
  if (Flag(p, F::kGeneralDelivery)) {
    Candidate(p, index).GeneralDelivery.Set(p.Parsed.GeneralDelivery);
  }
  if (Flag(p, F::kHasStreet)) BuildStreetLineParsed(p, index);
  if (Flag(p, F::kHasBox)) BuildPoBoxLineParsed(p, index);
  if (!p.Standard.PmbNumber.IsEmpty()) BuildPmbParsed(p, index);
}

// The same choice as for the parsed parts, but with the standardised texts. Without
// withUnitDesignators the street line is built but BuildUnitLineStandard is skipped, which
// FinishWithoutZip4 uses for its second run.
void RunStandardisedComponentSteps(UsTableHandle, CassProcessor& p, std::uint64_t index,
                                   bool withUnitDesignators) {
  if (Flag(p, F::kMilitary)) return BuildMilitaryLineStandard(p, index);
  if (Flag(p, F::kRuralRoute) || Flag(p, F::kHighwayContract)) {
    return BuildRouteLineStandard(p, index);
  }
  if (Flag(p, F::kGeneralDelivery)) BuildGeneralDeliveryStandard(p, index);
  if (Flag(p, F::kHasStreet)) {
    BuildStreetLineStandard(p, index);
    if (withUnitDesignators) BuildUnitLineStandard(p, index);
  }
  if (Flag(p, F::kHasBox)) BuildPoBoxLineStandard(p, index);
  if (!p.Standard.PmbNumber.IsEmpty()) BuildPmbStandard(p, index);
}

// Builds the lines from the candidate's own data. Here the military and route builders also need a
// fitting record type: S or F for military, R for a route. With another type, the address goes
// through the ordinary street and box steps. `done` is used instead of an early return because the
// steps at the end apply to both ways.
void RunMatchedComponentSteps(UsTableHandle, CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const ByteString& type = c.RecordType.Get();
  bool done = false;
  if (Flag(p, F::kMilitary) && (UsText::Equals(type, "S") || UsText::Equals(type, "F"))) {
    BuildMilitaryLineMatched(p, index);
    done = true;
  } else if ((Flag(p, F::kRuralRoute) || Flag(p, F::kHighwayContract)) &&
             UsText::Equals(type, "R")) {
    BuildRouteLineMatched(p, index);
    done = true;
  }
  if (!done) {
    if (Flag(p, F::kGeneralDelivery)) BuildGeneralDeliveryMatched(p, index);
    if (Flag(p, F::kHasStreet)) {
      BuildStreetLineMatched(p, index);
      BuildUnitLineMatched(p, index);
    }
    if (Flag(p, F::kHasBox)) BuildPoBoxLineMatched(p, index);
    if (!p.Standard.PmbNumber.IsEmpty()) BuildPmbStandard(p, index);
  }
  UsAddressParts& parts = c.Parts;
  const ByteString& whole = parts.WholeStreet.Get();
  // A candidate with a street but no delivery line yet gets one. On a rural route the route
  // builder is used even though the record type may have ruled it out above; otherwise the whole
  // street becomes the line.
  if (c.DeliveryLine.Get().IsEmpty() && !whole.IsEmpty()) {
    if (Flag(p, F::kRuralRoute)) {
      BuildRouteLineMatched(p, index);
    } else {
      const ByteString text(p.Allocator(), whole);
      c.DeliveryLine.Set(text);
      AppendMarkupComponent(c.DeliveryLineMarkup.Materialise(), '[', text);
    }
  }
  const ByteString& extra = parts.ExtraTexts[13].Get();
  if (p.CertifiedMode != 0 && !c.Firm.Get().IsEmpty() && c.RecordFlags[1] != 0 &&
      UsText::Equals(c.RecordType.Get(), "H") && !extra.IsEmpty() &&
      c.SecondLine.Get().IsEmpty() && parts.Marks[2] != 0) {
    c.SecondLine.Set(extra);
    AppendMarkupComponent(c.DeliveryLineMarkup.Materialise(), '_', extra);
  }
  if (!extra.IsEmpty() && parts.Marks[2] != 0) {
    // Looks for the first free alternative line and fills it unless the line before holds the same
    // text. With "A" and "B" stored, "B" adds nothing and "C" goes into the third. This keeps the
    // lines without gaps, which the result writer's loop needs; when they are all taken the text
    // is dropped.
    for (int k = 0; k < CassCandidate::kAlternativeLineCount; ++k) {
      if (!c.AlternativeLines[k].Get().IsEmpty()) continue;
      if (k == 0 || !c.AlternativeLines[k - 1].Get().Equals(extra)) {
        c.AlternativeLines[k].Set(extra);
      }
      break;
    }
  }
}

// The firm is filled in first because RunMatchedComponentSteps tests it.
void FinishMatchedCandidate(UsTableHandle tables, CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  if (c.Firm.Get().IsEmpty()) c.Firm.Set(p.Parsed.Firm);
  RunMatchedComponentSteps(tables, p, index);
  BuildLastLineMatched(p, index);
}

// Treats an add-on with "ND" after its first character as no add-on: "12ND" is found at 2 and
// cleared, while "ND12" is found at 0 and kept. The record type goes whenever the add-on is empty,
// and the result writer then reports address type "U".
void ClearNoDataZip4(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const std::size_t nd = UsText::Find(c.Zip4.Get(), "ND");
  // The test for npos has to stay, since npos is itself greater than 0.
  if (nd != std::string_view::npos && nd > 0) {
    Clear(c.Zip4);
    Clear(c.RecordType);
    p.ElementStatus.SetDigit2(0, 9);
    c.MatchFlags[25] = 1;
  }
  if (c.Zip4.Get().IsEmpty()) Clear(c.RecordType);
}

// Finishes a candidate with the user's own address. The component steps run first, because the
// typed lines are compared with what they built. Firm and urbanization follow, and
// CopyInputPartsToCandidate comes after them, since it reads the parsed street name changed here
// and may append units to the finished delivery line.
void FinishFromInput(UsTableHandle tables, CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  if (p.StandardizeInvalid != 0) {
    RunStandardisedComponentSteps(tables, p, index, true);
  } else {
    RunParsedComponentSteps(tables, p, index);
  }
  CassInputFields& in = p.Input;
  in.DeliveryLine.TrimRight();
  in.DeliveryLine2.TrimRight();
  // Street and box came in on one line here, so a second line made by the steps would have no
  // counterpart in the input.
  if (Flag(p, F::kHasStreet) && Flag(p, F::kHasBox) && in.DeliveryLine2.IsEmpty()) {
    Clear(c.SecondLine);
    Clear(c.SecondLineMarkup);
  }
  if (p.StandardizeInvalid == 0) {
    // A typed line replaces the built one unless the other line already has the same text, so one
    // text does not appear twice. The test for the second line sees the delivery line as just
    // replaced.
    if (!in.DeliveryLine.IsEmpty() && !in.DeliveryLine.Equals(c.SecondLine.Get())) {
      c.DeliveryLine.Set(in.DeliveryLine);
      LiteralMarkup(c.DeliveryLineMarkup, in.DeliveryLine);
    }
    if (!in.DeliveryLine2.IsEmpty() && !in.DeliveryLine2.Equals(c.DeliveryLine.Get())) {
      c.SecondLine.Set(in.DeliveryLine2);
      LiteralMarkup(c.SecondLineMarkup, in.DeliveryLine2);
    }
  }
  // Organization and delivery line change places: the typed delivery line becomes the firm and the
  // typed organization the delivery line, with its markup rebuilt to match.
  if (Flag(p, kFirmIsDeliveryLine)) {
    c.Firm.Set(in.DeliveryLine);
    c.DeliveryLine.Set(in.Organization);
    c.DeliveryLineMarkup.Materialise().Clear();
    AppendMarkupComponent(c.DeliveryLineMarkup.Materialise(), '_', in.Organization);
  } else {
    c.Firm.Set(in.Organization);
  }
  UsAddressParts& parts = p.Parsed.Parts;
  // An urbanization found within the street goes back into the street name instead of the
  // urbanization field, on the side it stood. With "LAS LOMAS", street "MAIN" and suffix "ST", the
  // first case gives "LAS LOMAS MAIN" and leaves the suffix apart; the second gives "MAIN ST LAS
  // LOMAS".
  if (!Flag(p, kUrbanizationInStreet)) {
    CopyInputUrbanization(p, index);
  } else if (Flag(p, kUrbanizationFirst)) {
    DropUrbPrefix(p);
    ByteString name(p.Allocator(), p.Parsed.Urbanization);
    name.AppendChar(' ');
    name.Append(parts.StreetName.Get());
    parts.StreetName.Set(name);
  } else {
    DropUrbPrefix(p);
    ByteString name(p.Allocator(), parts.StreetName.Get());
    if (!parts.StreetSuffix.Get().IsEmpty()) {
      name.AppendChar(' ');
      name.Append(parts.StreetSuffix.Get());
      // The suffix is now inside the name; left in its own field it would come out twice.
      Clear(parts.StreetSuffix);
    }
    name.AppendChar(' ');
    name.Append(p.Parsed.Urbanization);
    parts.StreetName.Set(name);
  }
  if (p.ElementStatus.GetDigit1(5) == 2) p.ElementStatus.SetDigit1(5, 0);
  BuildLastLineParsed(p, index);
  CopyInputPartsToCandidate(tables, p, index);
  SetCandidateCodes(p, true, 0);
}

// Used for code 102. Unlike FinishFromInput it takes the typed lines without comparing them, then
// runs the standardised steps once more over the copied parts and builds the last line from the
// standard fields.
void FinishWithoutZip4(UsTableHandle tables, CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  if (p.StandardizeInvalid != 0) {
    RunStandardisedComponentSteps(tables, p, index, true);
  } else {
    RunParsedComponentSteps(tables, p, index);
  }
  CassInputFields& in = p.Input;
  c.DeliveryLine.Set(in.DeliveryLine);
  // An empty input line empties the candidate's line but not its markup. Readers therefore have to
  // test the line before using the markup, as the result writer does.
  if (!in.DeliveryLine.IsEmpty()) LiteralMarkup(c.DeliveryLineMarkup, in.DeliveryLine);
  c.SecondLine.Set(in.DeliveryLine2);
  if (!in.DeliveryLine2.IsEmpty()) LiteralMarkup(c.SecondLineMarkup, in.DeliveryLine2);
  // The typed organization is in place only while CopyInputPartsToCandidate looks for the unit
  // inside the firm; the parsed firm replaces it right afterwards.
  c.Firm.Set(in.Organization);
  CopyInputUrbanization(p, index);
  CopyInputPartsToCandidate(tables, p, index);
  c.Firm.Set(p.Parsed.Firm);
  c.Firm.Trim();
  RunStandardisedComponentSteps(tables, p, index, false);
  c.Urbanization.Set(!p.Standard.Urbanization.IsEmpty() ? p.Standard.Urbanization
                                                        : p.Parsed.Urbanization);
  c.Urbanization.Trim();
  BuildLastLineStandard(p, index);
  SetCandidateCodes(p, true, 0);
}

// Chooses between finishing a candidate from its own data and from the input, going by the step
// code, the run flags and the match state. An index out of range does nothing.
void DispatchCassStep(UsTableHandle tables, CassProcessor& p, std::uint64_t index,
                      std::int32_t code) {
  if (index >= p.Candidates.Count()) return;
  CassCandidate& c = Candidate(p, index);
  // Runs before any line is built so that the lines pick up the restored spellings. Certified mode
  // keeps the candidate's spellings.
  if (p.CertifiedMode == 0) RestoreCandidateSpellings(p, index);
  // Code 1 renews the last line only; the step code and the other fields stay as they are.
  if (code == 1) {
    BuildLastLineMatched(p, index);
    return;
  }
  if (code == 102) {
    // The add-on is cleared in the candidate, the standard and the parsed fields. Clearing the
    // candidate alone would not last, because CopyInputPartsToCandidate copies the parsed one back
    // outside certified mode.
    Clear(c.Zip4);
    p.Standard.Zip4.Clear();
    p.Parsed.Zip4.Clear();
    p.StepCode = 102;
    FinishWithoutZip4(tables, p, index);
    ClearNoDataZip4(p, index);
    p.StepsApplied = 1;
    return;
  }
  bool input = true;
  // The first rule that applies decides. Code 224 takes the candidate, the listed codes and a kept
  // carrier route take the input, and so does flag 20 with a DPV value of at most 1 or with city,
  // state and ZIP all empty. What is left goes by the carrier route: a candidate that has one is
  // finished as matched, one without it from the input.
  if (code == 224) {
    input = false;
  } else if (code == 0 || code == 66 || code == 68 || code == 69 || code == 158 ||
             code == 159 || code == 175 || code == 185 || code == 192) {
    input = true;
  } else if (Flag(p, kCarrierRouteKept)) {
    input = true;
  } else if (c.MatchFlags[20] != 0 &&
             (c.DpvConfirmation <= 1 || (c.City.Get().IsEmpty() && c.State.Get().IsEmpty() &&
                                         c.Zip.Get().IsEmpty()))) {
    input = true;
  } else {
    input = c.CarrierRoute.Get().IsEmpty();
  }
  // The scope shortcut: a candidate already good enough for the scope asked.
  if (p.CertifiedMode == 0 &&
      ((p.LocalityLevelScope != 0 && !c.City.Get().IsEmpty() &&
        (c.MatchFlags[32] != 0 || c.MatchFlags[31] != 0)) ||
       (p.StreetLevelScope != 0 && c.MatchFlags[33] != 0 &&
        !c.Parts.StreetName.Get().IsEmpty() && c.Parts.Codes[0] > 6363) ||
       (p.DeliveryPointLevelScope != 0 && c.MatchFlags[15] == 0 &&
        !c.Parts.ExtraTexts[0].Get().IsEmpty()))) {
    // This way returns before the choice made above is used, so even a code from the input list is
    // finished as matched here. StepsApplied is left alone.
    p.StepCode = code;
    if (c.Firm.Get().IsEmpty()) c.Firm.Set(p.Parsed.Firm);
    RunMatchedComponentSteps(tables, p, index);
    BuildLastLineMatched(p, index);
    ClearNoDataZip4(p, index);
    // Code 192 without a score gets 5000, which the result writer prints as "50.00". A score
    // already present is kept.
    if (code == 192 && c.MatchScore == 0) c.MatchScore = 5000;
    return;
  }
  // Set before the finishing steps, since CopyInputPartsToCandidate behaves differently for step
  // 192.
  p.StepCode = code;
  if (!input) {
    FinishMatchedCandidate(tables, p, index);
    ClearNoDataZip4(p, index);
  } else {
    if (Flag(p, kLetterMoved)) {
      UndoMovedLetter(p);
      // The parsed fields are shared by the processor's candidates. Without the reset, the next
      // candidate sent this way would lose another character from the house number.
      p.RunFlags[kLetterMoved] = 0;
    }
    // Both sides are cleared because CopyInputPartsToCandidate takes the first unit's number from
    // the standard fields when this flag is set and its type from the parsed or the standard ones.
    if (Flag(p, kDropUnit)) {
      p.Parsed.UnitNumber1.Clear();
      p.Parsed.UnitType1.Clear();
      p.Standard.UnitNumber1.Clear();
      p.Standard.UnitType1.Clear();
    }
    FinishFromInput(tables, p, index);
    p.StepsApplied = 1;
  }
  if (code == 192 && c.MatchScore == 0) c.MatchScore = 5000;
}

// Compares the whole text after upper-casing, so "sw" becomes "SOUTHWEST". A text that matches no
// pair, such as "NORTH", keeps its wording but stays upper-cased.
void ExpandDirectional(ByteString& text) {
  text.ToUpper();
  const char* pairs[8][2] = {{"E", "EAST"},       {"W", "WEST"},      {"N", "NORTH"},
                             {"S", "SOUTH"},      {"SW", "SOUTHWEST"}, {"SE", "SOUTHEAST"},
                             {"NW", "NORTHWEST"}, {"NE", "NORTHEAST"}};
  for (const auto& pair : pairs) {
    if (UsText::Equals(text, pair[0])) {
      text.AssignCString(pair[1]);
      return;
    }
  }
}

// Exchanges the candidate's descriptors for long forms, or for the spellings the user typed.
// LongDescriptors wins when both settings are on. The return value tells the caller that lines
// built earlier may be out of date; CopyInputPartsToCandidate rebuilds them on true.
bool RestoreCandidateSpellings(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  UsAddressParts& parts = c.Parts;
  bool changed = false;
  if (p.LongDescriptors != 0) {
    for (LazyByteString* d : {&parts.PreDirectional, &parts.PostDirectional}) {
      if (d->Get().IsEmpty()) continue;
      ExpandDirectional(d->Materialise());
      // Counts as a change for any direction present, even one that was already written out.
      changed = true;
    }
    const ByteString& word = parts.ExtraTexts[kSuffixWordText].Get();
    // The suffix is replaced only when there is one and its other form differs, for example "ST"
    // by "STREET". A street without a suffix does not gain one.
    if (!parts.StreetSuffix.Get().IsEmpty() && !word.IsEmpty() &&
        !parts.StreetSuffix.Get().Equals(word)) {
      parts.StreetSuffix.Set(ByteString(p.Allocator(), word));
      changed = true;
    }
    LazyByteString* units[2][2] = {{&c.UnitDesignator1, &c.UnitDesignator1Alt},
                                   {&c.UnitDesignator2, &c.UnitDesignator2Alt}};
    // Only the first two units have their alternative designators applied; a replacement also sets
    // match flag 38.
    for (auto& u : units) {
      const ByteString& alt = u[1]->Get();
      if (!u[0]->Get().IsEmpty() && !alt.IsEmpty() && !u[0]->Get().Equals(alt)) {
        u[0]->Set(ByteString(p.Allocator(), alt));
        c.MatchFlags[38] = 1;
        changed = true;
      }
    }
    if (changed && parts.Codes[0] == 10000) parts.Marks[6] = 1;
  } else if (p.PreserveDescriptors != 0 && parts.Marks[0] == 0) {
    // Works on a copy, so the parsed text keeps its periods for later readers while the candidate
    // gets "Ave" from "Ave.".
    auto restore = [&](LazyByteString& field, const ByteString& parsed) {
      ByteString text(p.Allocator(), parsed);
      text.RemoveChar('.');
      field.Set(text);
      changed = true;
    };
    const UsAddressParts& w = p.Parsed.Parts;
    const UsAddressParts& s = p.Standard.Parts;
    auto direction = [&](LazyByteString& field, const LazyByteString& parsedSame,
                         const LazyByteString& standardSame, const LazyByteString& parsedOther,
                         const LazyByteString& own, const LazyByteString& standardOther) {
      const ByteString& value = field.Get();
      if (value.IsEmpty()) return;
      // The candidate's direction has to equal the standard form of the parsed one, which shows
      // that both mean the same direction. A different length then marks a different spelling:
      // with candidate "N", standard "N" and typed "NORTH", the candidate gets "NORTH".
      if (!parsedSame.Get().IsEmpty() && value.Equals(standardSame.Get())) {
        if (value.GetLength() != parsedSame.Get().GetLength()) restore(field, parsedSame.Get());
      } else if (!parsedOther.Get().IsEmpty() && own.Get().IsEmpty() &&
                 value.Equals(standardOther.Get())) {
        if (value.GetLength() != parsedSame.Get().GetLength()) restore(field, parsedOther.Get());
      }
    };
    direction(parts.PreDirectional, w.PreDirectional, s.PreDirectional, w.PostDirectional,
              parts.PostDirectional, s.PostDirectional);
    direction(parts.PostDirectional, w.PostDirectional, s.PostDirectional, w.PreDirectional,
              parts.PreDirectional, s.PreDirectional);
    const ByteString& suffix = parts.StreetSuffix.Get();
    const ByteString& parsedSuffix = w.StreetSuffix.Get();
    // The same first letter with a different length is taken as another spelling of the same
    // suffix: "AVE" gives way to a typed "AVENUE", but "BLVD" stays against "ST". The emptiness
    // tests must come first, because character 0 is read.
    if (!suffix.IsEmpty() && !parsedSuffix.IsEmpty() &&
        suffix.GetCharAt(0) == parsedSuffix.GetCharAt(0) &&
        suffix.GetLength() != parsedSuffix.GetLength()) {
      restore(parts.StreetSuffix, parsedSuffix);
    }
    const ByteString* parsedUnits[2] = {&p.Parsed.UnitType1, &p.Parsed.UnitType2};
    LazyByteString* candidateUnits[2] = {&c.UnitDesignator1, &c.UnitDesignator2};
    // The rule used for the suffix, applied to the first two units: "APT" becomes a typed
    // "APARTMENT", while a typed "#" leaves it alone.
    for (int k = 0; k < 2; ++k) {
      const ByteString& value = candidateUnits[k]->Get();
      if (!value.IsEmpty() && !parsedUnits[k]->IsEmpty() &&
          value.GetCharAt(0) == parsedUnits[k]->GetCharAt(0) &&
          value.GetLength() != parsedUnits[k]->GetLength()) {
        restore(*candidateUnits[k], *parsedUnits[k]);
      }
    }
  }
  // The whole street is made of the parts changed above, so it is joined again before a line is
  // built from it.
  parts.JoinStreet();
  return changed;
}

// Overwrites the candidate's address parts with those of the input, then removes what the match
// had supplied. The standard fields are the source when invalid addresses are standardised or the
// step is 192, the parsed fields otherwise. StepCode must already be set, and the delivery line,
// second line and firm must be in place, as they are read or extended here.
void CopyInputPartsToCandidate(UsTableHandle tables, CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  ZBRL::Allocator* a = p.Allocator();
  if (p.StandardizeInvalid == 0) {
    bool appended = false;
    const std::pair<const ByteString*, char> units[4] = {{&p.Input.UnitType1, '*'},
                                                         {&p.Input.UnitNumber1, '#'},
                                                         {&p.Input.UnitType2, '*'},
                                                         {&p.Input.UnitNumber2, '#'}};
    // The typed units go to the end of the delivery line and its markup together, so the two stay
    // in step: "12 MAIN ST" with "APT" and "5" becomes "12 MAIN ST APT 5".
    for (const auto& u : units) {
      if (u.first->IsEmpty()) continue;
      c.DeliveryLine.AppendBlank().Append(*u.first);
      AppendMarkupComponent(c.DeliveryLineMarkup.Materialise(), u.second, *u.first);
      appended = true;
    }
    if (appended) c.DeliveryLine.Materialise().Trim();
  }
  // An empty state is filled in either case. One already there is replaced only if the input has a
  // standard state and the step is not 192.
  if (c.State.Get().IsEmpty() || (!p.Standard.State.IsEmpty() && p.StepCode != 192)) {
    c.State.Set(p.CertifiedMode != 0 ? p.Standard.State : p.Parsed.State);
  }
  // Step 192 keeps a ZIP the candidate already has, together with its add-on, and fills the city
  // only if it is missing. Otherwise the ZIP comes from the input, and certified mode drops the
  // add-on instead of taking over the typed one.
  if (p.StepCode == 192 && !c.Zip.Get().IsEmpty()) {
    if (c.City.Get().IsEmpty()) c.City.Set(p.Parsed.City);
  } else {
    c.Zip.Set(p.Parsed.Zip);
    if (p.CertifiedMode != 0) {
      Clear(c.Zip4);
    } else {
      c.Zip4.Set(p.Parsed.Zip4);
    }
    // The typed city replaces the candidate's unless the step is 192 or match flag 7 is set; in
    // those cases it only fills an empty one.
    if (p.StepCode != 192 && c.MatchFlags[7] == 0) {
      c.City.Set(p.Parsed.City);
    } else if (c.City.Get().IsEmpty()) {
      c.City.Set(p.Parsed.City);
    }
  }
  UsAddressParts& parts = c.Parts;
  // With a firm, no street name and "#" as unit type, the firm's text is used as the street name.
  // Each branch below calls this with its own source fields, after setting the street name that it
  // may replace.
  auto firmAsStreet = [&](const ByteString& firm, const ByteString& name, const ByteString& unit) {
    if (!firm.IsEmpty() && name.IsEmpty() && UsText::Equals(unit, "#")) {
      parts.StreetName.Set(firm);
      parts.JoinStreet();
      if (p.ElementStatus.GetDigit1(5) == 2) p.ElementStatus.SetDigit1(5, 0);
    }
  };
  if (p.StandardizeInvalid != 0 || p.StepCode == 192) {
    const CassStandardFields& s = p.Standard;
    c.BoxDesignator.Set(s.RouteBoxDesignator);
    c.PrimaryNumber.Set(s.PrimaryNumber);
    // The one street part that comes from the parsed fields in this branch, so the name stays as
    // parsed beside the standardised suffix and directions.
    parts.StreetName.Set(p.Parsed.Parts.StreetName.Get());
    parts.StreetSuffix.Set(s.Parts.StreetSuffix.Get());
    parts.ExtraTexts[kSuffixWordText].Set(s.Parts.ExtraTexts[kSuffixWordText].Get());
    parts.PreDirectional.Set(s.Parts.PreDirectional.Get());
    parts.PostDirectional.Set(s.Parts.PostDirectional.Get());
    ByteString whole(a);
    for (const LazyByteString* f : {&parts.PreDirectional, &parts.StreetName,
                                    &parts.StreetSuffix, &parts.PostDirectional}) {
      whole.Append(f->Get());
      whole.AppendChar(' ');
    }
    whole.Trim();
    parts.WholeStreet.Set(whole);
    c.Building.Set(s.Building);
    c.UnitDesignator1.Set(s.UnitType1);
    c.UnitDesignator1Alt.Set(s.UnitTypeAlt1);
    c.UnitNumber1.Set(s.UnitNumber1);
    c.UnitDesignator2.Set(s.UnitType2);
    c.UnitDesignator2Alt.Set(s.UnitTypeAlt2);
    c.UnitNumber2.Set(s.UnitNumber2);
    c.UnitDesignator3.Set(s.UnitType3);
    c.UnitDesignator3Alt.Set(s.UnitTypeAlt3);
    c.UnitNumber3.Set(s.UnitNumber3);
    firmAsStreet(s.Firm, s.Parts.StreetName.Get(), s.UnitType1);
    c.DualBoxDesignator.Set(s.DualBoxDesignator);
    c.DualBoxNumber.Set(s.DualBoxNumber);
    c.BoxQualifier.Set(s.BoxQualifier);
    c.PmbDesignator.Set(s.PmbDesignator);
    c.PmbNumber.Set(s.PmbNumber);
    c.GeneralDelivery.Set(s.GeneralDelivery);
    // The assignments above have overwritten the spellings that DispatchCassStep restored at its
    // start, so they are restored again. Lines are rebuilt only if something changed.
    if (p.CertifiedMode == 0 && RestoreCandidateSpellings(p, index)) {
      RunMatchedComponentSteps(tables, p, index);
    }
  } else {
    CassParsedFields& w = p.Parsed;
    c.BoxDesignator.Set(w.RouteBoxDesignator);
    c.PrimaryNumber.Set(w.PrimaryNumber);
    parts.StreetName.Set(w.Parts.StreetName.Get());
    // The suffix was written onto the name, so it goes back without a blank: "MAIN" and "STREET"
    // give "MAINSTREET". Its own fields are emptied so that it is not given a second time.
    if (Flag(p, F::kNoBlankBeforeSuffix)) {
      if (!w.Parts.StreetSuffix.Get().IsEmpty()) {
        parts.StreetName.Materialise().Append(w.Parts.StreetSuffix.Get());
      }
      Clear(parts.StreetSuffix);
      Clear(parts.ExtraTexts[kSuffixText9]);
    } else {
      parts.StreetSuffix.Set(w.Parts.StreetSuffix.Get());
    }
    parts.PreDirectional.Set(w.Parts.PreDirectional.Get());
    parts.PostDirectional.Set(w.Parts.PostDirectional.Get());
    parts.WholeStreet.Set(w.Parts.WholeStreet.Get());
    // The first residue line is joined to the street, and the result serves as both whole street
    // and name. With number "12", street "MAIN ST" and residue "REAR" the name is "MAIN ST REAR"
    // and the stored line "12 MAIN ST REAR". Residue and first alternative line are then cleared,
    // or the result writer would give the text again as residue.
    if (Flag(p, 39)) {
      if (!w.Residue.Lines[0].IsEmpty()) {
        parts.WholeStreet.AppendBlank().Append(w.Residue.Lines[0]);
      }
      parts.StreetName.Set(parts.WholeStreet.Get());
      ByteString line(a, c.PrimaryNumber.Get());
      if (!parts.WholeStreet.Get().IsEmpty()) {
        line.AppendChar(' ');
        line.Append(parts.WholeStreet.Get());
      }
      parts.ExtraTexts[kStandardLine].Set(line);
      parts.ExtraTexts[kFirstStandardLine].Set(line);
      Clear(parts.StreetSuffix);
      Clear(c.AlternativeLines[0]);
      w.Residue.Lines[0].Clear();
    }
    c.Building.Set(w.Building);
    const ByteString& second = c.SecondLine.Get();
    const std::size_t dash = UsText::Find(w.PrimaryNumber, "-");
    const std::size_t blank = UsText::Find(w.PrimaryNumber, " ");
    // A dash or blank counts only after the first character, so "12-3" is split and "-3" is not.
    // With such a number, a "#" unit of which the second line shows neither type nor number is
    // dropped from both sides.
    const bool numberSplit = (dash != std::string_view::npos && dash > 0) ||
                             (blank != std::string_view::npos && blank > 0);
    if (!UsText::Contains(second, UsText::View(w.UnitType1)) &&
        !UsText::Contains(second, UsText::View(w.UnitNumber1)) &&
        UsText::Equals(w.UnitType1, "#") && numberSplit) {
      w.UnitType1.Clear();
      w.UnitNumber1.Clear();
      p.Standard.UnitType1.Clear();
      p.Standard.UnitNumber1.Clear();
    }
    if (Flag(p, F::kOrganizationFromLines) && !w.UnitType1.IsEmpty() && !w.UnitNumber1.IsEmpty()) {
      const ByteString& firm = c.Firm.Get();
      const std::size_t t = UsText::Find(firm, UsText::View(w.UnitType1));
      const std::size_t n = UsText::Find(firm, UsText::View(w.UnitNumber1));
      // The unit is dropped when the firm has both its texts after the first character. In "ACME
      // STE 5", "STE" is found at 5 and "5" at 9, so the unit stays part of the firm and does not
      // appear a second time.
      if (t != std::string_view::npos && t > 0 && n != std::string_view::npos && n > 0) {
        w.UnitType1.Clear();
        w.UnitNumber1.Clear();
        p.Standard.UnitType1.Clear();
        p.Standard.UnitNumber1.Clear();
      }
    }
    if (Flag(p, kDropUnit)) {
      c.UnitNumber1.Set(p.Standard.UnitNumber1);
    } else if (Flag(p, kUnitNumberKept)) {
      if (UsText::Equals(w.UnitType1, "#")) c.UnitNumber1.Set(w.UnitNumber1);
    } else {
      c.UnitNumber1.Set(w.UnitNumber1);
    }
    c.UnitDesignator1.Set(w.UnitType1);
    c.UnitDesignator2.Set(w.UnitType2);
    c.UnitNumber2.Set(w.UnitNumber2);
    c.UnitDesignator3.Set(w.UnitType3);
    c.UnitNumber3.Set(w.UnitNumber3);
    firmAsStreet(w.Firm, w.Parts.StreetName.Get(), w.UnitType1);
    c.DualBoxDesignator.Set(w.DualBoxDesignator);
    c.DualBoxNumber.Set(w.DualBoxNumber);
    c.BoxQualifier.Set(w.BoxQualifier);
    c.PmbDesignator.Set(w.PmbDesignator);
    c.PmbNumber.Set(w.PmbNumber);
    c.GeneralDelivery.Set(w.GeneralDelivery);
  }
  Clear(c.LacsIndicator);
  Clear(c.DeliveryPoint);
  // Step 192 keeps the record type and carrier route of the candidate; other steps clear both,
  // unless the carrier route is marked to be kept.
  if (p.StepCode != 192) {
    if (!Flag(p, kCarrierRouteKept)) Clear(c.CarrierRoute);
    Clear(c.RecordType);
  }
  for (LazyByteString* f : {&c.FinanceNumber, &c.LacsIndicator, &c.CongressionalDistrict,
                            &c.CountyCode, &c.CountyName, &c.TimeZone, &c.SuiteLinkReturnCode}) {
    Clear(*f);
  }
  // The grades of the old match no longer fit the copied address, so they go back to their
  // starting values. With Codes[0] at 0 the street-level shortcut in DispatchCassStep cannot take
  // this candidate again. MatchScore is not reset here, which is why DispatchCassStep tests it for
  // 0 before giving step 192 its default.
  parts.Codes[0] = 0;
  CassCandidate::ClearFlagsForRestep(c.MatchFlags);
  if (p.StreetLevelScope != 0) c.MatchFlags[33] = 0;
  c.NumberState = 0;
  c.UnitState = 0;
  c.RankLevel = 10;
  c.RankClass = 4;
  c.DpvConfirmation = 0;
  c.RdiState = 0;
  c.DpvCmra = c.DpvPbsa = c.DpvDoorNotAccessible = c.DpvNoStat = c.DpvFalsePositive =
      c.Dsf2Vacant = c.Dsf2NoStats = -1;
}

}  // namespace QV
