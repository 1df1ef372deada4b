import { useEffect, useState } from 'preact/hooks';

/** More rows than the tallest window shows at once. */
export const FIRST_ROWS = 32;
/**
 * Rows added per later task. Each batch's first style and layout waits for the next
 * frame or the next keystroke, whichever comes first: a hundred rows took 40 to 60
 * ms of it on a slow machine and held the next letter up; twenty-five keep it near 10.
 */
export const ROWS_PER_TASK = 25;

/**
 * How many of a table's `total` rows to build in this render. A new table builds
 * the rows a window can show at once, then the rest in small tasks after the first
 * paint: building all of a 500-row search result in one go held the first letter
 * up for a few hundred milliseconds on a slow machine, and the next letter behind
 * it. A table that already built its rows keeps them, so later edits of the same
 * list only touch the rows that changed.
 */
export function useRowsBuilt(total: number): number {
  const [built, setBuilt] = useState(FIRST_ROWS);
  useEffect(() => {
    if (built >= total) return;
    const timer = setTimeout(() => setBuilt((count) => count + ROWS_PER_TASK), 0);
    return () => clearTimeout(timer);
  }, [built, total]);
  return Math.min(built, total);
}
