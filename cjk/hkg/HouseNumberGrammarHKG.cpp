// The rules of HouseNumberGrammarHKG.

#include "cjk/hkg/HouseNumberGrammarHKG.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"

namespace QV {

bool HouseNumberGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace hn = ChineseHouseNumberKeywords;
  namespace bk = ChineseBuildingKeywords;
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr hao = b.Named("HAO", b.Word(hn::g_kusHAO2) ^ b.Word(hn::g_kusHAO));
  // A letter suffix where a line end, a blank, a number or 號/号 follows.
  const RuleExpr letterFollow = ((((b.Eol() ^ b.Word(u" ", false)) ^ b.Word(u"\r\n")) ^
                                   b.Word(u"\n")) ^
                                  b.MaxNumber(5)) ^
                                 hao;
  const RuleExpr letter = b.Named("Letter", b.Letter() >> ++letterFollow);
  const RuleExpr haolou = b.Named("HAOLOU", b.Word(hn::g_kusHAOLOU) ^ b.Word(bk::g_kusHAOLOU2));
  const RuleExpr lou =
      b.Named("LOU", (b.Word(bk::g_kusLOU) ^ b.Word(bk::g_kusLOU2)) ^ b.Word(bk::g_kusLOU3));
  const RuleExpr space =
      b.Named("SPACE", b.Word(u" ", false) ^ b.Word(hn::g_kusKANA_SPACE, false));
  const auto head = [&](const char* name) {
    return b.Head(TOKEN_CLASS_HNO, name, kMatchPerfect, "LR") >> !skipNewLine;
  };
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };
  const UniString& zuo = ChineseBuildingNameKeywords::g_kusZUO;

  // Built in the order 0, 1, 2, 3; pushed 2, 1, 0, 3.
  const RuleExpr bare =
      head("HouseNumber_0") >>
      ((b.MaxNumber(5) >> ++~((b.Letter(false) >> b.Word(zuo)) ^ lou)) >>
       !(++~(b.Letter() >> b.MaxNumber(4)) >> letter)) >>
      ++~(((((haolou ^ (b.Word(hn::g_kusHAO) >> b.Word(hn::g_kusYUAN))) ^ b.Word(hn::g_kusZU)) ^
            b.Word(hn::g_kusCHUANG)) ^
           b.Word(hn::g_kusDONG)) ^
          b.Word(zuo)) >>
      !hao >> !(b.MaxNumber(5) >> letter) >> !((b.Hyphen() >> b.MaxNumber(5)) >> b.Eol()) >>
      !((b.Hyphen() >> number()) >> !hao);
  const RuleExpr numbered =
      head("HouseNumber_1") >> number() >> ++~haolou >>
      ((((b.Word(hn::g_kusHAO) ^ b.Word(hn::g_kusHAO2)) >> ++~b.Word(hn::g_kusYUAN)) >>
        !b.Word(hn::g_kusFU)) ^
       (b.Word(hn::g_kusXIN) >> ++(b.Eol() ^ space)));
  const RuleExpr lane = head("HouseNumber_2") >> number() >> ++~haolou >>
                        ((((b.Word(hn::g_kusJIEFANG) ^ b.Word(hn::g_kusNONG)) ^
                           b.Word(hn::g_kusXIANG)) ^
                          b.Word(hn::g_kusQU)) ^
                         b.Word(hn::g_kusJIE));
  const RuleExpr directed = head("HouseNumber_3") >> b.GeoDirection() >> number() >> ++~haolou >>
                            b.Word(hn::g_kusHAO);
  stack.Push(lane.Handle());
  stack.Push(numbered.Handle());
  stack.Push(bare.Handle());
  stack.Push(directed.Handle());
  return true;
}

void HouseNumberGrammarHKG::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseHouseNumberKeywords();
  registry.RegisterChineseBuildingKeywords();
}

}  // namespace QV
