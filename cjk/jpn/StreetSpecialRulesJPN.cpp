// The street forms with a fixed word or shape of their own: city land,
// compass words, baselines, place characters, doori and jou names, a name
// before a numbered land division, sou names, aza forms, Kyoto directions
// in Latin text, 一ツ家 and numbered streets.

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/StreetRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"
#include "cjk/jpn/hints/JapaneseStreetHintKeywords.h"

namespace QV {

// Builds the street rules that hang on one fixed word or shape, each stored in its optional for
// later use by the start rules. Many begin with a script check, WholeLatin or its negation, so
// that a Japanese rule and its L partner do not compete for the same text. Local lambdas supply
// the shared heads, delimiters and number shapes, and a check prefixed with ++ looks ahead without
// taking text. The code refers to rules from earlier blocks, such as BLDG_LIST, NonStreetRule,
// StreetExceptionL and DAI_CHIWARI, so those must exist before it runs.
void StreetGrammarJPN::RuleSet::BuildSpecialRules() {
  namespace J = JapaneseKeywords;
  namespace S = JapaneseStreetHintKeywords;
  using JapaneseBuildingHints::s_akusBuildingHintsSorted;
  using JapaneseBuildingHints::s_kstBuildingHintsSortedCount;
  using JapaneseDirectionTitleHints::s_akusSOU_SUFFIXES;
  using JapaneseDirectionTitleHints::s_kstSOU_SUFFIXESCount;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;
  constexpr std::int32_t MAYBE = kJapaneseMatchMaybe;
  // SetMatchInfo(MATCH_MAYBE, limit, MATCH_PERFECT) with the flags.
  const auto raised = [this](const char* name, std::int32_t limit, const char* flags) {
    // Each flag is set by the presence of its letter: LR gives left and right true and middle
    // false.
    const std::string f(flags);
    RuleBaseInfo i = b.Info(name);
    // The chain's result is discarded, so this relies on the setters changing i in place before it
    // is handed to Head.
    i.SetMatchInfo(kJapaneseMatchMaybe, limit, kJapaneseMatchPerfect)
        .SetLeftMatch(f.find('L') != std::string::npos)
        .SetMiddleMatch(f.find('M') != std::string::npos)
        .SetRightMatch(f.find('R') != std::string::npos);
    return b.Head(TOKEN_CLASS_STREET, i);
  };
  // Callers put ++ before this, so the comma, space or end of text is required but left for the
  // next rule.
  const auto eolOrBlank = [this]() { return COMMA->Ref() ^ SPACE->Ref() ^ Eol1(); };

  // City land.
  Rule29.emplace(rules, "Rule29",
                 ++~WholeLatin() >> street("Street_29", MAYBE, "R") >> b.Spaces() >>
                     WP(100, J::g_kusShiyuChi));
  Rule29L.emplace(rules, "Rule29L",
                  ++WholeLatin() >> street("Street_29L", MAYBE, "R") >> b.Spaces() >>
                      !SKIPHYPHEN->Ref() >> WP(100, u"SHIYUCHI"));

  // Latin names ending in MACHI or at a comma.
  const auto numberPair = [this]() {
    // Accepts a full pair such as 12-3 or just its tail, -3.
    return (N(5) >> HYPHEN_NUMBER5->Ref()) ^ HYPHEN_NUMBER5->Ref();
  };
  // The first branch refuses any leading number, runs up to MACHI and then takes that word. The
  // second ends at a comma and is more tolerant: a leading number blocks it only as part of a
  // hyphenated pair or before a comma or BLDG_LIST entry. It also refuses a compass word with a
  // number, and a CHO name that is already complete.
  Rule30L.emplace(
      rules, "Rule30L",
      ++WholeLatin() >> raised("Street_30L", 8, "R") >> b.Spaces() >> !SKIPHYPHEN->Ref() >>
          ((++~(numberPair() ^ N(5)) >> WO(u"MACHI", false) >> At(u"MACHI")) ^
           (++~(numberPair() ^ (N(5) >> (COMMA->Ref() ^ BLDG_LIST->Ref())) ^ (Geo() >> N(5)) ^
                (WP(30, u"CHO") >> (Eol1() ^ COMMA->Ref() ^ SPACE->Ref()))) >>
            (WP(30, u",") >> ++MinLen(2)))));

  // Compass words.
  Rule31.emplace(
      rules, "Rule31",
      ++~WholeLatin() >> raised("Street_31", 8, "R") >> b.Spaces() >>
          ((Geo() >> ++(N(5) ^ (K() >> NO_Kana->Ref()))) ^
           (++~WORD_RESIDENCE->Ref() >> Geo() >> NonStreetRule->Ref() >>
            ++~b.List(s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true) >>
            !(Geo() >> GEODIR_KANJINUM->Ref()))));
  // The number is required but only looked at, so compass and 12 gives the compass word as street
  // and leaves 12 for the number part.
  Rule31L.emplace(rules, "Rule31L",
                  ++WholeLatin() >> raised("Street_31", 8, "R") >> b.Spaces() >>
                      (Geo() >> ++N(5)));
  Rule32.emplace(rules, "Rule32",
                 ++~WholeLatin() >> raised("Street_32", 8, "LR") >> b.Spaces() >>
                     (W(S::g_kusKISEN) ^ (W(S::g_kusKAN) >> !W(J::g_kusSEN))) >> Geo());
  // The final check refuses a compass word directly followed by machi, since it would then belong
  // to a block name.
  Rule33.emplace(rules, "Rule33",
                 ++~WholeLatin() >> (raised("Street_33", 8, "LR") >> b.Spaces() >>
                                     b.List(&S::g_kusStreetHintBS, 0, true) >> Geo() >>
                                     ++~W(J::g_kusMachi)));

  // Doori names.
  const auto hyphenNotBeforeCompass = [this]() { return Hy() >> ++~Geo(); };
  // The name runs for up to 10 characters, and a hyphen ends it unless a compass word follows. The
  // doori word is a stop too, so Rule34 can match it separately.
  DORI_EXCEPTION.emplace(rules, "DORI_EXCEPTION",
                         Until(~(Eol1() ^ hyphenNotBeforeCompass() ^ N(5) ^ W(J::g_kusDori)), 10));
  // A space also ends the Latin form, which keeps it to a single word of at most 30 characters.
  DORI_EXCEPTIONL.emplace(rules, "DORI_EXCEPTIONL",
                          Until(~(SPACE->Ref() ^ Eol1() ^ hyphenNotBeforeCompass() ^ N(5) ^
                                  DORI_OR_DOORI_L->Ref()),
                                30));
  // After the doori word up to 10 more characters may join the street, ending before a space, a
  // number in digits or kanji, or a hyphen that no compass word follows.
  Rule34.emplace(rules, "Rule34",
                 ++~WholeLatin() >> raised("Street_34", 8, "LR") >> b.Spaces() >>
                     DORI_EXCEPTION->Ref() >> W(J::g_kusDori) >>
                     !Until(~(Eol1() ^ SPACE->Ref() ^ hyphenNotBeforeCompass() ^ N(5) ^ K()), 10));
  // The hyphen is mandatory. In ABC-DORI, the name stops at the hyphen because DORI is no compass
  // word, then hyphen and DORI are taken, and the comma satisfies the closing check without being
  // consumed.
  Rule34L.emplace(rules, "Rule34L",
                  ++WholeLatin() >> raised("Street_34L", 3, "R") >> b.Spaces() >>
                      DORI_EXCEPTIONL->Ref() >> Hy() >> DORI_OR_DOORI_L->Ref() >> ++eolOrBlank());

  // Latin jou names.
  const auto jouNumber = [this]() {
    return (N(4) ^ LATIN_JPN_NUMBER->Ref()) >> !Hy() >> JOU_OR_JO_L->Ref();
  };
  // Text opening with a compass word or a chome number is refused. Otherwise the number and jou
  // word come first, or a name of up to 30 characters leads to them. That name also stops at a
  // comma or a pair such as 4-5, where jouNumber then fails and the branch with it; at 4-JO it
  // succeeds.
  Rule35L.emplace(
      rules, "Rule35L",
      street("Street_35L", PERFECT, "LR") >> ++WholeLatin() >> !SKIPHYPHEN->Ref() >> ++~Geo() >>
          ++~(N(4) >> !Hy() >> CHOMEL->Ref()) >>
          ((N(4) >> JOU_OR_JO_L->Ref() >> Skip(SPACE->Ref())) ^
           (Until(~(COMMA->Ref() ^ (N(4) >> Hy() >> N(4)) ^ jouNumber()), 30) >> jouNumber())));

  // A name before a numbered land division.
  Rule36.emplace(rules, "Rule36",
                 ++~WholeLatin() >> street("Street_36", PERFECT, "LR") >>
                     Until(~(W(J::g_kusDAI) ^ SPACE->Ref()), 8) >>
                     head(TOKEN_CLASS_NR1, "Street_36_1", PERFECT, "MR") >> DAI_CHIWARI->Ref());

  // Sou names.
  SO_SUFFIX.emplace(rules, "SO_SUFFIX",
                    b.List(s_akusSOU_SUFFIXES, s_kstSOU_SUFFIXESCount, true));
  // The suffix may follow a name of up to 6 characters or stand alone. The length check of 2 to 6
  // comes after both branches, so it applies to the bare suffix too.
  Rule37.emplace(rules, "Rule37",
                 street("Street_37", PERFECT, "R") >>
                     ((Until(~(SO_SUFFIX->Ref() ^ SPACE->Ref()), 6) >> SO_SUFFIX->Ref()) ^
                      SO_SUFFIX->Ref()) >>
                     b.MinMax(2, 6));

  // Latin aza forms and Kyoto directions.
  Rule36L.emplace(
      rules, "Rule36L",
      ++WholeLatin() >> street("Street_36L", PERFECT, "L") >> !Skip(COMMA->Ref()) >>
          ((W(u"AZA") >> (StreetExceptionL->Ref() ^ W(u"BU")) >> ++eolOrBlank()) ^
           (StreetExceptionL->Ref() >> Skip(COMMA->Ref()) >>
            (b.Assign(TOKEN_CLASS_STREET, true) ||
             b.Base(b.Info("Street_36_2L").SetMatchingWeight(PERFECT).SetLeftMatch(true))) >>
            W(u"AZA") >> ++eolOrBlank())));
  const RuleExpr caseChange = RuleExpr::Of(LowerToUpperCase());
  // Something must mark the end of the direction word: a change from lower to upper case, a space
  // or the end of the text, or a further run of up to 10 characters that stops before one of
  // these.
  Rule37L.emplace(rules, "Rule37L",
                  ++WholeLatin() >> street("Street_37L", MAYBE, "MR") >> !SKIPHYPHEN->Ref() >>
                      Until(~StreetDirection->Ref(), 30) >> StreetDirection->Ref() >>
                      (++caseChange ^ Until(~(caseChange ^ SPACE->Ref() ^ Eol1()), 10) ^
                       ++(SPACE->Ref() ^ Eol1())));

  // 一ツ家 and numbered streets.
  Rule38.emplace(rules, "Rule38",
                 street("Street_38", PERFECT, "M") >> W(J::g_kusHITOTSUYA) >>
                     ++(N(5) ^ SPACE->Ref() ^ Eol1()));
  Rule38L.emplace(rules, "Rule38L",
                  ++WholeLatin() >> street("Street_37L", MAYBE, "MR") >> W(u"AZA") >> ++Eol1());
  Rule39.emplace(rules, "Rule39",
                 street("Street_39", PERFECT, "LR") >> (N(5) ^ K()) >> W(J::g_kusNO1) >>
                     W(J::g_kusDori) >> W(J::g_kusRI));
  // JU may precede a Latin number word to form a compound number. For 12-GOCHI, N takes 12, the
  // optional hyphen is passed and GOCHI closes the match.
  Rule39L.emplace(rules, "Rule39L",
                  street("Street_39L", MAYBE, "LR") >> !W(u"AZA") >>
                      (N(5) ^ ((W(u"JU") >> LATIN_JPN_NUMBER->Ref()) ^ LATIN_JPN_NUMBER->Ref())) >>
                      !Hy() >> (W(u"GOCHI") ^ W(u"GOUCHI")));
}

}  // namespace QV
