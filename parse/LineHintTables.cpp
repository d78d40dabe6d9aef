/*
 * Builds the per-country tables at compile time from short country lists. FlagsOf turns a list
 * into a 0/1 array, and Set writes one length window for every country in its list. Countries that
 * are not listed keep zeros, which readers take as no flag or no known postal code length.
 */
#include "parse/LineHintTables.h"

#include <initializer_list>

namespace QV {
namespace {

using namespace Country;
using Flags = std::array<std::uint8_t, kMaxCountryIndex + 1>;
using Windows = std::array<PostalCodeLengthWindow, kMaxCountryIndex + 1>;

constexpr Flags FlagsOf(std::initializer_list<Index> countries) {
  Flags f{};
  for (Index c : countries) f[c] = 1;
  return f;
}

// Overwrites whatever the country had, so if a country stood in two lists the later call would
// win.
constexpr void Set(Windows& w, PostalCodeLengthWindow window,
                   std::initializer_list<Index> countries) {
  for (Index c : countries) w[c] = window;
}

constexpr Windows BuildPostalCodeLengths() {
  // Value initialisation provides the {0, 0} of unlisted countries; the inference then works with
  // a limit of 0 + 4 = 4 characters.
  Windows w{};
  Set(w, {0, 2}, {kIRL});
  Set(w, {0, 6}, {kNGA});
  Set(w, {3, 3}, {kFRO, kISL, kLSO, kMDG, kOMN, kPNG});
  Set(w, {3, 4}, {kBHR});
  Set(w, {3, 6}, {kKOR});
  Set(w, {4, 4}, {kALB, kAUS, kAUT, kAZE, kBEL, kBGD, kBGR, kBMU, kCHE, kCYP, kDNK, kGMB, kGNB,
                  kGRL, kHTI, kHUN, kLAO, kLIE, kLUX, kLVA, kMDA, kMOZ, kNOR, kNZL, kPAN, kPHL,
                  kPRY, kSVN, kSWZ, kTUN, kZAF});
  Set(w, {4, 5}, {kVEN});
  Set(w, {4, 6}, {kNLD});
  Set(w, {5, 5}, {kBIH, kCRI, kCUB, kCZE, kDEU, kDOM, kDZA, kEGY, kESP, kEST, kFIN, kFRA, kGRC,
                  kGTM, kHRV, kIDN, kIRN, kIRQ, kISR, kITA, kJOR, kKEN, kKHM, kKWT, kLKA, kLTU,
                  kMAR, kMCO, kMDV, kMEX, kMKD, kMMR, kMYS, kNPL, kPAK, kPOL, kSAU, kSDN, kSLV,
                  kSMR, kSVK, kSWE, kTHA, kTUR, kUKR, kURY, kVAT, kVNM, kZMB});
  Set(w, {5, 6}, {kMLT});
  Set(w, {5, 7}, {kGBR});
  Set(w, {5, 9}, {kUSA});
  Set(w, {6, 6}, {kARM, kBLR, kBRN, kCAN, kCHN, kECU, kGEO, kHND, kIND, kKAZ, kKGZ, kMNG, kROU,
                  kRUS, kTJK, kTKM, kUZB, kVCT, kVGB});
  Set(w, {7, 7}, {kCHL, kCYM, kJPN, kPCN, kPRT, kTCA});
  Set(w, {8, 8}, {kARG, kBRA});
  return w;
}

}  // namespace

// constinit rules out run-time initialisation, so other static initialisers can read these tables
// whatever their order.
constinit const Flags RepeatableLocalityFlags =
    FlagsOf({kAGO, kBRA, kGBR, kGTM, kHKG, kLUX, kMAC, kMEX, kSGP});
constinit const Flags DeliveryLineLocalityFlags = FlagsOf({kHUN});
constinit const Windows PostalCodeLengths = BuildPostalCodeLengths();

// The checked way in: indexing the array directly needs a country already known to be from 0 to
// 250.
PostalCodeLengthWindow PostalCodeLengthsOf(std::int32_t country) noexcept {
  if (country < 0 || country > kMaxCountryIndex) return {0, 0};
  return PostalCodeLengths[country];
}

}  // namespace QV
