// The top-level domains that end a web or e-mail name: the two-letter
// country-code domains and the generic ones, in code-point order.
#include "parse/grammars/residue/TopLevelDomains.h"

#include <algorithm>

namespace QV {

namespace {

// A new domain goes to its sorted place, and kTopLevelDomainCount rises with it. Too many entries
// for the count do not compile; too few leave empty views at the end, and since an empty text is
// not greater than "ZW", the order check below fails. A text sorts before its own extensions, as
// in "AE", "AERO", "AF".
constexpr std::u16string_view kTopLevelDomains[kTopLevelDomainCount] = {
    u"AC", u"AD", u"AE", u"AERO", u"AF", u"AG", u"AI", u"AL", u"AM", u"AN", u"AO", u"AQ", u"AR",
    u"AS", u"ASIA", u"AT", u"AU", u"AW", u"AX", u"AZ", u"BA", u"BB", u"BD", u"BE", u"BF", u"BG",
    u"BH", u"BI", u"BIZ", u"BJ", u"BM", u"BN", u"BO", u"BR", u"BS", u"BT", u"BV", u"BW", u"BY",
    u"BZ", u"CA", u"CAT", u"CC", u"CD", u"CF", u"CG", u"CH", u"CI", u"CK", u"CL", u"CM", u"CN",
    u"CO", u"COM", u"COOP", u"CR", u"CS", u"CU", u"CV", u"CY", u"CZ", u"DD", u"DE", u"DJ", u"DK",
    u"DM", u"DO", u"DZ", u"EC", u"EDU", u"EE", u"EG", u"EH", u"ER", u"ES", u"ET", u"EU", u"FI",
    u"FK", u"FM", u"FO", u"FR", u"GA", u"GB", u"GD", u"GE", u"GF", u"GG", u"GH", u"GI", u"GL",
    u"GM", u"GN", u"GOV", u"GP", u"GQ", u"GR", u"GS", u"GT", u"GU", u"GW", u"GY", u"HK", u"HM",
    u"HN", u"HR", u"HU", u"ID", u"IE", u"IL", u"IM", u"IN", u"INFO", u"INT", u"IO", u"IQ", u"IR",
    u"IS", u"IT", u"JE", u"JM", u"JO", u"JOBS", u"JP", u"KE", u"KG", u"KH", u"KN", u"KP", u"KR",
    u"KW", u"KY", u"KZ", u"LA", u"LB", u"LC", u"LI", u"LK", u"LR", u"LS", u"LT", u"LU", u"LV",
    u"LY", u"MA", u"MC", u"MD", u"ME", u"MG", u"MH", u"MIL", u"MK", u"ML", u"MM", u"MN", u"MO",
    u"MOBI", u"MP", u"MQ", u"MR", u"MS", u"MT", u"MU", u"MUSEUM", u"MV", u"MW", u"MX", u"MY", u"MZ",
    u"NA", u"NAME", u"NC", u"NE", u"NET", u"NF", u"NG", u"NI", u"NL", u"NO", u"NP", u"NR", u"NU",
    u"NZ", u"OM", u"ORG", u"PA", u"PE", u"PF", u"PG", u"PH", u"PK", u"PL", u"PM", u"PN", u"PR",
    u"PRO", u"PS", u"PT", u"PW", u"PY", u"QA", u"RE", u"RO", u"RS", u"RU", u"RW", u"SA", u"SB",
    u"SC", u"SD", u"SE", u"SG", u"SH", u"SI", u"SJ", u"SK", u"SL", u"SM", u"SN", u"SO", u"SR",
    u"SS", u"ST", u"SU", u"SV", u"SY", u"SZ", u"TC", u"TD", u"TEL", u"TF", u"TG", u"TH", u"TJ",
    u"TK", u"TL", u"TM", u"TN", u"TO", u"TP", u"TR", u"TRAVEL", u"TT", u"TV", u"TW", u"TZ", u"UA",
    u"UG", u"UK", u"US", u"UY", u"UZ", u"VA", u"VE", u"VG", u"VI", u"VN", u"VU", u"WF", u"WS",
    u"XXX", u"YE", u"YT", u"YU", u"ZA", u"ZM", u"ZW",
};

// Compares each entry with its left neighbour, from index 1 on. The strict test refuses equal
// neighbours too, so a domain listed twice fails just as one out of order does.
constexpr bool IsStrictlyAscending() {
  for (std::size_t i = 1; i < kTopLevelDomainCount; ++i) {
    if (!(kTopLevelDomains[i - 1] < kTopLevelDomains[i])) return false;
  }
  return true;
}
static_assert(IsStrictlyAscending(), "the binary search needs the domains sorted, each once");

}  // namespace

// The span points at the constant table itself, so it stays valid for the whole run and no entry
// is copied.
std::span<const std::u16string_view> TopLevelDomainList() { return kTopLevelDomains; }

// Halving 267 entries takes about nine steps. The whole text must match: "COMM" is not found
// through "COM", and an empty text matches nothing.
bool IsTopLevelDomain(std::u16string_view text) {
  return std::binary_search(std::begin(kTopLevelDomains), std::end(kTopLevelDomains), text);
}

}  // namespace QV
