/*
 * Prints a hint word for diagnostics by testing its bits against a fixed table of names and
 * appending each match to the caller's text.
 */
#include "parse/ElementHints.h"

#include "text/UniString.h"

namespace QV {

namespace {

struct HintName {
  ElementHintMask bit;
  const char* name;
};

// Every named bit but the two country bits, in printing order.
constexpr HintName kHintNames[] = {
    {C_LO6, "C_LO6 "},       {C_LO5, "C_LO5 "},     {C_LO4, "C_LO4 "},
    {C_LO3, "C_LO3 "},       {C_LO2, "C_LO2 "},     {C_LO1, "C_LO1 "},
    {C_PV1, "C_PV1 "},       {C_PV2, "C_PV2 "},     {C_PV3, "C_PV3 "},
    {C_PC, "C_PC "},         {D_DS, "D_DS "},       {D_BLDG, "D_BLDG "},
    {D_SBLDG, "D_SBLDG "},   {D_ST, "D_ST "},       {D_SDI, "D_SDI "},
    {D_NR, "D_NR "},         {R_ORG, "R_ORG "},     {R_DEP, "R_DEP "},
    {R_CNT, "R_CNT "},       {R_FCT, "R_FCT "},     {X_RES, "X_RES "},
    {C_CSLL, "C_CSLL "},     {X_NOHINT, "X_NOHINT "}, {X_LINEBREAK, "X_LINEBREAK "},
    {X_JOINED, "X_JOINED "},
};

}  // namespace

UniString& FormatHintBits(UniString& text, ElementHintMask mask) {
  if (mask == 0) {
    text.AppendAsciiN("X_NONE ", -1);
    return text;
  }
  // Both country bits together print one name, and a single one prints its own. The table leaves
  // them out, so neither is printed again in the loop.
  if ((mask & KIND_COUNTRY) == KIND_COUNTRY) {
    text.AppendAsciiN("C_CNTR ", -1);
  } else {
    if (mask & C_CO) text.AppendAsciiN("C_CO ", -1);
    if (mask & C_ISO) text.AppendAsciiN("C_ISO ", -1);
  }
  // Each name carries its own blank, so 0x18000 appends "D_ST D_NR " without separator logic.
  for (const HintName& h : kHintNames) {
    if (mask & h.bit) text.AppendAsciiN(h.name, -1);
  }
  return text;
}

}  // namespace QV
