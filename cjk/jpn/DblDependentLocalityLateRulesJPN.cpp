// The centre, direction and late Kanji rules of the sub-locality grammar,
// with the Latin-script rules 4L to 8L made among them.

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/DblDependentLocalityRuleSetJPN.h"

namespace QV {

// Recognises a sub-locality by what stands in or after its name, such as a centre word, a numbered
// street, a direction with a number or an OAZA word. Several rules run a bounded Until up to such
// a marker and test it with a lookahead, which leaves it for the next token, while others read it
// into the DDLO token. The Kanji rules refuse Latin text and the rules 4L to 8L ask for it. Rule4L
// refers to DDLoExceptionL, so BuildLatinRules must run first, and shared rules such as
// ArabicNumber, SO_SUFFIX and MACHI_WORD must be filled too.
void DblDependentLocalityGrammarJPN::RuleSet::BuildLateRules() {
  // Centres, estates, directions and the late Kanji rules.
  CENTER_SUFFIX_RULE.emplace(
      rules, "CENTER_SUFFIX_RULE",
      notLatin() >> WP(8, m_usDORI) >> W(m_usSENTA) >>
          !(b.GeoDirection() ^ W(m_usSHIMOJO) ^ W(m_usMITODA) ^ W(m_usAOIDANI)));
  CENTER_RULE.emplace(rules, "CENTER_RULE",
                      b.List(JapaneseBuildingHints::s_akusCenterHintsSorted,
                             JapaneseBuildingHints::s_kstCenterHintsSortedCount, true));
  // The Latin check is repeated after the blanks because the first lookahead sees just the
  // position in front of them. Rule13 to Rule16 do the same.
  Rule12.emplace(rules, "Rule12",
                 notLatin() >> ddlo("DblDependentLocality12", kJapaneseMatchPerfect, true) >>
                     b.Spaces() >> notLatin() >> (CENTER_SUFFIX_RULE->Ref() ^ CENTER_RULE->Ref()));
  const auto doriOrMichi = [&]() { return W(m_usDORI) ^ W(m_usMICHI); };
  // The street is a marker and not part of the name: the token ends before the number. The
  // lookahead can leave out m_usDORI and m_usMICHI, since the Until has already asked for one of
  // them at its stop.
  Rule13.emplace(rules, "Rule13",
                 notLatin() >> ddlo("DblDependentLocality13", kJapaneseMatchMaybe, true) >>
                     b.Spaces() >> notLatin() >>
                     b.Until(~(ARABIC_KANJI_NUM->Ref() >> W(m_usJO) >> doriOrMichi()), 15) >>
                     ++(ARABIC_KANJI_NUM->Ref() >> W(m_usJO)));
  // In contrast to Rule13, the street word is read into the token. At most two characters may
  // stand before m_usSHI2.
  Rule14.emplace(rules, "Rule14",
                 notLatin() >> ddlo("DblDependentLocality14", kJapaneseMatchMaybe, true) >>
                     b.Spaces() >> notLatin() >> !b.Until(~(W(m_usSHI2) >> doriOrMichi()), 2) >>
                     W(m_usSHI2) >> doriOrMichi());
  // A Kanji number needs a hyphen, m_usNO or m_usNO1 after it, while an Arabic number counts by
  // itself.
  GEODIR_NUMBER.emplace(
      rules, "GEODIR_NUMBER",
      b.GeoDirection() >> (num() ^ (kanjiNum() >> (b.Hyphen() ^ W(m_usNO) ^ W(m_usNO1)))));
  const auto houseNumber = [&]() {
    return (ArabicNumber->Ref() >> !(W(m_usNO) ^ W(m_usNO1))) ^ KanjiHno->Ref();
  };
  // A house number that comes before the direction stops the Until as well, and the lookahead then
  // fails. Since the direction and number are just looked at, the final MinMax reads them into the
  // token with what follows.
  Rule15.emplace(rules, "Rule15",
                 notLatin() >> ddlo("DblDependentLocality15", kJapaneseMatchMaybe, true) >>
                     b.Spaces() >> notLatin() >>
                     b.Until(~(GEODIR_NUMBER->Ref() ^ houseNumber()), 10) >>
                     ++GEODIR_NUMBER->Ref() >> b.MinMax(1, kAny));
  // If a house number is met before SO_SUFFIX, the rule fails, because SO_SUFFIX must stand
  // exactly where the Until stopped. One to five more characters then complete the name.
  Rule16.emplace(rules, "Rule16",
                 notLatin() >> ddlo("DblDependentLocality16", kJapaneseMatchMaybe) >> b.Spaces() >>
                     notLatin() >> b.Until(~(houseNumber() ^ SO_SUFFIX->Ref()), 6) >>
                     SO_SUFFIX->Ref() >> b.MinMax(1, 5));
  // Latin-script: a name, a comma and an OAZA word, as two tokens.
  Rule4L.emplace(
      rules, "Rule4L",
      ++b.Latin() >> head(TOKEN_CLASS_DDLO, "DblDependentLocality4L", kJapaneseMatchPerfect, false,
                          true, false) >>
          !Skip(COMMA->Ref()) >> !b.Spaces() >> DDLoExceptionL->Ref() >> Skip(COMMA->Ref()) >>
          (b.Assign(TOKEN_CLASS_DDLO, true) || b.Base(b.Info("DblDependentLocality4_2L")
                                                          .SetMatchingWeight(kJapaneseMatchPerfect)
                                                          .SetRightMatch(true))) >>
          (L(u"OOAZA") ^ L(u"OUAZA") ^ L(u"OAZA")) >> ++(COMMA->Ref() ^ SPACE->Ref() ^ b.Eol()));

  // 内屋敷 without the blank that the shared keyword constant carries.
  Toya_Uchiya_Shiki.emplace(rules, "Toya_Uchiya_Shiki",
                            W(JapaneseKeywords::g_kusTOYASHIKI) ^ L(u"\u5185\u5C4B\u6577"));
  // A blank ends the name, but the rule holds only if one of the SHIKI words follows that blank.
  // The word stays unread.
  Rule17.emplace(rules, "Rule17",
                 ddlo("DblDependentLocality17", kJapaneseMatchPerfect) >> b.Spaces() >>
                     notLatin() >>
                     b.Until(~(SPACE->Ref() ^ houseNumber() ^ Toya_Uchiya_Shiki->Ref()), 10) >>
                     ++(!SPACE->Ref() >> Toya_Uchiya_Shiki->Ref()));
  // Latin-script rules 5L to 7L: TECHNO PARK, direction (or NICHI)-number-
  // direction blocks, number-JO-DORI streets.
  Rule5L.emplace(rules, "Rule5L",
                 ++b.Latin() >> head(TOKEN_CLASS_DDLO, "DblDependentLocality5L",
                                     kJapaneseMatchPerfect, false, true, false) >>
                     !Skip(COMMA->Ref()) >> !b.Spaces() >> ++~BLDG_PART->Ref() >> L(u"TECHNO") >>
                     !(b.Hyphen() ^ SPACE->Ref()) >> (L(u"PAKU") ^ L(u"PARK")) >>
                     ++(SPACE->Ref() ^ b.Eol()));
  const auto directionOrNichi = [&]() { return b.GeoDirection() ^ L(u"NICHI"); };
  // A number after the second direction is accepted only at the end of the line. With KITA and
  // NISHI as directions, KITA3NISHI4 passes, while KITA3NISHI4-5 is refused because -5 follows the
  // 4.
  Rule6L.emplace(
      rules, "Rule6L",
      head(TOKEN_CLASS_DDLO, "DblDependentLocality6L", kJapaneseMatchPerfect, true, false) >>
          ++b.Latin() >> directionOrNichi() >> ((b.MaxNumber(4) >> !b.Hyphen()) ^ numberWord()) >>
          directionOrNichi() >> ++~(num() >> ++~b.Eol()));
  JOU_OR_JO_L.emplace(rules, "JOU_OR_JO_L", L(u"JOU") ^ L(u"JO") ^ L(u"JYOU") ^ L(u"JYO"));
  // For 4-JODORI the steps read 4, the optional hyphen, JO and DORI. Text before the number is not
  // allowed, apart from a comma and blanks.
  Rule7L.emplace(rules, "Rule7L",
                 ++b.Latin() >> head(TOKEN_CLASS_DDLO, "DblDependentLocality7L",
                                     kJapaneseMatchPerfect, true, false) >>
                     !Skip(COMMA->Ref()) >> !b.Spaces() >> num() >> !b.Hyphen() >>
                     JOU_OR_JO_L->Ref() >> DORI_OR_DOORI_L->Ref());

  // The Arabic number after m_usBAN is required but left unread.
  Rule18.emplace(rules, "Rule18",
                 notLatin() >> ddlo("DblDependentLocality18", kJapaneseMatchMaybe) >> b.Spaces() >>
                     kanjiNum() >> W(m_usBAN) >> ++b.MaxNumber(2));
  // Takes a short name of up to three characters in front of 字. The lookahead leaves 字 and its
  // word for a later token, and one blank stop between them is accepted.
  Rule19.emplace(rules, "Rule19",
                 notLatin() >> ddlo("DblDependentLocality19", kJapaneseMatchMaybe, true) >>
                     b.Spaces() >> b.Until(~(SPACE->Ref() ^ W(asa)), 3) >>
                     ++(!SPACE->Ref() >> W(asa) >> MACHI_WORD->Ref()));

  // Latin-script: English direction, number, English direction.
  Rule8L.emplace(rules, "Rule8L",
                 ddlo("DblDependentLocality8L", kJapaneseMatchPerfect) >> ++b.Latin() >>
                     !Skip(COMMA->Ref()) >> !Skip(b.Hyphen()) >> !Skip(SPACE->Ref()) >>
                     GEO_DIRECTIONL->Ref() >> (b.MaxNumber(4) ^ numberWord()) >> !COMMA->Ref() >>
                     GEO_DIRECTIONL->Ref());
}

}  // namespace QV
