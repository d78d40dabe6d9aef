// The word list of HongKongBldg2Phases and its registration.

#include "cjk/hkg/keywords/HongKongBldg2Phases.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongBldg2Phases {

// The words, then the empty string that ends the list.
const UniString s_akusBldg2PhaseSortList[] = {
    Keyword(u"10期綠榕苑"),
    Keyword(u"11期紫荊苑"),
    Keyword(u"12期銀竹苑"),
    Keyword(u"1A期爵仕居"),
    Keyword(u"1B期俊仕居"),
    Keyword(u"1C期偉仕居"),
    Keyword(u"1D期名仕居"),
    Keyword(u"1E期雅仕居"),
    Keyword(u"1期樂湖居"),
    Keyword(u"1期金柏苑"),
    Keyword(u"1期首都"),
    Keyword(u"2A期領都"),
    Keyword(u"2B期領峯"),
    Keyword(u"2C期領凱"),
    Keyword(u"2期南岸"),
    Keyword(u"2期城中駅"),
    Keyword(u"2期富甲半山"),
    Keyword(u"2期新時代中城"),
    Keyword(u"2期映濤軒"),
    Keyword(u"2期柏慧豪廷"),
    Keyword(u"2期玉庭軒"),
    Keyword(u"2期賞湖居"),
    Keyword(u"2期迎海\u2027星灣"),
    Keyword(u"2期錦桃苑"),
    Keyword(u"3期"),
    Keyword(u"3期OCEANFRONT"),
    Keyword(u"3期御峰苑"),
    Keyword(u"3期悅濤灣"),
    Keyword(u"3期海鑽"),
    Keyword(u"3期緻藍天"),
    Keyword(u"3期翠楊苑"),
    Keyword(u"3期翠湖居"),
    Keyword(u"3期迎海\u2027星灣御"),
    Keyword(u"3期都會豪庭"),
    Keyword(u"4期御峰豪園"),
    Keyword(u"4期御庭園"),
    Keyword(u"4期棕櫚苑"),
    Keyword(u"4期海逸灣"),
    Keyword(u"4期灣畔居"),
    Keyword(u"4期聽濤軒"),
    Keyword(u"4期貝沙灣南灣"),
    Keyword(u"4期迎海\u2027駿岸"),
    Keyword(u"5期OCEANCREST"),
    Keyword(u"5期海濤居"),
    Keyword(u"5期海珀名邸"),
    Keyword(u"5期翠堤灣"),
    Keyword(u"5期青樺苑"),
    Keyword(u"5期麗湖居"),
    Keyword(u"6期ANACAPRI"),
    Keyword(u"6期美湖居"),
    Keyword(u"6期貝沙灣8號"),
    Keyword(u"7期景湖居"),
    Keyword(u"7期紅棉苑"),
    Keyword(u"9期百合苑"),
    Keyword(u"二期溋玥"),
    UniString()};
// The header declares the array without a bound, so other files can't take its size and rely on
// the count constant. This is the one place where both are visible: 55 words plus the ending empty
// string give 56 elements. Adding or removing a word without changing the count stops the build.
// The order is not checked here: 10期 stands before 1A期 and 1A期 before 1期, because 0 is U+0030, A
// is U+0041 and 期 is U+671F.
static_assert(std::size(s_akusBldg2PhaseSortList) == s_kstBldg2PhaseSortListCount + 1);

}  // namespace HongKongBldg2Phases

void KeywordRegistry::RegisterHongKongBldg2Phases() {
  // The last string repeats the array's identifier as plain text, which the compiler can't compare
  // with the array, so a rename has to change both.
  RegisterList(*this, HongKongBldg2Phases::s_akusBldg2PhaseSortList, "Sorted Phase List of BLDG2", "s_akusBldg2PhaseSortList");
}

}  // namespace QV
