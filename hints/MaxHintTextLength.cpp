// The longest complete-address text per country on which the hint parser
// works, in characters; longer texts are too long to be one address.

#include "hints/HintParser.h"

namespace QV {
namespace {

// By CountryIndex, entry 0 for no country.
constexpr std::uint16_t kMaxHintTextLength[251] = {
    100, 46, 65, 73, 51, 60, 79, 53, 156, 101,  // 0 ABW AFG AGO AIA ALB AND ANT ARE ARG
    82, 100, 61, 100, 55, 119, 90, 56, 61, 85,  // ARM ASM ATA ATF ATG AUS AUT AZE BDI BEL
    51, 53, 76, 76, 92, 64, 56, 124, 57, 71,  // BEN BFA BGD BGR BHR BHS BIH BLR BLZ BMU
    71, 193, 52, 99, 66, 100, 49, 51, 118, 100,  // BOL BRA BRB BRN BTN BVT BWA CAF CAN CCK
    104, 91, 102, 55, 50, 51, 53, 39, 84, 51,  // CHE CHL CHN CIV CMR COD COG COK COL COM
    61, 87, 81, 100, 83, 83, 100, 129, 38, 57,  // CPV CRI CUB CXR CYM CYP CZE DEU DJI DMA
    72, 128, 68, 72, 57, 49, 46, 96, 85, 51,  // DNK DOM DZA ECU EGY ERI ESH ESP EST ETH
    68, 57, 54, 150, 52, 100, 51, 100, 102, 54,  // FIN FJI FLK FRA FRO FSM GAB GBR GEO GHA
    63, 53, 100, 57, 66, 56, 82, 58, 65, 80,  // GIB GIN GLP GMB GNB GNQ GRC GRD GRL GTM
    100, 100, 60, 98, 100, 88, 99, 96, 86, 83,  // GUF GUM GUY HKG HMD HND HRV HTI HUN IDN
    147, 51, 167, 75, 68, 71, 81, 113, 48, 85,  // IND IOT IRL IRN IRQ ISL ISR ITA JAM JOR
    92, 96, 56, 54, 65, 44, 62, 73, 105, 48,  // JPN KAZ KEN KGZ KHM KIR KNA KOR KWT LAO
    59, 56, 61, 45, 80, 77, 49, 95, 98, 84,  // LBN LBR LBY LCA LIE LKA LSO LTU LUX LVA
    92, 85, 66, 85, 54, 85, 188, 100, 58, 61,  // MAC MAR MCO MDA MDG MDV MEX MHL MKD MLI
    112, 41, 52, 100, 61, 56, 41, 100, 54, 51,  // MLT MMR MNG MNP MOZ MRT MSR MTQ MUS MWI
    150, 100, 54, 100, 65, 49, 93, 52, 40, 84,  // MYS MYT NAM NCL NER NFK NGA NIC NIU NLD
    67, 76, 35, 105, 57, 100, 97, 47, 82, 109,  // NOR NPL NRU NZL OMN PAK PAN PCN PER PHL
    100, 59, 126, 100, 58, 127, 85, 100, 100, 76,  // PLW PNG POL PRI PRK PRT PRY PSE PYF QAT
    100, 101, 156, 51, 111, 52, 64, 105, 56, 58,  // REU ROU RUS RWA SAU SDN SEN SGP SGS SHN
    100, 50, 51, 81, 73, 60, 100, 52, 49, 86,  // SJM SLB SLE SLV SMR SOM SPM STP SUR SVK
    85, 79, 47, 47, 62, 52, 57, 48, 130, 63,  // SVN SWE SWZ SYC SYR TCA TCD TGO THA TJK
    38, 52, 77, 43, 54, 65, 120, 40, 57, 54,  // TKL TKM TLS TON TTO TUN TUR TUV TWN TZA
    48, 79, 100, 78, 85, 54, 72, 59, 111, 72,  // UGA UKR UMI URY USA UZB VAT VCT VEN VGB
    100, 88, 51, 100, 46, 61, 100, 106, 63, 55,  // VIR VNM VUT WLF WSM YEM SCG ZAF ZMB ZWE
    100, 47, 100, 52, 47, 100, 85, 43, 100, 52,  // ALA BES CSK CUW MNE NTZ SRB SSD SUN SXM
    100,  // YUG
};

}  // namespace

std::uint64_t MaxHintTextLength(std::int32_t country) noexcept {
  if (country < 0 || country > 250) return 0;
  return kMaxHintTextLength[country];
}

}  // namespace QV
