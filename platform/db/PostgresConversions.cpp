// TO_CHAR, TO_DATE and TO_NUMBER on a PostgreSQL server, element by element
// as the embedded engine's conversions read and write them: the same masks,
// the same lenient reading of a date, the same names of months and days and
// the same NLS argument, so one statement gives one result on either engine.
// The server's own to_char and to_timestamp differ from Oracle's in all of
// these, so they are not used.

#include "platform/db/PostgresFunctions.h"

namespace zumar::db {

// Dates are timestamp(0), numbers numeric. A conversion with a NULL argument
// is NULL; an argument left out is written '' in the defaults (the server
// keeps '' apart from NULL; the dialect never sends it).
const char* const kPostgresConversions = R"sql(
DROP FUNCTION IF EXISTS ora_pg_char_mask(timestamp, text);
DROP FUNCTION IF EXISTS ora_pg_mask(text);

-- A conversion's NLS argument over the session's settings: decimal
-- character, group separator, currency, date language (PORTUGUESE or
-- ENGLISH). A parameter or value outside these is refused by name.
CREATE OR REPLACE FUNCTION ora_nls(nls text) RETURNS text[] LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  result text[] := ARRAY[',', '.', 'R$', 'PORTUGUESE'];
  up text := upper(nls);
  n integer := length(nls);
  i integer := 1;
  start integer;
  name text;
  value text;
  closing integer;
  next integer;
  lang text;
BEGIN
  IF nls IS NULL THEN RETURN result; END IF;
  LOOP
    WHILE i <= n AND substr(up, i, 1) IN (' ', E'\t', E'\n') LOOP i := i + 1; END LOOP;
    EXIT WHEN i > n;
    start := i;
    WHILE i <= n AND substr(up, i, 1) ~ '^[A-Z0-9_]$' LOOP i := i + 1; END LOOP;
    name := substr(up, start, i - start);
    WHILE i <= n AND substr(up, i, 1) IN (' ', E'\t', E'\n') LOOP i := i + 1; END LOOP;
    IF name = '' OR i > n OR substr(up, i, 1) <> '=' THEN
      RAISE EXCEPTION 'Parâmetro NLS inválido: "%"', nls;
    END IF;
    i := i + 1;
    WHILE i <= n AND substr(up, i, 1) IN (' ', E'\t', E'\n') LOOP i := i + 1; END LOOP;
    IF i <= n AND substr(up, i, 1) IN ('''', '"') THEN
      closing := strpos(substr(up, i + 1), substr(up, i, 1));
      IF closing = 0 THEN RAISE EXCEPTION 'Parâmetro NLS inválido: "%"', nls; END IF;
      value := substr(nls, i + 1, closing - 1);
      i := i + closing + 1;
    ELSE
      -- A bare value runs up to the next parameter.
      next := strpos(substr(up, i), 'NLS_');
      IF next = 0 THEN next := n + 2 - i; END IF;
      value := btrim(substr(nls, i, next - 1), E' \t\r\n');
      i := i + next - 1;
    END IF;
    IF name = 'NLS_NUMERIC_CHARACTERS' THEN
      IF octet_length(value) <> 2 OR length(value) <> 2 OR substr(value, 1, 1) = substr(value, 2, 1)
         OR value ~ '[0-9+<>-]' THEN
        RAISE EXCEPTION 'Valor inválido para NLS_NUMERIC_CHARACTERS: "%"', value;
      END IF;
      result[1] := substr(value, 1, 1);
      result[2] := substr(value, 2, 1);
    ELSIF name = 'NLS_DATE_LANGUAGE' THEN
      lang := upper(btrim(value, E' \t\r\n'));
      IF lang IN ('BRAZILIAN PORTUGUESE', 'PORTUGUESE') THEN
        result[4] := 'PORTUGUESE';
      ELSIF lang IN ('AMERICAN', 'ENGLISH') THEN
        result[4] := 'ENGLISH';
      ELSE
        RAISE EXCEPTION 'Idioma não suportado em NLS_DATE_LANGUAGE: %', value;
      END IF;
    ELSIF name = 'NLS_CURRENCY' THEN
      IF value = '' OR octet_length(value) > 10 THEN
        RAISE EXCEPTION 'Valor inválido para NLS_CURRENCY: "%"', value;
      END IF;
      result[3] := value;
    ELSE
      RAISE EXCEPTION 'Parâmetro NLS não suportado: %', name;
    END IF;
  END LOOP;
  RETURN result;
END $$;

-- Month and day names in upper case, Sunday first: kind 1 months, 2 their
-- abbreviations, 3 days, 4 theirs.
CREATE OR REPLACE FUNCTION ora_date_names(lang text, kind integer) RETURNS text[]
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN lang = 'ENGLISH' THEN
    CASE kind
      WHEN 1 THEN ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST',
                        'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER']
      WHEN 2 THEN ARRAY['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC']
      WHEN 3 THEN ARRAY['SUNDAY', 'MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY', 'SATURDAY']
      ELSE ARRAY['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'] END
  ELSE
    CASE kind
      WHEN 1 THEN ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',
                        'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO']
      WHEN 2 THEN ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET', 'OUT', 'NOV', 'DEZ']
      WHEN 3 THEN ARRAY['DOMINGO', 'SEGUNDA-FEIRA', 'TERÇA-FEIRA', 'QUARTA-FEIRA', 'QUINTA-FEIRA',
                        'SEXTA-FEIRA', 'SÁBADO']
      ELSE ARRAY['DOM', 'SEG', 'TER', 'QUA', 'QUI', 'SEX', 'SÁB'] END
  END $$;

-- Upper case of ASCII and of the Latin-1 letters, whatever the server's locale.
CREATE OR REPLACE FUNCTION ora_upper_latin(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT translate(upper(s), 'àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ', 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ') $$;
CREATE OR REPLACE FUNCTION ora_lower_latin(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT translate(lower(s), 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ', 'àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ') $$;

-- A date mask split into its parts: the element (NULL for literal text),
-- the element as written or the literal text, and whether fill mode is on
-- there (each FM turns it on or off for what follows).
CREATE OR REPLACE FUNCTION ora_date_mask(m text, OUT tokens text[], OUT texts text[], OUT fills boolean[])
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  elements constant text[] := ARRAY['YYYY', 'RRRR', 'HH24', 'HH12', 'MONTH', 'MON', 'DDD', 'DAY', 'DY',
                                    'DD', 'D', 'YY', 'RR', 'MM', 'MI', 'SS', 'HH', 'WW', 'Q'];
  up text := upper(m);
  n integer := length(m);
  i integer := 1;
  fill boolean := false;
  closing integer;
  token text;
  candidate text;
  run integer;
BEGIN
  tokens := '{}';
  texts := '{}';
  fills := '{}';
  WHILE i <= n LOOP
    IF substr(up, i, 2) = 'FM' THEN
      fill := NOT fill;
      i := i + 2;
      CONTINUE;
    END IF;
    IF substr(m, i, 1) = '"' THEN
      closing := strpos(substr(m, i + 1), '"');
      IF closing = 0 THEN RAISE EXCEPTION 'Formato de data inválido: %', m; END IF;
      tokens := tokens || NULL::text;
      texts := texts || substr(m, i + 1, closing - 1);
      fills := fills || fill;
      i := i + closing + 1;
      CONTINUE;
    END IF;
    token := NULL;
    FOREACH candidate IN ARRAY elements LOOP
      IF substr(up, i, length(candidate)) = candidate THEN
        token := candidate;
        EXIT;
      END IF;
    END LOOP;
    IF token IS NOT NULL THEN
      tokens := tokens || token;
      texts := texts || substr(m, i, length(token));
      fills := fills || fill;
      i := i + length(token);
      CONTINUE;
    END IF;
    IF substr(up, i, 1) ~ '^[A-Z0-9]$' THEN
      run := 1;
      WHILE i + run <= n AND substr(up, i + run, 1) ~ '^[A-Z0-9]$' LOOP run := run + 1; END LOOP;
      RAISE EXCEPTION 'Elemento de formato de data não suportado: % em "%"', substr(up, i, run), m;
    END IF;
    tokens := tokens || NULL::text;
    texts := texts || substr(m, i, 1);
    fills := fills || fill;
    i := i + 1;
  END LOOP;
END $$;

-- TO_CHAR of a date. Names follow the case of the element as written
-- (MONTH, Month, month) and, outside fill mode, are padded to the widest
-- name of their kind in the language; numbers are zero-padded outside it.
CREATE OR REPLACE FUNCTION ora_format_date(v timestamp, m text, lang text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  tokens text[];
  texts text[];
  fills boolean[];
  weekday integer := extract(dow FROM v)::integer + 1;
  day_of_year integer := extract(doy FROM v)::integer;
  result text := '';
  token text;
  written text;
  names text[];
  name text;
  width integer;
  number integer;
  digits integer;
BEGIN
  SELECT * INTO tokens, texts, fills FROM ora_date_mask(m);
  FOR k IN 1 .. coalesce(array_length(tokens, 1), 0) LOOP
    token := tokens[k];
    written := texts[k];
    IF token IS NULL THEN
      result := result || written;
      CONTINUE;
    END IF;
    IF token IN ('MONTH', 'MON', 'DAY', 'DY') THEN
      names := ora_date_names(lang, CASE token WHEN 'MONTH' THEN 1 WHEN 'MON' THEN 2
                                                   WHEN 'DAY' THEN 3 ELSE 4 END);
      name := names[CASE WHEN token IN ('MONTH', 'MON') THEN extract(month FROM v)::integer
                         ELSE weekday END];
      width := 0;
      IF token IN ('MONTH', 'DAY') THEN
        SELECT max(length(x)) INTO width FROM unnest(names) AS x;
      END IF;
      IF substr(written, 1, 1) ~ '^[a-z]$' THEN
        name := ora_lower_latin(name);
      ELSIF substr(written, 2, 1) ~ '^[a-z]$' THEN
        name := substr(name, 1, 1) || ora_lower_latin(substr(name, 2));
      END IF;
      IF NOT fills[k] AND length(name) < width THEN name := rpad(name, width); END IF;
      result := result || name;
      CONTINUE;
    END IF;
    digits := CASE WHEN token IN ('YYYY', 'RRRR') THEN 4 WHEN token = 'DDD' THEN 3
                   WHEN token IN ('D', 'Q') THEN 1 ELSE 2 END;
    number := CASE
      WHEN token IN ('YYYY', 'RRRR') THEN extract(year FROM v)::integer
      WHEN token IN ('YY', 'RR') THEN extract(year FROM v)::integer % 100
      WHEN token = 'MM' THEN extract(month FROM v)::integer
      WHEN token = 'DDD' THEN day_of_year
      WHEN token = 'DD' THEN extract(day FROM v)::integer
      WHEN token = 'D' THEN weekday
      WHEN token = 'HH24' THEN extract(hour FROM v)::integer
      WHEN token IN ('HH12', 'HH') THEN CASE WHEN extract(hour FROM v)::integer % 12 = 0 THEN 12
                                             ELSE extract(hour FROM v)::integer % 12 END
      WHEN token = 'MI' THEN extract(minute FROM v)::integer
      WHEN token = 'SS' THEN extract(second FROM v)::integer
      WHEN token = 'Q' THEN (extract(month FROM v)::integer - 1) / 3 + 1
      ELSE (day_of_year - 1) / 7 + 1 END;
    result := result || CASE WHEN fills[k] THEN number::text ELSE lpad(number::text, digits, '0') END;
  END LOOP;
  RETURN result;
END $$;

-- Reads a date against its mask from part k and character i on, with what
-- was read so far in s (year, month, day, hour, minute, second, whether the
-- year, month and day were given, day of the year); NULL when it does not
-- match. Oracle's reading is lenient: a field takes as many digits as its
-- element has (fewer when punctuation follows), punctuation may be left out
-- or be any other, a two-digit year takes four digits when the shorter
-- reading does not fit, MM takes a month's name, MON and MONTH each take the
-- other, and the text may stop before the mask does.
CREATE OR REPLACE FUNCTION ora_date_match(t text, tokens text[], texts text[], lang text,
                                          k integer, i integer, s integer[]) RETURNS integer[]
  LANGUAGE plpgsql STABLE AS $$
DECLARE
  n integer := length(t);
  token text := tokens[k];
  literal text;
  ch text;
  run integer := 0;
  width integer;
  widths integer[];
  v integer;
  next integer[];
  found integer[];
  names text[];
  name text;
  this_year integer;
  century integer;
BEGIN
  IF k > coalesce(array_length(tokens, 1), 0) THEN
    WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
    RETURN CASE WHEN i > n THEN s END;
  END IF;
  IF i > n THEN RETURN s; END IF;
  IF token IS NULL THEN
    literal := texts[k];
    FOR c IN 1 .. length(literal) LOOP
      EXIT WHEN i > n;
      ch := substr(literal, c, 1);
      IF ch !~ '^[A-Za-z0-9]$' THEN
        -- Any punctuation in the text stands for the mask's; it may be left out.
        WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
        IF i <= n AND substr(t, i, 1) !~ '^[A-Za-z0-9]$' THEN i := i + 1; END IF;
        CONTINUE;
      END IF;
      IF upper(substr(t, i, 1)) <> upper(ch) THEN RETURN NULL; END IF;
      i := i + 1;
    END LOOP;
    RETURN ora_date_match(t, tokens, texts, lang, k + 1, i, s);
  END IF;
  WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
  IF i > n THEN RETURN s; END IF;
  IF token IN ('MONTH', 'MON') OR (token = 'MM' AND substr(t, i, 1) ~ '^[A-Za-z]$') THEN
    -- Full names first, then abbreviations.
    FOR kind IN 1 .. 2 LOOP
      names := ora_date_names(lang, kind);
      FOR month_number IN 1 .. 12 LOOP
        name := names[month_number];
        CONTINUE WHEN ora_upper_latin(substr(t, i, length(name))) <> name;
        next := s;
        next[2] := month_number;
        next[8] := 1;
        found := ora_date_match(t, tokens, texts, lang, k + 1, i + length(name), next);
        IF found IS NOT NULL THEN RETURN found; END IF;
      END LOOP;
    END LOOP;
    RETURN NULL;
  END IF;
  WHILE i + run <= n AND run < 9 AND substr(t, i + run, 1) ~ '^[0-9]$' LOOP run := run + 1; END LOOP;
  IF run = 0 THEN RETURN NULL; END IF;
  widths := ARRAY[least(run, CASE WHEN token IN ('YYYY', 'RRRR') THEN 4 WHEN token = 'DDD' THEN 3
                                  ELSE 2 END)];
  IF token IN ('YY', 'RR') AND run > 2 THEN widths := widths || least(run, 4); END IF;
  FOREACH width IN ARRAY widths LOOP
    v := substr(t, i, width)::integer;
    next := s;
    this_year := extract(year FROM localtimestamp)::integer;
    century := this_year / 100 * 100;
    CASE
      WHEN token = 'YYYY' OR (token IN ('RRRR', 'RR') AND width > 2) OR (token = 'YY' AND width > 2) THEN
        next[1] := v;
        next[7] := 1;
      WHEN token IN ('RRRR', 'RR') THEN
        -- RR: a year below 50 is in the current year's century when that year
        -- is below 50 too, else in the next; 50 and over likewise.
        next[1] := CASE WHEN v < 50 THEN CASE WHEN this_year % 100 < 50 THEN century + v
                                              ELSE century + 100 + v END
                        ELSE CASE WHEN this_year % 100 < 50 THEN century - 100 + v
                                  ELSE century + v END END;
        next[7] := 1;
      WHEN token = 'YY' THEN
        next[1] := century + v;
        next[7] := 1;
      WHEN token = 'MM' THEN
        next[2] := v;
        next[8] := 1;
      WHEN token = 'DDD' THEN
        next[10] := v;
      WHEN token = 'DD' THEN
        next[3] := v;
        next[9] := 1;
      WHEN token = 'HH24' THEN
        next[4] := v;
      WHEN token IN ('HH12', 'HH') THEN
        next[4] := CASE WHEN v = 12 THEN 0 WHEN v > 12 THEN 99 ELSE v END;
      WHEN token = 'MI' THEN
        next[5] := v;
      WHEN token = 'SS' THEN
        next[6] := v;
      ELSE
        NULL;
    END CASE;
    found := ora_date_match(t, tokens, texts, lang, k + 1, i + width, next);
    IF found IS NOT NULL THEN RETURN found; END IF;
  END LOOP;
  RETURN NULL;
END $$;

-- TO_DATE of a text. What the text leaves out is the first day of the
-- current month at midnight.
CREATE OR REPLACE FUNCTION ora_to_date(v text, m text DEFAULT 'DD/MM/YYYY', nls text DEFAULT '')
  RETURNS timestamp(0) LANGUAGE plpgsql STABLE AS $$
DECLARE
  used text := CASE WHEN m = '' THEN 'DD/MM/YYYY' ELSE m END;
  tokens text[];
  texts text[];
  fills boolean[];
  d integer[];
  read_day date;
BEGIN
  IF v IS NULL OR v = '' OR m IS NULL OR nls IS NULL THEN RETURN NULL; END IF;
  -- The session's form written whole, as most dates come, is read directly.
  IF nls = '' AND ((used = 'DD/MM/YYYY' AND v ~ '^\d\d/\d\d/\d\d\d\d$')
                   OR (used = 'DD/MM/YYYY HH24:MI:SS' AND v ~ '^\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d$')) THEN
    d := ARRAY[substr(v, 7, 4), substr(v, 4, 2), substr(v, 1, 2), COALESCE(NULLIF(substr(v, 12, 2), ''), '0'),
               COALESCE(NULLIF(substr(v, 15, 2), ''), '0'), COALESCE(NULLIF(substr(v, 18, 2), ''), '0'),
               '1', '1', '1', '0']::integer[];
  ELSE
    SELECT * INTO tokens, texts, fills FROM ora_date_mask(used);
    FOR k IN 1 .. coalesce(array_length(tokens, 1), 0) LOOP
      IF tokens[k] IN ('DAY', 'DY', 'D', 'WW', 'Q') THEN
        RAISE EXCEPTION 'Elemento de formato % não é aceito na leitura de uma data: "%"',
          upper(texts[k]), used;
      END IF;
    END LOOP;
    d := ora_date_match(v, tokens, texts, (ora_nls(nls))[4], 1, 1, ARRAY[1, 1, 1, 0, 0, 0, 0, 0, 0, 0]);
  END IF;
  IF d IS NOT NULL THEN
    IF d[7] = 0 THEN d[1] := extract(year FROM localtimestamp)::integer; END IF;
    IF d[10] <> 0 AND d[1] >= 1 THEN
      IF d[10] > extract(doy FROM make_date(d[1], 12, 31))::integer THEN
        d := NULL;
      ELSE
        read_day := make_date(d[1], 1, 1) + (d[10] - 1);
        d[2] := extract(month FROM read_day)::integer;
        d[3] := extract(day FROM read_day)::integer;
      END IF;
    ELSIF d[1] >= 1 THEN
      IF d[8] = 0 THEN d[2] := extract(month FROM localtimestamp)::integer; END IF;
      IF d[9] = 0 THEN d[3] := 1; END IF;
    END IF;
    IF d[1] >= 1 AND d[2] BETWEEN 1 AND 12 AND d[3] >= 1 AND d[4] <= 23 AND d[5] <= 59 AND d[6] <= 59
       AND d[3] <= extract(day FROM make_date(d[1], d[2], 1) + INTERVAL '1 month' - INTERVAL '1 day') THEN
      RETURN make_timestamp(d[1], d[2], d[3], d[4], d[5], d[6]);
    END IF;
  END IF;
  RAISE EXCEPTION 'Data inválida: "%" não corresponde ao formato "%"', v, used;
END $$;

CREATE OR REPLACE FUNCTION ora_to_char_date(v timestamp, m text DEFAULT 'DD/MM/YYYY', nls text DEFAULT '')
  RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL OR m IS NULL OR nls IS NULL THEN NULL
              -- Masks of digits only, which the server's to_char writes alike.
              WHEN nls = '' AND m IN ('DD/MM/YYYY', 'DD/MM/YYYY HH24:MI:SS', 'DD/MM/YYYY HH24:MI', 'HH24:MI',
                                      'HH24:MI:SS', 'YYYY-MM-DD', 'DD-MM-YYYY', 'MM/YYYY', 'YYYY', 'MM', 'DD')
                THEN to_char(v, m)
              ELSE NULLIF(ora_format_date(v, CASE WHEN m = '' THEN 'DD/MM/YYYY' ELSE m END, (ora_nls(nls))[4]), '') END $$;

-- A date where text is expected: written with the mask and read back.
CREATE OR REPLACE FUNCTION ora_to_date(v timestamp, m text, nls text DEFAULT '')
  RETURNS timestamp(0) LANGUAGE sql STABLE AS $$ SELECT ora_to_date(ora_to_char_date(v, m, nls), m, nls) $$;
CREATE OR REPLACE FUNCTION ora_to_date(v timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- A number mask read into its parts: prefixes FM, B, S and L in any order,
-- the digit positions with their group and decimal characters (D shows the
-- NLS decimal character), a trailing S.
CREATE OR REPLACE FUNCTION ora_number_mask(m text, decimal_character text,
    OUT fill boolean, OUT blank_zero boolean, OUT sign_at text, OUT currency boolean,
    OUT int_mask text, OUT frac_mask text, OUT has_decimal boolean, OUT decimal_shown text,
    OUT mask_length integer) LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  up text := upper(m);
  n integer := length(up);
  i integer := 1;
  ch text;
  more boolean := true;
  stop integer;
BEGIN
  fill := false; blank_zero := false; sign_at := 'AUTO'; currency := false;
  int_mask := ''; frac_mask := ''; has_decimal := false; decimal_shown := '';
  WHILE more AND i <= n LOOP
    IF substr(up, i, 2) = 'FM' AND NOT fill THEN
      fill := true; i := i + 2;
    ELSIF substr(up, i, 1) = 'B' AND NOT blank_zero THEN
      blank_zero := true; i := i + 1;
    ELSIF substr(up, i, 1) = 'S' AND sign_at = 'AUTO' THEN
      sign_at := 'LEADING'; i := i + 1;
    ELSIF substr(up, i, 1) = 'L' AND NOT currency THEN
      currency := true; i := i + 1;
    ELSE
      more := false;
    END IF;
  END LOOP;
  WHILE i <= n LOOP
    ch := substr(up, i, 1);
    IF NOT has_decimal AND ch IN ('D', '.') THEN
      has_decimal := true;
      decimal_shown := CASE ch WHEN 'D' THEN decimal_character ELSE '.' END;
    ELSIF ch IN ('9', '0') THEN
      IF has_decimal THEN frac_mask := frac_mask || ch; ELSE int_mask := int_mask || ch; END IF;
    ELSIF ch IN ('G', ',') AND NOT has_decimal AND int_mask <> '' THEN
      int_mask := int_mask || ch;
    ELSE
      EXIT;
    END IF;
    i := i + 1;
  END LOOP;
  IF i <= n AND substr(up, i, 1) = 'S' AND sign_at = 'AUTO' THEN
    sign_at := 'TRAILING'; i := i + 1;
  END IF;
  IF i <= n OR (int_mask = '' AND frac_mask = '') THEN
    stop := i + 1;
    WHILE stop <= n AND substr(up, stop, 1) ~ '^[A-Z]$' AND substr(up, i, 1) ~ '^[A-Z]$' LOOP
      stop := stop + 1;
    END LOOP;
    RAISE EXCEPTION 'Elemento de formato de número não suportado: % em "%"',
      CASE WHEN i <= n THEN substr(up, i, stop - i) ELSE up END, m;
  END IF;
  mask_length := octet_length(up) - CASE WHEN fill THEN 2 ELSE 0 END;
END $$;

-- TO_CHAR of a number with a mask: half away from zero to the mask's
-- fraction, '#' over the mask's width when the digits do not fit, group
-- separators only between digits, sign and currency before the first shown
-- character.
CREATE OR REPLACE FUNCTION ora_format_number(v numeric, m text, nls text[]) RETURNS text
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  mask record;
  rounded numeric;
  shown text;
  digits text;
  fraction text;
  negative boolean;
  int_positions integer;
  show_zero_units boolean;
  first_zero integer;
  position_left integer;
  out_int text := '';
  ch text;
  digit_left boolean;
  frac text;
  keep integer;
  body text;
  lead text;
  currency text;
  sign_text text;
  result text;
BEGIN
  SELECT * INTO mask FROM ora_number_mask(m, nls[1]);
  rounded := round(abs(v), length(mask.frac_mask));
  shown := rounded::text;
  digits := ltrim(split_part(shown, '.', 1), '0');
  fraction := rtrim(split_part(shown, '.', 2), '0');
  negative := v < 0 AND (digits <> '' OR fraction <> '');
  int_positions := length(mask.int_mask) - length(replace(replace(mask.int_mask, '9', ''), '0', ''));
  IF length(digits) > int_positions THEN RETURN repeat('#', mask.mask_length + 1); END IF;
  -- Zero shows as "0" unless the mask only has fraction positions.
  show_zero_units := digits = '' AND (mask.frac_mask = '' OR right(mask.int_mask, 1) = '0');
  first_zero := strpos(mask.int_mask, '0');
  position_left := length(digits);
  FOR i IN REVERSE length(mask.int_mask) .. 1 LOOP
    ch := substr(mask.int_mask, i, 1);
    IF ch IN ('G', ',') THEN
      digit_left := position_left >= 1
        OR (first_zero > 0 AND first_zero < i
            AND substr(mask.int_mask, first_zero, i - first_zero) ~ '[90]');
      out_int := CASE WHEN NOT digit_left THEN ' ' WHEN ch = 'G' THEN nls[2] ELSE ',' END || out_int;
    ELSIF position_left >= 1 THEN
      out_int := substr(digits, position_left, 1) || out_int;
      position_left := position_left - 1;
    ELSIF (first_zero > 0 AND i >= first_zero)
          OR (show_zero_units AND i = length(mask.int_mask)) THEN
      out_int := '0' || out_int;
    ELSE
      out_int := ' ' || out_int;
    END IF;
  END LOOP;
  -- B: a zero integer part is blank whatever zeros the mask forces.
  IF mask.blank_zero AND digits = '' THEN out_int := repeat(' ', length(out_int)); END IF;
  frac := rpad(fraction, length(mask.frac_mask), '0');
  IF mask.fill THEN
    -- FM drops the fraction's trailing zeros that fall on 9 positions.
    keep := length(frac);
    WHILE keep > 0 AND substr(frac, keep, 1) = '0' AND substr(mask.frac_mask, keep, 1) = '9' LOOP
      keep := keep - 1;
    END LOOP;
    frac := left(frac, keep);
  END IF;
  body := ltrim(out_int, ' ');
  lead := repeat(' ', length(out_int) - length(body));
  IF mask.has_decimal THEN body := body || mask.decimal_shown || frac; END IF;
  currency := CASE WHEN mask.currency THEN nls[3] ELSE '' END;
  -- L takes the room of the widest currency symbol outside fill mode.
  IF mask.currency AND NOT mask.fill AND length(currency) < 10 THEN
    lead := lead || repeat(' ', 10 - length(currency));
  END IF;
  sign_text := CASE WHEN mask.sign_at = 'AUTO' THEN CASE WHEN negative THEN '-' WHEN mask.fill THEN '' ELSE ' ' END
               WHEN negative THEN '-' ELSE '+' END;
  result := CASE WHEN mask.fill THEN '' ELSE lead END
            || CASE WHEN mask.sign_at = 'TRAILING' THEN currency || body || sign_text ELSE sign_text || currency || body END;
  -- B with a zero value: nothing but blanks.
  IF mask.blank_zero AND digits = '' AND fraction = '' THEN
    RETURN CASE WHEN mask.fill THEN '' ELSE repeat(' ', length(result)) END;
  END IF;
  RETURN result;
END $$;

-- TO_CHAR of a number without a mask: the shortest form, decimal comma, no
-- zero before it (0.5 → ",5").
CREATE OR REPLACE FUNCTION ora_to_char_number(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT replace(regexp_replace(trim_scale(v)::text, '^(-?)0\.', '\1.'), '.', ',') $$;
CREATE OR REPLACE FUNCTION ora_to_char_number(v numeric, m text, nls text DEFAULT '')
  RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL OR m IS NULL OR nls IS NULL THEN NULL
              WHEN m = '' THEN ora_to_char_number(v)
              ELSE NULLIF(ora_format_number(v, m, ora_nls(nls)), '') END $$;

-- TO_CHAR with a mask of a value whose type only the server knows (an ERP
-- function's result, a bind typed by its other uses): the server picks by it.
CREATE OR REPLACE FUNCTION ora_to_char(v timestamp, m text, nls text DEFAULT '')
  RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT ora_to_char_date(v, m, nls) $$;
CREATE OR REPLACE FUNCTION ora_to_char(v numeric, m text, nls text DEFAULT '')
  RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT ora_to_char_number(v, m, nls) $$;

-- TO_NUMBER of a text: blanks anywhere are left out; without a mask the
-- decimal character is the NLS one, or a point when the text has none of it;
-- with one, group separators stand only where the mask has them, and its S
-- and L are read.
CREATE OR REPLACE FUNCTION ora_to_number(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION ora_to_number(v text, m text DEFAULT '', nls text DEFAULT '')
  RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  settings text[];
  mask record;
  t text := replace(v, ' ', '');
  point text;
  groups text := '';
  found_at integer;
  clean text := '';
  seen_decimal boolean := false;
  ch text;
BEGIN
  IF v IS NULL OR v = '' OR m IS NULL OR nls IS NULL THEN RETURN NULL; END IF;
  settings := ora_nls(nls);
  IF t = '' THEN RAISE EXCEPTION 'Número inválido: "%"', v; END IF;
  point := settings[1];
  IF m <> '' THEN
    SELECT * INTO mask FROM ora_number_mask(m, settings[1]);
    point := CASE WHEN mask.has_decimal THEN mask.decimal_shown END;
    IF strpos(mask.int_mask, 'G') > 0 THEN groups := groups || settings[2]; END IF;
    IF strpos(mask.int_mask, ',') > 0 THEN groups := groups || ','; END IF;
    IF mask.sign_at = 'TRAILING' AND right(t, 1) IN ('-', '+') THEN
      t := right(t, 1) || left(t, -1);
    END IF;
    IF mask.currency THEN
      found_at := strpos(t, settings[3]);
      IF found_at = (CASE WHEN left(t, 1) IN ('-', '+') THEN 2 ELSE 1 END) THEN
        t := overlay(t PLACING '' FROM found_at FOR length(settings[3]));
      END IF;
    END IF;
  ELSIF strpos(t, settings[1]) = 0 THEN
    -- A plain conversion also takes a point as the decimal character.
    point := '.';
  END IF;
  FOR i IN 1 .. length(t) LOOP
    ch := substr(t, i, 1);
    IF ch ~ '^[0-9]$' THEN
      clean := clean || ch;
    ELSIF ch IN ('-', '+') AND i = 1 THEN
      clean := clean || ch;
    ELSIF ch = point AND NOT seen_decimal THEN
      clean := clean || '.';
      seen_decimal := true;
    ELSIF strpos(groups, ch) > 0 AND NOT seen_decimal THEN
      CONTINUE;
    ELSE
      RAISE EXCEPTION 'Número inválido: "%"', v;
    END IF;
  END LOOP;
  IF clean !~ '^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)$' THEN
    RAISE EXCEPTION 'Número inválido: "%"', v;
  END IF;
  RETURN trim_scale(clean::numeric);
END $$;

-- + and - where the statement does not type a side: dates and numbers by
-- the values' own types, date - date in days, date ± n in days.
CREATE OR REPLACE FUNCTION ora_add(a numeric, b numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT a + b $$;
CREATE OR REPLACE FUNCTION ora_add(a timestamp, b numeric) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT CAST(a + b * INTERVAL '1 day' AS timestamp(0)) $$;
CREATE OR REPLACE FUNCTION ora_add(a numeric, b timestamp) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT CAST(b + a * INTERVAL '1 day' AS timestamp(0)) $$;
CREATE OR REPLACE FUNCTION ora_add(a timestamp, b timestamp) RETURNS timestamp(0)
  LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  RAISE EXCEPTION 'Não é possível somar duas datas';
END $$;
CREATE OR REPLACE FUNCTION ora_sub(a numeric, b numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT a - b $$;
CREATE OR REPLACE FUNCTION ora_sub(a timestamp, b numeric) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT CAST(a - b * INTERVAL '1 day' AS timestamp(0)) $$;
CREATE OR REPLACE FUNCTION ora_sub(a timestamp, b timestamp) RETURNS float8
  LANGUAGE sql IMMUTABLE AS $$ SELECT EXTRACT(EPOCH FROM a - b)::float8 / 86400 $$;
CREATE OR REPLACE FUNCTION ora_sub(a numeric, b timestamp) RETURNS timestamp(0)
  LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  RAISE EXCEPTION 'Não é possível subtrair uma data de um número';
END $$;

-- A bound text (dates are bound as dates) is a number there.
CREATE OR REPLACE FUNCTION ora_add(a text, b numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_to_number(a) + b $$;
CREATE OR REPLACE FUNCTION ora_add(a numeric, b text) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT a + ora_to_number(b) $$;
CREATE OR REPLACE FUNCTION ora_add(a text, b text) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_to_number(a) + ora_to_number(b) $$;
CREATE OR REPLACE FUNCTION ora_add(a timestamp, b text) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_add(a, ora_to_number(b)) $$;
CREATE OR REPLACE FUNCTION ora_sub(a text, b numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_to_number(a) - b $$;
CREATE OR REPLACE FUNCTION ora_sub(a numeric, b text) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT a - ora_to_number(b) $$;
CREATE OR REPLACE FUNCTION ora_sub(a text, b text) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_to_number(a) - ora_to_number(b) $$;
CREATE OR REPLACE FUNCTION ora_sub(a timestamp, b text) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_sub(a, ora_to_number(b)) $$;

-- A text compared with a bind: read as a number when the bound value is one,
-- as Oracle converts the text side; kept as text otherwise.
CREATE OR REPLACE FUNCTION ora_text_to_meet(v text, other numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_to_number(v) $$;
CREATE OR REPLACE FUNCTION ora_text_to_meet(v text, other text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
-- A date bound there reads the text as a date in the session's format.
CREATE OR REPLACE FUNCTION ora_text_to_meet(v text, other timestamp) RETURNS timestamp(0)
  LANGUAGE sql STABLE AS $$ SELECT ora_to_date(v) $$;

-- TO_CHAR of a text: a date in the dialect's form is written as a date, any
-- other text with a mask is read as a number and written with it.
CREATE OR REPLACE FUNCTION ora_to_char(v text, m text DEFAULT '', nls text DEFAULT '')
  RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN v IS NULL OR m IS NULL OR nls IS NULL THEN NULL
              WHEN v ~ '^\d{4}-\d\d-\d\d( \d\d:\d\d(:\d\d)?)?$' THEN ora_to_char_date(v::timestamp, m, nls)
              WHEN m = '' THEN NULLIF(v, '')
              ELSE ora_to_char_number(ora_to_number(v), m, nls) END $$;
)sql";

}  // namespace zumar::db
