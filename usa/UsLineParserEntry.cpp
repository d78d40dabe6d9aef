// UsLineParserEntry: cleaning of the input texts and the line scans.
#include "usa/AddressLineScreening.h"
#include "usa/CassProcessor.h"
#include "usa/UsDeliveryLineDriver.h"
#include "usa/UsLineParser.h"
#include "usa/UsLineTests.h"
#include "usa/UsParserFlags.h"
#include "usa/UsStreetPartsRepair.h"
#include "usa/UsTextHelpers.h"

namespace QV {

namespace {

// Status positions (0-based) of the second status string.
constexpr std::uint32_t kZipPosition = 0;
constexpr std::uint32_t kCityPosition = 2;
constexpr std::uint32_t kStatePosition = 4;

void Clean(const UsLookupContext& context, CassProcessor& p, ByteString& field) {
  CleanUsField(context, p, field);
}

// Reads the standard fields, so it depends on what was stored there before the scans. Either field
// is enough: a ZIP code of 00901 matches the prefix 009 even with no state. With both empty the
// address counts as no territory.
bool IsTerritory(const CassProcessor& p) {
  const ByteString& state = p.Standard.State;
  const ByteString& zip = p.Standard.Zip;
  if (state.IsEmpty() && zip.IsEmpty()) return false;
  for (const char* code : {"PR", "AS", "FM", "GU", "MH", "MP", "PW", "VI"}) {
    if (UsText::Contains(state, code)) return true;
  }
  for (const char* prefix : {"006", "007", "008", "009", "969"}) {
    if (UsText::StartsWith(zip, prefix)) return true;
  }
  return false;
}

// Two delivery lines given without any address line are classified as
// lines 1 and 2; element flags that the second classification did not
// earn are taken back.
void ClassifyTwoDeliveryLines(const UsLookupContext& context, CassProcessor& p,
                              bool resetPosition[3]) {
  CassInputFields& in = p.Input;
  std::uint8_t* flags = p.RunFlags;
  // These four values must be taken before the lines are classified again, because afterwards a
  // field that was given can no longer be told from one that was just found.
  const bool organization2WasEmpty = in.Organization2.IsEmpty();
  const bool cityWasGiven = flags[UsParserFlag::kCityElementGiven] != 0;
  const bool stateWasGiven = flags[UsParserFlag::kStateElementGiven] != 0;
  const bool zipWasGiven = flags[UsParserFlag::kZipElementGiven] != 0;
  in.Lines.Lines[1].Assign(in.DeliveryLine);
  in.Lines.Lines[2].Assign(in.DeliveryLine2);
  in.DeliveryLine.Clear();
  in.DeliveryLine2.Clear();
  ClassifyUsAddressLines(context, p);
  // Needed only when the split gave a city or state but no last line; the last argument keeps
  // texts the first run appended from being appended twice.
  if (in.LastLine.IsEmpty() && (!in.City.IsEmpty() || !in.State.IsEmpty())) {
    TakeUsAddressElements(context, p, true);
  }
  // A city found here came out of a delivery line, not from element input. The status digit is
  // only marked now and is reset by RunUsLineScans after the last line is parsed.
  if (!cityWasGiven && !in.City.IsEmpty()) {
    flags[UsParserFlag::kCityElementGiven] = 0;
    resetPosition[0] = true;
  }
  if (!stateWasGiven && !in.State.IsEmpty()) {
    flags[UsParserFlag::kStateElementGiven] = 0;
    resetPosition[1] = true;
  }
  if (!in.Zip.IsEmpty()) {
    if (!zipWasGiven) {
      flags[UsParserFlag::kZipElementGiven] = 0;
      resetPosition[2] = true;
    }
    // A parsed ZIP code that is already there wins over the one just found.
    if (p.Parsed.Zip.IsEmpty()) {
      p.Parsed.Zip.Assign(in.Zip);
      NormaliseZipCode(context, p);
    }
  }
  // An Organization2 that was empty before can only hold text from the two delivery lines, so it
  // goes back to the second line. Appending keeps what the classification already put there.
  if (organization2WasEmpty && !in.Organization2.IsEmpty()) {
    in.DeliveryLine2.Append(in.Organization2);
    in.Organization2.Clear();
  }
}

}  // namespace

bool CleanUsField(const UsLookupContext& context, CassProcessor& p, ByteString& field) {
  const bool moved = SetAsideNonAddressLine(context, p, field);
  if (p.CertifiedMode == 0) field.ToUpper();
  return moved;
}

bool IsUsJunkText(const ByteString& text) {
  // Works on a copy, so the caller's text stays unchanged. The answer comes from the callback,
  // which runs only when the screening sets the text aside.
  ByteString probe(text.GetAllocator(), text);
  bool junk = false;
  SetAsideNonAddressLine(UsLookupContext{text.GetAllocator(), nullptr}, true, probe,
                         [&junk](const ByteString&) { junk = true; });
  return junk;
}

int ParseUsAddressLines(const UsLookupContext& context, CassProcessor& p) {
  CassInputFields& in = p.Input;
  ByteString* mainFields[] = {&in.Organization, &in.DeliveryLine, &in.DeliveryLine2,
                              &in.Urbanization, &in.LastLine};
  for (ByteString* field : mainFields) {
    if (p.CertifiedMode != 0) {
      field->TrimRight();
    } else {
      Clean(context, p, *field);
    }
  }
  ByteString twoDashes(context.allocator, "--"), dash(context.allocator, "-");
  in.DeliveryLine.ReplaceRepeatedly(twoDashes, dash);
  Clean(context, p, in.Organization2);
  Clean(context, p, in.Contact);
  // Input lines start at slot 1, and slot 9 is the last one cleaned: a LineCount of 12 still
  // cleans slots 1 to 9.
  const std::uint32_t lines = in.LineCount < 9 ? in.LineCount : 9;
  for (std::uint32_t i = 1; i <= lines; ++i) Clean(context, p, in.Lines.Lines[i]);
  ByteString* elementFields[] = {
      &in.DeliveryService2Type, &in.DeliveryService2Number, &in.Building, &in.City, &in.Country,
      &in.DeliveryExtra, &in.HouseNumber, &in.SecondaryNumber, &in.HouseNumberDescriptor,
      &in.SecondaryDescriptor, &in.DeliveryServiceType, &in.DeliveryServiceNumber,
      &in.DeliveryServiceQualifier, &in.State, &in.Urbanization, &in.Zip, &in.Zip4,
      &in.UnitType1, &in.UnitType2, &in.UnitNumber1, &in.UnitNumber2};
  for (ByteString* field : elementFields) Clean(context, p, *field);
  if (in.Parts.WholeStreet.IsSet()) Clean(context, p, in.Parts.WholeStreet.Materialise());
  // Later passes keep the fields as they stand. On the first pass both steps need the cleaned
  // texts from above.
  if (p.RunDepth == 0) {
    ClassifyUsAddressLines(context, p);
    TakeUsAddressElements(context, p);
  }
  const bool scanned = RunUsLineScans(context, p);
  return p.RunDepth == 0 ? 1 : (scanned ? 1 : 0);
}

bool RunUsLineScans(const UsLookupContext& context, CassProcessor& p) {
  CassInputFields& in = p.Input;
  bool resetPosition[3] = {false, false, false};  // city, state, ZIP code
  if (!IsTerritory(p) && in.LineCount == 0 && !in.DeliveryLine.IsEmpty() &&
      !in.DeliveryLine2.IsEmpty()) {
    ClassifyTwoDeliveryLines(context, p, resetPosition);
  }
  // Both conditions keep the move from overwriting a second line or competing with a unit given as
  // an element. The test runs on a copy, and the building is cleared in all three records so that
  // the unit isn't also kept as a building.
  if (in.DeliveryLine2.IsEmpty() && in.UnitType1.IsEmpty()) {
    ByteString building(context.allocator, in.Building);
    if (IsUnitLine(context, building)) {
      in.DeliveryLine2.Assign(in.Building);
      in.Building.Clear();
      p.Parsed.Building.Clear();
      p.Standard.Building.Clear();
      p.RunFlags[UsParserFlag::kLine2FromBuilding] = 1;
    }
  }
  context.ParseLastLine(p);
  const std::uint32_t positions[3] = {kCityPosition, kStatePosition, kZipPosition};
  for (int k = 0; k < 3; ++k) {
    // Only a digit of 8 is taken back, any other result stays. For a marked state, k is 1 and
    // position 4 goes from 8 to 0.
    if (resetPosition[k] && p.ElementStatus.GetDigit2(positions[k]) == 8) {
      p.ElementStatus.SetDigit2(positions[k], 0);
    }
  }
  const bool scanned = ScanDeliveryLines(context, p);
  if (scanned) {
    RepairStreetParts(context, p);
  }
  // Runs whether or not a line was recognised. Copying ends at the first empty slot, so the input
  // residue has to be filled without gaps.
  for (int i = 0; i < UsResidueLines::kCount && !in.Residue.Lines[i].IsEmpty(); ++i) {
    p.Parsed.Residue.Add(in.Residue.Lines[i]);
  }
  return scanned;
}

}  // namespace QV
