// The words and rules of DependentLocalityGrammarJPN.

#include "cjk/jpn/DependentLocalityGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"
#include "cjk/jpn/hints/JapaneseMuragoKeywords.h"

namespace QV {

// Recognises the ward, town or village part of a Japanese address, in Japanese script and in Latin
// letters. Most rules follow one pattern: open a TOKEN_CLASS_DLO token, read a name up to a stop
// word, then demand a particular closing word, so a name that halts at the wrong stop fails.
// BuildRules first makes small helpers and shared sub-rules, composes the start rules from them
// and pushes these in the order tried. The words are constants built at load, and RegisterWords
// enters the same objects that the rules match.
const UniString DependentLocalityGrammarJPN::m_sMachi = Keyword(u"\u753A");
const UniString DependentLocalityGrammarJPN::m_sGaiKu = Keyword(u"\u8857\u533A");
const UniString DependentLocalityGrammarJPN::m_sChoume = Keyword(u"\u4E01\u76EE");
const UniString DependentLocalityGrammarJPN::m_sKu = Keyword(u"\u533A");
const UniString DependentLocalityGrammarJPN::m_sShi = Keyword(u"\u5E02");
const UniString DependentLocalityGrammarJPN::m_sMura = Keyword(u"\u6751");
const UniString DependentLocalityGrammarJPN::m_sDoori = Keyword(u"\u901A");
const UniString DependentLocalityGrammarJPN::m_sBanChou = Keyword(u"\u756A\u753A");
const UniString DependentLocalityGrammarJPN::m_sOuAza = Keyword(u"\u5927\u5B57");
const UniString DependentLocalityGrammarJPN::m_sJou = Keyword(u"\u6761");
// Ends in 通, so a rule that looks for m_sDoori alone would accept it too; BuildRules refuses it
// with a separate lookahead.
const UniString DependentLocalityGrammarJPN::m_sOuDoori = Keyword(u"\u5927\u901A");
const UniString DependentLocalityGrammarJPN::m_usMURAGO = Keyword(u"\u6751\u90F7");
const UniString DependentLocalityGrammarJPN::m_usMURAGO_KANA =
    Keyword(u"\u30E0\u30E9\u30B4\u30A6");

// The helper lambdas and JapaneseNamedRule objects are locals, while the rules themselves are
// created on the given allocator. Sub-rules have to be defined before the rules that refer to
// them.
bool DependentLocalityGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const JapaneseRuleBuilder b(rules);
  const auto head = [&b](const char* name, std::int32_t weight) {
    return b.Base(b.Info(name).SetMatchingWeight(weight).SetRightMatch(true));
  };
  // (AssignResult(DLO) || info) with the perfect weight, MachiFound as given.
  const auto townHead = [&b](const char* name, bool machiFound) {
    return b.Head(TOKEN_CLASS_DLO, b.Info(name)
                                       .SetMatchingWeight(kJapaneseMatchPerfect)
                                       .SetRightMatch(true)
                                       .SetMachiFound(machiFound));
  };
  // Leaves MachiFound alone; rules that must state it use townHead instead.
  const auto Head = [&b, &head](const char* name, std::int32_t weight) {
    return b.Assign(TOKEN_CLASS_DLO) || head(name, weight);
  };
  // Latin words stand exactly at the position: no blanks passed first.
  const auto G = [&b](const char16_t* word) { return b.Word(word, true, false); };
  // Keeps the default flags of Word, so unlike G it may pass blanks before the word.
  const auto W = [&b](const UniString& word) { return b.Word(word); };
  const auto number = [&b]() {
    // Three spellings of a number: digits, Kanji numerals, or an ordering symbol followed by
    // digits.
    return b.MaxNumber(5) ^ b.KanjiNumber() ^ (b.OrderingSymbol() >> b.MaxNumber(5));
  };

  // Both blanks are matched exactly at the position. Passing blanks first would swallow the very
  // character being tested.
  const JapaneseNamedRule SPACE(rules, "SPACE",
                                G(u" ") ^ b.Word(JapaneseMuragoKeywords::g_kusKANA_SPACE, true,
                                                 false));
  const JapaneseNamedRule COMMA(rules, "COMMA", b.Word(u",") ^ b.Word(u";"));
  const RuleExpr lineGap = b.Eol() ^ SPACE.Ref() ^ COMMA.Ref();
  // A suffix counts only when a blank, comma or line end follows, which is peeked at and not
  // consumed; so the KU that opens KUROSAKI is no ward. The form -KU needs no such gap, since its
  // hyphen already sets it off.
  const JapaneseNamedRule KU_LATIN(
      rules, "KU_LATIN",
      (((G(u"KU") >> b.Hyphen() >> G(u"KU")) ^ G(u"KUKU") ^ G(u"WARD") ^ G(u"-KW") ^ G(u"KU") ^
        G(u"KW") ^ (G(u"-K") >> (b.Eol() ^ SPACE.Ref()))) >>
       ++lineGap) ^
          G(u"-KU"));
  const JapaneseNamedRule SkipComma(rules, "SkipComma", Skip(COMMA.Ref()));

  // For 中央区 the run takes 中央, halts at 区, and the last step consumes it. For a name ending in 街区
  // the run halts one character earlier, at 街, where 区 does not match, so the rule fails.
  const JapaneseNamedRule Rule0(
      rules, "Rule0",
      Head("DependentLocality_0", kJapaneseMatchPerfect) >> ++~b.Latin() >> !SkipComma.Ref() >>
          b.Until(~(W(m_sMachi) ^ b.Number(1, true) ^ W(m_sChoume) ^ W(m_sGaiKu) ^ W(m_sKu) ^
                    W(m_sOuAza) ^ (SPACE.Ref() >> ++~G(u"KU"))),
                  20) >>
          W(m_sKu));

  const RuleExpr spaceEolComma = SPACE.Ref() ^ b.Eol() ^ COMMA.Ref();
  // Several stops are conditional so that a ward name may contain a town word. In NAKAMURA-KU the
  // MURA is followed by a hyphen and is no stop, so the name runs on to -KU. In HONCHO KU the CHO
  // is passed over because a closing KU follows. Removing these lookaheads would cut such names
  // short.
  const RuleExpr stops0L =
      G(u"MACHI") ^
      (++~b.Bol(false) >> G(u"CHO") >> ++~(G(u" KU") >> (SPACE.Ref() ^ b.Eol()))) ^
      (SPACE.Ref() >> G(u"CHO")) ^ b.Number(1, true) ^ G(u"CHOME") ^ G(u"GAIKU") ^
      (G(u"KU") >> b.Hyphen() >> G(u"KU")) ^ G(u"KUKU") ^ G(u"WARD") ^ G(u"-KU") ^
      (G(u"-KW") >> spaceEolComma) ^ G(u"-K ") ^ (G(u"-K") >> b.Eol()) ^
      (G(u"KU") >> spaceEolComma) ^ (G(u"KW") >> spaceEolComma) ^ W(m_sOuAza) ^
      (!b.Hyphen() >> G(u"MURA") >>
       ++~(b.Hyphen() ^ (b.Word(u"KU") >> (b.Eol() ^ SPACE.Ref())))) ^
      (SPACE.Ref() >> ++~(G(u"KU") ^ G(u"WARD"))) ^ COMMA.Ref();
  // After a town word a line end, blank or comma must follow. HONCHOME therefore fails: the run
  // halts at CHO, and the M after it is no such end.
  const JapaneseNamedRule Rule0L(
      rules, "Rule0L",
      b.Latin() >> Head("DependentLocality_0L", kJapaneseMatchPerfect) >> !SkipComma.Ref() >>
          !Skip(b.Hyphen()) >> !(b.Word(u"CNTR") >> !SPACE.Ref()) >> b.Until(~stops0L, 20) >>
          (KU_LATIN.Ref() ^
           (!b.Hyphen() >> (G(u"MURA") ^ G(u"MACHI") ^ (SPACE.Ref() >> G(u"CHO")) ^ G(u"CHO")) >>
            (b.Eol() ^ Skip(SPACE.Ref()) ^ SkipComma.Ref()))));

  // Describes what towns subtracts from Q: a 通 name opened by a number, with or without a 町 name
  // before it, or by 条.
  const JapaneseNamedRule oExceptDooriExpr(
      rules, "oExceptDooriExpr",
      ((!b.WithPrefix(15, m_sMachi) >> number()) || W(m_sJou)) >> b.WithPrefix(15, m_sDoori));
  const JapaneseNamedRule MURAGO_CJK(rules, "MURAGO_CJK", W(m_usMURAGO) ^ W(m_usMURAGO_KANA));
  const JapaneseNamedRule oDepLoExpr(rules, "oDepLoExpr",
                                     townHead("DependentLocality1a", false) >> b.Spaces());
  const JapaneseNamedRule EXCEPT_MACHI(rules, "EXCEPT_MACHI", ++~b.WithPrefix(15, m_sMachi));
  // Refuses names such as 二条通, where 条 stands directly before 通.
  const JapaneseNamedRule EXCEPT_JODORI(rules, "EXCEPT_JODORI",
                                        ++~(b.WithPrefix(15, m_sJou) >> W(m_sDoori)));
  const JapaneseNamedRule SO_SUFFIX(
      rules, "SO_SUFFIX",
      b.List(JapaneseDirectionTitleHints::s_akusSouSuffixListSorted,
             JapaneseDirectionTitleHints::s_kstSouSuffixListSortedCount, true));

  // The stops of a Latin name in Rule2L and Rule4L.
  const auto stopsL = [&]() {
    // A blank is a stop unless KU follows it, so a name may be separated from its KU. The line end
    // is a stop as well.
    return G(u"MACHI") ^ G(u"CHO") ^ b.Number(1, true) ^ G(u"CHOME") ^ G(u"GAIKU") ^
           (G(u"KU") >> b.Hyphen() >> G(u"KU")) ^ G(u"KUKU") ^ G(u"-KU") ^ G(u"KU") ^ b.Eol() ^
           (G(u" ") >> ++~G(u"KU"));
  };
  // The hyphen is required here. With -SAKAE the run reaches the line end and matches; with
  // -HONCHO it halts at CHO, so the final line-end test fails.
  const JapaneseNamedRule Rule2L(
      rules, "Rule2L",
      Head("DependentLocality_2L", kJapaneseMatchPerfect) >> ++b.Latin() >> !SkipComma.Ref() >>
          Skip(b.Hyphen()) >> b.Until(~stopsL(), 20) >> b.Eol());
  // Matches this one name literally. The closing gap keeps a longer word such as OKA-TUKA out.
  const JapaneseNamedRule Rule3L(
      rules, "Rule3L",
      Head("DependentLocality_3L", kJapaneseMatchPerfect) >> ++b.Latin() >> !SkipComma.Ref() >>
          !Skip(b.Hyphen()) >> b.Word(u"OKA") >> b.Hyphen() >> b.Word(u"TU") >>
          (SPACE.Ref() ^ b.Eol() ^ COMMA.Ref()));
  // Takes KU only when more text is glued to it, the opposite of KU_LATIN. SAKAEKUNISHI matches,
  // with NISHI left over; SAKAEKUNI does not, because only one or two letters remain before the
  // line end. Such a split is uncertain, hence the guess weight.
  const JapaneseNamedRule Rule4L(
      rules, "Rule4L",
      Head("DependentLocality_4L", kJapaneseMatchGuess) >> ++b.Latin() >> !SkipComma.Ref() >>
          b.Until(~stopsL(), 20) >> G(u"KU") >>
          ++~(SPACE.Ref() ^ b.Eol() ^ (b.Alpha(false) >> !b.Alpha(false) >> b.Eol())));

  // The Kanji town and village alternation.
  const RuleExpr noOuDoori = ++~b.WithPrefix(15, m_sOuDoori);
  const RuleExpr P = EXCEPT_MACHI.Ref() >> EXCEPT_JODORI.Ref() >> noOuDoori >>
                     b.WithPrefix(15, m_sDoori) >>
                     ~(b.MaxNumber(5) >> (W(m_sBanChou) ^ W(m_sJou))) >>
                     b.WithPrefix(12, m_sMachi);
  // The final lookahead refuses a 通 name with a number right after it: 栄通 can match, 栄通3 cannot.
  const RuleExpr Q = EXCEPT_MACHI.Ref() >> EXCEPT_JODORI.Ref() >> noOuDoori >>
                     b.WithPrefix(15, m_sDoori) >> !(W(m_sMura) >> b.MinMax(3, 3)) >>
                     ++~number();
  // Three positions of 市 in a 町 name: directly before 町 (今市町), at the start (市場町), and in the
  // middle (古市場町). In each case the token must go on to 町 and not end at 市.
  const RuleExpr B = (b.WithPrefix(15, m_sShi) >> W(m_sMachi)) ^
                     (b.Word(m_sShi, true, false) >> b.WithPrefix(10, m_sMachi, false)) ^
                     (b.WithPrefix(10, m_sShi, false) >> b.WithPrefix(10, m_sMachi, false));
  // The same idea for 村, as in 中村町 and 村上町, and for a doubled 町: 大町町 has to end at its second 町.
  const RuleExpr C = (b.WithPrefix(10, m_sMura) >> W(m_sMachi)) ^
                     (W(m_sMura) >> b.WithPrefix(10, m_sMachi)) ^
                     (b.WithPrefix(10, m_sMachi) >> W(m_sMachi));
  const RuleExpr E1 = W(m_sShi) >> b.WithPrefix(2, m_sMura);
  // The run halts before 村, and the lookahead then refuses 村郷: 中村 matches, 中村郷 does not. A 町 met
  // first also ends the run, and the rule fails because 村 is not there.
  const RuleExpr E2 =
      b.Until(~(W(m_sOuAza) ^ W(m_sMura) ^ W(m_sMachi) ^ b.MaxNumber(5) ^ SPACE.Ref()), 12) >>
      ++~MURAGO_CJK.Ref() >> W(m_sMura);
  // Opens its own head because it ends in 町 and needs MachiFound true, while the head it shares
  // with E1 and E2, which end in 村, sets false. The name may not begin with 町, and no suffix of
  // the SO_SUFFIX list may follow.
  const RuleExpr F = townHead("DependentLocality1f", true) >> ~W(m_sMachi) >>
                     b.WithPrefix(12, m_sMachi) >> ++~SO_SUFFIX.Ref();
  const RuleExpr towns =
      (oDepLoExpr.Ref() >> (P ^ JapaneseRuleBuilder::Diff(Q, oExceptDooriExpr.Ref()))) ^
      (townHead("DependentLocality1b", true) >> b.Spaces() >> B) ^
      (townHead("DependentLocality1c", true) >> b.Spaces() >> C) ^
      (townHead("DependentLocality1e", false) >> b.Spaces() >> (E1 ^ E2 ^ F));

  // The push order is the order of trial, so moving a line changes which reading wins. Rule4L
  // stays last, as the only rule with the guess weight.
  Rule0.PushOnto(stack);
  Rule0L.PushOnto(stack);
  stack.Push(towns.Handle());
  Rule2L.PushOnto(stack);
  Rule3L.PushOnto(stack);
  Rule4L.PushOnto(stack);
  return true;
}

// Passes each constant with its identifier as text; a rename has to be repeated in that string.
void DependentLocalityGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_sMachi, "MACHI|CHOU Kanji, City", "m_sMachi");
  RegisterConstant(registry, m_sGaiKu, "\"GAIKU\" Kanji", "m_sGaiKu");
  RegisterConstant(registry, m_sChoume, "\"CHOUME\" Kanji", "m_sChoume");
  RegisterConstant(registry, m_sKu, "\"KU\" Kanji, (Ward or District)", "m_sKu");
  RegisterConstant(registry, m_sShi, "\"SHI\" Kanji, City", "m_sShi");
  RegisterConstant(registry, m_sMura, "\"MURA\" Kanji, Village", "m_sMura");
  RegisterConstant(registry, m_sDoori, "DOORI Kanji, Street", "m_sDoori");
  RegisterConstant(registry, m_sBanChou, "BANCHOU Kanji, Town or Area", "m_sBanChou");
  RegisterConstant(registry, m_sOuAza, "OuAza Kanji", "m_sOuAza");
  RegisterConstant(registry, m_sJou, "\"Jou\" Kanji, Section", "m_sJou");
  RegisterConstant(registry, m_sOuDoori, "\"OuDoori\" Kanji, Main Street", "m_sOuDoori");
  RegisterConstant(registry, m_usMURAGO, "\"MURAGO\"", "m_usMURAGO");
  RegisterConstant(registry, m_usMURAGO_KANA, "\"MURAGO_KANA\"", "m_usMURAGO_KANA");
}

}  // namespace QV
