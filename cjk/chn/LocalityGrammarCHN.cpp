// The rules and constants of LocalityGrammarCHN.

#include "cjk/chn/LocalityGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseLocalityKeywords.h"
#include "cjk/chn/keywords/ProvinceList.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

const UniString LocalityGrammarCHN::m_usShi = Keyword(u"市");
const UniString LocalityGrammarCHN::m_usDiqu = Keyword(u"地区");
const UniString LocalityGrammarCHN::m_usXian = Keyword(u"县");
const UniString LocalityGrammarCHN::m_usZIZHIZHOU = Keyword(u"自治州");

bool LocalityGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  using namespace ChineseLocalityKeywords;
  using ProvinceList::s_akusProvinceList;
  using ProvinceList::s_kstProvinceListCount;
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr qu = b.Named("QU", b.Word(g_kusQU) ^ b.Word(g_kusQU2));
  const RuleExpr provinceList =
      b.Named("PROVINCE_LIST", b.List(s_akusProvinceList, s_kstProvinceListCount, true));
  // The locality suffixes in the order they are tried; a direction word
  // counts only with 区 or 區 after it.
  const auto suffix = [&]() {
    return b.Word(m_usZIZHIZHOU) ^ b.Word(g_kusMENG) ^ b.Word(m_usDiqu) ^
           (b.GeoDirection() >> qu) ^ b.Word(m_usShi) ^ b.Word(m_usXian);
  };
  const RuleExpr province =
      b.Head(TOKEN_CLASS_LO, "Locality_1", kMatchPerfect, "R") >> provinceList;
  // A name of one to twenty characters (line breaks inside passed over),
  // then its suffix.
  const RuleExpr name = b.Head(TOKEN_CLASS_LO, "Locality_0", kMatchPerfect, "R") >>
                        !skipNewLine >> !Skip(b.Hyphen()) >>
                        (b.Until(skipNewLine ^ ~suffix(), 20) >> suffix());
  stack.Push(province.Handle());
  stack.Push(name.Handle());
  return true;
}

void LocalityGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseLocalityKeywords();
  RegisterConstant(registry, m_usShi, "\"SHI\" Hanzi, City ", "m_usShi");
  RegisterConstant(registry, m_usDiqu, "\"DIQU\" Hanzi, region or area", "m_usDiqu");
  RegisterConstant(registry, m_usXian, "\"XIAN\" Hanzi, County", "m_usXian");
  RegisterConstant(registry, m_usZIZHIZHOU, "\"ZIZHIZHOU\" Hanzi, Autonomous prefecture",
                   "m_usZIZHIZHOU");
  registry.RegisterProvinceList();
}

}  // namespace QV
