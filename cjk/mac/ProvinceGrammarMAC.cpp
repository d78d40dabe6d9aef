// The rules of ProvinceGrammarMAC.

#include "cjk/mac/ProvinceGrammarMAC.h"

#include <cstdint>

#include "cjk/chn/keywords/ChineseDependentLocalityKeywords.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/hkg/keywords/HongKongBeiLocalities.h"
#include "cjk/hkg/keywords/HongKongDongLocality.h"
#include "cjk/hkg/keywords/HongKongNanLocalities.h"
#include "cjk/hkg/keywords/HongKongProvince2List.h"
#include "cjk/hkg/keywords/HongKongProvince2Locality1List.h"
#include "cjk/hkg/keywords/HongKongProvince2Street1List.h"
#include "cjk/hkg/keywords/HongKongRegionKeywords.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

namespace {

namespace Bei = HongKongBeiLocalities;
namespace Nan = HongKongNanLocalities;
namespace Pv2 = HongKongProvince2List;
namespace Pv2Lo1 = HongKongProvince2Locality1List;
namespace Pv2St1 = HongKongProvince2Street1List;

// The rules search these lists by their lengths; a list that grew or shrank
// without the rules being looked at again stops here.
static_assert(Bei::s_kstLocality1BeginBeiCount == 3);
static_assert(Nan::s_kstLocality1BeginNanCount == 5);
static_assert(Pv2::s_kstHKGProvince2Count == 17);
static_assert(Pv2Lo1::s_kstProvince2Locality1SameCount == 5);
static_assert(Pv2St1::s_kstProvince2Street1SameCount == 11);

}  // namespace

// One start rule is pushed, Province0, made of a region and an optional district. The other named
// rules are parts of it, so a district without a region before it yields nothing.
bool ProvinceGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace R = HongKongRegionKeywords;
  namespace D = ChineseDependentLocalityKeywords;
  const auto word = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, true));
  };
  const auto text = [&](const char16_t* w) { return word(Keyword(w)); };
  const auto list = [&](const UniString* names, std::uint64_t count) {
    // The count must be the length of the array passed with it; the assertions above tie the
    // expected lengths to these lists.
    return RuleExpr::Of(ExtractWordFromList(rules, names, count, true));
  };
  const auto number = [] { return RuleExpr::Of(ExtractMaxNumber(5, true, false, false)); };
  const auto hyphen = [] { return RuleExpr::Of(ExtractHyphen()); };
  NamedRule skipHyphen(rules, "SkipHyphen");
  skipHyphen.AssignHandle((!Skip(hyphen())).Handle());
  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(Skip(text(u"\r\n") ^ text(u"\n")).Handle());
  NamedRule qu(rules, "QU");
  qu.AssignHandle((word(D::g_kusQU2) ^ word(D::g_kusQU)).Handle());
  NamedRule pv2Lo1Same(rules, "Pv2Lo1Same");
  // Names found both as a district and as a locality. The district rule uses the list twice, to
  // recognise two such names in a row.
  pv2Lo1Same.AssignHandle(
      list(Pv2Lo1::s_akusProvince2Locality1Same, Pv2Lo1::s_kstProvince2Locality1SameCount)
          .Handle());
  NamedRule lo1BeginBei(rules, "Lo1BeginBei");
  // This list and the next one hold names that a district match must not cut into; they serve as
  // refusals at the start of ProvinceL2.
  lo1BeginBei.AssignHandle(
      list(Bei::s_akusLocality1BeginBei, Bei::s_kstLocality1BeginBeiCount).Handle());
  NamedRule lo1BeginNan(rules, "Lo1BeginNan");
  lo1BeginNan.AssignHandle(
      list(Nan::s_akusLocality1BeginNan, Nan::s_kstLocality1BeginNanCount).Handle());
  NamedRule pv2St1Same(rules, "Pv2St1Same");
  pv2St1Same.AssignHandle(
      list(Pv2St1::s_akusProvince2Street1Same, Pv2St1::s_kstProvince2Street1SameCount).Handle());
  // The token, then an optional line break, spaces and one hyphen, in Chinese
  // text and not before a number or a second hyphen.
  const auto head = [&](std::int32_t tokenClass, const char* name) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetRightMatch(true);
    // The last two checks look at the text after the skipped hyphen and take nothing. Parts joined
    // with "||" match if any one is present, so a lone number, a lone hyphen or "12-3" is enough
    // to refuse. With "-5" the hyphen is skipped and the 5 refuses; with "--" the second hyphen
    // does.
    return (RuleExpr::Of(AssignResult(rules, tokenClass, false)) || RuleExpr::Of(info)) >>
           !RuleExpr::Of(skipNewLine) >> RuleExpr::Of(SkipSpaces()) >> !Skip(hyphen()) >>
           ++~RuleExpr::Of(IsLatin()) >> ++~(number() || hyphen() || number());
  };
  const RuleExpr QU = RuleExpr::Of(qu);
  NamedRule provinceL1(rules, "ProvinceL1");
  // The district word after the region is optional and, when present, becomes part of the region's
  // token.
  provinceL1.AssignHandle((head(TOKEN_CLASS_PV, "Province_0") >>
                           (word(R::g_kusHongKongIsland) ^ word(R::g_kusKowloon) ^
                            word(R::g_kusSinkai)) >>
                           !QU)
                              .Handle());
  // A district, not the first character of a locality name, where two
  // names of the shared list follow each other.
  NamedRule provinceL2(rules, "ProvinceL2");
  // The order of the steps matters, as all the checks must see the text from the start of the
  // district. First, a longer locality name beginning here refuses the match. Then two shared
  // names must follow each other, with at most a line break between them and no listed street name
  // at the second. As that is a lookahead, the list search after it starts again at the first
  // name: of two names A and B it takes A and leaves B for what comes next. A single name with
  // nothing behind it is therefore not taken as a district.
  provinceL2.AssignHandle(
      (head(TOKEN_CLASS_PV2, "Province_1") >>
       ++~(RuleExpr::Of(lo1BeginBei) ^ RuleExpr::Of(lo1BeginNan) ^
           word(HongKongDongLocality::g_kusDonYong)) >>
       ++(RuleExpr::Of(pv2Lo1Same) >> !RuleExpr::Of(skipNewLine) >>
          ++~RuleExpr::Of(pv2St1Same) >> RuleExpr::Of(pv2Lo1Same)) >>
       list(Pv2::s_akusHKGProvince2, Pv2::s_kstHKGProvince2Count) >> !QU)
          .Handle());
  NamedRule province0(rules, "Province0");
  // The district part opens its own token, so a full match gives two tokens, region and district;
  // if the district fails, the region still stands.
  province0.AssignHandle((RuleExpr::Of(provinceL1) >> !RuleExpr::Of(provinceL2)).Handle());
  stack.Push(RuleExpr::Of(province0).Handle());
  return true;
}

// These eight sets are the ones BuildRules reads from. A rule that starts to use another set needs
// its registration here, and a list searched by length should get an assertion above as well.
void ProvinceGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterHongKongRegionKeywords();
  registry.RegisterHongKongProvince2List();
  registry.RegisterHongKongBeiLocalities();
  registry.RegisterHongKongNanLocalities();
  registry.RegisterHongKongDongLocality();
  registry.RegisterHongKongProvince2Locality1List();
  registry.RegisterHongKongProvince2Street1List();
  registry.RegisterChineseDependentLocalityKeywords();
}

}  // namespace QV
