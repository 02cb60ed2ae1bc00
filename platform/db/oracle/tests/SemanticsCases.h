#pragma once
// Oracle expressions and the values Oracle gives for them: one table for
// every engine the dialect runs on.

namespace zumar::oracle::testing {

struct ExpressionCase {
  const char* expression;
  const char* oracle_value;  // "<NULL>" for NULL
};

inline constexpr ExpressionCase kExpressionCases[] = {
    {"'a' || NULL", "a"},
    {"NULL || NULL", "<NULL>"},
    {"'a' || '' || 'b'", "ab"},
    {"'x' || 1.5", "x1,5"},
    {"DECODE(NULL, NULL, 1, 2)", "1"},
    {"DECODE(3, 1, 'um', 3, 'três', 'outro')", "três"},
    {"DECODE(5, 1, 'um')", "<NULL>"},
    {"NVL(NULL, 'b')", "b"},
    {"NVL('', 'b')", "b"},
    {"NVL2(1, 'sim', 'não')", "sim"},
    {"SUBSTR('abcdef', 0, 3)", "abc"},
    {"SUBSTR('abcdef', 2)", "bcdef"},
    {"SUBSTR('abcdef', -2)", "ef"},
    {"SUBSTR('abc', 5)", "<NULL>"},
    {"SUBSTR('ação', 2, 2)", "çã"},
    {"TRUNC(TO_DATE('31/01/2024 13:45:00', 'DD/MM/YYYY HH24:MI:SS'))", "2024-01-31 00:00:00"},
    {"TRUNC(TO_DATE('15/05/2024', 'DD/MM/YYYY'), 'MM')", "2024-05-01 00:00:00"},
    {"TRUNC(12.789, 2)", "12.78"},
    {"TRUNC(-12.7)", "-12"},
    {"ROUND(2.675, 2)", "2.68"},
    {"ROUND(12.5)", "13"},
    {"ROUND(TO_DATE('31/01/2024 13:00', 'DD/MM/YYYY HH24:MI'))", "2024-02-01 00:00:00"},
    {"ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1)", "2024-02-29 00:00:00"},
    {"ADD_MONTHS(TO_DATE('29/02/2024', 'DD/MM/YYYY'), 1)", "2024-03-31 00:00:00"},
    {"LAST_DAY(TO_DATE('10/02/2023', 'DD/MM/YYYY'))", "2023-02-28 00:00:00"},
    {"TO_CHAR(5, '09')", " 05"},
    {"TO_CHAR(1234.5, 'fm9G999G999G999D99')", "1.234,5"},
    {"TO_CHAR(1.5, 'FM9990D000')", "1,500"},
    {"TO_CHAR(1234.5, 'FM9999999999999990.00')", "1234.50"},
    {"TO_CHAR(1234.5, 'FM999G999G999D90')", "1.234,50"},
    {"TO_CHAR(1234567.5, 'FM99G999G990D00')", "1.234.567,50"},
    {"TO_CHAR(TO_DATE('05/03/2024 08:09:10', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY')",
     "05/03/2024"},
    {"TO_CHAR(TO_DATE('05/03/2024 08:09:10', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI')", "08:09"},
    {"TO_CHAR(TO_DATE('05/03/2024', 'DD/MM/YYYY'))", "05/03/2024"},
    {"TO_CHAR(TO_DATE('05/03/2024', 'dd/mm/rrrr'), 'DD-MM-YYYY')", "05-03-2024"},
    {"TO_DATE('05/03/2024', 'DD-MM-YYYY')", "2024-03-05 00:00:00"},
    {"TO_DATE('05/03/2024')", "2024-03-05 00:00:00"},
    {"TO_NUMBER('1234,5')", "1234.5"},
    {"TO_CHAR(0.5)", ",5"},
    {"RPAD('ab', 5, '*')", "ab***"},
    {"LPAD('7', 3, '0')", "007"},
    {"RPAD('abcdef', 3)", "abc"},
    {"LPAD('ação', 6)", "  ação"},
    {"RPAD(' ', 2)", "  "},
    {"UPPER('ação é')", "AÇÃO É"},
    {"LOWER('ÁGUA Ç')", "água ç"},
    {"TO_DATE('10/01/2024', 'DD/MM/YYYY') - TO_DATE('01/01/2024', 'DD/MM/YYYY')", "9.0"},
    {"TO_DATE('01/01/2024', 'DD/MM/YYYY') + 1", "2024-01-02 00:00:00"},
    {"TO_DATE('01/03/2024', 'DD/MM/YYYY') - 1", "2024-02-29 00:00:00"},
    {"TO_DATE('01/01/2024', 'DD/MM/YYYY') + 0.5", "2024-01-01 12:00:00"},
    {"7 / 2", "3.5"},
    {"MOD(7, 0)", "7"},
    {"REPLACE('a-b-c', '-')", "abc"},
    {"INSTR('banana', 'an', 1, 2)", "4"},
    {"CASE WHEN 1 = 1 THEN 'sim' ELSE 'não' END", "sim"},
    {"GREATEST(1, 5, 3)", "5"},
    {"USER", "ZUMAR"},
    {"UID", "1"},
    {"LENGTH('ação')", "4"},
    {"LENGTH('')", "<NULL>"},
    {"TRIM('  ')", "<NULL>"},
};

}  // namespace zumar::oracle::testing
