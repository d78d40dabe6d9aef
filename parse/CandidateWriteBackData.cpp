// The postal-code length windows of the write-back's postal-code order.
#include <array>
#include <initializer_list>

#include "parse/CandidateWriteBack.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

using namespace Country;

struct WindowRow {
  PostalCodeLength window;
  std::initializer_list<Index> countries;
};

// Inverts the window-to-countries rows into a table indexed by country, so a lookup needs no
// search. It is evaluated during compilation, where a country index outside the array stops the
// build. A country named in two rows would keep the later row's window.
constexpr std::array<PostalCodeLength, kMaxCountryIndex + 1> BuildWindows() {
  const WindowRow rows[] = {
      {{0, 2}, {kIRL}},
      {{0, 6}, {kNGA}},
      {{3, 3}, {kFRO, kISL, kLSO, kMDG, kOMN, kPNG}},
      {{3, 4}, {kBHR}},
      {{3, 6}, {kKOR}},
      {{4, 4}, {kALB, kAUS, kAUT, kAZE, kBEL, kBGD, kBGR, kBMU, kCHE, kCYP, kDNK,
                kGMB, kGNB, kGRL, kHTI, kHUN, kLAO, kLIE, kLUX, kLVA, kMDA, kMOZ,
                kNOR, kNZL, kPAN, kPHL, kPRY, kSVN, kSWZ, kTUN, kZAF}},
      {{4, 5}, {kVEN}},
      {{4, 6}, {kNLD}},
      {{5, 5}, {kBIH, kCRI, kCUB, kCZE, kDEU, kDOM, kDZA, kEGY, kESP, kEST, kFIN, kFRA,
                kGRC, kGTM, kHRV, kIDN, kIRN, kIRQ, kISR, kITA, kJOR, kKEN, kKHM, kKWT,
                kLKA, kLTU, kMAR, kMCO, kMDV, kMEX, kMKD, kMMR, kMYS, kNPL, kPAK, kPOL,
                kSAU, kSDN, kSLV, kSMR, kSVK, kSWE, kTHA, kTUR, kUKR, kURY, kVAT, kVNM,
                kZMB}},
      {{5, 6}, {kMLT}},
      {{5, 7}, {kGBR}},
      {{5, 9}, {kUSA}},
      {{6, 6}, {kARM, kBLR, kBRN, kCAN, kCHN, kECU, kGEO, kHND, kIND, kKAZ, kKGZ, kMNG,
                kROU, kRUS, kTJK, kTKM, kUZB, kVCT, kVGB}},
      {{7, 7}, {kCHL, kCYM, kJPN, kPCN, kPRT, kTCA}},
      {{8, 8}, {kARG, kBRA}},
  };
  // Value-initialised, so a country in no row keeps {0, 0}, while kDEU for example ends up with
  // {5, 5}.
  std::array<PostalCodeLength, kMaxCountryIndex + 1> windows{};
  for (const WindowRow& row : rows) {
    for (Index c : row.countries) windows[static_cast<std::size_t>(c)] = row.window;
  }
  return windows;
}

constexpr std::array<PostalCodeLength, kMaxCountryIndex + 1> kWindows = BuildWindows();

}  // namespace

PostalCodeLength PostalCodeLengths(std::int32_t country) {
  // An index outside the table gets the same {0, 0} as a country without a row, so callers cannot
  // tell the two apart. kMaxCountryIndex itself is valid because the table has one element more
  // than that number.
  if (country < 0 || country > kMaxCountryIndex) return {0, 0};
  return kWindows[static_cast<std::size_t>(country)];
}

}  // namespace QV
