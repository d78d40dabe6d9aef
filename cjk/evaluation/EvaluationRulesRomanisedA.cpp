// The romanised rule table, rules 1-58: number runs (NR1, NR2, NR3) next to
// street and area tokens, pairs and triples of block tokens (DDLO) with
// numbers between or after them, locality tokens followed by a street, and
// building tokens beside a street. Most rules write several readings, one
// result each: the Latin area tokens take turns as DDLO, STREET, DLO, LO or
// BLDG, and the number run is read as STREET, DEPST, HNO where no area token
// is the street, or as DEPST, HNO where one is. Conditions C1-C25 are the
// ones EvaluateTokensRomanised computes.

#include <iterator>

#include "cjk/evaluation/RomanisedRuleRows.h"
#include "cjk/evaluation/RuleTable.h"

namespace QV {
namespace {

// K1: the locality and province tokens; K2: the building, company, contact
// and trash tokens; K21: K2 without its first store (the building itself).
// All store under the classes the checks assigned.
const RuleTableSubList kSubLists[] = {
    {"K1", "LO; LO#2; PV"},
    {"K2", "BLDG; SBLDG; BLDG#2→BLDG2\" \"; SBLDG#2→SBLDG2\" \"; CONTACT; CMP#2; CMP\" \"; "
           "TRASH\" \"; TRASH#2\" \""},
    {"K21", "SBLDG; BLDG#2→BLDG2\" \"; SBLDG#2→SBLDG2\" \"; CONTACT; CMP#2; CMP\" \"; TRASH\" \"; "
            "TRASH#2\" \""},
};

// A rule's number is its position, so inserting a row shifts every later number and the "actions
// as rule n" links to it. Cn is entry n-1 of the condition array: C22 in rule 20 is
// conditions[21], no DLO token. The sel number, not its place in the list, picks the result; rule
// 39 starts with sel 3. Store order matters: sel 0 and sel 3 of rule 25 differ only in which DDLO
// comes first. For a run 1, 2, 3, rule 7 writes STREET 1, DEPST 2, HNO 3 in result 0, but DEPST 1
// and HNO 2, then 3 in result 1.
const RuleTableRow kRows[] = {
    // 1
    {"DDLO then (NR2 or NR3) then NR1 then empty(STREET) then opt(BLDG or SBLDG)",
     "K1; DLO; DDLO; NR1→STREET; NR2→DEPST; NR3→HNO; K2; status 5"},
    // 2
    {"empty(DDLO) then STREET then NR2 then opt(NR3) then NR1 then STREET",
     "K1; dup 0; sel 0; DLO; STREET#2→DDLO+; NR1→STREET+; STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "sel 1; DLO; STREET#2+; NR1→DEPST+; STREET→DDLO+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 3
    {"empty(DDLO) then STREET then (NR1 or NR2 or NR3) then NR1",
     "K1; DLO; NR1→DEPST; NR2→HNO; NR3→HNO; DDLO; STREET→DDLO+; NR1#2→STREET+; K2; status 5"},
    // 4
    {"DDLO then (BLDG or SBLDG) then (NR1 or NR2 or NR3) then STREET",
     "K1; dup 0; sel 1; DDLO; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 0; DDLO→DLO+; "
     "STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 5
    {"LO then (NR1 or NR2 or NR3) then DDLO then LO",
     "K1; DLO; NR1→STREET; NR2→DEPST; NR3→HNO; DDLO→DLO; SBLDG; BLDG; CONTACT; CMP#2; CMP\" \"; "
     "status 5"},
    // 6
    {"empty(DDLO) then BLDG then (NR1 or NR2 or NR3) then STREET then empty(NR1#2)",
     "K1; DLO; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; BLDG; SBLDG; CONTACT; CMP#2; "
     "CMP\" \"; status 5"},
    // 7
    {"empty(DDLO) then (NR1 or NR2 or NR3) then (SBLDG or BLDG or SBLDG) then STREET",
     "K1; dup 0; DLO; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 1; DLO; STREET+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 8
    {"(NR1 or NR2 or NR3) then (DDLO or DLO) then (SBLDG or BLDG or SBLDG) then STREET",
     "K1; DLO; NR1→STREET; NR2→DEPST; NR3→HNO; DDLO+; SBLDG; BLDG; STREET→SBLDG\" \"; CONTACT; "
     "CMP#2; CMP\" \"; status 5"},
    // 9
    {"(NR1 or NR2 or NR3) then opt(SBLDG) then ((STREET then DLO) or (DLO then STREET)) then "
     "empty(DDLO) then opt(BLDG or SBLDG)",
     "K1; DLO; NR1→STREET+; NR2→DEPST+; NR3→HNO; STREET→DDLO+; K2; status 5"},
    // 10
    {"empty(DLO) then DDLO then (NR1 or NR2 or NR3) then STREET then DDLO",
     "K1; dup 0; dup 0; dup 0; sel 0; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "STREET→DDLO+; DDLO#2+; K2; sel 1; STREET→DLO+; DDLO#2+; DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 2; STREET→DLO+; DDLO#2+; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "K2; sel 3; DDLO+; STREET→BLDG+; DDLO#2→BLDG+\" \"; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "status 5"},
    // 11
    {"LO then DDLO then C15 then (NR1 or NR2 or NR3) then STREET",
     "K1; clear DLO; dup 0; dup 0; dup 0; sel 1; STREET→DDLO+; DLO+; NR1→STREET+; DDLO→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 2; STREET→DDLO+; DLO+; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; sel 0; DDLO; DLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "sel 3; STREET→DDLO+; DLO+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 12
    {"DDLO then (NR1 or NR2 or NR3 or SBLDG) then STREET then NR1",
     "K1; dup 0; dup 0; dup 0; dup 0; dup 0; sel 0; DLO; DDLO; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; STREET→BLDG+\" \"; NR1#2→SBLDG+\"-\"; sel 1; DLO; STREET→DDLO+; DDLO; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; NR1#2→SBLDG+\"-\"; sel 2; DLO; DDLO→DLO+; "
     "STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; NR1#2→SBLDG+\"-\"; sel 3; DLO; DDLO+; "
     "STREET→DLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; NR1#2→SBLDG+\"-\"; sel 4; DLO; DDLO+; "
     "STREET→BLDG+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; NR1#2→SBLDG+\"-\"; sel 5; DLO; "
     "DDLO→STREET+; STREET→DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; NR1#2→SBLDG+\"-\"; status 5"},
    // 13
    {"DDLO then opt(SBLDG or BLDG) then (NR1 or NR2 or NR3 or SBLDG) then STREET then "
     "opt(BLDG or SBLDG)",
     "K1; dup 0; dup 0; dup 0; dup 0; dup 0; dup 0; dup 0; dup 0; sel 0; DLO; DDLO; STREET+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 1; DLO; STREET→DDLO+; DDLO; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 2; DLO; DDLO→DLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 3; DLO; DDLO+; STREET→DLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "sel 4; DLO; DDLO+; STREET→BLDG+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 5; DLO; "
     "DDLO→STREET+; STREET→DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 6; DLO; DDLO+; "
     "STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 7; DLO; DDLO+; STREET→DDLO+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 8; DLO; STREET→DDLO+; DDLO; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; status 5"},
    // 14
    {"DDLO then opt(SBLDG or BLDG) then (NR1 or NR2 or NR3) then STREET then opt(BLDG or SBLDG)",
     "actions as rule 4"},
    // 15
    {"STREET then empty(DDLO) then (NR1 or NR2 or NR3) then STREET then NR1",
     "K1; NR1→DEPST; NR2→HNO; NR3→HNO; STREET→DDLO+; STREET#2; NR1#2→STREET+; K2; status 5"},
    // 16
    {"DLO then (NR1 or NR2 or NR3) then (DDLO or STREET) then NR1 then opt(BLDG or SBLDG)",
     "actions as rule 3"},
    // 17
    {"STREET then DLO then (NR1 or NR2 or NR3) then STREET then empty(DDLO)",
     "K1; dup 0; dup 0; sel 0; DLO; STREET→DDLO+; STREET#2→DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; DLO; STREET#2→DDLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; "
     "K2; sel 2; DLO; STREET→DDLO+; STREET#2+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 18
    {"(NR1 or NR2 or NR3) then STREET then NR1 then empty(DDLO)",
     "K1; dup 0; sel 0; DLO; STREET→DDLO+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "STREET#2→BLDG+; K2; sel 1; DLO; STREET#2→DDLO+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; STREET→BLDG+; K2; status 5"},
    // 19
    {"(NR1 or NR2 or NR3) then STREET then empty(DDLO) then opt(BLDG or SBLDG)",
     "actions as rule 6"},
    // 20
    {"STREET then DDLO then (NR1 or NR2 or NR3) then NR1 then C22",
     "K1; dup 0; dup 0; dup 0; sel 0; DDLO→DLO+; STREET→DDLO+; DDLO#2+; NR1#2→STREET+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 1; DDLO+; STREET→DLO+; DDLO#2+; NR1#2→STREET+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 2; DDLO+; STREET→DDLO+; DDLO#2+; NR1#2→STREET+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 3; STREET→DDLO+; DDLO+; DDLO#2+; NR1#2→STREET+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 21
    {"STREET then DDLO then (NR1 or NR2 or NR3) then opt(BLDG then SBLDG)",
     "actions as rule 13"},
    // 22
    {"DDLO then opt(DLO) then (NR1 or NR2 or NR3) then opt(BLDG then SBLDG) then STREET then DDLO",
     "K1; dup 0; dup 0; sel 0; DLO; STREET→DDLO+; DDLO#2+; DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; DLO; STREET+; DDLO#2+; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; "
     "sel 2; DLO; STREET+; DDLO#2→STREET+; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 23
    {"DDLO then DLO then (NR1 then (NR2 or NR3)) then BLDG then SBLDG then STREET then not(REST)",
     "K1; dup 0; dup 0; sel 1; DLO; DDLO; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 2; "
     "DLO; STREET→DDLO+; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 0; DLO; DDLO; "
     "STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 24
    {"BLDG then DDLO then (NR1 or NR2 or NR3) then NR1 then DDLO then empty(STREET)",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO#2+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "BLDG; DDLO→BLDG+\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DLO; DDLO→DLO+; DDLO#2+; "
     "NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; "
     "sel 2; DLO; DDLO+; DDLO#2→DLO+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; BLDG; "
     "SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 25
    {"DDLO then (NR1 or NR2 or NR3) then NR1 then DDLO then empty(STREET)",
     "K1; dup 0; dup 0; dup 0; sel 0; DDLO+; DDLO#2+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; "
     "NR3→HNO+; K2; sel 1; DDLO→DLO+; DDLO#2+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "K2; sel 2; DDLO+; DDLO#2→DLO+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 3; "
     "DDLO#2+; DDLO+; NR1#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 26
    {"DDLO then (NR1 or NR2 or NR3) then SBLDG then DDLO then empty(STREET)",
     "K1; dup 0; dup 1; sel 0; DDLO→DLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO#2+; K2; sel 1; "
     "DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; DDLO#2→STREET+; K2; sel 2; DDLO#2+; DDLO+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 27
    {"DDLO then LO then (NR1 or NR2 or NR3) then DDLO",
     "actions as rule 26"},
    // 28
    {"empty(DDLO) then STREET then NR2 then opt(NR3)",
     "K1; dup 0; DLO; STREET+; NR2→DEPST+; NR3→HNO+; sel 1; DLO; STREET→DDLO+; NR2→STREET+; "
     "NR3→DEPST+; status 5"},
    // 29
    {"empty(DDLO) then STREET then NR1 then empty(DEPST) then NR3",
     "actions as rule 7"},
    // 30
    {"DDLO then STREET then (NR2 or NR3)",
     "K1; DLO; DDLO; STREET; NR2→DEPST; NR3→HNO; status 5"},
    // 31
    {"(NR1 or NR2 or NR3) then (DDLO or STREET or NR1) then (SBLDG then BLDG) then NR1",
     "K1; dup 0; sel 0; DLO; STREET→DDLO+; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; BLDG; "
     "NR1#2→BLDG\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DLO; DDLO; STREET+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; BLDG; NR1#2→BLDG\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 32
    {"DDLO then DDLO then (NR1 or NR2 or NR3) then STREET then (BLDG or SBLDG) then C21",
     "dup 0; dup 0; dup 0; sel 0; DDLO→LO+; DDLO#2→DLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; DDLO→DLO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "STREET→BLDG+\" \"; sel 2; DDLO+; DDLO#2→LO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "STREET→BLDG+\" \"; sel 3; DDLO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "STREET→BLDG+\" \"; status 5"},
    // 33
    {"DDLO then DDLO then (NR1 or NR2 or NR3) then DDLO then (BLDG or SBLDG) then C24",
     "dup 0; dup 0; dup 0; sel 0; DDLO→LO+; DDLO#2→DLO+; DDLO#3+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; DDLO→DLO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "DDLO#3→BLDG+\" \"; sel 2; DDLO+; DDLO#2→LO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "DDLO#3→BLDG+\" \"; sel 3; DDLO+; DDLO#2+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "DDLO#3→BLDG+\" \"; status 5"},
    // 34
    {"C4 then empty(LO) then (NR1 or NR2 or NR3) then (DDLO or STREET or NR1) then "
     "(BLDG or SBLDG)",
     "K1; dup 0; sel 0; DLO; PV→LO+'; DDLO; STREET→DDLO+\" \"; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; DLO; PV→LO+'; NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO→BLDG+; "
     "STREET→BLDG+\" \"; BLDG+\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 35
    {"DDLO then NR1 then DDLO then (NR1 or NR2 or NR3) then empty(DLO) then empty(STREET)",
     "K1; dup 0; dup 0; dup 0; sel 0; DDLO#2+; NR1#2→STREET+; NR2→DEPST+; NR3→HNO+; DDLO→BLDG+; "
     "NR1→SBLDG+; BLDG\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 1; DDLO+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; DDLO#2→BLDG+; NR1→SBLDG+; BLDG\" \"; SBLDG; CONTACT; CMP#2; "
     "CMP\" \"; sel 2; DDLO#2→DLO+; NR1#2→STREET+; NR2→DEPST+; NR3→HNO+; DDLO+; NR1→SBLDG+; "
     "BLDG\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 3; DDLO#2→DLO+; NR1#2→STREET+; NR2→DEPST+; "
     "NR3→HNO+; DDLO→BLDG+; NR1→SBLDG+; BLDG\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 36
    {"DDLO then NR1 then DDLO then STREET then (NR1 or NR2 or NR3)",
     "K1; dup 0; dup 0; dup 0; sel 1; DLO; DDLO#2+; STREET+; DDLO→BLDG+; NR1→SBLDG+; "
     "NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 0; DLO; DDLO#2+'; STREET+'; DDLO→BLDG+; "
     "NR1→SBLDG+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 2; DLO; DDLO#2+; STREET→DDLO+; "
     "DDLO→BLDG+; NR1→SBLDG+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 3; DLO; DDLO#2→BLDG+; "
     "STREET→BLDG+\" \"; DDLO+; NR1→STREET+; NR1#2→SBLDG+; NR2→SBLDG+\"-\"; NR3→SBLDG+\"-\"; K2; "
     "status 5"},
    // 37
    {"DDLO then (NR1 or NR2 or NR3) then DDLO then STREET",
     "K1; dup 0; dup 0; dup 0; sel 0; DLO; DDLO#2+; STREET→DDLO+; DDLO→STREET+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K2; sel 1; DLO; DDLO#2→DLO+; STREET→DDLO+; DDLO+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 2; DLO; DDLO#2→DLO+; STREET→DDLO+; DDLO→BLDG+; NR1→SBLDG+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 3; DLO; DDLO#2→BLDG+; STREET→BLDG+; DDLO+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 38
    {"DDLO then (NR1 or NR2 or NR3) then DDLO then DDLO then STREET then C14",
     "K1; sel 0; DLO; DDLO#2+; DDLO#3+; STREET+; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "K2; status 5"},
    // 39
    {"empty(DLO) then DDLO then (NR1 or NR2 or NR3) then DDLO",
     "K1; dup 0; dup 0; dup 0; dup 0; dup 0; sel 3; DDLO→DLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; DDLO#2+; K2; sel 4; DDLO→DLO+'; NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO#2+'; K2; "
     "sel 1; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; DDLO#2→STREET+; K2; sel 5; DDLO#2+; DDLO+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 0; DDLO#2→DLO+; DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 2; DDLO#2+; DDLO→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 40
    {"DDLO then (NR1 or NR2 or NR3) then DDLO",
     "K1; dup 0; dup 0; dup 0; dup 0; dup 0; sel 3; DLO; DDLO→DLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; DDLO#2+; K2; sel 4; DLO; DDLO→DLO+'; NR1→STREET+; NR2→DEPST+; NR3→HNO+; "
     "DDLO#2+'; K2; sel 0; DLO; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; DDLO#2→STREET+; K2; "
     "sel 5; DLO; DDLO#2+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 1; DLO; "
     "DDLO#2→DLO+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 2; DLO; DDLO#2+; "
     "DDLO→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 41
    {"DDLO then (NR1 or NR2 or NR3) then empty(STREET) then PV then LO then DDLO",
     "LO; dup 0; sel 0; PV#2→TRASH+; LO#2→TRASH+; DDLO#2+; DDLO+; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 1; PV#2→TRASH+; LO#2→TRASH+; DDLO#2→DLO+; DDLO+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 42
    {"C1 then DDLO then NR1 then (NR1 or NR2 or NR3) then empty(STREET) then not(DLO then DDLO) "
     "then opt(BLDG or SBLDG)",
     "K1; dup 0; sel 1; DLO; DDLO+; NR1→STREET; NR1#2→DEPST; NR2→HNO; NR3→HNO; SBLDG; BLDG; "
     "CONTACT; CMP#2; CMP\" \"; sel 0; DLO→DDLO+; DDLO+; NR1→STREET; NR1#2→DEPST; NR2→HNO; "
     "NR3→HNO; SBLDG; BLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 43
    {"DDLO then NR1 then NR2 then DLO then (NR1 or NR2 or NR3) then empty(STREET)",
     "K1; dup 0; sel 0; DLO; DDLO#2+; DDLO→BLDG+; NR1→SBLDG+; NR1#2→STREET+; NR2#2→DEPST+; "
     "NR2→SBLDG+; NR3→HNO+; K2; sel 1; DLO; DDLO+; DDLO#2+; NR1→SBLDG+; NR1#2→STREET+; "
     "NR2#2→DEPST+; NR2→SBLDG+; NR3→HNO+; K2; status 5"},
    // 44
    {"DDLO then NR1 then (NR1 or NR2 or NR3) then empty(STREET) then not(DLO then DDLO) then "
     "opt(BLDG or SBLDG)",
     "K1; DLO; NR1→STREET; NR1#2→DEPST; NR2#2→HNO; NR2→HNO; NR3→HNO; DDLO+; SBLDG; SBLDG#2\"-\"; "
     "BLDG; CONTACT; CMP#2; CMP\" \"; TRASH\" \"; status 5"},
    // 45
    {"DDLO then (NR1 or NR2 or NR3) then NR1 then empty(STREET) then opt(BLDG or SBLDG)",
     "actions as rule 3"},
    // 46
    {"DDLO then opt(SBLDG) then (NR1 or NR2 or NR3) then DDLO then BLDG then DDLO then STREET",
     "K1; clear DLO; DLO; dup 0; sel 0; NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO#2+; DDLO+; "
     "BLDG+; DDLO#3→BLDG+\" \"; STREET→BLDG+\" \"; K21; sel 1; NR1→STREET+; NR2→DEPST+; "
     "NR3→HNO+; DDLO+; DDLO#2+; BLDG+; DDLO#3→BLDG+\" \"; STREET→BLDG+\" \"; K21; status 5"},
    // 47
    {"(NR1 or NR2 or NR3) then (DDLO or STREET or NR1) then (BLDG or SBLDG)",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO; STREET→DDLO+\" \"; NR1→STREET+; NR2→DEPST+; NR3→HNO+; "
     "K2; sel 1; DLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO→BLDG+; STREET→BLDG+\" \"; "
     "BLDG+\" \"; SBLDG; CONTACT; CMP#2; CMP\" \"; sel 2; DLO; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "DDLO+; STREET+; BLDG; SBLDG; CONTACT; CMP#2; CMP\" \"; status 5"},
    // 48
    {"NR1 then (NR2 or NR3) then SBLDG then DDLO then empty(STREET) then not(REST)",
     "actions as rule 1"},
    // 49
    {"LO then STREET then C7 then (NR1 or NR2 or NR3) then DDLO",
     "K1; clear DLO; dup 0; dup 0; dup 0; sel 2; DDLO; DLO+; NR1→STREET+; STREET+; NR2→DEPST+; "
     "NR3→HNO+; K2; sel 3; DDLO; DLO+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 0; "
     "STREET→DDLO+; DLO+; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 1; DDLO+; DLO+; "
     "STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 50
    {"LO then empty(PV) then STREET then (NR1 or NR2 or NR3) then DDLO",
     "K1; dup 0; dup 0; sel 0; DLO; DDLO; STREET→PV+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; "
     "sel 1; DLO; DDLO; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 2; DLO; STREET→DDLO+; "
     "DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 51
    {"BLDG then SBLDG then STREET",
     "actions as rule 4"},
    // 52
    {"LO then empty(DDLO) then STREET then (NR1 or NR2 or NR3) then opt(SBLDG)",
     "actions as rule 9"},
    // 53
    {"LO then PV then empty(DDLO) then STREET",
     "actions as rule 9"},
    // 54
    {"STREET then NR1 then DLO then BLDG then SBLDG then (NR1 or NR2 or NR3)",
     "K1; STREET→DDLO+; NR1→STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K2; status 5"},
    // 55
    {"(NR1 or NR2 or NR3) then SBLDG then STREET then DDLO then DLO",
     "K1; dup 0; sel 0; DLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; DDLO; STREET→BLDG+; K2; sel 1; "
     "DLO; NR1→DEPST+; NR2→HNO+; NR3→HNO+; DDLO; STREET+; K2; status 5"},
    // 56
    {"DDLO then LO then opt(BLDG then SBLDG) then (NR1 or NR2 or NR3) then STREET",
     "K1; dup 0; DLO; STREET+; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 1; DLO; "
     "STREET→DDLO+; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 57
    {"(NR1 or NR2 or NR3) then STREET then DDLO then DDLO then C18",
     "K1; dup 0; dup 0; dup 0; dup 0; dup 0; dup 0; dup 0; sel 0; DDLO+; STREET→DDLO+; "
     "DDLO#2→DLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 1; STREET+; DDLO+; DDLO#2→DLO+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 2; DDLO#2+; STREET→DDLO+; DDLO→DLO+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 3; STREET+; DDLO#2+; DDLO→DLO+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO+; K2; sel 4; DDLO#2+; DDLO+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; "
     "K2; sel 5; DDLO#2+; DDLO+; STREET→BLDG+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; sel 6; "
     "DDLO+; DDLO#2+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K2; sel 7; DDLO+; DDLO#2+; "
     "STREET→BLDG+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K2; status 5"},
    // 58
    {"(NR1 or NR2 or NR3) then opt(SBLDG) then STREET then DDLO then DDLO then C19",
     "actions as rule 57"},
};

}  // namespace

// Hands rules 1 to 58 to JoinedRows, which copies them into its vector when RomanisedRuleTable is
// first called. This half has to be joined first: the rows carry no number of their own, so with
// the halves swapped rule 59 would become rule 1 and the "actions as rule n" links would reach the
// wrong lists. It also supplies K1, K2 and K21 for both halves, so renaming or changing one of
// them affects the rows of the second half as well.
RomanisedRuleRows RomanisedRulesFirstHalf() {
  // The result holds pointers to the arrays above, not copies; they have static storage, so the
  // pointers stay valid after the return. The count follows the array by itself, but it also sets
  // where the second half begins: with 58 rows here rule 59 lands at index 58 of the joined
  // vector, and a 59th row here would push it to index 59 and make it rule 60.
  return {kRows, std::size(kRows), kSubLists, std::size(kSubLists)};
}

}  // namespace QV
