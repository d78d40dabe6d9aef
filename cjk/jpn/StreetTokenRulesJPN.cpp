// The street rules shared by the later ones (brackets, commas, spaces, the
// Latin block words, housing names, number parts, ward endings and the
// Latin street name), then the jou, doori and chiwari street rules.

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/StreetRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseBuildingKeywords.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"
#include "cjk/jpn/hints/JapaneseSubBuildingKeywords.h"
#include "cjk/jpn/hints/OpenBrackets.h"
#include "text/japanese/CloseBrackets.h"

namespace QV {

// Builds the small shared rules for delimiters, Latin block words, number parts, ward endings and
// the Latin street name, then the first street rules on top of them. The other Build methods reach
// these through the set's optionals, so this one has to run before them. Within it the order
// matters as well: NUMBER_PART1 needs NUMBER_SUFFIX, KuEnding needs WORD_KU, and StreetExceptionL
// draws on nearly all of the number and ward rules. Stop conditions are written as Until(~stop,
// n), which runs for at most n characters and halts before the stop.
void StreetGrammarJPN::RuleSet::BuildTokenRules() {
  namespace J = JapaneseKeywords;
  namespace B = JapaneseBuildingKeywords;
  using JapaneseBuildingHints::s_akusBuildingHintsSorted;
  using JapaneseBuildingHints::s_kstBuildingHintsSortedCount;
  using JapaneseDirectionTitleHints::s_akusDirectionHints;
  using JapaneseDirectionTitleHints::s_akusDirectionHintsLatin;
  using JapaneseDirectionTitleHints::s_akusGeoDirectionHints;
  using JapaneseDirectionTitleHints::s_kstDirectionHintsLatinCount;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;

  // Brackets, block words, commas and hyphens.
  OpenBracket.emplace(rules, "OpenBracket", b.List(s_akusOpenBrackets, 0, false));
  CloseBracket.emplace(rules, "CloseBracket", b.List(s_akusCloseBrackets, 0, false));
  BAN_CJK.emplace(rules, "BAN_CJK", W(J::g_kusBan) ^ W(J::g_kusBAN_KANA));
  BANCHI_CJK.emplace(rules, "BANCHI_CJK", W(J::g_kusBanChi) ^ W(J::g_kusBANCHI_KANA));
  COMMA.emplace(rules, "COMMA", W(u",") ^ W(u";"));
  // A hyphen is skipped only when two letters follow it: the one in -KAWA goes, while the one in
  // -5 stays for the number rules. Users mark this rule optional, so text without a hyphen still
  // passes.
  SKIPHYPHEN.emplace(rules, "SKIPHYPHEN",
                     Skip(Hy() >> ++(b.Alpha(false) >> b.Alpha(false))));
  SKIPCOMMA.emplace(rules, "SKIPCOMMA", Skip(COMMA->Ref()));
  LATIN_JPN_NUMBER.emplace(rules, "LATIN_JPN_NUMBER",
                           b.List(s_akusJpnLatinNumbersSorted, kJpnLatinNumbersCount, true));
  JOU_OR_JO_L.emplace(rules, "JOU_OR_JO_L", W(u"JOU") ^ W(u"JO") ^ W(u"JYOU") ^ W(u"JYO"));
  DORI_OR_DOORI_L.emplace(rules, "DORI_OR_DOORI_L", W(u"DORI") ^ W(u"DOORI") ^ W(u"DOR"));
  // A leading hyphen is allowed only for CHOME and CHO; the other spellings must start at once.
  // Callers that want it for all of them put their own optional hyphen in front.
  CHOMEL.emplace(rules, "CHOMEL",
                 (!Hy() >> W(u"CHOME")) ^ W(u"CHOUME") ^ W(u"CHOMA") ^ W(u"CHO-ME") ^
                     W(u"CHROME") ^ W(u"CHONG") ^ W(u"CHOU") ^ (!Hy() >> W(u"CHO")) ^
                     W(u"TYOUME") ^ W(u"TYUME") ^ W(u"CYOUME") ^ W(u"CYOME"));
  // Either script is accepted for each word independently, so one rule serves both Rule0 and the
  // number part of Rule36.
  DAI_CHIWARI.emplace(rules, "DAI_CHIWARI",
                      b.Spaces() >> (W(J::g_kusDAI) ^ W(u"DAI")) >> N(4) >>
                          (W(J::g_kusChiWari) ^ W(u"CHIWARI")));
  SPACE.emplace(rules, "SPACE", At(u" ") ^ At(J::g_kusKANA_SPACE));
  // The check has to come before Hy(), because once the hyphen is consumed its kind can no longer
  // be tested.
  HyphenNotKanaHyphen.emplace(rules, "HyphenNotKanaHyphen",
                              ++~W(J::g_kusHYPHEN_KANA) >> Hy());

  // Housing estates.
  PerfecturalHousing.emplace(
      rules, "PerfecturalHousing",
      (W(B::g_kusKenei) >> Until(~(W(B::g_kusJutaku) ^ N(5) ^ SPACE->Ref()), 6) >>
       W(B::g_kusJutaku)) ^
          (W(B::g_kusKENJU) >> ++N(5)));
  // The g_kusSHIJU form counts only when a number follows, and that number is left unread for the
  // number part.
  Housing.emplace(rules, "Housing",
                  W(B::g_kusSHIEI_JUTAKU) ^ (W(B::g_kusSHIJU) >> ++N(5)) ^
                      PerfecturalHousing->Ref());

  // Number parts, ward endings and number descriptors.
  HYPHEN_NUMBER5.emplace(rules, "HYPHEN_NUMBER5", Hy() >> N(5));
  NUMBER_SUFFIX.emplace(rules, "NUMBER_SUFFIX",
                        JOU_OR_JO_L->Ref() ^ CHOMEL->Ref() ^ W(u"BANCHI") ^ W(u"BAN"));
  // A letter after # must be followed by a space, while a number needs no delimiter. For #12BAN
  // the parts are #, 12 and the optional suffix BAN.
  NUMBER_PART1.emplace(rules, "NUMBER_PART1",
                       W(u"#") >> (N(5) ^ (b.Alpha(true) >> SPACE->Ref())) >>
                           !NUMBER_SUFFIX->Ref());
  // Without the # sign, a compass word may stand before the number instead.
  NUMBER_PART2.emplace(rules, "NUMBER_PART2",
                       (N(5) ^ (Geo() >> N(5))) >> !NUMBER_SUFFIX->Ref());
  // The three searches pass false for crossSpaces, unlike the wrapper's default. The last form
  // covers a bare KU that ends the text and so has no space after it.
  DLO_BEGIN.emplace(rules, "DLO_BEGIN",
                    WP(20, u"-KU", false) ^ WP(20, u"KU ", false) ^ WP(20, u"-K", false) ^
                        (W(u"KU") >> Eol1()));
  WORD_SPACE.emplace(rules, "WORD_SPACE",
                     SPACE->Ref() >> Until(~SPACE->Ref(), 20) >> SPACE->Ref());
  WORD_SPACE_KU.emplace(rules, "WORD_SPACE_KU",
                        WORD_SPACE->Ref() >> DLO_BEGIN->Ref() >> ++(SPACE->Ref() ^ Eol1()));
  const auto kuWord = [this]() { return W(u"KU") ^ At(u"-K"); };
  // KU stops the run only when a space or the end follows, so a KU inside a name is passed over.
  // In KUMAKU the first KU is followed by M and does not count; the run takes KUMA and kuWord then
  // takes the final KU.
  WORD_KU.emplace(rules, "WORD_KU",
                  Until(~(SPACE->Ref() ^ (kuWord() >> (Eol1() ^ SPACE->Ref()))), 20) >> kuWord());
  // Three openings are possible: a hyphen, a space before a whole ward name, or a bare KU. The
  // single letter K is accepted only after a hyphen and before a space or the end, as in -K.
  KuEnding.emplace(
      rules, "KuEnding",
      (Hy() >> (WORD_KU->Ref() ^ W(u"KU") ^ (W(u"K") >> ++(SPACE->Ref() ^ Eol1())))) ^
          ((SPACE->Ref() >> WORD_KU->Ref()) ^
           (W(u"KU") >> ++(COMMA->Ref() ^ SPACE->Ref() ^ Eol1()))));
  NumberDescr.emplace(rules, "NumberDescr",
                      W(u"NO") ^ W(JapaneseSubBuildingKeywords::g_kusNoFullWidth) ^ W(u"ROOM") ^
                          W(u"RM") ^ W(u"#"));
  // TH is combined with any number of one or two digits, so 12TH matches through b.Number(2).
  DigitOrderDescr.emplace(rules, "DigitOrderDescr",
                          W(u"0ST") ^ W(u"1ST") ^ W(u"2ND") ^ W(u"3RD") ^
                              (b.Number(1) >> W(u"TH")) ^ (b.Number(2) >> W(u"TH")));
  // The extra optional hyphen lets every CHOMEL spelling follow one, not just CHOME and CHO.
  GEODIR_CHOMEL.emplace(rules, "GEODIR_CHOMEL", Geo() >> N(4) >> (!Hy() >> CHOMEL->Ref()));

  // The Latin street name: up to 25 characters before a building, room,
  // number, ward, floor or comma, with an optional hyphenated second part.
  const RuleExpr nameStop =
      WP(40, u"BIRU") || W(u"ROOM") || Hy() || (b.OrderingSymbol(true) >> W(u"BU")) ||
      (++~(MinLen(3) >> GEODIR_CHOMEL->Ref()) >> (NUMBER_PART1->Ref() ^ NUMBER_PART2->Ref())) ||
      W(u"OAZA") || (NW(5, u"SEN") >> (SPACE->Ref() ^ Eol1())) ||
      (W(u"JP") >> (SPACE->Ref() ^ Eol1())) || (W(u"BU") >> SPACE->Ref()) ||
      W(J::g_kusPostalSign) || W(u"CHIKAGAI") || W(u"FLOOR") || COMMA->Ref() ||
      (!SPACE->Ref() >>
       ++b.List(s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true)) ||
      (WORD_SPACE_KU->Ref() >> MinLen(3)) || (KuEnding->Ref() >> MinLen(3)) ||
      (SPACE->Ref() >> (MinLen(5) ^ (MinLen(4) >> ++(WP(20, u"CHO") >> Eol1())))) ||
      (W(u"NISHI") >> ++Eol1());
  // A number, chome word or comma ends the second part only if one of the text conditions after it
  // also holds, whereas KuEnding ends it by itself. A space and one letter may come before the
  // number, as in B12 after a blank.
  const RuleExpr secondPartStop =
      ((((!(SPACE->Ref() >> b.Alpha(false)) >> N(5)) ^ CHOMEL->Ref() ^ COMMA->Ref()) >>
        ((b.Without(u"", false) >> Eol0()) ^
         (b.Without(u" ", false) ^ WP(30, J::g_kusKANA_SPACE)))) ^
       KuEnding->Ref());
  // A hyphen is itself a stop, so ABC-DEF is read as ABC and then the optional second part. A
  // space does not end the first part by itself; it needs one of the length tests beside it. The
  // checks after the run refuse a name that halts at a ward ending or at -CHO as a finished word,
  // which would cut a ward or block name in two. The second part is dropped if CHO follows it.
  StreetExceptionL.emplace(
      rules, "StreetExceptionL",
      Until(~nameStop, 25) >> ++~(++~SPACE->Ref() >> KuEnding->Ref()) >>
          ++~(Hy() >> W(u"CHO") >> (Eol1() ^ SPACE->Ref() ^ COMMA->Ref())) >>
          !(Hy() >> Until(~secondPartStop, 30) >> ++~W(u"CHO")));
  // Takes a name together with the direction word that ends it, within a limit of 40.
  // StreetDirection matches the word alone, for callers that run up to it themselves.
  WordDirection.emplace(rules, "WordDirection",
                        b.WithPrefix(40, s_akusDirectionHintsLatin, s_kstDirectionHintsLatinCount,
                                     true, true));
  StreetDirection.emplace(rules, "StreetDirection",
                          b.List(s_akusDirectionHintsLatin, s_kstDirectionHintsLatinCount, true));
  // The optional hyphen belongs to the stop, so for ABC-12 the run ends at ABC and leaves -12
  // whole.
  WordNotNumber.emplace(rules, "WordNotNumber", Until(~(!Hy() >> N(5)), 20));

  // Jou, doori and chiwari streets.
  const auto numberOrKanji = [this](std::int32_t digits) { return N(digits) ^ K(); };
  Rule0.emplace(rules, "Rule0", street("Street_0", PERFECT, "LR") >> DAI_CHIWARI->Ref());
  // Compass words are required at both ends. Latin jou and doori words are accepted although
  // wholly Latin text is refused, which lets mixed-script addresses through.
  Rule1.emplace(rules, "Rule1",
                ++~WholeLatin() >> street("Street_1", PERFECT, "LR") >> b.Spaces() >> Geo() >>
                    numberOrKanji(4) >> (W(J::g_kusJou) ^ JOU_OR_JO_L->Ref()) >>
                    !(W(J::g_kusDori) ^ DORI_OR_DOORI_L->Ref()) >> Geo());
  // The michi street may come before the compass word and number or after them, and the block name
  // closes both orders. The g_kusIRI word is optional in each.
  Rule9.emplace(
      rules, "Rule9",
      ++~WholeLatin() >> street("Street_9", PERFECT, "MR") >> b.Spaces() >> numberOrKanji(5) >>
          W(J::g_kusJou) >> !W(J::g_kusDori) >>
          ((WP(20, J::g_kusMichi) >> Geo() >> !W(J::g_kusIRI) >> numberOrKanji(5)) ^
           (WPList(20, s_akusGeoDirectionHints) >> !W(J::g_kusIRI) >> numberOrKanji(5) >>
            WP(20, J::g_kusMichi))) >>
          WP(20, J::g_kusMachi));
  Rule9L.emplace(
      rules, "Rule9L",
      ++WholeLatin() >> street("Street_9L", PERFECT, "MR") >>
          (N(5) ^ LATIN_JPN_NUMBER->Ref() ^ K()) >> JOU_OR_JO_L->Ref() >>
          !DORI_OR_DOORI_L->Ref() >>
          ((WP(20, u"MICHI") >> Geo() >> !W(u"IRU") >> numberOrKanji(5)) ^
           (WPList(20, s_akusGeoDirectionHints) >> !W(u"IRU") >> numberOrKanji(5) >>
            WP(20, u"MICHI"))) >>
          (WP(20, u"MACHI") ^ WP(20, u"CHO")));
  // The block name is optional here, so number, jou, doori and a direction phrase suffice. There
  // is no script check, and Latin and Japanese words may be mixed.
  Rule8.emplace(rules, "Rule8",
                street("Street_8", PERFECT, "MR") >> b.Spaces() >> numberOrKanji(5) >>
                    (W(J::g_kusJou) ^ W(u"JO")) >> (W(J::g_kusDori) ^ W(u"DORI")) >>
                    WPList(40, s_akusDirectionHints) >>
                    !(WP(30, J::g_kusMachi) ^ WP(30, u"MACHI") ^ WP(30, u"CHO")));
  // If no compass phrase leads to the number, UntilNumber bridges the gap instead. A second
  // compass phrase may follow the number, but the block name at the end is required.
  Rule3.emplace(rules, "Rule3",
                ++~WholeLatin() >> street("Street_3", PERFECT, "MR") >> b.Spaces() >>
                    WP(40, J::g_kusJou) >> W(J::g_kusDori) >> !WP(40, J::g_kusMichi) >>
                    (WPList(40, s_akusGeoDirectionHints) || UntilNumber()) >> numberOrKanji(4) >>
                    !W(J::g_kusChoume) >> !WPList(40, s_akusGeoDirectionHints) >>
                    WP(40, J::g_kusMachi));
  // Follows the order of Rule3, except that the closing MACHI or CHO name is optional.
  Rule3L.emplace(rules, "Rule3L",
                 ++WholeLatin() >> street("Street_3L", PERFECT, "MR") >> !SKIPHYPHEN->Ref() >>
                     WP(40, u"JO") >> DORI_OR_DOORI_L->Ref() >> !WP(40, u"MICHI") >>
                     (WPList(40, s_akusGeoDirectionHints) || UntilNumber()) >>
                     numberOrKanji(4) >> !CHOMEL->Ref() >> !WPList(40, s_akusGeoDirectionHints) >>
                     !(WP(40, u"MACHI") ^ WP(40, u"CHO")));
  // The general direction phrase may be missing, but both compass phrases and the block name must
  // be present.
  Rule5.emplace(rules, "Rule5",
                street("Street_5", PERFECT, "MR") >> b.Spaces() >> WP(40, J::g_kusDori) >>
                    !WPList(40, s_akusDirectionHints) >> WPList(40, s_akusGeoDirectionHints) >>
                    WPList(40, s_akusGeoDirectionHints) >> WP(40, J::g_kusMachi));
}

}  // namespace QV
