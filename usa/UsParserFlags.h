// UsParserFlags: the RunFlags of CassProcessor under the names that the
// line parser's scans give them. Every parsed fact of a run lives in one
// numbered byte of RunFlags (0 or 1); the scans, the result writers and the
// matcher agree on the numbers below. UsRunFlag (usa/CassProcessor.h) names
// the same bytes for the later stages; where both name a byte the numbers
// are equal (tests/usa/UsParserFlagsTest.cpp holds them together).
//
// The line parser's fields are those of CassProcessor: the written forms
// in Parsed, the standard forms in Standard, the post-office box as the
// dual box (its rest text as BoxQualifier), the primary designator as
// RouteBoxDesignator, the second Spanish-form number as RouteBoxNumber and
// its keyword as ExtraTexts[6] of the parts, the long unit designators as
// UnitTypeAlt1-3, the firm, second firm, attention, city and building lines
// as Input.Organization, Organization2, Contact, City and Building, the
// overflow lines as Input.Residue, the extra lines as Parsed.Residue, the
// urbanization kind as Codes[1] of the parsed parts, and the lines-as-given
// switch as CertifiedMode.
//
// Thread-safety: constants only.

#ifndef QV_USA_USPARSERFLAGS_H
#define QV_USA_USPARSERFLAGS_H

namespace QV {

namespace UsParserFlag {
// A delivery-line scan recorded a part (the driver does not run again).
inline constexpr int kDeliveryPartFound = 0;
inline constexpr int kMilitary = 1;
inline constexpr int kRuralRoute = 2;
inline constexpr int kHighwayContract = 3;
inline constexpr int kGeneralDelivery = 4;
inline constexpr int kHasBox = 5;
inline constexpr int kHasStreet = 6;
// The last line gave a ZIP code, a ZIP add-on.
inline constexpr int kZipFound = 7;
inline constexpr int kZipAddonFound = 8;
inline constexpr int kStreetEndsInNumber = 9;
inline constexpr int kHasUrbanizationText = 10;
inline constexpr int kPuertoRico = 11;
inline constexpr int kBuzon = 12;
inline constexpr int kHasUrbanization = 13;
inline constexpr int kUrbanizationPresent = 14;
inline constexpr int kUrbanizationFound = 15;
inline constexpr int kUrbanizationTextNotName = 16;
inline constexpr int kUrbanizationFromLines = 17;
inline constexpr int kSpanishForm = 18;
inline constexpr int kLineTextRemains = 19;
inline constexpr int kPmbOnLine1 = 20;
inline constexpr int kPmbOnLine2 = 21;
inline constexpr int kMilitaryCmr = 22;
inline constexpr int kMilitaryUnit = 23;
inline constexpr int kMilitaryPsc = 24;
inline constexpr int kLine2Promoted = 26;
inline constexpr int kMilitaryUnitAsUnit = 27;
inline constexpr int kFirmSwapped = 28;
inline constexpr int kLine2FromBuilding = 29;
inline constexpr int kUnitOnLine2 = 30;
inline constexpr int kBothLinesLeft = 31;
inline constexpr int kLine2Used = 32;
inline constexpr int kPoBoxAlone = 33;
inline constexpr int kPoBoxNoNumber = 34;
inline constexpr int kNoBlankBeforeSuffix = 35;
inline constexpr int kSuffixIsStandard = 36;
inline constexpr int kOrdinalConverted = 38;
// A route phrase moved from the street name to the extra lines.
inline constexpr int kRouteMoved = 40;
// The street line is one street-type word in its long standard form.
inline constexpr int kWordStandardisation = 42;
inline constexpr int kNumberAfterStreet = 44;
inline constexpr int kSpanishTwoNumbers = 45;
inline constexpr int kSpanishNumberHasHyphen = 46;
inline constexpr int kNoBoxNumber = 47;
inline constexpr int kSpanishFormA = 48;
inline constexpr int kSpanishFormB = 49;
inline constexpr int kNumberSplitAtHyphen = 50;
inline constexpr int kUnitPaired = 55;
inline constexpr int kUnitHash = 56;
inline constexpr int kMailStopUnit = 58;
// A compass word after a unit number was put back at the end of the line.
inline constexpr int kDirectionAfterUnit = 61;
inline constexpr int kPmbFound = 62;
inline constexpr int kDirectionalWordTaken = 63;
inline constexpr int kGridAddress = 64;
inline constexpr int kNonStdDesignator = 65;
// The ZIP add-on is "0000" or "9999" (the last flag the parser sets
// before the element flags).
inline constexpr int kZipAddonPlaceholder = 71;
// The city, the urbanization, the state, the ZIP code came as elements.
inline constexpr int kCityElementGiven = 80;
inline constexpr int kUrbanizationElementGiven = 81;
inline constexpr int kStateElementGiven = 82;
inline constexpr int kZipElementGiven = 83;
// A line became the organization: its firm line may hold a unit.
inline constexpr int kOrganizationFromLines = 84;
inline constexpr int kFirmUnitScan = 84;
}  // namespace UsParserFlag

}  // namespace QV

#endif  // QV_USA_USPARSERFLAGS_H
