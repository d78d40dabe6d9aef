// The romanised evaluation rules 59 to 116, the second half of the table
// (rules 1 to 58 open it; RomanisedRuleTable() joins the two). Rules 59-87
// read a number run (NR1, NR2, NR3 in a row) next to STREET, DDLO, DLO or
// LO tokens and write one to nine readings of which token is which element;
// rules 88-115 read areas made of several DDLO and DLO tokens, most of them
// only when the combination has no STREET token; rule 116 is the catch-all
// that stores every token under the class its check assigned, unless the
// list opens with a REST token.
//
// The rows name the body's conditions C1-C25 and the shared lists K1, K2
// and K21 of the first half; "actions as rule n" shares row n's list, also
// across the halves (rules 63, 66, 68, 75 and 76 write what rules 13, 49,
// 23, 25 and 3 write, and use their lists).

#include <iterator>

#include "cjk/evaluation/RomanisedRuleRows.h"
#include "cjk/evaluation/RuleTable.h"

namespace QV {
namespace {

// Index 0 here is rule 59, so rule n is kRows[n - 59]; rule 63 is kRows[4]. The links point back
// to earlier rules and some form chains: 70, 74 and 83 name 63, which names 13, and 78 names 68,
// which names 23, so editing rule 13 or 23 changes those rows too. Rules 92, 93 and 94 go from
// narrow to wide: 92 wants neither LO nor DLO, 93 only no DLO, 94 neither test. Placed first, 94
// would also fit the others' input, and 92's extra reading of STREET as LO would be lost. Rule 116
// has to stay last.
const RuleTableRow kRows[] = {
    // 59
    {"(NR1 or NR2 or NR3) then STREET then DDLO then DDLO",
     "K1; dup 0; dup 0; dup 0; dup 0; sel 0; DDLO→DLO+; DDLO#2; STREET+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K2; sel 1; DDLO#2+; DDLO+; STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; sel 2; DDLO#2+; DDLO+; STREET→BLDG+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 3; DDLO+; DDLO#2+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; "
     "sel 4; DDLO+; DDLO#2+; STREET→BLDG+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 60
    {"(NR1 or NR2 or NR3) then DDLO then LO then C3 then C2",
     "dup 0; dup 0; dup 0; sel 0; DLO; LO+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; "
     "BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DLO; LO+; DDLO+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 2; DLO; LO+'; "
     "DDLO+'; NR1→STREET+; NR2→DEPST+; NR3→HNO+; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; "
     "sel 3; DLO; LO+'; DDLO+'; NR1→DEPST+; NR2→HNO+; NR3→HNO+; BLDG; SBLDG; CONTACT; "
     "CMP#2; CMP\" \"; status 5"},
    // 61
    {"DDLO then STREET then BLDG then SBLDG then DDLO then (NR1 or NR2 or NR3)",
     "K1; sel 0; DLO; DDLO→LO+; DDLO#2; STREET→LO+\" \"; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; status 5"},
    // 62
    {"empty(DLO) then (NR1 or NR2 or NR3) then STREET then DDLO",
     "K1; dup 0; dup 0; dup 0; dup 0; dup 0; sel 0; DDLO→DLO+; STREET→DDLO+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 1; DDLO+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "K2; sel 2; STREET→DDLO+; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 3; DDLO+; "
     "STREET→DLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 4; DDLO+; STREET→BLDG+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 5; DDLO→STREET+; STREET→DDLO+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 63
    {"(NR1 or NR2 or NR3) then STREET then DDLO",
     "actions as rule 13"},
    // 64
    {"STREET then (NR1 or NR2 or NR3) then NR1 then DDLO",
     "K1; dup 0; sel 0; DLO; NR1→DEPST; NR2→HNO; NR3→HNO; STREET→DDLO+; DDLO; "
     "NR1#2→STREET+; K2; sel 1; DLO; NR1→DEPST; NR2→HNO; NR3→HNO; STREET→DLO+; DDLO; "
     "NR1#2→STREET+; K2; status 5"},
    // 65
    {"STREET then (NR1 or NR2 or NR3) then C8 then empty(DLO)",
     "K1; clear DLO; dup 0; dup 0; dup 0; sel 0; DDLO; STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; sel 1; DDLO; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "sel 2; STREET→DDLO+; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 3; "
     "STREET→DDLO+; DDLO→DLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 66
    {"STREET then (NR1 or NR2 or NR3) then DDLO",
     "actions as rule 49"},
    // 67
    {"STREET then (NR1 or NR2 or NR3) then SBLDG then BLDG then DDLO",
     "K1; dup 0; dup 0; sel 0; DLO; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "DDLO→BLDG+\" \"; sel 1; DLO; DDLO+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; "
     "sel 2; DLO; STREET+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 68
    {"STREET then (NR1 or NR2 or NR3)",
     "actions as rule 23"},
    // 69
    {"(NR1 or NR2 or NR3) then DDLO then STREET then DLO",
     "K1; clear DLO; dup 0; dup 0; dup 0; dup 0; dup 0; dup 0; dup 0; sel 6; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; DDLO; STREET→BLDG+\" \"; K2; sel 0; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; DDLO; STREET+; DLO; K2; sel 1; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "DDLO→STREET+; STREET→DDLO+; K2; sel 2; DLO→DDLO+; STREET+; DDLO→TRASH+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K2; sel 3; STREET→DDLO+; DDLO+; DLO; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 4; DDLO+; STREET→DDLO+; DLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; "
     "K2; sel 5; DDLO+; STREET→DDLO+; DLO; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 7; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; DDLO→STREET+; STREET→DDLO+; DLO; K2; status 5"},
    // 70
    {"(NR1 or NR2 or NR3) then DDLO then STREET then empty(DLO)",
     "actions as rule 63"},
    // 71
    {"((LO then PV) else LO) then (NR1 or NR2 or NR3) then DDLO then STREET then C25",
     "clear DLO; DLO; dup 0; dup 0; dup 0; dup 0; dup 0; dup 0; sel 0; LO+; DDLO+; "
     "STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 1; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; DDLO+; STREET→LO+; LO+; K2; sel 2; LO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; DDLO+; STREET→BLDG+\" \"; K2; sel 3; LO+; STREET→DDLO+; DDLO+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 4; LO+; DDLO+; STREET→DDLO+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 5; LO+; DDLO+; STREET→DDLO+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K2; sel 6; LO+; DDLO→STREET+; STREET→DDLO+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 72
    {"(NR1 or NR2 or NR3) then DDLO then STREET",
     "actions as rule 69"},
    // 73
    {"(NR1 or NR2 or NR3) then STREET then STREET then DDLO then not(DDLO)",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO; STREET#2+; STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DLO; STREET#2→DDLO+; DDLO; "
     "STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; "
     "sel 2; DLO; STREET#2→DDLO+; DDLO; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO; BLDG; "
     "SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 74
    {"(NR1 or NR2 or NR3) then STREET then STREET then DDLO then DDLO",
     "actions as rule 63"},
    // 75
    {"(NR1 or NR2 or NR3) then NR1 then DDLO then empty(STREET) then DDLO",
     "actions as rule 25"},
    // 76
    {"(NR1 or NR2 or NR3) then NR1 then DDLO then empty(STREET) then opt(BLDG or SBLDG)",
     "actions as rule 3"},
    // 77
    {"LO then (NR1 or NR2 or NR3) then LO then C5 then NR1 then DLO",
     "LO; dup 0; sel 0; DLO+; LO#2+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; "
     "sel 1; DLO→LO+; LO#2→DDLO+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; "
     "status 5"},
    // 78
    {"LO then empty(DDLO) then PV then SBLDG then BLDG then STREET",
     "actions as rule 68"},
    // 79
    {"STREET then DDLO then STREET then opt(NR1 or NR2 or NR3)",
     "K1; dup 0; sel 0; DLO; STREET; DDLO; DDLO#3+; STREET#2→DDLO+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; DDLO#2→STREET+; STREET#3+; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; "
     "DLO; STREET; DDLO; DDLO#2+; STREET#2→DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; BLDG; "
     "SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 80
    {"DLO then (NR1 or NR2 or NR3) then DDLO then DLO then NR1",
     "K1; sel 0; DDLO; DLO#2→DDLO+; STREET→DDLO+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; status 5"},
    // 81
    {"DDLO then NR1 then C17 then (NR1 or NR2 or NR3) then STREET then DDLO",
     "K1; dup 0; sel 0; DLO; DDLO+; NR1→STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; "
     "STREET→BLDG+; DDLO#2→BLDG+\" \"; K2; sel 1; DLO; DDLO→BLDG+; NR1→STREET+; "
     "NR2→DEPST+; NR2→HNO+; NR3→HNO+; STREET→DDLO+; DDLO#2+; K2; status 5"},
    // 82
    {"DDLO then NR1 then C12 then (NR1 or NR2 or NR3) then STREET then DDLO",
     "K1; sel 0; DLO; DDLO→BLDG+; NR1→SBLDG+; STREET→DDLO+; DDLO#2+; NR1#2→STREET; "
     "NR2→DEPST+; NR3→HNO+; BLDG\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 83
    {"STREET then DDLO then empty(DLO) then opt(NR1 or NR2 or NR3)",
     "actions as rule 63"},
    // 84
    {"(NR1 or NR2 or NR3) then STREET then DDLO then NR1 then opt(BLDG or SBLDG)",
     "K1; DLO; NR1→DEPST; NR2→HNO; NR3→HNO; STREET→DDLO+; DDLO\" \"; NR1#2→STREET+; K2; "
     "status 5"},
    // 85
    {"LO then DDLO then (NR1 or NR2 or NR3) then DDLO then C6",
     "K1; dup 0; sel 0; DLO; DDLO; NR1→STREET; NR2→DEPST; DDLO#2→DEPST+; NR3→HNO; BLDG; "
     "SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DLO; DDLO; NR1→STREET; NR2→DEPST; "
     "DDLO#2→DEPST+'; NR3→HNO; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 86
    {"(NR1 or NR2 or NR3) then DDLO then DLO then opt(DDLO) then not(DDLO)",
     "K1; clear DLO; dup 0; sel 0; DLO; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "sel 1; DLO→DDLO+; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 87
    {"DDLO then STREET then DLO then LO then empty(NR1)",
     "K1; clear DLO; dup 0; dup 0; dup 0; sel 0; DDLO+; STREET+; DLO+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K2; sel 1; STREET→DDLO+; DDLO→STREET+; DLO+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K2; sel 2; DDLO+; STREET→DDLO+\" \"; DLO+; NR1→STREET+; "
     "NR2→HNO+; NR3→HNO+; K2; sel 3; STREET→DDLO+; DDLO+\" \"; DLO+; NR1→STREET+; "
     "NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 88
    {"DDLO then BLDG then SBLDG then (NR1 or NR2 or NR3)",
     "K1; dup 0; sel 0; DLO; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 1; DLO; "
     "DDLO→BLDG+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; BLDG\" \"; SBLDG; CONTACT; CMP#2; "
     "CMP\" \"; status 5"},
    // 89
    {"DLO then DDLO then (NR1 or NR2 or NR3) then DDLO",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO#2+; "
     "K2; sel 1; DLO; DDLO→DLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO#2+; K2; sel 2; "
     "DLO; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; DDLO#2→STREET+; K2; status 5"},
    // 90
    {"DDLO then DDLO then (NR1 or NR2 or NR3) then C9",
     "actions as rule 59"},
    // 91
    {"STREET then opt(DLO) then STREET then DDLO then opt(NR1 or NR2 or NR3)",
     "K1; dup 0; dup 0; dup 0; sel 0; DLO; DDLO; STREET#2+; STREET+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DLO; "
     "STREET#2→DDLO+; DDLO; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO; BLDG; SBLDG; CONTACT; "
     "CMP#2; CMP\" \"; sel 2; DLO; STREET#2→DDLO+; DDLO; STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 3; STREET+; DLO→STREET+; "
     "STREET#2+; DDLO; NR1→DEPST+; NR2→HNO+; NR3→HNO; BLDG; SBLDG; CONTACT; CMP#2; "
     "CMP\" \"; status 5"},
    // 92
    {"empty(LO) then empty(DLO) then DDLO then STREET then opt(NR1 or NR2 or NR3)",
     "K1; dup 0; dup 0; dup 0; dup 0; sel 1; DDLO→DLO+; STREET→DDLO+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 2; DDLO+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "K2; sel 3; STREET→DDLO+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 4; "
     "DDLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 0; DDLO+; "
     "STREET→LO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 93
    {"empty(DLO) then DDLO then STREET then opt(NR1 or NR2 or NR3)",
     "K1; dup 0; dup 0; dup 0; sel 0; DDLO→DLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; DDLO+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 2; "
     "STREET→DDLO+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 3; DDLO+; "
     "STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 94
    {"DDLO then STREET then opt(NR1 or NR2 or NR3)",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; "
     "sel 1; DLO; STREET→DDLO+; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 2; DLO; "
     "DDLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 95
    {"DDLO then DLO then (NR1 or NR2 or NR3) then DDLO then C10",
     "K1; dup 0; sel 0; DLO; DDLO; DDLO#2; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 1; "
     "DLO; DDLO#2; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 96
    {"STREET then DLO then (NR1 or NR2 or NR3) then DDLO then C11",
     "K1; dup 0; sel 0; DLO; DDLO; STREET→DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "sel 1; DLO; STREET→DDLO; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 97
    {"DDLO then DLO then (NR1 or NR2 or NR3) then DDLO",
     "actions as rule 95"},
    // 98
    {"C1 then DDLO then (NR1 or NR2 or NR3) then DLO then DDLO then not(NR1) then "
     "empty(STREET)",
     "K1; dup 0; dup 0; sel 0; DLO+; DDLO#2+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; "
     "K2; sel 1; DLO+; DDLO#2→DLO+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 2; "
     "DLO→TRASH+; DDLO#2→TRASH+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 99
    {"C13 then DDLO then (NR1 or NR2 or NR3) then DLO then DDLO then empty(STREET)",
     "actions as rule 95"},
    // 100
    {"DDLO then NR1 then NR2 then DLO then DDLO then (NR1 or NR2 or NR3) then "
     "empty(STREET)",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO#2+; DDLO→BLDG+; NR1→SBLDG+; NR1#2→STREET+; "
     "NR2#2→DEPST+; NR2→SBLDG+; NR3→HNO+; K2; sel 2; DLO; DDLO+; DDLO#2→BLDG+; "
     "NR1#2→SBLDG+; NR1→STREET+; NR2→DEPST+; NR2#2→SBLDG+\"-\"; NR3→SBLDG+\"-\"; K2; "
     "sel 1; DLO→DDLO+; DDLO#2→TRASH+; DDLO→BLDG+; NR1→SBLDG+; NR1#2→STREET+; "
     "NR2#2→DEPST+; NR2→SBLDG+; NR3→HNO+; K2; status 5"},
    // 101
    {"DDLO then NR1 then DLO then DDLO then NR1 then (NR1 or NR2 or NR3) then C16 then "
     "empty(STREET)",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO#2+; DDLO→BLDG+; NR1→SBLDG+; NR1#2→STREET+; "
     "NR1#3→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 1; DLO; DDLO+; DDLO#2+; NR1→SBLDG+; "
     "NR1#2→STREET+; NR1#3→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 2; DLO→DDLO+; "
     "DDLO#2→TRASH+; DDLO→BLDG+; NR1→SBLDG+; NR1#2→STREET+; NR1#3→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; status 5"},
    // 102
    {"DDLO then NR1 then DLO then opt(DDLO) then (NR1 or NR2 or NR3) then empty(STREET)",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO#2+; DDLO→BLDG+; NR1→SBLDG+; NR1#2→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 2; DLO; DDLO+; DDLO#2+; NR1→SBLDG+; NR1#2→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 1; DLO→DDLO+; DDLO#2→TRASH+; DDLO→BLDG+; NR1→SBLDG+; "
     "NR1#2→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 103
    {"DDLO then (NR1 or NR2 or NR3) then empty(STREET) then DLO then DDLO",
     "K1; dup 0; dup 0; dup 0; sel 0; DLO+; DDLO#2+; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; sel 1; DLO→DDLO+; DDLO#2+; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; sel 2; DDLO#2+; DLO→DDLO+; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; sel 3; DLO+; DDLO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "status 5"},
    // 104
    {"DDLO then DLO then (BLDG or SBLDG) then (NR1 or NR2 or NR3) then DDLO then "
     "empty(STREET)",
     "actions as rule 95"},
    // 105
    {"DLO then DDLO then DDLO then (NR1 or NR2 or NR3)",
     "K1; dup 0; dup 0; dup 0; sel 0; DLO; DDLO→TRASH+; DDLO#2+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; DLO; DDLO→DLO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; "
     "K2; sel 2; DLO; DDLO→BLDG+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 3; "
     "DLO; DDLO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 106
    {"(NR1 or NR2 or NR3) then DDLO then NR1 then LO then DDLO",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "BLDG; DDLO#2→BLDG+\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DLO; DDLO→DLO+; "
     "DDLO#2+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; BLDG; SBLDG; CONTACT; "
     "CMP#2; CMP\" \"; sel 2; DLO; DDLO+; DDLO#2→DLO+; NR1#2→STREET+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 107
    {"DDLO then DLO then DDLO then (NR1 then (NR2 or NR3)) then empty(STREET)",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; "
     "DDLO#2→BLDG+; BLDG\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DLO; DDLO+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO#2+; BLDG\" \"; SBLDG; CONTACT; CMP#2; "
     "CMP\" \"; sel 2; DLO; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; DDLO#2→STREET+; "
     "BLDG\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 108
    {"DDLO then DDLO then (NR1 or NR2 or NR3) then C20",
     "dup 0; dup 0; sel 0; DDLO→LO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "sel 1; DDLO→DLO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 2; DDLO+; "
     "DDLO#2→LO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 109
    {"(NR1 or NR2 or NR3) then DDLO then C23 then empty(STREET)",
     "K1; dup 0; sel 0; DLO; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 1; DLO; "
     "DDLO+; NR1→DDLO+; NR2→STREET+; NR3→DEPST+; K2; status 5"},
    // 110
    {"DDLO then DDLO then (NR1 or NR2 or NR3) then empty(DLO) then empty(STREET)",
     "K1; dup 0; dup 0; dup 0; dup 0; dup 0; sel 0; DDLO→DLO+; DDLO#2; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 1; DDLO+; DDLO#2→STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; sel 2; DDLO#2+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 3; "
     "DDLO#2+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 4; DDLO+; DDLO#2+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 5; DDLO+; DDLO#2+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 111
    {"DDLO then DLO then DDLO then NR1 then (NR1 or NR2 or NR3) then empty(STREET)",
     "K1; dup 0; sel 0; DLO; DDLO#2+; DDLO+; NR1→STREET+; NR1#2→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K21; sel 1; DLO; DDLO→DLO+; DDLO#2+; NR1→STREET+; NR1#2→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K21; status 5"},
    // 112
    {"DDLO then DDLO then DDLO then NR1 then (NR1 or NR2 or NR3) then empty(STREET)",
     "K1; dup 0; dup 0; sel 0; DDLO#2→DLO; DDLO#3+; DDLO+; NR1→STREET+; NR1#2→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K21; sel 1; DDLO#2→DLO; DDLO→DLO+; DDLO#3+; NR1→STREET+; "
     "NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K21; sel 2; DDLO#3→DLO; DDLO#2→DLO+; DDLO+; "
     "NR1→STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K21; status 5"},
    // 113
    {"LO then DDLO then DDLO then empty(DLO) then empty(STREET) then empty(NR1) then "
     "empty(NR2)",
     "K1; dup 0; dup 0; dup 0; dup 0; dup 0; sel 1; DDLO+; DDLO#2→STREET+; K2; sel 0; "
     "DDLO#2+; DDLO→STREET+; K2; sel 2; DDLO→DLO+; DDLO#2+; K2; sel 3; DDLO+; "
     "DDLO#2→BLDG+; K2; sel 4; DDLO#2+; DDLO→BLDG+; K2; sel 5; DDLO#2→DLO+; DDLO+; K2; "
     "status 5"},
    // 114
    {"DDLO then DLO then (NR1 or NR2 or NR3) then STREET",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; DLO; STREET#2→DDLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 2; DLO; DDLO+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; "
     "status 5"},
    // 115
    {"DDLO then DLO then (NR1 or NR2 or NR3) then DLO then empty(STREET)",
     "K1; dup 0; dup 0; sel 0; DLO#2+; DLO→STREET+; DDLO+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K21; sel 1; DLO+; DLO#2→STREET+; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "K21; sel 2; DLO#2+; DDLO+; DLO→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K21; "
     "status 5"},
    // 116
    {"not(REST)",
     "K1; DLO; DLO#2; DDLO; STREET; NR1#2→STREET; NR1→DEPST\"-\"; NR2→HNO; NR3→HNO; BLDG; "
     "SBLDG; CONTACT; CMP#2; CMP\" \"; DEL_SERVICE; desc POBOX_DESC→DEL_SERVICE+; "
     "POBOX_NO; TRASH\" \"; TRASH#2\" \"; status 5"},
};

}  // namespace

// Hands rules 59 to 116 to JoinedRows, which appends them behind the first half. The rows cannot
// serve as a table by themselves: they use K1, K2 and K21 and link to lists such as those of rules
// 3, 13 and 49, all of which come from the first half.
RomanisedRuleRows RomanisedRulesSecondHalf() {
  // No sub-lists of its own: with nullptr and a count of 0, JoinedRows inserts an empty range,
  // which is valid because adding 0 to a null pointer is defined in C++. A list that only these
  // rows need could be added here, and would then stand after K1, K2 and K21 in the joined vector.
  return RomanisedRuleRows{kRows, std::size(kRows), nullptr, 0};
}

}  // namespace QV
