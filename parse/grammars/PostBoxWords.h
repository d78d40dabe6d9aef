// PostBoxWords: post-office-box and rural-box phrases («PO BOX 12», «RR 3»,
// «C-12», «BOX 5 SITE 2») told from street lines, bare numbers and the
// name particles of street names.
//
//     StringList words = ...("BOX 12 RR 3");
//     std::uint64_t first = 0, last = 0;
//     FindPostBoxWords(words, Country::kCAN, first, last);   // true, 0 and 3
//
// "Keyword" below is a dictionary word of class 0x1000000 (designators).
//
// Thread-safety: constant lists and the dictionary only.
#ifndef QV_PARSE_GRAMMARS_POSTBOXWORDS_H
#define QV_PARSE_GRAMMARS_POSTBOXWORDS_H

#include <cstdint>
#include <string_view>

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

inline constexpr std::u16string_view NameParticleList[] = {u"DU", u"LA", u"LE", u"DE", u"DES"};

// Trimmed in place: a name particle, or with `numbers` also digits.
bool MatchesStaticWordList(UniString& word, bool numbers);
// Trimmed in place: digits after an optional "#".
bool IsHashNumber(UniString& word);
// Digits, or (not beginning with a letter) digits once every "O" reads 0.
bool IsNumberWord(const UniString& word);
// «S5», «C-12», «BOX-12»: a box letter B, C, G, L, R or S, then digits
// (after a "-" for longer codes). The word is cut to what follows the "-".
bool IsBoxNumberCode(UniString& word);
// The segment's words read as a box phrase: a keyword or box code and its
// number, optionally a second code or keyword and number.
bool IsPostBoxPhrase(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);
// The first run of box words in the list: a keyword and its digits, or a
// box code, with one follow-up code or keyword (and its digits). 0-based
// positions.
bool FindPostBoxWords(const StringList& words, std::int32_t country, std::uint64_t& first,
                      std::uint64_t& last);
// The first word that is a delivery-service word whose value has bit 0x2,
// taken with the next word when the two read as one.
bool FindDeliveryServiceWord(const StringList& words, std::int32_t country,
                             std::uint64_t& first, std::uint64_t& last);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_POSTBOXWORDS_H
