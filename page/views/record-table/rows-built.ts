import { useEffect, useState } from 'preact/hooks';

/** A row's height in the style sheet; every row has it. */
const ROW_HEIGHT_PX = 60;
/** More rows than the tallest window shows; the style sheet's far-row rule starts past them. */
const TALLEST_WINDOW_ROWS = 32;

/**
 * Rows a new table builds at once: as many as the window can show. Each one built
 * costs the letter that shows the table: in a 1280 × 840 window on a slow machine,
 * building 32 whatever the window put the first letter's p95 at 36 to 39 ms, and
 * the fifteen that window shows at 19 to 23. Without a window (a test that renders
 * to a string), the rows of the tallest one.
 */
export function firstRows(windowHeight: number | undefined = globalThis.window?.innerHeight): number {
  return windowHeight === undefined ? TALLEST_WINDOW_ROWS : Math.ceil(windowHeight / ROW_HEIGHT_PX) + 1;
}

/**
 * Rows added per later task. Each batch's first style and layout waits for the next
 * frame or the next keystroke, whichever comes first, so a letter typed while a table
 * builds carries up to a batch: a hundred rows held it up 40 to 60 ms on a slow
 * machine; with batches of twenty-five a narrowing letter's p95 was 21 to 32 ms, with
 * ten 17 to 22 (five gained nothing more).
 */
export const ROWS_PER_TASK = 10;

/**
 * How many of a table's `total` rows to build in this render. A new table builds
 * the rows a window can show at once, then the rest in small tasks after the first
 * paint: building all of a 500-row search result in one go held the first letter
 * up for a few hundred milliseconds on a slow machine, and the next letter behind
 * it. A table that already built its rows keeps them, so later edits of the same
 * list only touch the rows that changed.
 */
export function useRowsBuilt(total: number): number {
  const [built, setBuilt] = useState(firstRows);
  useEffect(() => {
    if (built >= total) return;
    const timer = setTimeout(() => setBuilt((count) => count + ROWS_PER_TASK), 0);
    return () => clearTimeout(timer);
  }, [built, total]);
  return Math.min(built, total);
}
