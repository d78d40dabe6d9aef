// UsElementInput: element input (city, state, ZIP code, street parts,
// units, building, delivery service) taken into the shape the line
// classifier gives lines.
#include "usa/AddressLineScreening.h"
#include "usa/CassProcessor.h"
#include "usa/StateNameLookup.h"
#include "usa/UsLineParser.h"
#include "usa/UsParserFlags.h"
#include "usa/UsTextHelpers.h"
#include "usa/WordRewrites.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

// The first sub-building position of the second status string (0-based).
constexpr std::uint32_t kFirstUnitPosition = 14;

// The blank is added even when either side is empty, so callers trim the ends, and doubled blanks
// inside may remain until the lines are collapsed.
void AppendAfterBlank(ByteString& target, const ByteString& text) {
  target.AppendChar(' ');
  target.Append(text);
}

// Leading zeros of a unit number, while more than one character is left and
// the zero is not followed by a blank, "-" or "/".
void TrimUnitNumber(ByteString& number) {
  // "007" becomes "7" and "000" becomes "0", since the last character is always kept. "0-5" stays
  // whole, because its zero is a number of its own. An empty number passes through unchanged.
  std::uint32_t cut = 0;
  const std::uint32_t n = number.GetLength();
  while (n - cut > 1 && number.GetCharAt(cut) == '0') {
    const std::uint8_t next = number.GetCharAt(cut + 1);
    if (next == ' ' || next == '-' || next == '/') break;
    ++cut;
  }
  if (cut > 0) number.KeepRight(static_cast<std::int32_t>(n - cut));
}

// Points into the input record and owns nothing, so it must not outlive that record. A type or a
// number alone is enough to count as given.
struct UnitPair {
  const ByteString* type;
  const ByteString* number;
  bool Given() const { return !type->IsEmpty() || !number->IsEmpty(); }
};

// Input pair `from` into the parsed and standard pair `to` (0-based).
void CopyUnit(const UsLookupContext& context, CassProcessor& p, const UnitPair& from, int to) {
  // `to` indexes these tables unchecked and must be 0, 1 or 2.
  ByteString* parsedType[3] = {&p.Parsed.UnitType1, &p.Parsed.UnitType2, &p.Parsed.UnitType3};
  ByteString* parsedNumber[3] = {&p.Parsed.UnitNumber1, &p.Parsed.UnitNumber2,
                                 &p.Parsed.UnitNumber3};
  ByteString* stdType[3] = {&p.Standard.UnitType1, &p.Standard.UnitType2, &p.Standard.UnitType3};
  ByteString* stdNumber[3] = {&p.Standard.UnitNumber1, &p.Standard.UnitNumber2,
                              &p.Standard.UnitNumber3};
  parsedType[to]->Assign(*from.type);
  parsedNumber[to]->Assign(*from.number);
  // The parsed fields keep the input as given, while the standard number loses its leading zeros.
  // An empty number leaves the standard number as it was.
  if (!from.number->IsEmpty()) {
    stdNumber[to]->Assign(*from.number);
    TrimUnitNumber(*stdNumber[to]);
  }
  stdType[to]->Assign(*from.type);
  AbbreviateUnitWord(context.allocator, *stdType[to], context.tables);
}

void TakeUnits(const UsLookupContext& context, CassProcessor& p) {
  const CassInputFields& in = p.Input;
  const UnitPair pairs[3] = {{&in.UnitType1, &in.UnitNumber1},
                             {&in.UnitType2, &in.UnitNumber2},
                             {&in.UnitType3, &in.UnitNumber3}};
  // With a first pair given, each pair keeps its own position, empty ones included, so pairs 1 and
  // 3 without 2 stay at 0 and 2.
  if (pairs[0].Given()) {
    for (int k = 0; k < 3; ++k) CopyUnit(context, p, pairs[k], k);
  } else if (pairs[1].Given()) {
    // Without a first pair the later ones move up: pair 2 goes to position 0 and pair 3 to
    // position 1. Status digit 7 records the move, as it does when pair 3 alone moves to 0.
    CopyUnit(context, p, pairs[1], 0);
    if (pairs[2].Given()) CopyUnit(context, p, pairs[2], 1);
    p.ElementStatus.SetDigit2(kFirstUnitPosition, 7);
  } else if (pairs[2].Given()) {
    CopyUnit(context, p, pairs[2], 0);
    p.ElementStatus.SetDigit2(kFirstUnitPosition, 7);
  }
  // Without a first standard type, the alternatives of all three units are left untouched.
  if (p.Standard.UnitType1.IsEmpty()) return;
  ByteString* types[3] = {&p.Standard.UnitType1, &p.Standard.UnitType2, &p.Standard.UnitType3};
  ByteString* alternatives[3] = {&p.Standard.UnitTypeAlt1, &p.Standard.UnitTypeAlt2,
                                 &p.Standard.UnitTypeAlt3};
  for (int k = 0; k < 3; ++k) {
    if (types[k]->IsEmpty()) continue;
    // Full stops are removed from a copy, so "APT." is looked up as "APT" and the standard field
    // stays unchanged. The first long form found becomes the alternative; a failed lookup leaves
    // it as it was.
    ByteString bare(context.allocator, *types[k]);
    bare.RemoveChar('.');
    const ParseString word(bare);
    ParseString forms[4] = {ParseString(context.allocator), ParseString(context.allocator),
                            ParseString(context.allocator), ParseString(context.allocator)};
    if (StandardiseWordLong(context.allocator, word, 0x2, &forms[0], &forms[1], &forms[2],
                            &forms[3], context.tables)) {
      alternatives[k]->AssignCString(forms[0].GetText());
    }
  }
}

void TakeStreet(CassProcessor& p) {
  CassInputFields& in = p.Input;
  const UsAddressParts& parts = in.Parts;
  const ByteString& whole = parts.WholeStreet.Get();
  // Route addresses put the route before the box number. "RR 2" passes because its third character
  // is a blank, and a house number beginning with BOX is enough by itself.
  const bool routeOrder =
      (whole.GetLength() >= 3 && whole.GetCharAt(2) == ' ' &&
       (UsText::StartsWith(whole, "RR") || UsText::StartsWith(whole, "HC"))) ||
      UsText::StartsWith(in.HouseNumber, "BOX");
  // The whole street and its separate parts are all appended, whichever are filled, behind any
  // text the delivery line already holds.
  auto appendParts = [&] {
    for (const LazyByteString* field : {&parts.WholeStreet, &parts.PreDirectional,
                                        &parts.StreetName, &parts.StreetSuffix,
                                        &parts.PostDirectional}) {
      AppendAfterBlank(in.DeliveryLine, field->Get());
    }
    in.DeliveryLine.Trim();
  };
  auto appendNumbers = [&](bool descriptorOnlyWhenGiven) {
    if (!descriptorOnlyWhenGiven || !in.HouseNumberDescriptor.IsEmpty()) {
      AppendAfterBlank(in.DeliveryLine, in.HouseNumberDescriptor);
    }
    for (const ByteString* field : {&in.HouseNumber, &in.SecondaryDescriptor,
                                    &in.SecondaryNumber}) {
      AppendAfterBlank(in.DeliveryLine, *field);
    }
    in.DeliveryLine.Trim();
  };
  if (routeOrder) {
    // "RR 2" with house number "BOX 15" gives "RR 2 BOX 15". The other order gives "120 MAIN ST"
    // from house number 120.
    appendParts();
    appendNumbers(true);
  } else {
    appendNumbers(false);
    appendParts();
  }
}

void TakeDeliveryService(CassProcessor& p) {
  CassInputFields& in = p.Input;
  // A number with neither type nor qualifier is taken as a post-office box. It goes straight to
  // the dual-box fields and the box flag, and the second line receives just a blank.
  if (!in.DeliveryServiceNumber.IsEmpty() && in.DeliveryServiceType.IsEmpty() &&
      in.DeliveryServiceQualifier.IsEmpty()) {
    p.Standard.DualBoxDesignator.AssignCString("PO BOX");
    p.Standard.DualBoxNumber.Assign(in.DeliveryServiceNumber);
    p.Parsed.DualBoxNumber.Assign(in.DeliveryServiceNumber);
    in.DeliveryLine2.AppendChar(' ');
    p.RunFlags[UsParserFlag::kHasBox] = 1;
  } else if (!in.DeliveryServiceType.IsEmpty() || !in.DeliveryServiceNumber.IsEmpty() ||
             !in.DeliveryServiceQualifier.IsEmpty()) {
    // A line already there keeps a blank before the delivery service.
    if (!in.DeliveryLine2.IsEmpty()) in.DeliveryLine2.AppendChar(' ');
    // Type, number and qualifier are joined in that order, so "PO BOX" and "12" give "PO BOX 12".
    in.DeliveryLine2.Append(in.DeliveryServiceType);
    AppendAfterBlank(in.DeliveryLine2, in.DeliveryServiceNumber);
    AppendAfterBlank(in.DeliveryLine2, in.DeliveryServiceQualifier);
    in.DeliveryLine2.Trim();
  }
  if (!in.DeliveryService2Type.IsEmpty() || !in.DeliveryService2Number.IsEmpty()) {
    AppendAfterBlank(in.DeliveryLine2, in.DeliveryService2Type);
    AppendAfterBlank(in.DeliveryLine2, in.DeliveryService2Number);
    in.DeliveryLine2.Trim();
  }
  // The extra text stands in for a missing delivery line. Otherwise it joins the second line if it
  // is empty or begins with G or D, and any other text moves to the residue.
  if (in.DeliveryLine.IsEmpty()) {
    in.DeliveryLine.Assign(in.DeliveryExtra);
  } else if (in.DeliveryExtra.IsEmpty() || UsText::StartsWith(in.DeliveryExtra, "G") ||
             UsText::StartsWith(in.DeliveryExtra, "D")) {
    AppendAfterBlank(in.DeliveryLine2, in.DeliveryExtra);
    in.DeliveryLine2.Trim();
  } else {
    p.Parsed.Residue.Add(in.DeliveryExtra);
    in.DeliveryExtra.Clear();
  }
}

}  // namespace

int TakeUsAddressElements(const UsLookupContext& context, CassProcessor& p, bool again) {
  CassInputFields& in = p.Input;
  std::uint8_t* flags = p.RunFlags;
  if (!in.Urbanization.IsEmpty()) {
    in.Urbanization.Trim();
    // An urbanization that came from the address lines is not reported as a given element.
    if (flags[UsParserFlag::kUrbanizationFromLines] == 0) {
      flags[UsParserFlag::kUrbanizationElementGiven] = 1;
    }
  }
  if (!in.City.IsEmpty()) {
    AppendAfterBlank(in.LastLine, in.City);
    in.LastLine.Trim();
    flags[UsParserFlag::kCityElementGiven] = 1;
  }
  if (!in.State.IsEmpty()) {
    p.Parsed.State.Assign(in.State);
    p.Parsed.State.ToUpper();
    p.Parsed.State.Trim();
    // The key loses its full stops so that "N.Y." is looked up as "NY", while the parsed state
    // keeps them.
    ByteString key(context.allocator, p.Parsed.State);
    key.RemoveChar('.');
    StateMatch match;
    const EmbeddedTables* tables = UsTablesOf(context.tables);
    // A lookup result of 0 means a match. An unknown state, or tables that are not available,
    // falls back to the upper-cased input.
    if (!key.IsEmpty() && LookupStateName(key, match, context.tables) == 0 && tables != nullptr) {
      p.Standard.State.Assign(ReadStateAbbreviation(match.entry, tables));
    } else {
      p.Standard.State.Assign(p.Parsed.State);
    }
    flags[UsParserFlag::kStateElementGiven] = 1;
  }
  if (!in.Zip.IsEmpty()) {
    p.Parsed.Zip.Assign(in.Zip);
    p.Parsed.Zip.Trim();
    p.Parsed.Zip.RemoveChar('-');
    const std::uint32_t n = p.Parsed.Zip.GetLength();
    // "12345-6789" is nine digits once the hyphen is gone and splits into 12345 and 6789. A
    // separately given ZIP+4 prevents the split and is used instead.
    if (p.Parsed.Zip.IsDigitsOrBlanks() && n >= 6 && in.Zip4.IsEmpty()) {
      // Copied before the ZIP code is truncated, because the truncation drops these four digits.
      p.Parsed.Zip4.Assign(p.Parsed.Zip);
      p.Parsed.Zip4.KeepRight(4);
      p.Parsed.Zip.Truncate(static_cast<std::int32_t>(n - 4));
    }
    flags[UsParserFlag::kZipElementGiven] = 1;
  }
  if (!in.Zip4.IsEmpty()) {
    p.Parsed.Zip4.Assign(in.Zip4);
    p.Parsed.Zip4.Trim();
  }
  NormaliseZipCode(context, p);
  // This step and the delivery service append to the delivery lines, so a repeated pass skips
  // both; otherwise the same elements would appear twice.
  if (!again) TakeStreet(p);
  TakeUnits(context, p);
  if (!again) TakeDeliveryService(p);
  // Removes the doubled blanks left by empty elements. In certified mode the lines keep their
  // inner spacing.
  if (p.CertifiedMode == 0) {
    for (ByteString* line : {&in.LastLine, &in.DeliveryLine, &in.DeliveryLine2}) {
      UsText::CollapseBlanks(*line);
    }
  }
  // The input itself is trimmed first, so both copies start clean. Just the standard copy is
  // shortened, "BUILDING 4" becoming "BLDG 4".
  in.Building.Trim();
  p.Parsed.Building.Assign(in.Building);
  p.Standard.Building.Assign(in.Building);
  UsText::ReplaceText(p.Standard.Building, "BUILDING", "BLDG");
  return 1;
}

}  // namespace QV
