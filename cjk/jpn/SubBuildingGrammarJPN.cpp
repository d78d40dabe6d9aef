// The rules of SubBuildingGrammarJPN: the shared sub-rules (separators,
// room, floor and number words, the building part poBuilding), the unit
// rules, and the order in which the start rules are tried.

#include "cjk/jpn/SubBuildingGrammarJPN.h"

#include <string>

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"
#include "cjk/jpn/hints/JapaneseSubBuildingKeywords.h"
#include "cjk/jpn/hints/OpenBrackets.h"
#include "cjk/jpn/hints/OrganisationHints.h"
#include "text/japanese/CloseBrackets.h"

namespace QV {

// Builds, out of small word, number and letter matchers, the rules that split a Japanese address
// line into a building part and a unit part, and pushes the start rules on the caller's stack in
// the order they are to be tried. Many of them run poBuilding first, which takes the name up to
// where a unit number seems to begin, and read the unit from there. Its stop forms and the
// openings of those unit rules therefore depend on each other and have to be changed together. The
// word arrays are static data read by the rules, and a separate call enters them in the keyword
// registry.
const UniString SubBuildingGrammarJPN::m_asToDescr[9] = {
    Keyword(u"\u301C"), Keyword(u"\uFF5E"), Keyword(u"\u30FB"), Keyword(u"カラ"), Keyword(u","),
    Keyword(u"\uFF0C"), Keyword(u"\u3001"), Keyword(u"\uFF64"), UniString()};
// NumberDescr takes at most one of these after NO, ROOM, RM or SUITE, so "NO.5" and "NO5" both
// pass. Besides full stops and colons in several widths, the list holds the tone marks U+302A to
// U+302F.
const UniString SubBuildingGrammarJPN::m_asNumberSuffix[12] = {
    Keyword(u"."),      Keyword(u":"),      Keyword(u"\uFF61"), Keyword(u"\u302A"),
    Keyword(u"\u302B"), Keyword(u"\u302C"), Keyword(u"\u302D"), Keyword(u"\u302E"),
    Keyword(u"\u302F"), Keyword(u"\uFF0E"), Keyword(u"\uFF1A"), UniString()};
// The order matters because the list is searched as stored: with "N" in front, "NORTH" would match
// as "N" and leave "ORTH" behind. For the same reason "N." has to stay ahead of "N".
const UniString SubBuildingGrammarJPN::m_ausLatinGeoDirection[13] = {
    Keyword(u"NORTH"), Keyword(u"SOUTH"), Keyword(u"EAST"), Keyword(u"WEST"), Keyword(u"N."),
    Keyword(u"S."),    Keyword(u"E."),    Keyword(u"W."),   Keyword(u"N"),    Keyword(u"S"),
    Keyword(u"E"),     Keyword(u"W"),     UniString()};

// Works in three steps: the leaf lambdas, the named rules built from them, and the loop that
// pushes the start rules. A named rule can be used only below its own definition, so a new
// sub-rule goes above its first user. The expressions use overloaded C++ operators and keep their
// precedence: the unary signs bind first, then >>, then ^, then ||. An alternative inside a
// sequence therefore needs parentheses.
bool SubBuildingGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace SB = JapaneseSubBuildingKeywords;
  namespace HN = JapaneseHouseNumberKeywords;
  const JapaneseRuleBuilder b(rules);
  using RN = JapaneseNamedRule;

  // Leaves, as the rules below write them.
  const auto W = [&b](const auto& word) { return b.Word(word); };
  const auto W0 = [&b](const auto& word) { return b.Word(word, true, false); };
  const auto N = [&b](std::int32_t n) { return b.MaxNumber(n); };
  const auto N0 = [&b](std::int32_t n) { return b.MaxNumber(n, false); };
  const auto Num = [&b](std::int32_t n, bool ignoreSpaces = false) {
    return b.Number(n, ignoreSpaces);
  };
  const auto A = [&b]() { return b.Alpha(); };
  const auto Hy = [&b]() { return b.Hyphen(); };
  const auto L = [&b]() { return b.Latin(); };
  const auto Eol = [&b]() { return b.Eol(); };
  const auto Kanji = [&b]() { return b.KanjiNumber(); };
  const auto Geo = [&b]() { return b.GeoDirection(); };
  // Each use asks ExtractFloorDescr for the floor expression again, on the same allocator as the
  // other rules.
  const auto Fl = [rules]() { return RuleExpr::Of(ExtractFloorDescr(rules)); };
  // Opening and closing brackets are looked up in two separate lists, so a rule that uses both
  // does not require them to be of the same kind.
  const auto Open = [&b]() { return b.List(s_akusOpenBrackets, s_stOpenBracketsLen, true); };
  const auto Close = [&b]() {
    return b.List(s_akusCloseBrackets, s_stCloseBracketsLen, true);
  };
  // Passes no word count; the arrays given to it end in an empty word instead. The stored order is
  // kept, which the direction list relies on.
  const auto InOrder = [&b](const UniString* list) { return b.List(list, 0, false); };
  // Starts a token: what follows it in a rule, up to the next head, belongs to this class. The
  // flags are looked up letter by letter, so "RL" sets left and right, leaves middle unset, and
  // means the same as "LR".
  const auto head = [&b](std::int32_t tokenClass, const char* name, std::int32_t weight,
                         const std::string& flags) {
    return b.Head(tokenClass, b.Info(name)
                                  .SetMatchingWeight(weight)
                                  .SetLeftMatch(flags.find('L') != std::string::npos)
                                  .SetMiddleMatch(flags.find('M') != std::string::npos)
                                  .SetRightMatch(flags.find('R') != std::string::npos));
  };
  constexpr std::int32_t SBLDG = TOKEN_CLASS_SBLDG;
  constexpr std::int32_t BLDG = TOKEN_CLASS_BLDG;
  constexpr std::int32_t GUESS = kJapaneseMatchGuess;
  constexpr std::int32_t MAYBE = kJapaneseMatchMaybe;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;

  // The shared sub-rules.
  const RN SPACE(rules, "SPACE", W0(u" ") ^ W0(SB::g_kusKANA_SPACE));
  const RN DAI_CJK(rules, "DAI_CJK", W(SB::g_kusDAI) ^ W(SB::g_kusDAI_KANA));
  const RN DAI_NUM_JO_CJK(rules, "DAI_NUM_JO_CJK",
                          DAI_CJK.Ref() >> (N(4) ^ Kanji()) >> Kanji() >> W(SB::g_kusJou));
  // The guard has to come before Hy(), so that the HYPHEN_KANA word is refused before a hyphen is
  // taken. Plain Hy() carries no such check, so the two are not interchangeable.
  const RN HyphenNotKanaHyphen(rules, "HyphenNotKanaHyphen",
                               ++~W(SB::g_kusHYPHEN_KANA) >> Hy());
  const RN NoSuffix(rules, "NoSuffix", W(HN::g_kusNo) ^ W(HN::g_kusNo2));
  const RN COMMA(rules, "COMMA", W(u",") ^ W(u";"));
  const RN SKIPCOMMA(rules, "SKIPCOMMA", Skip(COMMA.Ref()));
  const RN B_Letter(rules, "B_Letter", W(u"B") ^ W(SB::g_kusB));
  const RN ROOM_DESC(rules, "ROOM_DESC", W(u"ROOM") ^ W(u"RM") ^ W(u"SUITE"));
  // Here the FUROA word also counts without a floor form in front of it. SBLDG_RULE10 uses this
  // wider version; the other rules use Fl() directly.
  const RN FLOOR_DESC(rules, "FLOOR_DESC",
                      (Fl() >> !W(SB::g_kusFUROA)) ^ W(SB::g_kusFUROA));
  const RN NumberSeparator(rules, "NumberSeparator", Hy() ^ NoSuffix.Ref());
  // Only the first group may be followed by a mark from m_asNumberSuffix; "#", the KAI kanji and
  // the DAI words stand directly before the number.
  const RN NumberDescr(
      rules, "NumberDescr",
      ((W(u"NO") ^ W(SB::g_kusNoFullWidth) ^ ROOM_DESC.Ref()) >> !InOrder(m_asNumberSuffix)) ^
          W(u"#") ^ W(SB::g_kusKAI_Kanji) ^ DAI_CJK.Ref());
  const RN GOSHITSU_CJK(rules, "GOSHITSU_CJK",
                        W(SB::g_kusGOUSHITSU) ^ W(SB::g_kusGOSHITSU_KANA));
  const RN GOSHITSU_L(rules, "GOSHITSU_L",
                      ++L() >> (W(u"GOSHITSU") ^ W(u"GOUSHITSU") ^ W(u"GOUSHITU") ^
                                W(u"GOUSITU")));
  const RN GO_CJK(rules, "GO_CJK", W(SB::g_kusGO) ^ W(SB::g_kusGO_KANA));
  const RN GO_L(rules, "GO_L", ++L() >> (W(u"GOU") ^ W(u"GO")));
  const RN JOU_OR_JO_L(rules, "JOU_OR_JO_L", W(u"JOU") ^ W(u"JO"));
  // A direction, or a word with a number and JO or JOU, such as "KITA3-JO". poBuilding refuses to
  // start on this form after Latin text, so that it is not taken for a building name.
  const RN NUMBER_JO(
      rules, "NUMBER_JO",
      Geo() ^ (RuleExpr::Of(ExtractWordUntilNumber(rules, UniString())) >> N(4) >> !Hy() >>
               JOU_OR_JO_L.Ref()));
  const RN ODORI_GEODIR(rules, "ODORI_GEODIR", W(u"ODORI") >> Geo());
  // Takes a kanji number only when the line ends right after it. The end is checked but not
  // consumed.
  const RN KanjiNumberEol(rules, "KanjiNumberEol",
                          !(HyphenNotKanaHyphen.Ref() ^ NoSuffix.Ref()) >> Kanji() >> ++Eol());
  const RN DAI_NUMBER(rules, "DAI_NUMBER", DAI_CJK.Ref() >> ++~SPACE.Ref() >> N(5));
  const RN TO_CJK(rules, "TO_CJK", W(SB::g_kusTO) ^ W(SB::g_kusTO_KANA));
  const RN BANKAN_CJK(rules, "BANKAN_CJK", W(SB::g_kusBANKAN) ^ W(SB::g_kusBANKAN_KANA));
  // Decides when a number belongs to the building. In "3 305" the 3 qualifies because a space and
  // another number follow; these are only looked at, so " 305" is still there for the unit rule.
  const RN BuildingNumber(
      rules, "BuildingNumber",
      N(5) >> !(Hy() >> A()) >> (TO_CJK.Ref() ^ BANKAN_CJK.Ref() ^ ++(SPACE.Ref() >> N(5))));
  const RN ALPHA_NUMBER(rules, "ALPHA_NUMBER", A() >> N(5) >> ++Hy());
  // The hyphen and second number are a lookahead: for "3-305" only the 3 is taken.
  const RN NUMBER_HYPHEN(rules, "NUMBER_HYPHEN", N(5) >> ++(Hy() >> N(5)));
  const RN NUMBER_BRACKET(rules, "NUMBER_BRACKET", N(5) >> ++(Open() >> N(5)));
  const RN SPACE_NUM_GO(rules, "SPACE_NUM_GO",
                        SPACE.Ref() >> N(4) >> (GOSHITSU_CJK.Ref() ^ GO_CJK.Ref()));
  // Succeeds when no number with 号室 or 号 comes within the next 15 steps. The stop forms use it
  // after a digit, so that a digit inside a name does not end the name while a clearer unit number
  // is still to come.
  const RN NOT_WORD_NUMBER_GO(
      rules, "NOT_WORD_NUMBER_GO",
      ++~L() >> ++~(b.Until(~(N(7) >> (GOSHITSU_CJK.Ref() ^ GO_CJK.Ref())), 15, false) >> N(7) >>
                    (GOSHITSU_CJK.Ref() ^ GO_CJK.Ref())));
  // The romanised counterpart, for Latin text; it also allows a hyphen before the number that it
  // looks for.
  const RN NOT_WORD_NUMBER_GOL(
      rules, "NOT_WORD_NUMBER_GOL",
      ++L() >> ++~(b.Until(~(!Hy() >> N(7) >> (GOSHITSU_L.Ref() ^ GO_L.Ref())), 15, true) >>
                   !Hy() >> N(7) >> (GOSHITSU_L.Ref() ^ GO_L.Ref())));
  // The number after the full stop is taken only if 号室 or 号 does not follow. "3．5" is taken whole,
  // while of "3．305号室" only "3．" is taken and 305号室 is left for the unit.
  const RN NUMBER_DOT(rules, "NUMBER_DOT",
                      N(5) >> W(SB::g_kusFullWidthFullStop) >>
                          !(N(5) >> ++~(GOSHITSU_CJK.Ref() ^ GO_CJK.Ref())));
  const RN SPACE_HYPHEN(rules, "SPACE_HYPHEN", SPACE.Ref() ^ Hy());
  // Two kanji numbers in a row, the second ending the line: the first is taken and the second is
  // left in place.
  const RN KanjiNum_Hyphen(rules, "KanjiNum_Hyphen", Kanji() >> ++KanjiNumberEol.Ref());
  const RN NUMBER_B(rules, "NUMBER_B", A() >> N(4) >> B_Letter.Ref());
  const RN NUMBER_ALPHA(rules, "NUMBER_ALPHA", N(4) >> A() >> ++(SPACE.Ref() >> B_Letter.Ref()));
  // The number is not checked against its ending beyond these forms: "5TH" and "11TH" pass through
  // the TH alternatives, but "21ST" has none of its own.
  const RN DigitOrderDescr(rules, "DigitOrderDescr",
                           W(u"0ST") ^ W(u"1ST") ^ W(u"2ND") ^ W(u"3RD") ^
                               (Num(1) >> W(u"TH")) ^ (Num(2) >> W(u"TH")));

  // poBuilding: the building name in front of a unit number. The name runs
  // up to the first of the stop forms S and may take one trailing building
  // number form T.
  const RuleExpr S =
      (++(++~Hy() >> ~A() >> A() >> Hy()) >> ~A()) ^
      (!HyphenNotKanaHyphen.Ref() >> A() >> (GOSHITSU_CJK.Ref() ^ GO_CJK.Ref())) ^
      (++~L() >> ALPHA_NUMBER.Ref()) ^ (++~L() >> NUMBER_HYPHEN.Ref()) ^
      (++~L() >> NUMBER_BRACKET.Ref()) ^
      (Num(1) >> (NOT_WORD_NUMBER_GO.Ref() ^ NOT_WORD_NUMBER_GOL.Ref())) ^
      (++~W(SB::g_kusHYPHEN_KANA) >> Hy() >> Num(1, true)) ^
      (Hy() >> A() >> !A() >> ++~SPACE.Ref() >> Num(1)) ^
      (SPACE_HYPHEN.Ref() >> NumberDescr.Ref()) ^ SPACE_NUM_GO.Ref() ^
      (W(u"\r\n") ^ W(u"\n")) ^ W(u",") ^ (SPACE.Ref() >> ++Num(1)) ^ KanjiNum_Hyphen.Ref() ^
      KanjiNumberEol.Ref() ^ W(SB::g_kusPostalSign) ^ W(SB::g_kusREBERU) ^ W(u"ROOM") ^
      W(u"RM") ^ (W(u"APT") >> ++(SPACE.Ref() ^ N(5))) ^ (++~L() >> NUMBER_B.Ref()) ^ Open();
  // Number forms that still belong to the building although a stop form may have ended the name
  // just before them. Several only look at what follows, so that the unit number is not swallowed
  // with the building number.
  const RuleExpr T = (++(~A() >> A() >> Hy()) >> ~A() >> !(A() >> ++Hy())) ^
                     (++~L() >> NUMBER_DOT.Ref()) ^ ++SPACE_NUM_GO.Ref() ^
                     (++~L() >> NUMBER_BRACKET.Ref()) ^ (++~L() >> BuildingNumber.Ref()) ^
                     (++~L() >> KanjiNum_Hyphen.Ref()) ^ (++~L() >> NUMBER_B.Ref()) ^
                     NUMBER_ALPHA.Ref() ^
                     (++~L() >> N(5) >> Hy() >> N(5) >> ++SPACE.Ref()) ^ DAI_NUMBER.Ref();
  // The negative lookaheads at the front refuse text that opens like a unit number or a street,
  // such as a hyphen with a number, or NumberDescr with a number. The name then grows by up to 50
  // steps, each being a whole DAI_NUMBER or one piece of text where no form of S begins. Without
  // the DAI_NUMBER choice, the number after DAI could end the name. The last alternative takes a
  // letter and number before a hyphen as the whole building part: "A3-305" gives A3 and leaves
  // "-305".
  const RN poBuilding(
      rules, "poBuilding",
      head(BLDG, "Building_x_1", MAYBE, "RL") >> !(++~L() >> SPACE.Ref()) >>
          ++~((N(4) >> NOT_WORD_NUMBER_GO.Ref()) ^
              (b.List(OrganisationHints::s_akusCompanyHintsSorted,
                      OrganisationHints::s_kstCompanyHintsSortedCount, true) >>
               (N(5) >> (GOSHITSU_CJK.Ref() ^ GO_CJK.Ref())))) >>
          ++~(L() >> !Hy() >> (NUMBER_JO.Ref() ^ ODORI_GEODIR.Ref())) >> ++~(Hy() >> N(4)) >>
          ++~((SPACE_HYPHEN.Ref() ^ b.Bol(false)) >> NumberDescr.Ref() >> N(4)) >>
          ++~(L() >> SPACE_HYPHEN.Ref() >> A() >> N(4)) >> !DAI_NUM_JO_CJK.Ref() >>
          ++~(L() >> W(u"NO") >> N(4)) >>
          ((b.Until(DAI_NUMBER.Ref() ^ ~S, 50, true) >> ++~(L() >> b.MinMax(1, 1) >> N(3)) >>
            !T) ^
           (++~L() >> ALPHA_NUMBER.Ref())));
  // The only head with the middle flag. poRule2 accepts it in place of a building part, so that
  // form yields no BLDG token.
  const RN DAI_RULE(rules, "DAI_RULE",
                    head(SBLDG, "SubBuilding_DAI_Rule", MAYBE, "M") >> DAI_CJK.Ref());

  // Halls, wings, floor ranges, lettered units and unit numbers.
  const RN poRule0(rules, "poRule0",
                   head(SBLDG, "SubBuilding_0", MAYBE, "RL") >> Geo() >> Skip(SPACE.Ref()) >>
                       Eol());
  // There is no building part: in 3館205号室 the number before 館, the word itself and the number
  // after it all go into one SBLDG token.
  const RN poRule1(rules, "poRule1",
                   head(SBLDG, "SubBuilding_1", MAYBE, "RL") >> !NumberDescr.Ref() >> N0(4) >>
                       !(GOSHITSU_CJK.Ref() ^ GO_CJK.Ref()) >> W(SB::g_kusYakataOrKan) >>
                       N0(4) >> !(GOSHITSU_CJK.Ref() ^ GO_CJK.Ref()));
  // For a list such as "2・3・4" with a floor word after it, the repeated group takes "2・" and "3・",
  // and the part behind it takes the 4. The closing floor word is required, since without it this
  // would be a plain list of numbers.
  const RN poRule4(rules, "poRule4",
                   poBuilding.Ref() >> head(SBLDG, "SubBuilding_4", MAYBE, "RL") >>
                       Repeat(!A() >> N(4) >> !Fl() >> InOrder(m_asToDescr), false) >>
                       ((A() >> N(4)) ^ N(4)) >> Fl());
  // Unlike poRule4, this has a single separator, and a second number counts only with a letter in
  // front, as in "2~A3" before the floor word. A hyphen may stand between building and unit.
  const RN poRule3(rules, "poRule3",
                   poBuilding.Ref() >> head(SBLDG, "SubBuilding_3", MAYBE, "RL") >> !Hy() >>
                       (!A() >> N(4)) >> !Fl() >> InOrder(m_asToDescr) >> !(A() >> N0(4)) >>
                       Fl());
  // The building part is optional here, but a letter or number before 館 is not. After 館 a
  // direction counts only together with the TO word, while a letter or number may also stand
  // alone.
  const RN poRule9(
      rules, "poRule9",
      !poBuilding.Ref() >> head(SBLDG, "SubBuilding_9", MAYBE, "RL") >> !Hy() >>
          ((A() >> !A()) || N(4)) >> !(GOSHITSU_CJK.Ref() ^ GO_CJK.Ref()) >>
          W(SB::g_kusYakataOrKan) >>
          !(((A() || Geo() || N(4)) >> W(SB::g_kusTO)) ^ (A() || N(4))));
  // Returns a new expression on each call because poRule7 needs the same form twice. The hyphen
  // and the number after it are required, as in A-305号室; the number after the first letter and the
  // closing words are optional.
  const auto U = [&]() {
    return !NumberDescr.Ref() >> A() >> !N(4) >> !Fl() >> Hy() >> (!A() >> N0(4)) >>
           !(Fl() ^ GOSHITSU_CJK.Ref() ^ GO_CJK.Ref());
  };
  // The second operand of Diff is the same form with CHOME after it, which keeps a block number
  // such as "A-3CHOME" from being read as a unit.
  const RN poRule7(rules, "poRule7",
                   poBuilding.Ref() >> head(SBLDG, "SubBuilding_7", MAYBE, "RL") >> !Hy() >>
                       JapaneseRuleBuilder::Diff(U(), U() >> W(u"CHOME")));
  const RN NUM_SUFFIX(rules, "NUM_SUFFIX", SPACE.Ref() >> N(5) >> (GO_CJK.Ref() ^ Eol()));
  // Lets a single letter after a space serve as the building. In " A-3-305" the hyphen and number
  // are only looked at, so poRule2 can go on to read "-3-305" as the unit.
  const RN SPACE_ALPHA(rules, "SPACE_ALPHA",
                       head(BLDG, "Building_6_1", MAYBE, "RL") >> SPACE.Ref() >>
                           ((A() >> ++(Hy() >> N(5))) ^ (A() >> N(3))));
  // One number alone is not enough: a separator with a second number, a hyphen with a floor, or
  // NUM_SUFFIX has to follow. So 1-305号室 fits, with 1 read first and 305 after the hyphen.
  const RN poRule2(
      rules, "poRule2",
      (SPACE_ALPHA.Ref() ^ poBuilding.Ref() ^ DAI_RULE.Ref()) >>
          head(SBLDG, "SubBuilding_2", MAYBE, "RL") >> !Hy() >> !NumberDescr.Ref() >>
          (N(5) >> !(!SPACE.Ref() >> Fl())) >>
          ((((NumberSeparator.Ref() >> N(5)) ^ (Hy() >> Fl() >> !N(4))) >>
            !(NumberSeparator.Ref() >> N(5)) >>
            !(Fl() || GOSHITSU_CJK.Ref() || GO_CJK.Ref() || W(SB::g_kusMuro)) >>
            !(NumberSeparator.Ref() >> N(5)) >> !(Hy() >> ROOM_DESC.Ref())) ^
           NUM_SUFFIX.Ref()));
  // ROOM and RM end the building name by themselves, so "ROOM305" can follow a name directly. The
  // other NumberDescr words are stop forms only after a space or a hyphen.
  const RN poRule5(rules, "poRule5",
                   poBuilding.Ref() >> head(SBLDG, "SubBuilding_5", MAYBE, "RL") >>
                       (NumberDescr.Ref() ^ (SPACE.Ref() >> B_Letter.Ref())) >> N(4));
  // The tail names 号室 twice, as the form has always been written; the
  // second one never matches where the first failed.
  const RN poRule6_Part(
      rules, "poRule6_Part",
      ((!Hy() >> (DigitOrderDescr.Ref() ^ (!SPACE.Ref() >> N(7)) ^ A()) >>
        (GOSHITSU_CJK.Ref() ^ GO_CJK.Ref() ^ GOSHITSU_L.Ref() ^ GO_L.Ref())) ^
       DigitOrderDescr.Ref() ^ (!SPACE.Ref() >> N(5)) ^ Kanji()) >>
          !((!SPACE.Ref() >> Fl()) || Hy() || GOSHITSU_CJK.Ref() || GO_CJK.Ref() ||
            GOSHITSU_CJK.Ref() || GO_L.Ref() || W(SB::g_kusMuro)) >>
          !NUM_SUFFIX.Ref());
  // No word boundary: any word that begins with CHO counts.
  const RN ChomeSuffix(rules, "ChomeSuffix",
                       !Hy() >> (W(HN::g_kusChome) ^ W(u"CHOME") ^ W(u"CHOUME") ^
                                 W(u"CHO-ME") ^ W(u"CHOU") ^ W(u"CHO") ^ W(u"TYOUME") ^
                                 W(u"CYOUME")));
  // For サンハイツ305号室, poBuilding takes サンハイツ, and poRule6_Part reads 305 and then 号室. The
  // ChomeSuffix lookahead rejects a number that is followed by a block word.
  const RN poRule6(rules, "poRule6",
                   (SPACE_ALPHA.Ref() ^ poBuilding.Ref()) >>
                       head(SBLDG, "SubBuilding_6", MAYBE, "L") >> poRule6_Part.Ref() >>
                       ++~ChomeSuffix.Ref() >>
                       !(++L() >> SPACE.Ref() >> NumberDescr.Ref() >> N(4) >> ++Eol()));
  // The mark in front is required: "305/N" and "305-NORTH" fit the first alternative below, but
  // "305N" does not fit through this rule.
  const RN LatinDirection(rules, "LatinDirection",
                          (W(u"/") ^ W(u",") ^ Hy()) >> InOrder(m_ausLatinGeoDirection));
  // Alternatives 2 to 6 carry their own match information, replacing the
  // caller's; the first keeps it.
  const RuleExpr rule10Alternatives =
      (!SPACE.Ref() >> !A() >> N(5) >> !Fl() >> (GOSHITSU_CJK.Ref() ^ LatinDirection.Ref()) >>
       ++~ChomeSuffix.Ref()) ^
      (head(SBLDG, "SubBuilding_10a", MAYBE, "RL") >> !SPACE.Ref() >> A() >>
       GOSHITSU_CJK.Ref()) ^
      (head(SBLDG, "SubBuilding_10b", MAYBE, "RL") >> !SPACE.Ref() >> (N(6) ^ A()) >>
       GO_CJK.Ref()) ^
      (head(SBLDG, "SubBuilding_10c", MAYBE, "RL") >> !SPACE.Ref() >>
       ((DigitOrderDescr.Ref() ^ (N(5) >> ++~(L() >> SPACE.Ref() >> N0(4) >> Hy())) ^
         (A() >> ++((SPACE.Ref() >> ++~(N(3) >> SPACE.Ref() >> ++~Num(4, true))) ^ Eol() ^
                    COMMA.Ref()))) >>
        ++~ChomeSuffix.Ref())) ^
      (head(SBLDG, "SubBuilding_10d", MAYBE, "RL") >> !SPACE.Ref() >>
       (Kanji() >> KanjiNumberEol.Ref() >> ++~ChomeSuffix.Ref())) ^
      (head(SBLDG, "SubBuilding_10e", MAYBE, "RL") >> !SPACE.Ref() >>
       (Kanji() >> ++(Fl() >> (SPACE.Ref() ^ Eol())) >> ++~ChomeSuffix.Ref()));
  // Shared by poRule10, which has no building part, and poRule16, which reads one first. After the
  // unit come an optional floor or 号室 word and a lookahead at what follows; the final optional
  // group may take the line end into the match.
  const RN SBLDG_RULE10(
      rules, "SBLDG_RULE10",
      rule10Alternatives >>
          ((!(!SPACE.Ref() >> FLOOR_DESC.Ref() >> ++~(L() >> SPACE.Ref() >> N0(4))) ||
            (GOSHITSU_CJK.Ref() ^ GO_CJK.Ref() ^ W(SB::g_kusMuro))) >>
           ++(++~L() ^ (b.MinMax(1, JapaneseRuleBuilder::kNoUpperBound) >>
                        (Hy() ^ SPACE.Ref() ^ Eol() ^ COMMA.Ref())))) >>
          !((++L() >> ++~(SPACE.Ref() >> N(5)) >> Skip(W(u",") >> ++~(L() >> N(4)))) ^ Eol()));
  // Reads a further number after a first unit, such as "-306号室" after 305号室. The separator and the
  // closing word are both optional.
  const RN NUMBER_GO(rules, "NUMBER_GO",
                     !(Hy() ^ (++~L() >> SPACE.Ref())) >> N0(5) >>
                         !(GOSHITSU_CJK.Ref() ^ GO_CJK.Ref()));
  // A letter, unlike a number, must be closed by 号室, 号, a space or the line end; otherwise the
  // first letter of a following word would be taken as a unit.
  const RN LETTER_GO(rules, "LETTER_GO",
                     !(Hy() ^ (++~L() >> SPACE.Ref())) >> A() >>
                         (GOSHITSU_CJK.Ref() ^ GO_CJK.Ref() ^ SPACE.Ref() ^ Eol()));

  // Unit designators alone, in brackets, after REBERU, with 棟 and before
  // 市営住宅; romanised forms.
  const RN poRule10(
      rules, "poRule10",
      head(SBLDG, "SubBuilding_10", PERFECT, "RL") >>
          !((++L() >> Skip(Hy()) >> ++~N(4)) ^ SKIPCOMMA.Ref() ^ Hy()) >> !W(u"APT") >>
          SBLDG_RULE10.Ref() >>
          !(!SPACE.Ref() >> (NUMBER_GO.Ref() ^ LETTER_GO.Ref()) >>
            !(NUMBER_GO.Ref() >> !(L() >> NUMBER_GO.Ref() >> Eol()))) >>
          ++~(L() >> Hy() >> N(5)));
  // Reads forms such as "A-305" without a building. poRule21 uses it as its first half.
  const RN poRule11(rules, "poRule11",
                    head(SBLDG, "SubBuilding_11", MAYBE, "R") >>
                        !(NumberDescr.Ref() ^ Hy() ^ SPACE.Ref()) >> A() >> Hy() >>
                        (N(4) ^ ROOM_DESC.Ref() ^ A()) >>
                        !(Fl() ^ (N(4) >> ++(SPACE.Ref() ^ Eol()))));
  // Reads the name itself instead of through poBuilding, with a reach of 100 and a shorter set of
  // stops. The name is optional. A number without REBERU must be clear of a block word.
  const RN poRule12(
      rules, "poRule12",
      head(BLDG, "Building_12_1", MAYBE, "R") >>
          !(++~(Hy() >> NumberDescr.Ref()) >>
            b.Until(~((!Hy() >> Num(1, true)) || W(SB::g_kusPostalSign) || W(SB::g_kusREBERU) ||
                      NumberDescr.Ref() || Fl()),
                    100, true)) >>
          head(SBLDG, "SubBuilding_12", MAYBE, "R") >>
          !(!Hy() >> NumberDescr.Ref() >> ++~ChomeSuffix.Ref() >> !SPACE.Ref()) >>
          ((W(SB::g_kusREBERU) >> !SPACE.Ref() >> N(4)) ^
           (!Hy() >> N(4) >> ++~ChomeSuffix.Ref() >> (Skip(W(u",") ^ SPACE.Ref()) ^ Eol()))) >>
          !(Fl() >> ++(~L() ^ (SPACE.Ref() ^ Eol()))) >> !Eol());
  // After the space, a number of up to three digits and another space are accepted only if Num(4)
  // comes next. poRule22 and one alternative of SBLDG_RULE10 make the same check.
  const RN poRule13(rules, "poRule13",
                    head(SBLDG, "SubBuilding_13", GUESS, "R") >> Fl() >> L() >>
                        ((SPACE.Ref() >> ++~(N(3) >> SPACE.Ref() >> ++~Num(4, true))) ^ Eol()));
  // The hyphen after the building is required here, and so is the letter before the number, as in
  // "-A305".
  const RN poRule14(rules, "poRule14",
                    poBuilding.Ref() >> head(SBLDG, "SubBuilding_14", MAYBE, "RL") >> Hy() >>
                        !NumberDescr.Ref() >> (A() >> !(A() >> !A())) >> (N(4) >> !Fl()) >>
                        !(GOSHITSU_CJK.Ref() ^ (GO_CJK.Ref() || W(SB::g_kusMuro))));
  // Two bare numbers name no kind of unit, hence the weight GUESS. The space or line end after
  // them is required: "3-305" passes, but "1-2-3" does not, because a hyphen follows the 2.
  const RN poRule15(rules, "poRule15",
                    head(SBLDG, "SubBuilding_15", GUESS, "RL") >> !DAI_CJK.Ref() >> N(5) >>
                        Hy() >> N(4) >> ++(SPACE.Ref() ^ Eol()));
  const RN poRule16(rules, "poRule16",
                    poBuilding.Ref() >> head(SBLDG, "SubBuilding_16", PERFECT, "RL") >> !Hy() >>
                        SBLDG_RULE10.Ref());
  // In 3棟305号室 the building token is 3棟 and the unit is 305号室. The unit number is optional, so 3棟
  // alone also matches.
  const RN poRule17(rules, "poRule17",
                    head(BLDG, "Building_17_1", MAYBE, "RL") >> !SPACE.Ref() >> (N(5) ^ A()) >>
                        (W(SB::g_kusTO) ^ W(SB::g_kusTO_KANA)) >>
                        head(SBLDG, "SubBuilding_17", PERFECT, "RL") >> !NUMBER_GO.Ref());
  // poRule10 sets its own match information, so this rule's never reaches
  // a token.
  const RN poRule18(rules, "poRule18",
                    head(SBLDG, "SubBuilding_18", PERFECT, "RL") >>
                        !((++L() >> Skip(Hy())) ^ Hy()) >> !SPACE.Ref() >> Open() >>
                        poRule10.Ref() >> Close());
  // Open() is one of the stop forms of poBuilding, so in サンハイツ(305号室) the name ends at the bracket
  // and this rule goes on from there.
  const RN poRule19(rules, "poRule19",
                    (SPACE_ALPHA.Ref() ^ poBuilding.Ref()) >>
                        head(SBLDG, "SubBuilding_19", PERFECT, "RL") >>
                        !((++L() >> Skip(Hy())) ^ Hy()) >> !SPACE.Ref() >> Open() >>
                        poRule6_Part.Ref() >> Close());
  const RN poRule20(rules, "poRule20",
                    poBuilding.Ref() >> head(SBLDG, "SubBuilding_10", PERFECT, "RL") >>
                        SPACE_NUM_GO.Ref());
  // Here the unit stands before the building: poRule11 reads it, and the text up to 市営住宅 becomes
  // the BLDG token. It has to be tried before poRule11, which could accept the unit part alone.
  const RN poRule21(rules, "poRule21",
                    poRule11.Ref() >> head(BLDG, "Building_21_1", PERFECT, "R") >>
                        b.WithPrefix(8, SB::g_kusSHIEIJUTAKU, true) >>
                        (++~N(5) ^ SPACE.Ref()));
  const RN poRule22(rules, "poRule22",
                    ++L() >> head(SBLDG, "SubBuilding_22", PERFECT, "RL") >>
                        !SPACE_HYPHEN.Ref() >> A() >> !SPACE.Ref() >> N(4) >>
                        ++((SPACE.Ref() >> ++~(N(3) >> SPACE.Ref() >> ++~Num(4, true))) ^
                           Eol()));
  const RN RULE23_EXCEPT(rules, "RULE23_EXCEPT", L() >> Hy() >> A() >> A());
  const RN poRule23(rules, "poRule23",
                    ++L() >> head(SBLDG, "SubBuilding_23", PERFECT, "RL") >> Hy() >> N(5) >>
                        ++RULE23_EXCEPT.Ref());
  // Applies only at the beginning of a line. In "305-A 12-" it takes "305-A"; the space, number
  // and hyphen behind it must be there but stay unread.
  const RN poRule25L(rules, "poRule25L",
                     ++L() >> head(SBLDG, "SubBuilding_11", MAYBE, "R") >> ++b.Bol(false) >>
                         N(3) >> Hy() >> A() >> ++(SPACE.Ref() >> N(3) >> Hy()));

  // This sequence, not the rule numbers, sets the order of trial, and a rule placed earlier can
  // claim text that a later one would also accept. The list in the header repeats it and has to be
  // kept in step.
  for (const RN* start : {&poRule0, &poRule4, &poRule3, &poRule9, &poRule7, &poRule2,
                          &poRule5, &poRule19, &poRule6, &poRule23, &poRule10, &poRule18,
                          &poRule21, &poRule11, &poRule12, &poRule1, &poRule13, &poRule14,
                          &poRule15, &poRule16, &poRule17, &poRule20, &poRule22, &poRule25L}) {
    start->PushOnto(stack);
  }
  return true;
}

// Enters the words for the registry only; BuildRules reads the arrays directly and does not depend
// on this call. The house number keywords and company hints that the rules also use are not
// entered here.
void SubBuildingGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  RegisterList(registry, m_asToDescr, "\"-\"|\"~\"|\".\"", "m_asToDescr[]");
  RegisterList(registry, m_asNumberSuffix, "\".\"|\":\"|FULLWIDTH_DOT,FULLWIDTH_COLON",
               "m_asNumberSuffix[]");
  RegisterList(registry, m_ausLatinGeoDirection, "\"NORTH,SOUTH,EAST,WEST\"",
               "m_ausLatinGeoDirection[]");
  registry.RegisterJapaneseSubBuildingKeywords();
  registry.RegisterOpenBrackets();
  registry.RegisterCloseBrackets();
}

}  // namespace QV
