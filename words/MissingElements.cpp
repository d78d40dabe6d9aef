/*
 * Checks a set of present-element bits against rows of allowed combinations and reports which bits
 * are lacking. A country maps to a row number through an array built at compile time, and that
 * number selects a row in one of three tables. Both public functions end in Scan, which reads the
 * row and then removes some bits from the answer. FindMissingElements first applies per-country
 * rules that can settle the answer without a table, while FindMissingElementsByCountry looks up
 * the row itself and skips those rules.
 */
#include "words/MissingElements.h"

#include <array>
#include <cstddef>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Row6 = std::array<std::uint8_t, 6>;
using Row10 = std::array<std::uint8_t, 10>;

// Each row lists alternatives; a 0 byte ends the list.
constexpr Row6 kTable0[] = {
    {},                                        // 0
    {0x44, 0x50, 0x51, 0x45},                  // 1
    {0xC4, 0xD0, 0xD1, 0xC5, 0x42},            // 2
    {0x6C, 0x70, 0x71, 0x65},                  // 3
    {0xEC, 0xF0, 0xF1, 0xE5},                  // 4
    {0x6C, 0x70, 0x61},                        // 5
    {0x64, 0x70, 0x71, 0x65},                  // 6
    {0xE4, 0xF0, 0xF1, 0xE5},                  // 7
    {0x64, 0x70, 0x68, 0x61, 0x62, 0x42},      // 8
    {0xE4, 0xF0, 0xE8, 0xE2},                  // 9
    {0x6C, 0x70, 0x61},                        // 10
    {}, {}, {}, {}, {},                        // 11-15
};

constexpr Row10 kStreetRow = {0x20, 0x44, 0x50, 0x51, 0x45};
constexpr Row10 kTable1[] = {
    {},                                        // 0
    kStreetRow, kStreetRow, kStreetRow, kStreetRow,  // 1-4
    {0x20, 0x44, 0x50, 0x41},                  // 5
    kStreetRow, kStreetRow,                    // 6, 7
    {0x20, 0x44, 0x50, 0x41, 0x48, 0x42},      // 8
    {0x20, 0x44, 0x50, 0x48, 0x42},            // 9
    {0x20, 0x44, 0x50, 0x41, 0x48},            // 10
    {},                                        // 11
};

constexpr Row10 kShortRow = {0x20, 0x44, 0x50, 0x41};
// Rows 8 to 10 are taken from kTable1, so an edit there changes both tables.
constexpr Row10 kTable2[] = {
    {},                                        // 0
    kShortRow, kShortRow, kShortRow, kShortRow, kShortRow, kShortRow, kShortRow,  // 1-7
    kTable1[8], kTable1[9], kTable1[10],       // 8-10
    {},                                        // 11
};

constexpr std::int32_t kRowCount = 12;  // rows 0..11 exist in every table
// Scan limits a row number to 0 to 11 and then indexes without further checks. The two ten-byte
// tables must match that count exactly; kTable0 has 16 rows and so covers it too.
static_assert(std::size(kTable1) == kRowCount && std::size(kTable2) == kRowCount);

using namespace Country;

constexpr Index kRow1[] = {
    kABW, kAFG, kAGO, kAIA, kANT, kARE, kATA, kATG, kBDI, kBEN, kBFA, kBHS, kBLZ, kBOL, kBRB,
    kBTN, kBWA, kCAF, kCIV, kCMR, kCOD, kCOG, kCOK, kCOM, kDJI, kDMA, kDOM, kERI, kETH, kFJI,
    kFLK, kGAB, kGHA, kGIB, kGIN, kGMB, kGNQ, kGRD, kGUY, kIOT, kIRL, kIRQ, kKIR, kLBN, kLBR,
    kLBY, kLCA, kMLI, kMMR, kMRT, kMUS, kMWI, kNAM, kNER, kNGA, kNIC, kNIU, kNRU, kPER, kPRK,
    kPSE, kQAT, kRWA, kSAU, kSEN, kSGS, kSLB, kSLE, kSOM, kSTP, kSUR, kSYR, kTCA, kTCD, kTGO,
    kTKL, kTON, kTTO, kTUV, kTZA, kUGA, kVCT, kVUT, kWSM, kYEM, kZWE, kALA, kCSK, kMNE, kSUN};
constexpr Index kRow2[] = {kCOL, kHKG, kKNA, kMAC, kMSR, kSYC};
constexpr Index kRow3[] = {
    kALB, kAND, kARG, kARM, kATF, kBEL, kBVT, kCHN, kCUB, kESH, kESP, kFIN, kFRA, kGLP, kGRC,
    kGUF, kHRV, kHUN, kKWT, kLIE, kLTU, kLVA, kMAR, kMKD, kMLT, kMNG, kMTQ, kMYS, kMYT, kNCL,
    kNLD, kNZL, kPOL, kPRT, kPRY, kPYF, kREU, kRUS, kSGP, kSJM, kSPM, kTLS, kTWN, kUKR, kWLF,
    kSCG, kCUW, kNTZ, kSSD, kSXM};
constexpr Index kRow4[] = {kASM, kBRA, kCCK, kCXR, kFSM, kGUM, kHMD, kITA, kMHL,
                           kMNP, kPLW, kPRI, kTUR, kUMI, kUSA, kVEN, kVIR};
constexpr Index kRow5[] = {kAUS, kAUT, kCHE, kCHL, kCYP, kCZE, kDEU, kDNK, kEST, kHTI, kIDN,
                           kIND, kJAM, kLUX, kNOR, kPHL, kSVK, kSVN, kSWE, kZAF, kBES};
constexpr Index kRow6[] = {
    kAZE, kBGD, kBGR, kBHR, kBIH, kBLR, kBMU, kBRN, kCPV, kCRI, kCYM, kDZA, kECU, kEGY, kFRO,
    kGEO, kGNB, kGRL, kGTM, kIRN, kISL, kISR, kJOR, kKAZ, kKEN, kKGZ, kKHM, kLAO, kLKA, kLSO,
    kMCO, kMDA, kMDG, kMDV, kMOZ, kNFK, kNPL, kOMN, kPAK, kPAN, kPCN, kROU, kSDN, kSMR, kSWZ,
    kTHA, kTJK, kTKM, kTUN, kURY, kVAT, kVGB, kVNM, kZMB, kSRB};
constexpr Index kRow7[] = {kCAN, kHND, kKOR, kMEX, kPNG, kSLV, kUZB};
constexpr Index kRow8[] = {kGBR, kSHN};
constexpr Index kRow9[] = {kJPN};

// Writes one row number for each listed country. If a country stood in two lists, the later Assign
// call would win.
template <std::size_t N>
constexpr void Assign(std::array<std::uint8_t, kEnd>& rows, const Index (&list)[N],
                      std::uint8_t row) {
  for (Index c : list) rows[c] = row;
}

constexpr std::array<std::uint8_t, kEnd> BuildCountryRows() {
  // The array starts at zero, so a country in none of the lists keeps row 0 and has no
  // requirement.
  std::array<std::uint8_t, kEnd> rows{};
  Assign(rows, kRow1, 1);
  Assign(rows, kRow2, 2);
  Assign(rows, kRow3, 3);
  Assign(rows, kRow4, 4);
  Assign(rows, kRow5, 5);
  Assign(rows, kRow6, 6);
  Assign(rows, kRow7, 7);
  Assign(rows, kRow8, 8);
  Assign(rows, kRow9, 9);
  return rows;
}

constexpr std::array<std::uint8_t, kEnd> kCountryRows = BuildCountryRows();

constexpr bool Any(std::uint32_t set, std::uint32_t mask) { return (set & mask) != 0; }

// Takes `bit` out of `set` when it is there. The reported set never gains
// other bits from it (subtracting a bit not present would borrow from them).
constexpr std::uint32_t ClearBit(std::uint32_t set, std::uint32_t bit) { return set & ~bit; }

// Returns 0 as soon as one alternative is fully present, otherwise the union of what each one
// lacks. With the row 0x6C, 0x70, 0x61 and present 0x64, the alternatives lack 0x08, 0x10 and
// 0x01, so the result is 0x19. An empty row also gives 0, which is why Scan checks for that case
// separately.
template <std::size_t L>
std::uint32_t ScanRow(const std::array<std::uint8_t, L>& row, std::uint32_t present) {
  std::uint32_t missing = 0;
  for (std::uint8_t alternative : row) {
    if (alternative == 0) break;
    const std::uint32_t lacking = alternative & ~present;
    if (lacking == 0) return 0;
    missing |= lacking;
  }
  return missing;
}

// Steps shared by both entries: the table scan, then the bit adjustments.
// `byCountry` selects the adjustment only the by-country entry makes.
std::uint32_t Scan(std::int32_t country, std::int32_t table, std::uint32_t present,
                   std::int32_t row, bool byCountry) {
  if (row < 0 || row >= kRowCount) row = 0;
  std::uint32_t missing = 0;
  bool rowEmpty;
  if (table == 0) {
    rowEmpty = kTable0[row][0] == 0;
    missing = ScanRow(kTable0[row], present);
  } else {
    // Table 2 must be named exactly; other nonzero numbers read table 1.
    const Row10& r = table == 2 ? kTable2[row] : kTable1[row];
    rowEmpty = r[0] == 0;
    missing = ScanRow(r, present);
  }
  if (!rowEmpty) {
    // A complete combination ends the check here. The steps below only take bits away from an
    // incomplete answer.
    if (missing == 0) return 0;
    if (byCountry && Any(present, 0x10)) missing = ClearBit(missing, 0x04 | 0x08);
    // An address that has 0x04 is not asked for 0x10 as well, although a combination with 0x10 was
    // among those that failed.
    if (Any(present, 0x04) && Any(missing, 0x10)) missing = ClearBit(missing, 0x10);
  }
  // This applies only when the caller supplies the row: for these two countries, 0x02 without 0x04
  // is enough to stop 0x10 from being reported.
  if (!byCountry && (country == kGBR || country == kHKG) && Any(present, 0x02) &&
      !Any(present, 0x04))
    missing = ClearBit(missing, 0x10);
  // After this step 0x01 is never in the answer: when it is present the scan does not list it, and
  // when it is absent it is removed here. It still matters in the scan, where a combination that
  // needs it stays incomplete.
  if (!Any(present, 0x01)) missing = ClearBit(missing, 0x01);
  return missing;
}

}  // namespace

std::uint8_t MissingElementRow(std::int32_t country) noexcept {
  // The range check must come before the cast, since a negative index would become a huge array
  // position.
  if (country < 1 || country >= kYUG) return 0;
  return kCountryRows[static_cast<std::size_t>(country)];
}

std::uint32_t FindMissingElementsByCountry(std::int32_t country, std::int32_t table,
                                           std::uint32_t present) noexcept {
  if (present == 255) return 0;
  return Scan(country, table, present, MissingElementRow(country), true);
}

std::uint32_t FindMissingElements(std::int32_t country, std::int32_t table,
                                  std::uint32_t present, std::int32_t row) noexcept {
  // The comparison is exact: a set with further bits above 255 goes on to the rules and the table.
  if (present == 255) return 0;
  switch (country) {
    case kAUS:
      // With none of 0x01, 0x02, 0x04 and 0x10 present, the answer is 0x04 alone, whatever else
      // the row would list.
      if (!Any(present, 0x17)) return 4;
      break;
    case kIRL:
    case kPRT:
      if (Any(present, 0x17) && Any(present, 0x40)) return 0;
      // Ireland has a second way to be complete: 0x40 with 0x20, 0x200 or 0x400, even when none of
      // the 0x17 bits is present.
      if (country == kIRL && !Any(present, 0x17) && Any(present, 0x40) && Any(present, 0x620))
        return 0;
      break;
    case kNGA:
    case kHKG:
      if (Any(present, 0x17) && Any(present, 0x40)) return 0;
      break;
    case kMDV:
      if (Any(present, 0x15) && Any(present, 0x40)) return 0;
      break;
    case kIND:
      // Three groups must each supply a bit: 0x02 or 0x08, then 0x40, then one of 0x200, 0x1000
      // and 0x8000.
      if (Any(present, 0x0A) && Any(present, 0x40) && Any(present, 0x9200)) return 0;
      break;
    case kJPN:
      if (Any(present, 0xE0)) return 0;
      break;
    case kMYS:
      if (Any(present, 0x60) && Any(present, 0x02)) return 0;
      break;
    default:
      break;
  }
  // Either bit stands in for 0x40 in the table scan. This comes after the switch, so the country
  // rules above still test the caller's own 0x40: for Ireland, 0x201 does not meet the first rule
  // but is scanned as 0x241.
  if (Any(present, 0x200 | 0x400)) present |= 0x40;
  return Scan(country, table, present, row, false);
}

}  // namespace QV
