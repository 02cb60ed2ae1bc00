// The dialect's functions on a PostgreSQL server: what the emitter's
// PostgreSQL target calls where the server's own function does not give
// Oracle's result. They are installed in the database's public schema when
// the database is made or upgraded.

#include "platform/db/PostgresFunctions.h"

namespace zumar::db {

// Dates are timestamp(0); numbers numeric; '' is NULL in every result.
// The session's user, user id and clock offset are settings of the session
// (zumar.user, zumar.uid, zumar.clock_offset_days).
const char* const kPostgresFunctions = R"sql(
CREATE OR REPLACE FUNCTION ora_dialect_version() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 6 $$;

CREATE OR REPLACE FUNCTION ora_sysdate() RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT CAST(LOCALTIMESTAMP + COALESCE(NULLIF(current_setting('zumar.clock_offset_days', true), '')::float8, 0)
              * INTERVAL '1 day' AS timestamp(0)) $$;
CREATE OR REPLACE FUNCTION ora_user() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('zumar.user', true), ''), 'ZUMAR') $$;
CREATE OR REPLACE FUNCTION ora_uid() RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('zumar.uid', true), ''), '1')::numeric $$;

CREATE OR REPLACE FUNCTION ora_trunc_number(v numeric, d integer DEFAULT 0) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT trunc(v, d) $$;
CREATE OR REPLACE FUNCTION ora_round_number(v numeric, d integer DEFAULT 0) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT round(v, d) $$;
-- What TRUNC and ROUND of a date keep, by the format that names it.
CREATE OR REPLACE FUNCTION ora_date_unit(m text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN upper(m) IN ('', 'DD', 'DDD', 'J') THEN 'day'
              WHEN upper(m) IN ('D', 'DY', 'DAY') THEN 'week start'
              WHEN upper(m) = 'WW' THEN 'week'
              WHEN upper(m) IN ('MM', 'MON', 'MONTH') THEN 'month'
              WHEN upper(m) = 'Q' THEN 'quarter'
              WHEN upper(m) IN ('YYYY', 'YY', 'YEAR', 'RRRR', 'RR') THEN 'year'
              WHEN upper(m) IN ('HH', 'HH24', 'HH12') THEN 'hour'
              WHEN upper(m) = 'MI' THEN 'minute' END $$;
-- The week starts on Sunday, as the Brazilian territory has it; WW weeks
-- start on the weekday of the year's first day.
CREATE OR REPLACE FUNCTION ora_trunc_date(v timestamp, m text DEFAULT 'DD') RETURNS timestamp(0)
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE unit text := ora_date_unit(m);
BEGIN
  IF v IS NULL OR m IS NULL THEN RETURN NULL; END IF;
  IF unit IS NULL THEN RAISE EXCEPTION 'Formato de data não suportado: %', m; END IF;
  IF unit = 'week start' THEN
    RETURN date_trunc('day', v) - extract(dow FROM v)::integer * INTERVAL '1 day';
  END IF;
  IF unit = 'week' THEN
    RETURN date_trunc('day', v) - (extract(doy FROM v)::integer - 1) % 7 * INTERVAL '1 day';
  END IF;
  RETURN date_trunc(unit, v);
END $$;
-- Up from noon, the middle of the week, the sixteenth day of the month (of
-- the quarter's second month), July, half past the hour and the minute; a WW
-- week cut short by the year's end ends on the next 1 January.
CREATE OR REPLACE FUNCTION ora_round_date(v timestamp, m text DEFAULT 'DD') RETURNS timestamp(0)
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unit text := ora_date_unit(m);
  start timestamp;
  next timestamp;
BEGIN
  IF v IS NULL OR m IS NULL THEN RETURN NULL; END IF;
  IF unit IS NULL THEN RAISE EXCEPTION 'Formato de data não suportado: %', m; END IF;
  start := ora_trunc_date(v, m);
  CASE unit
    WHEN 'day' THEN
      next := start + INTERVAL '1 day';
      RETURN CASE WHEN extract(hour FROM v) >= 12 THEN next ELSE start END;
    WHEN 'week start', 'week' THEN
      next := start + INTERVAL '7 days';
      IF unit = 'week' THEN next := least(next, date_trunc('year', v) + INTERVAL '1 year'); END IF;
      RETURN CASE WHEN v >= start + (next - start) / 2 THEN next ELSE start END;
    WHEN 'month' THEN
      RETURN CASE WHEN extract(day FROM v) >= 16 THEN start + INTERVAL '1 month' ELSE start END;
    WHEN 'quarter' THEN
      RETURN CASE WHEN (extract(month FROM v)::integer - 1) % 3 = 2
                       OR ((extract(month FROM v)::integer - 1) % 3 = 1 AND extract(day FROM v) >= 16)
                  THEN start + INTERVAL '3 months' ELSE start END;
    WHEN 'year' THEN
      RETURN CASE WHEN extract(month FROM v) >= 7 THEN start + INTERVAL '1 year' ELSE start END;
    WHEN 'hour' THEN
      RETURN CASE WHEN extract(minute FROM v) >= 30 THEN start + INTERVAL '1 hour' ELSE start END;
    ELSE
      RETURN CASE WHEN extract(second FROM v) >= 30 THEN start + INTERVAL '1 minute' ELSE start END;
  END CASE;
END $$;

-- TRUNC and ROUND of a value whose type the statement does not tell (a
-- routine's result, a bound number): the server picks by the value's type.
CREATE OR REPLACE FUNCTION ora_trunc(v numeric, d integer DEFAULT 0) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT trunc(v, d) $$;
CREATE OR REPLACE FUNCTION ora_trunc(v timestamp, m text DEFAULT 'DD') RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_trunc_date(v, m) $$;
CREATE OR REPLACE FUNCTION ora_round(v numeric, d integer DEFAULT 0) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT round(v, d) $$;
CREATE OR REPLACE FUNCTION ora_round(v timestamp, m text DEFAULT 'DD') RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT ora_round_date(v, m) $$;

-- The last day of a month stays the last day of the month it moves to.
CREATE OR REPLACE FUNCTION ora_add_months(v timestamp, n numeric) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v::date = (date_trunc('month', v) + INTERVAL '1 month' - INTERVAL '1 day')::date
              THEN date_trunc('month', v) + trunc(n)::integer * INTERVAL '1 month' + INTERVAL '1 month'
                   - INTERVAL '1 day' + (v - date_trunc('day', v))
              ELSE v + trunc(n)::integer * INTERVAL '1 month' END $$;
CREATE OR REPLACE FUNCTION ora_last_day(v timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE AS $$
  SELECT date_trunc('month', v) + INTERVAL '1 month' - INTERVAL '1 day' + (v - date_trunc('day', v)) $$;
CREATE OR REPLACE FUNCTION ora_months_between(a timestamp, b timestamp) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN extract(day FROM a) = extract(day FROM b)
                   OR (a::date = ora_last_day(a)::date AND b::date = ora_last_day(b)::date)
              THEN ((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b))::numeric
              ELSE ((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b)
                    + (extract(epoch FROM a - date_trunc('month', a)) - extract(epoch FROM b - date_trunc('month', b))) / 86400 / 31)::numeric END $$;

CREATE OR REPLACE FUNCTION ora_mod(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN b = 0 THEN a ELSE mod(a, b) END $$;
CREATE OR REPLACE FUNCTION ora_div(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT trim_scale(a / b) $$;

-- SUBSTR: position 0 is 1, a negative one counts from the end; no text is NULL.
CREATE OR REPLACE FUNCTION ora_substr(s text, p numeric, n numeric DEFAULT NULL) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s IS NULL OR p IS NULL THEN NULL
              WHEN n IS NOT NULL AND n < 1 THEN NULL
              WHEN trunc(p) < 0 AND -trunc(p) > length(s) THEN NULL
              ELSE NULLIF(CASE WHEN n IS NULL
                               THEN substr(s, CASE WHEN trunc(p) < 0 THEN length(s) + trunc(p)::integer + 1
                                                   WHEN trunc(p) = 0 THEN 1 ELSE trunc(p)::integer END)
                               ELSE substr(s, CASE WHEN trunc(p) < 0 THEN length(s) + trunc(p)::integer + 1
                                                   WHEN trunc(p) = 0 THEN 1 ELSE trunc(p)::integer END,
                                           trunc(n)::integer) END, '') END $$;
CREATE OR REPLACE FUNCTION ora_instr(s text, t text, p numeric DEFAULT 1, o numeric DEFAULT 1)
  RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  pos integer := trunc(p)::integer;
  found integer := 0;
  i integer;
BEGIN
  IF s IS NULL OR t IS NULL OR p IS NULL OR o IS NULL THEN RETURN NULL; END IF;
  IF pos > 0 THEN
    i := pos;
    WHILE i <= length(s) - length(t) + 1 LOOP
      IF substr(s, i, length(t)) = t THEN
        found := found + 1;
        IF found = o THEN RETURN i; END IF;
      END IF;
      i := i + 1;
    END LOOP;
  ELSIF pos < 0 THEN
    i := length(s) + pos + 1;
    IF i > length(s) - length(t) + 1 THEN i := length(s) - length(t) + 1; END IF;
    WHILE i >= 1 LOOP
      IF substr(s, i, length(t)) = t THEN
        found := found + 1;
        IF found = o THEN RETURN i; END IF;
      END IF;
      i := i - 1;
    END LOOP;
  END IF;
  RETURN 0;
END $$;
CREATE OR REPLACE FUNCTION ora_replace(s text, f text, t text DEFAULT NULL) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(CASE WHEN f IS NULL THEN s ELSE replace(s, f, COALESCE(t, '')) END, '') $$;
CREATE OR REPLACE FUNCTION ora_translate(s text, f text, t text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(translate(s, f, t), '') $$;
-- A text of SQL is at most 4000 characters long: a longer length is cut to it.
CREATE OR REPLACE FUNCTION ora_lpad(s text, n numeric, p text DEFAULT ' ') RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(lpad(s, greatest(least(trunc(n), 4000), 0)::integer, p), '') $$;
CREATE OR REPLACE FUNCTION ora_rpad(s text, n numeric, p text DEFAULT ' ') RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(rpad(s, greatest(least(trunc(n), 4000), 0)::integer, p), '') $$;
-- A text fitted to a column: 0 pads to the size, 1 cuts to it, 2 does both.
CREATE OR REPLACE FUNCTION ora_fit_text(s text, n integer, mode integer) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s IS NULL THEN NULL
              WHEN mode = 1 THEN left(s, n)
              WHEN mode = 0 AND length(s) >= n THEN s
              ELSE rpad(s, n) END $$;
)sql";

}  // namespace zumar::db
