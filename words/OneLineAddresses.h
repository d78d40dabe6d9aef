// OneLineAddresses: where an address written on one line without delimiters
// ("350 Fifth Avenue New York NY 10118", "Calle Mayor 5 28013 Madrid") ends
// its delivery part and starts its last line, so that it can be parsed as
// its two-line form is.
//
//     std::uint32_t cut = 0;
//     FindOneLineAddressCut(allocator, line, Country::kUSA, cut);
//     // true, cut at "New York": "350 Fifth Avenue" | "New York NY 10118"
//
// Two kinds of country:
//   - the last line is "locality [province] postal code" (USA, CAN, AUS,
//     NZL, GBR): the line must end in a postal code or province of the
//     country (words/DefaultCountryLines.h), and the delivery part ends at
//     its first street type ("ST", "AVENUE", "PKWY" ...) not followed by
//     another, with a directional and a unit ("APT 4", "# 12", "STE 100")
//     after it; a post box ("PO BOX 12") is a delivery part too, and so is a
//     US general delivery ("GENERAL DELIVERY CHICAGO IL 60613"). What stays
//     between is the locality and holds no digit. The country's name may
//     follow the last line ("... London SW1A 2AA United Kingdom") and stays
//     with it.
//   - the last line is "postal code locality [province]" (DEU, ESP, FRA,
//     ITA, NLD): the delivery part ends before the last postal code of the
//     country's shape that words without digits follow, when a house number
//     stands before it.
//   - Korea in Latin letters ("152 Teheran-ro Gangnam-gu Seoul 06236"): the
//     delivery part ends after the first road word (-RO, -GIL, -DAERO) and
//     a house number written after it; the rest holds no digit but the
//     five-digit postal code and ends in that code or a first-level area.
// Anything else has no cut (false) and is parsed as it stands.
//
// Constant tables only: safe from any thread; temporary strings are made on
// the allocator given and freed before return.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// True with `cut` the unit offset of the first word of the last line when
// `line` is a one-line address of `country` as described above.
bool FindOneLineAddressCut(ZBRL::Allocator* allocator, const UniString& line,
                           std::int32_t country, std::uint32_t& cut);

// True when `piece` ends in a postal code or a province of `country`, one of
// the countries whose last line is "locality [province] postal code"
// (USA, CAN, AUS, NZL, GBR): the last piece of a line "12 Elm St, Boston MA
// 02108" that a comma cuts into delivery part and last line; the country's
// name as that piece ("..., Boston MA 02108, USA") is its last one too. In
// the countries whose last line is "postal code locality" (DEU, ESP, FRA,
// ITA, NLD and the others of the one-line cut) the piece is that postal code
// followed by words without digits ("Hohe Straße 10, 50667 Köln"), or the
// country's name. For Hong Kong and Macau the piece must be an area as a whole: a region of Hong Kong or
// its name ("8 Argyle Street, Mong Kok, Kowloon"), or an area of Macau
// (Macau, Taipa, Coloane, Cotai). For Korea the piece is a first-level area
// with or without its five-digit postal code, the code alone, or the
// country's name ("152 Teheran-ro, Gangnam-gu, Seoul 06236, Korea").
bool EndsInLastLineOf(ZBRL::Allocator* allocator, const UniString& piece, std::int32_t country);

// True when `line` is a street line alone: a house number and street words
// with a street type of `country`, the number first in the countries that
// write it first ("310 Riccarton Road", NZL), last where the type leads
// ("Rua Augusta 100", PRT). In Czechia, whose streets mostly carry no type
// word, the number is last and the name reads as a street's ("Karlova 5",
// "Na Příkopě 12", not "Praha 5"). Only New Zealand, Australia, Portugal,
// Brazil and Czechia have these tests; every other country gives false.
bool IsLoneStreetLine(const UniString& line, std::int32_t country);

// True when `line` is a Brazilian street's name alone, without a number:
// two to six words without digits, the first a street type that opens the
// name ("Rua Augusta", "Avenida Paulista"). Every other country gives
// false.
bool IsLoneStreetNameLine(const UniString& line, std::int32_t country);

// True when `word` (upper case, with or without its accents) names a month
// in French ("NOVEMBRE", "AOUT", "AOÛT"), as a street named after a date
// writes it.
bool IsFrenchMonthName(std::u16string_view word);

// True when `word` is a day of the month in digits: one or two of them,
// 1 to 31 ("7", "25"), as a street named after a date writes it.
bool IsDayOfMonthDigits(std::u16string_view word);

// True when the last word of `text` is the year of a date that ends a
// French street's name: four digits after a day and its month ("RUE DU 11
// NOVEMBRE 1918", "PLACE DU 1ER MAI 1945"), which is no house number.
bool EndsInFrenchDateYear(const UniString& text);

// True when `street` and `commune`, the two comma pieces of a French
// complete text, are a street line alone ("1 RUE DES ECOLES"), or one
// without its house number ("RUE SAINTE CATHERINE"), a date in the street's
// name included ("RUE DU 11 NOVEMBRE"), and one to
// four words without digits or a street type ("DIJOM", "SAINT DENIS"): a
// commune's name, though no list knows it as written. Every other country
// gives false.
bool IsFrenchStreetAndCommune(const UniString& street, const UniString& commune,
                              std::int32_t country);

// True when `street` and `town`, the two comma pieces of a New Zealand
// complete text, are a street line alone ("5 Unknown Street") and one to
// four words without digits, street type or unit ("Gore"): a town's name
// without its postcode. Every other country gives false.
bool IsNewZealandStreetAndTown(const UniString& street, const UniString& town,
                               std::int32_t country);

// True when `line` is an English street line alone, in the United States,
// Canada, Britain, Ireland, Australia or New Zealand: a house number first,
// street words ending in a street type, and a unit after them, before the
// number or neither ("50 Cuba Street", "40 Jordane Street Apt 314", "Flat 5
// 1 Canada Square"). A country word in such a line is part of the street's
// name.
bool IsEnglishStreetLine(const UniString& line, std::int32_t country);

// True for the countries of the English street lines above.
bool WritesEnglishStreets(std::int32_t country);

// True when `word` (in capitals, a closing dot dropped: "R." is "R") is a
// street type that `country` writes before the street's name ("RUA",
// "AVENIDA", "RUE", "CALLE"): the words after it are the name.
bool IsLeadingStreetType(std::u16string_view word, std::int32_t country);

// True when `word` (in capitals) is a street type that ends the street's
// name in the countries of the English street lines ("STREET", "ROAD").
bool IsTrailingStreetType(std::u16string_view word, std::int32_t country);

// True when `line` is a street's name alone in one of those countries: two
// to six words without a digit, the last a street type ("Cuba Street",
// "Jamaica Road"). A country word in such a line is part of the street's
// name.
bool IsEnglishStreetNameLine(const UniString& line, std::int32_t country);

// True when `line` is a US street's name alone that opens with its compass
// word: the compass word shortened, then one to three words of letters, the
// last no street type ("SW BROADWAY", "N BROADWAY"), and the line is no
// place or state the built-in lists know, as written or with the compass
// word written out ("W HOLLYWOOD" is WEST HOLLYWOOD, "W VIRGINIA" a state),
// nor ends in a state's name or code ("W HOLLYWOOD CA", "N PORTLAND OR").
bool IsUsCompassStreetNameLine(ZBRL::Allocator* allocator, const UniString& line);

// True for the countries whose last line is "postal code locality" and that
// the one-line cut knows (DEU, ESP, FRA, ITA, NLD, PRT, AUT, CHE, BEL, DNK,
// NOR, POL, CZE, SVK, SWE, FIN, ROU).
bool IsPostalFirstCountry(std::int32_t country);

// True when `word` (in capitals) is a month as a Brazilian street named
// after a date writes it ("MARÇO", also without its cedilla).
bool IsBrazilianMonth(std::u16string_view word);

// True when the comma piece `number` is a house number alone ("64", "12b")
// and `street`, the piece before it, a street's name without digits (a
// Brazilian date's day, "Rua 25 de Março", is a word of the name): the
// Spanish, Italian and Brazilian way of writing the number after a comma
// ("Calle Mayor, 5", "Via Roma, 10", "Avenida Paulista, 1000"), the two one
// street line. Every other country gives false.
bool IsNumberPieceOfStreet(const UniString& street, const UniString& number,
                           std::int32_t country);

// True when `first` is a locality alone and `second` its province, postal
// code or both alone, two lines of an address of `country` (USA, CAN, AUS,
// NZL): "TOMBSTONE" above "AZ 85638", the one last line a comma cut in
// two. The locality is one to four words without digits, none of them a
// street type, a unit word, a post box or a general delivery; the second
// line holds nothing but the code and the province. Any other pair is
// false.
// True when `word` is an English street type of four letters or more
// written with one letter missing or two neighbouring letters swapped
// ("Stret", "RAOD", "Avnue", "QUY"), a full stop at its end aside; a letter
// in place of another or one letter more is not counted (BAY, VALLEY).
bool IsMisspeltEnglishStreetType(const UniString& word);

bool IsLocalityAboveItsCodes(ZBRL::Allocator* allocator, const UniString& first,
                             const UniString& second, std::int32_t country);

// True with `cut` the unit offset of the street line when `piece` starts
// with an organisation's name ending in its legal form ("Acme Corp 250 Main
// St"), followed by a street line with a street type, in the countries
// whose last line is "locality [province] postal code"; in those whose last
// line is "postal code locality", followed by a street's name and its house
// number ("Müller GmbH Hauptstraße 5"; in France the number first).
bool FindNameBeforeStreet(const UniString& piece, std::int32_t country, std::uint32_t& cut);

// True with `cut` the unit offset after a British unit that opens `piece`
// before the house's name and the street line ("Flat 3 Rose House 12 High
// Street": the offset of "Rose"); false in every other country.
bool FindUnitBeforeBritishName(const UniString& piece, std::int32_t country, std::uint32_t& cut);

// True with `cut` the unit offset of the street line when `piece` starts
// with a name that has no legal form before a street line that is plainly
// one, the name then an organisation's ("Blue Bottle Coffee 66 Mint St",
// "Boulangerie Dupont 8 rue des Lilas", "Praxis Dr. Müller Hauptstraße 5"):
// two to five words without digits, none a unit word, before a house number
// and a street's name ending in its type, in the countries whose last line
// is "locality [province] postal code" (in Britain, where such a name is
// more often a house's, only a name of a trade or of partners: "Keller
// Bakery", "Smith and Jones"); before a street type and its name after the
// number in France; before a street's name and its number in Germany,
// Austria and Switzerland, the street told by its street word.
bool FindOrganisationBeforeStreet(const UniString& piece, std::int32_t country,
                                  std::uint32_t& cut);

// True when the name words that open `piece`, before its first word with a
// digit, end in a word of a trade ("Nguyen Bakery 9 Victoria Street"): such
// a name is a shop's rather than a house's where a building word ends it
// too (BAKERY ends "The Old Bakery" as well).
bool NameEndsInTradeWord(const UniString& piece);

// The value of a house number written as a word, `word` alone ("Three",
// "TWENTY"): 1 to 20; 0 for any other word.
std::uint32_t NumberWordValue(const UniString& word);

// True with `streetStart` the unit offset of the street's name when `line`
// is a street line whose house number is written as a word, one to twenty
// ("Two George St", "One Canada Square"): the word, then one to six words
// without digits ending in a street type, in the United States, Canada,
// Australia, New Zealand, Britain and Ireland. A number word before MILE or a counted
// plural is the street's own ("Seven Sisters Road", "Nine Elms Lane").
bool FindNumberWordBeforeStreet(const UniString& line, std::int32_t country,
                                std::uint32_t& streetStart);

// True when the first word of `text` is such a number word, more words
// after it: a test in place, before FindNumberWordBeforeStreet reads the
// words.
bool OpensWithNumberWord(const UniString& text);

// True with `unitStart` the unit offset of the last word when `line` is a
// Canadian street line with a unit's number alone after the street ("2007
// Kathy Street 570"): a house number, one to six name words ending in a
// street type (a directional after it allowed), then digits, a letter after
// them allowed; false in every other country.
bool FindBareUnitAfterStreet(const UniString& line, std::int32_t country,
                             std::uint32_t& unitStart);

// True when `word`, in capitals, is a word of a class of numbered roads,
// written before the road's type: RANGE of "RANGE ROAD 232", TWP, COUNTY,
// CO, FARM, TO and MARKET of "FARM TO MARKET ROAD 1960". TO only joins two
// such words: a class neither opens nor closes with it.
bool IsRoadClassWord(std::u16string_view word);

// True with `blank` the unit offset of the blank before the road's number
// when `line` is a US street line of a road named by its class and number
// ("4000 Ranch Road 620", "12 Twp Rd 12", "9000 Farm to Market Road
// 1960"): a house number, a directional allowed, road-class words, ROAD or
// RD, then the road's number ending the line. County and state roads
// ("County Road 12", "State Rd 84") are left out: the US line parser reads
// them whole.
bool FindUsNumberedRoadNumber(const UniString& line, std::uint32_t& blank);

// True with `cut` the unit offset in `piece` where a locality written after
// the street starts ("45 Oak St Burlington"), when `last`, the comma piece
// after it, holds only the province and postal code ("VT 05401") and the
// two read as one line have their cut inside `piece`; same countries.
bool FindLocalityInDeliveryPiece(ZBRL::Allocator* allocator, const UniString& piece,
                                 const UniString& last, std::int32_t country,
                                 std::uint32_t& cut);

// True with `cut` the unit offset of a unit that ends `piece` ("Boise ID
// 83702 3rd Floor", "Suite 300"): a unit word and its value, a floor's
// ordinal and FLOOR, or a value after "#"; `cut` is 0 when the unit is the
// whole piece. Same countries.
bool FindUnitAtEnd(const UniString& piece, std::int32_t country, std::uint32_t& cut);

// True with `cut` the unit offset after a unit that opens the last comma
// piece ("Suite 300 Boise ID 83702"), the rest being locality words and the
// province or postal code; same countries.
bool FindUnitBeforeLastLine(ZBRL::Allocator* allocator, const UniString& piece,
                            std::int32_t country, std::uint32_t& cut);

// True when `line` is a locality and its province alone, without a postal
// code ("MOOROOLBARK VIC"), in Australia or Canada, or a US city and its
// two-letter state code without a comma ("HAWLEYVILLE CT"), with
// `provinceStart` the unit offset of the province; the locality is as above,
// or a place of several words the built-in lists hold whole, a street type
// among its words or not ("ST KILDA VIC"); in Australia also two to four
// words without digits whose street types are written out and whose unit
// word, if any, ends them ("ALBION HEIGHTS TAS", "MOONAN FLAT NSW"), where
// a shortened type keeps the line a street ("George St NSW").
bool IsLocalityProvinceLine(ZBRL::Allocator* allocator, const UniString& line,
                            std::int32_t country, std::uint32_t& provinceStart);

// True when `line` is one word of letters alone ("Kendall", "Hannovr",
// "Aiguilles", "Cloverlea") in Britain, Germany, France, the United States,
// Canada, Australia or New Zealand, that no street word marks: neither a
// street type nor a name ending in one ("Kingsway", "Hauptstraße", "Rue"),
// nor a province or the country's name. A lone line of a town's name is a locality line, known to
// the lists or not (a misspelt town is corrected from the locality).
bool IsLoneLocalityWord(ZBRL::Allocator* allocator, const UniString& line,
                        std::int32_t country);

// True when `line` is a place of two to four words alone ("Owhiro Bay",
// "Surry Hills", "Hasbrouck Heights") that the built-in place lists of the
// United States, Canada, Australia, New Zealand or Great Britain know whole,
// as a town or as a suburb: no word of it a number or a unit word, its last
// word not a one-word street name ("Kingsway"), not a province or the
// country's name. A street type among its words does not refuse it: the
// place the lists hold whole outweighs it ("Beach Road", which they do not
// hold, stays a street).
bool IsLonePlaceLine(ZBRL::Allocator* allocator, const UniString& line, std::int32_t country);

// True when `line` is a Brazilian locality and its state code after a lone
// dash ("Braga do Sul - MT"), with `dashStart` the unit offset of the dash
// and `stateStart` that of the code. Several state codes are also street
// type abbreviations ("MT", "AL", "CE"), so such a line with a locality the
// lists do not know read as a street.
bool IsBrazilianLocalityStateLine(const UniString& line, std::uint32_t& dashStart,
                                  std::uint32_t& stateStart);

// True when `line` may be a Brazilian district (bairro) of its own line
// between the street line and the city line ("Bela Vista", "Centro
// Histórico"): one to five words without a digit, a dash or a separator,
// the first neither a street type nor a word of the address's complement
// ("Bloco B", "Apto", "Loja").
bool IsBrazilianDistrictLine(const UniString& line);

// True when `word` (in capitals, a period after it allowed) opens the
// complement of a Brazilian street address (BLOCO, APTO, CASA, SALA, LOJA,
// ANDAR and their short forms).
bool IsBrazilianComplementWord(std::u16string_view word);

// True when `line` is a Brazilian street line with its house number and a
// place after it behind a dash ("Avenida Paulista 1000 - Bela Vista"), with
// `cut` the unit offset just past the number and `placeStart` that of the
// place's first character; not for the complement behind the dash ("500 -
// apto 12").
bool FindBrazilianPlaceAfterStreetNumber(const UniString& line, std::uint32_t& cut,
                                         std::uint32_t& placeStart);

// True when `line` is the complement of a Brazilian street address alone,
// as a host cuts it off at its comma ("apto 12", "Bloco B Apto 101"): a
// complement word first, two to six words.
bool IsBrazilianComplementLine(const UniString& line);

// True when `line` is a Brazilian street line whose house number is
// followed by the address's complement ("Avenida Paulista 1000 Bloco B
// Apto 101"), with `cut` the unit offset of the complement's first word
// (BLOCO, APTO, CASA, SALA, LOJA, ANDAR and their short forms): a word
// without digits before the number, a word after the complement word.
bool FindBrazilianComplementCut(const UniString& line, std::uint32_t& cut);

// True when `piece` is a Brazilian house number with the place after it
// behind a dash ("1000 - Bela Vista", "10 – Salvador - BA"), with
// `numberEnd` the unit offset just past the number and `restStart` that of
// the place's first character.
bool FindBrazilianNumberBeforeDash(const UniString& piece, std::uint32_t& numberEnd,
                                   std::uint32_t& restStart);

// True when `line` is a Brazilian CEP alone ("11900-000", "11900000").
bool IsBrazilianPostalCodeLine(const UniString& line);

// True when `line` is a kilometre mark alone ("KM 445", "km 12,5"): the
// position on the highway of the line above it.
bool IsKilometreMarkLine(const UniString& line);

// True when `line` is a Portuguese postal code and its locality alone
// ("1075-005 Gouveia"), with `localityStart` the unit offset of the
// locality: up to six words without digits after the code.
bool IsPortuguesePostalLocalityLine(const UniString& line, std::uint32_t& localityStart);

// True when `line` is a British company's name ending in its legal form
// PLC ("Rippin PLC"): two to six words without digits. "PLC" is also an
// abbreviation of "Place" in the general street words.
bool IsPublicLimitedCompanyLine(const UniString& line);

// True when `line` is a company's name ending in its legal form as
// `country` writes it: PLC in Britain (above), SARL, SAS, SA, EURL, SNC,
// SASU or SCI in France ("Baron SARL"); two to six words without digits.
// False for every other country.
bool IsCompanyLine(const UniString& line, std::int32_t country);

// True when `line` is a house's, a building's or an estate's name alone as
// Britain, Australia and New Zealand write it above the street ("Beech
// Cottage", "The Old Rectory", "Schulist Business Park"): two to five words
// without digits, commas or unit words, the last a word that ends such a
// name, or an estate's two last words. False for every other country.
bool IsBuildingNameLine(const UniString& line, std::int32_t country);

// True when the last word of `text` may end a name that IsBuildingNameLine
// takes: a quick test that reads the text in place, for a line before its
// words are split.
bool EndsInBuildingNameWord(const UniString& text, std::int32_t country);

// True when `line` is a unit and its value alone ("Unit 12", "Flat 3").
bool IsUnitAloneLine(const UniString& line);

// True when `piece` is a US building's or a complex's name that the US line
// parser does not read as one above the street: two to six words without
// digits, commas or semicolons, the last BUILDING or BLDG (a unit's word
// there, so the name was joined to the street below it), or PLAZA, PLACE,
// SQUARE, CENTER or CENTRE ("Park Plaza", "Harbor Center": a line of no
// delivery part, put aside as superfluous).
bool IsUsBuildingNamePiece(const UniString& piece);

// True when `line` is an Australian town, its state if any and its
// postcode alone, without a comma ("EAST VICTORIA PARK WA 6101", "MOUNT
// VICTORIA 2786"), the town as in IsLocalityProvinceLine, with the unit
// offsets of the state (the postcode's when there is none) and of the
// postcode. A state's name inside or at the end of a town the lists hold
// whole is the town's ("QUEEN VICTORIA BUILDING 1230").
bool IsAustralianTownCodeLine(ZBRL::Allocator* allocator, const UniString& line,
                              std::uint32_t& provinceStart, std::uint32_t& postalStart);

// True when `line` is a US locality, its state and ZIP code alone
// ("SCHUMMSIDE MT 59360"), with the unit offsets of the state and the ZIP
// code; several state codes are also street words ("MT", "LA", "NE").
bool IsUsLocalityStateZipLine(ZBRL::Allocator* allocator, const UniString& line,
                              std::uint32_t& provinceStart, std::uint32_t& postalStart);

}  // namespace QV
