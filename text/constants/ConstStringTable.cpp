// The 610 slots of the constant UTF-16 strings (see ConstStringTable.h).
#include "text/constants/ConstStringTable.h"

namespace QV {

namespace {

using S = ConstStringSource;

// A slot as written below: the entry and the position that its member name
// stands for in ConstStringPos, so that the names, the positions and the order
// of the rows are checked against each other when this file compiles.
struct Row {
  // Position that the row claims for itself, taken from ConstStringPos through P or worked out as
  // first plus element for a list row. It is needed only while the file compiles:
  // RowsAreInPositionOrder compares it with the row's real index, and Entries then leaves it out,
  // so the finished table carries no position and a slot is known by its index alone.
  std::uint16_t position;
  // The part that survives into kConstStringTable. Its text members are views onto string
  // literals, which have static storage, so copying an entry from the row to the table copies
  // pointers and lengths and the characters stay valid for the whole run.
  ConstStringEntry entry;
};

// P(usX) gives both the position and the spelling of a member name.
#define P(name) ConstStringPos::name, #name

// For a slot of exactly one UTF-16 unit. BuildSlot passes the fixed count 1 for this source and
// never looks at the length of value, so a longer literal would be cut to its first unit without
// any message: u"\r\n" would give only CR. Texts of two or more units need Latin1, Utf8 or Units.
// A character above U+FFFF does not fit either, since it takes two units.
constexpr Row OneUnit(std::uint16_t at, std::string_view name, std::u16string_view value) {
  // The initializer is positional: name, element, source, value, 8-bit text, copyOf. The first -1
  // marks a slot that belongs to no list, which makes BuildSlot give it its value at once; the
  // last -1 says that no other slot is copied. Both are plain numbers, so exchanging them with
  // another number would still compile. The 8-bit text stays empty because this source is built
  // from value.
  return {at, {name, -1, S::kOneUnit, value, {}, -1}};
}
// For texts whose characters all lie at or below U+00FF. BuildSlot decodes text8 as Latin-1, where
// each byte becomes the unit of the same number: the single byte "\xD1" of usN_TILDE becomes
// U+00D1. The slot's content therefore comes from text8, while value states the same text in
// units; change both together. Character references such as "&#12288;" are ordinary text here and
// give 8 units, not one ideographic space.
constexpr Row Latin1(std::uint16_t at, std::string_view name, std::u16string_view value,
                     std::string_view text8) {
  // text8 keeps its length in the string_view, and BuildSlot hands that length on, so the decoder
  // depends on the count and not on a terminating 0. The element of -1 sends the row through the
  // source switch in BuildSlot and keeps it out of the later pass that fills the lists.
  return {at, {name, -1, S::kLatin1Text, value, text8, -1}};
}
// For texts noted in both UTF-16 units and UTF-8 bytes. For a slot outside the lists BuildSlot
// copies value and does not decode text8, so here value decides the content. The lengths differ:
// usDEGREE has 1 unit and 2 bytes, usCHIKAI_KAISOU_FUMEI_KATAKANA 11 units and 33 bytes. In text8
// a \x escape swallows every hexadecimal digit after it, so a digit or a letter A to F directly
// behind one must go into a separate adjoining literal.
constexpr Row Utf8(std::uint16_t at, std::string_view name, std::u16string_view value,
                   std::string_view text8) {
  // The source tag has two meanings depending on element. With -1, as here, BuildSlot takes the
  // units of value; with an element number, as in ListUtf8, Construct decodes the bytes instead.
  // Moving a word between a list and a slot of its own therefore changes which of its two
  // spellings is used.
  return {at, {name, -1, S::kUtf8Text, value, text8, -1}};
}
// For texts given as UTF-16 units of whatever number, built with the length of value and the
// UTF-16 charset. It suits words that Latin-1 cannot hold, such as " CHŌME", whose U+014C lies
// above U+00FF. One-unit texts may use it as well: usFULLWIDTH_HYPHEN comes through OneUnit and
// usFULLWIDTH_HYPHEN_2 through this helper, and both hold U+FF0D.
constexpr Row Units(std::uint16_t at, std::string_view name, std::u16string_view value) {
  // Only a row outside the lists may carry this source with a text. In the pass that fills the
  // lists, Construct treats kUtf16Units like an end mark and assigns the empty string, so a list
  // word tagged this way would end the list early.
  return {at, {name, -1, S::kUtf16Units, value, {}, -1}};
}
// For one Latin-1 word of a list. All rows of a list pass the same P(list), so first is the
// position of element 0 and name is the list's name, not that of a single word. The caller writes
// the element number by hand, counting up from 0 without a gap: in ausCHOME_WORDS, which starts at
// 385, element 8 ("CHOME") claims position 393. A skipped or repeated number fails the order check
// further down.
constexpr Row ListLatin1(std::uint16_t first, std::string_view name, std::int16_t element,
                         std::u16string_view value, std::string_view text8) {
  // The sum of two 16-bit values has type int, and a braced initializer refuses to narrow it back
  // to 16 bits, hence the cast. No value is lost, since positions stay below 610. The element of 0
  // or more makes BuildSlot create an empty string first; Construct then decodes text8 into a
  // temporary and assigns that to the slot in its second pass.
  return {static_cast<std::uint16_t>(first + element),
          {name, element, S::kLatin1Text, value, text8, -1}};
}
// For one list word with characters beyond Latin-1. Unlike a Utf8 row, its bytes really are
// decoded: Construct builds a temporary from text8 with the UTF-8 charset and assigns it, and
// value is not consulted. Element 11 of ausCHOME_WORDS thus turns 7 bytes, a hyphen and two
// characters of 3 bytes each, into 3 units. An edit to value alone would leave the built list as
// it was.
constexpr Row ListUtf8(std::uint16_t first, std::string_view name, std::int16_t element,
                       std::u16string_view value, std::string_view text8) {
  // Same position arithmetic as for Latin-1 list words, so rows of both kinds can be mixed in one
  // list: elements 0 to 10 of ausCHOME_WORDS are Latin-1 and 11 to 22 are UTF-8, all counted from
  // the same first position.
  return {static_cast<std::uint16_t>(first + element),
          {name, element, S::kUtf8Text, value, text8, -1}};
}
// For a list word that repeats another slot. Construct assigns the slot at copyOf while it fills
// the lists in index order, after every slot outside the lists has its value. The source must
// therefore be such a slot or a list entry with a lower position; a list entry further on would
// still be empty and would end the list there. Elements 0 to 3 of ausBANCHI_WORDS, positions 409
// to 412, copy positions 344 to 347.
constexpr Row ListCopy(std::uint16_t first, std::string_view name, std::int16_t element,
                       std::u16string_view value, std::uint16_t copyOf) {
  // copyOf is stored signed because -1 means no source in the other rows; positions below 610 fit
  // in 16 signed bits, so the cast keeps them whole. Construct reads only copyOf for this source,
  // and value merely states the expected text: a changed source slot changes the list word too,
  // and value then has to follow.
  return {static_cast<std::uint16_t>(first + element),
          {name, element, S::kSlotCopy, value, {}, static_cast<std::int16_t>(copyOf)}};
}
// For the empty entry that closes a list. Readers walk from element 0 until IsEmpty and have no
// count, so this row must come last and no word before it may be empty. Without the mark at 408, a
// walk through ausCHOME_WORDS would run on into ausBANCHI_WORDS, which starts at 409. A word added
// to a list goes before this row, whose element number then rises by one, and every later position
// moves up.
constexpr Row ListEnd(std::uint16_t first, std::string_view name, std::int16_t element) {
  // Both texts are empty views. The slot is still a fully built string: it is created empty on the
  // chosen allocator in the first pass and assigned EmptyUniString in the second, so readers can
  // call IsEmpty on it like on any other member.
  return {static_cast<std::uint16_t>(first + element), {name, element, S::kListEnd, {}, {}, -1}};
}

// The rows in position order. The bound is left open so that the compiler counts the rows; with
// kConstStringCount as the bound, missing rows would be filled with blank ones and the count check
// could not notice. P expands to two arguments, so a member's position and spelling come from one
// word and cannot drift apart. The same text may stand in several rows under different names, as
// U+0027 does at 22 and 37, because readers address slots by position.
constexpr Row kRows[] = {
    // 0-39: line breaks, white space, punctuation and symbols
    OneUnit(P(usCR), u"\r"),
    OneUnit(P(usLF), u"\n"),
    Latin1(P(usCRLF), u"\r\n", "\r\n"),
    Latin1(P(usUCIRC_YACUTE_THORN_YUML), u"\u00FB\u00FD\u00FE\u00FF", "\xFB\xFD\xFE\xFF"),  // "ûýþÿ"
    OneUnit(P(usSPACE), u" "),
    Utf8(P(usNBSP), u"\u00A0", "\xC2\xA0"),
    OneUnit(P(usHYPHEN), u"-"),
    OneUnit(P(usSLASH), u"/"),
    OneUnit(P(usBACKSLASH), u"\\"),
    Latin1(P(usEMPTY), u"", ""),
    OneUnit(P(usLPAREN), u"("),
    OneUnit(P(usLBRACKET), u"["),
    OneUnit(P(usLBRACE), u"{"),
    OneUnit(P(usRPAREN), u")"),
    OneUnit(P(usRBRACKET), u"]"),
    OneUnit(P(usRBRACE), u"}"),
    OneUnit(P(usEQUALS), u"="),
    OneUnit(P(usPLUS), u"+"),
    OneUnit(P(usCOMMA), u","),
    OneUnit(P(usSEMICOLON), u";"),
    OneUnit(P(usDOT), u"."),
    OneUnit(P(usCOLON), u":"),
    OneUnit(P(usAPOSTROPHE), u"'"),
    OneUnit(P(usQUOTE), u"\""),
    OneUnit(P(usGRAVE), u"`"),
    OneUnit(P(usACUTE), u"\u00B4"),  // "´"
    OneUnit(P(usHASH), u"#"),
    Utf8(P(usDEGREE), u"\u00B0", "\xC2\xB0"),  // "°"
    Utf8(P(usORDINAL_O), u"\u00BA", "\xC2\xBA"),  // "º"
    Utf8(P(usORDINAL_A), u"\u00AA", "\xC2\xAA"),  // "ª"
    OneUnit(P(usTILDE), u"~"),
    OneUnit(P(usTAB), u"\t"),
    OneUnit(P(usLESS), u"<"),
    OneUnit(P(usGREATER), u">"),
    OneUnit(P(usUNDERSCORE), u"_"),
    OneUnit(P(usAT), u"@"),
    OneUnit(P(usASTERISK), u"*"),
    OneUnit(P(usAPOSTROPHE_2), u"'"),
    OneUnit(P(usPERCENT), u"%"),
    OneUnit(P(usPIPE), u"|"),

    // 40-72: doubled forms
    Latin1(P(usDOUBLE_SPACE), u"  ", "  "),
    Latin1(P(usDOUBLE_CR), u"\r\r", "\r\r"),
    Latin1(P(usDOUBLE_LF), u"\n\n", "\n\n"),
    Latin1(P(usDOUBLE_CRLF), u"\r\n\r\n", "\r\n\r\n"),
    Latin1(P(usDOUBLE_EQUALS), u"==", "=="),
    Latin1(P(usDOUBLE_PLUS), u"++", "++"),
    Latin1(P(usDOUBLE_HYPHEN), u"--", "--"),
    Latin1(P(usDOUBLE_SLASH), u"//", "//"),
    Latin1(P(usDOUBLE_BACKSLASH), u"\\\\", "\\\\"),
    Latin1(P(usDOUBLE_LPAREN), u"((", "(("),
    Latin1(P(usDOUBLE_RPAREN), u"))", "))"),
    Latin1(P(usDOUBLE_LBRACKET), u"[[", "[["),
    Latin1(P(usDOUBLE_RBRACKET), u"]]", "]]"),
    Latin1(P(usDOUBLE_LBRACE), u"{{", "{{"),
    Latin1(P(usDOUBLE_RBRACE), u"}}", "}}"),
    Latin1(P(usDOUBLE_COMMA), u",,", ",,"),
    Latin1(P(usDOUBLE_SEMICOLON), u";;", ";;"),
    Latin1(P(usDOUBLE_DOT), u"..", ".."),
    Latin1(P(usDOUBLE_COLON), u"::", "::"),
    Latin1(P(usDOUBLE_APOSTROPHE), u"''", "''"),
    Latin1(P(usDOUBLE_QUOTE), u"\"\"", "\"\""),
    Latin1(P(usDOUBLE_GRAVE), u"``", "``"),
    Utf8(P(usDOUBLE_ACUTE), u"\u00B4\u00B4", "\xC2\xB4\xC2\xB4"),  // "´´"
    Latin1(P(usDOUBLE_HASH), u"##", "##"),
    Utf8(P(usDOUBLE_DEGREE), u"\u00B0\u00B0", "\xC2\xB0\xC2\xB0"),  // "°°"
    Latin1(P(usDOUBLE_TILDE), u"~~", "~~"),
    Latin1(P(usDOUBLE_TAB), u"\t\t", "\t\t"),
    Latin1(P(usDOUBLE_LESS), u"<<", "<<"),
    Latin1(P(usDOUBLE_GREATER), u">>", ">>"),
    Latin1(P(usSPACED_HYPHEN), u" - ", " - "),
    Latin1(P(usCOMMA_SPACE), u", ", ", "),
    Latin1(P(usDOUBLE_CARET), u"^^", "^^"),
    Latin1(P(usTRIPLE_SPACE), u"   ", "   "),

    // 73-101: spaced forms: the character between two spaces
    Latin1(P(usSPACED_CR), u" \r ", " \r "),
    Latin1(P(usSPACED_LF), u" \n ", " \n "),
    Latin1(P(usSPACED_CRLF), u" \r\n ", " \r\n "),
    Latin1(P(usSPACED_EQUALS), u" = ", " = "),
    Latin1(P(usSPACED_PLUS), u" + ", " + "),
    Latin1(P(usSPACED_HYPHEN_2), u" - ", " - "),
    Latin1(P(usSPACED_SLASH), u" / ", " / "),
    Latin1(P(usSPACED_BACKSLASH), u" \\ ", " \\ "),
    Latin1(P(usSPACED_LPAREN), u" ( ", " ( "),
    Latin1(P(usSPACED_RPAREN), u" ) ", " ) "),
    Latin1(P(usSPACED_LBRACKET), u" [ ", " [ "),
    Latin1(P(usSPACED_RBRACKET), u" ] ", " ] "),
    Latin1(P(usSPACED_LBRACE), u" { ", " { "),
    Latin1(P(usSPACED_RBRACE), u" } ", " } "),
    Latin1(P(usSPACED_COMMA), u" , ", " , "),
    Latin1(P(usSPACED_SEMICOLON), u" ; ", " ; "),
    Latin1(P(usSPACED_DOT), u" . ", " . "),
    Latin1(P(usSPACED_COLON), u" : ", " : "),
    Latin1(P(usSPACED_APOSTROPHE), u" ' ", " ' "),
    Latin1(P(usSPACED_QUOTE), u" \" ", " \" "),
    Latin1(P(usSPACED_GRAVE), u" ` ", " ` "),
    Utf8(P(usSPACED_ACUTE), u" \u00B4 ", " \xC2\xB4 "),  // " ´ "
    Latin1(P(usSPACED_HASH), u" # ", " # "),
    Utf8(P(usSPACED_DEGREE), u" \u00B0 ", " \xC2\xB0 "),  // " ° "
    Latin1(P(usSPACED_TILDE), u" ~ ", " ~ "),
    Latin1(P(usSPACED_TAB), u" \t ", " \t "),
    Latin1(P(usSPACED_LESS), u" < ", " < "),
    Latin1(P(usSPACED_GREATER), u" > ", " > "),
    Latin1(P(usCR_SPACE_LF), u"\r \n", "\r \n"),

    // 102-142: one-sided forms: a space on one side
    Latin1(P(usSPACE_CR), u" \r", " \r"),
    Latin1(P(usSPACE_LF), u" \n", " \n"),
    Latin1(P(usSPACE_CRLF), u" \r\n", " \r\n"),
    Latin1(P(usSLASH_SPACE), u"/ ", "/ "),
    Latin1(P(usSPACE_SLASH), u" /", " /"),
    Latin1(P(usBACKSLASH_SPACE), u"\\ ", "\\ "),
    Latin1(P(usSPACE_BACKSLASH), u" \\", " \\"),
    Latin1(P(usHYPHEN_SPACE), u"- ", "- "),
    Latin1(P(usSPACE_HYPHEN), u" -", " -"),
    Latin1(P(usSPACE_LPAREN), u" (", " ("),
    Latin1(P(usLPAREN_SPACE), u"( ", "( "),
    Latin1(P(usRPAREN_SPACE), u") ", ") "),
    Latin1(P(usSPACE_RPAREN), u" )", " )"),
    Latin1(P(usSPACE_LBRACKET), u" [", " ["),
    Latin1(P(usLBRACKET_SPACE), u"[ ", "[ "),
    Latin1(P(usRBRACKET_SPACE), u"] ", "] "),
    Latin1(P(usSPACE_RBRACKET), u" ]", " ]"),
    Latin1(P(usSPACE_LBRACE), u" {", " {"),
    Latin1(P(usLBRACE_SPACE), u"{ ", "{ "),
    Latin1(P(usRBRACE_SPACE), u"} ", "} "),
    Latin1(P(usSPACE_RBRACE), u" }", " }"),
    Latin1(P(usCOMMA_SPACE_2), u", ", ", "),
    Latin1(P(usSEMICOLON_SPACE), u"; ", "; "),
    Latin1(P(usDOT_SPACE), u". ", ". "),
    Latin1(P(usCOLON_SPACE), u": ", ": "),
    Latin1(P(usSPACE_APOSTROPHE), u" '", " '"),
    Latin1(P(usSPACE_QUOTE), u" \"", " \""),
    Latin1(P(usSPACE_GRAVE), u" `", " `"),
    Latin1(P(usGRAVE_SPACE), u"` ", "` "),
    Utf8(P(usSPACE_ACUTE), u" \u00B4", " \xC2\xB4"),  // " ´"
    Utf8(P(usACUTE_SPACE), u"\u00B4 ", "\xC2\xB4 "),  // "´ "
    Latin1(P(usSPACE_HASH), u" #", " #"),
    Latin1(P(usHASH_SPACE), u"# ", "# "),
    Utf8(P(usDEGREE_SPACE), u"\u00B0 ", "\xC2\xB0 "),  // "° "
    Utf8(P(usSPACE_DEGREE), u" \u00B0", " \xC2\xB0"),  // " °"
    Latin1(P(usSPACE_TILDE), u" ~", " ~"),
    Latin1(P(usSPACE_TAB), u" \t", " \t"),
    Latin1(P(usSPACE_COMMA), u" ,", " ,"),
    Latin1(P(usSPACE_SEMICOLON), u" ;", " ;"),
    Latin1(P(usSPACE_DOT), u" .", " ."),
    Latin1(P(usSPACE_COLON), u" :", " :"),

    // 143-176: capital letters and runs of zeros
    OneUnit(P(usA), u"A"),
    OneUnit(P(usB), u"B"),
    OneUnit(P(usC), u"C"),
    OneUnit(P(usD), u"D"),
    OneUnit(P(usE), u"E"),
    OneUnit(P(usF), u"F"),
    OneUnit(P(usG), u"G"),
    OneUnit(P(usH), u"H"),
    OneUnit(P(usI), u"I"),
    OneUnit(P(usJ), u"J"),
    OneUnit(P(usK), u"K"),
    OneUnit(P(usL), u"L"),
    OneUnit(P(usM), u"M"),
    OneUnit(P(usN), u"N"),
    OneUnit(P(usO), u"O"),
    OneUnit(P(usP), u"P"),
    OneUnit(P(usQ), u"Q"),
    OneUnit(P(usR), u"R"),
    OneUnit(P(usS), u"S"),
    OneUnit(P(usT), u"T"),
    OneUnit(P(usU), u"U"),
    OneUnit(P(usV), u"V"),
    OneUnit(P(usW), u"W"),
    OneUnit(P(usX), u"X"),
    OneUnit(P(usY), u"Y"),
    OneUnit(P(usZ), u"Z"),
    OneUnit(P(usZERO), u"0"),
    Latin1(P(usZEROS_2), u"00", "00"),
    Latin1(P(usZEROS_3), u"000", "000"),
    Latin1(P(usZEROS_4), u"0000", "0000"),
    Latin1(P(usZEROS_5), u"00000", "00000"),
    Latin1(P(usZEROS_6), u"000000", "000000"),
    Latin1(P(usZEROS_7), u"0000000", "0000000"),
    Latin1(P(usZEROS_8), u"00000000", "00000000"),

    // 177-219: words and symbols of Latin-script addresses
    Latin1(P(usSE), u"SE", "SE"),
    Latin1(P(usSW), u"SW", "SW"),
    Latin1(P(usNE), u"NE", "NE"),
    Latin1(P(usNW), u"NW", "NW"),
    Utf8(P(usSHARP_S), u"\u00DF", "\xC3\x9F"),  // "ß"
    Latin1(P(usS_SLASH_N), u"S/N", "S/N"),
    Latin1(P(usS_SLASH_N_LOWER), u"s/n", "s/n"),
    Latin1(P(usSN), u"SN", "SN"),
    Latin1(P(usNO), u"NO", "NO"),
    Latin1(P(usET), u"ET", "ET"),
    Latin1(P(usBOX), u"BOX", "BOX"),
    Latin1(P(usPOBOX), u"POBOX", "POBOX"),
    Latin1(P(usBOX_SPACE), u"BOX ", "BOX "),
    Latin1(P(usSPACE_BOX_SPACE), u" BOX ", " BOX "),
    Latin1(P(usPB_SPACE), u"PB ", "PB "),
    Latin1(P(usNO_SPACE), u"NO ", "NO "),
    Latin1(P(usGPO), u"GPO", "GPO"),
    Latin1(P(usPRIVATE_BAG_MIXED), u"Private Bag", "Private Bag"),
    Latin1(P(usPO_BOX_SPACE_MIXED), u"PO Box ", "PO Box "),
    Latin1(P(usDEPARTMENT), u"DEPARTMENT", "DEPARTMENT"),
    Latin1(P(usDEPT_SPACE), u"DEPT ", "DEPT "),
    Latin1(P(usC_SLASH_O), u"C/O", "C/O"),
    Latin1(P(usATTN_SPACE), u"ATTN ", "ATTN "),
    Latin1(P(usMR_SPACE), u"MR ", "MR "),
    Latin1(P(usMRS_SPACE), u"MRS ", "MRS "),
    Latin1(P(usMISTER_SPACE), u"MISTER ", "MISTER "),
    Latin1(P(usMISS_SPACE), u"MISS ", "MISS "),
    Latin1(P(usCONSULTANT), u"CONSULTANT", "CONSULTANT"),
    Latin1(P(usOFFICER), u"OFFICER", "OFFICER"),
    Latin1(P(usN_TILDE), u"\u00D1", "\xD1"),  // "Ñ"
    Latin1(P(usNY), u"NY", "NY"),
    Utf8(P(usSECTION), u"\u00A7", "\xC2\xA7"),  // "§"
    Utf8(P(usCURRENCY), u"\u00A4", "\xC2\xA4"),  // "¤"
    Latin1(P(usUNDERSCORE_2), u"_", "_"),
    Utf8(P(usPILCROW), u"\u00B6", "\xC2\xB6"),  // "¶"
    Latin1(P(usQUESTION), u"?", "?"),
    Latin1(P(usEXCLAMATION), u"!", "!"),
    Utf8(P(usCURRENCY_2), u"\u00A4", "\xC2\xA4"),  // "¤"
    Latin1(P(usPIPE_2), u"|", "|"),
    Latin1(P(usDOLLAR), u"$", "$"),
    Latin1(P(usUNDERSCORE_L), u"_L", "_L"),
    Latin1(P(usUNDERSCORE_R), u"_R", "_R"),
    Latin1(P(usUNDERSCORE_M), u"_M", "_M"),

    // 220-249: CJK punctuation and the HTML character references that stand for it
    Units(P(usIDEOGRAPHIC_SPACE), u"\u3000"),
    Latin1(P(usHTML_12288), u"&#12288;", "&#12288;"),
    Latin1(P(usHTML_65378), u"&#65378;", "&#65378;"),
    Latin1(P(usHTML_65379), u"&#65379;", "&#65379;"),
    Latin1(P(usHTML_65288), u"&#65288;", "&#65288;"),
    Latin1(P(usHTML_65289), u"&#65289;", "&#65289;"),
    Latin1(P(usHTML_12289), u"&#12289;", "&#12289;"),
    Latin1(P(usHTML_65377), u"&#65377;", "&#65377;"),
    Latin1(P(usHTML_65293), u"&#65293;", "&#65293;"),
    Latin1(P(usHTML_65293_SPACE), u"&#65293; ", "&#65293; "),
    Latin1(P(usSPACE_HTML_65293), u" &#65293;", " &#65293;"),
    OneUnit(P(usFULLWIDTH_LPAREN), u"\uFF08"),  // "（"
    OneUnit(P(usFULLWIDTH_RPAREN), u"\uFF09"),  // "）"
    Units(P(usIDEOGRAPHIC_COMMA), u"\u3001"),  // "、"
    OneUnit(P(usHALFWIDTH_IDEOGRAPHIC_STOP), u"\uFF61"),  // "｡"
    OneUnit(P(usFULLWIDTH_TILDE), u"\uFF5E"),  // "～"
    OneUnit(P(usKAI_KANJI), u"\u968E"),  // "階"
    OneUnit(P(usFULLWIDTH_HYPHEN), u"\uFF0D"),  // "－"
    Units(P(usFULLWIDTH_HYPHEN_2), u"\uFF0D"),  // "－"
    Units(P(usWAVE_DASH), u"\u301C"),  // "〜"
    Units(P(usFULLWIDTH_TILDE_2), u"\uFF5E"),  // "～"
    Latin1(P(usHTML_65374), u"&#65374;", "&#65374;"),
    Latin1(P(usHTML_38542), u"&#38542;", "&#38542;"),
    Latin1(P(usHTML_HYPHEN), u"&hyphen;", "&hyphen;"),
    Latin1(P(usHTML_MINUS), u"&minus;", "&minus;"),
    Units(P(usPOSTAL_MARK), u"\u3012"),  // "〒"
    Units(P(usSPACE_POSTAL_MARK), u" \u3012"),  // " 〒"
    Units(P(usPOSTAL_MARK_SPACE), u"\u3012 "),  // "〒 "
    Latin1(P(usHTML_12306), u"&#12306;", "&#12306;"),
    OneUnit(P(usPOSTAL_MARK_2), u"\u3012"),  // "〒"

    // 250-372: Japanese address words in Latin script, Kanji and Kana
    Latin1(P(usHYPHEN_SHI_SPACE), u"-SHI ", "-SHI "),
    Latin1(P(usHYPHEN_KEN_SPACE), u"-KEN ", "-KEN "),
    Latin1(P(usSPACE_NIHON_SPACE), u" NIHON ", " NIHON "),
    Units(P(usNIHON_KANJI), u"\u65E5\u672C"),  // "日本"
    Utf8(P(usNIHON_KATAKANA), u"\u30CB\u30DB\u30F3", "\xE3\x83\x8B\xE3\x83\x9B\xE3\x83\xB3"),  // "ニホン"
    Latin1(P(usHIROSHIMA_HYPHEN_KEN), u"HIROSHIMA-KEN", "HIROSHIMA-KEN"),
    Latin1(P(usHIROSHIMA), u"HIROSHIMA", "HIROSHIMA"),
    Latin1(P(usOSAKA_HYPHEN_KEN), u"OSAKA-KEN", "OSAKA-KEN"),
    Latin1(P(usOSAKA_HYPHEN_FU), u"OSAKA-FU", "OSAKA-FU"),
    Latin1(P(usOSAKA), u"OSAKA", "OSAKA"),
    Latin1(P(usKYOTO_HYPHEN_KEN), u"KYOTO-KEN", "KYOTO-KEN"),
    Latin1(P(usKYOTO_HYPHEN_FU), u"KYOTO-FU", "KYOTO-FU"),
    Latin1(P(usKYOTO), u"KYOTO", "KYOTO"),
    Latin1(P(usTOKYO_HYPHEN_KEN), u"TOKYO-KEN", "TOKYO-KEN"),
    Latin1(P(usTOKYO_HYPHEN_TO), u"TOKYO-TO", "TOKYO-TO"),
    Latin1(P(usTOKYO), u"TOKYO", "TOKYO"),
    Latin1(P(usHOKKAIDO), u"HOKKAIDO", "HOKKAIDO"),
    Utf8(P(usKYOTO_FU_KANJI), u"\u4EAC\u90FD\u5E9C", "\xE4\xBA\xAC\xE9\x83\xBD\xE5\xBA\x9C"),  // "京都府"
    Utf8(P(usKYOTO_SHI_KANJI), u"\u4EAC\u90FD\u5E02", "\xE4\xBA\xAC\xE9\x83\xBD\xE5\xB8\x82"),  // "京都市"
    Latin1(P(usHTML_SONOTA), u"&#12381;&#12398;&#20182;", "&#12381;&#12398;&#20182;"),
    Utf8(P(usSONOTA_KANJI), u"\u305D\u306E\u4ED6", "\xE3\x81\x9D\xE3\x81\xAE\xE4\xBB\x96"),  // "その他"
    Utf8(P(usSONOTA_KATAKANA), u"\u30BD\u30CE\u30BF", "\xE3\x82\xBD\xE3\x83\x8E\xE3\x82\xBF"),  // "ソノタ"
    Latin1(P(usHTML_CHIKAI_KAISOU_FUMEI), u"&#22320;&#38542;&#12539;&#38542;&#23652;&#19981;&#26126;", "&#22320;&#38542;&#12539;&#38542;&#23652;&#19981;&#26126;"),
    Utf8(P(usCHIKAI_KAISOU_FUMEI_KANJI), u"\u5730\u968E\u30FB\u968E\u5C64\u4E0D\u660E", "\xE5\x9C\xB0\xE9\x9A\x8E\xE3\x83\xBB\xE9\x9A\x8E\xE5\xB1\xA4\xE4\xB8\x8D\xE6\x98\x8E"),  // "地階・階層不明"
    Utf8(P(usCHIKAI_KAISOU_FUMEI_KATAKANA), u"\u30C1\u30AB\u30A4\uFF65\u30AB\u30A4\u30BD\u30A6\u30D5\u30E1\u30A4", "\xE3\x83\x81\xE3\x82\xAB\xE3\x82\xA4\xEF\xBD\xA5\xE3\x82\xAB\xE3\x82\xA4\xE3\x82\xBD\xE3\x82\xA6\xE3\x83\x95\xE3\x83\xA1\xE3\x82\xA4"),  // "チカイ･カイソウフメイ"
    Latin1(P(usBASEMENT), u"BASEMENT", "BASEMENT"),
    Latin1(P(usHTML_NO_BIRU), u"&#12398;&#12499;&#12523;", "&#12398;&#12499;&#12523;"),
    Utf8(P(usNO_BIRU_KANA), u"\u306E\u30D3\u30EB", "\xE3\x81\xAE\xE3\x83\x93\xE3\x83\xAB"),  // "のビル"
    Utf8(P(usNO_BIRU_HALFWIDTH_MARK), u"\u30CE\u30D2\uFF9E\u30EB", "\xE3\x83\x8E\xE3\x83\x92\xEF\xBE\x9E\xE3\x83\xAB"),  // "ノヒﾞル"
    Utf8(P(usTSUGI_NO_BIRU_WO_NOZOKU_KATAKANA), u"\u30C4\u30AE\u30CE\u30D3\u30EB\u30F2\u30CE\u30BE\u30AF", "\xE3\x83\x84\xE3\x82\xAE\xE3\x83\x8E\xE3\x83\x93\xE3\x83\xAB\xE3\x83\xB2\xE3\x83\x8E\xE3\x82\xBE\xE3\x82\xAF"),  // "ツギノビルヲノゾク"
    Utf8(P(usNO_HIRAGANA), u"\u306E", "\xE3\x81\xAE"),  // "の"
    Utf8(P(usNO_KATAKANA), u"\u30CE", "\xE3\x83\x8E"),  // "ノ"
    Latin1(P(usHYPHEN_FU_SPACE), u"-FU ", "-FU "),
    Latin1(P(usHYPHEN_DO_SPACE), u"-DO ", "-DO "),
    Latin1(P(usHYPHEN_TO_SPACE), u"-TO ", "-TO "),
    Latin1(P(usHYPHEN_GUN_SPACE), u"-GUN ", "-GUN "),
    Latin1(P(usHYPHEN_KU_SPACE), u"-KU ", "-KU "),
    Latin1(P(usHYPHEN_CHOME_SPACE), u"-CHOME ", "-CHOME "),
    Latin1(P(usHYPHEN_CHOUME_SPACE), u"-CHOUME ", "-CHOUME "),
    Latin1(P(usSPACE_SHI_SPACE), u" SHI ", " SHI "),
    Latin1(P(usSHI), u"SHI", "SHI"),
    Latin1(P(usSPACE_KEN_SPACE), u" KEN ", " KEN "),
    Latin1(P(usSPACE_FU_SPACE), u" FU ", " FU "),
    Latin1(P(usSPACE_DO_SPACE), u" DO ", " DO "),
    Latin1(P(usSPACE_TO_SPACE), u" TO ", " TO "),
    Latin1(P(usSPACE_GUN_SPACE), u" GUN ", " GUN "),
    Latin1(P(usSPACE_KU_SPACE), u" KU ", " KU "),
    Latin1(P(usCHOME), u"CHOME", "CHOME"),
    Latin1(P(usCHOUME), u"CHOUME", "CHOUME"),
    Latin1(P(usSPACE_CHOME_SPACE), u" CHOME ", " CHOME "),
    Latin1(P(usSPACE_CHOUME_SPACE), u" CHOUME ", " CHOUME "),
    Latin1(P(usCHOMEKITA), u"CHOMEKITA", "CHOMEKITA"),
    Latin1(P(usCHOUMEKITA), u"CHOUMEKITA", "CHOUMEKITA"),
    Latin1(P(usHYPHEN_SHIMA_SPACE), u"-SHIMA ", "-SHIMA "),
    Latin1(P(usHYPHEN_JIMA_SPACE), u"-JIMA ", "-JIMA "),
    Latin1(P(usHYPHEN_MACHI_SPACE), u"-MACHI ", "-MACHI "),
    Latin1(P(usHYPHEN_MURA_SPACE), u"-MURA ", "-MURA "),
    Latin1(P(usHYPHEN_CHI_SPACE), u"-CHI ", "-CHI "),
    Latin1(P(usHYPHEN_CHO_SPACE), u"-CHO ", "-CHO "),
    Latin1(P(usHYPHEN_CHOU_SPACE), u"-CHOU ", "-CHOU "),
    Latin1(P(usHYPHEN_SON_SPACE), u"-SON ", "-SON "),
    Latin1(P(usSPACE_BANCHI_SPACE), u" BANCHI ", " BANCHI "),
    Latin1(P(usSPACE_GO_SPACE), u" GO ", " GO "),
    Latin1(P(usHYPHEN_BANCHI_SPACE), u"-BANCHI ", "-BANCHI "),
    Latin1(P(usHYPHEN_BANCHI), u"-BANCHI", "-BANCHI"),
    Latin1(P(usHYPHEN_GO_SPACE), u"-GO ", "-GO "),
    Latin1(P(usBAN), u"BAN", "BAN"),
    Latin1(P(usBANCHI), u"BANCHI", "BANCHI"),
    Latin1(P(usGO), u"GO", "GO"),
    Latin1(P(usGOU), u"GOU", "GOU"),
    Units(P(usGO_MACRON), u"G\u014C"),  // "GŌ"
    Latin1(P(usJO), u"JO", "JO"),
    Latin1(P(usSHIMA_SPACE), u"SHIMA ", "SHIMA "),
    Latin1(P(usJIMA_SPACE), u"JIMA ", "JIMA "),
    Latin1(P(usMACHI_SPACE), u"MACHI ", "MACHI "),
    Latin1(P(usMACHI), u"MACHI", "MACHI"),
    Latin1(P(usMURA_SPACE), u"MURA ", "MURA "),
    Latin1(P(usCHI_SPACE), u"CHI ", "CHI "),
    Latin1(P(usCHO), u"CHO", "CHO"),
    Latin1(P(usCHO_SPACE), u"CHO ", "CHO "),
    Latin1(P(usCHOU_SPACE), u"CHOU ", "CHOU "),
    Latin1(P(usSON_SPACE), u"SON ", "SON "),
    Latin1(P(usDAI_SPACE), u"DAI ", "DAI "),
    Utf8(P(usDAI_KANJI), u"\u7B2C", "\xE7\xAC\xAC"),  // "第"
    Units(P(usCH_SPACE_ME), u"CH ME"),
    Units(P(usSPACE_CHOME_MACRON), u" CH\u014CME"),  // " CHŌME"
    Units(P(usHYPHEN_CHOME_MACRON), u"-CH\u014CME"),  // "-CHŌME"
    Latin1(P(usCHOME_SPACE), u"CHOME ", "CHOME "),
    Latin1(P(usCHOUME_SPACE), u"CHOUME ", "CHOUME "),
    Latin1(P(usHYPHEN_CHOME_SPACE_2), u"-CHOME ", "-CHOME "),
    Latin1(P(usHTML_CHOME_KANJI), u"&#19969;&#30446;", "&#19969;&#30446;"),
    Units(P(usCHOME_KANJI), u"\u4E01\u76EE"),  // "丁目"
    Latin1(P(usBANCHI_SPACE), u"BANCHI ", "BANCHI "),
    Latin1(P(usHTML_BANCHI_KANJI), u"&#30058;&#22320;", "&#30058;&#22320;"),
    Utf8(P(usBANCHI_KANJI), u"\u756A\u5730", "\xE7\x95\xAA\xE5\x9C\xB0"),  // "番地"
    Utf8(P(usBAN_KANJI), u"\u756A", "\xE7\x95\xAA"),  // "番"
    Utf8(P(usBANCHI_KATAKANA), u"\u30D0\u30F3\u30C1", "\xE3\x83\x90\xE3\x83\xB3\xE3\x83\x81"),  // "バンチ"
    Utf8(P(usBAN_KATAKANA), u"\u30D0\u30F3", "\xE3\x83\x90\xE3\x83\xB3"),  // "バン"
    Utf8(P(usGO_KANJI), u"\u53F7", "\xE5\x8F\xB7"),  // "号"
    Utf8(P(usGOU_KATAKANA), u"\u30B4\u30A6", "\xE3\x82\xB4\xE3\x82\xA6"),  // "ゴウ"
    Utf8(P(usCHOUME_KATAKANA), u"\u30C1\u30E7\u30A6\u30E1", "\xE3\x83\x81\xE3\x83\xA7\xE3\x82\xA6\xE3\x83\xA1"),  // "チョウメ"
    Utf8(P(usOAZA_KANJI), u"\u5927\u5B57", "\xE5\xA4\xA7\xE5\xAD\x97"),  // "大字"
    Utf8(P(usAZA_KANJI), u"\u5B57", "\xE5\xAD\x97"),  // "字"
    Utf8(P(usKOAZA_KANJI), u"\u5C0F\u5B57", "\xE5\xB0\x8F\xE5\xAD\x97"),  // "小字"
    Utf8(P(usMACHI_KANJI), u"\u753A", "\xE7\x94\xBA"),  // "町"
    Utf8(P(usJO_KANJI), u"\u6761", "\xE6\x9D\xA1"),  // "条"
    Utf8(P(usTOORI_KANJI_KATAKANA), u"\u901A\u30EA", "\xE9\x80\x9A\xE3\x83\xAA"),  // "通リ"
    Utf8(P(usTOORI_KANJI), u"\u901A", "\xE9\x80\x9A"),  // "通"
    Utf8(P(usKE_KATAKANA), u"\u30B1", "\xE3\x82\xB1"),  // "ケ"
    Utf8(P(usKE_SMALL_KATAKANA), u"\u30F6", "\xE3\x83\xB6"),  // "ヶ"
    Utf8(P(usCHIWARI_KANJI), u"\u5730\u5272", "\xE5\x9C\xB0\xE5\x89\xB2"),  // "地割"
    Utf8(P(usKU_KANJI), u"\u533A", "\xE5\x8C\xBA"),  // "区"
    Utf8(P(usSHURI_KANJI), u"\u9996\u91CC", "\xE9\xA6\x96\xE9\x87\x8C"),  // "首里"
    Utf8(P(usSHURI_KATAKANA), u"\u30B7\u30E5\u30EA", "\xE3\x82\xB7\xE3\x83\xA5\xE3\x83\xAA"),  // "シュリ"
    Utf8(P(usMIZUHASHI_KANJI), u"\u6C34\u6A4B", "\xE6\xB0\xB4\xE6\xA9\x8B"),  // "水橋"
    Units(P(usPOSTAL_MARK_3), u"\u3012"),  // "〒"
    Utf8(P(usKUMI_KANJI), u"\u7D44", "\xE7\xB5\x84"),  // "組"
    Utf8(P(usKEN_KANJI), u"\u770C", "\xE7\x9C\x8C"),  // "県"
    Utf8(P(usDANCHI_KANJI), u"\u56E3\u5730", "\xE5\x9B\xA3\xE5\x9C\xB0"),  // "団地"
    Utf8(P(usFULLWIDTH_UNDERSCORE), u"\uFF3F", "\xEF\xBC\xBF"),  // "＿"
    Utf8(P(usBAN_NO_UCHI_KANJI), u"\u756A\u30CE\u5185", "\xE7\x95\xAA\xE3\x83\x8E\xE5\x86\x85"),  // "番ノ内"
    OneUnit(P(usMACHI_KANJI_2), u"\u753A"),  // "町"
    Latin1(P(usRO), u"RO", "RO"),

    // 373-384: dash-like characters
    OneUnit(P(usSOFT_HYPHEN), u"\u00AD"),
    OneUnit(P(usUNICODE_HYPHEN), u"\u2010"),  // "‐"
    OneUnit(P(usFIGURE_DASH), u"\u2012"),  // "‒"
    OneUnit(P(usEN_DASH), u"\u2013"),  // "–"
    OneUnit(P(usEM_DASH), u"\u2014"),  // "—"
    OneUnit(P(usHORIZONTAL_BAR), u"\u2015"),  // "―"
    OneUnit(P(usMINUS_SIGN), u"\u2212"),  // "−"
    OneUnit(P(usNON_BREAKING_HYPHEN), u"\u2011"),  // "‑"
    OneUnit(P(usHYPHEN_BULLET), u"\u2043"),  // "⁃"
    OneUnit(P(usFULLWIDTH_HYPHEN_3), u"\uFF0D"),  // "－"
    OneUnit(P(usHALFWIDTH_PROLONGED_SOUND_MARK), u"\uFF70"),  // "ｰ"
    OneUnit(P(usPROLONGED_SOUND_MARK), u"\u30FC"),  // "ー"

    // 385-408: ausCHOME_WORDS: chome and chomei spellings, ending with an empty entry
    ListLatin1(P(ausCHOME_WORDS), 0, u"-CHOME", "-CHOME"),
    ListLatin1(P(ausCHOME_WORDS), 1, u"-CHOUME", "-CHOUME"),
    ListLatin1(P(ausCHOME_WORDS), 2, u"-CHOMEI", "-CHOMEI"),
    ListLatin1(P(ausCHOME_WORDS), 3, u"-CHOUMEI", "-CHOUMEI"),
    ListLatin1(P(ausCHOME_WORDS), 4, u" CHOME", " CHOME"),
    ListLatin1(P(ausCHOME_WORDS), 5, u" CHOUME", " CHOUME"),
    ListLatin1(P(ausCHOME_WORDS), 6, u" CHOMEI", " CHOMEI"),
    ListLatin1(P(ausCHOME_WORDS), 7, u" CHOUMEI", " CHOUMEI"),
    ListLatin1(P(ausCHOME_WORDS), 8, u"CHOME", "CHOME"),
    ListLatin1(P(ausCHOME_WORDS), 9, u" CHROME", " CHROME"),
    ListLatin1(P(ausCHOME_WORDS), 10, u" CHONG", " CHONG"),
    ListUtf8(P(ausCHOME_WORDS), 11, u"-\u4E01\u76EE", "-\xE4\xB8\x81\xE7\x9B\xAE"),  // "-丁目"
    ListUtf8(P(ausCHOME_WORDS), 12, u"-\u3061\u3087\u3046\u3081", "-\xE3\x81\xA1\xE3\x82\x87\xE3\x81\x86\xE3\x82\x81"),  // "-ちょうめ"
    ListUtf8(P(ausCHOME_WORDS), 13, u"-\u753A\u540D", "-\xE7\x94\xBA\xE5\x90\x8D"),  // "-町名"
    ListUtf8(P(ausCHOME_WORDS), 14, u"-\u3061\u3087\u3046\u3081\u3044", "-\xE3\x81\xA1\xE3\x82\x87\xE3\x81\x86\xE3\x82\x81\xE3\x81\x84"),  // "-ちょうめい"
    ListUtf8(P(ausCHOME_WORDS), 15, u" \u4E01\u76EE", " \xE4\xB8\x81\xE7\x9B\xAE"),  // " 丁目"
    ListUtf8(P(ausCHOME_WORDS), 16, u" \u3061\u3087\u3046\u3081", " \xE3\x81\xA1\xE3\x82\x87\xE3\x81\x86\xE3\x82\x81"),  // " ちょうめ"
    ListUtf8(P(ausCHOME_WORDS), 17, u" \u753A\u540D", " \xE7\x94\xBA\xE5\x90\x8D"),  // " 町名"
    ListUtf8(P(ausCHOME_WORDS), 18, u" \u3061\u3087\u3046\u3081\u3044", " \xE3\x81\xA1\xE3\x82\x87\xE3\x81\x86\xE3\x82\x81\xE3\x81\x84"),  // " ちょうめい"
    ListUtf8(P(ausCHOME_WORDS), 19, u"\u4E01\u76EE", "\xE4\xB8\x81\xE7\x9B\xAE"),  // "丁目"
    ListUtf8(P(ausCHOME_WORDS), 20, u"\u3061\u3087\u3046\u3081", "\xE3\x81\xA1\xE3\x82\x87\xE3\x81\x86\xE3\x82\x81"),  // "ちょうめ"
    ListUtf8(P(ausCHOME_WORDS), 21, u"\u753A\u540D", "\xE7\x94\xBA\xE5\x90\x8D"),  // "町名"
    ListUtf8(P(ausCHOME_WORDS), 22, u"\u3061\u3087\u3046\u3081\u3044", "\xE3\x81\xA1\xE3\x82\x87\xE3\x81\x86\xE3\x82\x81\xE3\x81\x84"),  // "ちょうめい"
    ListEnd(P(ausCHOME_WORDS), 23),

    // 409-413: ausBANCHI_WORDS: banchi words, ending with an empty entry
    ListCopy(P(ausBANCHI_WORDS), 0, u"\u756A\u5730", ConstStringPos::usBANCHI_KANJI),  // "番地"
    ListCopy(P(ausBANCHI_WORDS), 1, u"\u756A", ConstStringPos::usBAN_KANJI),  // "番"
    ListCopy(P(ausBANCHI_WORDS), 2, u"\u30D0\u30F3\u30C1", ConstStringPos::usBANCHI_KATAKANA),  // "バンチ"
    ListCopy(P(ausBANCHI_WORDS), 3, u"\u30D0\u30F3", ConstStringPos::usBAN_KATAKANA),  // "バン"
    ListEnd(P(ausBANCHI_WORDS), 4),

    // 414-415: the Chinese province suffix
    Utf8(P(usSHENG_KANJI), u"\u7701", "\xE7\x9C\x81"),  // "省"
    Utf8(P(usSHENG_KANJI_2), u"\u7701", "\xE7\x9C\x81"),  // "省"

    // 416-591: words of Indian addresses
    Latin1(P(usTH), u"TH", "TH"),
    Latin1(P(usTH_SPACE), u"TH ", "TH "),
    Latin1(P(usST), u"ST", "ST"),
    Latin1(P(usSTREET), u"STREET", "STREET"),
    Latin1(P(usSPACE_ST), u" ST", " ST"),
    Latin1(P(usSTR), u"STR", "STR"),
    Latin1(P(usSPACE_STR), u" STR", " STR"),
    Latin1(P(usSPACE_STRT), u" STRT", " STRT"),
    Latin1(P(usND), u"ND", "ND"),
    Latin1(P(usND_SPACE), u"ND ", "ND "),
    Latin1(P(usRD), u"RD", "RD"),
    Latin1(P(usSPACE_RD), u" RD", " RD"),
    Latin1(P(usRD_SPACE), u"RD ", "RD "),
    Latin1(P(usROAD), u"ROAD", "ROAD"),
    Latin1(P(usGALI), u"GALI", "GALI"),
    Latin1(P(usGALLI), u"GALLI", "GALLI"),
    Latin1(P(usGALI_SPACE), u"GALI ", "GALI "),
    Latin1(P(usHIGHWAY), u"HIGHWAY", "HIGHWAY"),
    Latin1(P(usHWY), u"HWY", "HWY"),
    Latin1(P(usHGWY), u"HGWY", "HGWY"),
    Latin1(P(usSPACE_HWY), u" HWY", " HWY"),
    Latin1(P(usSPACE_SEC), u" SEC", " SEC"),
    Latin1(P(usSECTOR), u"SECTOR", "SECTOR"),
    Latin1(P(usPOINT), u"POINT", "POINT"),
    Latin1(P(usCIRCLE), u"CIRCLE", "CIRCLE"),
    Latin1(P(usSARANI), u"SARANI", "SARANI"),
    Latin1(P(usFEET), u"FEET", "FEET"),
    Latin1(P(usFOOT), u"FOOT", "FOOT"),
    Latin1(P(usXAVIER), u"XAVIER", "XAVIER"),
    Latin1(P(usOFFICE), u"OFFICE", "OFFICE"),
    Latin1(P(usMANAGER), u"MANAGER", "MANAGER"),
    Latin1(P(usTEST), u"TEST", "TEST"),
    Latin1(P(usTIMEDDELIVERY), u"TIMEDDELIVERY", "TIMEDDELIVERY"),
    Latin1(P(usIND), u"IND", "IND"),
    Latin1(P(usINDI), u"INDI", "INDI"),
    Latin1(P(usI_N_D), u"I N D", "I N D"),
    Latin1(P(usIN), u"IN", "IN"),
    Latin1(P(usLTD), u"LTD", "LTD"),
    Latin1(P(usCMP), u"CMP", "CMP"),
    Latin1(P(usCOMPANY), u"COMPANY", "COMPANY"),
    Latin1(P(usLIMITED), u"LIMITED", "LIMITED"),
    Latin1(P(usSERVICES), u"SERVICES", "SERVICES"),
    Latin1(P(usCORP), u"CORP", "CORP"),
    Latin1(P(usCO), u"CO", "CO"),
    Latin1(P(usBANK), u"BANK", "BANK"),
    Latin1(P(usSCHOOL), u"SCHOOL", "SCHOOL"),
    Latin1(P(usHOSPITAL), u"HOSPITAL", "HOSPITAL"),
    Latin1(P(usBUILDINGS), u"BUILDINGS", "BUILDINGS"),
    Latin1(P(usBUILDING), u"BUILDING", "BUILDING"),
    Latin1(P(usBDG), u"BDG", "BDG"),
    Latin1(P(usBLDG), u"BLDG", "BLDG"),
    Latin1(P(usLAYOUT), u"LAYOUT", "LAYOUT"),
    Latin1(P(usPLOT), u"PLOT", "PLOT"),
    Latin1(P(usPLT_SPACE), u"PLT ", "PLT "),
    Latin1(P(usQUATER), u"QUATER", "QUATER"),
    Latin1(P(usQUATERS), u"QUATERS", "QUATERS"),
    Latin1(P(usQUARTERS), u"QUARTERS", "QUARTERS"),
    Latin1(P(usQRTS), u"QRTS", "QRTS"),
    Latin1(P(usPALACE), u"PALACE", "PALACE"),
    Latin1(P(usSOC), u"SOC", "SOC"),
    Latin1(P(usSOCIETY), u"SOCIETY", "SOCIETY"),
    Latin1(P(usWING), u"WING", "WING"),
    Latin1(P(usCOMPLEX), u"COMPLEX", "COMPLEX"),
    Latin1(P(usHOUSE), u"HOUSE", "HOUSE"),
    Latin1(P(usAPARTMENT), u"APARTMENT", "APARTMENT"),
    Latin1(P(usAPPARTMENT), u"APPARTMENT", "APPARTMENT"),
    Latin1(P(usTOWER), u"TOWER", "TOWER"),
    Latin1(P(usTOWERS), u"TOWERS", "TOWERS"),
    Latin1(P(usFLAT), u"FLAT", "FLAT"),
    Latin1(P(usCHAMBER), u"CHAMBER", "CHAMBER"),
    Latin1(P(usBUNGLOWS), u"BUNGLOWS", "BUNGLOWS"),
    Latin1(P(usPLOTS), u"PLOTS", "PLOTS"),
    Latin1(P(usRESIDENCY), u"RESIDENCY", "RESIDENCY"),
    Latin1(P(usHOMES), u"HOMES", "HOMES"),
    Latin1(P(usHALL), u"HALL", "HALL"),
    Latin1(P(usVILLA), u"VILLA", "VILLA"),
    Latin1(P(usNIVAS), u"NIVAS", "NIVAS"),
    Latin1(P(usCOTTAGE), u"COTTAGE", "COTTAGE"),
    Latin1(P(usSADAN), u"SADAN", "SADAN"),
    Latin1(P(usSAGAR), u"SAGAR", "SAGAR"),
    Latin1(P(usBAZAR), u"BAZAR", "BAZAR"),
    Latin1(P(usCROSS), u"CROSS", "CROSS"),
    Latin1(P(usEAST), u"EAST", "EAST"),
    Latin1(P(usLPAREN_E_RPAREN), u"(E)", "(E)"),
    Latin1(P(usFL), u"FL", "FL"),
    Latin1(P(usBCFL), u"BCFL", "BCFL"),
    Latin1(P(usFLR), u"FLR", "FLR"),
    Latin1(P(usFLOOR), u"FLOOR", "FLOOR"),
    Latin1(P(usFLOORS), u"FLOORS", "FLOORS"),
    Latin1(P(usUNIT), u"UNIT", "UNIT"),
    Latin1(P(usROOM), u"ROOM", "ROOM"),
    Latin1(P(usLEVEL), u"LEVEL", "LEVEL"),
    Latin1(P(usAPP), u"APP", "APP"),
    Latin1(P(usAP), u"AP", "AP"),
    Latin1(P(usAPT), u"APT", "APT"),
    Latin1(P(usAPTS), u"APTS", "APTS"),
    Latin1(P(usBLOCK), u"BLOCK", "BLOCK"),
    Latin1(P(usBLK), u"BLK", "BLK"),
    Latin1(P(usBLOCK_SPACE), u"BLOCK ", "BLOCK "),
    Latin1(P(usBLOCK_HYPHEN), u"BLOCK-", "BLOCK-"),
    Latin1(P(usBLK_HYPHEN), u"BLK-", "BLK-"),
    Latin1(P(usBLK_SPACE), u"BLK ", "BLK "),
    Latin1(P(usSUITE), u"SUITE", "SUITE"),
    Latin1(P(usSUITES), u"SUITES", "SUITES"),
    Latin1(P(usSTE), u"STE", "STE"),
    Latin1(P(usSPACE_RESTANTE), u" RESTANTE", " RESTANTE"),
    Latin1(P(usPOSTOFFICE), u"POSTOFFICE", "POSTOFFICE"),
    Latin1(P(usPOST_OFFICE), u"POST OFFICE", "POST OFFICE"),
    Latin1(P(usPO_BOX), u"PO BOX", "PO BOX"),
    Latin1(P(usCITY), u"CITY", "CITY"),
    Latin1(P(usNAGAR), u"NAGAR", "NAGAR"),
    Latin1(P(usNGR), u"NGR", "NGR"),
    Latin1(P(usSEC_DOT), u"SEC.", "SEC."),
    Latin1(P(usSEC), u"SEC", "SEC"),
    Latin1(P(usSEC_SPACE), u"SEC ", "SEC "),
    Latin1(P(usSPACE_SEC_SPACE), u" SEC ", " SEC "),
    Latin1(P(usSPACE_SEC_DOT), u" SEC.", " SEC."),
    Latin1(P(usSECTOR_HYPHEN), u"SECTOR-", "SECTOR-"),
    Latin1(P(usSECTOR_SPACE), u"SECTOR ", "SECTOR "),
    Latin1(P(usSEC_HYPHEN), u"SEC-", "SEC-"),
    Latin1(P(usSPACE_COL), u" COL", " COL"),
    Latin1(P(usCOLONY), u"COLONY", "COLONY"),
    Latin1(P(usPOCKET), u"POCKET", "POCKET"),
    Latin1(P(usPOCKET_HYPHEN), u"POCKET-", "POCKET-"),
    Latin1(P(usPOCKET_SPACE), u"POCKET ", "POCKET "),
    Latin1(P(usPKT_SPACE), u"PKT ", "PKT "),
    Latin1(P(usLANE), u"LANE", "LANE"),
    Latin1(P(usMARG), u"MARG", "MARG"),
    Latin1(P(usAVENUE), u"AVENUE", "AVENUE"),
    Latin1(P(usSPACE_AVE), u" AVE", " AVE"),
    Latin1(P(usST_SPACE), u"ST ", "ST "),
    Latin1(P(usRD_NO_SPACE), u"RD NO ", "RD NO "),
    Latin1(P(usROAD_NO_SPACE), u"ROAD NO ", "ROAD NO "),
    Latin1(P(usNEAR_SPACE), u"NEAR ", "NEAR "),
    Latin1(P(usOFF_SPACE), u"OFF ", "OFF "),
    Latin1(P(usOFF_DOT), u"OFF.", "OFF."),
    Latin1(P(usOFF), u"OFF", "OFF"),
    Latin1(P(usNEXT), u"NEXT", "NEXT"),
    Latin1(P(usNEXT_SPACE), u"NEXT ", "NEXT "),
    Latin1(P(usBEHIND), u"BEHIND", "BEHIND"),
    Latin1(P(usOPPOSITE), u"OPPOSITE", "OPPOSITE"),
    Latin1(P(usOPP_SPACE), u"OPP ", "OPP "),
    Latin1(P(usSPACE_OPP), u" OPP", " OPP"),
    Latin1(P(usOPP_DOT), u"OPP.", "OPP."),
    Latin1(P(usNO_HYPHEN), u"NO-", "NO-"),
    Latin1(P(usNO_DOT), u"NO.", "NO."),
    Latin1(P(usNUMBER), u"NUMBER", "NUMBER"),
    Latin1(P(usNR_DOT), u"NR.", "NR."),
    Latin1(P(usNR_SPACE), u"NR ", "NR "),
    Latin1(P(usNUM_DOT), u"NUM.", "NUM."),
    Latin1(P(usNUM), u"NUM", "NUM"),
    Latin1(P(usGROUND_FL), u"GROUND FL", "GROUND FL"),
    Latin1(P(usBASE_FL), u"BASE FL", "BASE FL"),
    Latin1(P(usGRND_FL), u"GRND FL", "GRND FL"),
    Latin1(P(usFLOOR_SPACE), u"FLOOR ", "FLOOR "),
    Latin1(P(usFLR_SPACE), u"FLR ", "FLR "),
    Latin1(P(usFLRS), u"FLRS", "FLRS"),
    Latin1(P(usFL_SPACE), u"FL ", "FL "),
    Latin1(P(usMADRAS), u"MADRAS", "MADRAS"),
    Latin1(P(usCHENNAI), u"CHENNAI", "CHENNAI"),
    Latin1(P(usDELHI), u"DELHI", "DELHI"),
    Latin1(P(usNEW_DELHI), u"NEW DELHI", "NEW DELHI"),
    Latin1(P(usCALCUTTA), u"CALCUTTA", "CALCUTTA"),
    Latin1(P(usKALKUTTA), u"KALKUTTA", "KALKUTTA"),
    Latin1(P(usKALKUTA), u"KALKUTA", "KALKUTA"),
    Latin1(P(usKOLKATTA), u"KOLKATTA", "KOLKATTA"),
    Latin1(P(usKOLKATA), u"KOLKATA", "KOLKATA"),
    Latin1(P(usBOMBAY), u"BOMBAY", "BOMBAY"),
    Latin1(P(usMUMBAI), u"MUMBAI", "MUMBAI"),
    Latin1(P(usBENGALURU), u"BENGALURU", "BENGALURU"),
    Latin1(P(usBANGALORE), u"BANGALORE", "BANGALORE"),
    Latin1(P(usBANGALURU), u"BANGALURU", "BANGALURU"),
    Latin1(P(usPONDICHERRY), u"PONDICHERRY", "PONDICHERRY"),
    Latin1(P(usPUDUCHERRY), u"PUDUCHERRY", "PUDUCHERRY"),
    Latin1(P(usTAMLUK), u"TAMLUK", "TAMLUK"),
    Latin1(P(usWESTEND), u"WESTEND", "WESTEND"),

    // 592-593: the product word
    Latin1(P(usQUORVAT), u"QUORVAT", "QUORVAT"),
    Latin1(P(usQUORVAT_MIXED), u"Quorvat", "Quorvat"),

    // 594-609: Thai address words and their abbreviations
    Utf8(P(usCHANGWAT_THAI), u"\u0E08\u0E31\u0E07\u0E2B\u0E27\u0E31\u0E14", "\xE0\xB8\x88\xE0\xB8\xB1\xE0\xB8\x87\xE0\xB8\xAB\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\x94"),  // "จังหวัด"
    Utf8(P(usAMPHOE_THAI), u"\u0E2D\u0E33\u0E40\u0E20\u0E2D", "\xE0\xB8\xAD\xE0\xB8\xB3\xE0\xB9\x80\xE0\xB8\xA0\xE0\xB8\xAD"),  // "อำเภอ"
    Utf8(P(usKHET_THAI), u"\u0E40\u0E02\u0E15", "\xE0\xB9\x80\xE0\xB8\x82\xE0\xB8\x95"),  // "เขต"
    Utf8(P(usTAMBON_THAI), u"\u0E15\u0E33\u0E1A\u0E25", "\xE0\xB8\x95\xE0\xB8\xB3\xE0\xB8\x9A\xE0\xB8\xA5"),  // "ตำบล"
    Utf8(P(usKHWAENG_THAI), u"\u0E41\u0E02\u0E27\u0E07", "\xE0\xB9\x81\xE0\xB8\x82\xE0\xB8\xA7\xE0\xB8\x87"),  // "แขวง"
    Utf8(P(usTHANON_THAI), u"\u0E16\u0E19\u0E19", "\xE0\xB8\x96\xE0\xB8\x99\xE0\xB8\x99"),  // "ถนน"
    Utf8(P(usSOI_THAI), u"\u0E0B\u0E2D\u0E22", "\xE0\xB8\x8B\xE0\xB8\xAD\xE0\xB8\xA2"),  // "ซอย"
    Utf8(P(usTROK_THAI), u"\u0E15\u0E23\u0E2D\u0E01", "\xE0\xB8\x95\xE0\xB8\xA3\xE0\xB8\xAD\xE0\xB8\x81"),  // "ตรอก"
    Utf8(P(usYAEK_THAI), u"\u0E41\u0E22\u0E01", "\xE0\xB9\x81\xE0\xB8\xA2\xE0\xB8\x81"),  // "แยก"
    Utf8(P(usMU_THI_THAI), u"\u0E2B\u0E21\u0E39\u0E48\u0E17\u0E35\u0E48", "\xE0\xB8\xAB\xE0\xB8\xA1\xE0\xB8\xB9\xE0\xB9\x88\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88"),  // "หมู่ที่"
    Utf8(P(usMU_BAN_THAI), u"\u0E2B\u0E21\u0E39\u0E48\u0E1A\u0E49\u0E32\u0E19", "\xE0\xB8\xAB\xE0\xB8\xA1\xE0\xB8\xB9\xE0\xB9\x88\xE0\xB8\x9A\xE0\xB9\x89\xE0\xB8\xB2\xE0\xB8\x99"),  // "หมู่บ้าน"
    Utf8(P(usCHANGWAT_ABBR_THAI), u"\u0E08.", "\xE0\xB8\x88."),  // "จ."
    Utf8(P(usAMPHOE_ABBR_THAI), u"\u0E2D.", "\xE0\xB8\xAD."),  // "อ."
    Utf8(P(usTAMBON_ABBR_THAI), u"\u0E15.", "\xE0\xB8\x95."),  // "ต."
    Utf8(P(usTHANON_ABBR_THAI), u"\u0E16.", "\xE0\xB8\x96."),  // "ถ."
    Utf8(P(usSOI_ABBR_THAI), u"\u0E0B.", "\xE0\xB8\x8B."),  // "ซ."
};

#undef P

// Must hold before the two loops below make sense, since both run to kConstStringCount and not to
// the number of rows. With a row too many they would pass over the last one, and with a row too
// few they would index past the end of kRows. Adding or removing a member thus means changing the
// count, ConstStringPos and the rows together.
static_assert(std::size(kRows) == kConstStringCount);

// Proves at compile time that row p claims position p, which is what lets Entries drop the
// positions. Were the rows of usCR and usLF exchanged, kRows[0] would claim 1 and the result would
// be false. List rows are covered too: a word left out of ausCHOME_WORDS without renumbering makes
// the next row claim one position more than its index. The texts are not compared, only the
// positions.
constexpr bool RowsAreInPositionOrder() {
  for (std::size_t p = 0; p < kConstStringCount; ++p) {
    // The first mismatch decides. Because a missing or surplus row shifts everything behind it,
    // the place to look for the cause is the lowest row whose claimed position differs from its
    // index, not the later ones.
    if (kRows[p].position != p) return false;
  }
  return true;
}
// Stops the build when a row is out of place. Without it the program would still compile, and code
// asking for one member by its ConstStringPos name would read the text of a neighbour.
static_assert(RowsAreInPositionOrder(), "a member name does not match its row");

// Copies the checked rows into the form used at run time, without their positions. From here on
// the array index is the only link between a ConstStringPos name and its text, so this step relies
// on the order check above. Construct uses the same index for the slot it builds, which keeps
// table, enumeration and slots aligned.
constexpr std::array<ConstStringEntry, kConstStringCount> Entries() {
  // The braces give every entry a value before the loop overwrites it. A constexpr function may
  // not leave a local variable uninitialized before C++20, so they are needed although no initial
  // value survives.
  std::array<ConstStringEntry, kConstStringCount> out{};
  for (std::size_t p = 0; p < kConstStringCount; ++p) out[p] = kRows[p].entry;
  return out;
}

}  // namespace

// Computed by the compiler, so the table is complete before any code runs at load. That matters
// because the constant strings are themselves built at load from this table, and the
// initialization order between source files would otherwise be open. A constexpr variable has
// internal linkage by default; the table is also read in ConstRefUniStrings.cpp, so it must keep
// an earlier declaration that gives it external linkage.
constexpr std::array<ConstStringEntry, kConstStringCount> kConstStringTable = Entries();

// A sample taken from the finished table, not from the rows: position 348 must hold the one unit
// U+53F7. It ties a position to an actual text, which the order check does not do, and would fail
// if Entries lost or shifted entries. An intended change of this member's text has to be made here
// as well.
static_assert(kConstStringTable[ConstStringPos::usGO_KANJI].value == u"\u53F7");

// Turns a member name into its position by comparing it with the entries from 0 upward, up to 610
// comparisons, so it suits occasional lookups; code that knows the member at compile time uses
// ConstStringPos directly. The match is exact and case-sensitive: "usGO_KANJI" gives 348,
// "usgo_kanji" gives -1. It reads only the constant table, so it needs no built strings and no
// lock.
std::int32_t FindConstStringPosition(std::string_view name) noexcept {
  for (std::size_t p = 0; p < kConstStringCount; ++p) {
    // The lowest match wins, which matters for lists because all their rows share one name:
    // "ausCHOME_WORDS" fits positions 385 to 408 and yields 385, the first element, from which the
    // list can be walked. The cast cannot lose anything, as p stays below 610.
    if (kConstStringTable[p].name == name) return static_cast<std::int32_t>(p);
  }
  // No entry has this name. The result is signed for the sake of this value, so a caller must test
  // for a negative number before using it as an index; converted to std::size_t, -1 would become a
  // huge position far outside the slots.
  return -1;
}

}  // namespace QV
