// DeliveryServiceWords: is a word, or a phrase of two words, a delivery-
// service keyword (post-office box, rural route, general delivery, poste
// restante)? The word-class dictionary decides for every country (class
// 0x400); for Canada bilingual phrase rules follow that also accept
// abbreviated and misspelt forms ("GEN DEL", "R RURALE", "KASE POSTALE").
//
//     std::uint32_t value = 0;
//     ParseDeliveryServiceWords(word("PO BOX"), Country::kCAN, value);   // true
//
// Thread-safety: constant lists and the dictionary only.
#ifndef QV_PARSE_GRAMMARS_DELIVERYSERVICEWORDS_H
#define QV_PARSE_GRAMMARS_DELIVERYSERVICEWORDS_H

#include <cstdint>
#include <string_view>

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {

// The abbreviated spellings of "GENERAL DELIVERY" (which is not one of
// them) that a dictionary word of class 0x400 must match in a segment.
inline constexpr int kGeneralDeliverySpellingCount = 24;
inline constexpr std::u16string_view GeneralDeliverySpellings[kGeneralDeliverySpellingCount] = {
    u"GDN",          u"GDNS",           u"GEN DE",          u"GEN DEL",       u"GEN DELI",
    u"GEN DELIV",    u"GEN DELIVE",     u"GEN DELIVER",     u"GEN DELIVERY",  u"GEN DL",
    u"GEN DLV",      u"GEN DLVR",       u"GEN DLVRY",       u"GENDEL",        u"GENERAL DE",
    u"GENERAL DEL",  u"GENERAL DELIV",  u"GENERAL DELIVE",  u"GENERAL DELIVER",
    u"GENERAL DELV", u"GENERAL DL",     u"GENERAL DLV",     u"GENERAL DLVR",  u"GENERAL DLVRY"};

// The similarity of two texts on the scale 0 to 1,000,000 (the matching
// library's string comparison in UTF-16 units).
std::int32_t ComputeStringSimilarity(const UniString& first, const UniString& second);

// A delivery-service keyword of the country. `value` receives the class-0x400
// value of a dictionary word (left alone by the Canadian phrase rules;
// callers set it to 0 first). The word (upper case) is not changed.
bool ParseDeliveryServiceWords(const UniString& word, std::int32_t country, std::uint32_t& value);
// The segment is a delivery-service keyword of the parse's country.
bool IsPostBoxToken(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_DELIVERYSERVICEWORDS_H
