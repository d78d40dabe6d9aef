// The sub-locality rules for Japanese script: the small token rules, the
// Kanji rules 1 to 3, the number shapes, the town and village words and the
// Kanji rules 4 to 7.

#include "cjk/jpn/DblDependentLocalityRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBlockKeywords.h"

namespace QV {

// Builds the part of the RuleSet that reads town, village and block names in Japanese script.
// Small rules for spaces and numbers come first, then pieces such as MACHI_SUFFIX, then the
// numbered start rules that combine them. A rule is used by others through -> and Ref(), so it has
// to be emplaced above its first use, and the order of the statements matters. Nothing is pushed
// here; PushStartRules does that later.
void DblDependentLocalityGrammarJPN::RuleSet::BuildKanjiRules() {
  using JapaneseDirectionTitleHints::s_akusGeoDirectionL;
  using JapaneseDirectionTitleHints::s_kstGeoDirectionLCount;

  // The small token rules.
  SPACE.emplace(rules, "SPACE", b.Word(u" ", true, false) ^ b.Word(m_usKANA_SPACE, true, false));
  COMMA.emplace(rules, "COMMA", L(u",") ^ L(u";"));
  COLON.emplace(rules, "COLON", L(u":") ^ L(u"."));
  EOL_OR_SPACE.emplace(rules, "EOL_OR_SPACE", b.Eol() ^ SPACE->Ref());
  // The two guards belong together. In JYOUJI, JYOU is refused because JI follows; without the UJI
  // guard the shorter JYO would then match the same text.
  JO_L.emplace(rules, "JO_L",
               L(u"JIYOU") ^ (L(u"JYOU") >> ++~b.Word(u"JI", true, false)) ^ L(u"JOU") ^
                   (L(u"JYO") >> ++~b.Word(u"UJI", true, false)) ^ L(u"JO"));
  ARABIC_KANJI_NUM.emplace(rules, "ARABIC_KANJI_NUM", num() ^ kanjiNum());
  DORI_OR_DOORI_L.emplace(rules, "DORI_OR_DOORI_L", L(u"DORI") ^ L(u"DOORI") ^ L(u"ODORI"));
  GEO_DIRECTIONL.emplace(rules, "GEO_DIRECTIONL",
                         b.List(s_akusGeoDirectionL, s_kstGeoDirectionLCount, true));

  // Kanji rules 1 to 3: a name ending in 通 (unless 1 to 25 characters
  // follow without a number and 番町), oaza and 市 with 町, 村 or 町 with 町.
  Rule1.emplace(rules, "Rule1",
                ddlo("DblDependentLocality1", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
                    WP(15, m_usDORI) >> ++~b.Until(~(num() >> W(m_sBanChou)), 25));
  // W wants its word right at the position, WP lets other characters come before it. 四日市町 thus
  // fits the third branch: 市 within 15 characters, then 町 directly after it.
  Rule2.emplace(
      rules, "Rule2",
      ddlo("DblDependentLocality2", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
          ((W(oAsa) >> WP(10, m_sMachi) >> WP(10, m_sMachi)) ^
           (W(oAsa) >> ~WP(10, asa) >> WP(10, m_sMachi)) ^ (WP(15, m_sShi) >> W(m_sMachi)) ^
           (W(m_sShi) >> WP(10, m_sMachi)) ^ (WP(10, m_sShi) >> WP(10, m_sMachi))));
  // The same scheme for 村 and 町: 中村町 fits the first branch, 町屋町 the third.
  Rule3.emplace(rules, "Rule3",
                ddlo("DblDependentLocality3", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
                    ((WP(10, m_sMura) >> W(m_sMachi)) ^ (W(m_sMura) >> WP(10, m_sMachi)) ^
                     (W(m_sMachi) >> WP(10, m_sMachi)) ^ (WP(10, m_sMachi) >> W(m_sMachi))));

  // Number shapes and the Kyoto 入 suffix.
  IRI_SUFFIX.emplace(rules, "IRI_SUFFIX", b.GeoDirection() >> W(m_usIRI));
  // The parts are optional but keep their order, and one is enough: 12-3A is read as 12, hyphen, 3
  // and A, and 字 alone matches too.
  ArabicNumber.emplace(rules, "ArabicNumber",
                       (((num() || b.Hyphen()) || num()) || b.Alpha()) || W(asa));
  // Only the first number and 条 are consumed: from 3条5丁目 the rule takes 3条 and leaves 5丁目 unread.
  JO_NUMBER_CHOME.emplace(rules, "JO_NUMBER_CHOME",
                          num() >> W(m_usJO) >> ++(num() >> W(m_sChoume)));
  KanjiHno.emplace(
      rules, "KanjiHno",
      kanjiNum() >> (b.Hyphen() ^ W(m_usNO) ^ W(m_usNO1) ^ W(m_sChoume)) >> (kanjiNum() ^ num()));
  KanjiHnoBanchi.emplace(rules, "KanjiHnoBanchi", kanjiNum() >> W(m_usBANCHI));
  NO_KANA.emplace(rules, "NO_KANA", W(m_usNO) ^ W(m_usNO1));

  // Town and village words.
  // A lot designation: an ordering symbol or a Kanji numeral (not before ー),
  // a hyphen, の or ノ, digits or a Kanji numeral (イの3, 甲-5, 三の二).
  const auto lotDesignation = [&]() {
    return (b.OrderingSymbol() ^ kanjiNum()) >> ++~W(m_usHYPHEN_KANA) >>
           (b.Hyphen() ^ W(m_usNO) ^ W(m_usNO1)) >> (num() ^ kanjiNum());
  };
  // A number group (digits, hyphen, digits, Latin letter, each optional)
  // not before 番町, の町 or ノ町.
  const RuleExpr numberGroup = (((num() || b.Hyphen()) || num()) || b.Alpha()) >>
                               ++~((NO_KANA->Ref() ^ W(m_usBAN)) >> W(m_sMachi));
  // After の or ノ a Kanji numeral has to follow but stays unread, so the 町 guard only matters after
  // a hyphen.
  const RuleExpr kanjiJoined =
      kanjiNum() >> (b.Hyphen() ^ ((W(m_usNO) ^ W(m_usNO1)) >> ++kanjiNum())) >> ++~W(m_sMachi);
  const RuleExpr kyotoCrossing = W(m_usDORI) >> ~W(m_sMachi) >> W(m_sMachi) >> IRI_SUFFIX->Ref();
  // The name stops before 町, which MACHI_SUFFIX then reads. In 3番町 the digit does not stop it,
  // since numberGroup refuses a number before 番町: the text runs to 3番 and 町 completes it.
  MACHI_NOSUFFIX.emplace(
      rules, "MACHI_NOSUFFIX",
      b.Until(~(numberGroup ^ lotDesignation() ^ KanjiHnoBanchi->Ref() ^ kanjiJoined ^
                SPACE->Ref() ^ kyotoCrossing ^ W(m_usKO) ^ W(m_sMachi) ^ W(asa)),
              12));
  MACHI_SUFFIX.emplace(rules, "MACHI_SUFFIX", MACHI_NOSUFFIX->Ref() >> W(m_sMachi));
  SHI_MACHI_MURA.emplace(rules, "SHI_MACHI_MURA", WP(10, m_sShi) >> W(m_sMachi) >> WP(10, m_sMura));
  // Both stretches stop at digits and spaces, so a number between 市 and 村 makes the rule fail.
  SHI_MURA.emplace(rules, "SHI_MURA",
                   b.Until(~(W(m_sShi) ^ num() ^ SPACE->Ref()), 10) >> W(m_sShi) >>
                       b.Until(~(W(m_sMura) ^ num() ^ SPACE->Ref()), 10) >> W(m_sMura));
  MACHI_MURA.emplace(
      rules, "MACHI_MURA",
      ~WP(10, asa) >> MACHI_SUFFIX->Ref() >> ++~(num() ^ SPACE->Ref()) >> WP(10, m_sMura));
  // Unlike MACHI_MURA, this wants 村 directly after 町.
  MACHI_MURA2.emplace(
      rules, "MACHI_MURA2",
      ~WP(10, asa) >> MACHI_SUFFIX->Ref() >> ++~(num() ^ SPACE->Ref()) >> W(m_sMura));
  OUAZA_MURA.emplace(rules, "OUAZA_MURA", W(oAsa) >> ~WP(10, asa) >> WP(10, m_sMura));
  // Diff removes a second part that is really a chome number with a town behind it. In 本町二丁目中町,
  // MACHI_SUFFIX alone would accept 二丁目中町 as the second town name.
  MACHI_MACHI.emplace(
      rules, "MACHI_MACHI",
      MACHI_SUFFIX->Ref() >>
          JapaneseRuleBuilder::Diff(b.Spaces() >> ++~WP(10, m_usDORI) >> MACHI_SUFFIX->Ref(),
                                    (kanjiNum() ^ num()) >> W(m_sChoume) >> WP(10, m_sMachi)));
  MURA_MACHI.emplace(rules, "MURA_MACHI", WP(10, m_sMura) >> MACHI_SUFFIX->Ref());
  // The span of 2 includes 村, so at most one character stands between 市 and 村, as in 市川村.
  SHI_LETTER_MURA.emplace(rules, "SHI_LETTER_MURA", W(m_sShi) >> WP(2, m_sMura));
  AZA_MURA.emplace(
      rules, "AZA_MURA",
      b.Until(~(W(oAsa) ^ W(asa) ^ (num() || W(m_usJO)) ^ W(m_sMura)), 12) >> W(m_sMura));
  // The optional tail is taken only when numbers follow, and those stay unread: 本町通3 gives 本町通,
  // and 本町3条5丁目 gives 本町3条.
  WORD_MACHI.emplace(rules, "WORD_MACHI",
                     ++~WP(10, asa) >> MACHI_SUFFIX->Ref() >>
                         !((W(m_usDORI) >> ++num()) ^ JO_NUMBER_CHOME->Ref()));
  // The 大字 part is added only if 字 comes next, and that 字 is left unread.
  MACHI_WORD.emplace(
      rules, "MACHI_WORD",
      MACHI_SUFFIX->Ref() >> b.MinMax(2, kAny) >>
          !(W(oAsa) >> b.Until(~(b.Eol() ^ W(asa) ^ (num() || W(m_usJO))), 12) >> ++W(asa)));
  SO_SUFFIX.emplace(rules, "SO_SUFFIX",
                    b.List(JapaneseDirectionTitleHints::s_akusSouSuffixListSorted,
                           JapaneseDirectionTitleHints::s_kstSouSuffixListSortedCount, true));
  const auto numberedStreet = [&]() { return (num() ^ kanjiNum()) >> W(m_usNO1) >> W(m_usDORI); };
  // The token holds the text before the numbered street; the number, ノ and 通 are only looked at.
  NUMBER_NODORI.emplace(rules, "NUMBER_NODORI",
                        b.Until(~(b.Eol() ^ numberedStreet()), 12) >> ++numberedStreet());

  // Kanji rules 4 to 7.
  Rule4.emplace(
      rules, "Rule4",
      ddlo("DblDependentLocality4", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
          (SHI_MACHI_MURA->Ref() ^ SHI_MURA->Ref() ^ MACHI_MURA->Ref() ^ MACHI_MURA2->Ref() ^
           OUAZA_MURA->Ref() ^ MACHI_MACHI->Ref() ^ MURA_MACHI->Ref() ^ SHI_LETTER_MURA->Ref() ^
           AZA_MURA->Ref() ^ (WORD_MACHI->Ref() >> !(SO_SUFFIX->Ref() >> b.MinMax(3, 6))) ^
           (MACHI_NOSUFFIX->Ref() >> (Skip(SPACE->Ref()) >> WORD_MACHI->Ref())) ^
           MACHI_WORD->Ref() ^ (W(oAsa) >> b.Without(m_awAsa, false)) ^ NUMBER_NODORI->Ref()));
  SO_SUFFIX_STREET.emplace(rules, "SO_SUFFIX_STREET",
                           b.List(JapaneseDirectionTitleHints::s_akusSOU_SUFFIXES,
                                  JapaneseDirectionTitleHints::s_kstSOU_SUFFIXESCount, true));
  LO3_DANCHI.emplace(rules, "LO3_DANCHI",
                     b.List(JapaneseBuildingHints::s_akusDanchiHints,
                            JapaneseBuildingHints::s_kstDanchiHintsCount, true));
  // An estate word at the position rules out a building part.
  BLDG_PART.emplace(
      rules, "BLDG_PART",
      ++~LO3_DANCHI->Ref() >>
          ((!(b.Without(u" ", false) ^ b.Without(u"\u3000", false)) >> buildingWord()) ^
           buildingWord()));
  // The second look-ahead refuses a text in which a number or street suffix turns up within 20
  // characters, ahead of any building part. In 本町3ハイツ the digit 3 is met first, so the text is not
  // taken as a building. If a building part comes first, the scan stops there, the look-ahead
  // finds no number, and the building word is read within 30 characters, with a second one allowed
  // within 15 more.
  NUMBER_BLDG.emplace(
      rules, "NUMBER_BLDG",
      ++~LO3_DANCHI->Ref() >>
          ++~((b.Until(~(ArabicNumber->Ref() ^ KanjiHno->Ref() ^
                         (BLDG_PART->Ref() >> ++~(ArabicNumber->Ref() >> W(m_sChoume))) ^
                         SO_SUFFIX_STREET->Ref()),
                       20) >>
               (ArabicNumber->Ref() ^ KanjiHno->Ref() ^ SO_SUFFIX_STREET->Ref())) ^
              SO_SUFFIX_STREET->Ref()) >>
          (buildingWordWithin(30) >> !buildingWordWithin(15) >> b.MinMax(3, kAny)));
  // A hyphen can open the number here, but not when it is written ー, so the long vowel mark in a
  // kana name does not end the name.
  NumberPart5.emplace(rules, "NumberPart5",
                      (num() >> !((b.Hyphen() || num()) || b.Alpha())) ^
                          (++~W(m_usHYPHEN_KANA) >> b.Hyphen() >> (num() ^ b.Alpha())) ^ b.Alpha());
  // The general rule for names without a fixed town word. The look-aheads in front refuse text
  // that starts with a number or a building, and the building test is repeated after the name. A
  // number followed by 条, a number and 丁目 does not stop the name: 北3条5丁目 runs through 3条 and stops
  // at 5.
  Rule5.emplace(
      rules, "Rule5",
      notLatin() >> ddlo("DblDependentLocality5", kJapaneseMatchPerfect) >> b.Spaces() >>
          notLatin() >>
          (++~ArabicNumber->Ref() >> ++~KanjiHno->Ref() >> ++~NUMBER_BLDG->Ref() >> !WP(20, oAsa) >>
           b.Until(~((NumberPart5->Ref() >> ++~(W(m_usJO) >> NumberPart5->Ref() >> W(m_sChoume))) ^
                     lotDesignation() ^ KanjiHnoBanchi->Ref() ^ W(m_usMUBANCHI) ^
                     (kanjiNum() >> (b.Hyphen() ^ W(m_usNO) ^ W(m_usNO1))) ^ W(asa) ^ SPACE->Ref() ^
                     W(m_usKO) ^ SO_SUFFIX_STREET->Ref() ^ (W(m_sMachi) >> IRI_SUFFIX->Ref())),
                   30) >>
           ++b.MinMax(3, kAny) >> ++~NUMBER_BLDG->Ref() >> ++~(W(m_sMachi) >> IRI_SUFFIX->Ref())));
  // 大町二丁目 gives 大町, with 二丁目 only looked at; the chome is consumed only together with 塩越, 横町 or 尻.
  // Meeting 通 first makes the rule fail, since both branches need a Kanji numeral there. A further
  // 町 or 村 within 10 characters also refuses the match.
  Rule6.emplace(
      rules, "Rule6",
      notLatin() >> ddlo("DblDependentLocality6", kJapaneseMatchPerfect) >> b.Spaces() >>
          notLatin() >>
          (b.Until(~((kanjiNum() >> W(m_sChoume)) ^ W(m_usDORI)), 7) >>
           ((kanjiNum() >> W(m_sChoume) >> (W(m_usSHIOKOSHI) ^ W(m_usYOKOCHO) ^ W(m_usSHIRI))) ^
            ++(kanjiNum() >> W(m_sChoume)))) >>
          ++~(WP(10, m_sMachi) ^ WP(10, m_sMura)));
  // The direction is required right after 台, 大 or g_kusEKI; only the closing 町 is optional.
  Rule7.emplace(rules, "Rule7",
                notLatin() >> ddlo("DblDependentLocality7", kJapaneseMatchPerfect) >> b.Spaces() >>
                    notLatin() >>
                    (WP(20, m_usDAI2) ^ W(m_usOU) ^ W(JapaneseBlockKeywords::g_kusEKI)) >>
                    b.GeoDirection() >> !W(m_sMachi));
  ExtractMachiOrCho.emplace(rules, "ExtractMachiOrCho",
                            L(u"MACHI") ^ L(u"CHOU") ^ L(u"CHO") ^ L(u"MAC"));
  // 12, 12- and 12-3 all match, but unlike in NumberPart5 a hyphen cannot come first.
  NumberPart.emplace(rules, "NumberPart", (num() >> !b.Hyphen()) || num());
}

}  // namespace QV
