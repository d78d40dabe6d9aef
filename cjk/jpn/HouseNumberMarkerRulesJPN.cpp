// The house-number rules for the markers and separators, the number parts,
// the housing names, the street part before a house number, and the
// chome-banchi-go and gaiku rules.

#include "cjk/jpn/HouseNumberRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseBuildingKeywords.h"
#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"

namespace QV {

// Builds the small marker rules on which the other blocks rest, then number parts, housing names
// and street parts, and from these the start rules Rule5 to Rule7 with two Latin twins. It runs
// before the other blocks because they refer to its rules. In the expressions, `++~x` refuses x at
// the current place without taking text, and `!x` makes x optional. The head calls switch the
// token class, so text after head(NR2, ...) counts as the block part until the next head.
void HouseNumberGrammarJPN::RuleSet::BuildMarkerRules() {
  namespace H = JapaneseHouseNumberKeywords;
  namespace B = JapaneseBuildingKeywords;
  using JapaneseBuildingHints::s_akusBuildingHintsSorted;
  using JapaneseBuildingHints::s_kstBuildingHintsSortedCount;
  constexpr std::int32_t NR1 = TOKEN_CLASS_NR1;
  constexpr std::int32_t NR2 = TOKEN_CLASS_NR2;
  constexpr std::int32_t NR3 = TOKEN_CLASS_NR3;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;

  // Blanks, separators and the go, ban, banchi and room markers.
  SPACE.emplace(rules, "SPACE", At(u" ") ^ At(H::g_kusKANA_SPACE));
  // NoSuffix holds the same two no words without the hyphen, for rules in which a hyphen must not
  // count.
  NumberSeparator.emplace(rules, "NumberSeparator", Hy() ^ W(H::g_kusNo) ^ W(H::g_kusNo2));
  // Rules that use this often refuse GOSHITSU_CJK or GOTO_CJK first, so that a room or building
  // marker is not cut into a go marker and a rest.
  GO_CJK.emplace(rules, "GO_CJK", W(H::g_kusGo) ^ W(H::g_kusGO_KANA));
  GOTO_CJK.emplace(rules, "GOTO_CJK", W(H::g_kusGOTO) ^ W(H::g_kusGOTO_KANA));
  BAN_CJK.emplace(rules, "BAN_CJK", W(H::g_kusBan) ^ W(H::g_kusBAN_KANA));
  BANCHI_CJK.emplace(rules, "BANCHI_CJK", W(H::g_kusBanchi) ^ W(H::g_kusBANCHI_KANA));
  GOSHITSU_CJK.emplace(rules, "GOSHITSU_CJK", W(H::g_kusGouShitsu) ^ W(H::g_kusGOSHITSU_KANA));
  // A floor word directly followed by a letter or g_kusTO is not treated as a floor, since it may
  // be part of a longer word.
  FLOOR_DESCR.emplace(rules, "FLOOR_DESCR",
                      Floor() >> ++~(b.Alpha(false) ^ W(H::g_kusTO)));
  JOU_OR_JO_L.emplace(rules, "JOU_OR_JO_L", W(u"JOU") ^ W(u"JO") ^ W(u"JYOU") ^ W(u"JYO"));
  // Rule1_2 uses this to tell a building name from a single ordering symbol.
  BldgListSorted.emplace(rules, "BldgListSorted",
                         b.List(s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true));
  // What may close a number part: a go marker that begins no room or
  // building marker, or (taking nothing) no basement floor, floor word or
  // hyphenated number next, then banchi or ban, seki and wari.
  NumberSuffix.emplace(
      rules, "NumberSuffix",
      (++~GOSHITSU_CJK->Ref() >> (++~GOTO_CJK->Ref() >> GO_CJK->Ref()) >> !W(H::g_kusMuro)) ||
          (++~((W(u"B") ^ W(u"\uFF22")) >> N(5)) >>
           ++~(SPACE->Ref() >> (FLOOR_DESCR->Ref() ^ b.Alpha(true))) >> ++~(N(5) >> Hy())) ||
          (BANCHI_CJK->Ref() ^ (BAN_CJK->Ref() || W(H::g_kusSeki) || W(H::g_kusWari))));
  NoSuffix.emplace(rules, "NoSuffix", W(H::g_kusNo) ^ W(H::g_kusNo2));
  // NO is the beginning of the two longer spellings; taken alone, it would leave the colon or dot
  // standing before the number.
  NO_LATIN.emplace(rules, "NO_LATIN", W(u"NO:") ^ W(u"NO.") ^ W(u"NO") ^ W(u"#"));
  // CHOU and CHO also begin longer words, so they carry conditions. CHO passes before Eol1 or a
  // number, or before a blank that is not followed by KU: CHO5 fits, CHO KU does not.
  CHOMEL.emplace(rules, "CHOMEL",
                 W(u"CHOME") ^ W(u"CHOUME") ^ W(u"CHOMA") ^ W(u"CHO-ME") ^ W(u"CHROME") ^
                     (W(u"CHOU") >> (SPACE->Ref() ^ Eol1())) ^
                     (W(u"CHO") >> ((SPACE->Ref() >> ++~W(u"KU")) ^ Eol1() ^ ++N(4))) ^
                     W(u"TYOUME") ^ W(u"CYOUME") ^ W(u"TYOME") ^ W(u"TYUME") ^ W(u"CYOME"));
  // Accepts fewer spellings than CHOMEL, and CHO needs a blank or Eol1 behind it. So 3CHO5 does
  // not fit here, though CHOMEL would take the CHO in it.
  NUMBER_CHOME.emplace(rules, "NUMBER_CHOME",
                       NW(4, u"CHOME") ^ NW(4, u"CHOUME") ^ NW(4, u"CHO-ME") ^
                           (NW(4, u"CHOU") >> (SPACE->Ref() ^ Eol1())) ^
                           (NW(4, u"CHO") >> (SPACE->Ref() ^ Eol1())) ^ NW(4, u"TYOUME") ^
                           NW(4, u"CYOUME"));
  KANJI_NUM_BANCHI.emplace(rules, "KANJI_NUM_BANCHI",
                           K() >> (BANCHI_CJK->Ref() ^ BAN_CJK->Ref()));

  // Number parts, housing names and the street part.
  oNumberPart.emplace(
      rules, "oNumberPart",
      (!NumberSeparator->Ref() >>
       ((N(4) ^
         (b.OrderingSymbol(false) >>
          (++~b.OrderingSymbol(false) >> ++~(Hy() >> ++~(K() ^ N(4)))) >> ++~N(4)) ^
         (b.Alpha(true) >> ++~(N(5) ^ OneLatin() ^ W(H::g_kusTO)))) >>
        ++~(GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref() ^ W(H::g_kusTO) ^
            (++~SPACE->Ref() >> FLOOR_DESCR->Ref())) >>
        !((GO_CJK->Ref() >> ++b.Alpha(true)) ^ NumberSuffix->Ref()))) ^
          (NumberSeparator->Ref() >> K() >> !NumberSuffix->Ref()) ^
          (!NumberSeparator->Ref() >> K() >> NumberSuffix->Ref()));
  oNumberPartL.emplace(
      rules, "oNumberPartL",
      ((Hy() >> !NO_LATIN->Ref()) ^ NO_LATIN->Ref() ^ (At(u" ") >> ++N(4))) >>
          (((!FLOOR_DESCR->Ref() >> N(4)) ^ (b.Alpha(true) >> ++(Eol1() ^ At(u" ")))) ||
           (((W(u"GO") >> !W(u"MURO")) || FLOOR_DESCR->Ref() ||
             (W(u"BANCHI") ^ (W(u"BAN") || W(u"SEKI") || W(u"WARI")))) >>
            (At(u" ") ^ Eol1()))));
  // Narrower than Hy() alone, because a hyphen written as g_kusHYPHEN_KANA is refused first.
  ORDER_SYMBOL_HYPHEN.emplace(
      rules, "ORDER_SYMBOL_HYPHEN",
      (b.OrderingSymbol(true) ^ K()) >> ++~W(H::g_kusHYPHEN_KANA) >> Hy() >> N(5));
  SkipComma.emplace(rules, "SkipComma", Skip(W(u",") ^ W(u";")));
  SkipHyphen.emplace(rules, "SkipHyphen", Skip(Hy()));
  // The first form needs the housing word itself: a number or blank met earlier stops the scan,
  // and the form fails. The two short forms need a number next, which they leave untaken.
  PerfecturalHousing.emplace(
      rules, "PerfecturalHousing",
      (W(B::g_kusKenei) >> Until(~(W(B::g_kusJutaku) ^ N(5) ^ SPACE->Ref()), 6) >>
       W(B::g_kusJutaku)) ^
          (W(B::g_kusKENJU) >> ++N(5)) ^ (W(B::g_kusKenei_Kana) >> ++N(5)));
  // Rule1 refuses text that begins with one of these, so an estate name with its number is not
  // read as the chome-ban-go sequence.
  Housing.emplace(rules, "Housing",
                  W(B::g_kusSHIEI_JUTAKU) ^ (W(B::g_kusSHIJU) >> ++N(5)) ^
                      PerfecturalHousing->Ref());
  // The street part ends where a building word, a number, a block number,
  // a 内 within 100 characters, the postal sign or a blank begins.
  oStreetRule.emplace(
      rules, "oStreetRule",
      head(NR1, info("Street_0_1", PERFECT, "LR")) >>
          ((Geo() >> N(5) >> !K() >> Geo()) ^
           Until(~(WP(25, H::g_kusBiru2) ^ WP(25, H::g_kusBiru) ^
                   (!(b.OrderingSymbol(true) ^ Hy()) >> N(5)) ^ (K() >> BAN_CJK->Ref()) ^
                   ((N(5) ^ K()) >> W(H::g_kusGaiKu)) ^ WP(100, H::g_kusNaiKanji) ^
                   W(H::g_kusPostalSign) ^ SPACE->Ref()),
                 25)));
  // Looks further ahead for the building word than oStreetRule, 40 instead of 25: a BIRU 30
  // characters on ends the street here, while the Kanji rule would not yet react to its own
  // building word at that distance.
  oStreetRuleL.emplace(
      rules, "oStreetRuleL",
      head(NR1, info("Street_0_1L", PERFECT, "LR")) >>
          ((Geo() >> N(5) >> !K() >> Geo()) ^
           Until(~(WP(40, u"BIRU") ^ (!(b.OrderingSymbol(true) ^ Hy()) >> N(5)) ^
                   (N(5) >> W(u"BAN")) ^ ((N(5) ^ K()) >> W(u"GAIKU")) ^ WP(100, u"NAI") ^
                   W(H::g_kusPostalSign) ^ SPACE->Ref()),
                 25)));

  // The chome-banchi-go chain and the gaiku blocks.
  Rule5.emplace(
      rules, "Rule5",
      head(NR1, info("Street_5_1", PERFECT, "LR")) >> !UntilNumber() >>
          (NW(4, H::g_kusChome) ^ NW(4, H::g_kusChou)) >>
          head(NR2, info("HouseNumber_5", PERFECT, "LR")) >>
          (NW(4, H::g_kusBanchi) ^ NW(4, H::g_kusBan) ^ NW(4, H::g_kusBAN_KANA) ^
           NW(4, H::g_kusGO_KANA)) >>
          head(NR3, info("HouseNumber_5", PERFECT, "LR")) >> ++~(N(5) >> GOTO_CJK->Ref()) >>
          (NW(4, H::g_kusGo) ^ NW(4, H::g_kusGO_KANA) ^ N(4)));
  // Has no NR3 head, unlike Rule5, so the go number stays in the block part: 3CHOME5BAN2GO gives
  // 3CHOME as NR1 and 5BAN2GO as NR2.
  Rule5L.emplace(
      rules, "Rule5L",
      head(NR1, info("Street_5_1L", PERFECT, "LR")) >> !SkipComma->Ref() >> !UntilNumber() >>
          NUMBER_CHOME->Ref() >> head(NR2, info("HouseNumber_5L", PERFECT, "LR")) >>
          (NW(4, u"BANCHI") ^ NW(4, u"BAN")) >> (NW(4, u"GO") ^ N(4)));
  // The long form: text may stand between dai and the block number, and a banchi number may follow
  // the gaiku word. DAI_GAIKU2 allows neither.
  DAI_GAIKU1.emplace(rules, "DAI_GAIKU1",
                     W(H::g_kusDai) >> !(N(4) ^ K()) >> UntilNumber() >> (N(4) >> K()) >>
                         W(H::g_kusGaiKu) >> !(N(4) >> (BANCHI_CJK->Ref() ^ BAN_CJK->Ref())));
  DAI_GAIKU2.emplace(rules, "DAI_GAIKU2", W(H::g_kusDai) >> (N(4) ^ K()) >> W(H::g_kusGaiKu));
  // The number in front is required but its chome word is not, so a bare number before the dai
  // block becomes NR1.
  Rule6.emplace(rules, "Rule6",
                head(NR1, info("Street_6_1", PERFECT, "LR")) >> !UntilNumber() >> (N(5) ^ K()) >>
                    !(W(H::g_kusChome) ^ W(H::g_kusChou)) >>
                    head(NR2, raised("HouseNumber_6", "LR")) >>
                    (DAI_GAIKU1->Ref() ^ DAI_GAIKU2->Ref()));
  // Spells out the form of DAI_GAIKU1 with Latin words; the short form of DAI_GAIKU2 has no
  // counterpart in it.
  Rule6L.emplace(rules, "Rule6L",
                 head(NR1, info("Street_6_1L", PERFECT, "LR")) >> !SkipComma->Ref() >>
                     !UntilNumber() >> (N(5) ^ K()) >> !CHOMEL->Ref() >>
                     head(NR2, raised("HouseNumber_6L", "LR")) >> W(u"DAI") >> !(N(4) ^ K()) >>
                     UntilNumber() >> (N(4) >> K()) >> W(u"GAIKU") >>
                     !(N(4) >> (W(u"BANCHI") ^ W(u"BAN"))));
  const RuleExpr banOrBanchi = BANCHI_CJK->Ref() ^ BAN_CJK->Ref();
  // In the second form of the NR1 part each piece is optional, so the first part can be empty and
  // the block part may come at once. In the tail, the Diff accepts a single letter but not two in
  // a row: A fits, AB does not. The refusals of GOSHITSU_CJK and GOTO_CJK leave room and building
  // numbers for other grammars, and a hyphenated number may close the rule.
  Rule7.emplace(
      rules, "Rule7",
      headAnd(NR1, raised("Street_7_1", "LR")) >>
          ((N(5) >> W(H::g_kusChome)) ^
           (!(W(H::g_kusDai) >> (N(5) ^ K()) >>
              !Until(~(((N(5) ^ K()) || W(H::g_kusChome)) >>
                       !(W(H::g_kusBanchi) ^ BAN_CJK->Ref()) >> W(H::g_kusGaiKu)),
                     25)) >>
            !((N(5) ^ K()) || W(H::g_kusChome)) >> !(banOrBanchi || W(H::g_kusGaiKu)))) >>
          head(NR2, raised("HouseNumber_7", "LR")) >>
          (W(H::g_kusGaiKu) ^
           (!Hy() >> (N(5) ^ K() ^ b.Alpha(true)) >>
            (BANCHI_CJK->Ref() ^ BAN_CJK->Ref() ^ W(H::g_kusGaiKu)))) >>
          !Hy() >>
          !((N(4) ^ JapaneseRuleBuilder::Diff(b.Alpha(false), b.Alpha(false) >> b.Alpha(false))) >>
            ++~(GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref()) >>
            !(BANCHI_CJK->Ref() ^ BAN_CJK->Ref() ^ FLOOR_DESCR->Ref() ^
              (++~(GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref()) >> GO_CJK->Ref())) >>
            !(Hy() >> N(4) >> !FLOOR_DESCR->Ref())));
}

}  // namespace QV
