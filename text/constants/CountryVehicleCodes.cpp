// The vehicle-code column of the country table.

#include "text/constants/CountryVehicleCodes.h"

namespace QV {

constexpr std::string_view CountryVehicleCodes[kMaxCountryIndex + 1] = {
    "",  // 0: no country
    "", "AFG", "ANG", "", "AL", "AND", "NA", "", "RA", "",  // 1-10: ABW-ARM
    "", "", "", "", "AUS", "A", "AZ", "", "B", "DY",  // 11-20: ASM-BEN
    "BF", "BD", "BG", "BRN", "BS", "BIH", "SU", "BH", "", "",  // 21-30: BFA-BOL
    "BR", "BDS", "BRU", "", "", "RB", "RCA", "CDN", "", "CH",  // 31-40: BRA-CHE
    "RCH", "RC", "CI", "", "ZRE", "RCB", "", "CO", "", "",  // 41-50: CHL-CPV
    "CR", "CU", "", "", "CY", "CZ", "D", "", "", "DK",  // 51-60: CRI-DNK
    "DOM", "DZ", "EC", "ET", "ER", "", "E", "EST", "", "FIN",  // 61-70: DOM-FIN
    "FJI", "", "F", "FO", "", "", "GB", "GE", "GH", "GBZ",  // 71-80: FJI-GIB
    "", "", "WAG", "", "", "GR", "WG", "", "GCA", "",  // 81-90: GIN-GUF
    "", "GUY", "", "", "HN", "HR", "RH", "H", "RI", "IND",  // 91-100: GUM-IND
    "", "IRL", "IR", "IRQ", "IS", "IL", "I", "JA", "HKJ", "J",  // 101-110: IOT-JPN
    "KZ", "EAK", "KS", "K", "", "", "", "KWT", "LAO", "RL",  // 111-120: KAZ-LBN
    "", "", "WL", "", "CL", "LS", "LT", "L", "LV", "",  // 121-130: LBR-MAC
    "MA", "MC", "MD", "RM", "", "MEX", "", "MK", "RMM", "M",  // 131-140: MAR-MLT
    "BUR", "MGL", "", "", "", "", "", "MS", "MW", "MAL",  // 141-150: MMR-MYS
    "", "NAM", "", "RN", "", "WAN", "NIC", "", "NL", "N",  // 151-160: MYT-NOR
    "", "", "NZ", "", "PK", "", "", "PE", "RP", "",  // 161-170: NPL-PLW
    "PNG", "PL", "", "ROK", "P", "PY", "", "", "", "",  // 171-180: PNG-REU
    "RO", "RUS", "RWA", "", "", "SN", "SGP", "", "", "",  // 181-190: ROU-SJM
    "", "WAL", "ES", "RSM", "", "", "", "SME", "SK", "SLO",  // 191-200: SLB-SVN
    "S", "SD", "SY", "SYR", "", "", "TG", "T", "TJ", "",  // 201-210: SWE-TKL
    "TM", "", "", "TT", "TN", "TR", "", "", "", "EAU",  // 211-220: TKM-UGA
    "UA", "", "ROU", "USA", "UZ", "V", "WV", "YV", "", "",  // 221-230: UKR-VIR
    "", "", "", "WS", "", "YU", "ZA", "RNR", "ZW", "",  // 231-240: VNM-ALA
    "NA", "CS", "NA", "MNE", "", "SRB", "SSD", "SU", "NA", "YU",  // 241-250: BES-YUG
};

std::string_view CountryVehicleCode(std::int32_t index) noexcept {
  if (index < 1 || index > kMaxCountryIndex) return {};
  return CountryVehicleCodes[index];
}

}  // namespace QV
