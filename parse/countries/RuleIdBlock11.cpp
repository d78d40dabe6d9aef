// Block 11 of the per-country rule-id lists: the enabled rules of the
// HouseNumberGrammar, one row per country that enables any (see RuleIdLists.h).
// Every country without a row of its own runs rule 7 alone.
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Fills the gaps of a finished block while the build evaluates it, so nothing runs at start-up.
// Writing one place is enough: MakeRuleIdBlock zeroes the block first, and the 0 left in the
// second place ends the new list.
constexpr RuleIdBlock WithPlainNumberDefault(RuleIdBlock block) {
  // Row 0 is left out and keeps what the rows below give it. The last index must lie within the
  // block's 251 rows, since an access beyond the array stops the constant evaluation and with it
  // the build.
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    // Ids are positive, so a 0 in the first place means an empty row. A row with ids stays as
    // given, even without rule 7: {1} for BMU is not widened to 1, 7.
    if (block.lists[c][0] == 0) block.lists[c][0] = 7;
  }
  return block;
}

}  // namespace

// The ids stand in trial order, so moving one changes which rule is tried first: CHE tries 40
// before 7. A row given with no ids would receive 7 like a missing one, so it cannot switch a
// country off. In the ROU row 100041 is the second variant of rule 41, tried after the first. The
// header's extern declaration gives this constant external linkage, which RuleIdLists.cpp needs to
// take its address; a constexpr variable without it would be local to its file.
constexpr RuleIdBlock kRuleIdBlock11 = WithPlainNumberDefault(MakeRuleIdBlock({
    {Country::kNone, {3}},
    {Country::kAUS, {600, 602, 603, 91, 93, 601, 614, 604, 610, 620, 606}},
    {Country::kDEU, {40, 63, 10, 85, 7, 36, 21, 19}},
    {Country::kAGO, {7, 40}},
    {Country::kALA, {7, 2}},
    {Country::kAND, {7, 11}},
    {Country::kARG, {7, 36, 37, 12, 13}},
    {Country::kARM, {1, 33}},
    {Country::kAUT, {63, 10, 112, 150, 85, 35, 15, 8, 40, 7, 36, 100}},
    {Country::kBEL, {43, 82, 10, 36, 42, 6, 27}},
    {Country::kBHR, {7, 71}},
    {Country::kBLR, {7, 33, 8}},
    {Country::kBMU, {1}},
    {Country::kBRA, {1, 7, 8, 36, 46, 9, 2, 10, 11, 60, 13, 12, 38, 48, 67}},
    {Country::kBRN, {7, 213}},
    {Country::kBTN, {7, 57}},
    {Country::kCAN, {501, 502, 520, 500, 506, 504, 505, 507, 503, 103}},
    {Country::kCHE, {40, 14, 10, 7, 6, 100, 100111}},
    {Country::kCHL, {7, 36, 11, 12}},
    {Country::kCHN, {32, 7, 51, 10, 1, 62, 112, 133, 97, 61, 8, 64}},
    {Country::kCOL, {7, 111, 52, 19}},
    {Country::kCSK, {136, 137, 7, 8, 15}},
    {Country::kCUB, {7, 11}},
    {Country::kCZE, {139, 136, 137, 7, 8, 15}},
    {Country::kDNK, {7, 38, 36, 37, 40}},
    {Country::kECU, {7, 8}},
    {Country::kESP, {350, 353, 59, 50, 6, 7, 111, 135, 129, 37, 29, 51, 19, 12, 11}},
    {Country::kEST, {33, 7}},
    {Country::kFIN, {7, 10, 51, 36, 47, 3}},
    {Country::kFRA, {400, 405, 406, 407, 408, 410, 411, 415, 416, 417, 420}},
    {Country::kGBR, {7, 10, 19, 92}},
    {Country::kGRC, {10, 7}},
    {Country::kGTM, {7, 110}},
    {Country::kHKG, {51, 10, 1}},
    {Country::kHRV, {39, 36, 30, 7}},
    {Country::kHTI, {7, 10}},
    {Country::kHUN, {40, 7, 49, 35, 138, 96, 10, 15}},
    {Country::kIDN, {7, 10, 33}},
    {Country::kIND, {23, 7, 10, 25, 31}},
    {Country::kISR, {7, 33}},
    {Country::kITA, {14, 47, 6, 12, 20, 11, 7, 44, 45, 5, 82, 10, 46}},
    {Country::kKAZ, {7, 36}},
    {Country::kKNA, {1, 7}},
    {Country::kKOR, {7, 33, 300}},
    {Country::kKWT, {9, 7, 68, 40}},
    {Country::kLIE, {7, 36}},
    {Country::kLKA, {14, 1}},
    {Country::kLTU, {17, 14, 1, 10}},
    {Country::kLUX, {1}},
    {Country::kMAR, {7, 12}},
    {Country::kMDA, {7, 46, 36}},
    {Country::kMEX, {7, 10, 36, 12, 11, 58}},
    {Country::kMKD, {7, 65}},
    {Country::kMLT, {1, 36}},
    {Country::kMNE, {7, 10, 17}},
    {Country::kMYS, {110, 85, 7}},
    {Country::kNLD, {7, 111, 96}},
    {Country::kNZL, {10, 32, 1, 22, 23, 80, 83, 81, 91, 52, 55, 54, 53, 56, 100010}},
    {Country::kPAK, {7, 10}},
    {Country::kPER, {7, 10, 40}},
    {Country::kPHL, {1}},
    {Country::kPOL, {3, 27, 26, 15, 7, 36, 86}},
    {Country::kPRT, {7, 36, 47, 12, 11}},
    {Country::kQAT, {148}},
    {Country::kROU, {5, 4, 7, 41, 85, 19, 100041}},
    {Country::kRUS, {48, 10, 7, 34, 28, 19}},
    {Country::kSCG, {7, 10, 17}},
    {Country::kSGP, {134, 1, 24, 40, 61}},
    {Country::kSRB, {7, 10, 17}},
    {Country::kSUN, {10, 7, 34, 28, 19}},
    {Country::kSVK, {139, 136, 137, 7, 8, 15}},
    {Country::kSWE, {7, 70, 10, 37, 35, 36}},
    {Country::kTHA, {800, 805, 801, 806, 802, 807, 7, 10, 33, 65, 821}},
    {Country::kTLS, {7, 10, 41}},
    {Country::kTUR, {7, 10, 8, 15}},
    {Country::kTWN, {140, 9, 111}},
    {Country::kUKR, {19, 7, 111, 113, 4, 40}},
    {Country::kUSA, {66, 7, 10, 17}},
    {Country::kVEN, {8}},
    {Country::kVNM, {9, 36, 56}},
    {Country::kYUG, {7, 10, 17}},
    {Country::kZAF, {7, 8}},
}));

}  // namespace QV
