// The Latin-script sub-locality words and the rules 1L to 3L.

#include "cjk/jpn/DblDependentLocalityRuleSetJPN.h"

namespace QV {

// Reads romanised towns and villages through a set of word rules that Rule1L joins, and then
// blocks named by directions and numbers through Rule2L and Rule3L. The word rules run a
// length-limited Until that stops before a blank, comma, number or known word, and the step after
// it decides whether that stop is acceptable. Exclusion rules such as NOT_LO_DLO and
// DDLODiffExceptionL are shared, so widening one can shut out names in several places. SPACE,
// COMMA, BLDG_PART, NumberPart and other rules used but not made here must already be filled.
void DblDependentLocalityGrammarJPN::RuleSet::BuildLatinRules() {
  // Latin-script sub-locality words: towns, villages and the free word
  // before a house number, a building, a street or the end of the line,
  // with what such a word is not (a ward, a city, a box, a company, a
  // street, a block number or a building word).
  const auto machiOrCho = [this]() {
    return b.List(JapaneseDirectionTitleHints::s_akusMachiOrChoL, 30, false);
  };
  // Reads on to a town word within maxLen characters, whereas machiOrCho() needs the word at the
  // current position.
  const auto machiOrChoWithin = [this](std::int32_t maxLen) {
    return b.WithPrefix(maxLen, JapaneseDirectionTitleHints::s_akusMachiOrChoL, 0, false);
  };
  // Reads nothing and just refuses. The blank inside "KU " and "SHI " keeps a name that merely
  // contains these letters, such as KURODA, from being refused. "SHI " is let through when a town
  // word follows it and ends at a blank or the end of the line.
  NOT_LO_DLO.emplace(
      rules, "NOT_LO_DLO",
      ++~(b.WithPrefix(25, u"KU ") ^ (b.WithPrefix(25, u"SHI ") >>
                                      ++~(ExtractMachiOrCho->Ref() >> (b.Eol() ^ SPACE->Ref())))));
  // The optional hyphen is part of the stop condition too, so the Until halts before the hyphen
  // and the last step reads it along with the town word.
  WordChoL.emplace(rules, "WordChoL",
                   b.Until(~(SPACE->Ref() ^ COMMA->Ref() ^ (!b.Hyphen() >> machiOrCho())), 30) >>
                       (!b.Hyphen() >> machiOrCho()));
  // NAKA-MURA is read as NAKA up to the hyphen and then -MURA. NAKAMURACHO fails, because C
  // follows MURA where a comma, a blank or the end of the line is needed.
  WordMuraL.emplace(rules, "WordMuraL",
                    b.Until(~(SPACE->Ref() ^ COMMA->Ref() ^ (!b.Hyphen() >> L(u"MURA"))), 30) >>
                        (!b.Hyphen() >> L(u"MURA")) >>
                        (Skip(COMMA->Ref()) ^ ++(SPACE->Ref() ^ b.Eol())));
  // CHOME begins with the letters CHO, so a block number could pass for a town word. Diff takes
  // text that runs to CHOUME or CHOME within 35 characters out of what WordChoL accepts.
  WORD_MACHIL.emplace(
      rules, "WORD_MACHIL",
      NOT_LO_DLO->Ref() >>
          (!(Skip(COMMA->Ref()) ^ Skip(L(u"-"))) >> b.Spaces() >> ~b.WithPrefix(20, u"AZA") >>
           JapaneseRuleBuilder::Diff(WordChoL->Ref(),
                                     b.WithPrefix(35, u"CHOUME") ^ b.WithPrefix(35, u"CHOME")) >>
           ++(SPACE->Ref() ^ b.Eol() ^ COMMA->Ref()) >> !Skip(COMMA->Ref()) >> b.Spaces()));
  // The lookahead does the work of the Diff in WORD_MACHIL. With CHO as the town word, HONCHO-3
  // passes and leaves -3 unread, while HONCHOME fails at the M.
  MACHI_NOT_CHOME.emplace(
      rules, "MACHI_NOT_CHOME",
      NOT_LO_DLO->Ref() >> (WordChoL->Ref() >> ++(SPACE->Ref() ^ b.Eol() ^ (b.Hyphen() >> num()))));
  // CHOME or a number met first ends the text there, and the rule then fails unless a building
  // part starts at that point. The building part itself is left unread.
  DDLO_BLDG.emplace(rules, "DDLO_BLDG",
                    b.Until(~(L(u"CHOME") ^ NumberPart->Ref() ^ COMMA->Ref() ^
                              (SPACE->Ref() >> BLDG_PART->Ref())),
                            40) >>
                        !Skip(COMMA->Ref()) >> ++BLDG_PART->Ref());
  // A plain KU must be followed by a blank or the end of the line, because its letters also occur
  // inside names: KURODA fails at the R. With a hyphen in front, as in KITA-KU, no such check is
  // made.
  WORD_KU.emplace(rules, "WORD_KU",
                  b.WithPrefix(15, u"-KU", false) ^ b.WithPrefix(15, u"-K", false) ^
                      (b.WithPrefix(15, u"KU", false) >> ++(SPACE->Ref() ^ b.Eol())) ^
                      (b.WithPrefix(15, u" KU", false) >> ++b.Eol()));
  CompSuffixL.emplace(
      rules, "CompSuffixL",
      L(u"LIMITED") ^ L(u"LTD") ^ L(u"LIMIT") ^ L(u"DEPARTMENT") ^ L(u"DEPT") ^ L(u"DEP."));
  // The blank among the stops limits this to a single word of up to 40 characters. A building word
  // is no stop where LO3_DANCHI matches, so such names are not cut. Both DDLO1bL and Rule4L read
  // their names through this rule.
  DDLoExceptionL.emplace(
      rules, "DDLoExceptionL",
      b.Until(~(L(u"CHOME") ^ NumberPart->Ref() ^ L(u",") ^
                (++~LO3_DANCHI->Ref() >> ++buildingWord()) ^ CompSuffixL->Ref() ^ SPACE->Ref()),
              40, false));
  // Describes text that is not a plain name, because it runs into a block number, a street, a
  // company or a building. It serves as an exclusion in DDLODiffRule1bL and WORD_NotGEODir, but as
  // an accepted continuation after a blank in DDLO1bL.
  DDLODiffExceptionL.emplace(
      rules, "DDLODiffExceptionL",
      b.Until(~((SPACE->Ref() >> num() >> !(b.Hyphen() ^ SPACE->Ref()) >> L(u"CHOME")) ^
                L(u"CHOME") ^ (SPACE->Ref() >> DORI_OR_DOORI_L->Ref()) ^ L(u"DOORI") ^ L(u"DORI") ^
                L(u"BLD ") ^ CompSuffixL->Ref()),
              35, false) >>
          (L(u"CHOME") ^ ++(SPACE->Ref() >> DORI_OR_DOORI_L->Ref()) ^ L(u"DORI") ^
           (L(u"LIMITED") ^ L(u"LTD") ^ L(u"LIMIT") ^ L(u"BLD "))));
  const auto letteredNumber = [&]() {
    return (SPACE->Ref() >> b.Alpha(false) >> b.Number(1)) ^ b.Number(1);
  };
  // The number is left unread. SAKURA B2 stops before the blank and passes, since blank, letter
  // and digit follow. SAKURA NO 5 stops before the blank of NO, where no lettered number begins,
  // so the last check refuses it.
  DDLOUntilNumberL.emplace(
      rules, "DDLOUntilNumberL",
      b.Until(~(letteredNumber() ^ (SPACE->Ref() >> (L(u"NO") ^ L(u"#")) >> !COLON->Ref() >>
                                    SPACE->Ref() >> b.Number(1))),
              35, false) >>
          ++letteredNumber());
  // The second operand of Diff removes names that continue with a city, ward or building word
  // after a blank. That word must end at a blank or the end of the line: OSAKA CITY is removed by
  // this branch, OSAKA CITYHALL is not, as H follows.
  DDLODiffRule1bL.emplace(
      rules, "DDLODiffRule1bL",
      JapaneseRuleBuilder::Diff(
          ++~(L(u"BOX") ^ b.Without(u"-KU", true) ^
              (b.Without(u"-K", true) >> ++(SPACE->Ref() ^ b.Eol())) ^ CompSuffixL->Ref()) >>
              !Skip(SPACE->Ref()) >>
              ((++~(BLDG_PART->Ref() ^ (DORI_OR_DOORI_L->Ref() >> ++~b.GeoDirection())) >>
                DDLOUntilNumberL->Ref()) ^
               b.Without(u" ", true) ^ b.Without(u"\u3000", true) ^ b.Without(u"-DORI", true) ^
               (++~(b.Bol(false) >> BLDG_PART->Ref()) >> b.Without(u"", true))),
          ((b.Without(u" ", true) ^ b.Without(u"\u3000", true)) >>
           (L(u"SHI") ^ L(u"KU") ^ L(u"CITY") ^ L(u"CIT") ^ L(u"BLD")) >>
           (b.Eol() ^ SPACE->Ref())) ^
              DDLODiffExceptionL->Ref() ^
              (++~LO3_DANCHI->Ref() >> !SPACE->Ref() >> buildingWord())));
  // Holds only for a word whose NISHI ends the line. AOYAMANISHI gives AOYAMA, and NISHI stays
  // unread. A number or blank met earlier stops the Until and the lookahead then fails.
  WORD_NotGEODir.emplace(rules, "WORD_NotGEODir",
                         ++~DDLODiffExceptionL->Ref() >>
                             b.Until(~(b.Eol() ^ num() ^ L(u"NISHI") ^ SPACE->Ref()), 35) >>
                             ++(L(u"NISHI") >> b.Eol()));
  // The order matters: separators are skipped first, then the lookaheads refuse a start that is a
  // number, also after #, NO or a letter, and after that a name form is tried. A leading blank is
  // not skipped when a ward word follows it.
  DDLO1bL.emplace(
      rules, "DDLO1bL",
      ddlo("DblDependentLocality1bL", kJapaneseMatchPerfect) >> !(Skip(L(u",")) ^ Skip(L(u"-"))) >>
          !(++~(SPACE->Ref() >> WORD_KU->Ref() >> (SPACE->Ref() ^ b.Eol())) >>
            Skip(SPACE->Ref() >> !SPACE->Ref())) >>
          (++~(!(L(u"#") ^ L(u"NO:") ^ L(u"NO") ^ b.Alpha()) >> NumberPart->Ref()) >>
           ++~(b.Alpha() >> b.Hyphen() >> (!b.Alpha() >> NumberPart->Ref())) >>
           ++~b.Without(u"#", true) >>
           (DDLO_BLDG->Ref() ^
            (++~BLDG_PART->Ref() >> DDLoExceptionL->Ref() >>
             (Skip(L(u",") ^ (SPACE->Ref() >> ++(WORD_KU->Ref() ^ DORI_OR_DOORI_L->Ref()))) ^
              ++(SPACE->Ref() >> DDLODiffExceptionL->Ref()))) ^
            WORD_NotGEODir->Ref() ^ DDLODiffRule1bL->Ref())));

  // Latin-script rules 1L to 3L: towns and villages, direction-number-
  // direction blocks, number and JO blocks.
  Rule1L.emplace(
      rules, "Rule1L",
      ddlo("DblDependentLocality1aL", kJapaneseMatchPerfect) >> b.Latin() >>
          ++~((num() >> !b.Hyphen()) || num()) >> !(Skip(L(u",")) ^ Skip(L(u"-"))) >>
          ((b.WithPrefix(10, u"SHI") >> ExtractMachiOrCho->Ref() >> b.WithPrefix(30, u"MURA")) ^
           (Skip(SPACE->Ref()) >> b.WithPrefix(10, u"SHI") >> b.WithPrefix(30, u"MURA") >>
            EOL_OR_SPACE->Ref()) ^
           (Skip(SPACE->Ref()) >> ~b.WithPrefix(10, u"AZA") >> machiOrChoWithin(20) >>
            b.WithPrefix(20, u"MURA") >> EOL_OR_SPACE->Ref()) ^
           (Skip(SPACE->Ref()) >> ~b.WithPrefix(10, u"AZA") >> machiOrChoWithin(30) >> L(u"MURA") >>
            EOL_OR_SPACE->Ref()) ^
           (Skip(SPACE->Ref()) >> L(u"OAZA") >> ~b.WithPrefix(10, u"AZA") >>
            b.WithPrefix(10, u"MURA") >> EOL_OR_SPACE->Ref()) ^
           (Skip(SPACE->Ref()) >> machiOrChoWithin(20) >>
            b.Until(~(EOL_OR_SPACE->Ref() ^
                      b.List(JapaneseDirectionTitleHints::s_akusMachiOrChoL, 0, false)),
                    20) >>
            b.List(JapaneseDirectionTitleHints::s_akusMachiOrChoL, 0, false) >>
            EOL_OR_SPACE->Ref()) ^
           (Skip(SPACE->Ref()) >> b.WithPrefix(20, u"MURA") >> machiOrChoWithin(20) >>
            EOL_OR_SPACE->Ref()) ^
           (Skip(SPACE->Ref()) >> L(u"SHI") >> b.WithPrefix(30, u"MURA") >> EOL_OR_SPACE->Ref()) ^
           (Skip(SPACE->Ref()) >> ~b.WithPrefix(20, u"AZA") >> WordMuraL->Ref()) ^
           WORD_MACHIL->Ref() ^ MACHI_NOT_CHOME->Ref() ^ DDLO1bL->Ref()));
  const auto jo = [&]() { return L(u"JOU") ^ L(u"JO"); };
  // The last lookahead keeps out wards and a second numbered JO. With KITA and NISHI as
  // directions, KITA3JONISHI passes, while KITA3NISHIKU and KITA3NISHI4JO are refused.
  Rule2L.emplace(rules, "Rule2L",
                 ddlo("DblDependentLocality2L", kJapaneseMatchPerfect) >> ++b.Latin() >>
                     b.GeoDirection() >> ((b.MaxNumber(4) >> !b.Hyphen()) ^ numberWord()) >>
                     !jo() >> b.GeoDirection() >>
                     ++~((!b.Hyphen() >> L(u"KU")) ^ (b.MaxNumber(4) >> jo())));
  // A hyphen in front is read only before CHOME and CHO; the other spellings must start at the
  // position itself.
  CHOMEL.emplace(rules, "CHOMEL",
                 (!b.Hyphen() >> L(u"CHOME")) ^ L(u"CHOUME") ^ L(u"CHOMA") ^ L(u"CHO-ME") ^
                     L(u"CHROME") ^ L(u"CHONG") ^ L(u"CHOU") ^ (!b.Hyphen() >> L(u"CHO")) ^
                     L(u"TYOUME") ^ L(u"TYUME") ^ L(u"CYOUME") ^ L(u"CYOME"));
  // A number word stops the leading text only when JO_L follows, because words such as SHI also
  // occur inside names; digits stop it at once. In SHIMIZU3JO the SHI is passed over, the text
  // stops at 3, and then 3 and JO are read. Digits without JO_L after them make the rule fail,
  // even if a later number has it.
  Rule3L.emplace(
      rules, "Rule3L",
      ddlo("DblDependentLocality3L", kJapaneseMatchPerfect) >> ++b.Latin() >>
          !Skip(b.Hyphen() ^ COMMA->Ref()) >>
          !b.Until(~((b.MaxNumber(4) >> !b.Hyphen()) ^ (numberWord() >> JO_L->Ref())), 30) >>
          ((b.MaxNumber(4) >> !b.Hyphen()) ^ numberWord()) >> JO_L->Ref() >>
          ++~(L(u"TOU") >> b.Eol()) >>
          !(b.GeoDirection() >> ++~(!b.Hyphen() >> L(u"KU")) >>
            !(++~SPACE->Ref() >>
              b.Until(~(SPACE->Ref() ^ b.Eol() ^ (!b.MaxNumber(4) >> !b.Hyphen() >> CHOMEL->Ref())),
                      20) >>
              b.Eol())));
}

}  // namespace QV
