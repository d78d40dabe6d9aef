// AddressRecord: the separator codes between numbered address parts and
// their texts.

#include "model/AddressRecord.h"

#include "text/constants/GlobalConstants.h"

namespace QV {

namespace {

using ConstStringPos::Position;

// The text of each code 0 to 22.
constexpr Position kSeparatorTexts[] = {
    ConstStringPos::usEMPTY,                            // 0
    ConstStringPos::usHYPHEN,                           // 1
    ConstStringPos::usEMPTY,                            // 2
    ConstStringPos::usEMPTY,                            // 3
    ConstStringPos::usHYPHEN,                           // 4
    ConstStringPos::usSOFT_HYPHEN,                      // 5  U+00AD
    ConstStringPos::usUNICODE_HYPHEN,                   // 6  U+2010
    ConstStringPos::usFIGURE_DASH,                      // 7  U+2012
    ConstStringPos::usEN_DASH,                          // 8  U+2013
    ConstStringPos::usEM_DASH,                          // 9  U+2014
    ConstStringPos::usHORIZONTAL_BAR,                   // 10 U+2015
    ConstStringPos::usMINUS_SIGN,                       // 11 U+2212
    ConstStringPos::usNON_BREAKING_HYPHEN,              // 12 U+2011
    ConstStringPos::usHYPHEN_BULLET,                    // 13 U+2043
    ConstStringPos::usFULLWIDTH_HYPHEN,                 // 14 U+FF0D
    ConstStringPos::usHALFWIDTH_PROLONGED_SOUND_MARK,   // 15 U+FF70
    ConstStringPos::usPROLONGED_SOUND_MARK,             // 16 U+30FC
    ConstStringPos::usNO_HIRAGANA,                      // 17 U+306E
    ConstStringPos::usNO_KATAKANA,                      // 18 U+30CE
    ConstStringPos::usSPACE,                            // 19
    ConstStringPos::usNBSP,                             // 20 U+00A0
    ConstStringPos::usIDEOGRAPHIC_SPACE,                // 21 U+3000
    ConstStringPos::usSPACE_BOX_SPACE,                  // 22 " BOX "
};
// Highest index of kSeparatorTexts; it bounds both lookups below and must move with the table.
constexpr SeparatorCode kLastCode = 22;
// The search by text leaves out codes 0 to 3. Codes 1 and 4 both stand for a hyphen, so a hyphen
// text gives 4, never 1.
constexpr SeparatorCode kFirstTextCode = 4;

}  // namespace

// Walks the table upwards and returns the first code whose text matches. An unknown text gives 0,
// just as an empty one does, so the result does not tell the two apart.
SeparatorCode AddressRecord::SeparatorCodeOfText(const UniString& text) {
  if (text.IsEmpty()) return 0;
  for (SeparatorCode code = kFirstTextCode; code <= kLastCode; ++code) {
    if (text.HasSameUnits(ConstString(kSeparatorTexts[code]))) return code;
  }
  return 0;
}

// A code above 22 gives the empty text instead of reading past the table. Going to text and back
// need not keep a code: 1 comes back as 4.
const UniString& AddressRecord::SeparatorTextOfCode(SeparatorCode code) {
  return ConstString(code <= kLastCode ? kSeparatorTexts[code] : ConstStringPos::usEMPTY);
}

// Copies unconditionally, so a 0 in places 1 to 3 clears 4 to 6.
void AddressRecord::CopySeparatorCodes() {
  separatorCodes[4] = separatorCodes[1];
  separatorCodes[5] = separatorCodes[2];
  separatorCodes[6] = separatorCodes[3];
}

// A code of 0 is not passed on, so the target keeps what it held. Run after CopySeparatorCodes, a
// nonzero code in place 2 reaches 5 and then 7.
void AddressRecord::SpreadSeparatorCodes() {
  if (separatorCodes[11] != 0) separatorCodes[12] = separatorCodes[11];
  if (separatorCodes[0] != 0) separatorCodes[1] = separatorCodes[0];
  if (separatorCodes[5] != 0) separatorCodes[7] = separatorCodes[5];
  if (separatorCodes[6] != 0) separatorCodes[8] = separatorCodes[6];
}

// Works the four pairs of SpreadSeparatorCodes in the other direction, with the same rule for 0.
void AddressRecord::GatherSeparatorCodes() {
  if (separatorCodes[12] != 0) separatorCodes[11] = separatorCodes[12];
  if (separatorCodes[1] != 0) separatorCodes[0] = separatorCodes[1];
  if (separatorCodes[7] != 0) separatorCodes[5] = separatorCodes[7];
  if (separatorCodes[8] != 0) separatorCodes[6] = separatorCodes[8];
}

}  // namespace QV
