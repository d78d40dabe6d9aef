/*
 * Moves a post-descriptor back into the street name when the token before it is a particle in one
 * of the country's languages. The country lists are folded at compile time into one bit mask per
 * country, which CountryUsesParticleList reads. For each street the check finds the descriptor's
 * token, takes the token before it and tries the country's lists on it. Streets without a matching
 * token or particle keep their texts.
 */
#include "parse/grammars/finishing/StreetDescriptorParticles.h"

#include <array>
#include <initializer_list>

#include "parse/grammars/finishing/ParticleLists.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {

using namespace Country;

// The countries that read each list, by list number.
constexpr std::initializer_list<Index> kEnglish = {
    kAIA, kASM, kATG, kAUS, kBHS, kBLZ, kBRB, kBWA, kCAN, kCCK, kCOK, kCXR, kCYM, kDMA, kERI, kETH,
    kFJI, kFLK, kGBR, kGHA, kGIB, kGRD, kGUM, kGUY, kHKG, kIRL, kJAM, kKNA, kLBR, kLCA, kLSO, kMNP,
    kMUS, kMWI, kNAM, kNFK, kNGA, kNIU, kNZL, kPAK, kPHL, kPLW, kPNG, kPRI, kSGS, kSLB, kSLE, kSWZ,
    kTCA, kTKL, kTON, kTTO, kTZA, kUGA, kUSA, kVCT, kVGB, kVIR, kWSM, kZAF, kZMB, kZWE};
constexpr std::initializer_list<Index> kGerman = {kAUT, kCHE, kDEU, kLIE};
constexpr std::initializer_list<Index> kFrench = {
    kATF, kBDI, kBEL, kBEN, kBFA, kCAF, kCAN, kCHE, kCIV, kCMR, kCOG, kCOM, kFRA, kGAB, kGIN, kGLP,
    kGMB, kGUF, kHTI, kMCO, kMLI, kMTQ, kNCL, kNER, kPYF, kREU, kRWA, kSEN, kSPM, kTCD, kTGO, kWLF};
constexpr std::initializer_list<Index> kItalian = {kCHE, kITA, kSMR};
constexpr std::initializer_list<Index> kSpanish = {
    kARG, kBOL, kCHL, kCOL, kCRI, kCUB, kDOM, kECU, kESP, kGNQ, kGTM,
    kHND, kMEX, kNIC, kPAN, kPER, kPRI, kPRY, kSLV, kURY, kVEN};
constexpr std::initializer_list<Index> kChinese = {kCHN, kTWN};
constexpr std::initializer_list<Index> kArabic = {kBHR, kCOM, kDJI, kDZA, kEGY, kIRN, kIRQ,
                                                  kJOR, kKWT, kLBN, kMAR, kMRT, kOMN, kQAT,
                                                  kSAU, kSDN, kSYR, kTUN, kYEM};
constexpr std::initializer_list<Index> kPortuguese = {kAGO, kBRA, kCPV, kGNB, kMAC, kMOZ, kSTP};
constexpr std::initializer_list<Index> kRussian = {kRUS};
constexpr std::initializer_list<Index> kGreek = {kCYP, kGRC};
constexpr std::initializer_list<Index> kTurkish = {kTUR};
constexpr std::initializer_list<Index> kDutch = {kNLD, kSUR};

// Bit k of a country's entry: it reads list k.
constexpr std::array<std::uint16_t, kMaxCountryIndex + 1> kCountryParticleLanguages = [] {
  std::array<std::uint16_t, kMaxCountryIndex + 1> table{};
  // The position in this array is the list number and must agree with the numbering of
  // IsParticleOfList, which is called with the same k.
  const std::initializer_list<Index> columns[kParticleListCount] = {
      kEnglish, kGerman,  kFrench,     kItalian, kSpanish, kChinese,
      kArabic,  kPortuguese, kRussian, kGreek,   kTurkish, kDutch};
  for (std::int32_t k = 0; k < kParticleListCount; ++k) {
    // A country may stand in several lists: kCHE is in lists 1, 2 and 3, so its mask is 2 + 4 + 8
    // = 14.
    for (Index country : columns[k]) table[country] |= static_cast<std::uint16_t>(1u << k);
  }
  return table;
}();

}  // namespace

bool CountryUsesParticleList(std::int32_t country, std::int32_t list) {
  if (country < 0 || country > kMaxCountryIndex || list < 0 || list >= kParticleListCount) {
    return false;
  }
  // The shift is done before the mask: for kCHE and list 2, 14 >> 2 is 3, whose lowest bit is set.
  return (kCountryParticleLanguages[static_cast<std::size_t>(country)] >> list & 1u) != 0;
}

bool CheckStreetDescriptorParticles(ParseResult& result, const ParseWorkspace& workspace) {
  const std::int32_t country = workspace.CountryIndex;
  const std::uint64_t count = result.StreetList.Count();
  for (std::uint64_t s = 0; s < count; ++s) {
    StreetValue& street = result.StreetList[s];
    const UniString pre(street.Text2());
    const UniString post(street.Text3());
    if (pre.IsEmpty() && post.IsEmpty()) continue;
    const TokenRange range(street.range);
    std::uint64_t g = range.GetCount();  // none
    // Searches backwards, so the last token matching either descriptor wins; with an empty range
    // the body does not run and g stays at the count.
    for (std::uint64_t i = range.GetCount(); i-- > 0;) {
      const std::u16string_view text = UnitView(range.GetToken(i).text);
      if (text == UnitView(pre) || text == UnitView(post)) {
        g = i;
        break;
      }
    }
    // The step to g - 1 below needs a token before the descriptor, so a match at 0 is skipped.
    if (post.IsEmpty() || g == range.GetCount() || g == 0) continue;
    const std::u16string_view before = UnitView(range.GetToken(g - 1).matchText);
    for (std::int32_t k = 0; k < kParticleListCount; ++k) {
      if (CountryUsesParticleList(country, k) && IsParticleOfList(before, k)) {
        street.Text1().AppendAsciiN(" ", 1);
        street.Text1().Append(post);
        street.Text3().TruncateTo(0);
        // The text in post is a copy, so going on would append it again for a second list that
        // holds the same particle.
        break;
      }
    }
  }
  return true;
}

}  // namespace QV
