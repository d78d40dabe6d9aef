// The rules of DblDependentLocalityGrammarJPN, in the order they are made:
// the small token rules, the Kanji rules 1 to 3, the number shapes, the town
// and village words, the Kanji rules 4 to 7, the Latin-script words and
// rules 1L to 3L, the Kyoto street rules, then the centre, direction and late
// Kanji rules with the Latin-script rules 4L to 8L among them.

#include "cjk/jpn/DblDependentLocalityGrammarJPN.h"

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapaneseBlockKeywords.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"
#include "cjk/jpn/hints/KyotoStreetParts.h"

namespace QV {

bool DblDependentLocalityGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using JapaneseDirectionTitleHints::s_akusGeoDirectionL;
  using JapaneseDirectionTitleHints::s_kstGeoDirectionLCount;
  const JapaneseRuleBuilder b(rules);
  constexpr std::uint32_t kAny = JapaneseRuleBuilder::kNoUpperBound;
  // (AssignResult(class) || RuleBaseInfo(name, weight, flags)).
  const auto head = [&b](std::int32_t tokenClass, const char* name, std::int32_t weight,
                         bool left, bool middle, bool right = true) {
    return b.Head(tokenClass, b.Info(name)
                                  .SetMatchingWeight(weight)
                                  .SetLeftMatch(left)
                                  .SetMiddleMatch(middle)
                                  .SetRightMatch(right));
  };
  const auto ddlo = [&head](const char* name, std::int32_t weight, bool middle = false) {
    return head(TOKEN_CLASS_DDLO, name, weight, false, middle);
  };
  const auto street = [&head](const char* name) {
    return head(TOKEN_CLASS_STREET, name, kJapaneseMatchPerfect, true, false);
  };
  const auto W = [&b](const UniString& word) { return b.Word(word); };
  const auto L = [&b](const char16_t* word) { return b.Word(word); };
  const auto WP = [&b](std::int32_t maxLen, const UniString& word) {
    return b.WithPrefix(maxLen, word);
  };
  const auto num = [&b]() { return b.MaxNumber(5); };
  const auto kanjiNum = [&b]() { return b.KanjiNumber(); };
  const auto notLatin = [&b]() { return ++~b.Latin(); };
  const UniString asa = JapaneseRuleBuilder::Text(m_awAsa);
  const UniString oAsa = JapaneseRuleBuilder::Text(m_awOAsa);

  // The small token rules.
  const JapaneseNamedRule SPACE(rules, "SPACE",
                                b.Word(u" ", true, false) ^ b.Word(m_usKANA_SPACE, true, false));
  const JapaneseNamedRule COMMA(rules, "COMMA", L(u",") ^ L(u";"));
  const JapaneseNamedRule COLON(rules, "COLON", L(u":") ^ L(u"."));
  const JapaneseNamedRule EOL_OR_SPACE(rules, "EOL_OR_SPACE", b.Eol() ^ SPACE.Ref());
  const JapaneseNamedRule JO_L(
      rules, "JO_L",
      L(u"JIYOU") ^ (L(u"JYOU") >> ++~b.Word(u"JI", true, false)) ^ L(u"JOU") ^
          (L(u"JYO") >> ++~b.Word(u"UJI", true, false)) ^ L(u"JO"));
  const JapaneseNamedRule ARABIC_KANJI_NUM(rules, "ARABIC_KANJI_NUM", num() ^ kanjiNum());
  const JapaneseNamedRule DORI_OR_DOORI_L(rules, "DORI_OR_DOORI_L",
                                          L(u"DORI") ^ L(u"DOORI") ^ L(u"ODORI"));
  const JapaneseNamedRule GEO_DIRECTIONL(
      rules, "GEO_DIRECTIONL", b.List(s_akusGeoDirectionL, s_kstGeoDirectionLCount, true));

  // Kanji rules 1 to 3: a name ending in 通 (unless 1 to 25 characters
  // follow without a number and 番町), oaza and 市 with 町, 村 or 町 with 町.
  const JapaneseNamedRule Rule1(
      rules, "Rule1",
      ddlo("DblDependentLocality1", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
          WP(15, m_usDORI) >> ++~b.Until(~(num() >> W(m_sBanChou)), 25));
  const JapaneseNamedRule Rule2(
      rules, "Rule2",
      ddlo("DblDependentLocality2", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
          ((W(oAsa) >> WP(10, m_sMachi) >> WP(10, m_sMachi)) ^
           (W(oAsa) >> ~WP(10, asa) >> WP(10, m_sMachi)) ^ (WP(15, m_sShi) >> W(m_sMachi)) ^
           (W(m_sShi) >> WP(10, m_sMachi)) ^ (WP(10, m_sShi) >> WP(10, m_sMachi))));
  const JapaneseNamedRule Rule3(
      rules, "Rule3",
      ddlo("DblDependentLocality3", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
          ((WP(10, m_sMura) >> W(m_sMachi)) ^ (W(m_sMura) >> WP(10, m_sMachi)) ^
           (W(m_sMachi) >> WP(10, m_sMachi)) ^ (WP(10, m_sMachi) >> W(m_sMachi))));

  // Number shapes and the Kyoto 入 suffix.
  const JapaneseNamedRule IRI_SUFFIX(rules, "IRI_SUFFIX", b.GeoDirection() >> W(m_usIRI));
  const JapaneseNamedRule ArabicNumber(
      rules, "ArabicNumber",
      (((num() || b.Hyphen()) || num()) || b.Alpha()) || W(asa));
  const JapaneseNamedRule JO_NUMBER_CHOME(
      rules, "JO_NUMBER_CHOME", num() >> W(m_usJO) >> ++(num() >> W(m_sChoume)));
  const JapaneseNamedRule KanjiHno(
      rules, "KanjiHno",
      kanjiNum() >> (b.Hyphen() ^ W(m_usNO) ^ W(m_usNO1) ^ W(m_sChoume)) >>
          (kanjiNum() ^ num()));
  const JapaneseNamedRule KanjiHnoBanchi(rules, "KanjiHnoBanchi",
                                         kanjiNum() >> W(m_usBANCHI));
  const JapaneseNamedRule NO_KANA(rules, "NO_KANA", W(m_usNO) ^ W(m_usNO1));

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
                               ++~((NO_KANA.Ref() ^ W(m_usBAN)) >> W(m_sMachi));
  const RuleExpr kanjiJoined =
      kanjiNum() >> (b.Hyphen() ^ ((W(m_usNO) ^ W(m_usNO1)) >> ++kanjiNum())) >>
      ++~W(m_sMachi);
  const RuleExpr kyotoCrossing = W(m_usDORI) >> ~W(m_sMachi) >> W(m_sMachi) >> IRI_SUFFIX.Ref();
  const JapaneseNamedRule MACHI_NOSUFFIX(
      rules, "MACHI_NOSUFFIX",
      b.Until(~(numberGroup ^ lotDesignation() ^ KanjiHnoBanchi.Ref() ^ kanjiJoined ^
                SPACE.Ref() ^ kyotoCrossing ^ W(m_usKO) ^ W(m_sMachi) ^ W(asa)),
              12));
  const JapaneseNamedRule MACHI_SUFFIX(rules, "MACHI_SUFFIX",
                                       MACHI_NOSUFFIX.Ref() >> W(m_sMachi));
  const JapaneseNamedRule SHI_MACHI_MURA(
      rules, "SHI_MACHI_MURA", WP(10, m_sShi) >> W(m_sMachi) >> WP(10, m_sMura));
  const JapaneseNamedRule SHI_MURA(
      rules, "SHI_MURA",
      b.Until(~(W(m_sShi) ^ num() ^ SPACE.Ref()), 10) >> W(m_sShi) >>
          b.Until(~(W(m_sMura) ^ num() ^ SPACE.Ref()), 10) >> W(m_sMura));
  const JapaneseNamedRule MACHI_MURA(
      rules, "MACHI_MURA",
      ~WP(10, asa) >> MACHI_SUFFIX.Ref() >> ++~(num() ^ SPACE.Ref()) >> WP(10, m_sMura));
  const JapaneseNamedRule MACHI_MURA2(
      rules, "MACHI_MURA2",
      ~WP(10, asa) >> MACHI_SUFFIX.Ref() >> ++~(num() ^ SPACE.Ref()) >> W(m_sMura));
  const JapaneseNamedRule OUAZA_MURA(rules, "OUAZA_MURA",
                                     W(oAsa) >> ~WP(10, asa) >> WP(10, m_sMura));
  const JapaneseNamedRule MACHI_MACHI(
      rules, "MACHI_MACHI",
      MACHI_SUFFIX.Ref() >>
          JapaneseRuleBuilder::Diff(
              b.Spaces() >> ++~WP(10, m_usDORI) >> MACHI_SUFFIX.Ref(),
              (kanjiNum() ^ num()) >> W(m_sChoume) >> WP(10, m_sMachi)));
  const JapaneseNamedRule MURA_MACHI(rules, "MURA_MACHI",
                                     WP(10, m_sMura) >> MACHI_SUFFIX.Ref());
  const JapaneseNamedRule SHI_LETTER_MURA(rules, "SHI_LETTER_MURA",
                                          W(m_sShi) >> WP(2, m_sMura));
  const JapaneseNamedRule AZA_MURA(
      rules, "AZA_MURA",
      b.Until(~(W(oAsa) ^ W(asa) ^ (num() || W(m_usJO)) ^ W(m_sMura)), 12) >> W(m_sMura));
  const JapaneseNamedRule WORD_MACHI(
      rules, "WORD_MACHI",
      ++~WP(10, asa) >> MACHI_SUFFIX.Ref() >>
          !((W(m_usDORI) >> ++num()) ^ JO_NUMBER_CHOME.Ref()));
  const JapaneseNamedRule MACHI_WORD(
      rules, "MACHI_WORD",
      MACHI_SUFFIX.Ref() >> b.MinMax(2, kAny) >>
          !(W(oAsa) >> b.Until(~(b.Eol() ^ W(asa) ^ (num() || W(m_usJO))), 12) >>
            ++W(asa)));
  const JapaneseNamedRule SO_SUFFIX(
      rules, "SO_SUFFIX",
      b.List(JapaneseDirectionTitleHints::s_akusSouSuffixListSorted,
             JapaneseDirectionTitleHints::s_kstSouSuffixListSortedCount, true));
  const auto numberedStreet = [&]() {
    return (num() ^ kanjiNum()) >> W(m_usNO1) >> W(m_usDORI);
  };
  const JapaneseNamedRule NUMBER_NODORI(
      rules, "NUMBER_NODORI",
      b.Until(~(b.Eol() ^ numberedStreet()), 12) >> ++numberedStreet());

  // Kanji rules 4 to 7.
  const JapaneseNamedRule Rule4(
      rules, "Rule4",
      ddlo("DblDependentLocality4", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
          (SHI_MACHI_MURA.Ref() ^ SHI_MURA.Ref() ^ MACHI_MURA.Ref() ^ MACHI_MURA2.Ref() ^
           OUAZA_MURA.Ref() ^ MACHI_MACHI.Ref() ^ MURA_MACHI.Ref() ^ SHI_LETTER_MURA.Ref() ^
           AZA_MURA.Ref() ^ (WORD_MACHI.Ref() >> !(SO_SUFFIX.Ref() >> b.MinMax(3, 6))) ^
           (MACHI_NOSUFFIX.Ref() >> (Skip(SPACE.Ref()) >> WORD_MACHI.Ref())) ^
           MACHI_WORD.Ref() ^ (W(oAsa) >> b.Without(m_awAsa, false)) ^ NUMBER_NODORI.Ref()));
  const JapaneseNamedRule SO_SUFFIX_STREET(
      rules, "SO_SUFFIX_STREET",
      b.List(JapaneseDirectionTitleHints::s_akusSOU_SUFFIXES,
             JapaneseDirectionTitleHints::s_kstSOU_SUFFIXESCount, true));
  const JapaneseNamedRule LO3_DANCHI(
      rules, "LO3_DANCHI",
      b.List(JapaneseBuildingHints::s_akusDanchiHints, JapaneseBuildingHints::s_kstDanchiHintsCount,
             true));
  const auto buildingWord = [&b]() {
    return b.List(JapaneseBuildingHints::s_akusBuildingHintsSorted,
                  JapaneseBuildingHints::s_kstBuildingHintsSortedCount, true);
  };
  const auto buildingWordWithin = [&b](std::int32_t maxLen) {
    return b.WithPrefix(maxLen, JapaneseBuildingHints::s_akusBuildingHintsSorted,
                        JapaneseBuildingHints::s_kstBuildingHintsSortedCount, true);
  };
  const JapaneseNamedRule BLDG_PART(
      rules, "BLDG_PART",
      ++~LO3_DANCHI.Ref() >>
          ((!(b.Without(u" ", false) ^ b.Without(u"\u3000", false)) >> buildingWord()) ^
           buildingWord()));
  const JapaneseNamedRule NUMBER_BLDG(
      rules, "NUMBER_BLDG",
      ++~LO3_DANCHI.Ref() >>
          ++~((b.Until(~(ArabicNumber.Ref() ^ KanjiHno.Ref() ^
                         (BLDG_PART.Ref() >> ++~(ArabicNumber.Ref() >> W(m_sChoume))) ^
                         SO_SUFFIX_STREET.Ref()),
                       20) >>
               (ArabicNumber.Ref() ^ KanjiHno.Ref() ^ SO_SUFFIX_STREET.Ref())) ^
              SO_SUFFIX_STREET.Ref()) >>
          (buildingWordWithin(30) >> !buildingWordWithin(15) >> b.MinMax(3, kAny)));
  const JapaneseNamedRule NumberPart5(
      rules, "NumberPart5",
      (num() >> !((b.Hyphen() || num()) || b.Alpha())) ^
          (++~W(m_usHYPHEN_KANA) >> b.Hyphen() >> (num() ^ b.Alpha())) ^ b.Alpha());
  const JapaneseNamedRule Rule5(
      rules, "Rule5",
      notLatin() >> ddlo("DblDependentLocality5", kJapaneseMatchPerfect) >> b.Spaces() >>
          notLatin() >>
          (++~ArabicNumber.Ref() >> ++~KanjiHno.Ref() >> ++~NUMBER_BLDG.Ref() >>
           !WP(20, oAsa) >>
           b.Until(~((NumberPart5.Ref() >>
                      ++~(W(m_usJO) >> NumberPart5.Ref() >> W(m_sChoume))) ^
                     lotDesignation() ^ KanjiHnoBanchi.Ref() ^ W(m_usMUBANCHI) ^
                     (kanjiNum() >> (b.Hyphen() ^ W(m_usNO) ^ W(m_usNO1))) ^ W(asa) ^
                     SPACE.Ref() ^ W(m_usKO) ^ SO_SUFFIX_STREET.Ref() ^
                     (W(m_sMachi) >> IRI_SUFFIX.Ref())),
                   30) >>
           ++b.MinMax(3, kAny) >> ++~NUMBER_BLDG.Ref() >>
           ++~(W(m_sMachi) >> IRI_SUFFIX.Ref())));
  const JapaneseNamedRule Rule6(
      rules, "Rule6",
      notLatin() >> ddlo("DblDependentLocality6", kJapaneseMatchPerfect) >> b.Spaces() >>
          notLatin() >>
          (b.Until(~((kanjiNum() >> W(m_sChoume)) ^ W(m_usDORI)), 7) >>
           ((kanjiNum() >> W(m_sChoume) >>
             (W(m_usSHIOKOSHI) ^ W(m_usYOKOCHO) ^ W(m_usSHIRI))) ^
            ++(kanjiNum() >> W(m_sChoume)))) >>
          ++~(WP(10, m_sMachi) ^ WP(10, m_sMura)));
  const JapaneseNamedRule Rule7(
      rules, "Rule7",
      notLatin() >> ddlo("DblDependentLocality7", kJapaneseMatchPerfect) >> b.Spaces() >>
          notLatin() >>
          (WP(20, m_usDAI2) ^ W(m_usOU) ^ W(JapaneseBlockKeywords::g_kusEKI)) >>
          b.GeoDirection() >> !W(m_sMachi));
  const JapaneseNamedRule ExtractMachiOrCho(rules, "ExtractMachiOrCho",
                                            L(u"MACHI") ^ L(u"CHOU") ^ L(u"CHO") ^ L(u"MAC"));
  const JapaneseNamedRule NumberPart(rules, "NumberPart",
                                     (num() >> !b.Hyphen()) || num());

  // Latin-script sub-locality words: towns, villages and the free word
  // before a house number, a building, a street or the end of the line,
  // with what such a word is not (a ward, a city, a box, a company, a
  // street, a block number or a building word).
  const auto machiOrCho = [&b]() {
    return b.List(JapaneseDirectionTitleHints::s_akusMachiOrChoL, 30, false);
  };
  const auto machiOrChoWithin = [&b](std::int32_t maxLen) {
    return b.WithPrefix(maxLen, JapaneseDirectionTitleHints::s_akusMachiOrChoL, 0, false);
  };
  const JapaneseNamedRule NOT_LO_DLO(
      rules, "NOT_LO_DLO",
      ++~(b.WithPrefix(25, u"KU ") ^
          (b.WithPrefix(25, u"SHI ") >>
           ++~(ExtractMachiOrCho.Ref() >> (b.Eol() ^ SPACE.Ref())))));
  const JapaneseNamedRule WordChoL(
      rules, "WordChoL",
      b.Until(~(SPACE.Ref() ^ COMMA.Ref() ^ (!b.Hyphen() >> machiOrCho())), 30) >>
          (!b.Hyphen() >> machiOrCho()));
  const JapaneseNamedRule WordMuraL(
      rules, "WordMuraL",
      b.Until(~(SPACE.Ref() ^ COMMA.Ref() ^ (!b.Hyphen() >> L(u"MURA"))), 30) >>
          (!b.Hyphen() >> L(u"MURA")) >> (Skip(COMMA.Ref()) ^ ++(SPACE.Ref() ^ b.Eol())));
  const JapaneseNamedRule WORD_MACHIL(
      rules, "WORD_MACHIL",
      NOT_LO_DLO.Ref() >>
          (!(Skip(COMMA.Ref()) ^ Skip(L(u"-"))) >> b.Spaces() >> ~b.WithPrefix(20, u"AZA") >>
           JapaneseRuleBuilder::Diff(WordChoL.Ref(),
                                     b.WithPrefix(35, u"CHOUME") ^ b.WithPrefix(35, u"CHOME")) >>
           ++(SPACE.Ref() ^ b.Eol() ^ COMMA.Ref()) >> !Skip(COMMA.Ref()) >> b.Spaces()));
  const JapaneseNamedRule MACHI_NOT_CHOME(
      rules, "MACHI_NOT_CHOME",
      NOT_LO_DLO.Ref() >>
          (WordChoL.Ref() >> ++(SPACE.Ref() ^ b.Eol() ^ (b.Hyphen() >> num()))));
  const JapaneseNamedRule DDLO_BLDG(
      rules, "DDLO_BLDG",
      b.Until(~(L(u"CHOME") ^ NumberPart.Ref() ^ COMMA.Ref() ^ (SPACE.Ref() >> BLDG_PART.Ref())),
              40) >>
          !Skip(COMMA.Ref()) >> ++BLDG_PART.Ref());
  const JapaneseNamedRule WORD_KU(
      rules, "WORD_KU",
      b.WithPrefix(15, u"-KU", false) ^ b.WithPrefix(15, u"-K", false) ^
          (b.WithPrefix(15, u"KU", false) >> ++(SPACE.Ref() ^ b.Eol())) ^
          (b.WithPrefix(15, u" KU", false) >> ++b.Eol()));
  const JapaneseNamedRule CompSuffixL(
      rules, "CompSuffixL",
      L(u"LIMITED") ^ L(u"LTD") ^ L(u"LIMIT") ^ L(u"DEPARTMENT") ^ L(u"DEPT") ^ L(u"DEP."));
  const JapaneseNamedRule DDLoExceptionL(
      rules, "DDLoExceptionL",
      b.Until(~(L(u"CHOME") ^ NumberPart.Ref() ^ L(u",") ^
                (++~LO3_DANCHI.Ref() >> ++buildingWord()) ^ CompSuffixL.Ref() ^ SPACE.Ref()),
              40, false));
  const JapaneseNamedRule DDLODiffExceptionL(
      rules, "DDLODiffExceptionL",
      b.Until(~((SPACE.Ref() >> num() >> !(b.Hyphen() ^ SPACE.Ref()) >> L(u"CHOME")) ^
                L(u"CHOME") ^ (SPACE.Ref() >> DORI_OR_DOORI_L.Ref()) ^ L(u"DOORI") ^
                L(u"DORI") ^ L(u"BLD ") ^ CompSuffixL.Ref()),
              35, false) >>
          (L(u"CHOME") ^ ++(SPACE.Ref() >> DORI_OR_DOORI_L.Ref()) ^ L(u"DORI") ^
           (L(u"LIMITED") ^ L(u"LTD") ^ L(u"LIMIT") ^ L(u"BLD "))));
  const auto letteredNumber = [&]() {
    return (SPACE.Ref() >> b.Alpha(false) >> b.Number(1)) ^ b.Number(1);
  };
  const JapaneseNamedRule DDLOUntilNumberL(
      rules, "DDLOUntilNumberL",
      b.Until(~(letteredNumber() ^
                (SPACE.Ref() >> (L(u"NO") ^ L(u"#")) >> !COLON.Ref() >> SPACE.Ref() >>
                 b.Number(1))),
              35, false) >>
          ++letteredNumber());
  const JapaneseNamedRule DDLODiffRule1bL(
      rules, "DDLODiffRule1bL",
      JapaneseRuleBuilder::Diff(
          ++~(L(u"BOX") ^ b.Without(u"-KU", true) ^
              (b.Without(u"-K", true) >> ++(SPACE.Ref() ^ b.Eol())) ^ CompSuffixL.Ref()) >>
              !Skip(SPACE.Ref()) >>
              ((++~(BLDG_PART.Ref() ^ (DORI_OR_DOORI_L.Ref() >> ++~b.GeoDirection())) >>
                DDLOUntilNumberL.Ref()) ^
               b.Without(u" ", true) ^ b.Without(u"\u3000", true) ^ b.Without(u"-DORI", true) ^
               (++~(b.Bol(false) >> BLDG_PART.Ref()) >> b.Without(u"", true))),
          ((b.Without(u" ", true) ^ b.Without(u"\u3000", true)) >>
           (L(u"SHI") ^ L(u"KU") ^ L(u"CITY") ^ L(u"CIT") ^ L(u"BLD")) >> (b.Eol() ^ SPACE.Ref())) ^
              DDLODiffExceptionL.Ref() ^
              (++~LO3_DANCHI.Ref() >> !SPACE.Ref() >> buildingWord())));
  const JapaneseNamedRule WORD_NotGEODir(
      rules, "WORD_NotGEODir",
      ++~DDLODiffExceptionL.Ref() >>
          b.Until(~(b.Eol() ^ num() ^ L(u"NISHI") ^ SPACE.Ref()), 35) >>
          ++(L(u"NISHI") >> b.Eol()));
  const JapaneseNamedRule DDLO1bL(
      rules, "DDLO1bL",
      ddlo("DblDependentLocality1bL", kJapaneseMatchPerfect) >>
          !(Skip(L(u",")) ^ Skip(L(u"-"))) >>
          !(++~(SPACE.Ref() >> WORD_KU.Ref() >> (SPACE.Ref() ^ b.Eol())) >>
            Skip(SPACE.Ref() >> !SPACE.Ref())) >>
          (++~(!(L(u"#") ^ L(u"NO:") ^ L(u"NO") ^ b.Alpha()) >> NumberPart.Ref()) >>
           ++~(b.Alpha() >> b.Hyphen() >> (!b.Alpha() >> NumberPart.Ref())) >>
           ++~b.Without(u"#", true) >>
           (DDLO_BLDG.Ref() ^
            (++~BLDG_PART.Ref() >> DDLoExceptionL.Ref() >>
             (Skip(L(u",") ^ (SPACE.Ref() >> ++(WORD_KU.Ref() ^ DORI_OR_DOORI_L.Ref()))) ^
              ++(SPACE.Ref() >> DDLODiffExceptionL.Ref()))) ^
            WORD_NotGEODir.Ref() ^ DDLODiffRule1bL.Ref())));

  // Latin-script rules 1L to 3L: towns and villages, direction-number-
  // direction blocks, number and JO blocks.
  const auto numberWord = [&b]() {
    return b.List(JapaneseDirectionTitleHints::s_akusLatinNumberHints,
                  JapaneseDirectionTitleHints::s_kstLatinNumberHintsCount, true);
  };
  const JapaneseNamedRule Rule1L(
      rules, "Rule1L",
      ddlo("DblDependentLocality1aL", kJapaneseMatchPerfect) >> b.Latin() >>
          ++~((num() >> !b.Hyphen()) || num()) >> !(Skip(L(u",")) ^ Skip(L(u"-"))) >>
          ((b.WithPrefix(10, u"SHI") >> ExtractMachiOrCho.Ref() >> b.WithPrefix(30, u"MURA")) ^
           (Skip(SPACE.Ref()) >> b.WithPrefix(10, u"SHI") >> b.WithPrefix(30, u"MURA") >>
            EOL_OR_SPACE.Ref()) ^
           (Skip(SPACE.Ref()) >> ~b.WithPrefix(10, u"AZA") >> machiOrChoWithin(20) >>
            b.WithPrefix(20, u"MURA") >> EOL_OR_SPACE.Ref()) ^
           (Skip(SPACE.Ref()) >> ~b.WithPrefix(10, u"AZA") >> machiOrChoWithin(30) >>
            L(u"MURA") >> EOL_OR_SPACE.Ref()) ^
           (Skip(SPACE.Ref()) >> L(u"OAZA") >> ~b.WithPrefix(10, u"AZA") >>
            b.WithPrefix(10, u"MURA") >> EOL_OR_SPACE.Ref()) ^
           (Skip(SPACE.Ref()) >> machiOrChoWithin(20) >>
            b.Until(~(EOL_OR_SPACE.Ref() ^
                      b.List(JapaneseDirectionTitleHints::s_akusMachiOrChoL, 0, false)),
                    20) >>
            b.List(JapaneseDirectionTitleHints::s_akusMachiOrChoL, 0, false) >>
            EOL_OR_SPACE.Ref()) ^
           (Skip(SPACE.Ref()) >> b.WithPrefix(20, u"MURA") >> machiOrChoWithin(20) >>
            EOL_OR_SPACE.Ref()) ^
           (Skip(SPACE.Ref()) >> L(u"SHI") >> b.WithPrefix(30, u"MURA") >> EOL_OR_SPACE.Ref()) ^
           (Skip(SPACE.Ref()) >> ~b.WithPrefix(20, u"AZA") >> WordMuraL.Ref()) ^
           WORD_MACHIL.Ref() ^ MACHI_NOT_CHOME.Ref() ^ DDLO1bL.Ref()));
  const auto jo = [&]() { return L(u"JOU") ^ L(u"JO"); };
  const JapaneseNamedRule Rule2L(
      rules, "Rule2L",
      ddlo("DblDependentLocality2L", kJapaneseMatchPerfect) >> ++b.Latin() >>
          b.GeoDirection() >> ((b.MaxNumber(4) >> !b.Hyphen()) ^ numberWord()) >> !jo() >>
          b.GeoDirection() >>
          ++~((!b.Hyphen() >> L(u"KU")) ^ (b.MaxNumber(4) >> jo())));
  const JapaneseNamedRule CHOMEL(
      rules, "CHOMEL",
      (!b.Hyphen() >> L(u"CHOME")) ^ L(u"CHOUME") ^ L(u"CHOMA") ^ L(u"CHO-ME") ^
          L(u"CHROME") ^ L(u"CHONG") ^ L(u"CHOU") ^ (!b.Hyphen() >> L(u"CHO")) ^
          L(u"TYOUME") ^ L(u"TYUME") ^ L(u"CYOUME") ^ L(u"CYOME"));
  const JapaneseNamedRule Rule3L(
      rules, "Rule3L",
      ddlo("DblDependentLocality3L", kJapaneseMatchPerfect) >> ++b.Latin() >>
          !Skip(b.Hyphen() ^ COMMA.Ref()) >>
          !b.Until(~((b.MaxNumber(4) >> !b.Hyphen()) ^ (numberWord() >> JO_L.Ref())), 30) >>
          ((b.MaxNumber(4) >> !b.Hyphen()) ^ numberWord()) >> JO_L.Ref() >>
          ++~(L(u"TOU") >> b.Eol()) >>
          !(b.GeoDirection() >> ++~(!b.Hyphen() >> L(u"KU")) >>
            !(++~SPACE.Ref() >>
              b.Until(~(SPACE.Ref() ^ b.Eol() ^
                        (!b.MaxNumber(4) >> !b.Hyphen() >> CHOMEL.Ref())),
                      20) >>
              b.Eol())));

  // Kyoto street rules: a STREET token of the street, its crossing street
  // and the direction words, then the DDLO token of the town (…町).
  const auto town = [&](const char* name) {
    return ddlo(name, kJapaneseMatchPerfect) >> WP(12, m_sMachi);
  };
  const auto n4 = [&b]() { return b.MaxNumber(4) ^ b.KanjiNumber(); };
  const JapaneseNamedRule KyotoStreet1(
      rules, "KyotoStreet1",
      notLatin() >> street("Street_8_1") >> b.Spaces() >> !b.GeoDirection() >> n4() >>
          W(m_usJO) >> !W(m_usDORI) >> b.GeoDirection() >>
          (b.Until(~b.GeoDirection(), 15) >> b.GeoDirection() >> W(m_usIRI) >> n4() >>
           W(m_sChoume)) >>
          town("DblDependentLocality8"));
  const JapaneseNamedRule JO_DORI(rules, "JO_DORI",
                                  W(m_usJO2) >> WP(8, m_sMachi) >> W(m_usDORI));
  const auto part = [&b](const UniString* list, std::uint64_t count) {
    return b.List(list, count, true);
  };
  const JapaneseNamedRule KyotoStreetPart1(
      rules, "KyotoStreetPart1",
      part(KyotoStreetParts::s_akusKyotoStreetPart1, KyotoStreetParts::s_kstKyotoStreetPart1Count));
  const JapaneseNamedRule KyotoStreetPart2(
      rules, "KyotoStreetPart2",
      part(KyotoStreetParts::s_akusKyotoStreetPart2, KyotoStreetParts::s_kstKyotoStreetPart2Count));
  const JapaneseNamedRule KyotoStreetPart3(rules, "KyotoStreetPart3",
                                           b.GeoDirection() ^ W(m_usJO2) ^ W(m_usSHITA));
  const JapaneseNamedRule IRI_RU(rules, "IRI_RU", W(m_usIRI) ^ W(m_usRU));
  const auto sagaruOrAgaru = [&]() { return W(m_usSAGARU) ^ W(m_usAGARU); };
  const JapaneseNamedRule JO_DORI_PART2(
      rules, "JO_DORI_PART2",
      KyotoStreetPart1.Ref() >> b.Until(~IRI_SUFFIX.Ref(), 8) >> IRI_SUFFIX.Ref() >>
          !sagaruOrAgaru());
  const JapaneseNamedRule JO_DORI_PART1(
      rules, "JO_DORI_PART1",
      !b.Until(~(KyotoStreetPart1.Ref() ^ KyotoStreetPart2.Ref() ^ KyotoStreetPart3.Ref()), 10) >>
          ((KyotoStreetPart1.Ref() >> !KyotoStreetPart2.Ref() >> KyotoStreetPart3.Ref()) ^
           (KyotoStreetPart2.Ref() >> KyotoStreetPart3.Ref()) ^ KyotoStreetPart3.Ref()) >>
          IRI_RU.Ref() >> !sagaruOrAgaru());
  const JapaneseNamedRule JO_DORI_PART(rules, "JO_DORI_PART",
                                       JO_DORI.Ref() >> (JO_DORI_PART1.Ref() ^ JO_DORI_PART2.Ref()));
  const JapaneseNamedRule SHITA_DORI(rules, "SHITA_DORI",
                                     W(m_usSHITA) >> WP(8, m_sMachi) >> W(m_usDORI));
  const JapaneseNamedRule SUJIME_SUFFIX(rules, "SUJIME_SUFFIX",
                                        (kanjiNum() ^ num()) >> W(m_usSUJIME));
  const JapaneseNamedRule KyotoStreetPart4(
      rules, "KyotoStreetPart4",
      part(KyotoStreetParts::s_akusKyotoStreetPart4, KyotoStreetParts::s_kstKyotoStreetPart4Count));
  const JapaneseNamedRule KyotoStreetPart5(
      rules, "KyotoStreetPart5",
      part(KyotoStreetParts::s_akusKyotoStreetPart5, KyotoStreetParts::s_kstKyotoStreetPart5Count));
  const JapaneseNamedRule KyotoStreetPart6(
      rules, "KyotoStreetPart6",
      part(KyotoStreetParts::s_akusKyotoStreetPart6, KyotoStreetParts::s_kstKyotoStreetPart6Count));
  const JapaneseNamedRule SHITA_DORI_PART1(
      rules, "SHITA_DORI_PART1",
      KyotoStreetPart4.Ref() >> b.Until(~KyotoStreetPart6.Ref(), 10) >> KyotoStreetPart6.Ref());
  const JapaneseNamedRule SHITA_DORI_PART2(
      rules, "SHITA_DORI_PART2",
      b.Until(~KyotoStreetPart5.Ref(), 10) >> KyotoStreetPart5.Ref() >> KyotoStreetPart6.Ref());
  const JapaneseNamedRule SHITA_DORI_PART3(
      rules, "SHITA_DORI_PART3",
      !KyotoStreetPart4.Ref() >> KyotoStreetPart5.Ref() >> b.Until(~KyotoStreetPart3.Ref(), 4));
  const JapaneseNamedRule SHITA_DORI_PART4(rules, "SHITA_DORI_PART4",
                                           (kanjiNum() ^ b.MaxNumber(1)) >> W(m_usJO));
  const JapaneseNamedRule SAGARU_CHOME(
      rules, "SAGARU_CHOME",
      W(m_usSAGARU) >> !((kanjiNum() ^ b.MaxNumber(1)) >> W(m_sChoume)));
  const JapaneseNamedRule SUJIME_PART(
      rules, "SUJIME_PART",
      !W(m_usSAGARU) >> SUJIME_SUFFIX.Ref() >>
          !((b.GeoDirection() >> IRI_RU.Ref()) ^ W(m_usSAGARU)));
  const JapaneseNamedRule SHITA_DORI_PART5(
      rules, "SHITA_DORI_PART5",
      KyotoStreetPart4.Ref() >> b.Until(~SAGARU_CHOME.Ref(), 10) >> SAGARU_CHOME.Ref());
  const JapaneseNamedRule SHITA_DORI_PART(
      rules, "SHITA_DORI_PART",
      SHITA_DORI.Ref() >>
          (SHITA_DORI_PART1.Ref() ^ SHITA_DORI_PART2.Ref() ^ SHITA_DORI_PART3.Ref() ^
           SHITA_DORI_PART4.Ref() ^ SHITA_DORI_PART5.Ref()) >>
          !(b.GeoDirection() >> IRI_RU.Ref()) >>
          !((SAGARU_CHOME.Ref() >> !IRI_SUFFIX.Ref()) ^ W(m_usAGARU)) >> !SUJIME_PART.Ref());
  const JapaneseNamedRule KyotoStreet2(
      rules, "KyotoStreet2",
      notLatin() >> (street("Street_9_2") >> b.Spaces() >>
                     (JO_DORI_PART.Ref() ^ SHITA_DORI_PART.Ref()) >>
                     town("DblDependentLocality9")));

  // Kyoto street suffix rules.
  const JapaneseNamedRule SHITA_RU(rules, "SHITA_RU", W(m_usSHITA) >> W(m_usRU));
  const JapaneseNamedRule RU_SUFFIX(
      rules, "RU_SUFFIX", ((W(m_usSHITA) ^ W(m_usJO2)) >> !W(m_usRU)) ^ W(m_usRU));
  const JapaneseNamedRule SHITARU_SUFFIX(
      rules, "SHITARU_SUFFIX",
      SHITA_RU.Ref() ^ (W(m_usSHITA) >> !W(m_usRU) >> ++IRI_SUFFIX.Ref()) ^
          (W(m_usJO2) >> !W(m_usRU)) ^ W(m_usRU));
  const JapaneseNamedRule URA_SUFFIX(rules, "URA_SUFFIX", b.GeoDirection() >> W(m_usURA));
  const JapaneseNamedRule CHOME_SUFFIX(
      rules, "CHOME_SUFFIX",
      (SHITARU_SUFFIX.Ref() >> IRI_SUFFIX.Ref() >> !RU_SUFFIX.Ref()) ^
          (IRI_SUFFIX.Ref() >> !RU_SUFFIX.Ref()) ^
          (!IRI_SUFFIX.Ref() >> SUJIME_SUFFIX.Ref() >> !(RU_SUFFIX.Ref() || IRI_SUFFIX.Ref())) ^
          (URA_SUFFIX.Ref() >> (IRI_SUFFIX.Ref() || RU_SUFFIX.Ref())) ^
          (SHITARU_SUFFIX.Ref() >> !IRI_SUFFIX.Ref()));
  const JapaneseNamedRule STREET_SUFFIX(
      rules, "STREET_SUFFIX",
      (!(IRI_SUFFIX.Ref() || RU_SUFFIX.Ref()) >> SUJIME_SUFFIX.Ref() >>
       !(RU_SUFFIX.Ref() || IRI_SUFFIX.Ref())) ^
          (IRI_SUFFIX.Ref() || RU_SUFFIX.Ref()) ^
          (W(m_usMICHI) >> (!RU_SUFFIX.Ref() >> IRI_SUFFIX.Ref() >> !RU_SUFFIX.Ref())) ^
          (W(m_usMICHI) >> RU_SUFFIX.Ref()));
  const JapaneseNamedRule WORD_ST_SUFFIX(
      rules, "WORD_ST_SUFFIX", !b.Until(~STREET_SUFFIX.Ref(), 20) >> STREET_SUFFIX.Ref());
  const JapaneseNamedRule CHOME_PART(
      rules, "CHOME_PART",
      !(RU_SUFFIX.Ref() || IRI_SUFFIX.Ref()) >> (num() ^ kanjiNum()) >> W(m_sChoume) >>
          !CHOME_SUFFIX.Ref());
  const JapaneseNamedRule MACHI_NODORI(
      rules, "MACHI_NODORI",
      ++~WP(15, m_usDORI) >> b.Until(~(CHOME_PART.Ref() ^ W(m_sMachi)), 12) >> W(m_sMachi));
  const JapaneseNamedRule MACHI_NODORI2(
      rules, "MACHI_NODORI2",
      b.Until(~(W(m_usDORI) ^ CHOME_PART.Ref() ^ W(m_sMachi)), 12) >> W(m_sMachi));
  const auto namedStreet = [&](const UniString& word) {
    return WP(15, word) >> ++b.MinMax(2, kAny) >> ++~W(asa) >> WORD_ST_SUFFIX.Ref();
  };
  const JapaneseNamedRule KyotoStreet3(
      rules, "KyotoStreet3",
      notLatin() >> street("Street_10_3") >>
          ++~(MACHI_NODORI2.Ref() >> SPACE.Ref() >> b.MinMax(2, 4)) >> b.Spaces() >>
          ++~W(JapaneseBlockKeywords::g_kusSHINMICHI) >>
          (namedStreet(m_usMICHI) ^
           (WP(15, m_usDORI) >> WP(15, m_usMICHI) >> WORD_ST_SUFFIX.Ref()) ^
           (WP(15, m_usMICHI) >> WP(15, m_usMICHI) >> WORD_ST_SUFFIX.Ref()) ^
           (WP(15, m_usMICHI) >> W(m_usDORI) >> WORD_ST_SUFFIX.Ref()) ^
           ((WP(15, m_usOJI) ^ WP(15, m_usMICHI2) ^ WP(15, m_usDORI)) >> (num() ^ kanjiNum()) >>
            W(m_usJO) >> (CHOME_PART.Ref() ^ WORD_ST_SUFFIX.Ref())) ^
           namedStreet(m_usDORI)) >>
          (ddlo("DblDependentLocality10", kJapaneseMatchPerfect) >> MACHI_NODORI.Ref() >>
           ++b.MinMax(2, kAny)));
  const JapaneseNamedRule KyotoStreet4(
      rules, "KyotoStreet4",
      notLatin() >> street("Street_11_4") >> b.Spaces() >>
          (WP(15, m_usDORI) >> !b.Until(~CHOME_PART.Ref(), 20) >> CHOME_PART.Ref()) >>
          town("DblDependentLocality11"));
  const JapaneseNamedRule AGARU_SAGARU_CHOME(
      rules, "AGARU_SAGARU_CHOME",
      (W(m_usAGARU) ^ W(m_usSAGARU)) >> !((kanjiNum() ^ b.MaxNumber(1)) >> W(m_sChoume)));
  const JapaneseNamedRule KyotoStreet5(
      rules, "KyotoStreet5",
      notLatin() >> street("Street_20_5") >> b.Spaces() >>
          b.Until(~(ARABIC_KANJI_NUM.Ref() >> W(m_usJO)), 15) >> ARABIC_KANJI_NUM.Ref() >>
          W(m_usJO) >> AGARU_SAGARU_CHOME.Ref() >> town("DblDependentLocality20"));

  // Centres, estates, directions and the late Kanji rules.
  const JapaneseNamedRule CENTER_SUFFIX_RULE(
      rules, "CENTER_SUFFIX_RULE",
      notLatin() >> WP(8, m_usDORI) >> W(m_usSENTA) >>
          !(b.GeoDirection() ^ W(m_usSHIMOJO) ^ W(m_usMITODA) ^ W(m_usAOIDANI)));
  const JapaneseNamedRule CENTER_RULE(
      rules, "CENTER_RULE",
      b.List(JapaneseBuildingHints::s_akusCenterHintsSorted,
             JapaneseBuildingHints::s_kstCenterHintsSortedCount, true));
  const JapaneseNamedRule Rule12(
      rules, "Rule12",
      notLatin() >> ddlo("DblDependentLocality12", kJapaneseMatchPerfect, true) >> b.Spaces() >>
          notLatin() >> (CENTER_SUFFIX_RULE.Ref() ^ CENTER_RULE.Ref()));
  const auto doriOrMichi = [&]() { return W(m_usDORI) ^ W(m_usMICHI); };
  const JapaneseNamedRule Rule13(
      rules, "Rule13",
      notLatin() >> ddlo("DblDependentLocality13", kJapaneseMatchMaybe, true) >> b.Spaces() >>
          notLatin() >>
          b.Until(~(ARABIC_KANJI_NUM.Ref() >> W(m_usJO) >> doriOrMichi()), 15) >>
          ++(ARABIC_KANJI_NUM.Ref() >> W(m_usJO)));
  const JapaneseNamedRule Rule14(
      rules, "Rule14",
      notLatin() >> ddlo("DblDependentLocality14", kJapaneseMatchMaybe, true) >> b.Spaces() >>
          notLatin() >> !b.Until(~(W(m_usSHI2) >> doriOrMichi()), 2) >> W(m_usSHI2) >>
          doriOrMichi());
  const JapaneseNamedRule GEODIR_NUMBER(
      rules, "GEODIR_NUMBER",
      b.GeoDirection() >>
          (num() ^ (kanjiNum() >> (b.Hyphen() ^ W(m_usNO) ^ W(m_usNO1)))));
  const auto houseNumber = [&]() {
    return (ArabicNumber.Ref() >> !(W(m_usNO) ^ W(m_usNO1))) ^ KanjiHno.Ref();
  };
  const JapaneseNamedRule Rule15(
      rules, "Rule15",
      notLatin() >> ddlo("DblDependentLocality15", kJapaneseMatchMaybe, true) >> b.Spaces() >>
          notLatin() >> b.Until(~(GEODIR_NUMBER.Ref() ^ houseNumber()), 10) >>
          ++GEODIR_NUMBER.Ref() >> b.MinMax(1, kAny));
  const JapaneseNamedRule Rule16(
      rules, "Rule16",
      notLatin() >> ddlo("DblDependentLocality16", kJapaneseMatchMaybe) >> b.Spaces() >>
          notLatin() >> b.Until(~(houseNumber() ^ SO_SUFFIX.Ref()), 6) >> SO_SUFFIX.Ref() >>
          b.MinMax(1, 5));
  // Latin-script: a name, a comma and an OAZA word, as two tokens.
  const JapaneseNamedRule Rule4L(
      rules, "Rule4L",
      ++b.Latin() >> head(TOKEN_CLASS_DDLO, "DblDependentLocality4L", kJapaneseMatchPerfect,
                          false, true, false) >>
          !Skip(COMMA.Ref()) >> !b.Spaces() >> DDLoExceptionL.Ref() >> Skip(COMMA.Ref()) >>
          (b.Assign(TOKEN_CLASS_DDLO, true) ||
           b.Base(b.Info("DblDependentLocality4_2L")
                      .SetMatchingWeight(kJapaneseMatchPerfect)
                      .SetRightMatch(true))) >>
          (L(u"OOAZA") ^ L(u"OUAZA") ^ L(u"OAZA")) >>
          ++(COMMA.Ref() ^ SPACE.Ref() ^ b.Eol()));

  // 内屋敷 without the blank that the shared keyword constant carries.
  const JapaneseNamedRule Toya_Uchiya_Shiki(
      rules, "Toya_Uchiya_Shiki",
      W(JapaneseKeywords::g_kusTOYASHIKI) ^ L(u"\u5185\u5C4B\u6577"));
  const JapaneseNamedRule Rule17(
      rules, "Rule17",
      ddlo("DblDependentLocality17", kJapaneseMatchPerfect) >> b.Spaces() >> notLatin() >>
          b.Until(~(SPACE.Ref() ^ houseNumber() ^ Toya_Uchiya_Shiki.Ref()), 10) >>
          ++(!SPACE.Ref() >> Toya_Uchiya_Shiki.Ref()));
  // Latin-script rules 5L to 7L: TECHNO PARK, direction (or NICHI)-number-
  // direction blocks, number-JO-DORI streets.
  const JapaneseNamedRule Rule5L(
      rules, "Rule5L",
      ++b.Latin() >>
          head(TOKEN_CLASS_DDLO, "DblDependentLocality5L", kJapaneseMatchPerfect, false, true,
               false) >>
          !Skip(COMMA.Ref()) >> !b.Spaces() >> ++~BLDG_PART.Ref() >> L(u"TECHNO") >>
          !(b.Hyphen() ^ SPACE.Ref()) >> (L(u"PAKU") ^ L(u"PARK")) >>
          ++(SPACE.Ref() ^ b.Eol()));
  const auto directionOrNichi = [&]() { return b.GeoDirection() ^ L(u"NICHI"); };
  const JapaneseNamedRule Rule6L(
      rules, "Rule6L",
      head(TOKEN_CLASS_DDLO, "DblDependentLocality6L", kJapaneseMatchPerfect, true, false) >>
          ++b.Latin() >> directionOrNichi() >>
          ((b.MaxNumber(4) >> !b.Hyphen()) ^ numberWord()) >> directionOrNichi() >>
          ++~(num() >> ++~b.Eol()));
  const JapaneseNamedRule JOU_OR_JO_L(rules, "JOU_OR_JO_L",
                                      L(u"JOU") ^ L(u"JO") ^ L(u"JYOU") ^ L(u"JYO"));
  const JapaneseNamedRule Rule7L(
      rules, "Rule7L",
      ++b.Latin() >>
          head(TOKEN_CLASS_DDLO, "DblDependentLocality7L", kJapaneseMatchPerfect, true, false) >>
          !Skip(COMMA.Ref()) >> !b.Spaces() >> num() >> !b.Hyphen() >> JOU_OR_JO_L.Ref() >>
          DORI_OR_DOORI_L.Ref());

  const JapaneseNamedRule Rule18(
      rules, "Rule18",
      notLatin() >> ddlo("DblDependentLocality18", kJapaneseMatchMaybe) >> b.Spaces() >>
          kanjiNum() >> W(m_usBAN) >> ++b.MaxNumber(2));
  const JapaneseNamedRule Rule19(
      rules, "Rule19",
      notLatin() >> ddlo("DblDependentLocality19", kJapaneseMatchMaybe, true) >> b.Spaces() >>
          b.Until(~(SPACE.Ref() ^ W(asa)), 3) >>
          ++(!SPACE.Ref() >> W(asa) >> MACHI_WORD.Ref()));

  // Latin-script: English direction, number, English direction.
  const JapaneseNamedRule Rule8L(
      rules, "Rule8L",
      ddlo("DblDependentLocality8L", kJapaneseMatchPerfect) >> ++b.Latin() >>
          !Skip(COMMA.Ref()) >> !Skip(b.Hyphen()) >> !Skip(SPACE.Ref()) >> GEO_DIRECTIONL.Ref() >>
          (b.MaxNumber(4) ^ numberWord()) >> !COMMA.Ref() >> GEO_DIRECTIONL.Ref());

  KyotoStreet2.PushOnto(stack);
  KyotoStreet4.PushOnto(stack);
  KyotoStreet1.PushOnto(stack);
  KyotoStreet3.PushOnto(stack);
  KyotoStreet5.PushOnto(stack);
  Rule1.PushOnto(stack);
  Rule2.PushOnto(stack);
  Rule3.PushOnto(stack);
  Rule6.PushOnto(stack);
  Rule14.PushOnto(stack);
  Rule4.PushOnto(stack);
  Rule5.PushOnto(stack);
  Rule7.PushOnto(stack);
  Rule12.PushOnto(stack);
  Rule13.PushOnto(stack);
  Rule15.PushOnto(stack);
  Rule16.PushOnto(stack);
  Rule17.PushOnto(stack);
  Rule18.PushOnto(stack);
  Rule19.PushOnto(stack);
  Rule4L.PushOnto(stack);
  Rule2L.PushOnto(stack);
  Rule7L.PushOnto(stack);
  Rule3L.PushOnto(stack);
  Rule5L.PushOnto(stack);
  Rule6L.PushOnto(stack);
  Rule8L.PushOnto(stack);
  Rule1L.PushOnto(stack);
  return true;
}

}  // namespace QV
