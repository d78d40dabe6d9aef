// The rules of StreetGrammarKOR.

#include "cjk/kor/StreetGrammarKOR.h"

#include "cjk/framework/keywords/KoreanKeywords.h"
#include "cjk/kor/KoreanRuleBuilder.h"

namespace QV {

// Builds the street rules from the bottom up: small expressions for line breaks, separators and
// numbers, then one named rule for each kind of street part, then five start rules that chain
// those parts and go onto the stack. The parts open or continue the STREET token themselves, which
// lets the start rules join them in different orders. A part has to be defined above any rule that
// takes its Ref(). The words come from KoreanKeywords, which RegisterWords enters in the registry.
bool StreetGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace KoreanKeywords;
  const KoreanRuleBuilder b(rules);
  // A lambda rather than a shared value, so each use builds its own number expression.
  const auto num4 = [&] { return b.MaxNumber(4, 1, 0, 0); };

  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine",
                                    Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const KoreanNamedRule SPACE(rules, "SPACE", b.Word(u" ", 1, 0));
  const KoreanNamedRule COMMASEMIDOT(
      rules, "COMMASEMIDOT", b.Word(u",", 1, 0) ^ b.Word(u";", 1, 0) ^ b.Word(u".", 1, 0));
  const RuleExpr skipNewLine = SkipNewLine.Ref();
  const RuleExpr space = SPACE.Ref();
  const RuleExpr eol = b.Eol(1);
  // Every part opens the STREET token (or finds it open) after an optional
  // line break.
  const RuleExpr open = !skipNewLine >> b.Assign(TOKEN_CLASS_STREET, 0);

  const KoreanNamedRule NUM_BEONGIL(rules, "NUM_BEONGIL", num4() >> b.Word(g_kusBEONGIL, 1, 1));
  // A space or a number ends the run as well as ro does, so ro has to close one unbroken word.
  const KoreanNamedRule StreetRo(
      rules, "StreetRo",
      open >> b.Until(skipNewLine ^ ~(b.Word(g_kusRO, 1, 1) ^ space ^ num4() ^ eol), 8, 1) >>
          b.Word(g_kusRO, 1, 1));
  // Only gil ends this run, so unlike in StreetRo the name may hold spaces and digits, as in a
  // numbered gil.
  const KoreanNamedRule StreetGIL(
      rules, "StreetGIL",
      open >> b.Until(skipNewLine ^ ~b.Word(g_kusGIL, 1, 1), 8, 1) >> b.Word(g_kusGIL, 1, 1) >>
          !NUM_BEONGIL.Ref());
  // In 동교동 the first 동 is the optional prefix, 교 the run and the last 동 the required ending. The
  // run also stops at a number before a space or line end; the required dong then fails there, so
  // a name cannot reach across a lot number. A dong followed by ro does not end the run.
  const KoreanNamedRule OldStreetDong(
      rules, "OldStreetDong",
      open >> !(b.Word(g_kusDong, 1, 1) >> ++~(space ^ eol ^ COMMASEMIDOT.Ref())) >>
          b.Until(skipNewLine ^ ~((num4() >> (space ^ eol)) ^
                                  (b.Word(g_kusDong, 1, 1) >> ++~b.Word(g_kusRO, 1, 1))),
                  5, 1) >>
          b.Word(g_kusDong, 1, 1) >> !(b.Word(g_kusGIL, 1, 1) >> ++(eol ^ space ^ num4())));
  const KoreanNamedRule StreetGa(
      rules, "StreetGa",
      open >> b.Until(skipNewLine ^ ~b.Word(g_kusGa, 1, 1), 5, 1) >> b.Word(g_kusGa, 1, 1));
  // Gil plus a number stops the run too, and since ri is required next, the rule fails there
  // instead of reaching a later ri.
  const KoreanNamedRule OldStreetRi(
      rules, "OldStreetRi",
      open >>
          b.Until(skipNewLine ^ ~(b.Word(g_kusRi, 1, 1) ^ (b.Word(g_kusGIL, 1, 1) >> num4())), 5,
                  1) >>
          b.Word(g_kusRi, 1, 1) >>
          !(b.Word(g_kusRO, 1, 1) >> !NUM_BEONGIL.Ref() >> ++(num4() ^ eol ^ space)));
  const KoreanNamedRule NumberGa(rules, "NumberGa",
                                 open >> num4() >> b.Word(g_kusGa, 1, 1));
  // Number plus lo is a stop of its own; with lo alone as the stop, the digits would go into the
  // name run.
  const KoreanNamedRule StreetNumLo(
      rules, "StreetNumLo",
      open >>
          b.Until(skipNewLine ^ ~((b.Word(g_kusGIL, 1, 1) >> num4()) ^
                                  (num4() >> b.Word(g_kusLO, 1, 1)) ^ b.Word(g_kusLO, 1, 1)),
                  10, 1) >>
          ((num4() >> b.Word(g_kusLO, 1, 1)) ^ b.Word(g_kusLO, 1, 1)));

  const RuleExpr dong = OldStreetDong.Ref();
  const RuleExpr ri = OldStreetRi.Ref();
  const RuleExpr ro = StreetRo.Ref();
  const RuleExpr gil = StreetGIL.Ref();
  // Where all parts of a start rule are optional, this lower bound of 1 keeps the rule from
  // matching nothing.
  const RuleExpr taken = b.MinMax(1, kKoreanNoMaxLen);
  // The attributes stand ahead of the first part: the part's class
  // assignment opens the token afresh, so the token does not carry them.
  const auto start = [&](const char* name, std::int32_t weight) {
    return b.Base(b.Info(name).SetMatchingWeight(weight).SetRightMatch(true));
  };

  const KoreanNamedRule RuleStreetKOR(
      rules, "RuleStreetKOR",
      start("RuleStreetKOR", 3) >> !(dong ^ ri) >> !(ro >> gil) >> !(gil >> ro) >> !ro >>
          !(gil ^ StreetGa.Ref()) >> taken);
  const KoreanNamedRule RuleStreetKOR2(
      rules, "RuleStreetKOR2",
      start("RuleStreetKOR2", 3) >> !StreetNumLo.Ref() >> !(dong ^ ri) >> !(ro >> gil) >>
          !(gil >> ro) >> !ro >> !(gil ^ NumberGa.Ref()) >> taken);
  // Two tokens: in "-ro12 3" the 12 after ro becomes TOKEN_CLASS_DEPST, and the rule holds only
  // because a space and another number follow it.
  const KoreanNamedRule StreetLoNumberSpaceNumber(
      rules, "StreetLoNumberSpaceNumber",
      start("StreetLoNumberSpaceNumber", 3) >> !gil >> ro >> b.Assign(TOKEN_CLASS_DEPST, 0) >>
          b.MaxNumber(2, 0, 0, 0) >> ++(space >> b.Number(1, 0, 0)));
  // Stricter than the two rules above: dong counts only with a gil after it, and ro only with a
  // gil before a numbered -ga or with a numbered beon-gil.
  const KoreanNamedRule RuleStreetKOR3(
      rules, "RuleStreetKOR3",
      start("RuleStreetKOR3", 3) >> !((dong >> gil >> ++(num4() ^ eol ^ space)) ^ ri) >>
          !((ro >> gil >> ++NumberGa.Ref()) ^ (ro >> NUM_BEONGIL.Ref())) >> taken);
  // The only start rule that cannot do without StreetNumLo, and the only one of weight 2; the
  // others have 3.
  const KoreanNamedRule RuleStreetKOR4(
      rules, "RuleStreetKOR4",
      start("RuleStreetKOR4", 2) >> StreetNumLo.Ref() >> !NUM_BEONGIL.Ref() >> !gil >> taken);

  RuleStreetKOR3.PushOnto(stack);
  RuleStreetKOR2.PushOnto(stack);
  RuleStreetKOR.PushOnto(stack);
  StreetLoNumberSpaceNumber.PushOnto(stack);
  RuleStreetKOR4.PushOnto(stack);
  return true;
}

void StreetGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterKoreanKeywords();
}

}  // namespace QV
