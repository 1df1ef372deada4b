import { useEffect, useRef, useState } from 'preact/hooks';
import type { TonightRow } from '../../model/sky-tonight';

/** One row of the list as shown: its record's place at `at` (null: now). */
export interface StagedRow {
  row: TonightRow;
  at: Date | null;
}

/**
 * Rows brought to a new moment per task. A step of the time control changes the place
 * of every row; a few hundred rows rewritten at once held the page longer than the sky
 * chart itself, so they move over in small tasks, the top of the list first.
 */
export const ROWS_PER_STAGE = 25;

const keyOf = (row: TonightRow) => `${row.record.category}/${row.record.id}`;

/**
 * The list in the order of `rows`, the first `count` of them at `at`, the others as
 * `shown` had them (new records at `at`). Entries that do not change are kept, so a
 * pure row skips them; `shown` itself comes back when nothing changed.
 */
export function stageRows(shown: readonly StagedRow[], rows: readonly TonightRow[], at: Date | null, count: number): readonly StagedRow[] {
  const before = new Map(shown.map((entry) => [keyOf(entry.row), entry]));
  let changed = shown.length !== rows.length;
  const next = rows.map((row, index) => {
    const kept = before.get(keyOf(row));
    const entry = kept && (index >= count || (kept.row === row && kept.at === at)) ? kept : { row, at };
    if (entry !== shown[index]) changed = true;
    return entry;
  });
  return changed ? next : shown;
}

/**
 * The list as shown while it catches up with `rows` at `at`: it takes their order and
 * records at once, and their places `ROWS_PER_STAGE` at a time from the top, one task
 * after another; new rows before it has caught up start it again from the top.
 */
export function useStagedRows(rows: readonly TonightRow[], at: Date | null): readonly StagedRow[] {
  const shown = useRef<readonly StagedRow[]>([]);
  const [stage, setStage] = useState({ rows, at, count: Infinity });
  const count = stage.rows === rows && stage.at === at ? stage.count : 0;
  const staged = stageRows(shown.current, rows, at, count);
  shown.current = staged;
  useEffect(() => {
    if (count >= rows.length) return;
    const timer = setTimeout(() => setStage({ rows, at, count: count + ROWS_PER_STAGE }), 0);
    return () => clearTimeout(timer);
  }, [rows, at, count]);
  return staged;
}
