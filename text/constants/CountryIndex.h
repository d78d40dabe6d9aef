// CountryIndex: the country numbers of the system and their ISO 3166-1
// alpha-3 codes.
//
// A CountryIndex is an integer from 1 to 250 naming a country; 0 means no
// country. 1 to 235 follow the alphabetical order of their codes (1 ABW to
// 235 YEM); 236 to 239 are SCG, ZAF, ZMB and ZWE, and 240 to 250 the codes
// added later (ALA, BES, CSK, CUW, MNE, NTZ, SRB, SSD, SUN, SXM, YUG). Tables
// per country have 251 entries indexed by it, entry 0 standing for no country.
//
// The code table is constant-initialised plain data and the lookups keep no
// state: everything here may be used from any static initialiser and by any
// number of threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace QV {

inline constexpr std::int32_t kNoCountryIndex = 0;
inline constexpr std::int32_t kMaxCountryIndex = 250;

// The alpha-3 codes in CountryIndex order, 1 to 250.
#define QV_COUNTRY_ALPHA3_CODES(X) \
  X(ABW) X(AFG) X(AGO) X(AIA) X(ALB) X(AND) X(ANT) X(ARE) X(ARG) X(ARM)  /* 1-10 */ \
  X(ASM) X(ATA) X(ATF) X(ATG) X(AUS) X(AUT) X(AZE) X(BDI) X(BEL) X(BEN)  /* 11-20 */ \
  X(BFA) X(BGD) X(BGR) X(BHR) X(BHS) X(BIH) X(BLR) X(BLZ) X(BMU) X(BOL)  /* 21-30 */ \
  X(BRA) X(BRB) X(BRN) X(BTN) X(BVT) X(BWA) X(CAF) X(CAN) X(CCK) X(CHE)  /* 31-40 */ \
  X(CHL) X(CHN) X(CIV) X(CMR) X(COD) X(COG) X(COK) X(COL) X(COM) X(CPV)  /* 41-50 */ \
  X(CRI) X(CUB) X(CXR) X(CYM) X(CYP) X(CZE) X(DEU) X(DJI) X(DMA) X(DNK)  /* 51-60 */ \
  X(DOM) X(DZA) X(ECU) X(EGY) X(ERI) X(ESH) X(ESP) X(EST) X(ETH) X(FIN)  /* 61-70 */ \
  X(FJI) X(FLK) X(FRA) X(FRO) X(FSM) X(GAB) X(GBR) X(GEO) X(GHA) X(GIB)  /* 71-80 */ \
  X(GIN) X(GLP) X(GMB) X(GNB) X(GNQ) X(GRC) X(GRD) X(GRL) X(GTM) X(GUF)  /* 81-90 */ \
  X(GUM) X(GUY) X(HKG) X(HMD) X(HND) X(HRV) X(HTI) X(HUN) X(IDN) X(IND)  /* 91-100 */ \
  X(IOT) X(IRL) X(IRN) X(IRQ) X(ISL) X(ISR) X(ITA) X(JAM) X(JOR) X(JPN)  /* 101-110 */ \
  X(KAZ) X(KEN) X(KGZ) X(KHM) X(KIR) X(KNA) X(KOR) X(KWT) X(LAO) X(LBN)  /* 111-120 */ \
  X(LBR) X(LBY) X(LCA) X(LIE) X(LKA) X(LSO) X(LTU) X(LUX) X(LVA) X(MAC)  /* 121-130 */ \
  X(MAR) X(MCO) X(MDA) X(MDG) X(MDV) X(MEX) X(MHL) X(MKD) X(MLI) X(MLT)  /* 131-140 */ \
  X(MMR) X(MNG) X(MNP) X(MOZ) X(MRT) X(MSR) X(MTQ) X(MUS) X(MWI) X(MYS)  /* 141-150 */ \
  X(MYT) X(NAM) X(NCL) X(NER) X(NFK) X(NGA) X(NIC) X(NIU) X(NLD) X(NOR)  /* 151-160 */ \
  X(NPL) X(NRU) X(NZL) X(OMN) X(PAK) X(PAN) X(PCN) X(PER) X(PHL) X(PLW)  /* 161-170 */ \
  X(PNG) X(POL) X(PRI) X(PRK) X(PRT) X(PRY) X(PSE) X(PYF) X(QAT) X(REU)  /* 171-180 */ \
  X(ROU) X(RUS) X(RWA) X(SAU) X(SDN) X(SEN) X(SGP) X(SGS) X(SHN) X(SJM)  /* 181-190 */ \
  X(SLB) X(SLE) X(SLV) X(SMR) X(SOM) X(SPM) X(STP) X(SUR) X(SVK) X(SVN)  /* 191-200 */ \
  X(SWE) X(SWZ) X(SYC) X(SYR) X(TCA) X(TCD) X(TGO) X(THA) X(TJK) X(TKL)  /* 201-210 */ \
  X(TKM) X(TLS) X(TON) X(TTO) X(TUN) X(TUR) X(TUV) X(TWN) X(TZA) X(UGA)  /* 211-220 */ \
  X(UKR) X(UMI) X(URY) X(USA) X(UZB) X(VAT) X(VCT) X(VEN) X(VGB) X(VIR)  /* 221-230 */ \
  X(VNM) X(VUT) X(WLF) X(WSM) X(YEM) X(SCG) X(ZAF) X(ZMB) X(ZWE) X(ALA)  /* 231-240 */ \
  X(BES) X(CSK) X(CUW) X(MNE) X(NTZ) X(SRB) X(SSD) X(SUN) X(SXM) X(YUG)  /* 241-250 */

// Named CountryIndex values: Country::kDEU is the index of DEU. Code that
// singles out a country uses these rather than a bare number.
namespace Country {
#define QV_COUNTRY_ENUMERATOR(code) k##code,
enum Index : std::int32_t { kNone = 0, QV_COUNTRY_ALPHA3_CODES(QV_COUNTRY_ENUMERATOR) kEnd };
#undef QV_COUNTRY_ENUMERATOR
static_assert(kEnd == kMaxCountryIndex + 1);
}  // namespace Country

// The alpha-3 code of each CountryIndex 0 to 250; entry 0 is the empty text.
extern const std::string_view CountryAlpha3Codes[kMaxCountryIndex + 1];

// The alpha-3 code of `index`; the empty text for kNoCountryIndex and for any
// value outside 1 to 250.
std::string_view CountryAlpha3Code(std::int32_t index) noexcept;

// The CountryIndex of an alpha-3 code given as three upper-case ASCII letters;
// kNoCountryIndex for a code not in the table and for any other text (lower
// case, other lengths, the empty text).
std::int32_t CountryIndexFromAlpha3(std::string_view code) noexcept;

}  // namespace QV
